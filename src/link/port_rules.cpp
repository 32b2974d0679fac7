/*
 * Applies the port-list rules to records from the platform. Unnamed and modem ports are dropped,
 * the rest are sorted in natural order, and each is labelled by the cable rule it matches. Entries
 * and COM names can also be mapped back to device names. The kCables table feeds both the labels
 * and the udev rule lines, so a new row changes both. Modem and device checks ignore letter case,
 * but a cable name must appear in the product string with its exact case.
 */
#include <algorithm>
#include <cctype>
#include <cstdio>

#include "link/port_discovery.h"

namespace {

std::string Upper(std::string text) {
    // The cast to unsigned char before toupper avoids undefined behaviour for negative char
    // values.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// A case-insensitive substring test. An empty part always matches.
bool Contains(const std::string& text, const std::string& part) {
    return Upper(text).find(Upper(part)) != std::string::npos;
}

constexpr int kFtdiVendor = 0x0403;
const std::string kLabelGap = "   ";

// Order matters: CableLabel returns the first rule that matches.
const CableRule kCables[] = {
    {"UCB-31", 0, "\\Device\\USBSER"},  // a USB CDC-ACM port (ttyACM, usbser)
    {"UCB-33", kFtdiVendor, nullptr},     // an FTDI port (ttyUSB, Windows' VCP)
};

bool IsCable(const PortRecord& p, const CableRule& cable) {
    // A matching device prefix is enough on its own. Otherwise the name must be in the description
    // and, when vendorId is nonzero, the vendor must match as well.
    if (cable.windowsDevice && Contains(p.device, cable.windowsDevice)) return true;
    return p.description.find(cable.name) != std::string::npos && (cable.vendorId == 0 || p.vendorId == cable.vendorId);
}

}  // namespace

std::span<const CableRule> Cables() { return kCables; }

std::string CableUdevRule(const CableRule& cable) {
    char vendor[48] = "";
    // The vendor is printed as four lowercase hex digits, so 0x0403 gives "0403". With vendorId 0
    // the vendor condition is left out of the rule.
    if (cable.vendorId != 0) std::snprintf(vendor, sizeof vendor, "ATTRS{idVendor}==\"%04x\", ", cable.vendorId);
    return std::string("SUBSYSTEM==\"tty\", ") + vendor + "ATTRS{product}==\"*" + cable.name +
           "*\", GROUP=\"dialout\", MODE=\"0660\", ENV{ID_MM_DEVICE_IGNORE}=\"1\"";
}

bool IsModemPort(const PortRecord& p) {
    // A port is a modem when its device, description or driver holds "modem" in any letter case.
    return Contains(p.device, "MODEM") || Contains(p.description, "MODEM") || Contains(p.driver, "MODEM");
}

std::string CableLabel(const PortRecord& p) {
    for (const CableRule& cable : kCables)
        if (IsCable(p, cable)) return std::string("(") + cable.name + ")";
    return "";
}

// Walks both strings side by side. Where both are at a digit run, the runs are compared as
// numbers; other characters are compared by their uppercase value. For example, in ttyS2 against
// ttyS10 the letters are equal, then the runs 2 and 10 have lengths 1 and 2, so ttyS2 is less.
bool NaturalLess(const std::string& a, const std::string& b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const bool da = std::isdigit(static_cast<unsigned char>(a[i])) != 0;
        const bool db = std::isdigit(static_cast<unsigned char>(b[j])) != 0;
        if (da && db) {
            size_t ei = i, ej = j;
            while (ei < a.size() && std::isdigit(static_cast<unsigned char>(a[ei]))) ++ei;
            while (ej < b.size() && std::isdigit(static_cast<unsigned char>(b[ej]))) ++ej;
            // Compare the numbers without their leading zeros: longer is larger.
            size_t si = a.find_first_not_of('0', i), sj = b.find_first_not_of('0', j);
            // find_first_not_of can run past the digit run, or return npos when the run is all
            // zeros. Clamping it to the run's end makes an all-zero run count as zero with length
            // 0.
            si = std::min(si, ei);
            sj = std::min(sj, ej);
            // Runs of equal length are then compared as text, which matches numeric order. Runs
            // 007 and 7 compare equal, and the walk goes on.
            if (ei - si != ej - sj) return ei - si < ej - sj;
            const int c = a.compare(si, ei - si, b, sj, ej - sj);
            if (c != 0) return c < 0;
            i = ei;
            j = ej;
            continue;
        }
        const int ca = std::toupper(static_cast<unsigned char>(a[i]));
        const int cb = std::toupper(static_cast<unsigned char>(b[j]));
        if (ca != cb) return ca < cb;
        ++i;
        ++j;
    }
    // When the walk stops, the string with fewer characters left is less. Equal remainders give
    // false.
    return a.size() - i < b.size() - j;
}

std::vector<std::string> PortEntries(std::vector<PortRecord> ports) {
    // Unnamed ports and modems are removed before sorting.
    std::erase_if(ports, [](const PortRecord& p) { return p.name.empty() || IsModemPort(p); });
    // stable_sort keeps the system's order among names NaturalLess treats as equal, such as COM2
    // and com2.
    std::stable_sort(ports.begin(), ports.end(),
                     [](const PortRecord& a, const PortRecord& b) { return NaturalLess(a.name, b.name); });
    std::vector<std::string> entries;
    for (const PortRecord& p : ports) {
        const std::string label = CableLabel(p);
        // The three-space gap is what PortOfEntry splits on.
        entries.push_back(label.empty() ? p.name : p.name + kLabelGap + label);
    }
    return entries;
}

std::string PortOfEntry(const std::string& entry) {
    const size_t gap = entry.find(kLabelGap);
    // An entry with no gap is already a bare port name.
    return gap == std::string::npos ? entry : entry.substr(0, gap);
}

int ComNumberOf(const std::string& port) {
    // Only "COM" followed by one to four characters, all digits, counts. COM12 gives 12, while
    // COM1A and COM12345 give 0. COM0 also gives 0.
    if (port.size() < 4 || port.size() > 7 || Upper(port.substr(0, 3)) != "COM") return 0;
    int n = 0;
    for (size_t i = 3; i < port.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(port[i]))) return 0;
        n = n * 10 + (port[i] - '0');
    }
    return n;
}

std::string PortNameOf(const std::string& port) {
#ifndef _WIN32
    // There is no /dev/COMn: the system calls the n-th serial port ttyS(n-1).
    if (const int n = ComNumberOf(port); n > 0) return "ttyS" + std::to_string(n - 1);
#endif
    // /dev/ is stripped only when a plain name follows it: /dev/ttyUSB0 becomes ttyUSB0, but
    // /dev/pts/3 stays whole.
    const std::string dev = "/dev/";
    const bool plainDevice = port.rfind(dev, 0) == 0 && port.find('/', dev.size()) == std::string::npos;
    return plainDevice ? port.substr(dev.size()) : port;
}
