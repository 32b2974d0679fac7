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
// reason, when given, gets the system's words for a failure ("Permission denied").
ReadOutcome ReadRegularFile(const std::string& path, std::size_t limit, std::string& bytes, bool& longer,
                            std::string* reason = nullptr);

// How a save's temporary file is made: without a name until it is complete
// (where the file system can; the named road otherwise), or named from the start.
enum class SaveTemporary { Unnamed, Named };

// Writes bytes to a temporary file beside the file path names (through any
// symbolic links, so a link stays a link), flushes it and renames it over that
// file. Refuses a path that exists and is no regular file (UnsavableTargetReason).
// Returns false, removing the temporary file, when any step fails; a file size
// limit fails the write instead of killing the program. SIGINT, SIGTERM and
// SIGHUP wait until the temporary file is renamed or removed; temporaries that
// a killed save left beside the file are removed first. reason, when given,
// gets the system's words for a failure ("No space left on device").
bool WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes, std::string* reason = nullptr,
                         SaveTemporary temporary = SaveTemporary::Unnamed);

// The file a path finally names: symbolic links followed, even to a file that
// does not exist yet.
std::string FileThroughLinks(const std::string& path);
// The folder a file is (to be) made in: "." for a bare name.
std::string FolderOfFile(const std::string& file);
// The system's words for an error number ("Read-only file system").
std::string SystemReason(int error);
// The system's words for why path cannot be saved over: it exists and is no
// regular file nor a link to one (a device, a pipe, a folder), or its links go
// round ("Too many levels of symbolic links"); "" when a save may go ahead.
std::string UnsavableTargetReason(const std::string& path);
// Why a missing folder is not there to save in: the nearest folder above it is on
// a read-only file system or cannot be written; "" when nothing stopped it.
std::string MissingFolderReason(const std::string& folder);

// True when path names an existing file this process may not write.
bool IsReadOnlyFile(const std::string& path);
// The message that refuses path as a place to save, or "" when it may be written:
// a read-only file, no regular file (as UnsavableTargetReason), or a folder in
// which no file can be made.
std::string SaveTargetRefusal(const std::string& path);

// "File read error  File Name = <path>" and "File write error  File Name = <path>",
// with the system's reason as a second line when one is known.
std::string FileReadErrorMessage(const std::string& path, const std::string& reason = {});
std::string FileWriteErrorMessage(const std::string& path, const std::string& reason = {});

// A save by the window's rule: refused as SaveTargetRefusal says, else written
// atomically; the message on failure.
FileResult SaveFileBytes(const std::string& path, std::span<const uint8_t> bytes);
