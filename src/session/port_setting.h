#pragma once
#include <string>

// The COM_PORT setting names the radio port. A plain number n means COMn (the
// form older settings files hold); any other text is a device name (ttyUSB0,
// COM12) or a path (/dev/pts/3). Surrounding blanks are ignored; an empty value
// is the default, port 1.
std::string PortFromSetting(const std::string& value);

// The COM_PORT text for a port: COMn is written back as the number n, anything
// else (also COM05) as it is, so the setting reads back as the same port name.
std::string PortSettingText(const std::string& port);
