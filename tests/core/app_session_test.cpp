/*
 * These tests cover TDocumentSession: start-up, the save question, Save and Save As, Open and the
 * recent list, and New with its template. Each test works in a scratch folder and answers the
 * session's dialogs from ScriptedPrompts. TearDown fails any test that triggered a dialog its
 * script had no answer for, so tests that expect no question leave the script empty. Several tests
 * take away write permission to force a failure and give it back at the end, so that the scratch
 * folder can be removed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app_scripted_prompts.h"
#include "session/app_session.h"
#include "files/data_file.h"
#include "scratch_folder.h"

namespace fs = std::filesystem;

namespace {

class SessionTest : public ::testing::Test {
protected:
    // New looks for its templates in the NewFile folder, which Session() passes as the first path.
    void SetUp() override { fs::create_directories(dir / "NewFile"); }
    void TearDown() override { EXPECT_EQ(prompts.unscripted, 0) << "a question or dialog the test did not expect"; }
    // A data file whose document carries a recognisable serial number.
    std::string DataFile(const std::string& name, const std::string& serial, int band = 3, int destination = 1) {
        TQVmem doc;
        doc.SetDefaults();
        doc.SerialNumber = serial;
        doc.BandSelect = band;
        doc.Destination = destination;
        TMap72 image;
        const std::string path = (dir / name).string();
        EXPECT_TRUE(SaveDataFile(path, doc, image).ok);
        return path;
    }
    TDocumentSession Session() {
        // The paths are the template folder, the default file and an empty shipped document, so
        // these sessions have no fallback.
        return TDocumentSession(prompts, {(dir / "NewFile").string(), (dir / "default.Q72").string(), {}});
    }

    const ScratchFolder scratch{"session"};
    const fs::path& dir = scratch.Path();
    ScriptedPrompts prompts;
};

TEST_F(SessionTest, StartUpCreatesAMissingDefaultFile) {
    TDocumentSession s = Session();
    // An empty name means the default file. When that file is missing it is created, but the
    // session keeps no file name and no radio data.
    s.StartUp("");
    EXPECT_TRUE(fs::exists(dir / "default.Q72"));
    EXPECT_EQ(s.CurrentFileName, kNoFileName);
    EXPECT_FALSE(s.RadioData);
    EXPECT_FALSE(s.Modified);
}

TEST_F(SessionTest, StartUpLoadsAnExistingFile) {
    const std::string path = DataFile("site.Q72", "1B010001");
    TDocumentSession s = Session();
    s.StartUp(path);
    EXPECT_EQ(s.CurrentFileName, path);
    EXPECT_EQ(s.Doc.SerialNumber, "1B010001");
    EXPECT_EQ(s.GridChannels, s.Doc.Channels);
    EXPECT_TRUE(s.RadioData);
    EXPECT_TRUE(prompts.errors.empty());
}

TEST_F(SessionTest, CorruptStartUpFileIsReportedAndLeftAlone) {
    const fs::path path = dir / "default.Q72";
    { std::ofstream(path, std::ios::binary) << "short"; }
    TDocumentSession s = Session();
    s.StartUp("");
    EXPECT_EQ(s.CurrentFileName, kNoFileName);
    ASSERT_EQ(prompts.errors.size(), 1u);
    EXPECT_EQ(prompts.errors[0], kFileFormatMessage);
    EXPECT_EQ(s.Doc.SerialNumber, "00000000");
    // The session keeps its default document, and the bad file is left at 5 bytes rather than
    // being replaced by a new default.
    EXPECT_EQ(fs::file_size(path), 5u);
}

// A default document that cannot be made (its folder cannot be written) is
// reported with the reason, and the program starts on the one it ships with.
TEST_F(SessionTest, StartUpFallsBackToTheShippedDocument) {
    const std::string shipped = DataFile("shipped.Q72", "1B010099");
    const fs::path locked = dir / "locked";
    fs::create_directory(locked);
    // Read and execute only: the QV72 subfolder of the default path cannot be created, so writing
    // the default file fails.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    const std::string missing = (locked / "QV72" / "default.Q72").string();
    TDocumentSession s(prompts, {(dir / "NewFile").string(), missing, shipped});
    s.StartUp("");
    EXPECT_EQ(s.CurrentFileName, shipped);
    EXPECT_EQ(s.Doc.SerialNumber, "1B010099");
    EXPECT_EQ(s.GridChannels, s.Doc.Channels);
    ASSERT_EQ(prompts.errors.size(), 1u);
    EXPECT_EQ(prompts.errors[0], "File write error  File Name = " + missing + "\r\nPermission denied");

    // A file named at the start is never stood in for.
    const std::string named = (locked / "site.Q72").string();
    TDocumentSession t(prompts, {(dir / "NewFile").string(), missing, shipped});
    t.StartUp(named);
    // A file named at start-up that cannot be loaded leaves the session with no name and the
    // default serial, never with the shipped document.
    EXPECT_EQ(t.CurrentFileName, kNoFileName);
    EXPECT_EQ(t.Doc.SerialNumber, "00000000");
    fs::permissions(locked, fs::perms::owner_all);
}

TEST_F(SessionTest, SaveQuestionPaths) {
    const std::string target = DataFile("target.Q72", "1B010001");
    struct Case { SaveAnswer answer; bool saveFails; bool goesOn; bool stillModified; };
    // Cancel stops and keeps the changes. No goes on and leaves the modified flag set. Yes saves
    // and clears it. Yes onto a read-only file stops with the save error and keeps the document
    // modified.
    const Case kCases[] = {
        {SaveAnswer::Cancel, false, false, true},
        {SaveAnswer::No, false, true, true},
        {SaveAnswer::Yes, false, true, false},
        {SaveAnswer::Yes, true, false, true},
    };
    for (const Case& c : kCases) {
        TDocumentSession s = Session();
        s.StartUp(target);
        s.Modified = true;
        if (c.saveFails) fs::permissions(target, fs::perms::owner_write, fs::perm_options::remove);
        prompts.answers = {c.answer};
        prompts.errors.clear();
        EXPECT_EQ(s.AskToSave(), c.goesOn) << static_cast<int>(c.answer);
        EXPECT_EQ(s.Modified, c.stillModified) << static_cast<int>(c.answer);
        if (c.saveFails) {
            ASSERT_EQ(prompts.errors.size(), 1u);
            EXPECT_EQ(prompts.errors[0], "The File's attribute is Read_Only\r\nFile Name = " + target);
        }
        fs::permissions(target, fs::perms::owner_write, fs::perm_options::add);
    }
    // An unmodified document is never asked about.
    TDocumentSession s = Session();
    EXPECT_TRUE(s.AskToSave());
    // The four questions come from the four cases. The final unmodified session returns true
    // without asking.
    EXPECT_EQ(prompts.questions, 4);
}

TEST_F(SessionTest, SaveOfANewDocumentAsksForAName) {
    TDocumentSession s = Session();
    s.StartUp("");
    s.Modified = true;
    // An empty path stands for a cancelled dialog. Save returns false, and the name and modified
    // flag stay as they were.
    prompts.paths = {""};
    EXPECT_FALSE(s.Save());  // cancelled: nothing changes
    EXPECT_TRUE(s.Modified);
    EXPECT_EQ(s.CurrentFileName, kNoFileName);

    const std::string path = (dir / "sub" / "new.Q72").string();
    fs::create_directories(dir / "sub");
    prompts.paths = {path};
    EXPECT_TRUE(s.Save());
    EXPECT_FALSE(s.Modified);
    EXPECT_EQ(s.CurrentFileName, path);
    // The folder keeps a trailing slash, and the document keeps only the bare file name.
    EXPECT_EQ(s.CurrentFolder, (dir / "sub").string() + "/");
    EXPECT_EQ(s.Doc.FileName, "new.Q72");
    EXPECT_EQ(fs::file_size(path), 4104u);
}

TEST_F(SessionTest, SaveAsToAReadOnlyPlaceKeepsTheOldNameAndFolder) {
    const std::string current = DataFile("current.Q72", "1B010001");
    const std::string locked = DataFile("locked.Q72", "1B010002");
    fs::create_directories(dir / "shut");
    const std::string inShut = (dir / "shut" / "new.Q72").string();
    const fs::perms write = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    fs::permissions(locked, write, fs::perm_options::remove);
    // Both the file and the folder lose write permission, which gives the read-only-file message
    // and the read-only-folder message.
    fs::permissions(dir / "shut", write, fs::perm_options::remove);
    struct Case { std::string target; std::string message; };
    const Case kCases[] = {
        {locked, "The File's attribute is Read_Only\r\nFile Name = " + locked},
        {inShut, "The Folder's attribute is Read_Only\r\nFolder Name = " + (dir / "shut").string()},
    };
    for (const Case& c : kCases) {
        TDocumentSession s = Session();
        s.StartUp(current);
        s.CurrentFolder = "/start/";
        s.Modified = true;
        prompts.paths = {c.target};
        prompts.errors.clear();
        EXPECT_FALSE(s.SaveAs()) << c.target;
        EXPECT_EQ(s.CurrentFileName, current);
        EXPECT_EQ(s.CurrentFolder, "/start/");
        EXPECT_TRUE(s.Modified);
        EXPECT_EQ(prompts.errors, std::vector<std::string>{c.message});
    }
    EXPECT_FALSE(fs::exists(inShut));
    fs::permissions(locked, fs::perms::owner_write, fs::perm_options::add);
    fs::permissions(dir / "shut", fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(SessionTest, OpenAndRecentFiles) {
    const std::string a = DataFile("a.Q72", "1B010001");
    const std::string b = DataFile("b.Q72", "1B010002");
    TDocumentSession s = Session();
    s.StartUp(a);
    s.Recent.Load({a});

    prompts.paths = {b};
    ASSERT_TRUE(s.Open());
    EXPECT_EQ(s.CurrentFileName, b);
    EXPECT_EQ(s.Doc.SerialNumber, "1B010002");
    // An opened file moves to the front of the recent list.
    EXPECT_EQ(s.Recent.Entries(), (std::vector<std::string>{b, a}));

    // A modified document asks first; Cancel keeps everything.
    s.Modified = true;
    prompts.answers = {SaveAnswer::Cancel};
    // Index 1 is the second entry, a. Cancel leaves b loaded.
    EXPECT_FALSE(s.OpenRecent(1));
    EXPECT_EQ(s.CurrentFileName, b);

    prompts.answers = {SaveAnswer::No};
    ASSERT_TRUE(s.OpenRecent(1));
    EXPECT_EQ(s.Doc.SerialNumber, "1B010001");
    EXPECT_FALSE(s.Modified);
    EXPECT_EQ(s.Recent.Entries(), (std::vector<std::string>{a, b}));

    // A file that has gone is reported and leaves the list, without a question.
    fs::remove(b);
    s.Modified = true;
    // b is at index 1 again and has been deleted. The error comes without a save question even
    // though the document is modified; a question here would count as unscripted in TearDown.
    EXPECT_FALSE(s.OpenRecent(1));
    EXPECT_EQ(prompts.errors, (std::vector<std::string>{kFileNotFound}));
    EXPECT_EQ(s.Recent.Entries(), (std::vector<std::string>{a}));
    EXPECT_EQ(s.Doc.SerialNumber, "1B010001");
}

TEST_F(SessionTest, FailedOpenChangesNothing) {
    const std::string a = DataFile("a.Q72", "1B010001");
    const fs::path bad = dir / "bad.RPT";
    { std::ofstream(bad, std::ios::binary) << "short"; }
    TDocumentSession s = Session();
    s.StartUp(a);
    prompts.paths = {bad.string()};
    EXPECT_FALSE(s.Open());
    EXPECT_EQ(s.CurrentFileName, a);
    EXPECT_EQ(s.Doc.SerialNumber, "1B010001");
    EXPECT_TRUE(s.Recent.Entries().empty());
    EXPECT_EQ(prompts.errors, (std::vector<std::string>{kFileFormatMessage}));
    // The .RPT extension clears RadioData before the load fails. The recent list and the current
    // file stay untouched.
    EXPECT_FALSE(s.RadioData);  // an .RPT file turns Save off even when it fails
}

TEST_F(SessionTest, NewLoadsTheTemplateOfTheCurrentBand) {
    // Band 1 with destination 2 must lead New to this template. Its own serial shows that it was
    // loaded.
    DataFile("NewFile/QV72vhfcce.Q72", "1C010001", 1, 2);
    const std::string site = DataFile("site.Q72", "1B010001", 1, 2);
    TDocumentSession s = Session();
    s.StartUp(site);
    s.Modified = true;
    prompts.answers = {SaveAnswer::No};
    ASSERT_TRUE(s.NewDocument());
    EXPECT_EQ(s.Doc.SerialNumber, "1C010001");
    EXPECT_EQ(s.CurrentFileName, kNoFileName);
    EXPECT_FALSE(s.Modified);
    EXPECT_EQ(s.GridChannels, s.Doc.Channels);
}

TEST_F(SessionTest, NewWithoutItsTemplateReportsAndKeepsTheDefaults) {
    const std::string site = DataFile("site.Q72", "1B010001", 0, 1);
    TDocumentSession s = Session();
    s.StartUp(site);
    // No question is asked because the document is unmodified. New still returns true, reports the
    // missing template for band 0, destination 1, and keeps the defaults.
    ASSERT_TRUE(s.NewDocument());
    ASSERT_EQ(prompts.errors.size(), 1u);
    EXPECT_NE(prompts.errors[0].find("QV72vhfa.Q72"), std::string::npos);
    EXPECT_EQ(s.Doc.SerialNumber, "00000000");
    EXPECT_EQ(s.GridChannels, s.Doc.Channels);
}

}  // namespace
