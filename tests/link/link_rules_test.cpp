// The link's pure rules: which ports are listed and how, what a failed open
// tells the user, and the block arithmetic.
#include <gtest/gtest.h>

#include <fstream>

#include "link/clone_protocol.h"
#include "link/open_failure.h"
#include "link/port_discovery.h"

namespace {

// Builds a port record with only the given fields set; the rest default to empty strings and
// vendor id 0.
PortRecord Port(const char* name, const char* driver = "", const char* description = "", int vid = 0,
                const char* device = "") {
    PortRecord p;
    p.name = name;
    p.driver = driver;
    p.description = description;
    p.vendorId = vid;
    p.device = device;
    return p;
}

struct ListCase {
    const char* name;
    std::vector<PortRecord> ports;
    std::vector<std::string> entries;
};

// Each case gives the ports the system reports and the exact entries the list must show, in order.
const ListCase kListCases[] = {
    {"Empty", {}, {}},
    {"NaturalOrderLinux",
     {Port("ttyS10"), Port("ttyS2"), Port("ttyUSB0", "ftdi_sio"), Port("ttyS1")},
     {"ttyS1", "ttyS2", "ttyS10", "ttyUSB0"}},
    {"NaturalOrderWindows", {Port("COM10"), Port("COM2"), Port("COM1")}, {"COM1", "COM2", "COM10"}},
    // A cable is known by the name in its USB product string (and its vendor, where known).
    {"CdcAcmNamedUcb31", {Port("ttyACM0", "cdc_acm", "HLM UCB-31 Cable")}, {"ttyACM0   (UCB-31)"}},
    {"OtherCdcAcmIsPlain", {Port("ttyACM0", "cdc_acm", "Arduino Uno", 0x2341), Port("ttyACM1", "cdc_acm", "u-blox GNSS receiver", 0x1546)},
     {"ttyACM0", "ttyACM1"}},
    {"UsbSerIsUcb31", {Port("COM4", "", "", 0, "\\Device\\USBSER000")}, {"COM4   (UCB-31)"}},
    {"FtdiNamedUcb33", {Port("ttyUSB1", "ftdi_sio", "UCB-33", 0x0403)}, {"ttyUSB1   (UCB-33)"}},
    {"FtdiVendorNamedUcb33", {Port("COM7", "", "UCB-33 (COM7)", 0x0403, "\\Device\\VCP0")}, {"COM7   (UCB-33)"}},
    {"FtdiOtherProductIsPlain", {Port("COM7", "", "USB Serial Port (COM7)", 0x0403, "\\Device\\VCP0")}, {"COM7"}},
    {"Ucb33NameWithoutFtdiIsPlain", {Port("ttyUSB2", "pl2303", "UCB-33", 0x067b)}, {"ttyUSB2"}},
    {"ModemsLeftOut",
     {Port("COM3", "", "", 0, "\\Device\\Modem0"), Port("ttyACM1", "cdc_acm", "Mobile Broadband modem"),
      Port("COM5")},
     {"COM5"}},
};

// Entries are in natural order, and a cable's entry gets its name in parentheses after three
// spaces. A UCB-33 label needs both the name in the description and the vendor id of the Ftdi
// cases. A USBSER device path is labelled UCB-31 even with no description. Modem device paths and
// modem descriptions drop the port from the list.
TEST(PortDiscovery, ListsPortsByTheRules) {
    for (const auto& c : kListCases) EXPECT_EQ(PortEntries(c.ports), c.entries) << c.name;
}

// The shipped udev rule hands exactly the cables the port list labels to the
// group dialout, matched the same way.
TEST(PortDiscovery, UdevRuleFileIsWrittenFromTheCables) {
    std::ifstream file(QV72_UDEV_RULES_FILE);
    ASSERT_TRUE(file) << QV72_UDEV_RULES_FILE;
    std::vector<std::string> shipped, expected;
    // Blank lines and lines starting with # are skipped, so only rule lines are compared.
    for (std::string line; std::getline(file, line);)
        if (!line.empty() && line[0] != '#') shipped.push_back(line);
    // There is one rule per cable, in Cables() order; the vectors are compared whole, so order and
    // count must match too.
    for (const CableRule& cable : Cables()) expected.push_back(CableUdevRule(cable));
    EXPECT_EQ(shipped, expected);
}

TEST(PortDiscovery, EntryGivesBackItsPortName) {
    // The label and the three spaces before it are cut off.
    EXPECT_EQ(PortOfEntry("COM12   (UCB-33)"), "COM12");
    EXPECT_EQ(PortOfEntry("ttyS0"), "ttyS0");
}

TEST(PortDiscovery, ADevicePathOrAComNameNamesItsPort) {
    // /dev/ttyUSB0 loses its prefix but /dev/pts/3 is kept whole, and /dev/COM1 gives COM1 without
    // becoming ttyS0; the COM mapping ignores case, while COM0, a bare COM, trailing letters and
    // COM99999 stay as given.
    const std::pair<const char*, const char*> cases[] = {
        {"/dev/ttyUSB0", "ttyUSB0"}, {"/dev/pts/3", "/dev/pts/3"}, {"ttyS0", "ttyS0"},
        // COMn is the n-th serial port, ttyS(n-1); anything else named COM is left alone.
        {"COM1", "ttyS0"}, {"COM12", "ttyS11"}, {"com3", "ttyS2"}, {"COM0", "COM0"},
        {"COM", "COM"}, {"COM3a", "COM3a"}, {"COM99999", "COM99999"}, {"/dev/COM1", "COM1"},
    };
    for (const auto& [port, name] : cases) EXPECT_EQ(PortNameOf(port), name) << port;
}

TEST(PortDiscovery, NaturalOrderComparesDigitRunsAsNumbers) {
    EXPECT_TRUE(NaturalLess("ttyS2", "ttyS10"));
    EXPECT_FALSE(NaturalLess("ttyS10", "ttyS2"));
    // Leading zeros do not count: 9 is compared with 10.
    EXPECT_TRUE(NaturalLess("COM9", "COM010"));
    // Non-digit parts compare as text, and A comes before S.
    EXPECT_TRUE(NaturalLess("ttyACM0", "ttyS0"));
    EXPECT_FALSE(NaturalLess("COM1", "COM1"));
}

struct FailureCase {
    OpenFailure failure;
    std::vector<const char*> mustSay;
};

// Each failure comes with the fragments its description must contain.
const FailureCase kFailures[] = {
    {{OpenFailure::Kind::Permission, "/dev/ttyUSB0", "dialout", "Permission denied"},
     {"/dev/ttyUSB0", "\"dialout\"", "log in again"}},
    {{OpenFailure::Kind::Busy, "/dev/ttyUSB0", "", ""}, {"/dev/ttyUSB0", "another program"}},
    {{OpenFailure::Kind::Missing, "/dev/ttyACM0", "", ""}, {"/dev/ttyACM0", "unplugged"}},
    {{OpenFailure::Kind::Other, "COM3", "", "The device does not recognize the command."},
     {"COM3", "does not recognize"}},
};

TEST(OpenFailureText, TellsTheUserWhatToDo) {
    for (const auto& c : kFailures) {
        const std::string text = DescribeOpenFailure(c.failure);
        // A fragment may appear anywhere in the text.
        for (const char* part : c.mustSay) EXPECT_NE(text.find(part), std::string::npos) << text;
    }
}

TEST(CloneBlocks, ChecksumIsTheSumOfHeaderLengthAndData) {
    const uint8_t data[] = {0x01, 0x02, 0x03};
    // 0x20 + 0x05 + 1 + 2 + 3 = 0x2B.
    EXPECT_EQ(clone_protocol::BlockChecksum(0x20, 0x05, data), 0x2B);
    const uint8_t zeros[128] = {};
    // With zero data only 0x22 + 0x82 = 0xA4 is left.
    EXPECT_EQ(clone_protocol::BlockChecksum(0x22, 0x82, zeros), 0xA4);
    const uint8_t ff[128] = {0xFF, 0xFF, 0xFF};
    // 0x20 + 0x82 + 3 × 0xFF = 0x39F, kept to its low byte, 0x9F.
    EXPECT_EQ(clone_protocol::BlockChecksum(0x20, 0x82, ff), (0x20 + 0x82 + 3 * 0xFF) % 256);
}

TEST(CloneBlocks, ChannelChecksumsSumEachRecordsFirst63Bytes) {
    TMap image;
    // Each byte holds the low byte of its own address, so every sum is known in advance.
    for (int a = 0; a < kImageSize; ++a) image.Data()[a] = static_cast<uint8_t>(a);
    EXPECT_FALSE(clone_protocol::ChannelChecksumsValid(image));
    clone_protocol::SetChannelChecksums(image);
    EXPECT_TRUE(clone_protocol::ChannelChecksumsValid(image));
    unsigned sum = 0;
    // The first record's 63 bytes, 0x80 through 0xBE, sum to 10017, whose low byte 0x21 must be
    // stored at 0x07BF.
    for (int a = 0x0780; a < 0x07BF; ++a) sum += a & 0xFF;
    EXPECT_EQ(image.Data()[0x07BF], sum % 256);
    EXPECT_EQ(image.Data()[0x077F], 0x7F);  // before the channels: untouched
    EXPECT_EQ(image.Data()[0x0F80], 0x80);  // after them: untouched
}

}  // namespace
