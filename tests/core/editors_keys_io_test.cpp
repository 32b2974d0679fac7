/*
 * Checks the function key and programmable I/O line rules, and the two editors built on them: how
 * list indexes map to stored codes and back, which choice greys another control, the rule that
 * binary message lines need a trigger, and how unknown stored values open and are written back.
 * The rule tests call pfkey and pio directly. The editor tests drive PfKeyEditor and PioEditor
 * through an EditorSession and read the document only after Ok, which writes nothing while the
 * editor's check fails.
 */
#include <gtest/gtest.h>

#include <array>

#include "editors/editor_registry.h"
#include "editors/editor_session.h"
#include "editor_session_support.h"
#include "editors/pfkey_rules.h"
#include "editors/pio_rules.h"
#include "model/code_tables.h"

// The short-press list has 37 items, ending with two momentary functions at indexes 35 and 36; the
// long-press list has 35.
TEST(FunctionKeyRules, ShortPressListEndsWithTheMomentaryFunctions) {
    const auto items = pfkey::ShortItems();
    ASSERT_EQ(items.size(), 37u);
    EXPECT_EQ(items[34], "Encryption Code");
    EXPECT_EQ(items[35], "Monitor M");
    EXPECT_EQ(items[36], "Test Tone M");
    EXPECT_EQ(pfkey::LongItems().size(), 35u);
}

TEST(FunctionKeyRules, StoredShortPressAndIndexTravelBothWays) {
    struct Case { int stored; int index; };
    // Indexes 0..34 are stored as they are, while the two momentary items are stored as 128 and
    // 129.
    const Case cases[] = {{0, 0}, {24, 24}, {34, 34}, {128, 35}, {129, 36}};
    for (auto c : cases) {
        EXPECT_EQ(pfkey::ShortIndexFromStored(c.stored), c.index) << c.stored;
        EXPECT_EQ(pfkey::ShortStoredFromIndex(c.index), c.stored) << c.index;
    }
}

TEST(FunctionKeyRules, UnknownStoredShortPressOpensAsEncryptionCode) {
    // Each of these stored values has no item and opens at index 34.
    for (int stored : {35, 50, 127, 130, 255, -1})
        EXPECT_EQ(pfkey::ShortIndexFromStored(stored), 34) << stored;
}

TEST(FunctionKeyRules, OnlyMomentaryShortPressLocksTheLongPress) {
    // Only the momentary indexes 35 and 36 lock the long press.
    EXPECT_FALSE(pfkey::LongPressLocked(0));
    EXPECT_FALSE(pfkey::LongPressLocked(34));
    EXPECT_TRUE(pfkey::LongPressLocked(35));
    EXPECT_TRUE(pfkey::LongPressLocked(36));
}

TEST(IoLineRules, NamedIndexesMatchTheFunctionList) {
    const auto io = codes::IoFunctions();
    EXPECT_STREQ(io[pio::kBin0], "CW Message Bin 0");
    EXPECT_STREQ(io[pio::kBin2], "CW Message Bin 2");
    EXPECT_STREQ(io[pio::kBinTrig], "CW Message Bin Trig");
    EXPECT_STREQ(io[pio::kMonitorM], "Monitor M");
    EXPECT_STREQ(io[pio::kTestToneM], "Test Tone M");
    EXPECT_STREQ(io[pio::kFirstOutput], "Remote Enb");
}

TEST(IoLineRules, ChoicesAndStoredPairsTravelBothWays) {
    struct Case { pio::Line line; pio::StoredLine stored; };
    // A Line is a list index and an active-high flag; a stored pair is a flag and a number. Inputs
    // up to index 79 are stored as flag 0 and the same number. The two momentary items use flag 1
    // with numbers 0 and 1. Outputs store their index minus two and carry the polarity as the
    // flag, so Busy at 83, active high, becomes {1, 81}.
    const Case cases[] = {
        {{0, false}, {0, 0}},     // None
        {{54, false}, {0, 54}},   // Reset
        {{79, false}, {0, 79}},   // Encryption Code
        {{80, false}, {1, 0}},    // Monitor M
        {{81, false}, {1, 1}},    // Test Tone M
        {{82, false}, {0, 80}},   // Remote Enb
        {{83, true}, {1, 81}},    // Busy, active high
        {{97, true}, {1, 95}},    // TX PD Det, the last output
    };
    for (auto c : cases) {
        EXPECT_EQ(pio::StoredFromLine(c.line), c.stored) << c.line.index;
        EXPECT_EQ(pio::LineFromStored(c.stored), c.line) << c.line.index;
    }
}

TEST(IoLineRules, InputsLoadWithoutPolarityAndUnknownPairsSelectNothing) {
    // A stored number past 95 or below 0 opens with index -1, meaning no selection.
    EXPECT_EQ(pio::LineFromStored({1, 5}), (pio::Line{5, false}));  // flag ignored on inputs
    EXPECT_EQ(pio::LineFromStored({0, 96}).index, -1);               // past "TX PD Det"
    EXPECT_EQ(pio::LineFromStored({0, -3}).index, -1);
}

TEST(IoLineRules, OnlyOutputsTakeActiveHigh) {
    // Only output lines take active high; 54 and Test Tone M are inputs.
    EXPECT_FALSE(pio::HighEnabled(54));
    EXPECT_FALSE(pio::HighEnabled(pio::kTestToneM));
    EXPECT_TRUE(pio::HighEnabled(pio::kFirstOutput));
    EXPECT_TRUE(pio::HighEnabled(97));
}

TEST(IoLineRules, BinaryMessageLinesNeedATrigger) {
    using Lines = std::array<int, pio::kLineCount>;
    struct Case { Lines lines; bool refused; };
    // A Bin line (29 to 31) on any of the lines is refused unless some line holds the trigger
    // (32). A trigger alone passes, and so do 28 and 33 next to them.
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0, 0, 0}, false},
        {{0, 30, 0, 0, 0, 0, 0, 0}, true},    // Bin 1 alone
        {{29, 31, 0, 0, 0, 0, 0, 0}, true},   // Bin 0 and 2
        {{0, 30, 0, 0, 0, 0, 0, 32}, false},  // trigger on any line
        {{32, 0, 0, 0, 0, 0, 0, 0}, false},   // a trigger alone is fine
        {{28, 33, 0, 0, 0, 0, 0, 0}, false},  // neighbours of the binary lines
    };
    for (const auto& c : cases)
        EXPECT_EQ(pio::CheckBinaryRule(c.lines), c.refused ? pio::kBinTrigMessage : "")
            << c.lines[0] << "," << c.lines[1];
    EXPECT_STREQ(pio::kBinTrigMessage,
                 "Please choose \"CW Message Bin Trig\",\r\nwhen you choose \"CW Message Bin (0-2)\"");
}

// The editors as a user drives them: through their tables and an editor session.
namespace {

using editors::EditorSession;
using editors::EntryResult;


// Control names count from 1, so cmbFKS3 is PfKeyShort[2]. A momentary short press resets the long
// press to None and disables it, and OK stores the code 129 and 0.
TEST(FunctionKeyEditor, MomentaryShortPressGreysTheLongPressAndStoresItsCode) {
    TQVmem doc;
    doc.PfKeyLong[2] = 5;
    EditorSession s(editors::PfKeyEditor(), doc);
    EXPECT_EQ(Shown(s, "cmbFKL3"), "CTCSS/DCS Dec Toggle");
    ASSERT_EQ(Enter(s, "cmbFKS3", "Test Tone M"), EntryResult::Taken);
    EXPECT_EQ(Shown(s, "cmbFKL3"), "None");
    EXPECT_FALSE(s.Enabled(At(s, "cmbFKL3")));
    EXPECT_EQ(Enter(s, "cmbFKL3", "Reset"), EntryResult::Disabled);
    bool modified = false;
    ASSERT_FALSE(s.Ok(modified));
    EXPECT_TRUE(modified);
    EXPECT_EQ(doc.PfKeyShort[2], 129);
    EXPECT_EQ(doc.PfKeyLong[2], 0);

    EditorSession again(editors::PfKeyEditor(), doc);
    EXPECT_EQ(Shown(again, "cmbFKS3"), "Test Tone M");
    // Choosing a non-momentary item enables the long press again.
    ASSERT_EQ(Enter(again, "cmbFKS3", "Reset"), EntryResult::Taken);
    EXPECT_TRUE(again.Enabled(At(again, "cmbFKL3")));
}

// A short press with no item opens as Encryption Code, and OK writes 34 in place of 50. A long
// press with no item shows nothing and keeps its 77.
TEST(FunctionKeyEditor, OpensUnknownValuesWithoutLosingThem) {
    TQVmem doc;
    doc.PfKeyShort[0] = 50;
    doc.PfKeyLong[1] = 77;
    EditorSession s(editors::PfKeyEditor(), doc);
    EXPECT_EQ(Shown(s, "cmbFKS1"), "Encryption Code");
    EXPECT_EQ(Shown(s, "cmbFKL2"), "");  // no item: the box shows no selection
    bool modified = false;
    ASSERT_FALSE(s.Ok(modified));
    EXPECT_EQ(doc.PfKeyShort[0], 34);  // the box shows what OK keeps
    EXPECT_EQ(doc.PfKeyLong[1], 77);
}

TEST(FunctionKeyEditor, OkWithoutChangeLeavesTheDocumentUnmodified) {
    TQVmem doc;
    doc.SetDefaults();
    // The defaults plus a stored momentary 128 survive a plain OK; modified stays false.
    doc.PfKeyShort[4] = 128;
    EditorSession s(editors::PfKeyEditor(), doc);
    bool modified = false;
    ASSERT_FALSE(s.Ok(modified));
    EXPECT_FALSE(modified);
}

TEST(IoEditor, BinaryMessageLineWithoutTriggerIsRefusedAndWritesNothing) {
    TQVmem doc;
    EditorSession s(editors::PioEditor(), doc);
    ASSERT_EQ(Enter(s, "cmbPIO2", "CW Message Bin 1"), EntryResult::Taken);
    bool modified = false;
    const auto failure = s.Ok(modified);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->message, pio::kBinTrigMessage);
    EXPECT_EQ(doc, TQVmem());
    EXPECT_FALSE(modified);

    ASSERT_EQ(Enter(s, "cmbPIO7", "CW Message Bin Trig"), EntryResult::Taken);
    ASSERT_FALSE(s.Ok(modified));
    EXPECT_EQ(doc.PioFunction[1], 30);
    EXPECT_EQ(doc.PioFunction[6], 32);
}

TEST(IoEditor, LinesTravelAsPairsAndReopenAsChosen) {
    struct Case { const char* function; const char* high; int flag; int number; };
    // Busy keeps flag 1 only when the box is ticked, while the two momentary items always store
    // flag 1 with a box that shows 0; reopening shows the same function and box.
    const Case cases[] = {
        {"Busy", "1", 1, 81},
        {"Busy", "0", 0, 81},
        {"Encryption Code", "0", 0, 79},
        {"Monitor M", "0", 1, 0},
        {"Test Tone M", "0", 1, 1},
    };
    for (const Case& c : cases) {
        TQVmem doc;
        EditorSession s(editors::PioEditor(), doc);
        ASSERT_EQ(Enter(s, "cmbPIO4", c.function), EntryResult::Taken) << c.function;
        if (*c.high == '1') {
            ASSERT_EQ(Enter(s, "ckbAH4", c.high), EntryResult::Taken);
        }
        bool modified = false;
        ASSERT_FALSE(s.Ok(modified));
        EXPECT_EQ(doc.PioActiveHigh[3], c.flag) << c.function;
        EXPECT_EQ(doc.PioFunction[3], c.number) << c.function;
        EditorSession again(editors::PioEditor(), doc);
        EXPECT_EQ(Shown(again, "cmbPIO4"), c.function);
        EXPECT_EQ(Shown(again, "ckbAH4"), c.high) << c.function;
    }
}

// Choosing an input clears active high and disables the box, so entering it returns Disabled.
TEST(IoEditor, InputFunctionClearsAndGreysActiveHigh) {
    TQVmem doc;
    doc.PioActiveHigh[0] = 1;
    doc.PioFunction[0] = 81;  // Busy, active high
    EditorSession s(editors::PioEditor(), doc);
    EXPECT_EQ(Shown(s, "ckbAH1"), "1");
    EXPECT_TRUE(s.Enabled(At(s, "ckbAH1")));
    ASSERT_EQ(Enter(s, "cmbPIO1", "Reset"), EntryResult::Taken);
    EXPECT_EQ(Shown(s, "ckbAH1"), "0");
    EXPECT_FALSE(s.Enabled(At(s, "ckbAH1")));
    EXPECT_EQ(Enter(s, "ckbAH1", "1"), EntryResult::Disabled);
}

TEST(IoEditor, UnknownStoredPairIsKept) {
    TQVmem doc;
    // The stored number 120 has no item, so the box shows nothing and OK leaves both values and
    // the modified flag as they were.
    doc.PioActiveHigh[5] = 1;
    doc.PioFunction[5] = 120;
    EditorSession s(editors::PioEditor(), doc);
    EXPECT_EQ(Shown(s, "cmbPIO6"), "");
    bool modified = false;
    ASSERT_FALSE(s.Ok(modified));
    EXPECT_FALSE(modified);
    EXPECT_EQ(doc.PioActiveHigh[5], 1);
    EXPECT_EQ(doc.PioFunction[5], 120);
}

}  // namespace
