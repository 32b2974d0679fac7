// The dealer and factory editors driven as a user types: compensation values,
// the standby offset raster, the management lists and serial number, the PLL
// units, and the management editor's band follow-up.
#include <gtest/gtest.h>

#include "default_document.h"
#include "editor_session_support.h"
#include "editors/editor_registry.h"
#include "editors/editor_session.h"
#include "editors/factory_fields.h"
#include "follow_up_fixture.h"

using namespace editors;

namespace {

// What a field of a fresh factory-mode session shows after the text was typed into it.
std::string TypedIn(const EditorDef& def, TQVmem doc, const std::string& control, const std::string& text) {
    // The document is taken by value, so typing never reaches the caller's document; factory mode
    // is used so that dealer and factory fields take input.
    EditorSession s(def, doc, TAccessMode::Factory);
    return Type(s, control, text);
}

// Compensation fields keep a sign and digits, clamp to -128..127, and give 0 for text that is no
// signed number: "1a2" drops the letter and becomes 12, while "5-" and a lone "+" become 0.
TEST(CompEditor, TypedValuesAreClampedSignedWholeNumbers) {
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {{"-200", "-128"}, {"300", "127"}, {"+5", "5"}, {"-7", "-7"}, {"5-", "0"}, {"+", "0"}, {"1a2", "12"}};
    for (const auto& c : cases) EXPECT_EQ(TypedIn(CompEditor(), DefaultDocument(), "edtMDAN3", c.typed), c.shown) << c.typed;
}

// A dealer session over every compensation table: hints name the table and its point, and the
// fixed point shows its stored 42 but takes no input. Control names count from 1 and slots from 0,
// so edtRs14 writes CompTable1[13] and edtMDCSN47 writes CtcssDeviation2[46].
TEST(CompEditor, EveryTableAndToneReachesItsDocumentSlot) {
    TQVmem doc = DefaultDocument();
    doc.CompTable10[5] = 42;  // the fixed +20 point
    EditorSession s(CompEditor(), doc, TAccessMode::Dealer);
    EXPECT_EQ(s.Hint(At(s, "edtRs1")), "Edit Repeat Sensitivity (-30)");
    EXPECT_EQ(s.Hint(At(s, "edtMDDN14")), "Edit Maximum Deviation(DCS) Narrow(+100)");
    EXPECT_EQ(s.Hint(At(s, "edtSqlL4")), "Edit Squelch Level (+0)");
    EXPECT_EQ(s.Hint(At(s, "edtMDCSN47")), "Edit Maximum Deviation(CTCSS) Narrow");
    EXPECT_EQ(s.DisplayText(At(s, "edtMDDN6")), "42");
    EXPECT_EQ(s.Enter(At(s, "edtMDDN6"), "1"), EntryResult::Disabled);
    ASSERT_EQ(s.Enter(At(s, "edtRs14"), "-1"), EntryResult::Taken);
    ASSERT_EQ(s.Enter(At(s, "edtMDDN7"), "7"), EntryResult::Taken);
    ASSERT_EQ(s.Enter(At(s, "edtMDCSW1"), "11"), EntryResult::Taken);
    ASSERT_EQ(s.Enter(At(s, "edtMDCSN47"), "-47"), EntryResult::Taken);
    bool modified = false;
    // Ok returns no failure and raises modified, because four values changed; the fixed point's 42
    // is still there afterwards.
    ASSERT_FALSE(s.Ok(modified));
    EXPECT_TRUE(modified);
    EXPECT_EQ(doc.CompTable1[13], -1);
    EXPECT_EQ(doc.CompTable10[6], 7);
    EXPECT_EQ(doc.CompTable10[5], 42);
    EXPECT_EQ(doc.CtcssDeviation1[0], 11);
    EXPECT_EQ(doc.CtcssDeviation2[46], -47);
}

// With channel step 0, 12.5 stays, 12.3 and 12.6 move to the nearest 5 kHz, and 7.5 rounds away
// from zero to 10. With step 1, 12.3 becomes 12.5 and 7.5 stays. An input of 1500 is clamped to
// 1000, and a comma or a trailing " kHz" is accepted.
TEST(FreqOffsetEditor, KilohertzSnapToTheChannelRaster) {
    const struct {
        int channelStep;
        const char* typed;
        const char* shown;
    } cases[] = {{0, "12.6", "15.000 kHz"}, {0, "12.3", "10.000 kHz"}, {0, "12.5", "12.500 kHz"},
                 {0, "1500", "1000.000 kHz"}, {1, "12.3", "12.500 kHz"}, {1, "7,5 kHz", "7.500 kHz"},
                 {0, "7.5", "10.000 kHz"}};  // a half step rounds away from zero
    for (const auto& c : cases) {
        TQVmem doc = DefaultDocument();
        doc.ChannelStep = c.channelStep;
        EXPECT_EQ(TypedIn(FreqOffsetEditor(), doc, "edtTRFreq", c.typed), c.shown) << c.typed;
    }
    // The offset is stored in hertz: 6250 shows as 6.250 kHz, and typing 112.5 stores 112500.
    TQVmem doc = DefaultDocument();
    doc.StandbyTxOffset = 6250;
    EditorSession s(FreqOffsetEditor(), doc, TAccessMode::Dealer);
    EXPECT_EQ(s.DisplayText(0), "6.250 kHz");
    ASSERT_EQ(s.Enter(0, "112.5"), EntryResult::Taken);
    bool modified = false;
    ASSERT_FALSE(s.Ok(modified));
    EXPECT_EQ(doc.StandbyTxOffset, 112500);
}

TEST(PllEditor, MegahertzAreStoredInHertz) {
    // Megahertz are clamped at 99.99, so 120 shows 99.990000, and an empty field gives 0.
    EXPECT_EQ(TypedIn(PllEditor(), DefaultDocument(), "edtIFreq", "120"), "99.990000 MHz");
    EXPECT_EQ(TypedIn(PllEditor(), DefaultDocument(), "edtRRFreq", ""), "0.000000 MHz");
    EXPECT_EQ(TypedIn(PllEditor(), DefaultDocument(), "edtRRFreq", "21,4 MHz"), "21.400000 MHz");
    TQVmem doc = DefaultDocument();
    // 12800001 Hz needs all six decimals to show; this field is left untouched and must hold the
    // same hertz after OK.
    doc.RxReferenceFrequency = 12800001;
    EditorSession s(PllEditor(), doc, TAccessMode::Factory);
    EXPECT_EQ(s.DisplayText(At(s, "edtRRFreq")), "12.800001 MHz");
    ASSERT_EQ(s.Enter(At(s, "edtTRFreq"), "14.4"), EntryResult::Taken);
    bool modified = false;
    ASSERT_FALSE(s.Ok(modified));
    EXPECT_EQ(doc.TxReferenceFrequency, 14400000);
    EXPECT_EQ(doc.RxReferenceFrequency, 12800001) << "a value left alone keeps its hertz";
}

// An accepted serial is stored upper-cased, and a refused one as eight zeros. In these cases,
// seven characters, a letter first, A, O, P or T second, 00 in the third and fourth places, or
// 0000 last are refused. In user mode the field is disabled.
TEST(ManageEditor, SerialNumberRule) {
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {{"1A010001", "00000000"}, {"1O010001", "00000000"}, {"1P010001", "00000000"},
                 {"2B120034", "2B120034"}, {"2b120034", "2B120034"}, {"2S990001", "2S990001"},
                 {"2B000034", "00000000"}, {"2B120000", "00000000"}, {"2T120034", "00000000"},
                 {"2B12003", "00000000"},  {"AB120034", "00000000"}};
    for (const auto& c : cases) {
        TQVmem doc = DefaultDocument();
        EditorSession s(ManageEditor(), doc, TAccessMode::Factory);
        ASSERT_EQ(s.Enter(At(s, "edtSNumber"), c.typed), EntryResult::Taken);
        bool modified = false;
        ASSERT_FALSE(s.Ok(modified));
        EXPECT_EQ(doc.SerialNumber, c.stored) << c.typed;
    }
    TQVmem doc = DefaultDocument();
    EditorSession user(ManageEditor(), doc, TAccessMode::Normal);
    EXPECT_EQ(user.Enter(At(user, "edtSNumber"), "2B120034"), EntryResult::Disabled);
}

// Without the 100 W unit the type list has only two items, so a stored 2 shows no selection and
// "100W" is an unknown item. OK then leaves TxPowerType at 2 and modified false, so a box without
// a selection writes nothing.
TEST(ManageEditor, HundredWattTypeOnlyWithTheUnitInstalled) {
    TQVmem doc = DefaultDocument();
    doc.PaUnit100W = 0;
    doc.TxPowerType = 2;
    EditorSession without(ManageEditor(), doc, TAccessMode::Factory);
    const auto type = At(without, "cmbTPType");
    EXPECT_EQ(without.Items(type), (std::vector<std::string>{"50W", "25W"}));
    EXPECT_EQ(without.DisplayText(type), "") << "a stored 100 W type leaves the box without a selection";
    EXPECT_EQ(without.Enter(type, "100W"), EntryResult::UnknownItem);
    bool modified = false;
    ASSERT_FALSE(without.Ok(modified));
    EXPECT_EQ(doc.TxPowerType, 2);
    EXPECT_FALSE(modified);

    doc.PaUnit100W = 1;
    // type is the index from the other session; both use ManageEditor, so it names the same box.
    EditorSession with(ManageEditor(), doc, TAccessMode::Factory);
    EXPECT_EQ(with.DisplayText(type), "100W");
    // Power fields drop the unit and clamp to 99 W; "W" alone gives 0.
    EXPECT_EQ(TypedIn(ManageEditor(), doc, "edtATPowH", "12W"), "12 W");
    EXPECT_EQ(TypedIn(ManageEditor(), doc, "edtATPowM", "150"), "99 W");
    EXPECT_EQ(TypedIn(ManageEditor(), doc, "edtATPowL", "W"), "0 W");
}

// Changing destination asks first: declining keeps both boxes, and re-entering the shown text asks
// nothing. Once accepted, the type list is that destination's list. The type stays if the new list
// has it, otherwise the first item is selected: UHF-I falls to VHF-A under CE, while UHF-CS
// survives the return to CHN. OK stores CHN as 4 and UHF-CS as 5.
TEST(ManageEditor, DestinationDecidesTheFrequencyTypes) {
    TQVmem doc = DefaultDocument();
    doc.Destination = 1;     // FCC
    doc.FrequencyType = 3;   // UHF-D
    EditorSession s(ManageEditor(), doc, TAccessMode::Factory);
    const auto type = At(s, "cmbFType");
    const auto dest = At(s, "cmbDest");
    EXPECT_EQ(s.DisplayText(type), "UHF-D");
    std::vector<std::string> asked;
    const Confirm no = [&](const std::string& q) { asked.push_back(q); return false; };
    const Confirm yes = [&](const std::string& q) { asked.push_back(q); return true; };

    EXPECT_EQ(s.Enter(dest, "CHN", no), EntryResult::Declined);
    EXPECT_EQ(s.DisplayText(dest), "FCC");
    EXPECT_EQ(s.DisplayText(type), "UHF-D");
    EXPECT_EQ(s.Enter(dest, "FCC", no), EntryResult::Taken) << "the same text asks nothing";
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], "Change frequency band?\r\nFrequencies will be invalid");

    ASSERT_EQ(s.Enter(dest, "CHN", yes), EntryResult::Taken);
    EXPECT_EQ(s.Items(type), (std::vector<std::string>{"VHF-C", "UHF-CS", "UHF-I"}));
    EXPECT_EQ(s.DisplayText(type), "VHF-C");
    ASSERT_EQ(s.Enter(type, "UHF-I", yes), EntryResult::Taken);
    ASSERT_EQ(s.Enter(dest, "CE", yes), EntryResult::Taken);
    EXPECT_EQ(s.DisplayText(type), "VHF-A") << "UHF-I is no CE band";
    ASSERT_EQ(s.Enter(type, "UHF-CS", yes), EntryResult::Taken);
    ASSERT_EQ(s.Enter(dest, "CHN", yes), EntryResult::Taken);
    EXPECT_EQ(s.DisplayText(type), "UHF-CS") << "kept where the new list has it";
    bool modified = false;
    ASSERT_FALSE(s.Ok(modified));
    EXPECT_EQ(doc.Destination, 4);
    EXPECT_EQ(doc.FrequencyType, 5);
}

// The template has band and type 4 plus a serial and low power that mark whether it was loaded.
// mine has destination 1, band and type 3, and its own serial; the tests show the session starts
// from it.
class ManageFollowUpTest : public FollowUpFixture {
protected:
    void SetUp() override {
        TQVmem uhff = DefaultDocument();
        uhff.BandSelect = uhff.FrequencyType = 4;
        uhff.SerialNumber = "TEMPLATE";
        uhff.AdjustedTxPowerLow = 7;
        TQVmem mine = DefaultDocument();
        mine.Destination = 1;
        mine.BandSelect = mine.FrequencyType = 3;
        mine.SerialNumber = "2B120034";
        Prepare("QV72uhff.Q72", uhff, mine);
    }
    // Run types each pair into a factory-mode manage session and returns the refresh the follow-up
    // chose. modifiedBefore says whether there was unsaved work; the session stays between calls.
    Refresh Run(const std::vector<std::pair<const char*, const char*>>& pairs, bool modifiedBefore) {
        return TypeAndFollowUp(ManageEditor(), TAccessMode::Factory, pairs, modifiedBefore);
    }
};

// Selecting UHF-F with nothing unsaved loads the template without a question and asks for a full
// refresh. The grid shows the loaded channels, destination ends as 3, and the session stays
// unmodified.
TEST_F(ManageFollowUpTest, FrequencyTypeChangeLoadsTheBandsTemplate) {
    EXPECT_EQ(Run({{"cmbFType", "UHF-F"}, {"cmbDest", "JP"}}, false), Refresh::Full);
    EXPECT_EQ(prompts.questions, 0);
    EXPECT_EQ(session.Doc.SerialNumber, "TEMPLATE");
    EXPECT_EQ(session.Doc.BandSelect, 4);
    EXPECT_EQ(session.Doc.FrequencyType, 4);
    EXPECT_EQ(session.Doc.Destination, 3);
    EXPECT_FALSE(session.Modified);
    EXPECT_EQ(session.GridChannels, session.Doc.Channels);
}

// Values typed in the same run are applied over the loaded template: the template's low power
// arrives, and the typed serial and high power are kept on top, so the session counts as modified.
TEST_F(ManageFollowUpTest, ValuesTypedWithTheBandChangeGoOnTopOfTheTemplate) {
    Run({{"edtSNumber", "3C010002"}, {"edtATPowH", "40"}, {"cmbFType", "UHF-F"}}, false);
    EXPECT_EQ(session.Doc.AdjustedTxPowerLow, 7) << "the template came in";
    EXPECT_EQ(session.Doc.FrequencyType, 4);
    EXPECT_EQ(session.Doc.SerialNumber, "3C010002");
    EXPECT_EQ(session.Doc.AdjustedTxPowerHigh, 40);
    EXPECT_TRUE(session.Modified) << "the document is no longer the template";
}

// With unsaved work, one save question comes first. Cancel keeps the session's document and its
// modified flag; Yes saves mine.Q72 with its old type 3 and then loads the template.
TEST_F(ManageFollowUpTest, UnsavedWorkIsOfferedForSavingFirst) {
    prompts.answers = {SaveAnswer::Cancel};
    Run({{"cmbFType", "UHF-F"}}, true);
    EXPECT_EQ(prompts.questions, 1);
    EXPECT_EQ(session.Doc.SerialNumber, "2B120034") << "Cancel keeps the document";
    EXPECT_EQ(session.Doc.FrequencyType, 3);
    EXPECT_TRUE(session.Modified);

    prompts.answers = {SaveAnswer::Yes};
    Run({{"cmbFType", "UHF-F"}}, true);
    TQVmem saved;
    TMap72 image;
    ASSERT_TRUE(OpenDataFile((dir / "mine.Q72").string(), saved, image).ok);
    EXPECT_EQ(saved.FrequencyType, 3) << "saved under the band the work was made for";
    EXPECT_EQ(session.Doc.SerialNumber, "TEMPLATE");
    EXPECT_EQ(session.Doc.FrequencyType, 4);
}

// A power change alone needs no refresh. A serial change asks for a full refresh without a
// question or a template, and the power typed in the first run is still there.
TEST_F(ManageFollowUpTest, SerialNumberChangeOnlyRedrawsTheWindow) {
    EXPECT_EQ(Run({{"edtATPowH", "40"}}, false), Refresh::None);
    EXPECT_EQ(Run({{"edtSNumber", "3C010002"}}, false), Refresh::Full);
    EXPECT_EQ(session.Doc.SerialNumber, "3C010002");
    EXPECT_EQ(session.Doc.AdjustedTxPowerHigh, 40);
    EXPECT_EQ(prompts.questions, 0);
}

}  // namespace
