// qv72-cli's radio verbs as a user runs them: the programs qv72-cli and
// qv72-sim, talking over a pseudo-terminal.
#include <chrono>

#include "cli_fixture.h"
#include "grid/channel_cells.h"
#include "link/clone_protocol.h"

namespace {

// A read saves the repeater's image to -o and reports completion. It also keeps a "read-" backup
// under the data folder that the fixture points XDG_DATA_HOME at, and that backup holds the same
// bytes.
TEST_F(CliRadio, ReadWritesTheRadiosImage) {
    const Radio radio = MakeRadio();
    StartSim(radio.image);
    const fs::path out = dir_ / "read.Q72";
    ASSERT_EQ(Cli("read --port " + port_ + " -o " + out.string()), 0) << output;
    EXPECT_TRUE(ReadImage(out) == radio.image);
    EXPECT_TRUE(Says("Upload is completed")) << output;
    const auto kept = Backups("read-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(ReadImage(kept[0]) == radio.image);
}

TEST_F(CliRadio, AFailedReadSaysWhyAndWritesNoFile) {
    // --corrupt-block 1 makes the simulator spoil block 1's checksum. The read exits with 1, and
    // the output file is never created.
    StartSim(MakeRadio().image, {"--corrupt-block", "1"});
    const fs::path out = dir_ / "read.Q72";
    EXPECT_EQ(Cli("read --port " + port_ + " -o " + out.string()), 1);
    EXPECT_TRUE(Says("qv72-cli: Checksum error")) << output;
    EXPECT_FALSE(fs::exists(out));
}

TEST_F(CliRadio, APortThatDoesNotOpenIsAProblemOnTheComPort) {
    const fs::path out = dir_ / "read.Q72";
    // A path in the scratch folder that does not exist is used as the port. The message line must
    // end right after "Problem on COM port", with the hint about an unplugged cable following it.
    EXPECT_EQ(Cli("read --port " + (dir_ / "ttyNONE").string() + " -o " + out.string()), 1);
    EXPECT_TRUE(Says("qv72-cli: Problem on COM port\n")) << output;
    EXPECT_TRUE(Says("unplugged")) << output;
    EXPECT_FALSE(fs::exists(out));
}

TEST_F(CliRadio, TheSimulatorKeepsALinkToItsLineForTheRun) {
    // A stale link to a line that does not exist stands where --link points. The simulator must
    // replace it with a link to its own line, reads must work through that link, and the link must
    // be gone after exit. symlink_status looks at the link itself, not at its target.
    const fs::path link = dir_ / "radio";
    fs::create_symlink("/dev/pts/nothing", link);  // left by an earlier run: replaced
    StartSim(MakeRadio().image, {"--link", link.string()});
    EXPECT_EQ(fs::read_symlink(link), port_);
    EXPECT_EQ(Cli("read --port " + link.string() + " -o " + (dir_ / "read.Q72").string()), 0) << output;
    StopSim();
    EXPECT_FALSE(fs::exists(fs::symlink_status(link)));

    // Anything but a link is never replaced.
    { std::ofstream(link) << "notes"; }
    // With a regular file at the link path, the simulator exits with 1 before doing anything, and
    // the file's contents stay as they were.
    EXPECT_EQ(Run(kBin + "/qv72-sim --link " + link.string()), 1);
    EXPECT_TRUE(Says("is not a link")) << output;
    std::ifstream kept(link);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "notes");
}

// The image to save at the end is refused at the start when no file can take it.
TEST_F(CliRadio, TheSimulatorRefusesASaveOverWhatIsNoFile) {
    // No StartSim here, so the image file is written directly.
    WriteImage(dir_ / "radio.Q72", MakeRadio().image);
    const fs::path pipe = dir_ / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // timeout 10 bounds the run, so a simulator that blocked opening the FIFO would fail the test
    // instead of hanging it. The FIFO must still be a FIFO afterwards.
    EXPECT_EQ(Run("timeout 10 " + kBin + "/qv72-sim --image " + (dir_ / "radio.Q72").string() + " --save " +
                  pipe.string()),
              1);
    EXPECT_TRUE(Says("cannot save the image to " + pipe.string() + ": Not a regular file")) << output;
    EXPECT_TRUE(fs::is_fifo(pipe));
}

TEST_F(CliRadio, AComPortIsTheSystemsSerialPortOfThatNumber) {
    EXPECT_EQ(Cli("read --port COM999 -o " + (dir_ / "read.Q72").string()), 1);
    // The COM number maps to the serial device one lower: COM999 gives /dev/ttyS998, the same way
    // COM1 would give /dev/ttyS0.
    EXPECT_TRUE(Says("qv72-cli: Problem on COM port\n/dev/ttyS998 ")) << output;
}

// Each malformed command line must exit with code 2, which marks a usage error, as opposed to 1
// for a failed operation, and must print the given hint.
TEST_F(CliRadio, AWrongRadioCommandLineIsAUsageError) {
    struct UsageCase {
        const char* args;
        const char* says;
    };
    const UsageCase cases[] = {
        {"ports COM1", "Usage: qv72-cli ports"},
        {"read --port ttyNONE", "expected --port P and -o OUT.Q72"},
        {"read -o x.Q72 --port", "--port needs a value"},
        {"write --port ttyNONE --mode admin x.Q72", "--mode is user, dealer or factory"},
        {"write x.Q72", "expected --port P and FILE.Q72"},
        {"write --port ttyNONE a.Q72 b.Q72", "Usage: qv72-cli write"},
        {"verify --port ttyNONE", "expected --port P and FILE.Q72"},
        {"verify --port ttyNONE --mode admin x.Q72", "--mode is user, dealer or factory"},
        {"verify x.Q72 --port", "--port needs a value"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cli(c.args), 2) << c.args;
        EXPECT_TRUE(Says(c.says)) << c.args << ": " << output;
    }
}

TEST_F(CliRadio, AWaitThatIsNotANumberIsRefusedBeforeThePortIsTried) {
    const fs::path out = dir_ / "read.Q72";
    // "12x" and "1.5" show that a leading number is not enough; only whole millisecond counts
    // pass. The port path does not exist, so the absence of the COM port message proves the port
    // was never opened.
    for (const char* wait : {"abc", "12x", "1.5"}) {
        EXPECT_EQ(Cli("read --port " + (dir_ / "ttyNONE").string() + " -o " + out.string() + " --wait " + wait), 1)
            << wait;
        EXPECT_TRUE(Says("qv72-cli: --wait needs a number of milliseconds")) << output;
        EXPECT_FALSE(Says("Problem on COM port")) << output;
    }
}

TEST_F(CliRadio, AProductMismatchIsWarnedAndNothingWritten) {
    // The simulator holds an image from MakeRadio(2, 0, 0) and the file comes from MakeRadio(1, 0,
    // 0). The write must stop with 1 and ask for an upload first, and the saved image shows the
    // repeater unchanged.
    const Radio radio = MakeRadio(2, 0, 0);
    StartSim(radio.image);
    WriteImage(dir_ / "mine.Q72", MakeRadio(1, 0, 0).image);
    // --yes: past the narrowband caution, which the template's wide channels raise.
    EXPECT_EQ(Cli("write --port " + port_ + " --yes " + (dir_ / "mine.Q72").string()), 1);
    EXPECT_TRUE(Says("Upload the programming data from the HLM-7200 before")) << output;
    StopSim();
    EXPECT_TRUE(ReadImage(dir_ / "saved.Q72") == radio.image);
}

TEST_F(CliRadio, TheNarrowbandCautionWritesOnlyWithYesAndNarrowed) {
    const Radio radio = MakeRadio();
    StartSim(radio.image);
    Radio mine = MakeRadio();
    mine.doc.Destination = 1;  // FCC
    // Every channel is made narrow first, so only the one at index 4 can raise the caution.
    for (TChannel& ch : mine.doc.Channels) ch.WideNarrow = 0;
    mine.doc.Channels.Items(4).WideNarrow = 1;
    mine.doc.Channels.Items(4).RxFrequency = TDecimal{1, 155000, 0, 0};
    // The image is re-encoded so the file on disk carries the changed document.
    mine.image.Encode(mine.doc);
    WriteImage(dir_ / "mine.Q72", mine.image);

    EXPECT_EQ(Cli("write --port " + port_ + " " + (dir_ / "mine.Q72").string()), 1);
    EXPECT_TRUE(Says("FCC Rule Caution!")) << output;
    // The caution names the channel as 5, the one-based number of index 4.
    EXPECT_TRUE(Says("Channels: 5\n")) << output;
    EXPECT_TRUE(Says("--yes")) << output;

    ASSERT_EQ(Cli("write --port " + port_ + " --yes " + (dir_ / "mine.Q72").string()), 0) << output;
    EXPECT_TRUE(Says("Download is completed")) << output;
    const auto kept = Backups("before-write-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(ReadImage(kept[0]) == radio.image);  // what the repeater held before
    StopSim();
    TMap72 saved;
    // The simulator's saved image is decoded to see what the repeater now holds. The channel
    // arrives narrowed while keeping the frequency that was sent.
    saved.Assign(ReadImage(dir_ / "saved.Q72"));
    TQVmem written;
    saved.Decode(written);
    EXPECT_EQ(written.Channels.Items(4).WideNarrow, 0);
    EXPECT_TRUE(written.Channels.Items(4).RxFrequency == mine.doc.Channels.Items(4).RxFrequency);
}

TEST_F(CliRadio, ATimeoutEndsAWaitForARepeaterThatNeverAnswers) {
    // Silent, or chattering bytes that are neither ACK nor the prompt.
    // It ends within about a second of its figure.
    for (const char* fault : {"--silent", "--chatter"}) {
        // With --timeout 1, each fault must end the read with 1 in under 3000 ms, after printing
        // the waiting line and then "Timeout". No output file may be left behind.
        StartSim(MakeRadio().image, {fault});
        const fs::path out = dir_ / "read.Q72";
        const auto started = std::chrono::steady_clock::now();
        EXPECT_EQ(Cli("read --port " + port_ + " -o " + out.string() + " --timeout 1"), 1) << fault;
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(3000)) << fault;
        EXPECT_TRUE(Says("Waiting for the repeater\u2026 (Ctrl-C to stop)")) << output;
        EXPECT_TRUE(Says("qv72-cli: Timeout\n")) << fault << ": " << output;
        EXPECT_FALSE(fs::exists(out));
        StopSim();
    }
    // A timeout of 0 is refused as not a whole number of seconds.
    EXPECT_EQ(Cli("read --port ttyNONE -o x.Q72 --timeout 0"), 1);
    EXPECT_TRUE(Says("--timeout needs a whole number of seconds")) << output;
}

TEST_F(CliRadio, CtrlCOrSigtermEndsAWaitCleanly) {
    StartSim(MakeRadio().image, {"--silent"});
    const fs::path out = dir_ / "read.Q72";
    // qv72-cli is spawned directly rather than through popen, so its process id can be signalled;
    // its stderr goes to err.txt. After 1.5 s of waiting on the silent simulator, each signal must
    // make the program exit with code 1, name the signal, and leave no output file and no read
    // backup.
    for (const auto& [signal, name] : {std::pair{SIGINT, "SIGINT"}, std::pair{SIGTERM, "SIGTERM"}}) {
        const std::string err = (dir_ / "err.txt").string();
        std::vector<std::string> args = {kBin + "/qv72-cli", "read", "--port", port_, "-o", out.string()};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t cli = 0;
        ASSERT_EQ(::posix_spawn(&cli, argv[0], &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::usleep(1500 * 1000);  // well into the wait for the first answer
        ::kill(cli, signal);
        int status = 0;
        // The wait polls up to 100 times at 100 ms each, which gives the program about 10 s to
        // exit.
        for (int i = 0; i < 100 && ::waitpid(cli, &status, WNOHANG) == 0; ++i) ::usleep(100 * 1000);
        // If the program is still running after that, it is killed so the test does not leave it
        // behind.
        if (::waitpid(cli, &status, WNOHANG) == 0) {
            ::kill(cli, SIGKILL);
            ::waitpid(cli, &status, 0);
            FAIL() << name << " did not end the wait";
        }
        // WIFEXITED is false when the signal itself ended the process, meaning the program did not
        // handle it.
        ASSERT_TRUE(WIFEXITED(status)) << name << " killed the program";
        EXPECT_EQ(WEXITSTATUS(status), 1);
        std::ifstream in(err);
        const std::string said{std::istreambuf_iterator<char>(in), {}};
        EXPECT_NE(said.find(std::string("qv72-cli: Stopped by ") + name + ": nothing was written"), std::string::npos)
            << said;
        EXPECT_FALSE(fs::exists(out));
        EXPECT_TRUE(Backups("read-").empty());
    }
    // The port was closed and its lock released: the next read gets as far as waiting.
    EXPECT_EQ(Cli("read --port " + port_ + " -o " + out.string() + " --timeout 1"), 1);
    EXPECT_TRUE(Says("qv72-cli: Timeout\n")) << output;
}

// A repeater with narrow channels only (the narrowband caution stays quiet),
// its channel checksums set as a repeater keeps them.
Radio NarrowRadio() {
    Radio radio = MakeRadio();
    for (TChannel& ch : radio.doc.Channels) ch.WideNarrow = 0;
    radio.image.Encode(radio.doc);
    // The checksums are set on the image after Encode, so they are computed from the encoded
    // channels.
    clone_protocol::SetChannelChecksums(radio.image);
    return radio;
}

// The document to write: the repeater's own, with channel 2 moved.
Radio Moved(const Radio& radio) {
    Radio mine = radio;
    // Index 1 is the channel shown as "channel 2"; 147012500 Hz prints as 147.01250 in the change
    // list.
    mine.doc.Channels.Items(1).RxFrequency = TDecimal::FromHertz(147012500);
    mine.image.Encode(mine.doc);
    return mine;
}

TEST_F(CliRadio, AWriteListsItsChangesFirstAndADryRunOnlyLists) {
    const Radio radio = NarrowRadio();
    StartSim(radio.image);
    const Radio mine = Moved(radio);
    WriteImage(dir_ / "mine.Q72", mine.image);
    const std::string file = (dir_ / "mine.Q72").string();
    // The "from" value is formatted with the same grid helper the change list uses, so the
    // expected line matches exactly.
    const std::string change = "channel 2  Frequency Receive: " +
                               grid::HertzToMegahertzText(radio.doc.Channels.Items(1).RxFrequency.ToHertz()) +
                               " -> 147.01250\n";

    ASSERT_EQ(Cli("write --port " + port_ + " --yes --dry-run " + file), 0) << output;
    EXPECT_TRUE(Says("Changes to write:\n" + change)) << output;
    EXPECT_TRUE(Says("Dry run: nothing was written.")) << output;
    EXPECT_FALSE(Says("Download is completed")) << output;
    // A dry run still reads the repeater, so a "read-" backup appears, but there is no
    // before-write backup.
    EXPECT_EQ(Backups("read-").size(), 1u);  // a dry run only reads
    EXPECT_TRUE(Backups("before-write-").empty());

    ASSERT_EQ(Cli("write --port " + port_ + " --yes " + file), 0) << output;
    // The change list must be printed before "Download is completed". If the change line were
    // missing, find would return npos and the comparison would fail.
    EXPECT_LT(output.find("Changes to write:\n" + change), output.find("Download is completed")) << output;
    ASSERT_EQ(Cli("verify --port " + port_ + " " + file), 0) << output;
    EXPECT_TRUE(Says("The repeater holds this document.")) << output;
    ASSERT_EQ(Cli("write --port " + port_ + " --yes --dry-run " + file), 0) << output;
    // After the write, a second dry run finds nothing to change.
    EXPECT_TRUE(Says("The repeater already holds this data.\n")) << output;
    StopSim();
    // The repeater must end up as ImageAfterWrite computes from its old image and the file's
    // image, not simply as the file's image.
    TMap expected = clone_protocol::ImageAfterWrite(radio.image, mine.image, 0);
    EXPECT_TRUE(ReadImage(dir_ / "saved.Q72") == expected);
}

TEST_F(CliRadio, ADryRunLeavesTheRepeatersMemoryAsItWas) {
    const Radio radio = NarrowRadio();
    StartSim(radio.image);
    WriteImage(dir_ / "mine.Q72", Moved(radio).image);
    ASSERT_EQ(Cli("write --port " + port_ + " --yes --dry-run " + (dir_ / "mine.Q72").string()), 0) << output;
    StopSim();
    EXPECT_TRUE(ReadImage(dir_ / "saved.Q72") == radio.image);
}

TEST_F(CliRadio, VerifyFindsABlockTheRepeaterAcknowledgedButHoldsWrongly) {
    const Radio radio = NarrowRadio();
    // --miswrite-block 3 makes the simulator acknowledge block 3 but store it wrongly, so the
    // write itself reports success.
    StartSim(radio.image, {"--miswrite-block", "3"});
    const Radio mine = Moved(radio);
    WriteImage(dir_ / "mine.Q72", mine.image);
    const std::string file = (dir_ / "mine.Q72").string();
    ASSERT_EQ(Cli("write --port " + port_ + " --yes " + file), 0) << output;
    EXPECT_TRUE(Says("Download is completed")) << output;

    // Block 3 of a user write starts at 0x0380: the year of the message bank entry
    // the dialog shows on its page "No. 2", stored inverted.
    EXPECT_EQ(Cli("verify --port " + port_ + " " + file), 1) << output;
    EXPECT_TRUE(Says("mbank.dtpDate2  Date: 2099-12-31 -> ")) << output;
    EXPECT_FALSE(Says("The repeater holds this document.")) << output;
    // Channel 2 arrived correctly, so verify lists only the field that differs.
    EXPECT_FALSE(Says("channel 2")) << output;  // what arrived is not listed
    StopSim();

    // A read that fails says why and fails the check.
    StartSim(radio.image, {"--corrupt-block", "2"});
    EXPECT_EQ(Cli("verify --port " + port_ + " " + file), 1) << output;
    EXPECT_TRUE(Says("qv72-cli: Checksum error")) << output;
}

}  // namespace
