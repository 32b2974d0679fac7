/*
 * Runs the qv72-cli channels command against a plan document saved as plan.Q72 before each test.
 * Export writes the grid's CSV layout by default, or CHIRP's with --format chirp, to standard
 * output or to -o. Import reads either layout onto the data file and writes the result to -o only
 * when the whole file is taken. A refusal exits 1 with the file name and message on standard
 * error. A command line that is not accepted exits 2 with usage text.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "cli_fixture.h"
#include "exchange_fixture.h"
#include "files/data_file.h"

namespace {

const std::string kChirpHeading =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,Mode,TStep,Skip,Comment";

class ChannelsCliTest : public CliTest {
protected:
    void SetUp() override {
        TQVmem doc = PlanDocument();
        TMap72 image;
        ASSERT_TRUE(SaveDataFile(Path("plan.Q72"), doc, image).ok);
    }
    // Reads a written data file back, marks the test failed when it cannot be opened, and returns
    // its document.
    TQVmem Opened(const std::string& name) {
        TQVmem doc;
        TMap72 image;
        EXPECT_TRUE(OpenDataFile(Path(name), doc, image).ok) << name;
        return doc;
    }
};

// Exporting to -o writes the same bytes as standard output. Importing the file's own export, in
// either layout, must give a data file byte-identical to plan.Q72, and import needs no format flag
// to read the CHIRP list.
TEST_F(ChannelsCliTest, ExportThenImportWritesTheSameFile) {
    const CliRun exported = Cli("channels export " + Path("plan.Q72"));
    ASSERT_EQ(exported.exitCode, 0) << Err();
    EXPECT_EQ(exported.out.substr(0, 22), "Channel,In use,DUP,W/N");
    ASSERT_EQ(Cli("channels export " + Path("plan.Q72") + " -o " + Path("plan.csv")).exitCode, 0) << Err();
    EXPECT_EQ(Slurp(Path("plan.csv")), exported.out);
    ASSERT_EQ(Cli("channels import " + Path("plan.Q72") + " " + Path("plan.csv") + " -o " + Path("same.Q72")).exitCode, 0)
        << Err();
    EXPECT_TRUE(Slurp(Path("same.Q72")) == Slurp(Path("plan.Q72")));

    ASSERT_EQ(Cli("channels export " + Path("plan.Q72") + " --format chirp -o " + Path("radios.csv")).exitCode, 0) << Err();
    EXPECT_EQ(Slurp(Path("radios.csv")).substr(0, kChirpHeading.size()), kChirpHeading);
    ASSERT_EQ(Cli("channels import " + Path("plan.Q72") + " " + Path("radios.csv") + " -o " + Path("same.Q72")).exitCode, 0)
        << Err();
    EXPECT_TRUE(Slurp(Path("same.Q72")) == Slurp(Path("plan.Q72")));
}

// A CSV may carry only some columns. Channel 12 is set in use with TX power M, stored as 1, and
// every other channel keeps the plan's values.
TEST_F(ChannelsCliTest, AnImportWritesTheChangedChannels) {
    Spit(Path("one.csv"), ListText({"Channel,In use,TX Pwr", "12,v,M"}));
    ASSERT_EQ(Cli("channels import " + Path("plan.Q72") + " " + Path("one.csv") + " -o " + Path("out.Q72")).exitCode, 0)
        << Err();
    const TQVmem out = Opened("out.Q72");
    EXPECT_EQ(out.Channels.Items(11).InUse, 1);
    EXPECT_EQ(out.Channels.Items(11).TxPower, 1);
    EXPECT_EQ(out.Channels.Items(1), PlanDocument().Channels.Items(1));
}

TEST_F(ChannelsCliTest, ARefusedFileWritesNothing) {
    std::vector<std::string> lines{kChirpHeading};
    for (int location = 1; location <= 40; ++location)
        lines.push_back(std::to_string(location) + ",CH,146.520000,,0.000000,,88.5,88.5,023,NN,NFM,5.00,,");
    Spit(Path("forty.csv"), ListText(lines));
    Spit(Path("bad.csv"), ListText({kChirpHeading, "1,CH,446.000000,,0.000000,,88.5,88.5,023,NN,NFM,5.00,,"}));
    Spit(Path("empty.csv"), "");
    // The CLI adds a second line naming --skip-extra to the extra-rows message. The bad frequency
    // is reported on row 2 because only the heading comes before it.
    const std::pair<const char*, const char*> refusals[] = {
        {"forty.csv", "The file has 8 rows with a Location above 32; the repeater has channels 1-32 only.\n"
                      "--skip-extra imports channels 1-32 and leaves those rows out.\n"},
        {"bad.csv", "Row 2, column Frequency: 446.00000 MHz is outside the band, 136.00000-174.00000 MHz.\n"},
        {"empty.csv", "The file is empty.\n"},
    };
    for (const auto& [file, message] : refusals) {
        const CliRun run = Cli("channels import " + Path("plan.Q72") + " " + Path(file) + " -o " + Path("out.Q72"));
        EXPECT_EQ(run.exitCode, 1) << file;
        EXPECT_EQ(Err(), "qv72-cli: " + Path(file) + ": " + message);
        EXPECT_FALSE(std::filesystem::exists(Path("out.Q72"))) << file;
    }
    ASSERT_EQ(Cli("channels import " + Path("plan.Q72") + " " + Path("forty.csv") + " -o " + Path("out.Q72") +
                  " --skip-extra").exitCode, 0)
        << Err();
    EXPECT_EQ(Opened("out.Q72").Channels.Items(31).InUse, 1);
}

// Each of these command lines exits 2 and prints the channels usage text. They cover a missing
// action, the unknown action list, the format name csv and an export with no data file.
TEST_F(ChannelsCliTest, AWrongCommandLineIsAUsageError) {
    const std::string plan = Path("plan.Q72");
    for (const std::string& args : {std::string("channels"), "channels list " + plan,
                                    "channels export " + plan + " --format csv", "channels import " + plan + " in.csv",
                                    std::string("channels export")}) {
        EXPECT_EQ(Cli(args).exitCode, 2) << args;
        EXPECT_NE(Err().find("Usage: qv72-cli channels"), std::string::npos) << args;
    }
}

}  // namespace
