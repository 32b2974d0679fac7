#pragma once
#include <string>

// Where the programs find the files they ship with: the band templates
// (NewFile/) and the start-up document default.Q72. In a build they sit beside
// the programs; installed, in <prefix>/share/qv72 beside <prefix>/bin. With
// neither, the program's own folder. Folders are returned with a trailing '/'.
std::string ShippedFilesFolder(const std::string& programFolder);

// The folder of the running program; the current folder when it cannot be told.
std::string RunningProgramFolder();
