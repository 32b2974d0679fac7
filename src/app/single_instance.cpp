#include "app/single_instance.h"

#include <QDir>
#include <QStandardPaths>
#include <unistd.h>

TSingleInstance::TSingleInstance(const QString& folder) {
    QString where = folder;
    // Without a runtime folder the user's own folder under the temporary folder serves.
    if (where.isEmpty() && !qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        where = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (where.isEmpty()) where = QDir::tempPath() + QStringLiteral("/qv72-%1").arg(getuid());
    QDir().mkpath(where);
    lock_ = std::make_unique<QLockFile>(where + QStringLiteral("/QV72_Win.lock"));
    // Only a dead owner makes the lock stale, never its age: a long session keeps it.
    lock_->setStaleLockTime(0);
}

bool TSingleInstance::Acquire() {
    if (lock_->tryLock(0)) return true;
    // Only another running program stops this one; a lock that cannot be made
    // (no such folder, no permission) must not keep the user out.
    return lock_->error() != QLockFile::LockFailedError;
}
