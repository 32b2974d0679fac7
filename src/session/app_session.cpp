/*
 * Implements the document session's commands on Doc, Image and the file name, with every question
 * and error going through the SessionPrompts passed in. Commands that drop the open document first
 * call AskToSave. Loading by name goes through LoadFile, and every save command ends in SaveTo,
 * which sets the name and clears Modified only after a good save. Each load copies Doc.Channels
 * into GridChannels so the grid's working copy matches the document. Folders chosen in the open
 * and save dialogs become CurrentFolder for the next dialog.
 */
#include "session/app_session.h"

#include <filesystem>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "session/app_templates.h"
#include "files/data_file.h"

namespace fs = std::filesystem;

TDocumentSession::TDocumentSession(SessionPrompts& prompts, SessionPaths paths)
    : prompts_(prompts), paths_(std::move(paths)) {
    Doc.SetDefaults();
    // The grid copy starts from the defaults so it matches Doc before any file is loaded.
    GridChannels = Doc.Channels;
}

void TDocumentSession::StartUp(const std::string& startFile) {
    std::string path = startFile.empty() ? paths_.defaultFile : startFile;
    // Reset so the document and its name are the defaults whatever the steps below manage.
    Doc.SetDefaults();
    CurrentFileName = kNoFileName;
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        // The first run leaves a default document to start from next time. Where
        // it cannot, the program starts on the document it ships with.
        const FileResult saved = SaveDataFile(path, Doc, Image);
        if (!saved) prompts_.ShowError(saved.message);
        const std::string& shipped = paths_.shippedDefaultFile;
        // Shipped is used only when the save failed, no start file was asked for, a shipped path
        // is set and it differs from path. After a good save, path is cleared too: the defaults
        // just written stay the document, unnamed.
        const bool shippedInstead = !saved && startFile.empty() && !shipped.empty() && shipped != path;
        path = shippedInstead && fs::exists(shipped, ec) ? shipped : std::string();
    }
    if (!path.empty()) {
        // Set before loading: true for any path without the radio data extension.
        RadioData = !IsRadioDataExtension(path);
        if (const FileResult loaded = OpenDataFile(path, Doc, Image); loaded)
            CurrentFileName = path;
        else
            prompts_.ShowError(loaded.message);
    }
    GridChannels = Doc.Channels;
    // The start-up state counts as unmodified, whatever was loaded or saved.
    Modified = false;
}

bool TDocumentSession::AskToSave() {
    if (!Modified) return true;
    switch (prompts_.AskSaveFile()) {
    case SaveAnswer::Yes: return Save();
    case SaveAnswer::No: return true;
    case SaveAnswer::Cancel: return false;
    }
    // Reached only for a value outside the enum, which is treated as Cancel.
    return false;
}

void TDocumentSession::NoteChosenFile(const std::string& path) {
    std::string folder = fs::path(path).parent_path().string();
    // Keeps a trailing slash: "/data/a.qv" gives "/data/", and a bare file name gives "/".
    if (folder.empty() || folder.back() != '/') folder += '/';
    CurrentFolder = folder;
}

bool TDocumentSession::SaveTo(const std::string& path) {
    // A read-only target is refused by the save itself, with its own message.
    const FileResult saved = SaveDataFile(path, Doc, Image);
    if (!saved) {
        prompts_.ShowError(saved.message);
        return false;
    }
    // The document takes the new name only once it is stored under it.
    CurrentFileName = path;
    Modified = false;
    return true;
}

bool TDocumentSession::Save() {
    // A document that was never named goes to SaveAs for a path.
    if (CurrentFileName != kNoFileName) return SaveTo(CurrentFileName);
    return SaveAs();
}

bool TDocumentSession::SaveAs() {
    const std::string path = prompts_.AskSavePath(CurrentFolder);
    // An empty path means the dialog was cancelled; nothing is saved.
    if (path.empty()) return false;
    // A refused place is no folder to start from next time.
    if (const std::string refusal = SaveTargetRefusal(path); !refusal.empty()) {
        prompts_.ShowError(refusal);
        return false;
    }
    // Noted before SaveTo, so the folder is remembered even when the write itself fails.
    NoteChosenFile(path);
    return SaveTo(path);
}

bool TDocumentSession::NewDocument() {
    if (!AskToSave()) return false;
    // The new document stays on the band and destination of the one it replaces.
    const int band = Doc.BandSelect;
    const int destination = Doc.Destination;
    Modified = false;
    CurrentFileName = kNoFileName;
    Image.Clear();
    Image.Decode(Doc);
    Doc.SetDefaults();
    // A failed template is reported, yet the command still returns true with the defaults in
    // place.
    LoadTemplate(band, destination);
    GridChannels = Doc.Channels;
    return true;
}

bool TDocumentSession::LoadTemplate(int bandSelect, int destination) {
    const FileResult loaded =
        OpenDataFile(TemplatePath(bandSelect, destination, paths_.templatesFolder, paths_.defaultFile), Doc, Image);
    if (!loaded) prompts_.ShowError(loaded.message);
    return static_cast<bool>(loaded);
}

bool TDocumentSession::LoadFile(const std::string& path) {
    // Only ever cleared here; a path without the extension leaves RadioData as it was.
    if (IsRadioDataExtension(path)) RadioData = false;
    const FileResult loaded = OpenDataFile(path, Doc, Image);
    if (!loaded) {
        prompts_.ShowError(loaded.message);
        return false;
    }
    // The recent list, the name and the grid copy change only after a good load.
    Recent.MoveToTop(path);
    CurrentFileName = path;
    Modified = false;
    GridChannels = Doc.Channels;
    return true;
}

bool TDocumentSession::Open() {
    if (!AskToSave()) return false;
    const std::string path = prompts_.AskOpenPath(CurrentFolder);
    if (path.empty()) return false;
    NoteChosenFile(path);
    return LoadFile(path);
}

bool TDocumentSession::OpenRecent(std::size_t index) {
    // An index past the list returns false with no message.
    if (index >= Recent.Count()) return false;
    // Copied, because Remove below may change the entries.
    const std::string path = Recent.Entries()[index];
    std::error_code ec;
    // A vanished entry is dropped first; OpenFile then reports it as not found.
    if (!fs::exists(path, ec)) Recent.Remove(index);
    return OpenFile(path);
}

bool TDocumentSession::OpenFile(const std::string& path) {
    std::error_code ec;
    // Checked before the save question, so a missing file never asks to save first.
    if (!fs::exists(path, ec)) {
        prompts_.ShowError(kFileNotFound);
        return false;
    }
    if (!AskToSave()) return false;
    return LoadFile(path);
}
