/*
 * Context numbers shared by every caller that asks for help and by the topic table in
 * help_topics.cpp, which pairs each number with a page. Lookup is by plain equality, so a value
 * only has to differ from the others, not follow any order.
 */
#pragma once

// Help topic numbers. Every menu command, dialog and grid column has one; the
// dialogs a command opens share its number. Grid columns and View > Items
// entries take theirs from the grid's tables.
namespace help {

// Zero is what the contents command asks for, and its row heads the topic table, so it is also the
// page for any number that has no row.
inline constexpr int kContents = 0;  // the default topic
inline constexpr int kGetStarted = 98376;
inline constexpr int kCommonProblems = 98377;

inline constexpr int kFileNew = 98301;
inline constexpr int kFileOpen = 98302;
inline constexpr int kFileSave = 98303;
inline constexpr int kFileSaveAs = 98304;
inline constexpr int kFilePrint = 98305;
inline constexpr int kFilePreview = 98306;
inline constexpr int kFilePrintSetup = 98307;
inline constexpr int kFileConfigure = 98308;
inline constexpr int kFileRecent = 98309;
inline constexpr int kFileExit = 98310;
inline constexpr int kEditCopy = 98311;
inline constexpr int kEditPaste = 98312;
inline constexpr int kViewToolbar = 98313;
inline constexpr int kViewStatusBar = 98314;
inline constexpr int kViewItems = 98315;
inline constexpr int kCommon = 98316;
inline constexpr int kFunctionKey = 98317;
inline constexpr int kProgrammableIo = 98318;
inline constexpr int kCwMessage = 98319;
inline constexpr int kMultitoneTable = 98320;
inline constexpr int kScanning = 98321;
inline constexpr int kMessageBank = 98322;
inline constexpr int kAlignment = 98323;
inline constexpr int kCompensation = 98324;
inline constexpr int kStandbyOffset = 98325;
inline constexpr int kManagement = 98326;
inline constexpr int kPll = 98327;
inline constexpr int kTwoTone = 98328;
inline constexpr int kNsCtcss = 98329;
inline constexpr int kNsDcs = 98330;
inline constexpr int kReadRadio = 98331;
inline constexpr int kWriteRadio = 98332;
inline constexpr int kAbout = 98333;
inline constexpr int kPassword = 98334;
inline constexpr int kFileData = 98335;
inline constexpr int kChannelGrid = 98336;
inline constexpr int kPickList = 98337;
inline constexpr int kMainWindow = 98338;
inline constexpr int kFileChannels = 98339;
// The numbering skips here; gaps are harmless because nothing counts or steps through these
// values.
inline constexpr int kFileCompare = 98345;
inline constexpr int kRadioCompare = 98346;
// kFileChannels through kEditRedo have no row in help_topics.cpp's fixed table, so HelpPageFor
// returns the first topic's page for them unless a generated row carries the same number.
inline constexpr int kEditUndo = 98361;
inline constexpr int kEditRedo = 98362;

// Sections of the settings editors' topics, for F1 on one field.
inline constexpr int kFunctionKeyShort = 98401;
inline constexpr int kFunctionKeyLong = 98402;
inline constexpr int kIoLine = 98403;
inline constexpr int kIoActiveHigh = 98404;
inline constexpr int kCwMessageText = 98405;
inline constexpr int kCwMessageSpeed = 98406;
inline constexpr int kCwModFrequency = 98407;
inline constexpr int kCwModDelay = 98408;
inline constexpr int kCwSubAudio = 98409;
// Each section number points at an anchor in its parent page's file; kScanDwell's row, for
// example, gives common_scan.html#dwell.
inline constexpr int kScanPriority = 98410;
inline constexpr int kScanPriorityChannel = 98411;
inline constexpr int kScanLookBack = 98412;
inline constexpr int kScanRevert = 98413;
inline constexpr int kScanDropOut = 98414;
inline constexpr int kScanDwell = 98415;
inline constexpr int kScanOffHook = 98416;
inline constexpr int kBankDate = 98417;
inline constexpr int kBankComment1 = 98418;
inline constexpr int kBankComment2 = 98419;

}  // namespace help
