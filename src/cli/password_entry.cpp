#include "cli/password_entry.h"

#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "files/app_settings.h"
#include "files/ini_data.h"
#include "files/install_layout.h"
#include "files/password_check.h"

namespace cli {
namespace {

constexpr const char* kSettingsFile = "QV72_Win.ini";

// The check value of the settings file the window reads: beside the program,
// else in the user's folder; the shipped value when neither names one.
std::string StoredCheckValue() {
    std::vector<std::filesystem::path> places = {std::filesystem::path(RunningProgramFolder()) / kSettingsFile};
    if (const char* home = std::getenv("HOME")) places.push_back(std::filesystem::path(home) / ".config/QV72" / kSettingsFile);
    for (const auto& place : places) {
        std::error_code ec;
        if (!std::filesystem::exists(place, ec)) continue;
        TIniData ini;
        if (ini.Load(place.string())) return ini.ReadString(kPasswordHashKey, kDefaultPasswordHash);
    }
    return kDefaultPasswordHash;
}

// One line typed at the terminal with echo switched off; empty without a terminal.
std::string ReadHidden() {
    if (!::isatty(STDIN_FILENO)) return {};
    std::fputs("Password: ", stderr);
    std::fflush(stderr);
    termios saved{};
    const bool quiet = ::tcgetattr(STDIN_FILENO, &saved) == 0;
    if (quiet) {
        termios silent = saved;
        silent.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &silent);
    }
    std::string line;
    std::getline(std::cin, line);
    if (quiet) ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
    std::fputs("\n", stderr);
    return line;
}

}  // namespace

bool FactoryPasswordGiven() {
    const char* given = std::getenv(kPasswordVariable);
    const std::string entry = given ? std::string(given) : ReadHidden();
    return FactoryPasswordMatches(entry, StoredCheckValue());
}

}  // namespace cli
