#pragma once
#include <QLockFile>
#include <QString>
#include <functional>
#include <memory>
#include <string>

class THandOverServer;

// The program runs once per user: the first start holds the lock "QV72_Win" in
// the user's runtime folder; a lock left by a program that has ended is taken over.
// Beside the lock the running program listens for the files a second start hands
// over (a data file opened from a file manager while the program runs).
class TSingleInstance {
public:
    // folder: where the lock lives; empty for the user's runtime folder.
    explicit TSingleInstance(const QString& folder = {});
    ~TSingleInstance();
    // False when another running program holds the lock. Where the temporary folder
    // offers no folder for this user alone, the program runs without lock or hand-over.
    bool Acquire();

    // The running program: takes the files handed over, one call each. A path is
    // its bytes as the system names the file.
    bool Listen(std::function<void(const std::string& path)> onFile);
    // A second start: gives path to the running program; false when none took it
    // within timeoutMs (a program still starting is given that long to listen),
    // with the reason in problem when given.
    bool HandOver(const std::string& path, int timeoutMs = 3000, QString* problem = nullptr) const;

private:
    QString SocketPath() const;

    QString folder_;
    std::unique_ptr<QLockFile> lock_;  // none where no folder is the user's alone
    std::unique_ptr<THandOverServer> server_;
};
