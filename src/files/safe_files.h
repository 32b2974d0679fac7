#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// Files read and written so that no input blocks the program or exhausts its
// memory, and no save half-writes a file or replaces one it should not.

// The outcome of a file operation: success, or the message the user is shown.
struct FileResult {
    bool ok = true;
    std::string message;
    explicit operator bool() const { return ok; }
};

enum class ReadOutcome { Ok, Missing, NotRegular, Failed };

// Reads up to limit bytes from the start of a regular file; longer tells whether
// more followed. A named pipe, device or folder is refused without being opened
// for reading, so it cannot block.
ReadOutcome ReadRegularFile(const std::string& path, std::size_t limit, std::string& bytes, bool& longer);

// Writes bytes to a temporary file beside the file path names (through any
// symbolic links, so a link stays a link), flushes it and renames it over that
// file. Returns false, removing the temporary file, when any step fails; a file
// size limit fails the write instead of killing the program.
bool WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes);

// True when path names an existing file this process may not write.
bool IsReadOnlyFile(const std::string& path);
// The message that refuses path as a place to save, or "" when it may be written:
// a read-only file, or a folder in which no file can be made.
std::string SaveTargetRefusal(const std::string& path);

// "File write error  File Name = <path>"
std::string FileWriteErrorMessage(const std::string& path);

// A save by the window's rule: refused as SaveTargetRefusal says, else written
// atomically; the message on failure.
FileResult SaveFileBytes(const std::string& path, std::span<const uint8_t> bytes);
