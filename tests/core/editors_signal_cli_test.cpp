// qv72-cli set and get on the signalling editors: cells, modes, the repeated
// tone check and the DCS follow-up.
#include <gtest/gtest.h>

#include "default_document.h"
#include "editor_cli_fixture.h"
#include "files/data_file.h"

namespace {

class SignalCliTest : public EditorCliTest {
protected:
    void SetUp() override {
        TQVmem doc = DefaultDocument();
        // The code word is set from the same code, so the entry holds a matching pair before any
        // editor reads it.
        doc.NsDcs.Items(1).Code = "023";
        doc.NsDcs.Items(1).CodeWord = DcsCodeWord("023");
        TChannel& ch = doc.Channels.Items(0);  // receives and sends non-standard DCS 2
        ch.DecodeToneKind = ch.EncodeToneKind = 2;
        ch.DecodeToneCode = ch.EncodeToneCode = 109;
        WriteInput(doc);
    }
};
// Dealer mode is needed because user mode refuses the non-standard tone fields. "1234,5" takes the
// comma as a decimal point and is stored as 9953, which reads back as 1234.6 Hz. "0545" becomes
// 345 seconds and shows as 05:45. An unset DCS entry shows an empty value.
TEST_F(SignalCliTest, SetTypesIntoEachEditorAndGetShowsIt) {
    ASSERT_EQ(Set("--mode dealer 2tone.edtTFreq11=1234,5 '2tone.cmbTFmt2=Plectron(Fast)' multitone.grdTone.1.1=C-100.0 "
                  "multitone.grdTone.3.6=v multitone.edtROccu=0545 nsctcss.edtCTC2=123.4 nsdcs.edtDCS3=017"),
              0)
        << Err();
    const TQVmem doc = Read("out.Q72");
    EXPECT_EQ(doc.TwoTones.Items(0).ToneA, 9953);
    EXPECT_EQ(doc.TwoTones.Items(1).Format, 3);
    EXPECT_EQ(doc.MtDecode1[0], 12);
    EXPECT_EQ(doc.MtOccupation2[2], 1);
    EXPECT_EQ(doc.RepeatOccupationTime, 345);
    EXPECT_EQ(doc.NsCtcss.Items(1).Tone, 1234);
    EXPECT_EQ(doc.NsDcs.Items(2).Code, "017");
    const CliRun got = Cli("get " + Path("out.Q72") +
                           " 2tone.edtTFreq11 multitone.grdTone.1.1 multitone.edtROccu nsctcss.edtCTC2 nsdcs.edtDCS4");
    EXPECT_EQ(got.out,
              "2tone.edtTFreq11=1234.6 Hz\nmultitone.grdTone.1.1=C-100.0\nmultitone.edtROccu=05:45\n"
              "nsctcss.edtCTC2=123.4\nnsdcs.edtDCS4=\n");
}

// Emptying entry 2 makes the follow-up clear the tone kinds and codes of channel 1 in both
// directions, because that channel referred to the entry, before the file is written.
TEST_F(SignalCliTest, EmptiedDcsEntrySwitchesOffTheChannelTones) {
    ASSERT_EQ(Set("nsdcs.edtDCS2="), 0) << Err();
    const TQVmem doc = Read("out.Q72");  // kept: the channel below refers into it
    const TChannel& ch = doc.Channels.Items(0);
    EXPECT_EQ(ch.DecodeToneKind, 0);
    EXPECT_EQ(ch.DecodeToneCode, 0);
    EXPECT_EQ(ch.EncodeToneKind, 0);
    EXPECT_EQ(ch.EncodeToneCode, 0);
}

// Each case writes to no.Q72, which must not appear. Exit 2 covers a greyed field, a cell text the
// grid does not offer and a row past 15. Exit 1 covers 100 and 100,0, the same tone twice, which
// the OK check refuses.
TEST_F(SignalCliTest, RefusalsWriteNothing) {
    struct Case { const char* pairs; int code; const char* message; };
    const Case cases[] = {
        {"nsctcss.edtCTC1=100", 2, "nsctcss.edtCTC1 cannot be changed in user mode"},
        {"--mode dealer nsctcss.edtCTC1=100 nsctcss.edtCTC4=100,0", 1, "Invalid value. Change the input value."},
        {"multitone.grdTone.1.1=C-100.1", 2, "is not a value of multitone.grdTone.1.1 (------- | C-"},
        {"multitone.grdTone.1.3=x", 2, "is not a value of multitone.grdTone.1.3 (- | v)"},
        {"multitone.grdTone.16.1=v", 2, "unknown key"},
        {"2tone.cmbTFmt1=Plectron", 2, "is not a value of 2tone.cmbTFmt1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Set(c.pairs, "no.Q72"), c.code) << c.pairs;
        EXPECT_NE(Err().find(c.message), std::string::npos) << c.pairs << ": " << Err();
        EXPECT_FALSE(std::filesystem::exists(Path("no.Q72"))) << c.pairs;
    }
}

}  // namespace
