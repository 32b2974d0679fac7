#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>

#include "app_scripted_prompts.h"
#include "files/data_file.h"
#include "scratch_folder.h"
#include "session/app_session.h"
#include "session/document_history.h"

namespace fs = std::filesystem;

namespace {

TMap Filled(uint8_t value) {
    TMap image;
    image.Data().fill(value);
    return image;
}

// image with bytes [from, to) set to value.
TMap With(TMap image, int from, int to, uint8_t value) {
    for (int i = from; i < to; ++i) image.Data()[i] = value;
    return image;
}

TEST(DocumentHistory, UndoAndRedoPutTheChangedBytesBack) {
    struct Case { const char* what; TMap before; TMap after; };
    const TMap base = Filled(0x11);
    const Case kCases[] = {
        {"one byte", base, With(base, 7, 8, 0x22)},
        {"the first and the last byte", base, With(With(base, 0, 1, 0), kImageSize - 1, kImageSize, 0)},
        {"a run", base, With(base, 0x400, 0x480, 0x33)},
        {"runs with a short gap", base, With(With(base, 10, 12, 0x44), 14, 16, 0x44)},
        {"runs far apart", base, With(With(base, 10, 12, 0x44), 3000, 3010, 0x55)},
        {"every byte", base, Filled(0xEE)},
    };
    for (const Case& c : kCases) {
        TDocumentHistory history;
        ASSERT_TRUE(history.Push(c.what, c.before, c.after, {5, 4})) << c.what;
        TMap image = c.after;
        EXPECT_EQ(history.Undo(image), (StepCell{5, 4})) << c.what;
        EXPECT_TRUE(image == c.before) << c.what;
        EXPECT_EQ(history.Redo(image), (StepCell{5, 4})) << c.what;
        EXPECT_TRUE(image == c.after) << c.what;
    }
}

TEST(DocumentHistory, StepsAreNamedAndOnlyChangesAreSteps) {
    TDocumentHistory history;
    const TMap a = Filled(1), b = Filled(2), c = Filled(3);
    EXPECT_FALSE(history.Push("Nothing", a, a));
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(history.UndoName(), "");
    history.Push("Paste", a, b);
    history.Push("Common", b, c);
    EXPECT_EQ(history.UndoName(), "Common");
    EXPECT_FALSE(history.CanRedo());
    TMap image = c;
    history.Undo(image);
    EXPECT_EQ(history.UndoName(), "Paste");
    EXPECT_EQ(history.RedoName(), "Common");
    history.Undo(image);
    EXPECT_FALSE(history.Undo(image));  // nothing left: the image stays
    EXPECT_TRUE(image == a);
    EXPECT_EQ(history.RedoName(), "Paste");
}

TEST(DocumentHistory, CleanStatesFollowSavesAndLoadsAndGoWithTheirSteps) {
    TDocumentHistory history;
    const TMap a = Filled(1), b = Filled(2), c = Filled(3);
    TMap image = a;
    EXPECT_TRUE(history.IsClean());  // as opened
    history.Push("A", a, b);
    EXPECT_FALSE(history.IsClean());
    history.Undo(image);
    EXPECT_TRUE(history.IsClean());
    history.Redo(image);
    history.MarkSaved();  // saved after the change
    history.Undo(image);
    EXPECT_FALSE(history.IsClean());
    // A state taken whole as loaded is clean beside the saved one, until a save.
    history.Push("Read from Radio", a, c);
    EXPECT_FALSE(history.CanRedo());
    history.MarkLoaded();
    EXPECT_TRUE(history.IsClean());
    history.Undo(image);
    EXPECT_FALSE(history.IsClean());  // the saved state lay on the road dropped
    history.Redo(image);
    history.Push("B", c, b);
    history.MarkSaved();
    history.Undo(image);
    EXPECT_FALSE(history.IsClean());  // loaded before the save
    history.Clear();
    EXPECT_TRUE(history.IsClean());
    EXPECT_FALSE(history.CanUndo());
}

TEST(DocumentHistory, KeepsTheNewestStepsInFlatMemory) {
    TDocumentHistory history;
    constexpr int kPushes = 250;
    // Each step changes every byte: the most a step can hold.
    for (int n = 0; n < kPushes; ++n)
        history.Push("Read from Radio", Filled(static_cast<uint8_t>(n)), Filled(static_cast<uint8_t>(n + 1)));
    ASSERT_EQ(history.Count(), TDocumentHistory::kKeptSteps);
    EXPECT_LE(history.HeldBytes(), TDocumentHistory::kKeptSteps * (2 * kImageSize + 256));
    TMap image = Filled(kPushes);
    int undone = 0;
    while (history.Undo(image)) ++undone;
    EXPECT_EQ(undone, static_cast<int>(TDocumentHistory::kKeptSteps));
    EXPECT_TRUE(image == Filled(kPushes - TDocumentHistory::kKeptSteps));
    EXPECT_FALSE(history.IsClean());  // the opened state went with the oldest steps
}

// Undo rests on this: an image the document was encoded into decodes to a
// document that encodes back to the same bytes, uninterpreted bits included.
TEST(DocumentHistory, DocumentImagesSurviveDecodingByteForByte) {
    std::mt19937 random(72);
    for (int round = 0; round < 20; ++round) {
        TMap72 image;
        for (auto& byte : image.Data()) byte = static_cast<uint8_t>(random());
        TQVmem doc;
        image.Decode(doc);
        image.Encode(doc);
        TQVmem again;
        image.Decode(again);
        TMap72 back;
        back.Assign(image);
        back.Encode(again);
        ASSERT_TRUE(back == image) << "round " << round;
    }
}

class SessionHistoryTest : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(dir / "NewFile"); }
    void TearDown() override { EXPECT_EQ(prompts.unscripted, 0) << "a question or dialog the test did not expect"; }
    std::string DataFile(const std::string& name, const std::string& serial) {
        TQVmem doc;
        doc.SetDefaults();
        doc.SerialNumber = serial;
        TMap72 image;
        // Bits the program does not interpret ride along.
        for (int i = 0x0FF0; i < kImageSize; ++i) image.Data()[i] = static_cast<uint8_t>(i);
        const std::string path = (dir / name).string();
        EXPECT_TRUE(SaveDataFile(path, doc, image).ok);
        return path;
    }
    static std::string Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    TDocumentSession Session() { return TDocumentSession(prompts, {(dir / "NewFile").string(), (dir / "default.Q72").string()}); }

    const ScratchFolder scratch{"history"};
    const fs::path& dir = scratch.Path();
    ScriptedPrompts prompts;
};

// Each way the session records a change: undo and a save write the file as it was
// before the change, redo gives the document after it; the modified flag is set
// by a change, or cleared by one that ends as loaded, and cleared again by undo.
TEST_F(SessionHistoryTest, EachChangeUndoesToTheBytesBefore) {
    const std::string site = DataFile("site.Q72", "1B010001");
    const std::string other = DataFile("other.Q72", "1B010002");
    struct Case {
        const char* what;
        std::function<void(TDocumentSession&)> change;
        bool modifiedAfter;
    };
    const Case kCases[] = {
        {"a grid change",
         [](TDocumentSession& s) {
             s.GridChannels.Items(4).RxFrequency = TDecimal{1, 146500, 0, 0};
             EXPECT_TRUE(s.CommitGrid("Frequency Receive of channel 5", {5, 4}));
         },
         true},
        {"an import of channels",
         [](TDocumentSession& s) {
             TQVmem imported = s.Doc;
             imported.Channels.Items(9).InUse = 1;
             imported.Channels.Items(9).CwId = "AB1CD";
             s.ChangeDocument("Import Channels", imported);
             EXPECT_EQ(s.GridChannels, s.Doc.Channels);
         },
         true},
        {"a dialog's values",
         [](TDocumentSession& s) {
             const ChangeStart start = s.StartChange();
             s.Doc.SerialNumber = "1B019999";
             s.Doc.ChannelStep = 1;
             s.Record("Common", start);
         },
         true},
        {"a document taken whole as loaded",
         [&other](TDocumentSession& s) {
             const ChangeStart start = s.StartChange();
             ASSERT_TRUE(OpenDataFile(other, s.Doc, s.Image).ok);
             s.GridChannels = s.Doc.Channels;
             s.Record("Read from Radio", start, {}, StepEnd::Loaded);
         },
         false},
    };
    for (const Case& c : kCases) {
        TDocumentSession s = Session();
        s.StartUp(site);
        const std::string opened = Bytes(site);
        c.change(s);
        const TMap72 after = s.DocumentImage();
        EXPECT_EQ(s.Modified, c.modifiedAfter) << c.what;
        ASSERT_TRUE(s.History.CanUndo()) << c.what;

        ASSERT_TRUE(s.Undo()) << c.what;
        EXPECT_EQ(s.GridChannels, s.Doc.Channels) << c.what;
        EXPECT_FALSE(s.Modified) << c.what;  // as the file was opened
        s.Modified = true;
        ASSERT_TRUE(s.Save()) << c.what;
        EXPECT_EQ(Bytes(site), opened) << c.what;

        ASSERT_TRUE(s.Redo()) << c.what;
        EXPECT_TRUE(s.DocumentImage() == after) << c.what;
        EXPECT_TRUE(s.Modified) << c.what;  // neither as saved last nor as loaded before that save
    }
}

TEST_F(SessionHistoryTest, UnchangedChannelsMakeNoStep) {
    TDocumentSession s = Session();
    s.StartUp(DataFile("site.Q72", "1B010001"));
    EXPECT_FALSE(s.CommitGrid("Channel changes"));
    EXPECT_FALSE(s.ChangeDocument("Import Channels", s.Doc));
    EXPECT_FALSE(s.History.CanUndo());
    EXPECT_FALSE(s.Modified);
}

TEST_F(SessionHistoryTest, SavesMarkTheCleanStateAndLoadsStartAfresh) {
    const std::string site = DataFile("site.Q72", "1B010001");
    const std::string other = DataFile("other.Q72", "1B010002");
    TDocumentSession s = Session();
    s.StartUp(site);
    const std::string openedCw = s.Doc.Channels.Items(0).CwId;
    auto change = [&s](const std::string& cw) {
        TQVmem changed = s.Doc;
        changed.Channels.Items(0).CwId = cw;
        s.ChangeDocument("CW", changed);
    };
    change("A");
    ASSERT_TRUE(s.Save());
    EXPECT_FALSE(s.Modified);
    change("B");
    EXPECT_TRUE(s.Modified);
    s.Undo();
    EXPECT_FALSE(s.Modified);  // as saved
    s.Undo();
    EXPECT_TRUE(s.Modified);  // as opened, but not as saved
    EXPECT_EQ(s.Doc.Channels.Items(0).CwId, openedCw);

    // Saved in the middle of a change (a band change that asks to save first), the
    // file holds a state between the step's two ends: neither is clean then.
    s.Redo();
    const ChangeStart start = s.StartChange();
    s.Doc.Channels.Items(0).CwId = "MID";
    ASSERT_TRUE(s.Save());
    ASSERT_TRUE(OpenDataFile(other, s.Doc, s.Image).ok);
    s.Record("Common", start, {}, StepEnd::Loaded);
    EXPECT_FALSE(s.Modified);  // as the template loaded
    s.Undo();
    EXPECT_TRUE(s.Modified);

    prompts.answers = {SaveAnswer::No};
    prompts.paths = {other};
    ASSERT_TRUE(s.Open());
    EXPECT_FALSE(s.History.CanUndo());
    EXPECT_FALSE(s.History.CanRedo());
    change("C");
    ASSERT_TRUE(s.History.CanUndo());
    prompts.answers = {SaveAnswer::No};
    ASSERT_TRUE(s.NewDocument());
    prompts.errors.clear();  // no template for the band here
    EXPECT_FALSE(s.History.CanUndo());
}

}  // namespace
