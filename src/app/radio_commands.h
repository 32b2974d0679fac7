#pragma once
#include <functional>
#include <string>

class QWidget;
class TDocumentSession;
class TMap;
class TfrmMain;

// How the radio commands reach the repeater.
struct RadioLink {
    std::string port;          // "ttyUSB0", "/dev/pts/3", "COM3"
    int radioWait = 10;        // H67WAIT
    int accessMode = 0;        // 0 user, 1 dealer, 2 factory
    std::string backupFolder;  // empty: the user's data folder
    // Asked before a write sends anything (AskChangesToWrite); unset: no question.
    std::function<bool(const TMap& held, const TMap& written, QWidget* parent)> confirmWrite;
};

// The window's port, settle delay and access mode, with the write's changes shown first.
RadioLink RadioLinkOf(TfrmMain& window);

// The commands below expect the grid commit step to have run.

// Read from Radio. On success the session holds the document and image read,
// its grid copy of the channels, no file name, unmodified; true then. On
// failure or cancel nothing changes.
bool ReadFromRadio(TDocumentSession& session, const RadioLink& link, QWidget* parent);

struct WriteOutcome {
    bool narrowed = false;  // the caution set channels to narrow (document modified, grid reloaded)
    bool written = false;   // the repeater took the document; the session holds the image sent
};

// Write to Radio: the FCC narrowband caution, then the write. showNarrowed runs
// once channels were narrowed, before anything is sent, so the grid can show them.
WriteOutcome WriteToRadio(TDocumentSession& session, const RadioLink& link, int narrowbandPhase, QWidget* parent,
                          const std::function<void()>& showNarrowed = {});

// The port dialog: the port chosen, or empty when cancelled.
std::string ConfigurePort(const std::string& port, QWidget* parent);

// Gives the main window File > Configure and the Radio commands.
void InstallRadioCommands(TfrmMain& window);
