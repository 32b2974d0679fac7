/*
 * Checks the start-up rules that need no window. The first command-line parameter picks an access
 * mode, a start file or a help or version answer; the mode sets the caption suffix and which
 * command groups are enabled. A factory password entry is trimmed, lower-cased and compared
 * through SHA-256. The main window's stored placement is checked against minimum sizes and the
 * screens, a band and destination choose a template file, and the recent-files list keeps at most
 * four entries, newest first, with short menu captions.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "session/app_templates.h"
#include "session/password_check.h"
#include "session/recent_files.h"
#include "session/app_placement.h"
#include "session/app_startup.h"

namespace {

struct ArgCase { std::vector<std::string> params; TAccessMode mode; std::string file; };
const ArgCase kArgs[] = {
    {{}, TAccessMode::Normal, ""},
    {{"/f"}, TAccessMode::Factory, ""},
    {{"-F"}, TAccessMode::Factory, ""},
    {{"/D"}, TAccessMode::Dealer, ""},
    {{"-d", "/tmp/x.Q72"}, TAccessMode::Dealer, ""},  // only the first parameter counts
    {{"/tmp/Site.q72"}, TAccessMode::Normal, "/tmp/Site.q72"},
    {{"/tmp/notes.txt"}, TAccessMode::Normal, ""},
    {{"-dx"}, TAccessMode::Normal, ""},
    {{"/tmp/q72dir/a.bin", "-D"}, TAccessMode::Normal, "/tmp/q72dir/a.bin"},
    {{"/tmp/\xff\xfe.Q72"}, TAccessMode::Normal, "/tmp/\xff\xfe.Q72"},  // a name that is no UTF-8
};

TEST(StartArguments, FirstParameterChoosesModeAndFile) {
    for (const auto& c : kArgs) {
        const StartArguments a = ParseStartArguments(c.params);
        const std::string shown = c.params.empty() ? "(none)" : c.params.front();
        EXPECT_EQ(a.mode, c.mode) << shown;
        EXPECT_EQ(a.fileName, c.file) << shown;
    }
}

// A start file's path is made absolute by name, keeping every byte of it.
TEST(StartArguments, AbsolutePathKeepsTheNamesBytes) {
    const std::string here = std::filesystem::current_path().string();
    // Relative names get the current folder in front, "." and ".." are resolved by name alone, and
    // non-UTF-8 bytes and line breaks pass through unchanged.
    EXPECT_EQ(AbsoluteFilePath("\xff\xfe.Q72"), here + "/\xff\xfe.Q72");
    EXPECT_EQ(AbsoluteFilePath("sub/../site\n.Q72"), here + "/site\n.Q72");
    EXPECT_EQ(AbsoluteFilePath("/data/./\xe9.Q72"), "/data/\xe9.Q72");
}

TEST(StartArguments, HelpAndVersionAnswerWithoutAWindow) {
    // Only an exact "--help", "-h" or "--version" answers without a window; the same text inside a
    // path does not.
    const std::pair<std::vector<std::string>, StartAnswer> cases[] = {
        {{}, StartAnswer::Window},
        {{"--help"}, StartAnswer::Help},
        {{"-h"}, StartAnswer::Help},
        {{"--version"}, StartAnswer::Version},
        {{"--version", "--help"}, StartAnswer::Version},  // only the first parameter counts
        {{"-D", "--help"}, StartAnswer::Window},
        {{"/tmp/--help.Q72"}, StartAnswer::Window},
        {{"--verbose"}, StartAnswer::Window},  // other parameters stay ignored
    };
    for (const auto& [params, answer] : cases)
        EXPECT_EQ(StartAnswerOf(params), answer) << (params.empty() ? "(none)" : params.front());
}

TEST(AccessMode, CaptionAndCommands) {
    EXPECT_EQ(MainCaption("<none>", TAccessMode::Dealer), "<none> - QV72_Win for HLM-7200 Series (D)");
    EXPECT_EQ(MainCaption("/a/b.Q72", TAccessMode::Factory), "/a/b.Q72 - QV72_Win for HLM-7200 Series (F)");
    EXPECT_EQ(MainCaption("/a/b.Q72", TAccessMode::Normal), "/a/b.Q72 - QV72_Win for HLM-7200 Series");

    // Factory mode includes the dealer commands, but dealer mode does not include the factory
    // ones.
    EXPECT_FALSE(CommandsForMode(TAccessMode::Normal).dealer);
    EXPECT_FALSE(CommandsForMode(TAccessMode::Normal).factory);
    EXPECT_TRUE(CommandsForMode(TAccessMode::Dealer).dealer);
    EXPECT_FALSE(CommandsForMode(TAccessMode::Dealer).factory);
    EXPECT_TRUE(CommandsForMode(TAccessMode::Factory).dealer);
    EXPECT_TRUE(CommandsForMode(TAccessMode::Factory).factory);

    // 140 is the last value that hides the standby offset; from 141 it is shown.
    EXPECT_FALSE(StandbyOffsetShown(140));
    EXPECT_TRUE(StandbyOffsetShown(141));
}

TEST(AccessMode, PasswordEntryIsTrimmedAndLowerCased) {
    // Only leading and trailing whitespace, tabs included, goes; inner spaces stay, and an
    // all-blank entry becomes empty.
    EXPECT_EQ(NormalisePasswordEntry("  QV72Factory \t"), "qv72factory");
    EXPECT_EQ(NormalisePasswordEntry("a b"), "a b");
    EXPECT_EQ(NormalisePasswordEntry("   "), "");
}

// The published SHA-256 vectors: empty, one block, and a message whose padding takes a second block.
TEST(AccessMode, PasswordDigestIsSha256) {
    EXPECT_EQ(Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    // The entry is normalised before hashing, so surrounding spaces and upper case still match.
    EXPECT_TRUE(FactoryPasswordMatches(" QV72factory ", "310e31cc1c0c944c:B3E60EF693677A44286B7CC61A964FB8188F2F2330D1CF138695F07886251BD5"));
    // A stored value with nothing after the colon matches no entry.
    EXPECT_FALSE(FactoryPasswordMatches("qv72factory", "310e31cc1c0c944c:"));
}

TEST(WindowPlacement, StoredValuesApplyOnlyWhenNotNegative) {
    const WindowRect desktop{0, 0, 1835, 1540};
    const StartPlacement fresh = PlaceMainWindow(desktop, {});
    EXPECT_EQ(fresh.rect, (WindowRect{500, 500, kMainMinWidth, kMainMinHeight}));
    EXPECT_FALSE(fresh.maximised);

    // x=-5 falls back to 500, y=30 and width 1000 are kept, height 100 is raised to the minimum;
    // only a stored 1, not 2, maximises.
    const StartPlacement stored = PlaceMainWindow(desktop, {-5, 30, 1000, 100, 0});
    EXPECT_EQ(stored.rect, (WindowRect{500, 30, 1000, kMainMinHeight}));  // the height is raised to the minimum
    EXPECT_FALSE(stored.maximised);

    EXPECT_TRUE(PlaceMainWindow(desktop, {-1, -1, -1, -1, 1}).maximised);
    EXPECT_FALSE(PlaceMainWindow(desktop, {-1, -1, -1, -1, 2}).maximised);
}

TEST(WindowPlacement, StoredPlacementIsKeptOnTheScreens) {
    const WindowRect screens[] = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    struct Case { WindowRect stored; WindowRect kept; };
    // Centring uses the primary's free space: (1920-900)/2=510 and (1080-600)/2=240. For 1500,700
    // the window overlaps the primary by 420x380 and the second screen by 480x324, so it moves to
    // 1920-900=1020, 1080-600=480. For 2500,500 the width is cut to 1280, x moves to 1920 and y to
    // 1024-900=124.
    const Case kCases[] = {
        {{100, 50, 900, 600}, {100, 50, 900, 600}},          // on the primary: as stored
        {{2000, 100, 900, 600}, {2000, 100, 900, 600}},      // on the second screen: as stored
        {{0, 0, 99999, 99999}, {0, 0, 1920, 1080}},          // no larger than its screen
        {{50000, 40000, 900, 600}, {510, 240, 900, 600}},    // off every screen: centred on the primary
        {{-3000, 200, 900, 600}, {510, 240, 900, 600}},
        {{1800, 100, 900, 600}, {1920, 100, 900, 600}},      // mostly on the second screen: wholly on it
        {{1500, 700, 900, 600}, {1020, 480, 900, 600}},      // mostly on the primary: pulled back onto it
        {{2500, 500, 99999, 900}, {1920, 124, 1280, 900}},   // too wide for the second screen
    };
    for (const Case& c : kCases) EXPECT_EQ(KeepOnScreens(c.stored, screens), c.kept) << c.stored.x << "," << c.stored.y;
    // A screen smaller than the window's minimum still gets the minimum, from its corner.
    const WindowRect small[] = {{0, 0, 800, 600}};
    // Height 700 is cut to the screen's 600, but the width becomes kMainMinWidth rather than 800,
    // and the corner moves to the screen's origin.
    EXPECT_EQ(KeepOnScreens({300, 300, 900, 700}, small), (WindowRect{0, 0, kMainMinWidth, 600}));
}

struct TemplateCase { int band; int destination; const char* name; };
// For band 1, destinations 2 and 4 give the "ce" variant while 1 and 3 do not; bands 7 and -1 give
// no name.
const TemplateCase kTemplates[] = {
    {0, 1, "QV72vhfa.Q72"}, {1, 1, "QV72vhfc.Q72"}, {1, 2, "QV72vhfcce.Q72"}, {1, 4, "QV72vhfcce.Q72"},
    {1, 3, "QV72vhfc.Q72"}, {2, 2, "QV72uhfa.Q72"}, {3, 4, "QV72uhfd.Q72"}, {4, 1, "QV72uhff.Q72"},
    {5, 2, "QV72uhfcs.Q72"}, {6, 4, "QV72uhfi.Q72"}, {7, 1, ""}, {-1, 1, ""},
};

TEST(Templates, BandAndDestinationChooseTheFile) {
    for (const auto& c : kTemplates) EXPECT_EQ(TemplateFileName(c.band, c.destination), c.name) << c.band << "/" << c.destination;
    EXPECT_EQ(TemplatePath(1, 2, "/opt/qv72/NewFile", "/home/u/default.Q72"), "/opt/qv72/NewFile/QV72vhfcce.Q72");
    // A band without a template name falls back to the default file passed in.
    EXPECT_EQ(TemplatePath(9, 1, "/opt/qv72/NewFile", "/home/u/default.Q72"), "/home/u/default.Q72");
}

TEST(RecentFiles, MostRecentFirstAtMostFour) {
    TRecentFiles recent;
    // Load drops empty and repeated entries and keeps the first four that remain.
    recent.Load({"/a", "", "/b", "/a", "/c", "/d", "/e"});
    EXPECT_EQ(recent.Entries(), (std::vector<std::string>{"/a", "/b", "/c", "/d"}));

    recent.MoveToTop("/c");  // third moves to the top, four stay
    EXPECT_EQ(recent.Entries(), (std::vector<std::string>{"/c", "/a", "/b", "/d"}));
    recent.MoveToTop("/new");  // the oldest drops off
    EXPECT_EQ(recent.Entries(), (std::vector<std::string>{"/new", "/c", "/a", "/b"}));

    // Remove takes a 0-based index, so 1 drops /c, and ignores one out of range, while StoredValue
    // is 1-based: slot 3 is /b and slot 4 is empty.
    recent.Remove(1);
    recent.Remove(7);
    EXPECT_EQ(recent.Entries(), (std::vector<std::string>{"/new", "/a", "/b"}));
    EXPECT_EQ(recent.StoredValue(3), "/b");
    EXPECT_EQ(recent.StoredValue(4), "");
}

TEST(RecentFiles, MenuCaptions) {
    // The folder is stripped only when the file sits directly in it, with or without a trailing
    // slash; a file deeper down keeps its full path.
    EXPECT_EQ(RecentDisplayName("/home/u/site.Q72", "/home/u"), "site.Q72");
    EXPECT_EQ(RecentDisplayName("/home/u/site.Q72", "/home/u/"), "site.Q72");
    EXPECT_EQ(RecentDisplayName("/home/u/x/site.Q72", "/home/u"), "/home/u/x/site.Q72");
    EXPECT_EQ(RecentDisplayName("/site.Q72", "/"), "site.Q72");
    // The caption puts "&" and the position before the name, giving the menu item an accelerator
    // digit.
    EXPECT_EQ(RecentCaption(2, "site.Q72"), "&2 site.Q72");
}

}  // namespace
