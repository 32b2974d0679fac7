#pragma once
#include <string>

// Why a port did not open, as the system saw it.
struct OpenFailure {
    enum class Kind { Missing, Permission, Busy, Other };
    Kind kind = Kind::Other;
    std::string device;      // path or port name
    std::string group;       // owning group of the device, when known
    std::string systemText;  // the system's own words
};

// One line the user can act on: join the device's group and log in again, close
// the program holding the port, plug the cable in.
std::string DescribeOpenFailure(const OpenFailure& failure);
