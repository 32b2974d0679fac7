#pragma once
#include <QString>

#include "session/app_settings.h"

// Where the program finds its files. The install folder holds the program; the
// shipped folder the band templates and the installed start-up document (the
// install folder itself in a build, <prefix>/share/qv72 once installed); the data
// folder holds "QV72_Win.ini" and "default.Q72". In a build all three are one
// folder unless it cannot be written; an installed program, or one whose folder
// cannot be written, keeps its data in the user's ~/.config/QV72/.
struct AppFolders {
    QString installFolder;  // with a trailing "/"
    QString dataFolder;     // with a trailing "/"
    QString shippedFolder;  // with a trailing "/"; empty: the install folder

    QString SettingsFile() const { return dataFolder + QString::fromLatin1(kSettingsFileName); }
    QString DefaultDocument() const { return dataFolder + QStringLiteral("default.Q72"); }
    QString ShippedFolder() const { return shippedFolder.isEmpty() ? installFolder : shippedFolder; }
    QString ShippedDefaultDocument() const { return ShippedFolder() + QStringLiteral("default.Q72"); }
    QString TemplatesFolder() const { return ShippedFolder() + QStringLiteral("NewFile/"); }
};

// The folders of the running program.
AppFolders LocateAppFolders();
// The folders for an install folder: the same folder when it can be written, else userFolder (created).
AppFolders FoldersFor(const QString& installFolder, const QString& userFolder, bool installWritable);

// A data folder apart from the install starts with the installed start-up document.
void SeedDefaultDocument(const AppFolders& folders);
