// Turns a failed QSerialPort open into the reason a user can act on.
#include <QSerialPort>

#include "link/open_failure.h"

#ifndef Q_OS_WIN
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

std::string DiagnoseOpenFailure(const QSerialPort& port, const std::string& name) {
    OpenFailure f;
#ifdef Q_OS_WIN
    f.device = name;
#else
    // A name without a path is a device in /dev.
    f.device = name.find('/') == std::string::npos ? "/dev/" + name : name;
#endif
    f.systemText = port.errorString().toStdString();
    switch (port.error()) {
    case QSerialPort::DeviceNotFoundError: f.kind = OpenFailure::Kind::Missing; break;
    case QSerialPort::PermissionError: {
#ifdef Q_OS_WIN
        // Windows answers "access denied" for a port another program holds.
        f.kind = OpenFailure::Kind::Busy;
#else
        // The same error stands for a locked port and for a device the user may
        // not open: the device's own permissions tell which.
        struct stat st {};
        const std::string path = f.device;
        if (::stat(path.c_str(), &st) != 0) {
            f.kind = OpenFailure::Kind::Missing;
        } else if (::access(path.c_str(), R_OK | W_OK) != 0) {
            f.kind = OpenFailure::Kind::Permission;
            if (const group* g = ::getgrgid(st.st_gid)) f.group = g->gr_name;
        } else {
            f.kind = OpenFailure::Kind::Busy;
        }
#endif
        break;
    }
    default: break;
    }
    return DescribeOpenFailure(f);
}
