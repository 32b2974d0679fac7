/*
 * Tests how a stored port setting and a port name convert into each other. A setting that trims to
 * a plain non-negative number becomes that COM port, and blank text gives COM1. Any other text is
 * kept as a device name.
 */
#include "session/port_setting.h"

#include <gtest/gtest.h>

namespace {

struct FromCase {
    const char* value;
    const char* port;
};
const FromCase kFrom[] = {
    {"3", "COM3"},         {" 12 ", "COM12"},          {"03", "COM3"},
    {"", "COM1"},          {"   ", "COM1"},            {"ttyUSB0", "ttyUSB0"},
    {"/dev/pts/3", "/dev/pts/3"}, {"COM7", "COM7"},     {"ttyS10", "ttyS10"},
    {"3a", "3a"},          {"-1", "-1"},
};

TEST(PortSetting, ReadsNumbersAsComPortsAndTextAsDevices) {
    for (const auto& c : kFrom) EXPECT_EQ(PortFromSetting(c.value), c.port) << '"' << c.value << '"';
}

struct TextCase {
    const char* port;
    const char* text;
};
// Only COM followed by digits without a leading zero is shortened to its number. So com4 and COM05
// stay whole, and COM0 becomes 0, which reads back as COM0.
const TextCase kText[] = {
    {"COM3", "3"},          {"COM12", "12"},         {"ttyUSB0", "ttyUSB0"},
    {"/dev/pts/3", "/dev/pts/3"}, {"COM", "COM"},     {"COMx", "COMx"},
    {"com4", "com4"},       {"COM05", "COM05"},      {"COM0", "0"},
};

TEST(PortSetting, WritesComPortsBackAsNumbers) {
    for (const auto& c : kText) EXPECT_EQ(PortSettingText(c.port), c.text) << c.port;
}

TEST(PortSetting, TextRoundTripsThroughTheSetting) {
    for (const char* port : {"COM1", "COM10", "COM05", "COM0", "ttyACM0", "/dev/pts/7"})
        EXPECT_EQ(PortFromSetting(PortSettingText(port)), port);
}

}  // namespace
