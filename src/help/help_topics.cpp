/*
 * Builds the help contents once as a flat list in display order: the fixed table first, then
 * generated topics for every grid item, every data column and every multitone column. HelpTopics
 * caches that list for the life of the program, and HelpPageFor searches it by context number,
 * falling back to the first entry. The help window turns each run of consecutive topics with the
 * same group name into one contents branch, so the order of rows here decides the tree.
 */
#include "help/help_topics.h"

#include "help/help_contexts.h"
#include "editors/multitone_rules.h"
#include "grid/grid_columns.h"

namespace {

// Plain pointers keep the table a static array of literals; BuildTopics copies them into
// HelpTopic's std::string fields.
struct FixedTopic { int context; const char* page; const char* title; const char* group; };

// Rows with the same group must stay adjacent, since a group name that reappears after another
// starts a second branch. The kContents row must stay first, because it is the fallback page and
// the one ShowContents opens.
const FixedTopic kFixed[] = {
    {help::kContents, "index.html", "QV72 Help", "Getting started"},
    {help::kGetStarted, "getting_started.html", "Get Started", "Getting started"},
    {help::kCommonProblems, "common_problems.html", "Common Problems", "Getting started"},
    {help::kMainWindow, "main_window.html", "The main window", "Getting started"},
    {help::kPassword, "factory_password.html", "Dealer and factory modes", "Getting started"},
    {help::kFileData, "file_data.html", "File Data viewer (Shift+F9)", "Getting started"},
    {help::kFileNew, "file_new.html", "New", "File menu"},
    {help::kFileOpen, "file_open.html", "Open", "File menu"},
    {help::kFileSave, "file_save.html", "Save", "File menu"},
    {help::kFileSaveAs, "file_saveas.html", "Save As", "File menu"},
    {help::kFilePrint, "file_print.html", "Print", "File menu"},
    {help::kFilePreview, "file_preview.html", "Print Preview", "File menu"},
    {help::kFilePrintSetup, "file_printsetup.html", "Print Setup", "File menu"},
    {help::kFileConfigure, "file_configure.html", "Configure", "File menu"},
    {help::kFileRecent, "file_recent.html", "Recent files", "File menu"},
    {help::kFileExit, "file_exit.html", "Exit", "File menu"},
    {help::kEditCopy, "edit_copy.html", "Copy", "Edit and View menus"},
    {help::kEditPaste, "edit_paste.html", "Paste", "Edit and View menus"},
    {help::kViewToolbar, "view_toolbar.html", "Toolbar", "Edit and View menus"},
    {help::kViewStatusBar, "view_statusbar.html", "Status Bar", "Edit and View menus"},
    {help::kViewItems, "view_items.html", "Items and Visible", "Edit and View menus"},
    {help::kCommon, "common_common.html", "Common", "Common menu"},
    {help::kFunctionKey, "common_fkey.html", "Function Key", "Common menu"},
    {help::kProgrammableIo, "common_pio.html", "Programmable I/O", "Common menu"},
    {help::kCwMessage, "common_cwmsg.html", "CW Message", "Common menu"},
    {help::kMultitoneTable, "common_multitone.html", "Multitone Table", "Common menu"},
    {help::kScanning, "common_scan.html", "Scanning", "Common menu"},
    {help::kMessageBank, "common_mbank.html", "Message Bank", "Common menu"},
    {help::kAlignment, "dealer_alignment.html", "Alignment", "Dealer and Factory menus"},
    {help::kCompensation, "dealer_comp.html", "Compensation", "Dealer and Factory menus"},
    {help::kStandbyOffset, "dealer_offset.html", "Standby TX Frequency Offset", "Dealer and Factory menus"},
    {help::kManagement, "factory_management.html", "Management", "Dealer and Factory menus"},
    {help::kPll, "factory_pll.html", "PLL", "Dealer and Factory menus"},
    {help::kTwoTone, "signal_2tone.html", "2Tone", "Signal menu"},
    {help::kNsCtcss, "signal_nsctcss.html", "Non Standard CTCSS", "Signal menu"},
    {help::kNsDcs, "signal_nsdcs.html", "Non Standard DCS", "Signal menu"},
    {help::kReadRadio, "radio_read.html", "Read from Radio", "Radio menu"},
    {help::kWriteRadio, "radio_write.html", "Write to Radio", "Radio menu"},
    {help::kAbout, "help_about.html", "About QV72", "Help menu"},
    {help::kChannelGrid, "channel_grid.html", "The channel grid", "Channel grid"},
    {help::kPickList, "pick_list.html", "Pick lists", "Channel grid"},
    {help::kFunctionKeyShort, "common_fkey.html#short", "Short press", "Function Key"},
    {help::kFunctionKeyLong, "common_fkey.html#long", "Long press", "Function Key"},
    {help::kIoLine, "common_pio.html#line", "I/O line function", "Programmable I/O"},
    {help::kIoActiveHigh, "common_pio.html#high", "Active H", "Programmable I/O"},
    {help::kCwMessageText, "common_cwmsg.html#message", "Messages", "CW Message"},
    {help::kCwMessageSpeed, "common_cwmsg.html#speed", "CW Message Speed", "CW Message"},
    {help::kCwModFrequency, "common_cwmsg.html#freq", "Mod. Frequency", "CW Message"},
    {help::kCwModDelay, "common_cwmsg.html#delay", "Mod. Delay Time", "CW Message"},
    {help::kCwSubAudio, "common_cwmsg.html#subaudio", "TX with Sub Audio", "CW Message"},
    {help::kScanPriority, "common_scan.html#priority", "Priority", "Scanning"},
    {help::kScanPriorityChannel, "common_scan.html#pchan", "Priority Channel", "Scanning"},
    {help::kScanLookBack, "common_scan.html#lookback", "Look Back Time", "Scanning"},
    {help::kScanRevert, "common_scan.html#revert", "Revert Channel", "Scanning"},
    {help::kScanDropOut, "common_scan.html#dropout", "Drop Out Delay Time", "Scanning"},
    {help::kScanDwell, "common_scan.html#dwell", "TX Dwell Time", "Scanning"},
    {help::kScanOffHook, "common_scan.html#offhook", "Off Hook Scan", "Scanning"},
    {help::kBankDate, "common_mbank.html#date", "Date", "Message Bank"},
    {help::kBankComment1, "common_mbank.html#comment1", "Comment 1", "Message Bank"},
    {help::kBankComment2, "common_mbank.html#comment2", "Comment 2", "Message Bank"},
};

// Runs once, from HelpTopics. Four passes append the fixed rows and then the three generated
// groups, each group under its own fixed group name.
std::vector<HelpTopic> BuildTopics() {
    std::vector<HelpTopic> topics;
    for (const FixedTopic& t : kFixed)
        topics.push_back({t.context, t.page, t.title, t.group});
    // Item 0 gets a fixed title instead of the item table's menu caption. Anchors follow the item
    // number, so item 5 gives channel_grid.html#item5.
    for (int item = 0; item < grid::kItemCount; ++item)
        topics.push_back({grid::ItemHelpContext(item), "channel_grid.html#item" + std::to_string(item),
                          item == 0 ? std::string("Channel number") : std::string(grid::ItemAt(item).menuCaption),
                          "Grid items"});
    // Both ends are included, so every column from kFirstDataColumn through kLastColumn gets a
    // topic titled with its description.
    for (int col = grid::kFirstDataColumn; col <= grid::kLastColumn; ++col)
        topics.push_back({grid::ColumnHelpContext(col), "channel_grid.html#col" + std::to_string(col),
                          grid::ColumnAt(col).description, "Grid columns"});
    // Multitone columns are numbered from 1. Each row takes its context number from the column
    // table's helpTopic and its title from the column's hint.
    for (int col = 1; col <= editors::kMultiToneColumns; ++col) {
        const editors::MultiToneColumn& c = editors::MultiToneColumnAt(col);
        topics.push_back({c.helpTopic, "common_multitone.html#col" + std::to_string(col),
                          c.hint, "Multitone table"});
    }
    return topics;
}

}  // namespace

const std::vector<HelpTopic>& HelpTopics() {
    // The function-local static is built on the first call only, and C++11 makes that
    // initialization thread-safe. The returned reference stays valid until the program ends.
    static const std::vector<HelpTopic> topics = BuildTopics();
    return topics;
}

// Searches linearly in contents order, so when two topics share a number, the earlier one's page
// wins.
std::string HelpPageFor(int context) {
    for (const HelpTopic& t : HelpTopics())
        if (t.context == context) return t.page;
    // The list is never empty because kFixed has rows, so front() gives the kContents page,
    // index.html.
    return HelpTopics().front().page;
}
