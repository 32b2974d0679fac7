// The platform's list of serial ports, as records for the discovery rules.
#include <QSerialPortInfo>
#include <filesystem>

#include "link/port_discovery.h"

#ifdef Q_OS_WIN
#include <QMap>
#include <QSettings>
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace {

#ifdef Q_OS_WIN
// SERIALCOMM maps each device ("\Device\USBSER000") to its port name (COM4).
// Its value names hold backslashes, which QSettings takes for key separators
// (it can neither list nor read such values), so the key is read directly.
QMap<QString, QString> DevicesByPort() {
    QMap<QString, QString> devices;
    HKEY key = nullptr;
    if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_READ, &key) != ERROR_SUCCESS)
        return devices;
    for (DWORD index = 0;; ++index) {
        wchar_t name[256];
        wchar_t data[256];
        DWORD nameLength = 256;
        DWORD dataBytes = sizeof data;
        DWORD type = 0;
        const LONG status = ::RegEnumValueW(key, index, name, &nameLength, nullptr, &type,
                                            reinterpret_cast<BYTE*>(data), &dataBytes);
        if (status == ERROR_NO_MORE_ITEMS) break;
        // A value that cannot be read is passed over.
        if (status != ERROR_SUCCESS || type != REG_SZ) continue;
        QString port = QString::fromWCharArray(data, static_cast<int>(dataBytes / sizeof(wchar_t)));
        while (port.endsWith(QChar(0))) port.chop(1);
        devices[port] = QString::fromWCharArray(name, static_cast<int>(nameLength));
    }
    ::RegCloseKey(key);
    return devices;
}

// FTDI friendly names, such as "UCB-33 (COM7)", by port name.
QMap<QString, QString> FtdiNamesByPort() {
    QMap<QString, QString> names;
    QSettings ftdi("HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Enum\\FTDIBUS", QSettings::NativeFormat);
    for (const QString& device : ftdi.childGroups()) {
        const QString friendly = ftdi.value(device + "/0000/FriendlyName").toString();
        const int open = friendly.lastIndexOf('(');
        const int close = friendly.lastIndexOf(')');
        if (open >= 0 && close > open) names[friendly.mid(open + 1, close - open - 1)] = friendly;
    }
    return names;
}
#else
std::string LinuxDriver(const std::string& name) {
    std::error_code ec;
    const auto target = std::filesystem::read_symlink("/sys/class/tty/" + name + "/device/driver", ec);
    return ec ? std::string() : target.filename().string();
}
#endif

}  // namespace

std::vector<PortRecord> SystemPorts() {
    std::vector<PortRecord> ports;
#ifdef Q_OS_WIN
    const auto devices = DevicesByPort();
    const auto ftdiNames = FtdiNamesByPort();
#endif
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        PortRecord p;
        p.name = info.portName().toStdString();
        p.location = info.systemLocation().toStdString();
        p.description = info.description().toStdString();
        p.manufacturer = info.manufacturer().toStdString();
        p.vendorId = info.hasVendorIdentifier() ? info.vendorIdentifier() : 0;
        p.productId = info.hasProductIdentifier() ? info.productIdentifier() : 0;
#ifdef Q_OS_WIN
        p.device = devices.value(info.portName()).toStdString();
        if (ftdiNames.contains(info.portName())) p.description = ftdiNames.value(info.portName()).toStdString();
#else
        p.driver = LinuxDriver(p.name);
#endif
        ports.push_back(p);
    }
    return ports;
}

std::vector<std::string> EnumSerialPorts() { return PortEntries(SystemPorts()); }
