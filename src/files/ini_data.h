#pragma once
#include <cstddef>
#include <string>
#include <vector>

// The program's own key/value settings file: one "KEY=value;comment" per line,
// no sections. Lines that hold no pair (comments, blanks, anything without "=")
// are kept as they were, so a hand-edited file survives a save.
class TIniData {
public:
    // Far above any settings file the program writes.
    static constexpr std::size_t kMaxFileBytes = 1024 * 1024;

    // Reads the file when it exists; a missing file leaves the data empty.
    // Returns false, with the data empty, when an existing file cannot be read,
    // is not a regular file or is larger than kMaxFileBytes; Save then leaves it
    // untouched.
    bool Load(const std::string& path);
    // Why Load refused the file ("is not a regular file", ...).
    const std::string& Problem() const { return problem_; }
    // Parses text as if it were the file's content (the file then counts as existing).
    void LoadText(const std::string& text);

    // The value as an integer; fallback when the key is missing or the text is not an integer.
    int ReadInteger(const std::string& key, int fallback) const;
    // The value; fallback when the key is missing or its value is empty.
    std::string ReadString(const std::string& key, const std::string& fallback) const;

    void WriteInteger(const std::string& key, int value);
    // Any text is kept whole on the value's line: line breaks and other control
    // characters, ";" and blanks at the ends are escaped, and ReadString returns
    // the text as it was given.
    void WriteString(const std::string& key, const std::string& value);

    // The file's new content (see Save).
    std::string Text() const;
    // Writes Text() atomically unless the file already holds exactly that. False,
    // leaving the file as it is, when it was refused at loading, when Text() is
    // larger than kMaxFileBytes (the next start would refuse it) or when it cannot
    // be written; problem, when given, then gets why ("cannot be written: Read-only file system").
    bool Save(const std::string& path, std::string* problem = nullptr) const;

private:
    struct Pair {
        std::string key;    // upper case
        std::string value;
        int line = -1;      // raw line the pair came from, -1 for a new pair
    };
    static std::string TooLargeProblem(bool wouldBe);
    Pair* Find(const std::string& key);
    const Pair* Find(const std::string& key) const;

    bool existed_ = false;
    bool refused_ = false;
    std::string problem_;
    std::vector<std::string> lines_;
    std::vector<Pair> pairs_;
};
