/*
 * Maps TAppSettings to and from the settings file's keys: window placement, port, wait value,
 * folder, preview page, item values and recent files. Missing placement keys read as -1 (not
 * stored); the other keys fall back to the defaults given here.
 */
#include "session/app_settings.h"

#include "files/ini_data.h"
#include "session/port_setting.h"

namespace {

std::string ItemKey(int n) { return "ITEM" + std::to_string(n); }
std::string FileKey(std::size_t n) { return "FILE" + std::to_string(n); }

}  // namespace

TAppSettings ReadAppSettings(const TIniData& ini, const std::string& appFolder) {
    TAppSettings s;
    s.placement.x = ini.ReadInteger("FRMX", -1);
    s.placement.y = ini.ReadInteger("FRMY", -1);
    s.placement.width = ini.ReadInteger("FRMW", -1);
    s.placement.height = ini.ReadInteger("FRMH", -1);
    s.placement.maximised = ini.ReadInteger("FRMMAX", -1);
    const std::string port = ini.ReadString("COM_PORT", "");
    s.comPort = PortFromSetting(port);
    // Configured means the text holds any character other than space or tab; only then is the port
    // written back, so an unset port stays unset.
    s.comPortConfigured = port.find_first_not_of(" \t") != std::string::npos;
    s.radioWait = ini.ReadInteger("H67WAIT", 10);
    s.currentFolder = ini.ReadString("CURFOLD", appFolder);
    s.previewPage = ini.ReadInteger("PAGE", 0);
    for (std::size_t n = 1; n <= TRecentFiles::kMaxEntries; ++n) {
        const std::string path = ini.ReadString(FileKey(n), "");
        if (!path.empty()) s.recentFiles.push_back(path);
    }
    // Reading starts at ITEM2, so items[0] keeps its TAppSettings default, while writing covers
    // ITEM1 too.
    for (int n = 2; n <= grid::kItemCount; ++n) s.items[static_cast<std::size_t>(n - 1)] = ini.ReadInteger(ItemKey(n), 1);
    s.passwordHash = ini.ReadString(kPasswordHashKey, kDefaultPasswordHash);
    return s;
}

void WriteAppSettings(TIniData& ini, const TAppSettings& s, bool normalWindowState) {
    if (s.comPortConfigured) ini.WriteString("COM_PORT", PortSettingText(s.comPort));
    ini.WriteString("CURFOLD", s.currentFolder);
    ini.WriteInteger("PAGE", s.previewPage);
    // Placement is written only for a normal window state; FRMMAX, read above, is not written
    // here.
    if (normalWindowState) {
        ini.WriteInteger("FRMX", s.placement.x);
        ini.WriteInteger("FRMY", s.placement.y);
        ini.WriteInteger("FRMW", s.placement.width);
        ini.WriteInteger("FRMH", s.placement.height);
    }
    for (int n = 1; n <= grid::kItemCount; ++n) ini.WriteInteger(ItemKey(n), s.items[static_cast<std::size_t>(n - 1)]);
    for (std::size_t n = 1; n <= TRecentFiles::kMaxEntries; ++n)
        ini.WriteString(FileKey(n), n <= s.recentFiles.size() ? s.recentFiles[n - 1] : "");
}
