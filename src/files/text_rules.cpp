/*
 * Filters single keystrokes for entry fields and normalises whole cell texts: trimming, ASCII
 * upper-casing, digits, decimals, m:ss times and CW texts. The filters build on one another
 * (ListKey on DecimalKey on DigitKey), so backspace passes each of them; the text functions reuse
 * the filters but reject backspace themselves.
 */
#include "files/text_rules.h"

#include <cstdio>

#include "model/decimal.h"

namespace {

constexpr char kBackspace = 8;

bool InRange(char c, char low, char high) { return c >= low && c <= high; }
// Only ASCII a..z change; bytes above 127 stay as they were.
char Upper(char c) { return InRange(c, 'a', 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

namespace keys {

char DigitKey(char c) { return c == kBackspace || InRange(c, '0', '9') ? c : '\0'; }
char SignedDigitKey(char c) { return c == '+' || c == '-' ? c : DigitKey(c); }
char DecimalKey(char c) { return c == '.' || c == ',' ? c : DigitKey(c); }
char TimeKey(char c) { return c == ':' ? c : DigitKey(c); }
char ListKey(char c) { return c == ' ' ? c : DecimalKey(c); }

char AlnumKey(char c) {
    c = Upper(c);
    return InRange(c, 'A', 'Z') ? c : DigitKey(c);
}

// Upper-cases before testing, so 'b' comes back as 'B' while 'g' becomes 'G' and is refused.
char HexKey(char c) {
    c = Upper(c);
    return InRange(c, 'A', 'F') ? c : DigitKey(c);
}

// Letters pass as typed, lower case included, since the set holds both cases.
char CwKey(char c) {
    return c == kBackspace || (c != '\0' && CwCharacterSet().find(c) != std::string::npos) ? c : '\0';
}

}  // namespace keys

const std::string& CwCharacterSet() {
    static const std::string set =
        " \"'()*+,-./0123456789:=?abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ#";
    return set;
}

// Only spaces are trimmed, not tabs; text of spaces alone gives "".
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

std::string UpperCase(std::string text) {
    for (char& c : text) c = Upper(c);
    return text;
}

std::string DigitsOnly(const std::string& text) {
    std::string out;
    for (char c : Trim(text))
        if (InRange(c, '0', '9')) out += c;
    return out;
}

// A comma becomes a dot, so "3,5" yields "3.5"; out is left untouched unless the whole text parses
// as a number.
bool DecimalText(const std::string& text, std::string& out) {
    std::string result;
    for (char c : Trim(text)) {
        if (!keys::DecimalKey(c) || c == kBackspace) return false;
        result += (c == ',') ? '.' : c;
    }
    double value = 0;
    if (!ParseTypedDouble(result, value)) return false;
    out = result;
    return true;
}

// Any refused character empties the kept text, and colons after the first are dropped, so "1:2:3"
// reads as "1:23".
std::string TimeText(const std::string& text) {
    std::string kept;
    bool colon = false;
    for (char c : Trim(text)) {
        if (!keys::TimeKey(c) || c == kBackspace) {
            kept.clear();
            break;
        }
        if (c == ':') {
            if (colon) continue;
            colon = true;
        }
        kept += c;
    }
    int minutes = 0, seconds = 0;
    const auto at = kept.find(':');
    if (at != std::string::npos) {
        ParseInt(kept.substr(0, at), minutes);
        ParseInt(kept.substr(at + 1), seconds);
    } else if (kept.size() < 3) {
        ParseInt(kept, seconds);
    } else {
        ParseInt(kept.substr(kept.size() - 2), seconds);
        ParseInt(kept.substr(0, kept.size() - 2), minutes);
    }
    minutes += seconds / 60;
    seconds %= 60;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d:%02d", minutes, seconds);
    return buf;
}

// Keeps only CW characters, then shrinks each run of '#' to one and drops trailing ones, so
// "AB##C#" becomes "AB#C"; the loop below stops before the ninth mark or the 33rd other character.
std::string CwText(const std::string& text) {
    std::string s;
    for (char c : text)
        if (c != '\0' && CwCharacterSet().find(c) != std::string::npos) s += c;
    for (auto at = s.find("##"); at != std::string::npos; at = s.find("##")) s.erase(at, 1);
    while (!s.empty() && s.back() == '#') s.pop_back();

    std::string out;
    int marks = 0, stored = 0;
    for (char c : s) {
        if (c == '#') {
            if (++marks > kCwMarks) break;
        } else if (++stored > kCwStoredCharacters) {
            break;
        }
        out += c;
    }
    return out;
}
