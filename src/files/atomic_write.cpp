// The atomic save: the new content goes to a temporary file beside the target,
// which is renamed over the target once complete, so a file is whole or as it
// was, whatever stops the save, and no temporary file outlives it.
#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <mutex>
#include <random>
#include <system_error>
#include <vector>

#include "files/safe_files.h"

#ifndef _WIN32
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <fstream>
#endif

namespace fs = std::filesystem;

namespace {

constexpr const char* kTemporaryEnd = ".tmp";
constexpr int kNameAttempts = 16;
// A temporary of the older naming, without its process number, is past any save that
// could still own it after this long.
constexpr auto kUnownedTemporaryAge = std::chrono::hours(1);

void Tell(std::string* reason, const std::string& text) {
    if (reason && reason->empty()) *reason = text;
}

bool AllDigits(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

#ifndef _WIN32

// ".NAME.<process>.<n>.tmp": the process number tells a later save whether the
// save that made the file can still be running.
fs::path TemporaryPath(const fs::path& folder, const std::string& target) {
    static std::random_device random;
    return folder / ("." + target + "." + std::to_string(::getpid()) + "." + std::to_string(random()) + kTemporaryEnd);
}

// A temporary file of target that no running save owns: its process has ended, or
// it has the older name ".NAME.<n>.tmp" and is long past any save.
bool IsStaleTemporary(const fs::directory_entry& entry, const std::string& target) {
    const std::string name = entry.path().filename().string();
    const std::string head = "." + target + ".";
    const std::size_t endSize = std::char_traits<char>::length(kTemporaryEnd);
    if (name.size() <= head.size() + endSize || name.compare(0, head.size(), head) != 0 ||
        name.compare(name.size() - endSize, endSize, kTemporaryEnd) != 0)
        return false;
    std::error_code ec;
    if (!fs::is_regular_file(entry.symlink_status(ec))) return false;
    const std::string middle = name.substr(head.size(), name.size() - head.size() - endSize);
    const std::size_t dot = middle.find('.');
    if (dot == std::string::npos) {
        const auto written = entry.last_write_time(ec);
        return AllDigits(middle) && !ec && fs::file_time_type::clock::now() - written > kUnownedTemporaryAge;
    }
    const std::string process = middle.substr(0, dot);
    constexpr std::size_t kMaxProcessDigits = 9;
    if (!AllDigits(process) || process.size() > kMaxProcessDigits || !AllDigits(middle.substr(dot + 1))) return false;
    const pid_t owner = static_cast<pid_t>(std::stol(process));
    return owner > 0 && ::kill(owner, 0) != 0 && errno == ESRCH;
}

// A save killed outright (SIGKILL, a power cut) cannot remove its temporary
// file; the next save of the same file does.
void ClearStaleTemporaries(const fs::path& folder, const std::string& target) {
    std::vector<fs::path> stale;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (IsStaleTemporary(*it, target)) stale.push_back(it->path());
    for (const fs::path& path : stale) fs::remove(path, ec);
}

// SIGINT, SIGTERM and SIGHUP wait (on this thread) while a save has a temporary
// file, and end the program once it is renamed or removed.
class HeldSignals {
public:
    HeldSignals() {
        sigset_t held;
        sigemptyset(&held);
        for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&held, signal);
        pthread_sigmask(SIG_BLOCK, &held, &former_);
    }
    ~HeldSignals() { pthread_sigmask(SIG_SETMASK, &former_, nullptr); }
    HeldSignals(const HeldSignals&) = delete;
    HeldSignals& operator=(const HeldSignals&) = delete;

private:
    sigset_t former_;
};

// Why the temporary file could not be made in folder.
std::string CreateReason(int error, const fs::path& folder) {
    if (error == ENOENT)
        if (std::string why = MissingFolderReason(folder.string()); !why.empty()) return why;
    return SystemReason(error);
}

// Writes the bytes, flushes them to the disk and gives the file the permissions
// of the one it replaces.
bool FillFile(int fd, std::span<const uint8_t> bytes, const fs::path& target, std::string* reason) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            Tell(reason, SystemReason(n < 0 ? errno : ENOSPC));
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        Tell(reason, SystemReason(errno));
        return false;
    }
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0) ::fchmod(fd, existing.st_mode & 07777);
    return true;
}

bool RenameOver(const fs::path& temp, const fs::path& target, std::string* reason) {
    if (::rename(temp.c_str(), target.c_str()) == 0) return true;
    Tell(reason, SystemReason(errno));
    ::unlink(temp.c_str());
    return false;
}

bool CloseFile(int fd, std::string* reason) {
    if (::close(fd) == 0) return true;
    Tell(reason, SystemReason(errno));
    return false;
}

enum class Saved { Done, Failed, NoUnnamedFiles };

// The file is made without a name and gets one only to be renamed over the
// target, so even a save killed outright leaves nothing behind. A file system
// without unnamed files says NoUnnamedFiles, and the named road is taken.
Saved SaveThroughUnnamedFile(const fs::path& folder, const fs::path& target, std::span<const uint8_t> bytes,
                             std::string* reason) {
#ifdef O_TMPFILE
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) return Saved::NoUnnamedFiles;
        Tell(reason, CreateReason(errno, folder));
        return Saved::Failed;
    }
    if (!FillFile(fd, bytes, target, reason)) {
        ::close(fd);
        return Saved::Failed;
    }
    // Linking through /proc needs no privilege; the descriptor itself serves where /proc is missing.
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    fs::path temp;
    bool named = false;
    for (int attempt = 0; attempt < kNameAttempts && !named; ++attempt) {
        temp = TemporaryPath(folder, target.filename().string());
        named = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) == 0 ||
                ::linkat(fd, "", AT_FDCWD, temp.c_str(), AT_EMPTY_PATH) == 0;
        if (!named && errno != EEXIST) break;
    }
    if (!named) {
        ::close(fd);
        return Saved::NoUnnamedFiles;
    }
    if (!CloseFile(fd, reason)) {
        ::unlink(temp.c_str());
        return Saved::Failed;
    }
    return RenameOver(temp, target, reason) ? Saved::Done : Saved::Failed;
#else
    (void)folder, (void)target, (void)bytes, (void)reason;
    return Saved::NoUnnamedFiles;
#endif
}

bool SaveThroughNamedFile(const fs::path& folder, const fs::path& target, std::span<const uint8_t> bytes,
                          std::string* reason) {
    fs::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < kNameAttempts && fd < 0; ++attempt) {
        temp = TemporaryPath(folder, target.filename().string());
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        Tell(reason, CreateReason(errno, folder));
        return false;
    }
    const bool filled = FillFile(fd, bytes, target, reason);
    if (!CloseFile(fd, reason) || !filled) {
        ::unlink(temp.c_str());
        return false;
    }
    return RenameOver(temp, target, reason);
}

#endif

}  // namespace

bool WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes, std::string* reason,
                         SaveTemporary temporary) {
    if (std::string why = UnsavableTargetReason(path); !why.empty()) {
        Tell(reason, why);
        return false;
    }
    const fs::path target = FileThroughLinks(path);
    const fs::path folder = FolderOfFile(target.string());
#ifndef _WIN32
    // Over a file size limit the system would end the program with SIGXFSZ; with
    // it ignored the write fails and the temporary file is removed.
    static std::once_flag ignoreFileSizeSignal;
    std::call_once(ignoreFileSizeSignal, [] { std::signal(SIGXFSZ, SIG_IGN); });
    ClearStaleTemporaries(folder, target.filename().string());
    const HeldSignals held;
    if (temporary == SaveTemporary::Unnamed) {
        const Saved saved = SaveThroughUnnamedFile(folder, target, bytes, reason);
        if (saved != Saved::NoUnnamedFiles) return saved == Saved::Done;
    }
    return SaveThroughNamedFile(folder, target, bytes, reason);
#else
    (void)temporary;
    const fs::path temp = folder / ("." + target.filename().string() + "." + std::to_string(std::random_device{}()) + kTemporaryEnd);
    bool ok = false;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        ok = static_cast<bool>(out);
    }
    std::error_code ec;
    if (ok) {
        fs::rename(temp, target, ec);
        ok = !ec;
        if (ec) Tell(reason, ec.message());
    }
    if (!ok) fs::remove(temp, ec);
    return ok;
#endif
}
