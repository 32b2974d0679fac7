#include "print/report_format.h"

#include <cstdio>
#include <cstring>

namespace report {

namespace {

std::string Printf(const std::string& spec, auto value) {
    const int size = std::snprintf(nullptr, 0, spec.c_str(), value);
    if (size <= 0) return {};
    std::string out(static_cast<std::size_t>(size) + 1, '\0');
    std::snprintf(out.data(), out.size(), spec.c_str(), value);
    out.resize(static_cast<std::size_t>(size));
    return out;
}

// A text in place of a number: the conversion's flags and width, without precision.
std::string AsTextSpec(const std::string& spec) {
    const auto dot = spec.find('.');
    return (dot == std::string::npos ? spec.substr(0, spec.size() - 1) : spec.substr(0, dot)) + "s";
}

std::string Convert(const std::string& spec, const Arg& arg) {
    const char conversion = spec.back();
    if (const auto* text = std::get_if<std::string>(&arg))
        return Printf(conversion == 's' ? spec : AsTextSpec(spec), text->c_str());
    const double number = std::holds_alternative<int>(arg) ? std::get<int>(arg) : std::get<double>(arg);
    if (conversion == 'd') return Printf(spec, static_cast<int>(number));
    if (conversion == 'f') return Printf(spec, number);
    const std::string text = std::holds_alternative<int>(arg) ? std::to_string(std::get<int>(arg)) : Printf("%g", number);
    return Printf(spec, text.c_str());
}

}  // namespace

std::string FormatLine(const char* format, std::span<const Arg> args) {
    std::string out;
    std::size_t next = 0;
    for (const char* p = format; *p; ++p) {
        if (*p != '%') {
            out += *p;
            continue;
        }
        if (p[1] == '%') {
            out += '%';
            ++p;
            continue;
        }
        const char* end = p + 1 + std::strspn(p + 1, "-+ #0123456789.");
        if (!*end) break;
        const std::string spec(p, end + 1);
        if (next < args.size()) out += Convert(spec, args[next++]);
        p = end;
    }
    return out;
}

}  // namespace report
