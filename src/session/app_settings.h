#pragma once
#include <array>
#include <string>
#include <vector>

#include "session/recent_files.h"
#include "session/app_placement.h"
#include "grid/grid_columns.h"

class TIniData;

// The settings file's name, in the data folder (see DataFolder).
inline constexpr const char* kSettingsFileName = "QV72_Win.ini";

// The factory password check value: "salt:SHA-256 of salt followed by the password"
// in lower-case hexadecimal. The default stands for the factory password shipped
// with the program; a site changes it by putting its own value under this key.
inline constexpr const char* kPasswordHashKey = "FACTPASS";
inline constexpr const char* kDefaultPasswordHash =
    "310e31cc1c0c944c:b3e60ef693677a44286b7cc61a964fb8188f2f2330d1cf138695f07886251bd5";

// Everything the main window keeps in its settings file.
struct TAppSettings {
    StoredPlacement placement;
    std::string comPort = "COM1";  // the radio port's name
    bool comPortConfigured = false;  // COM_PORT was set or a port chosen; only then is it written
    int radioWait = 10;
    std::string currentFolder;
    int previewPage = 0;
    std::vector<std::string> recentFiles;  // FILE1..FILE4, empty ones left out
    std::array<int, grid::kItemCount> items;  // ITEM1 (the channel number) .. ITEM28
    std::string passwordHash = kDefaultPasswordHash;

    TAppSettings() { items.fill(1); }
    bool operator==(const TAppSettings&) const = default;
};

// Reads every key with its default; CURFOLD defaults to appFolder. ITEM1 is not
// read: the channel-number item is always shown.
TAppSettings ReadAppSettings(const TIniData& ini, const std::string& appFolder);

// Writes the keys the program stores, in its order: COM_PORT (once configured:
// until then File > Configure offers the programming cable), CURFOLD, PAGE, the
// placement only for a window in normal state, ITEM1..ITEM28, FILE1..FILE4.
// FRMMAX, H67WAIT and the password value are never written.
void WriteAppSettings(TIniData& ini, const TAppSettings& settings, bool normalWindowState);
