/*
 * Expands printf-style formats one conversion at a time, so each conversion can take an int, a
 * double or a text. FormatLine scans the format, Convert picks a directive that suits the
 * argument's type, and Printf runs snprintf with it.
 */
#include "print/report_format.h"

#include <cstdio>
#include <cstring>

namespace report {

namespace {

std::string Printf(const std::string& directive, auto value) {
    // The first call only measures; the buffer gets one more byte for snprintf's terminating NUL,
    // which is dropped afterwards.
    const int size = std::snprintf(nullptr, 0, directive.c_str(), value);
    if (size <= 0) return {};
    std::string out(static_cast<std::size_t>(size) + 1, '\0');
    std::snprintf(out.data(), out.size(), directive.c_str(), value);
    out.resize(static_cast<std::size_t>(size));
    return out;
}

// A text in place of a number: the conversion's flags and width, without precision.
std::string AsTextDirective(const std::string& directive) {
    const auto dot = directive.find('.');
    // "%-7.3f" gives "%-7s" and "%5d" gives "%5s".
    return (dot == std::string::npos ? directive.substr(0, directive.size() - 1) : directive.substr(0, dot)) + "s";
}

std::string Convert(const std::string& directive, const Arg& arg) {
    const char conversion = directive.back();
    if (const auto* text = std::get_if<std::string>(&arg))
        return Printf(conversion == 's' ? directive : AsTextDirective(directive), text->c_str());
    const double number = std::holds_alternative<int>(arg) ? std::get<int>(arg) : std::get<double>(arg);
    if (conversion == 'd') return Printf(directive, static_cast<int>(number));
    if (conversion == 'f') return Printf(directive, number);
    // Any other conversion gets the number as text: an int in full, a double as %g.
    const std::string text = std::holds_alternative<int>(arg) ? std::to_string(std::get<int>(arg)) : Printf("%g", number);
    return Printf(directive, text.c_str());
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
        // Skips flags, width and precision; the next character is taken as the conversion.
        const char* end = p + 1 + std::strspn(p + 1, "-+ #0123456789.");
        if (!*end) break;
        const std::string directive(p, end + 1);
        // A conversion with no argument left prints nothing, and a % followed only by flags up to
        // the end stops the line.
        if (next < args.size()) out += Convert(directive, args[next++]);
        p = end;
    }
    return out;
}

}  // namespace report
