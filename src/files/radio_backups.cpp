/*
 * Works out the user's backups folder from XDG_DATA_HOME or HOME, names each backup from the local
 * time, and writes every image into a file that was not there before. SaveRadioBackup first makes
 * the folder. It then claims a free name by creating an empty file exclusively, raising the serial
 * while names are taken, and only then writes the image over that placeholder atomically.
 * KeepRadioBackup runs this with the current time and turns a failure into the message the user is
 * shown.
 */
#include "files/radio_backups.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "files/data_file.h"

namespace fs = std::filesystem;

namespace {

// At most this many names are tried for one second's stamp before the save gives up.
constexpr int kMaxSerial = 1000;

bool Known(const char* value) { return value && *value; }

// Makes an empty file at path only if none is there, so two savers within the
// same second cannot pick the same name.
bool Reserve(const fs::path& path) {
    // The "x" flag makes fopen fail with EEXIST when the file already exists; the caller reads
    // errno straight after this returns.
    std::FILE* file = std::fopen(path.string().c_str(), "wbx");
    if (!file) return false;
    std::fclose(file);
    return true;
}

}  // namespace

std::string RadioBackupFolder(const char* xdgDataHome, const char* home) {
    fs::path base;
    // A relative XDG_DATA_HOME is passed over: with it set to "data" and HOME to "/home/u", the
    // folder is /home/u/.local/share/QV72/backups.
    if (Known(xdgDataHome) && fs::path(xdgDataHome).is_absolute())
        base = xdgDataHome;
    else if (Known(home))
        base = fs::path(home) / ".local" / "share";
    else
        return {};
    return (base / "QV72" / "backups").string();
}

std::string RadioBackupFolder() { return RadioBackupFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")); }

std::string BackupFileName(BackupKind kind, const std::tm& local, int serial) {
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string name = kind == BackupKind::Read ? "read-" : "before-write-";
    name += stamp;
    if (serial > 1) name += "-" + std::to_string(serial);
    return name + ".Q72";
}

BackupResult SaveRadioBackup(const std::string& folder, BackupKind kind, std::span<const uint8_t> image,
                             std::time_t now) {
    BackupResult result;
    if (folder.empty()) {
        result.reason = "No data folder is known (neither XDG_DATA_HOME nor HOME is set).";
        return result;
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    // An existing folder is no error; is_directory also catches a path that exists as a plain
    // file.
    if (ec || !fs::is_directory(folder)) {
        result.reason = "Cannot create the folder " + folder + ": " + (ec ? ec.message() : "not a folder");
        return result;
    }
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    fs::path target;
    int serial = 1;
    // Serial 1 gives the bare stamp and 2 adds "-2"; any failure other than a taken name stops the
    // search at once, with the system's words.
    for (; serial <= kMaxSerial; ++serial) {
        target = fs::path(folder) / BackupFileName(kind, local, serial);
        if (Reserve(target)) break;
        if (errno != EEXIST) {
            result.reason = "Cannot write " + target.string() + ": " + std::strerror(errno);
            return result;
        }
    }
    // Reached only when all kMaxSerial names were already taken.
    if (serial > kMaxSerial) {
        result.reason = "Cannot find a free file name in " + folder;
        return result;
    }
    // The atomic write renames its temporary over the reserved empty file, so the name stays
    // claimed throughout; on failure the placeholder is removed so no empty backup is left.
    if (!WriteFileAtomically(target.string(), image)) {
        fs::remove(target, ec);
        result.reason = "Cannot write " + target.string();
        return result;
    }
    result.ok = true;
    result.path = target.string();
    return result;
}

std::string BackupFailureMessage(BackupKind kind, const std::string& reason) {
    const char* what = kind == BackupKind::BeforeWrite
                           ? "The repeater's present data could not be saved as a backup,\r\n"
                             "so nothing was written to the repeater."
                           : "The data read from the repeater could not be kept as a backup.";
    return std::string(what) + "\r\n" + reason;
}

std::string KeepRadioBackup(BackupKind kind, std::span<const uint8_t> image, const std::string& folder) {
    // With no folder given, the environment's folder is used; when that is empty too, the result
    // carries the no-data-folder reason.
    const BackupResult r =
        SaveRadioBackup(folder.empty() ? RadioBackupFolder() : folder, kind, image, std::time(nullptr));
    return r.ok ? std::string() : BackupFailureMessage(kind, r.reason);
}
