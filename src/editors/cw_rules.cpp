/*
 * Maps each typed character and each edited text through the CW key and text rules, then
 * upper-cases the result so message fields show only capitals.
 */
#include "editors/cw_rules.h"

#include "files/text_rules.h"

namespace cw {

char MessageKey(char c) {
    const char accepted = keys::CwKey(c);
    return accepted >= 'a' && accepted <= 'z' ? static_cast<char>(accepted - 'a' + 'A') : accepted;
}

std::string MessageText(const std::string& text) { return UpperCase(CwText(text)); }

std::string WidestMessage() { return std::string(kCwStoredCharacters, 'W') + std::string(kCwMarks, '#'); }

}  // namespace cw
