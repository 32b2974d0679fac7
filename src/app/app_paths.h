#pragma once
#include <QString>

// Where the program finds its files. The install folder holds the program and
// the band templates; the data folder holds "QV72_Win.ini" and "default.Q72".
// They are the same folder unless that folder cannot be written (a system-wide
// installation); then the data folder is the user's ~/.config/QV72/.
struct AppFolders {
    QString installFolder;  // with a trailing "/"
    QString dataFolder;     // with a trailing "/"

    QString SettingsFile() const { return dataFolder + QStringLiteral("QV72_Win.ini"); }
    QString DefaultDocument() const { return dataFolder + QStringLiteral("default.Q72"); }
    QString TemplatesFolder() const { return installFolder + QStringLiteral("NewFile/"); }
};

// The folders of the running program.
AppFolders LocateAppFolders();
// The folders for an install folder: the same folder when it can be written, else userFolder (created).
AppFolders FoldersFor(const QString& installFolder, const QString& userFolder, bool installWritable);

// A data folder apart from the install starts with the installed start-up document.
void SeedDefaultDocument(const AppFolders& folders);
