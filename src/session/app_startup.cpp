/*
 * Turns the command line into a start answer, a mode and a start-up file, and gives the window its
 * caption, its mode-bound commands and the typed factory password in comparable form.
 * StartAnswerOf decides first whether a window opens at all; ParseStartArguments then reads the
 * same first parameter for the mode and the file. All of it is text work except AbsoluteFilePath,
 * which asks the filesystem for the working folder.
 */
#include "session/app_startup.h"

#include <cctype>
#include <filesystem>

#include "files/text_rules.h"

StartArguments ParseStartArguments(const std::vector<std::string>& parameters) {
    StartArguments result;
    if (parameters.empty()) return result;
    // Upper-casing makes "/d" and "/D" the same switch, and lets "data.q72" match the Q72 test
    // below while fileName keeps the parameter as typed, "data.q72".
    const std::string first = UpperCase(parameters.front());
    if (first == "-D" || first == "/D") result.mode = TAccessMode::Dealer;
    if (first == "-F" || first == "/F") result.mode = TAccessMode::Factory;
    // This test is independent of the two above, so "-D" sets the mode and leaves fileName empty,
    // while "x.Q72" leaves the mode Normal.
    if (first.find("Q72") != std::string::npos) result.fileName = parameters.front();
    return result;
}

std::string AbsoluteFilePath(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    // On any filesystem error the path comes back unchanged, not empty, so the caller still has a
    // name to try; lexically_normal folds "a/../b" into "b" by name only, without looking at the
    // disk.
    return ec ? path : absolute.lexically_normal().string();
}

StartAnswer StartAnswerOf(const std::vector<std::string>& parameters) {
    if (parameters.empty()) return StartAnswer::Window;
    // Compared as typed, unlike the mode switches, so "--HELP" starts the window.
    if (parameters.front() == "--help" || parameters.front() == "-h") return StartAnswer::Help;
    if (parameters.front() == "--version") return StartAnswer::Version;
    return StartAnswer::Window;
}

std::string StartHelpText() {
    return "Usage: qv72 [FILE.Q72 | -D | -F]\n"
           "       qv72 --help | --version\n"
           "\n"
           "Program HLM-7200 land-mobile repeaters: the repeater's configuration as a document,\n"
           "read from and written to the repeater over its programming cable, kept as data files.\n"
           "\n"
           "  FILE.Q72   open this data file instead of the start-up document default.Q72\n"
           "  -D, /D     dealer mode: alignment, compensation, standby TX frequency offset\n"
           "  -F, /F     factory mode, after the factory password: management and PLL data\n"
           "  --help     this text\n"
           "  --version  the program version\n"
           "\n"
           "Only the first parameter counts. While QV72 runs, a second start hands its data file\n"
           "to the running window and ends. F1 in the window opens the help.\n";
}

std::string MainCaption(const std::string& currentFileName, TAccessMode mode) {
    std::string caption = currentFileName + " - QV72_Win for HLM-7200 Series";
    if (mode == TAccessMode::Dealer) caption += " (D)";
    if (mode == TAccessMode::Factory) caption += " (F)";
    return caption;
}

ModeCommands CommandsForMode(TAccessMode mode) {
    // Dealer commands need any mode but Normal, factory commands only Factory: Normal gives
    // {false, false}, Dealer {true, false}, Factory {true, true}.
    return {mode != TAccessMode::Normal, mode == TAccessMode::Factory};
}

// The bound is inclusive: 141 shows the editor, 140 does not.
bool StandbyOffsetShown(int firmwareVersionNumber) { return firmwareVersionNumber >= 141; }

std::string NormalisePasswordEntry(const std::string& entry) {
    std::size_t first = 0;
    std::size_t last = entry.size();
    while (first < last && std::isspace(static_cast<unsigned char>(entry[first]))) ++first;
    while (last > first && std::isspace(static_cast<unsigned char>(entry[last - 1]))) --last;
    std::string text = entry.substr(first, last - first);
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}
