#pragma once
#include <QLockFile>
#include <QString>
#include <memory>

// The program runs once per user: the first start holds the lock "QV72_Win" in
// the user's runtime folder; a lock left by a program that has ended is taken over.
class TSingleInstance {
public:
    // folder: where the lock lives; empty for the user's runtime folder.
    explicit TSingleInstance(const QString& folder = {});
    // False when another running program holds the lock.
    bool Acquire();

private:
    std::unique_ptr<QLockFile> lock_;
};
