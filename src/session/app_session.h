#pragma once
// session/: what one run of the program holds and keeps (the open document
// and its file, settings file keys, recent files, start-up order, window placement,
// band templates, the factory password check, the port setting, the install layout).
#include <string>

#include "session/recent_files.h"
#include "files/safe_files.h"
#include "image/map72.h"
#include "model/qvmem.h"

// The file name of a document that has none yet.
inline constexpr const char* kNoFileName = "<none>";
inline constexpr const char* kSaveQuestion = "Do you want to save the file?";
inline constexpr const char* kFileNotFound = "File Not Found";

enum class SaveAnswer { Yes, No, Cancel };

// What a document command asks of the user; the window answers with message
// boxes and file dialogs, tests with scripted answers.
class SessionPrompts {
public:
    virtual ~SessionPrompts() = default;
    virtual SaveAnswer AskSaveFile() = 0;  // the save question; closing the box is Cancel
    // The open and save dialogs, starting in initialFolder; "" when cancelled.
    virtual std::string AskOpenPath(const std::string& initialFolder) = 0;
    virtual std::string AskSavePath(const std::string& initialFolder) = 0;
    virtual void ShowError(const std::string& message) = 0;
};

struct SessionPaths {
    std::string templatesFolder;  // holds the band templates
    std::string defaultFile;      // the start-up document
    // The start-up document the program ships with, when defaultFile is another
    // (in the user's folder): the start when defaultFile can be neither read nor made.
    std::string shippedDefaultFile;
};

// The open document and the commands that replace or store it as a whole.
// Every command returns true when the document was replaced or saved (the
// window then refreshes); the caller runs the grid commit step first.
class TDocumentSession {
public:
    TDocumentSession(SessionPrompts& prompts, SessionPaths paths);

    TQVmem Doc;
    TMap72 Image;
    TChannels GridChannels;  // the channel grid's working copy
    std::string CurrentFileName = kNoFileName;
    bool Modified = false;
    bool RadioData = false;  // enables Save
    TRecentFiles Recent;
    std::string CurrentFolder;

    // Loads the start-up file (the default document when startFile is empty). A
    // missing file is created from the factory defaults; a file that fails to
    // load is reported, left alone, and the document keeps its defaults. A default
    // document that cannot be made (a read-only folder) is reported, and the
    // shipped one is loaded in its place.
    void StartUp(const std::string& startFile);

    // The save question, asked only for a modified document: true when the
    // command may go on (No, or Yes and the save succeeded).
    bool AskToSave();
    bool Save();
    bool SaveAs();
    bool NewDocument();
    bool Open();
    // Entry index of Recent (0-based); a missing file is reported and dropped.
    bool OpenRecent(std::size_t index);
    // Opens a named file (one a second start hands over) after the save
    // question; a missing file is reported.
    bool OpenFile(const std::string& path);
    // Loads path as the current document: name, recent list, grid copy.
    bool LoadFile(const std::string& path);
    // Loads the template of a band into the document and image; a failure is
    // reported and false returned.
    bool LoadTemplate(int bandSelect, int destination);

    const SessionPaths& Paths() const { return paths_; }

private:
    bool SaveTo(const std::string& path);
    void NoteChosenFile(const std::string& path);

    SessionPrompts& prompts_;
    SessionPaths paths_;
};

