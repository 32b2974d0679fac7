#pragma once
#include <string>
#include <vector>

// The access mode is chosen once at start-up and fixed for the run.
enum class TAccessMode { Normal = 0, Dealer = 1, Factory = 2 };

// What the first command-line parameter asks for.
struct StartArguments {
    TAccessMode mode = TAccessMode::Normal;
    std::string fileName;  // empty: the default document
};

// Only the first parameter counts. Upper-cased, "-D"/"/D" asks for dealer mode and
// "-F"/"/F" for factory mode; independently, a parameter holding "Q72" anywhere
// names the start-up file (kept as typed).
StartArguments ParseStartArguments(const std::vector<std::string>& parameters);

// A start file's path made absolute against the working folder, "." and ".." resolved by
// name; its bytes are kept as they are, whatever the encoding of the name.
std::string AbsoluteFilePath(const std::string& path);

// "--help" or "--version" as the first parameter is answered on standard output
// with no window; every other parameter starts the window as above.
enum class StartAnswer { Window, Help, Version };
StartAnswer StartAnswerOf(const std::vector<std::string>& parameters);
// What qv72 --help prints.
std::string StartHelpText();

// The main window's caption: file name, program title and the mode mark.
std::string MainCaption(const std::string& currentFileName, TAccessMode mode);

// Which mode-bound menu commands a mode allows.
struct ModeCommands {
    bool dealer = false;   // Alignment, Compensation, Standby TX Frequency Offset
    bool factory = false;  // Management, PLL
};
ModeCommands CommandsForMode(TAccessMode mode);

// The standby offset editor exists only from firmware 1.41 on.
bool StandbyOffsetShown(int firmwareVersionNumber);

// A typed factory password before it is compared: lower case, no outer blanks.
std::string NormalisePasswordEntry(const std::string& entry);
