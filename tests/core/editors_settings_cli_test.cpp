// qv72-cli over the key, I/O, CW message, scanning and message bank editors.
#include <gtest/gtest.h>

#include "default_document.h"
#include "editor_cli_fixture.h"
#include "files/data_file.h"

namespace {

// Each test starts from the default document written as the input file, so the stored numbers
// checked below are what the dialogs make of the typed texts on top of those defaults.
class SettingsCliTest : public EditorCliTest {
protected:
    void SetUp() override { WriteInput(DefaultDocument()); }
};

// Exit code 2 marks a greyed field or a text the field does not offer, and 1 marks a value the
// dialog's own check refuses on OK. The first case puts a valid pair before the refused one, so an
// accepted earlier pair still leaves out.Q72 unwritten.
TEST_F(SettingsCliTest, GreyedFieldsAndFailedChecksWriteNothing) {
    struct Case { const char* pairs; int code; const char* message; };
    const Case cases[] = {
        {" 'pfkey.cmbFKS3=Test Tone M' pfkey.cmbFKL3=Reset", 2, "pfkey.cmbFKL3 cannot be changed"},
        {" pio.ckbAH2=1", 2, "pio.ckbAH2 cannot be changed"},
        {" scan.edtPChan=5", 2, "scan.edtPChan cannot be changed"},
        {" mbank.dtpDate3=1999-12-31", 2, "is not a value of mbank.dtpDate3"},
        {" 'pio.cmbPIO2=CW Message Bin 1'", 1, "Please choose \"CW Message Bin Trig\","},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Set(c.pairs), c.code) << c.pairs;
        EXPECT_NE(Err().find(c.message), std::string::npos) << c.pairs << ": " << Err();
        EXPECT_FALSE(std::filesystem::exists(Path("out.Q72"))) << c.pairs;
    }
}

TEST_F(SettingsCliTest, TypedValuesReachTheFileAsTheDialogsStoreThem) {
    ASSERT_EQ(Set(" 'pfkey.cmbFKS3=Test Tone M' pio.cmbPIO4=Busy pio.ckbAH4=1 'cwmes.edtMes1=cq de test'"
                  " cwmes.edtMFreq=1234 scan.cmbPri=Fixed scan.edtPChan=40 'scan.cmbDODT=10.0 sec'"
                  " mbank.dtpDate1=2024-03-09 'mbank.edtCmn51=first note'"),
              0)
        << Err();
    TQVmem doc;
    TMap72 image;
    ASSERT_TRUE(OpenDataFile(Path("out.Q72"), doc, image).ok);
    EXPECT_EQ(doc.PfKeyShort[2], 129);
    EXPECT_EQ(doc.PioFunction[3], 81);
    EXPECT_EQ(doc.PioActiveHigh[3], 1);
    EXPECT_EQ(doc.CwMessage[0], "CQ DE TEST");
    EXPECT_EQ(doc.CwModulationFrequency, 1230);
    // Priority channel 40 lies past the last channel, so it is stored as index 31 and get reads it
    // back as "32 CH"; in the same way 1234 was stored as 1230 above.
    EXPECT_EQ(doc.PriorityChannel, 31);
    EXPECT_EQ(doc.DropOutDelayTime, 100);
    EXPECT_EQ(doc.MessageBank.Items(4).Year, 24);
    EXPECT_EQ(doc.MessageBank.Items(0).Comment1, "first note");
    EXPECT_EQ(Cli("get " + Path("out.Q72") + " pfkey.cmbFKL3 scan.edtPChan").out,
              "pfkey.cmbFKL3=None\nscan.edtPChan=32 CH\n");
}

}  // namespace
