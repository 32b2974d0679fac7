// qv72-cli's radio verbs as a user runs them: the programs qv72-cli and
// qv72-sim, talking over a pseudo-terminal.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "files/data_file.h"
#include "link_fixture.h"
#include "scratch_folder.h"

namespace {

namespace fs = std::filesystem;
const std::string kBin = QV72_BIN_DIR;

void WriteImage(const fs::path& path, const TMap& image) {
    ASSERT_TRUE(WriteFileAtomically(path.string(), std::span<const uint8_t>(image.Data().data(), kImageSize)));
}

TMap ReadImage(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    TMap image;
    EXPECT_EQ(bytes.size(), static_cast<size_t>(kImageSize)) << path;
    std::copy_n(bytes.begin(), std::min<size_t>(bytes.size(), kImageSize), image.Data().begin());
    return image;
}

class CliRadio : public ::testing::Test {
protected:
    void SetUp() override {
        // Backups of the repeater go below the test's own folder.
        ::setenv("XDG_DATA_HOME", (dir_ / "data").c_str(), 1);
    }
    void TearDown() override { StopSim(); }

    // Starts qv72-sim on the image with extra options; it saves its image on exit.
    void StartSim(const TMap& image, std::vector<std::string> options = {}) {
        WriteImage(dir_ / "radio.Q72", image);
        std::vector<std::string> args = {kBin + "/qv72-sim", "--image", (dir_ / "radio.Q72").string(), "--save",
                                         (dir_ / "saved.Q72").string()};
        args.insert(args.end(), options.begin(), options.end());
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        int out[2];
        ASSERT_EQ(::pipe(out), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        ASSERT_EQ(::posix_spawn(&sim_, argv[0], &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        char c;
        while (::read(out[0], &c, 1) == 1 && c != '\n') port_ += c;
        ::close(out[0]);
        ASSERT_FALSE(port_.empty());
    }

    // Ends the simulator; its image is then in saved.Q72.
    void StopSim() {
        if (sim_ <= 0) return;
        ::kill(sim_, SIGTERM);
        int status = 0;
        ::waitpid(sim_, &status, 0);
        sim_ = 0;
    }

    // Runs qv72-cli; returns its exit code, with stdout and stderr in output.
    int Cli(const std::string& arguments) { return Run(kBin + "/qv72-cli " + arguments); }
    int Run(const std::string& command) {
        output.clear();
        FILE* p = ::popen((command + " 2>&1").c_str(), "r");
        if (!p) return -1;
        char buffer[512];
        while (size_t n = std::fread(buffer, 1, sizeof buffer, p)) output.append(buffer, n);
        const int status = ::pclose(p);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    bool Says(const std::string& text) const { return output.find(text) != std::string::npos; }

    // The backups kept of the repeater whose names start with prefix.
    std::vector<fs::path> Backups(const std::string& prefix) const {
        std::vector<fs::path> found;
        const fs::path folder = dir_ / "data" / "QV72" / "backups";
        if (!fs::exists(folder)) return found;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
        return found;
    }

    ScratchFolder scratch_{"cli-radio"};
    const fs::path& dir_ = scratch_.Path();
    std::string port_;
    std::string output;
    pid_t sim_ = 0;
};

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
    StartSim(MakeRadio().image, {"--corrupt-block", "1"});
    const fs::path out = dir_ / "read.Q72";
    EXPECT_EQ(Cli("read --port " + port_ + " -o " + out.string()), 1);
    EXPECT_TRUE(Says("qv72-cli: Checksum error")) << output;
    EXPECT_FALSE(fs::exists(out));
}

TEST_F(CliRadio, APortThatDoesNotOpenIsAProblemOnTheComPort) {
    const fs::path out = dir_ / "read.Q72";
    EXPECT_EQ(Cli("read --port " + (dir_ / "ttyNONE").string() + " -o " + out.string()), 1);
    EXPECT_TRUE(Says("qv72-cli: Problem on COM port\n")) << output;
    EXPECT_TRUE(Says("unplugged")) << output;
    EXPECT_FALSE(fs::exists(out));
}

TEST_F(CliRadio, TheSimulatorKeepsALinkToItsLineForTheRun) {
    const fs::path link = dir_ / "radio";
    fs::create_symlink("/dev/pts/nothing", link);  // left by an earlier run: replaced
    StartSim(MakeRadio().image, {"--link", link.string()});
    EXPECT_EQ(fs::read_symlink(link), port_);
    EXPECT_EQ(Cli("read --port " + link.string() + " -o " + (dir_ / "read.Q72").string()), 0) << output;
    StopSim();
    EXPECT_FALSE(fs::exists(fs::symlink_status(link)));

    // Anything but a link is never replaced.
    { std::ofstream(link) << "notes"; }
    EXPECT_EQ(Run(kBin + "/qv72-sim --link " + link.string()), 1);
    EXPECT_TRUE(Says("is not a link")) << output;
    std::ifstream kept(link);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "notes");
}

TEST_F(CliRadio, AComPortIsTheSystemsSerialPortOfThatNumber) {
    EXPECT_EQ(Cli("read --port COM999 -o " + (dir_ / "read.Q72").string()), 1);
    EXPECT_TRUE(Says("qv72-cli: Problem on COM port\n/dev/ttyS998 ")) << output;
}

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
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cli(c.args), 2) << c.args;
        EXPECT_TRUE(Says(c.says)) << c.args << ": " << output;
    }
}

TEST_F(CliRadio, AWaitThatIsNotANumberIsRefusedBeforeThePortIsTried) {
    const fs::path out = dir_ / "read.Q72";
    for (const char* wait : {"abc", "12x", "1.5"}) {
        EXPECT_EQ(Cli("read --port " + (dir_ / "ttyNONE").string() + " -o " + out.string() + " --wait " + wait), 1)
            << wait;
        EXPECT_TRUE(Says("qv72-cli: --wait needs a number of milliseconds")) << output;
        EXPECT_FALSE(Says("Problem on COM port")) << output;
    }
}

TEST_F(CliRadio, AProductMismatchIsWarnedAndNothingWritten) {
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
    for (TChannel& ch : mine.doc.Channels) ch.WideNarrow = 0;
    mine.doc.Channels.Items(4).WideNarrow = 1;
    mine.doc.Channels.Items(4).RxFrequency = TDecimal{1, 155000, 0, 0};
    mine.image.Encode(mine.doc);
    WriteImage(dir_ / "mine.Q72", mine.image);

    EXPECT_EQ(Cli("write --port " + port_ + " " + (dir_ / "mine.Q72").string()), 1);
    EXPECT_TRUE(Says("FCC Rule Caution!")) << output;
    EXPECT_TRUE(Says("Channels: 5\n")) << output;
    EXPECT_TRUE(Says("--yes")) << output;

    ASSERT_EQ(Cli("write --port " + port_ + " --yes " + (dir_ / "mine.Q72").string()), 0) << output;
    EXPECT_TRUE(Says("Download is completed")) << output;
    const auto kept = Backups("before-write-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(ReadImage(kept[0]) == radio.image);  // what the repeater held before
    StopSim();
    TMap72 saved;
    saved.Assign(ReadImage(dir_ / "saved.Q72"));
    TQVmem written;
    saved.Decode(written);
    EXPECT_EQ(written.Channels.Items(4).WideNarrow, 0);
    EXPECT_TRUE(written.Channels.Items(4).RxFrequency == mine.doc.Channels.Items(4).RxFrequency);
}

}  // namespace
