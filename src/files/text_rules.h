#pragma once
#include <string>

// Key filters for entry fields: each returns the character to accept (possibly
// changed) or '\0' to reject it. Backspace (8) always passes.
namespace keys {
char DigitKey(char c);
char SignedDigitKey(char c);
char DecimalKey(char c);
char AlnumKey(char c);  // upper-cases first
char HexKey(char c);    // upper-cases first
char TimeKey(char c);
char ListKey(char c);
char CwKey(char c);
}  // namespace keys

// The 77 characters a CW text may hold, in the repeater's order.
const std::string& CwCharacterSet();

// Trimmed text with every non-digit removed.
std::string DigitsOnly(const std::string& text);

// Trimmed decimal text with "," or "." as the mark, written with ".". False when
// a character other than digits and marks appears, or the text is not a number
// (a number of any length is one).
bool DecimalText(const std::string& text, std::string& out);

// "m:ss" from "m:ss", "mss" or "ss" forms; seconds above 59 carry into minutes.
std::string TimeText(const std::string& text);

// What the repeater stores of a CW text: 32 characters, 8 of them marked.
inline constexpr int kCwStoredCharacters = 32;
inline constexpr int kCwMarks = 8;

// Keeps a CW text within what the repeater stores: CW characters only, at most
// kCwMarks marks ("#") and kCwStoredCharacters stored characters.
std::string CwText(const std::string& text);

std::string Trim(const std::string& text);

// ASCII letters upper-cased, every other byte as it was.
std::string UpperCase(std::string text);
