#include "session/app_startup.h"

#include <cctype>
#include <filesystem>

#include "files/text_rules.h"

StartArguments ParseStartArguments(const std::vector<std::string>& parameters) {
    StartArguments result;
    if (parameters.empty()) return result;
    const std::string first = UpperCase(parameters.front());
    if (first == "-D" || first == "/D") result.mode = TAccessMode::Dealer;
    if (first == "-F" || first == "/F") result.mode = TAccessMode::Factory;
    if (first.find("Q72") != std::string::npos) result.fileName = parameters.front();
    return result;
}

std::string AbsoluteFilePath(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    return ec ? path : absolute.lexically_normal().string();
}

std::string MainCaption(const std::string& currentFileName, TAccessMode mode) {
    std::string caption = currentFileName + " - QV72_Win for HLM-7200 Series";
    if (mode == TAccessMode::Dealer) caption += " (D)";
    if (mode == TAccessMode::Factory) caption += " (F)";
    return caption;
}

ModeCommands CommandsForMode(TAccessMode mode) {
    return {mode != TAccessMode::Normal, mode == TAccessMode::Factory};
}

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
