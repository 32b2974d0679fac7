// qv72-cli diff: the differences between two data files, with diff(1)'s exit codes.
#include <nlohmann/json.hpp>

#include "cli_fixture.h"
#include "default_document.h"
#include "image/map72.h"

namespace {

// Builds data files for the diff verb from DefaultDocument, optionally changed, and writes them as
// raw encoded images.
class DiffCli : public CliTest {
protected:
    // Writes the default document, with change applied, as a data file.
    std::string File(const std::string& name, void (*change)(TQVmem&) = nullptr) {
        // A null change writes the default document itself, so two files made that way hold the
        // same bytes.
        TQVmem doc = DefaultDocument();
        if (change) change(doc);
        TMap72 image;
        image.Encode(doc);
        Spit(Path(name), std::string(image.Data().begin(), image.Data().end()));
        return Path(name);
    }
};

TEST_F(DiffCli, ExitsAsDiffDoes) {
    const std::string a = File("a.Q72");
    // Two fields change, so two difference lines are expected, and swapping the files swaps the
    // old and new values.
    const std::string b = File("b.Q72", [](TQVmem& d) {
        d.SquelchHysteresis = 7;
        d.Channels.Items(1).TxPower = 1;
    });
    Spit(Path("short.Q72"), std::string(100, '\0'));
    struct DiffCase {
        std::string args;
        int code;
        std::string out;
        const char* err;
    };
    // The exit codes follow diff(1): 0 when the files match, 1 when they differ, and 2 when a file
    // or the command line is bad.
    const DiffCase cases[] = {
        {"diff " + a + " " + File("same.Q72"), 0, "", ""},
        {"diff " + a + " " + b, 1,
         "common.edtSQ  SQ Hysteresis: 40 -> 7\nchannel 2  TX Pwr: H -> M\n", ""},
        {"diff " + b + " " + a, 1,
         "common.edtSQ  SQ Hysteresis: 7 -> 40\nchannel 2  TX Pwr: M -> H\n", ""},
        {"diff " + a + " " + Path("short.Q72"), 2, "", "The file format is not correct."},
        {"diff " + Path("missing.Q72") + " " + a, 2, "", "File read error"},
        {"diff " + a, 2, "", "Usage: qv72-cli diff"},
        {"diff " + a + " " + b + " " + a, 2, "", "expected two data files"},
    };
    for (const DiffCase& c : cases) {
        const CliRun run = Cli(c.args);
        EXPECT_EQ(run.exitCode, c.code) << c.args;
        EXPECT_EQ(run.out, c.out) << c.args;
        // An empty err string is found in any output, so cases without a message check only the
        // exit code and the output.
        EXPECT_NE(Err().find(c.err), std::string::npos) << c.args << ": " << Err();
    }
}

TEST_F(DiffCli, JsonListsTheSameDifferences) {
    const std::string a = File("a.Q72");
    const std::string b = File("b.Q72", [](TQVmem& d) { d.Channels.Items(1).TxPower = 1; });
    const CliRun run = Cli("diff --json " + a + " " + b);
    EXPECT_EQ(run.exitCode, 1);
    const auto json = nlohmann::json::parse(run.out);
    ASSERT_EQ(json.size(), 1u) << run.out;
    EXPECT_EQ(json[0], (nlohmann::json{{"key", "channel 2"}, {"label", "TX Pwr"}, {"old", "H"}, {"new", "M"}}));
    // The first quote in the output must open "key", so each object's first member is its key.
    EXPECT_EQ(run.out.find("\"key\""), run.out.find('"'));  // key first, as documented
    // Matching files give an empty JSON array followed by a newline.
    EXPECT_EQ(Cli("diff --json " + a + " " + a).out, "[]\n");
}

}  // namespace
