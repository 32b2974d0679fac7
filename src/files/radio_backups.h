#pragma once
#include <cstdint>
#include <ctime>
#include <span>
#include <string>

// Nothing in the repeater is ever lost: what is read from it, and what it held
// before a write, is kept as a data file in the user's backups folder.

enum class BackupKind { Read, BeforeWrite };

// $XDG_DATA_HOME/QV72/backups when XDG_DATA_HOME is an absolute path, else
// $HOME/.local/share/QV72/backups; empty when neither is known.
std::string RadioBackupFolder(const char* xdgDataHome, const char* home);
// The same, from this process's environment.
std::string RadioBackupFolder();

// "read-YYYYMMDD-HHMMSS.Q72" or "before-write-YYYYMMDD-HHMMSS.Q72" for the local
// time; a serial above 1 is appended as "-2", "-3"... so names stay unique.
std::string BackupFileName(BackupKind kind, const std::tm& local, int serial = 1);

struct BackupResult {
    bool ok = false;
    std::string path;    // the file written
    std::string reason;  // why not, naming the folder or file
};

// Creates the folder when needed and writes the image to a new file there,
// never over an existing one; the file appears whole or not at all.
BackupResult SaveRadioBackup(const std::string& folder, BackupKind kind, std::span<const uint8_t> image,
                             std::time_t now);

// The message for a backup that could not be saved. A write stops on it.
std::string BackupFailureMessage(BackupKind kind, const std::string& reason);

// Saves the image into RadioBackupFolder() (or folder, when given) with the
// time now. Empty when kept; otherwise BackupFailureMessage.
std::string KeepRadioBackup(BackupKind kind, std::span<const uint8_t> image, const std::string& folder = {});
