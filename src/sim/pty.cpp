/*
 * Sets up the simulator's end of a serial line and reads bytes from it. The line is either a new
 * pseudo-terminal, whose other end the PC program opens by path, or a device that already exists.
 * Either way it is put in raw mode at 9600 baud with two stop bits. SimLine keeps the descriptors
 * until HangUp closes them, which the destructor also does. ReadArriving is a free helper that
 * collects bytes from any descriptor, with a poll timeout for each arrival.
 */
#include "sim/pty.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

bool MakeRaw(int fd) {
    termios t{};
    if (::tcgetattr(fd, &t) != 0) return false;
    ::cfmakeraw(&t);
    // CSTOPB gives the two stop bits, and CLOCAL ignores the modem control lines.
    t.c_cflag |= CSTOPB | CLOCAL | CREAD;
    ::cfsetispeed(&t, B9600);
    ::cfsetospeed(&t, B9600);
    return ::tcsetattr(fd, TCSANOW, &t) == 0;
}

}  // namespace

SimLine::~SimLine() { HangUp(); }

bool SimLine::OpenPseudoTerminal() {
    char name[256] = {};
    int master = -1, slave = -1;
    if (::openpty(&master, &slave, name, nullptr, nullptr) != 0) {
        error_ = std::string("cannot make a pseudo-terminal: ") + std::strerror(errno);
        return false;
    }
    // The raw settings go on the slave end, the one the PC opens. MakeRaw's result is not checked,
    // so a failure there does not fail the open.
    MakeRaw(slave);
    fd_ = master;
    peer_ = slave;
    path_ = name;
    return true;
}

bool SimLine::OpenDevice(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY);
    if (fd < 0) {
        error_ = path + ": " + std::strerror(errno);
        return false;
    }
    MakeRaw(fd);
    fd_ = fd;
    path_ = path;
    return true;
}

void SimLine::HangUp() {
    if (fd_ >= 0) ::close(fd_);
    if (peer_ >= 0) ::close(peer_);
    // Resetting both to -1 means a later call, such as the destructor's after an explicit hang-up,
    // closes nothing a second time.
    fd_ = peer_ = -1;
}

std::vector<uint8_t> ReadArriving(int fd, size_t count, int timeoutMs) {
    std::vector<uint8_t> got;
    while (got.size() < count) {
        pollfd p{fd, POLLIN, 0};
        // A timeout or a poll error ends the read with what has arrived so far, possibly fewer
        // than count bytes.
        if (::poll(&p, 1, timeoutMs) <= 0) break;
        uint8_t buffer[1024];
        // Asking for no more than is still missing keeps the result from ever exceeding count.
        const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, count - got.size()));
        if (n <= 0) break;
        got.insert(got.end(), buffer, buffer + n);
    }
    return got;
}
