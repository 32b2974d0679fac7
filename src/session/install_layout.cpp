/*
 * Finds, for a Linux-style layout, where the shipped files are, where settings live and where file
 * dialogs start. ShippedFilesFolder tells a build beside the programs from an installed share
 * folder by looking for a NewFile folder; DataFolder reuses that answer, and DocumentStartFolder
 * compares the data and program folders to tell an installed copy. Every folder returned passes
 * through WithSlash, so folders compare by plain string equality.
 */
#include "session/install_layout.h"

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// From the installed programs' folder to the shipped files, as the build installs them.
#ifndef QV72_SHIPPED_FROM_BIN
#define QV72_SHIPPED_FROM_BIN "../share/qv72"
#endif

std::string WithSlash(std::string folder) {
    // An empty folder becomes "/"; a folder already ending in '/' is left as it is.
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

bool HasTemplates(const fs::path& folder) {
    std::error_code ec;
    // The error_code overload makes a missing folder or a refused look count as no templates
    // instead of throwing.
    return fs::is_directory(folder / "NewFile", ec);
}

}  // namespace

std::string ShippedFilesFolder(const std::string& programFolder) {
    const fs::path program(programFolder);
    if (HasTemplates(program)) return WithSlash(programFolder);
    // "/usr/bin/" becomes "/usr/bin/../share/qv72", normalised to "/usr/share/qv72".
    const fs::path installed = (program / QV72_SHIPPED_FROM_BIN).lexically_normal();
    if (HasTemplates(installed)) return WithSlash(installed.string());
    return WithSlash(programFolder);
}

std::string RunningProgramFolder() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    // /proc/self/exe is the Linux link to the running program; when it cannot be read the current
    // folder is used, and if that fails too the empty path becomes "/".
    return WithSlash(ec ? fs::current_path(ec).string() : self.parent_path().string());
}

std::string DataFolder(const std::string& programFolder, bool programFolderWritable, const std::string& userFolder) {
    const std::string program = WithSlash(programFolder);
    // Both sides end in '/', so the program folder is used only when the templates were found
    // right in it, not in the share folder.
    return programFolderWritable && ShippedFilesFolder(program) == program ? program : WithSlash(userFolder);
}

std::string UserDataFolder() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored; with HOME unset as well the result is
    // "/.config/QV72/".
    if (config && *config == '/') return WithSlash(std::string(config) + "/QV72");
    const char* home = std::getenv("HOME");
    return WithSlash(std::string(home ? home : "") + "/.config/QV72");
}

std::string DocumentStartFolder(const std::string& stored, const std::string& dataFolder,
                                const std::string& programFolder, const std::string& homeFolder) {
    const bool dataApart = WithSlash(dataFolder) != WithSlash(programFolder);
    // Installed, with data "/home/u/.config/QV72/" and that same folder stored, the stored value
    // is passed over and the home folder returned.
    if (!stored.empty() && !(dataApart && WithSlash(stored) == WithSlash(dataFolder))) return stored;
    return dataApart ? WithSlash(homeFolder) : WithSlash(programFolder);
}
