#pragma once
#include <string>

// Where the programs find the files they ship with: the band templates
// (NewFile/) and the start-up document default.Q72. In a build they sit beside
// the programs; installed, in <prefix>/share/qv72 beside <prefix>/bin. With
// neither, the program's own folder. Folders are returned with a trailing '/'.
std::string ShippedFilesFolder(const std::string& programFolder);

// The folder of the running program; the current folder when it cannot be told.
std::string RunningProgramFolder();

// The folder the settings file and the start-up document live in: the program's
// own folder when it runs where its shipped files sit beside it and may write
// there (a build, or a copy unpacked by hand); otherwise userFolder.
std::string DataFolder(const std::string& programFolder, bool programFolderWritable, const std::string& userFolder);

// The user's folder for QV72's files: $XDG_CONFIG_HOME/QV72 when that is an
// absolute path, else $HOME/.config/QV72 (the desktop's configuration folder).
std::string UserDataFolder();

// The folder the open and save dialogs start in. A folder the user chose (stored)
// is kept. Otherwise it is the program's own folder where the data lives there (a
// build, or a copy unpacked by hand), else the home folder: an installed copy's
// settings folder is no place for documents. Earlier runs stored that settings
// folder without the user choosing it, so it counts as none.
std::string DocumentStartFolder(const std::string& stored, const std::string& dataFolder,
                                const std::string& programFolder, const std::string& homeFolder);
