// qv72-cli align as a test bench runs it, against qv72-sim over a pseudo-terminal.
#include <algorithm>
#include <chrono>
#include <thread>

#include "alignment/align_protocol.h"
#include "cli_fixture.h"

namespace {

// The image is built afresh on each call, so the backup check can compare against an equal copy.
// Its two TxPowerDownDetect values are the bytes the bench script's "read 01F2 2" prints as 3C 05.
SimRadio BenchRadio() {
    return MakeSimRadio([](TQVmem& doc) {
        doc.BandLowerEdge = 400'000'000;
        doc.BandUpperEdge = 470'000'000;
        doc.TxPowerDownDetect.Items(0).Value = 0x3C;
        doc.TxPowerDownDetect.Items(1).Value = 0x05;
        doc.Channels.Items(2).InUse = 1;
    });
}

// A file that cannot be opened gives an empty list, the same result as an empty log.
std::vector<std::string> Lines(const fs::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class CliAlign : public CliRadio {
protected:
    std::string Align(const std::string& steps) { return "align --port " + port_ + " " + steps; }
    // Base members are built before this one, so dir_ is ready when log_ is formed from it.
    const fs::path log_ = dir_ / "frames.log";
};

// Whether a frame starting with each of wanted comes in frames, in that order.
bool InOrder(const std::vector<std::string>& frames, const std::vector<std::string>& wanted) {
    // The search resumes just past each match, so wanted frames must come in this order but need
    // not be adjacent. A frame matches by prefix: {"A","B"} in {"B","A","B"} finds A at 1 and B at
    // 2, which is true.
    auto at = frames.begin();
    for (const std::string& w : wanted) {
        at = std::find_if(at, frames.end(), [&w](const std::string& f) { return f.rfind(w, 0) == 0; });
        if (at == frames.end()) return false;
        ++at;
    }
    return true;
}

TEST_F(CliAlign, RunsABenchScriptAndFinishes) {
    StartSim(BenchRadio().image, {"--rssi", "57", "--txpd", "23", "--log", log_.string()});
    const fs::path out = dir_ / "aligned.Q72";
    ASSERT_EQ(Cli(Align("-o " + out.string() +
                        " channel 3 ptt on ptt off rx 450 power high bandwidth narrow repeat on rssi txpd"
                        " read 01F2 2 write 01F7 ABC set edtRepS 300 set edtAFreq2 475 finish")),
              0)
        << output;
    // Readings, read bytes and committed texts on their own lines, in step order.
    EXPECT_TRUE(Says("450.00000\n57\n23\n3C 05\n255\n")) << output;
    EXPECT_TRUE(Says("Download is completed")) << output;
    StopSim();

    const std::vector<std::string> frames = Lines(log_);
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames[0], "30 04 92 00 C6") << "the dialog opens on channel 1";
    EXPECT_TRUE(InOrder(frames, {
                                    "30 04 92 02 C8",                      // channel 3
                                    "30 04 91 01 C6",                      // ptt on
                                    "30 07 A1 1B B7 56 40 40",             // entering Rx Freq.: channel 3's 465 MHz
                                    "30 07 A1 1A D2 74 80 B8",             // rx 450
                                    "30 04 AB 01 E0",                      // repeat on, after the page's set-up
                                    "30 04 AB 00 DF",                      // released on leaving the page
                                    "31 03 11 45",                         // rssi
                                    "30 0A 81 B0 C8",                      // entering TX PD Det.: its temporary values
                                    "31 03 12 46",                         // txpd
                                    "30 07 81 B1 F7 0A BC 26",             // write
                                }))
        << ::testing::PrintToString(frames);
    // The first 11 characters are exactly four hex bytes and their spaces, so only the head of the
    // last frame is fixed.
    EXPECT_EQ(frames.back().substr(0, 11), "D1 64 01 A0");

    // Both the simulator's saved image and the -o file must hold 255 at this byte.
    const TMap radio = ReadImage(dir_ / "saved.Q72");
    EXPECT_EQ(radio.Data()[0x0020], 255);
    const TMap written = ReadImage(out);
    EXPECT_EQ(written.Data()[0x0020], 255);
    // The finish kept what the repeater held at entry.
    const auto kept = Backups("before-write-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(ReadImage(kept[0]) == BenchRadio().image);
}

TEST_F(CliAlign, AFailedStepEndsTheScriptWithNothingSentAfterIt) {
    // The first command selects channel 1 as the dialog opens; the third is refused.
    StartSim(BenchRadio().image, {"--nak-command", "3", "--log", log_.string()});
    const fs::path out = dir_ / "aligned.Q72";
    // The opening's channel select is command 1 and ptt on is command 2. Command 3, the refused
    // one, is step 2 (ptt off). The log's three lines show nothing was sent after it.
    EXPECT_EQ(Cli(Align("-o " + out.string() + " ptt on ptt off repeat on finish")), 1);
    EXPECT_TRUE(Says("qv72-cli: step 2 (ptt off) failed; nothing more was sent")) << output;
    // A failed script writes no -o file.
    EXPECT_FALSE(fs::exists(out));
    StopSim();
    EXPECT_EQ(Lines(log_).size(), 3u);
}

TEST_F(CliAlign, AnAnswerThatIsNoAnswerFailsItsStep) {
    StartSim(BenchRadio().image, {"--garbled-answers", "--log", log_.string()});
    // rssi is the first step, so it is the one that fails; read is never reached.
    EXPECT_EQ(Cli(Align("rssi read 00BE 5")), 1);
    EXPECT_TRUE(Says("qv72-cli: Alignment answer error\n")) << output;
    EXPECT_TRUE(Says("step 1 (rssi) failed; nothing more was sent")) << output;
    EXPECT_FALSE(Says("238")) << output;
    StopSim();
    EXPECT_EQ(Lines(log_).size(), 1u);
}

TEST_F(CliAlign, AChannelNotInUseFailsItsStep) {
    StartSim(BenchRadio().image, {"--log", log_.string()});
    // BenchRadio puts only channel 3 in use, so selecting 9 fails before anything past the opening
    // is sent.
    EXPECT_EQ(Cli(Align("channel 9 ptt on")), 1);
    EXPECT_TRUE(Says("channel 9 is not in use")) << output;
    EXPECT_TRUE(Says("step 1 (channel 9) failed")) << output;
    StopSim();
    EXPECT_EQ(Lines(log_).size(), 1u) << "only the opening's channel 1";
}

TEST_F(CliAlign, AWrongScriptIsAUsageErrorBeforeThePortIsTried) {
    struct UsageCase {
        const char* args;
        const char* says;
    };
    // Each case is a parse error that exits with 2. The missing "Problem on COM port" shows that
    // none got as far as ttyNONE.
    const UsageCase cases[] = {
        {"align --port ttyNONE", "expected at least one STEP"},
        {"align ptt on", "expected --port P"},
        {"align --port ttyNONE ptt maybe", "\"ptt\": unknown setting maybe"},
        {"align --port ttyNONE power", "\"power\" needs low, mid or high"},
        {"align --port ttyNONE read 1F2 2", "the address is four hex digits"},
        {"align --port ttyNONE read 01F2 129", "the length is 1 to 128"},
        {"align --port ttyNONE write 0000 XYZ", "the data is 1 to 113 bytes"},
        {"align --port ttyNONE set edtNope 1", "no alignment field or list edtNope"},
        {"align --port ttyNONE set cmbSql TMP_MAIN_2", "cmbSql cannot be changed in dealer mode"},
        {"align --port ttyNONE page nowhere", "no page nowhere"},
        {"align --port ttyNONE wait soon", "\"wait\" needs a number of milliseconds"},
        {"align --port ttyNONE --mode user rssi", "--mode is dealer or factory"},
        {"align --port ttyNONE channel 33", "the channel is 1 to 32"},
        {"align --port ttyNONE rx fast", "not a frequency in MHz"},
        {"align --port ttyNONE --wait soon rssi", "--wait needs a number"},
        {"align --port ttyNONE --timeout 0 rssi", "--timeout needs a whole number of seconds above 0"},
        {"align --port ttyNONE dance", "unknown step \"dance\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cli(c.args), 2) << c.args;
        EXPECT_TRUE(Says(c.says)) << c.args << ": " << output;
        EXPECT_FALSE(Says("Problem on COM port")) << c.args;
    }
}

// A repeater that stays silent or babbles, at the first answer or at the hold,
// ends a script with --timeout within about a second of its figure, the port closed.
TEST_F(CliAlign, ATimeoutEndsAWaitForARepeaterThatNeverAnswers) {
    for (const char* fault : {"--silent", "--chatter", "--chatter-hold"}) {
        StartSim(BenchRadio().image, {fault, "--log", log_.string()});
        // Only under --chatter-hold must a run of dots appear in the output. The other two faults
        // must leave none.
        const bool reads = std::string(fault) == "--chatter-hold";
        const auto started = std::chrono::steady_clock::now();
        EXPECT_EQ(Cli(Align("--timeout 1 rssi")), 1) << fault;
        const auto waited = std::chrono::steady_clock::now() - started;
        EXPECT_TRUE(Says("qv72-cli: Timeout\n")) << fault << ": " << output;
        EXPECT_EQ(Says("................................."), reads) << fault << ": " << output;
        // With --timeout 1, the run must end within 3 seconds. A second run that reaches the same
        // Timeout shows the first run let go of the port.
        if (!reads) {
            EXPECT_LT(waited, std::chrono::milliseconds(3000)) << fault;
            // The port was closed: the next script gets as far as the same wait.
            EXPECT_EQ(Cli(Align("--timeout 1 rssi")), 1) << fault;
        }
        EXPECT_FALSE(Says("Problem on COM port")) << fault << ": " << output;
        StopSim();
        EXPECT_TRUE(Lines(log_).empty()) << fault << ": nothing is sent after a timeout";
    }
}

TEST_F(CliAlign, CtrlCWhileWaitingEndsCleanly) {
    StartSim(BenchRadio().image, {"--silent"});
    const std::string errors = (dir_ / "errors.txt").string();
    // The file action opens errors.txt as the child's stderr, so the stop message can be read
    // after the child exits.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const pid_t cli = Spawn({kBin + "/qv72-cli", "align", "--port", port_, "rssi"}, actions);
    ASSERT_GT(cli, 0);
    // The pause gives the CLI time to reach its wait for the silent repeater before SIGINT
    // arrives.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    ::kill(cli, SIGINT);
    int status = 0;
    ASSERT_EQ(::waitpid(cli, &status, 0), cli);
    // WIFEXITED means the CLI caught SIGINT and exited by itself with status 1, rather than being
    // ended by the signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::ifstream in(errors);
    const std::string said((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(said.find("qv72-cli: Stopped by SIGINT: the repeater was not held in alignment"), std::string::npos) << said;
}

}  // namespace
