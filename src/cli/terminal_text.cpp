#include "cli/terminal_text.h"

#include <cstdint>
#include <cstdio>

namespace cli {
namespace {

// The C escapes a reader knows; other controls are shown by their number.
const char* NamedEscape(unsigned char c) {
    switch (c) {
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '\t': return "\\t";
    case '\f': return "\\f";
    case '\v': return "\\v";
    case '\b': return "\\b";
    case '\a': return "\\a";
    default: return nullptr;
    }
}

void AppendNumbered(std::string& out, const char* format, unsigned value) {
    char escape[12];
    std::snprintf(escape, sizeof escape, format, value);
    out += escape;
}

// The length of the well-formed UTF-8 sequence at text[i] (shortest form, no
// surrogates, at most U+10FFFF), or 0; its code point in codePoint.
std::size_t Utf8Sequence(std::string_view text, std::size_t i, uint32_t& codePoint) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    // Leads C0 and C1 are excluded because they could only encode code points below 0x80, an
    // overlong form. Leads from 0xF5 up would start above U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) length = 2, codePoint = lead & 0x1F;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3, codePoint = lead & 0x0F;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4, codePoint = lead & 0x07;
    else return 0;
    // A sequence cut off by the end of the text is not well formed; this is checked before any
    // continuation byte is read.
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(k) & 0xC0) != 0x80) return 0;
        codePoint = codePoint << 6 | (byte(k) & 0x3F);
    }
    // E0 80 80 decodes to 0 with length 3, below 0x800, so it is overlong and rejected. Two-byte
    // forms need no check because their leads start at 0xC2.
    const bool shortest = (length == 3 && codePoint >= 0x800) || (length == 4 && codePoint >= 0x10000) || length == 2;
    const bool scalar = codePoint <= 0x10FFFF && !(codePoint >= 0xD800 && codePoint <= 0xDFFF);
    return shortest && scalar ? length : 0;
}

}  // namespace

std::string VisibleText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
            ++i;
        } else if (c < 0x80) {
            if (const char* named = NamedEscape(c)) out += named;
            else AppendNumbered(out, "\\x%02X", c);
            ++i;
        } else if (uint32_t codePoint = 0; const std::size_t length = Utf8Sequence(text, i, codePoint)) {
            if (codePoint <= 0x9F) AppendNumbered(out, "\\u%04X", codePoint);  // the C1 controls
            else out.append(text.substr(i, length));
            i += length;
        } else {
            // A byte at 0x80 or above that starts no valid sequence, such as FF or a stray
            // continuation byte, is escaped on its own, and the scan resumes at the next byte.
            AppendNumbered(out, "\\x%02X", c);
            ++i;
        }
    }
    return out;
}

}  // namespace cli
