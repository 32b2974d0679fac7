#include "cli/password_entry.h"

#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <iterator>

#include "session/app_settings.h"
#include "files/ini_data.h"
#include "session/install_layout.h"
#include "session/password_check.h"

namespace cli {
namespace {

// The check value in the settings file the window reads; the shipped value when
// that file names none or cannot be read, as in the window.
std::string StoredCheckValue() {
    const std::string program = RunningProgramFolder();
    const std::string folder = DataFolder(program, ::access(program.c_str(), W_OK) == 0, UserDataFolder());
    TIniData ini;
    ini.Load(folder + kSettingsFileName);
    return ReadAppSettings(ini, folder).passwordHash;
}

// The terminal's settings while echo is off, for a signal to put back.
termios echoing{};

// Every signal that ends the program by default and can be caught: none of them
// may leave the terminal without echo.
constexpr int kEndingSignals[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGTERM, SIGPIPE,   SIGALRM,
                                  SIGUSR1, SIGUSR2, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF};

void RestoreEchoAndEnd(int signal) {
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &echoing);  // safe in a signal handler
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

// One line typed at the terminal with echo switched off; empty without a terminal.
// A signal that ends the program meanwhile still leaves the terminal echoing.
std::string ReadHidden() {
    if (!::isatty(STDIN_FILENO)) return {};
    std::fputs("Password: ", stderr);
    std::fflush(stderr);
    const bool quiet = ::tcgetattr(STDIN_FILENO, &echoing) == 0;
    constexpr std::size_t kCount = std::size(kEndingSignals);
    struct sigaction restore {}, former[kCount] {};
    if (quiet) {
        restore.sa_handler = RestoreEchoAndEnd;
        sigemptyset(&restore.sa_mask);
        for (std::size_t i = 0; i < kCount; ++i) ::sigaction(kEndingSignals[i], &restore, &former[i]);
        termios silent = echoing;
        silent.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &silent);
    }
    std::string line;
    std::getline(std::cin, line);
    if (quiet) {
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &echoing);
        for (std::size_t i = 0; i < kCount; ++i) ::sigaction(kEndingSignals[i], &former[i], nullptr);
    }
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
