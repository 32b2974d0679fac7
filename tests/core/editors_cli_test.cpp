// qv72-cli fields, get and set over the editors' tables.
#include <gtest/gtest.h>

#include <algorithm>

#include "default_document.h"
#include "editor_cli_fixture.h"
#include "files/data_file.h"

namespace {

// A byte no field names, kept through every change.
constexpr std::size_t kUnnamedByte = 0x1007;

// Each test starts from in.Q72, which holds a default document with the serial MINE0001 and 0xAB
// at the unnamed byte. The serial lets a test tell the input document from a band template that
// replaces it.
class EditorVerbsTest : public EditorCliTest {
protected:
    void SetUp() override {
        TQVmem doc = DefaultDocument();
        doc.SerialNumber = "MINE0001";
        TMap72 input;
        input.Data()[kUnnamedByte] = 0xAB;
        WriteInput(doc, input);
    }
    // Hides the base Read so every file a test reads back is also checked for the byte no field
    // touches.
    TQVmem Read(const std::string& name) {
        const TQVmem doc = EditorCliTest::Read(name);
        EXPECT_EQ(image.Data()[kUnnamedByte], 0xAB) << name;
        return doc;
    }
};
TEST_F(EditorVerbsTest, SetTypesValuesAsTheDialogDoesAndGetShowsThem) {
    // One set carries a comma as decimal mark, a four-digit time and a quoted combo item with
    // spaces. Each is taken as the dialog takes typed text, and get shows the stored values again
    // in display form, units included.
    ASSERT_EQ(Cli("set " + Path("in.Q72") + " -o " + Path("out.Q72") +
                  " common.edtVol=12,5 common.edtBTot=0545 'common.cmbSql=Noise + RSSI' common.cbxFMSP=1")
                  .exitCode,
              0)
        << Err();
    const TQVmem doc = Read("out.Q72");
    EXPECT_EQ(doc.VoltageAlertLevel, 160);
    EXPECT_EQ(doc.BaseTot, 350);
    EXPECT_EQ(doc.SquelchDetect, 1);
    EXPECT_EQ(doc.FanFailSubRepeatPenalty, 1);
    const CliRun got = Cli("get " + Path("out.Q72") + " common.edtVol common.edtBTot common.cmbSql common.cbxFMSP");
    // The time typed as 0545 comes back as 05:50, the same value the dialog shows for that entry.
    EXPECT_EQ(got.out, "common.edtVol=12.5 V\ncommon.edtBTot=05:50\ncommon.cmbSql=Noise + RSSI\ncommon.cbxFMSP=1\n");

    // Numbers past the field's range are its maximum, however many digits they have.
    ASSERT_EQ(Cli("set " + Path("in.Q72") + " -o " + Path("big.Q72") +
                  " common.edtSQ=2147483648 common.edtTFreq=4000000000 common.edtVol=99999999999999999999")
                  .exitCode,
              0)
        << Err();
    // 2147483648 and 4000000000 lie beyond a signed 32-bit int, so parsing must not wrap or fail.
    // Each value still clamps to the field's top: 255, 3000 Hz and 14.0 V.
    EXPECT_EQ(Cli("get " + Path("big.Q72") + " common.edtSQ common.edtTFreq common.edtVol").out,
              "common.edtSQ=255\ncommon.edtTFreq=3000 Hz\ncommon.edtVol=14.0 V\n");
}

// Bytes after the image are no part of a data file: an unchanged image is
// written as it came, without them.
TEST_F(EditorVerbsTest, NoEffectiveChangeWritesTheSameImage) {
    const std::string image = Slurp(Path("in.Q72"));
    // Pads the input with 100000 bytes of junk, so the output can show they are dropped.
    Spit(Path("in.Q72"), image + std::string(100000, 'x'));
    // The empty pair list and a list whose values leave the document as it was must both give the
    // padded input's image byte for byte.
    for (const char* pairs : {"", " common.cmbEnc=None common.edtVol=10"}) {
        ASSERT_EQ(Cli("set " + Path("in.Q72") + " -o " + Path("same.Q72") + pairs).exitCode, 0) << Err();
        EXPECT_EQ(Slurp(Path("same.Q72")), image) << pairs;
    }
}

TEST_F(EditorVerbsTest, BandChangeLoadsTheNewBandsTemplate) {
    // A band change makes set load that band's template in place of the document. The template's
    // serial and channel 1 frequency replace the input's.
    ASSERT_EQ(Cli("set " + Path("in.Q72") + " -o " + Path("vhf.Q72") + " common.cmbBand=VHF-A").exitCode, 0) << Err();
    TQVmem doc;
    TMap72 image;
    ASSERT_TRUE(OpenDataFile(Path("vhf.Q72"), doc, image).ok);
    EXPECT_EQ(doc.BandSelect, 0);
    EXPECT_EQ(doc.FrequencyType, 0);
    EXPECT_EQ(doc.SerialNumber, "00000000") << "the template replaced the document";
    EXPECT_EQ(doc.Channels.Items(0).RxFrequency.ToHertz(), 147000000);
}

// Every refusal exits with code 2, names its cause on stderr (matched as a substring) and writes
// no output file. The cases cover an unknown key, an unknown editor prefix, an item outside a
// combo, a check value other than 1 or 0, a disabled field, a pair without '=' and an unknown
// --mode.
TEST_F(EditorVerbsTest, RefusalsWriteNothing) {
    struct Case { const char* args; int code; const char* message; };
    const Case cases[] = {
        {" common.edtNope=1", 2, "unknown key \"common.edtNope\""},
        {" nothing.edtVol=1", 2, "unknown key"},
        {" common.cmbEnc=SEU-44", 2, "\"SEU-44\" is not a value of common.cmbEnc (None | SEU-41 | SEU-43)"},
        {" common.cbxFMSP=yes", 2, "is not a value of common.cbxFMSP"},
        {" common.edtCDDly=5", 2, "common.edtCDDly cannot be changed"},
        {" common.edtVol", 2, "expected KEY=VALUE"},
        {" --mode boss common.edtVol=12", 2, "--mode is user, dealer or factory"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Cli("set " + Path("in.Q72") + " -o " + Path("no.Q72") + c.args).exitCode, c.code) << c.args;
        EXPECT_NE(Err().find(c.message), std::string::npos) << c.args << ": " << Err();
        EXPECT_FALSE(std::filesystem::exists(Path("no.Q72"))) << c.args;
    }
    // get and fields refuse unknown names with the same exit code.
    EXPECT_EQ(Cli("get " + Path("in.Q72") + " common.edtNope").exitCode, 2);
    EXPECT_EQ(Cli("fields nothing").exitCode, 2);
}

TEST_F(EditorVerbsTest, FieldsListKindLabelAndRange) {
    const std::string out = Cli("fields common").out;
    // Each fields line is tab-separated: key, kind, label, then the range or the items joined by "
    // | ".
    for (const char* line : {"common.edtVol\tvalue\tVoltage Alert Lvl\t10.0 V to 14.0 V\n",
                             "common.edtBTot\tvalue\tBase TOT\t00:00 to 60:00\n",
                             "common.cmbEnc\tcombo\tEncryption Unit\tNone | SEU-41 | SEU-43\n",
                             "common.rgpDCTP\tradio\tDC Power Save: TX Power\tMid | Low\n",
                             "common.cbxKOff\tcheck\tDC Power Save: Key Indicator Off\t1 | 0\n"})
        EXPECT_NE(out.find(line), std::string::npos) << line;
    // Every field of get's full listing is a key fields names.
    const std::string all = Cli("get " + Path("in.Q72")).out;
    EXPECT_NE(all.find("common.cmbSBup=Backup\n"), std::string::npos);
    const std::string fields = Cli("fields").out;
    // Only line counts are compared, so this holds as long as get lists one field per line and
    // fields lists one key per line.
    EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), std::count(fields.begin(), fields.end(), '\n'));
}

}  // namespace
