#include "app/single_instance.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <unistd.h>

#include "app/handover.h"

namespace {

// Every user shares the temporary folder: a folder there serves only when it is
// this user's alone, or another user could hold the lock or stand in for the
// running program.
bool OwnedByUserAlone(const QString& folder) {
    const QFileInfo info(folder);
    constexpr auto kOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                             QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    return info.isDir() && !info.isSymLink() && info.ownerId() == getuid() && !(info.permissions() & kOthers);
}

}  // namespace

TSingleInstance::TSingleInstance(const QString& folder) : folder_(folder) {
    // Without a runtime folder the user's own folder under the temporary folder serves.
    if (folder_.isEmpty() && !qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        folder_ = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder_.isEmpty()) {
        folder_ = QDir::tempPath() + QStringLiteral("/qv72-%1").arg(getuid());
        QDir().mkdir(folder_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // Not ours alone: the program runs without the lock and the hand-over.
        if (!OwnedByUserAlone(folder_)) return;
    }
    QDir().mkpath(folder_);
    lock_ = std::make_unique<QLockFile>(folder_ + QStringLiteral("/QV72_Win.lock"));
    // Only a dead owner makes the lock stale, never its age: a long session keeps it.
    lock_->setStaleLockTime(0);
}

TSingleInstance::~TSingleInstance() = default;

QString TSingleInstance::SocketPath() const { return folder_ + QStringLiteral("/QV72_Win.socket"); }

bool TSingleInstance::Acquire() {
    if (!lock_ || lock_->tryLock(0)) return true;
    // Only another running program stops this one; a lock that cannot be made
    // (no such folder, no permission) must not keep the user out.
    return lock_->error() != QLockFile::LockFailedError;
}

bool TSingleInstance::Listen(std::function<void(const std::string& path)> onFile) {
    if (!lock_) return false;
    server_ = THandOverServer::Listen(SocketPath(), std::move(onFile));
    return server_ != nullptr;
}

bool TSingleInstance::HandOver(const std::string& path, int timeoutMs, QString* problem) const {
    return lock_ && HandOverTo(SocketPath(), path, timeoutMs, problem);
}
