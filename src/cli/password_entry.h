#pragma once
#include <string>

namespace cli {

inline constexpr const char* kPasswordVariable = "QV72_FACTORY_PASSWORD";

// Asks for the factory password as the window does at start-up: from the
// environment variable when it is set, else typed at the terminal without echo.
// True only for the right password (checked against the settings file's check
// value, or the shipped one). Nothing typed is ever printed.
bool FactoryPasswordGiven();

}  // namespace cli
