#pragma once
#include <string>

// The factory password check shared by the window and qv72-cli.

// Lower-case hexadecimal SHA-256 of the bytes.
std::string Sha256Hex(const std::string& bytes);

// True when entry, lower-cased and trimmed, matches the stored check value
// "salt:hex SHA-256 of salt and password". A malformed check value matches nothing.
bool FactoryPasswordMatches(const std::string& entry, const std::string& storedHash);
