#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The repeater's end of a serial line: a pseudo-terminal the simulator makes,
// or a serial device it is given. Both ends raw, 9600 baud, 8N2.
class SimLine {
public:
    SimLine() = default;
    ~SimLine();
    SimLine(const SimLine&) = delete;
    SimLine& operator=(const SimLine&) = delete;

    // A new pseudo-terminal; the PC opens Path().
    bool OpenPseudoTerminal();
    // A device that exists already (a real port, or a pty someone else made).
    bool OpenDevice(const std::string& path);

    int Fd() const { return fd_; }
    const std::string& Path() const { return path_; }
    const std::string& Error() const { return error_; }
    // Drops the line: the PC's next read or write fails, as with a pulled cable.
    void HangUp();

private:
    int fd_ = -1;
    int peer_ = -1;  // the pty's PC end, kept open so the line survives the PC closing it
    std::string path_;
    std::string error_;
};

// Reads up to count bytes from fd, waiting at most timeoutMs for each arrival.
std::vector<uint8_t> ReadArriving(int fd, size_t count, int timeoutMs);
