// Any text as the settings file: read, applied and written back; a second read
// of what was written gives the same settings.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "session/app_settings.h"
#include "files/ini_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    TIniData ini;
    ini.LoadText(std::string(reinterpret_cast<const char*>(data), size));
    const TAppSettings settings = ReadAppSettings(ini, "/opt/qv72/");
    WriteAppSettings(ini, settings, true);
    TIniData again;
    again.LoadText(ini.Text());
    const TAppSettings reread = ReadAppSettings(again, "/opt/qv72/");
    if (!(reread == settings)) std::abort();
    return 0;
}
