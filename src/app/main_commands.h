#pragma once
#include <span>

// The main window's menu commands as data: caption, shortcut, hint and help topic.
enum class Cmd {
    New, Open, Save, SaveAs, ImportChannels, ExportChannels, CompareFile, Print, Preview, PrintSetup, ExportPdf, Configure, Recent, Exit,
    Undo, Redo, Copy, Paste,
    Toolbar, StatusBar, Visible,
    Common, FunctionKey, ProgrammableIo, CwMessage, MultitoneTable, Scanning, MessageBank,
    Alignment, Compensation, StandbyOffset,
    Management, Pll,
    TwoTone, NsCtcss, NsDcs,
    ReadRadio, WriteRadio, CompareRadio,
    HelpTopics, GetStarted, CommonProblems, About,
};
inline constexpr int kCommandCount = static_cast<int>(Cmd::About) + 1;

struct CommandInfo {
    Cmd id;
    const char* objectName;  // mi + subject
    const char* caption;
    const char* shortcut;    // "" for none; alternatives apart by "; "
    const char* hint;
    int helpContext;
};

std::span<const CommandInfo> Commands();
const CommandInfo& CommandOf(Cmd id);

// A command's place in a menu or on the tool bar.
struct CommandEntry { Cmd id; bool separatorBefore; };
// The tool bar's buttons in order.
std::span<const CommandEntry> ToolButtons();

// Commands that run without the grid commit step first.
bool SkipsCommitStep(Cmd id);
// Commands of the File menu: each sets the radio-data flag before it runs.
bool IsFileMenuCommand(Cmd id);
