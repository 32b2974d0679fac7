/*
 * Maps a band selection, and for one band also the destination, to the template file a new
 * document starts from, and joins it to the templates folder, falling back to the given default
 * file for a band without one.
 */
#include "session/app_templates.h"

#include <filesystem>

std::string TemplateFileName(int bandSelect, int destination) {
    switch (bandSelect) {
    case 0: return "QV72vhfa.Q72";
    // Band 1 has two templates: destination 2 or 4 takes the "cce" one, every other destination
    // the plain one.
    case 1: return destination == 2 || destination == 4 ? "QV72vhfcce.Q72" : "QV72vhfc.Q72";
    case 2: return "QV72uhfa.Q72";
    case 3: return "QV72uhfd.Q72";
    case 4: return "QV72uhff.Q72";
    case 5: return "QV72uhfcs.Q72";
    case 6: return "QV72uhfi.Q72";
    default: return "";
    }
}

std::string TemplatePath(int bandSelect, int destination, const std::string& templatesFolder,
                         const std::string& defaultFile) {
    const std::string name = TemplateFileName(bandSelect, destination);
    // A band outside 0..6 gets defaultFile as given, not joined to the templates folder.
    if (name.empty()) return defaultFile;
    return (std::filesystem::path(templatesFolder) / name).string();
}
