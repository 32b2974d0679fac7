// The Common settings editor's table and rules, driven as a user types.
#include <gtest/gtest.h>

#include "editors/common_fields.h"
#include "editors/editor_registry.h"
#include "editors/editor_session.h"
#include "default_document.h"
#include "follow_up_fixture.h"

using namespace editors;

namespace {

// Types text into a field of a fresh Common session and returns what is shown
// and what OK stores.
struct Typed {
    std::string shown;
    TQVmem doc;
};
// The session edits the local doc in place. Ok is expected to return false here, and doc is copied
// out only after Ok, so out.doc holds what Ok wrote.
Typed TypeInto(const char* control, const char* text, TQVmem doc = DefaultDocument()) {
    EditorSession s(CommonEditor(), doc);
    const auto i = static_cast<std::size_t>(s.IndexOf(control));
    EXPECT_EQ(s.Enter(i, text), EntryResult::Taken) << control;
    Typed out{s.DisplayText(i), {}};
    bool modified = false;
    EXPECT_FALSE(s.Ok(modified));
    out.doc = doc;
    return out;
}

// Each case gives the typed text, the text shown after entry and the int Ok stores. For example,
// 45 typed into edtRTot shows 00:50 and stores 50. 1234 and 1235 in edtTFreq round to 1230 and
// 1240 Hz. 0 in edtRHTm rises to 0.5 sec. Empty edtRBTm shows 100 msec. 300 in edtSQ clamps to
// 255.
TEST(CommonEditor, ValueFieldsShowAndStoreTheirUnits) {
    struct Case {
        const char* control;
        const char* typed;
        const char* shown;
        int TQVmem::*member;
        int stored;
    };
    const Case cases[] = {
        {"edtVol", "12.5", "12.5 V", &TQVmem::VoltageAlertLevel, 160},
        {"edtVol", "12,5", "12.5 V", &TQVmem::VoltageAlertLevel, 160},
        {"edtBTot", "0545", "05:50", &TQVmem::BaseTot, 350},
        {"edtRTot", "45", "00:50", &TQVmem::RepeatTot, 50},
        {"edtRHTm", "0", "0.5 sec", &TQVmem::RepeatHoldTime, 5},
        {"edtTRDly", "12.3", "12.3 sec", &TQVmem::TotResetDelay, 123},
        {"edtTFreq", "1234", "1230 Hz", &TQVmem::TestToneFrequency, 1230},
        {"edtTFreq", "1235", "1240 Hz", &TQVmem::TestToneFrequency, 1240},
        {"edtTADly", "255", "260 msec", &TQVmem::TxAttenuatorDelay, 26},
        {"edtRBTm", "", "100 msec", &TQVmem::ReverseBurstTime, 100},
        {"edtSQ", "300", "255", &TQVmem::SquelchHysteresis, 255},
    };
    for (const Case& c : cases) {
        const Typed t = TypeInto(c.control, c.typed);
        EXPECT_EQ(t.shown, c.shown) << c.control << " " << c.typed;
        EXPECT_EQ(t.doc.*c.member, c.stored) << c.control << " " << c.typed;
    }
}

// Stored values load back in display units: 160 shows 12.5 V, 25 shows 250 msec and 350 shows
// 05:50. edtCDDly shows its value but is disabled, so Enter refuses it with Disabled.
TEST(CommonEditor, LoadsStoredValuesInTheirUnits) {
    TQVmem doc = DefaultDocument();
    doc.VoltageAlertLevel = 160;
    doc.TxAttenuatorDelay = 25;
    doc.BaseTot = 350;
    EditorSession s(CommonEditor(), doc);
    EXPECT_EQ(s.DisplayText(static_cast<std::size_t>(s.IndexOf("edtVol"))), "12.5 V");
    EXPECT_EQ(s.DisplayText(static_cast<std::size_t>(s.IndexOf("edtTADly"))), "250 msec");
    EXPECT_EQ(s.DisplayText(static_cast<std::size_t>(s.IndexOf("edtBTot"))), "05:50");
    EXPECT_EQ(s.DisplayText(static_cast<std::size_t>(s.IndexOf("edtCDDly"))), "0 msec");
    EXPECT_FALSE(s.Enabled(static_cast<std::size_t>(s.IndexOf("edtCDDly"))));
    EXPECT_EQ(s.Enter(static_cast<std::size_t>(s.IndexOf("edtCDDly")), "5"), EntryResult::Disabled);
}

// The band combo lists only the bands the destination offers. The stored band 0 is not among them,
// so the box shows the first item, and Ok writes BandSelect and FrequencyType as 1 and reports the
// document modified.
TEST(CommonEditor, BandBoxFollowsTheDestination) {
    TQVmem doc = DefaultDocument();
    doc.Destination = 4;  // CHN: VHF-C, UHF-CS, UHF-I
    doc.BandSelect = 0;   // VHF-A is not offered
    doc.FrequencyType = 0;
    EditorSession s(CommonEditor(), doc);
    const auto band = static_cast<std::size_t>(s.IndexOf("cmbBand"));
    EXPECT_EQ(s.Items(band), (std::vector<std::string>{"VHF-C", "UHF-CS", "UHF-I"}));
    EXPECT_EQ(s.DisplayText(band), "VHF-C");
    EXPECT_EQ(s.Hint(band), "Select Band Select (VHF-C/UHF-CSorI)");
    // UHF-D is not in this destination's item list, so the entry is refused and the shown band
    // stays.
    EXPECT_EQ(s.Enter(band, "UHF-D"), EntryResult::UnknownItem);
    bool modified = false;
    EXPECT_FALSE(s.Ok(modified));
    EXPECT_TRUE(modified);
    EXPECT_EQ(doc.BandSelect, 1);
    EXPECT_EQ(doc.FrequencyType, 1);
}

// Entering another band calls the confirm callback with kBandQuestion. A false answer gives
// Declined and leaves UHF-D shown. Entering the band already shown is Taken without calling the
// callback.
TEST(CommonEditor, BandChangeIsConfirmed) {
    TQVmem doc = DefaultDocument();
    doc.Destination = 1;
    doc.BandSelect = 3;
    EditorSession s(CommonEditor(), doc);
    const auto band = static_cast<std::size_t>(s.IndexOf("cmbBand"));
    std::string asked;
    auto no = [&](const std::string& q) { asked = q; return false; };
    EXPECT_EQ(s.Enter(band, "VHF-A", no), EntryResult::Declined);
    EXPECT_EQ(asked, kBandQuestion);
    EXPECT_EQ(s.DisplayText(band), "UHF-D");
    asked.clear();
    EXPECT_EQ(s.Enter(band, "UHF-D", no), EntryResult::Taken) << "the same band asks nothing";
    EXPECT_EQ(asked, "");
}

// A document with band edges 136 to 174 MHz, the given ChannelStep and channel 1 at the given
// receive and transmit frequencies.
TQVmem WithChannelsAt(int step, long long rxHz, long long txHz) {
    TQVmem doc = DefaultDocument();
    doc.BandLowerEdge = 136000000;
    doc.BandUpperEdge = 174000000;
    doc.ChannelStep = step;
    doc.Channels.Items(0).RxFrequency = TDecimal::FromHertz(rxHz);
    doc.Channels.Items(0).TxFrequency = TDecimal::FromHertz(txHz);
    return doc;
}

TEST(CommonEditor, StepChangeToFiveKilohertzSnapsChannels) {
    TQVmem doc = WithChannelsAt(1, 145002500, 145006250);
    doc.StandbyTxOffset = 997500;
    const Typed t = TypeInto("cmbCStep", "5KHz/6.25KHz", doc);
    EXPECT_EQ(t.doc.Channels.Items(0).RxFrequency.ToHertz(), 145005000);  // nearest 5 kHz, half away from zero
    EXPECT_EQ(t.doc.Channels.Items(0).TxFrequency.ToHertz(), 145006250);  // on the 6.25 kHz raster: stays
    EXPECT_EQ(t.doc.StandbyTxOffset, 1000000);

    // Going back to the 2.5 kHz step moves nothing, even frequencies that were snapped.
    const Typed back = TypeInto("cmbCStep", "2.5KHz/6.25KHz", WithChannelsAt(0, 145002500, 145007500));
    EXPECT_EQ(back.doc.Channels.Items(0).RxFrequency.ToHertz(), 145002500);  // the other way nothing moves
    EXPECT_EQ(back.doc.Channels.Items(0).TxFrequency.ToHertz(), 145007500);
}

// The main window's follow-up on a session with templates in a scratch folder.
class CommonFollowUpTest : public FollowUpFixture {
protected:
    // QV72vhfa.Q72 is prepared as the VHF-A template with serial TEMPLATE and band 0. The
    // session's own document has serial MINE, destination 1 and band 3.
    void SetUp() override {
        TQVmem vhf = DefaultDocument();
        vhf.BandSelect = 0;
        vhf.SerialNumber = "TEMPLATE";
        TQVmem mine = DefaultDocument();
        mine.Destination = 1;
        mine.BandSelect = mine.FrequencyType = 3;
        mine.SerialNumber = "MINE";
        Prepare("QV72vhfa.Q72", vhf, mine);
    }
    // Runs the editor with the band changed to VHF-A and OK, then the follow-up.
    Refresh ChangeBand(bool modifiedBefore) {
        return TypeAndFollowUp(CommonEditor(), TAccessMode::Normal, {{"cmbBand", "VHF-A"}}, modifiedBefore);
    }
};

// With no unsaved work the band change asks nothing and loads the template. The destination stays
// 1 while serial and band come from the template. The session ends unmodified, and the grid
// matches the new channels.
TEST_F(CommonFollowUpTest, BandChangeLoadsTheNewBandsTemplate) {
    EXPECT_EQ(ChangeBand(false), Refresh::Full);
    EXPECT_EQ(prompts.questions, 0);
    EXPECT_EQ(session.Doc.SerialNumber, "TEMPLATE");
    EXPECT_EQ(session.Doc.BandSelect, 0);
    EXPECT_EQ(session.Doc.FrequencyType, 0);
    EXPECT_EQ(session.Doc.Destination, 1);
    EXPECT_FALSE(session.Modified);
    EXPECT_EQ(session.GridChannels, session.Doc.Channels);
}

// With unsaved work the user is asked once. Cancel keeps the document and its modified flag. Yes
// writes mine.Q72 under the old band 3 before the template replaces the document.
TEST_F(CommonFollowUpTest, UnsavedWorkIsOfferedForSavingFirst) {
    prompts.answers = {SaveAnswer::Cancel};
    ChangeBand(true);
    EXPECT_EQ(prompts.questions, 1);
    EXPECT_EQ(session.Doc.SerialNumber, "MINE") << "Cancel keeps the document";
    EXPECT_EQ(session.Doc.BandSelect, 3);
    EXPECT_TRUE(session.Modified);

    prompts.answers = {SaveAnswer::Yes};
    ChangeBand(true);
    TQVmem saved;
    TMap72 image;
    ASSERT_TRUE(OpenDataFile((dir / "mine.Q72").string(), saved, image).ok);
    EXPECT_EQ(saved.SerialNumber, "MINE");
    EXPECT_EQ(saved.BandSelect, 3) << "saved under the band the work was made for";
    EXPECT_EQ(session.Doc.SerialNumber, "TEMPLATE");
    EXPECT_EQ(session.Doc.BandSelect, 0);
}

}  // namespace
