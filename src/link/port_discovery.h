#pragma once
#include <span>
#include <string>
#include <vector>

// One serial port as the system describes it. Linux: name ttyUSB0, location
// /dev/ttyUSB0, driver from sysfs (cdc_acm, ftdi_sio). Windows: name COM4, device
// the SERIALCOMM entry ("\Device\USBSER000", "\Device\VCP0").
struct PortRecord {
    std::string name;
    std::string location;
    std::string description;   // the USB product or the friendly name
    std::string manufacturer;
    int vendorId = 0;          // 0 when unknown
    int productId = 0;
    std::string driver;
    std::string device;
};

// The programming cables, stated once: the port list labels a port by them and
// the udev rule that hands the cables to the group dialout is written from them.
// A cable names itself in its USB product string; where its USB vendor is known
// the vendor must match too. Windows reports no product string for the UCB-31's
// driver, so there its SERIALCOMM device marks it.
struct CableRule {
    const char* name;           // held in the product string; the label is "(name)"
    int vendorId;               // 0: any vendor
    const char* windowsDevice;  // SERIALCOMM device prefix that marks the cable, or nullptr
};
std::span<const CableRule> Cables();
// The cable's line of the udev rule file (60-qv72-cables.rules).
std::string CableUdevRule(const CableRule& cable);

// The rules, over records: modems are left out; a port is labelled by the cable
// it is (Cables); entries are "name", or "name   label"; the list is in natural
// order (ttyS2 before ttyS10, COM2 before COM10).
bool IsModemPort(const PortRecord& port);
std::string CableLabel(const PortRecord& port);  // "(UCB-31)", "(UCB-33)" or ""
std::vector<std::string> PortEntries(std::vector<PortRecord> ports);
// a < b in natural order: digit runs compare as numbers, letters case-insensitively.
bool NaturalLess(const std::string& a, const std::string& b);
// The port name an entry begins with (the entry up to its label).
std::string PortOfEntry(const std::string& entry);
// The port name a device path stands for: /dev/ttyUSB0 is ttyUSB0; off Windows
// COMn (any letter case) is ttyS(n-1), the usual numbering there; any other text
// (ttyS0, a deeper path such as /dev/pts/3) is itself.
std::string PortNameOf(const std::string& port);
// n for a port named COMn (any letter case, n at least 1), else 0.
int ComNumberOf(const std::string& port);

// The platform's source: the serial ports present now.
std::vector<PortRecord> SystemPorts();
// PortEntries(SystemPorts()).
std::vector<std::string> EnumSerialPorts();
