#include "files/ini_data.h"

#include <cstdio>

#include "files/safe_files.h"
#include "files/text_rules.h"
#include "model/decimal.h"

namespace {

// Control characters and blanks count as white space, as in the file's older readers.
std::string TrimBlanks(const std::string& text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && static_cast<unsigned char>(text[first]) <= ' ') ++first;
    while (last > first && static_cast<unsigned char>(text[last - 1]) <= ' ') --last;
    return text.substr(first, last - first);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// A value stays on its line and whole: a control character, the comment mark
// ";" and a blank at either end (trimmed on reading) are written as "\xHH", and
// "\" as "\\", so a path holding a line break cannot add lines of its own.
std::string EscapedValue(const std::string& value) {
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const auto c = static_cast<unsigned char>(value[i]);
        const bool edgeBlank = c == ' ' && (i == 0 || i + 1 == value.size());
        if (c == '\\') {
            text += "\\\\";
        } else if (c < ' ' || c == 0x7F || c == ';' || edgeBlank) {
            char code[5];
            std::snprintf(code, sizeof code, "\\x%02X", c);
            text += code;
        } else {
            text += value[i];
        }
    }
    return text;
}

// The value an escaped text stands for; any other "\" reads as itself, as in
// files written by hand.
std::string UnescapedValue(const std::string& text) {
    std::string value;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '\\') {
            value += '\\';
            ++i;
        } else if (text[i] == '\\' && i + 3 < text.size() && text[i + 1] == 'x' && HexDigit(text[i + 2]) >= 0 &&
                   HexDigit(text[i + 3]) >= 0) {
            value += static_cast<char>(HexDigit(text[i + 2]) * 16 + HexDigit(text[i + 3]));
            i += 3;
        } else {
            value += text[i];
        }
    }
    return value;
}

}  // namespace

bool TIniData::Load(const std::string& path) {
    existed_ = false;
    refused_ = false;
    problem_.clear();
    lines_.clear();
    pairs_.clear();
    std::string content;
    bool longer = false;
    switch (ReadRegularFile(path, kMaxFileBytes, content, longer)) {
        case ReadOutcome::Missing: return true;
        case ReadOutcome::Ok:
            if (!longer) {
                LoadText(content);
                return true;
            }
            problem_ = TooLargeProblem(false);
            break;
        case ReadOutcome::NotRegular: problem_ = "is not a regular file"; break;
        case ReadOutcome::Failed: problem_ = "cannot be read"; break;
    }
    // Not ours to overwrite: it stays as it is.
    refused_ = true;
    return false;
}

void TIniData::LoadText(const std::string& text) {
    existed_ = true;
    lines_.clear();
    pairs_.clear();
    // Split by hand rather than through a string stream: that would set up the C++
    // library's locales at every start just to cut a few hundred bytes into lines.
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines_.push_back(line);
        const std::string body = TrimBlanks(line.substr(0, line.find(';')));
        const std::size_t eq = body.find('=');
        if (body.empty() || eq == std::string::npos) continue;
        // The value runs to the comment: paths such as /home/op/site=north.Q72 hold "=" too.
        pairs_.push_back({UpperCase(TrimBlanks(body.substr(0, eq))), TrimBlanks(body.substr(eq + 1)),
                          static_cast<int>(lines_.size()) - 1});
    }
}

TIniData::Pair* TIniData::Find(const std::string& key) {
    const std::string wanted = UpperCase(key);
    for (Pair& p : pairs_)
        if (p.key == wanted) return &p;
    return nullptr;
}

const TIniData::Pair* TIniData::Find(const std::string& key) const {
    return const_cast<TIniData*>(this)->Find(key);
}

int TIniData::ReadInteger(const std::string& key, int fallback) const {
    const Pair* p = Find(key);
    int value = 0;
    return p && ParseInt(p->value, value) ? value : fallback;
}

std::string TIniData::ReadString(const std::string& key, const std::string& fallback) const {
    const Pair* p = Find(key);
    return p && !p->value.empty() ? UnescapedValue(p->value) : fallback;
}

void TIniData::WriteInteger(const std::string& key, int value) { WriteString(key, std::to_string(value)); }

void TIniData::WriteString(const std::string& key, const std::string& value) {
    if (Pair* p = Find(key)) {
        p->value = EscapedValue(value);
        return;
    }
    pairs_.push_back({UpperCase(key), EscapedValue(value), -1});
}

std::string TIniData::Text() const {
    std::vector<std::string> out;
    if (existed_) {
        out = lines_;
        for (const Pair& p : pairs_) {
            if (p.line < 0) continue;
            const std::string& raw = lines_[static_cast<std::size_t>(p.line)];
            const std::size_t semi = raw.find(';');
            const std::string comment = semi == std::string::npos ? "" : TrimBlanks(raw.substr(semi + 1));
            out[static_cast<std::size_t>(p.line)] = p.key + "=" + p.value + ";" + comment;
        }
    }
    for (const Pair& p : pairs_)
        if (p.line < 0 || !existed_) out.push_back(p.key + "=" + p.value);
    std::string text;
    for (const std::string& line : out) text += line + "\n";
    return text;
}

bool TIniData::Save(const std::string& path, std::string* problem) const {
    if (refused_) {
        if (problem) *problem = problem_;
        return false;
    }
    const std::string text = Text();
    // The next start would refuse a larger file and run on the defaults from then
    // on; the file on disk stays as it is instead.
    if (text.size() > kMaxFileBytes) {
        if (problem) *problem = TooLargeProblem(true) + ", so it is left as it is";
        return false;
    }
    // Every close saves the settings; a file that already holds them is left alone,
    // which spares the disk a write and a flush each time the program only looked.
    std::string current;
    bool longer = false;
    if (ReadRegularFile(path, text.size(), current, longer) == ReadOutcome::Ok && !longer && current == text)
        return true;
    std::string reason;
    if (WriteFileAtomically(path, {reinterpret_cast<const uint8_t*>(text.data()), text.size()}, &reason)) return true;
    if (problem) *problem = "cannot be written: " + reason;
    return false;
}

std::string TIniData::TooLargeProblem(bool wouldBe) {
    return std::string(wouldBe ? "would be" : "is") + " larger than " + std::to_string(kMaxFileBytes / 1024) + " KB";
}
