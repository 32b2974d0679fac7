#include "files/safe_files.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

std::string FileThroughLinks(const std::string& path) {
    constexpr int kMaxLinks = 40;  // as the system allows before ELOOP
    fs::path target = path;
    std::error_code ec;
    for (int hops = 0; hops < kMaxLinks && fs::is_symlink(target, ec); ++hops) {
        const fs::path next = fs::read_symlink(target, ec);
        if (ec) break;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target.string();
}

std::string FolderOfFile(const std::string& file) {
    const fs::path p(file);
    return p.has_parent_path() ? p.parent_path().string() : std::string(".");
}

std::string SystemReason(int error) { return std::generic_category().message(error); }

namespace {

bool IsReadOnlyFolder(const fs::path& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return false;  // a missing folder fails the write with its own message
    const auto write = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if ((fs::status(folder, ec).permissions() & write) == fs::perms::none) return true;
#ifndef _WIN32
    return ::access(folder.c_str(), W_OK | X_OK) != 0;
#else
    return false;
#endif
}

void Tell(std::string* reason, const std::string& text) {
    if (reason && reason->empty()) *reason = text;
}

std::string WithReason(std::string message, const std::string& reason) {
    if (!reason.empty()) message += "\r\n" + reason;
    return message;
}

}  // namespace

ReadOutcome ReadRegularFile(const std::string& path, std::size_t limit, std::string& bytes, bool& longer,
                            std::string* reason) {
    bytes.clear();
    longer = false;
#ifndef _WIN32
    // A device or pipe is refused unopened: opening a serial port alone changes its
    // modem lines. Non-blocking, so a pipe swapped in meanwhile still cannot block;
    // the descriptor is checked again below.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        Tell(reason, S_ISDIR(st.st_mode) ? SystemReason(EISDIR) : "Not a regular file");
        return ReadOutcome::NotRegular;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        Tell(reason, SystemReason(error));
        return error == ENOENT ? ReadOutcome::Missing : ReadOutcome::Failed;
    }
    const bool stated = ::fstat(fd, &st) == 0;
    if (!stated || !S_ISREG(st.st_mode)) {
        Tell(reason, !stated ? SystemReason(errno) : S_ISDIR(st.st_mode) ? SystemReason(EISDIR) : "Not a regular file");
        ::close(fd);
        return stated ? ReadOutcome::NotRegular : ReadOutcome::Failed;
    }
    // Room for the file as it stands and one byte more, so a small file costs
    // no more memory than it needs; a file growing meanwhile is read up to limit.
    constexpr std::size_t kMinimumRoom = 4096;
    bytes.resize(std::min(limit, std::max(kMinimumRoom, static_cast<std::size_t>(st.st_size) + 1)));
    std::size_t done = 0;
    bool failed = false;
    while (done < limit) {
        if (done == bytes.size()) bytes.resize(std::min(limit, 2 * bytes.size()));
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            failed = n < 0;
            if (failed) Tell(reason, SystemReason(errno));
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
    char extra = 0;
    if (!failed && done == limit) longer = ::read(fd, &extra, 1) > 0;
    ::close(fd);
    return failed ? ReadOutcome::Failed : ReadOutcome::Ok;
#else
    std::error_code ec;
    if (!fs::exists(path, ec)) return ReadOutcome::Missing;
    if (!fs::is_regular_file(path, ec)) return ReadOutcome::NotRegular;
    std::ifstream in(path, std::ios::binary);
    if (!in) return ReadOutcome::Failed;
    bytes.resize(limit);
    in.read(bytes.data(), static_cast<std::streamsize>(limit));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad()) return ReadOutcome::Failed;
    longer = bytes.size() == limit && in.peek() != std::char_traits<char>::eof();
    return ReadOutcome::Ok;
#endif
}

bool IsReadOnlyFile(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return false;
    // A file without any write permission is read-only even for a user who could
    // override it; otherwise ask the system (opening for update neither truncates
    // nor touches the file).
    const auto write = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if ((fs::status(path, ec).permissions() & write) == fs::perms::none) return true;
    std::fstream probe(path, std::ios::in | std::ios::out | std::ios::binary);
    return !probe.is_open();
}

std::string SaveTargetRefusal(const std::string& path) {
    if (IsReadOnlyFile(path)) return "The File's attribute is Read_Only\r\nFile Name = " + path;
    if (std::string reason = UnsavableTargetReason(path); !reason.empty()) return FileWriteErrorMessage(path, reason);
    // A save writes a new file beside the target and renames it, so the folder must take new files.
    const std::string folder = FolderOfFile(FileThroughLinks(path));
    if (IsReadOnlyFolder(folder)) return "The Folder's attribute is Read_Only\r\nFolder Name = " + folder;
    return {};
}

std::string UnsavableTargetReason(const std::string& path) {
#ifndef _WIN32
    // stat follows the links as the save does, and says ELOOP where they go round.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return errno == ELOOP ? SystemReason(ELOOP) : std::string();
    if (S_ISREG(st.st_mode)) return {};
    return S_ISDIR(st.st_mode) ? SystemReason(EISDIR) : "Not a regular file";
#else
    std::error_code ec;
    const auto status = fs::status(path, ec);
    if (ec || !fs::exists(status) || fs::is_regular_file(status)) return {};
    return fs::is_directory(status) ? SystemReason(EISDIR) : "Not a regular file";
#endif
}

std::string MissingFolderReason(const std::string& folder) {
#ifndef _WIN32
    // The nearest folder that is there is where the missing ones could not be made.
    std::error_code ec;
    fs::path at = fs::absolute(folder, ec);
    while (!ec && at.has_relative_path() && !fs::exists(at, ec)) at = at.parent_path();
    if (ec || !fs::is_directory(at, ec)) return {};
    struct statvfs volume {};
    if (::statvfs(at.c_str(), &volume) == 0 && (volume.f_flag & ST_RDONLY)) return SystemReason(EROFS);
    if (IsReadOnlyFolder(at)) return SystemReason(EACCES);
#else
    (void)folder;
#endif
    return {};
}

std::string FileReadErrorMessage(const std::string& path, const std::string& reason) {
    return WithReason("File read error  File Name = " + path, reason);
}

std::string FileWriteErrorMessage(const std::string& path, const std::string& reason) {
    return WithReason("File write error  File Name = " + path, reason);
}

FileResult SaveFileBytes(const std::string& path, std::span<const uint8_t> bytes) {
    if (std::string refusal = SaveTargetRefusal(path); !refusal.empty()) return {false, std::move(refusal)};
    std::string reason;
    if (!WriteFileAtomically(path, bytes, &reason)) return {false, FileWriteErrorMessage(path, reason)};
    return {};
}
