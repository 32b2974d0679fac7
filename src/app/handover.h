// The channel a second start hands its data file over: a local socket beside the
// single-instance lock that only this user can use.
#pragma once
#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <string>

// Paths travel as their bytes (a file name need not be UTF-8), each ended by a
// NUL, the one byte no path holds.
QByteArray HandOverMessage(const std::string& path);

// Collects the bytes of one connection and gives each complete path once.
class THandOverReader {
public:
    // False when the bytes exceed any file name: the connection is dropped.
    bool Append(const char* data, qsizetype size, const std::function<void(const std::string& path)>& onPath);

private:
    QByteArray pending_;
};

// The running program's end; stops listening and removes the socket when destroyed.
class THandOverServer {
public:
    virtual ~THandOverServer() = default;
    // Null when the socket cannot be made (the program then runs without it).
    static std::unique_ptr<THandOverServer> Listen(const QString& socketPath,
                                                   std::function<void(const std::string& path)> onFile);
};

// A second start's end: false when nobody took path within timeoutMs, or at once
// when something other than a socket is in the socket's place; problem (when
// given) then says why.
bool HandOverTo(const QString& socketPath, const std::string& path, int timeoutMs, QString* problem = nullptr);
