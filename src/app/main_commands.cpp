/*
 * Holds the menu commands as one constant table, one row per Cmd with its object name, caption,
 * shortcut, hint and help topic, plus the tool bar's button order. The menu builder reads
 * Commands() to make one action per row and CommandOf() to fetch a single row, while ToolButtons()
 * gives the tool bar's order and separators. SkipsCommitStep and IsFileMenuCommand decide what
 * RunCommand does before a command's handler runs. The table and the enum must stay in step, which
 * the static_assert checks by count.
 */
#include "app/main_commands.h"

#include "help/help_contexts.h"

namespace {

// Rows follow the enum's order, but CommandOf searches by id rather than indexing, so nothing here
// depends on that order. GetStarted and CommonProblems open the help topic in their own row when
// run. ExportPdf shares the print topic, and the two channel commands share one topic.
const CommandInfo kCommands[] = {
    {Cmd::New, "miNew", "&New", "Ctrl+N", "Create a new document", help::kFileNew},
    {Cmd::Open, "miOpen", "&Open", "Ctrl+O", "Open an existing document", help::kFileOpen},
    {Cmd::Save, "miSave", "&Save", "Ctrl+S", "Save the active document", help::kFileSave},
    {Cmd::SaveAs, "miSaveAs", "Save &As", "", "Save the active document with a new name", help::kFileSaveAs},
    {Cmd::ImportChannels, "miImportChannels", "&Import Channels...", "",
     "Read channels from a CSV file, QV72's own or CHIRP's", help::kFileChannels},
    {Cmd::ExportChannels, "miExportChannels", "&Export Channels...", "",
     "Write the channels to a CSV file, QV72's own or CHIRP's", help::kFileChannels},
    {Cmd::CompareFile, "miCompareFile", "Co&mpare with File...", "", "Compare the document with a data file",
     help::kFileCompare},
    {Cmd::Print, "miPrint", "&Print", "Ctrl+P", "Print the active document", help::kFilePrint},
    {Cmd::Preview, "miPreview", "Print Pre&view", "", "Display full pages", help::kFilePreview},
    {Cmd::PrintSetup, "miPrintSetup", "P&rint Setup", "", "Change the printer and printing options", help::kFilePrintSetup},
    {Cmd::ExportPdf, "miExportPdf", "Export P&DF...", "", "Write the report to a PDF file", help::kFilePrint},
    {Cmd::Configure, "miConfigure", "&Configure", "", "Configure QV72", help::kFileConfigure},
    {Cmd::Recent, "miRecent", "Recent File", "", "Open this document", help::kFileRecent},
    {Cmd::Exit, "miExit", "E&xit", "", "Quit the application; prompts to save documents", help::kFileExit},
    {Cmd::Undo, "miUndo", "&Undo", "Ctrl+Z", "Undo the last change", help::kEditUndo},
    {Cmd::Redo, "miRedo", "&Redo", "Ctrl+Y; Ctrl+Shift+Z", "Redo the last change undone", help::kEditRedo},
    {Cmd::Copy, "miCopy", "&Copy", "Ctrl+C", "Copy the selection and put it on the Clipboard", help::kEditCopy},
    {Cmd::Paste, "miPaste", "&Paste", "Ctrl+V", "Insert Clipboard contents", help::kEditPaste},
    {Cmd::Toolbar, "miToolbar", "&Toolbar", "", "Show or hide the toolbar", help::kViewToolbar},
    {Cmd::StatusBar, "miStatusBar", "&Status Bar", "", "Show or hide the status bar", help::kViewStatusBar},
    {Cmd::Visible, "miVisible", "&Visible", "", "Show Visible setting dialog", help::kViewItems},
    {Cmd::Common, "miCommon", "&Common", "", "Common", help::kCommon},
    {Cmd::FunctionKey, "miFunctionKey", "&Function Key", "", "Function Key Parameters", help::kFunctionKey},
    {Cmd::ProgrammableIo, "miPio", "Programmable &I/O", "", "Programmable I/O", help::kProgrammableIo},
    {Cmd::CwMessage, "miCwMessage", "CW &Message", "", "CW Message", help::kCwMessage},
    {Cmd::MultitoneTable, "miMultiTone", "Multitone &Table", "", "MultiTone Table", help::kMultitoneTable},
    {Cmd::Scanning, "miScan", "&Scanning", "", "Scanning Parameters", help::kScanning},
    {Cmd::MessageBank, "miMessageBank", "Message &Bank", "", "Message Bank", help::kMessageBank},
    {Cmd::Alignment, "miAlignment", "&Alignment", "", "Alignment Parameters", help::kAlignment},
    {Cmd::Compensation, "miCompensation", "&Compensation", "", "Compensation Parameters", help::kCompensation},
    {Cmd::StandbyOffset, "miFreqOffset", "&Standby TX Frequency Offset", "", "Standby TX Frequency Offset Parameters",
     help::kStandbyOffset},
    {Cmd::Management, "miManagement", "&Management", "", "Management Parameters", help::kManagement},
    {Cmd::Pll, "miPll", "&PLL", "", "MPLL Parameters", help::kPll},
    {Cmd::TwoTone, "mi2Tone", "&2Tone", "", "2Tone Parameters", help::kTwoTone},
    {Cmd::NsCtcss, "miNsCtcss", "Non Standard &CTCSS", "", "Non Standard CTCSS Parameters", help::kNsCtcss},
    {Cmd::NsDcs, "miNsDcs", "Non Standard &DCS", "", "Non Standard DCS Parameters", help::kNsDcs},
    {Cmd::ReadRadio, "miUpload", "&Read from Radio", "", "Read data from radio", help::kReadRadio},
    {Cmd::WriteRadio, "miDownload", "&Write to Radio", "", "Program radio with data", help::kWriteRadio},
    {Cmd::CompareRadio, "miCompareRadio", "&Compare with Radio", "",
     "Compare the radio with what writing the document leaves in it", help::kRadioCompare},
    {Cmd::HelpTopics, "miHelpTopics", "&Help Topics", "", "List Help topics", help::kContents},
    {Cmd::GetStarted, "miGetStarted", "&Get Started", "", "Overview features and options on QV72", help::kGetStarted},
    {Cmd::CommonProblems, "miCommonProblems", "&Common Problems", "",
     "Most common problems in programming HLM-7200 Series radio", help::kCommonProblems},
    {Cmd::About, "miAbout", "&About QV72...", "", "Information on QV72", help::kAbout},
};
// Checks only the count, so each new Cmd needs a row here as well; this check does not catch a
// duplicated or out-of-order row.
static_assert(std::size(kCommands) == kCommandCount);

// Each true flag puts a separator before its button, so the bar reads New Open | Save | Copy Paste
// | Undo Redo | Print | Read Write | Help Topics.
const CommandEntry kToolButtons[] = {
    {Cmd::New, false}, {Cmd::Open, false}, {Cmd::Save, true}, {Cmd::Copy, true}, {Cmd::Paste, false},
    {Cmd::Undo, true}, {Cmd::Redo, false}, {Cmd::Print, true}, {Cmd::ReadRadio, true}, {Cmd::WriteRadio, false},
    {Cmd::HelpTopics, true},
};

}  // namespace

std::span<const CommandInfo> Commands() { return kCommands; }

std::span<const CommandEntry> ToolButtons() { return kToolButtons; }

// A linear search over the whole table; an id with no row gives the first row, New, rather than
// failing.
const CommandInfo& CommandOf(Cmd id) {
    for (const CommandInfo& c : kCommands)
        if (c.id == id) return c;
    return kCommands[0];
}

// Copy and Paste work on the grid's current edit, and the two view toggles only show or hide bars,
// so none of these four commits the grid first.
bool SkipsCommitStep(Cmd id) {
    return id == Cmd::Copy || id == Cmd::Paste || id == Cmd::Toolbar || id == Cmd::StatusBar;
}

// Relies on enum order: every Cmd declared from New to Exit counts, including ImportChannels,
// CompareFile, ExportPdf, Configure and Recent, so a command declared inside that run becomes a
// File command too.
bool IsFileMenuCommand(Cmd id) { return id >= Cmd::New && id <= Cmd::Exit; }
