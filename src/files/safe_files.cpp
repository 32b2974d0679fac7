#include "files/safe_files.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <system_error>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

// The file a path finally names: symbolic links followed, even to a file that
// does not exist yet.
fs::path ThroughLinks(const fs::path& path) {
    constexpr int kMaxLinks = 40;  // as the system allows before ELOOP
    fs::path target = path;
    std::error_code ec;
    for (int hops = 0; hops < kMaxLinks && fs::is_symlink(target, ec); ++hops) {
        const fs::path next = fs::read_symlink(target, ec);
        if (ec) break;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target;
}

// The folder a file is (to be) made in.
fs::path FolderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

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

std::string SystemReason(int error) { return std::generic_category().message(error); }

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

bool WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes, std::string* reason) {
#ifndef _WIN32
    // Over a file size limit the system would end the program with SIGXFSZ; with
    // it ignored the write fails and the temporary file is removed.
    static std::once_flag ignoreFileSizeSignal;
    std::call_once(ignoreFileSizeSignal, [] { std::signal(SIGXFSZ, SIG_IGN); });
#endif
    const fs::path target = ThroughLinks(path);
    const fs::path folder = FolderOf(target);
    std::random_device random;
    const fs::path temp = folder / ("." + target.filename().string() + "." + std::to_string(random()) + ".tmp");

    bool ok = false;
#ifndef _WIN32
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        Tell(reason, SystemReason(errno));
        return false;
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            Tell(reason, SystemReason(n < 0 ? errno : ENOSPC));
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    ok = done == bytes.size();
    if (ok && ::fsync(fd) != 0) {
        Tell(reason, SystemReason(errno));
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        Tell(reason, SystemReason(errno));
        ok = false;
    }
#else
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        ok = static_cast<bool>(out);
    }
#endif
    std::error_code ec;
    if (ok) {
        // Keep the permissions an existing file had.
        const auto existing = fs::status(target, ec);
        if (!ec && fs::exists(existing)) fs::permissions(temp, existing.permissions(), ec);
        fs::rename(temp, target, ec);
        ok = !ec;
        if (ec) Tell(reason, ec.message());
    }
    if (!ok) fs::remove(temp, ec);
    return ok;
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
    // A save writes a new file beside the target and renames it, so the folder must take new files.
    const fs::path target = ThroughLinks(path);
    const fs::path folder = FolderOf(target);
    if (IsReadOnlyFolder(folder)) return "The Folder's attribute is Read_Only\r\nFolder Name = " + folder.string();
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
