#pragma once
#include <functional>
#include <string>

class QWidget;
class TDocumentSession;
class TMap;
class TfrmMain;
struct RadioLink;

// Before a write sends anything: "Changes to write" over parent, from what the
// repeater holds to what it will hold. True when the user chose Write; Cancel
// says that nothing was written.
bool AskChangesToWrite(const TMap& held, const TMap& written, QWidget* parent);

// Radio > Compare with Radio: reads the repeater with the read dialog (its backup
// kept as for any read) and lists how it differs from what a write of the
// session's document leaves in it. The session is not changed. False when the
// read did not succeed.
bool CompareWithRadio(const TDocumentSession& session, const RadioLink& link, QWidget* parent);

// File > Compare with File: the session's document against the data file at path.
void CompareWithFile(const TDocumentSession& session, const std::string& path, QWidget* parent);

// The open dialog of Compare with File: a path, or empty when cancelled.
using AskComparePath = std::function<std::string(const std::string& folder)>;

// Gives the main window File > Compare with File and Radio > Compare with Radio.
// askPath: the open dialog when not given.
void InstallCompareCommands(TfrmMain& window, AskComparePath askPath = {});
