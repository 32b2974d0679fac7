/*
 * Works out the install, data and shipped folders, creating the data folder when it differs from
 * the install folder. It also copies the shipped start-up document into a separate data folder
 * when none exists there.
 */
#include "app/app_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "session/install_layout.h"

namespace {

QString WithSlash(QString folder) {
    // Every folder ends in "/", so file names can be appended directly, as AppFolders does.
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder;
}

}  // namespace

AppFolders FoldersFor(const QString& installFolder, const QString& userFolder, bool installWritable) {
    const QString install = WithSlash(installFolder);
    const QString shipped = QString::fromStdString(ShippedFilesFolder(install.toStdString()));
    const QString data =
        QString::fromStdString(DataFolder(install.toStdString(), installWritable, userFolder.toStdString()));
    if (data != install) QDir().mkpath(data);
    return {install, data, shipped};
}

AppFolders LocateAppFolders() {
    // The user folder is the generic configuration location plus "/QV72".
    const QString user = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/QV72");
    const QString install = QCoreApplication::applicationDirPath();
    // Whether the install folder can be written decides if data stays there or goes to the user
    // folder.
    return FoldersFor(install, user, QFileInfo(install).isWritable());
}

void SeedDefaultDocument(const AppFolders& folders) {
    // When the data folder is the shipped folder, the document would be copied onto itself.
    if (folders.dataFolder == folders.ShippedFolder()) return;
    const QString installed = folders.ShippedDefaultDocument();
    // An existing user document is never replaced, and nothing happens when the install has no
    // start-up document.
    if (!QFileInfo::exists(folders.DefaultDocument()) && QFileInfo::exists(installed)) {
        QFile::copy(installed, folders.DefaultDocument());
        // The copy must be the user's to change, whatever the install's permissions.
        QFile::setPermissions(folders.DefaultDocument(),
                              QFile::permissions(folders.DefaultDocument()) | QFileDevice::WriteOwner);
    }
}
