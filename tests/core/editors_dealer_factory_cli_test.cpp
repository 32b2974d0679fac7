// qv72-cli set on the dealer and factory editors: the access mode each needs and
// the factory password taken from the environment.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "default_document.h"
#include "editor_cli_fixture.h"
#include "session/app_settings.h"
#include "files/data_file.h"
#include "session/password_check.h"

namespace {

// Fixture over EditorCliTest that writes the default document as the input before each test and
// clears the two environment variables the tests set, so a password or config folder set in one
// test cannot reach the next.
class DealerFactoryCliTest : public EditorCliTest {
protected:
    void SetUp() override { WriteInput(DefaultDocument()); }
    void TearDown() override {
        ::unsetenv("QV72_FACTORY_PASSWORD");
        ::unsetenv("XDG_CONFIG_HOME");
    }
    // A set whose output did not exist before.
    int Set(const std::string& args) {
        // Removing the output first means an existence check after a refused run cannot find a
        // file left by an earlier successful run.
        std::filesystem::remove(Path("out.Q72"));
        return EditorCliTest::Set(args);
    }
};
// For every pair and every mode, a run must exit 0 and write the output exactly when that mode
// opens the pair's editor; otherwise it must exit 2, write nothing and say the editor does not
// open in that mode.
TEST_F(DealerFactoryCliTest, EachEditorOpensOnlyInItsMode) {
    const struct {
        const char* pair;
        const char* lowest;  // the first mode that opens the editor
    } cases[] = {{"comp.edtRs1=-200", "dealer"},
                 {"freqoffset.edtTRFreq=12.6", "dealer"},
                 {"manage.edtATPowH=40", "factory"},
                 {"pll.edtIFreq=21.4", "factory"}};
    ::setenv("QV72_FACTORY_PASSWORD", " QV72Factory ", 1);
    // The factory password has to be in the environment before the loop, because each factory-mode
    // run reads it from there; the value set is one the program accepts, since every factory case
    // expects exit 0.
    for (const auto& c : cases)
        for (const char* mode : {"user", "dealer", "factory"}) {
            // Factory mode opens every pair listed here, and a mode below factory opens a pair
            // only when it is that pair's lowest mode: comp.edtRs1 gives 2 in user mode and 0 in
            // dealer mode, while manage.edtATPowH gives 2 in both.
            const bool opens = std::string(mode) == "factory" || std::string(mode) == c.lowest;
            EXPECT_EQ(Set(std::string("--mode ") + mode + " " + c.pair), opens ? 0 : 2) << mode << " " << c.pair;
            EXPECT_EQ(std::filesystem::exists(Path("out.Q72")), opens) << mode << " " << c.pair;
            if (!opens) {
                EXPECT_NE(Err().find("does not open in " + std::string(mode) + " mode"), std::string::npos);
            }
        }
    // Several pairs go through one dealer run: -200 is clamped and stored as -128, +5 is stored as
    // 5 in the last slot of the second CTCSS table, and 12.6 is stored as an offset of 15000.
    ASSERT_EQ(Set("--mode dealer comp.edtRs1=-200 comp.edtMDCSN47=+5 freqoffset.edtTRFreq=12.6"), 0) << Err();
    const TQVmem doc = Read();
    EXPECT_EQ(doc.CompTable1[0], -128);
    EXPECT_EQ(doc.CtcssDeviation2[46], 5);
    EXPECT_EQ(doc.StandbyTxOffset, 15000);
    // Dealer mode opens the compensation editor, yet this one control still refuses a value with
    // exit 2 and its own message.
    EXPECT_EQ(Set("--mode dealer comp.edtRs6=1"), 2) << "the +20 point is never edited";
    EXPECT_NE(Err().find("comp.edtRs6 cannot be changed"), std::string::npos);
}

// With the right password, 14.4 is stored as 14400000 and the nine-character serial keeps its
// first eight characters, upper-cased. A wrong password must give exit 2, write no file, and
// appear in neither stdout nor stderr.
TEST_F(DealerFactoryCliTest, FactoryPasswordFromTheEnvironment) {
    ::setenv("QV72_FACTORY_PASSWORD", "qv72factory", 1);
    ASSERT_EQ(Set("--mode factory pll.edtTRFreq=14.4 manage.edtSNumber=2b1200345"), 0) << Err();
    EXPECT_EQ(Read().TxReferenceFrequency, 14400000);
    EXPECT_EQ(Read().SerialNumber, "2B120034");

    ::setenv("QV72_FACTORY_PASSWORD", "wrong-secret", 1);
    // Cli is called directly with its own output name, so the check that no file was written does
    // not depend on out.Q72 from the run just before.
    const CliRun refused = Cli("set " + Path("in.Q72") + " -o " + Path("no.Q72") + " --mode factory pll.edtTRFreq=1");
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(Err().find("factory password was not accepted"), std::string::npos);
    EXPECT_EQ((refused.out + Err()).find("wrong-secret"), std::string::npos) << "never shown";
    EXPECT_FALSE(std::filesystem::exists(Path("no.Q72")));
    // User-mode editors still work after a refused password, as in the window.
    EXPECT_EQ(Set("--mode factory common.edtVol=12"), 0) << Err();
}

// A copy of the program is placed under a prefix that has bin and share/qv72/NewFile folders, and
// XDG_CONFIG_HOME points at a folder whose settings file holds a password hash. Only the password
// that hash was made from is accepted.
TEST_F(DealerFactoryCliTest, FactoryPasswordCheckedAgainstTheUsersSettings) {
    // An installed copy reads the settings the installed window reads: the user's.
    const std::filesystem::path prefix = folder / "usr";
    std::filesystem::create_directories(prefix / "bin");
    std::filesystem::create_directories(prefix / "share/qv72/NewFile");
    std::filesystem::copy_file(std::string(QV72_BIN_DIR) + "/qv72-cli", prefix / "bin/qv72-cli");
    std::filesystem::create_directories(folder / "config/QV72");
    ::setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    // The stored entry is the key, then the salt, a colon, and the SHA-256 hex of the salt
    // followed by the password.
    Spit((folder / "config/QV72" / kSettingsFileName).string(),
         std::string(kPasswordHashKey) + "=pepper:" + Sha256Hex("pepper" + std::string("site-secret")) + "\n");
    // Each call sets the password, runs the copied program rather than the build-tree one, and
    // keeps only the exit code.
    const auto setWith = [&](const char* password) {
        ::setenv("QV72_FACTORY_PASSWORD", password, 1);
        return Cli("set " + Path("in.Q72") + " -o " + Path("out.Q72") + " --mode factory pll.edtTRFreq=14.4",
                   (prefix / "bin/qv72-cli").string()).exitCode;
    };
    EXPECT_EQ(setWith("qv72factory"), 2) << "the shipped password no longer opens";
    EXPECT_EQ(setWith("site-secret"), 0) << Err();
}

// Whatever signal ends the program at the prompt, the terminal echoes again.
TEST_F(DealerFactoryCliTest, ASignalAtThePasswordPromptLeavesTheTerminalEchoing) {
    // For each signal, the program reads from a fresh pseudo-terminal in a child process of its
    // own session. The test waits for the prompt, checks that echo is off, sends the signal, and
    // then requires death by that signal, echo back on, and no output file.
    for (const int signal : {SIGINT, SIGTERM, SIGQUIT, SIGHUP}) {
        const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(master, 0);
        ASSERT_EQ(::grantpt(master), 0);
        ASSERT_EQ(::unlockpt(master), 0);
        const std::string terminal = ::ptsname(master);
        const std::string program = std::string(QV72_BIN_DIR) + "/qv72-cli";
        const std::string in = Path("in.Q72"), out = Path("out.Q72"), err = Path("err.txt");
        const pid_t child = ::fork();
        // After setsid the child has no controlling terminal, so the slave opened next without
        // O_NOCTTY can become it. Core dumps are turned off because SIGQUIT would otherwise dump
        // core. _exit(127) is reached only if execl fails.
        if (child == 0) {
            ::setsid();
            const rlimit noCore{0, 0};
            ::setrlimit(RLIMIT_CORE, &noCore);
            const int tty = ::open(terminal.c_str(), O_RDWR);
            const int errors = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(tty, STDIN_FILENO);
            ::dup2(errors, STDERR_FILENO);
            ::execl(program.c_str(), program.c_str(), "set", in.c_str(), "-o", out.c_str(), "--mode", "factory",
                    "pll.edtTRFreq=14.4", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // The parent opens the same slave with O_NOCTTY, so it can read the terminal's mode
        // without taking the terminal as its own.
        const int tty = ::open(terminal.c_str(), O_RDWR | O_NOCTTY);
        const auto echoing = [tty] {
            termios t{};
            return ::tcgetattr(tty, &t) == 0 && (t.c_lflag & ECHO) != 0;
        };
        // waited counts milliseconds in steps of 10, so polling ends after about 5 s at most, or
        // sooner once stderr shows the prompt and echo is off.
        for (int waited = 0; waited < 5000 && (Err().find("Password: ") == std::string::npos || echoing());
             waited += 10)
            ::usleep(10'000);
        EXPECT_FALSE(echoing()) << "the prompt switched echo off; signal " << signal;
        ::kill(child, signal);
        int status = 0;
        ::waitpid(child, &status, 0);
        // The child must end by the signal itself, not by a normal exit, and the terminal must
        // echo again once it has gone.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal;
        EXPECT_TRUE(echoing()) << "signal " << signal;
        EXPECT_FALSE(std::filesystem::exists(out));
        ::close(tty);
        ::close(master);
    }
}

}  // namespace
