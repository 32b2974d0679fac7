#pragma once
#include <string>

// CW message fields: upper-case Morse texts kept within what the repeater stores.
namespace cw {

inline constexpr int kMessageCount = 8;
inline constexpr int kTypedLength = 40;  // characters a message field takes while typing

// A typed character as the field shows it (letters upper-cased), or '\0' when refused.
char MessageKey(char c);

// The text a message field shows after editing: CW characters only, upper case,
// single marks, at most 8 marks and 32 stored characters.
std::string MessageText(const std::string& text);

// The widest text a message field keeps: every stored character a wide capital,
// with all its marks. The field is made wide enough to show it whole.
std::string WidestMessage();

}  // namespace cw
