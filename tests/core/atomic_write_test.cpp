// The atomic save: what it refuses to replace, and that no temporary file
// outlives a save, however the program is stopped.
#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "files/safe_files.h"
#include "scratch_folder.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::span<const uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// A device, a pipe, a folder or links that go round are never replaced by a file;
// a link to a regular file is saved through.
TEST(AtomicWrite, RefusesATargetThatIsNoRegularFile) {
    ScratchFolder scratch("atomic");
    const fs::path& folder = scratch.Path();
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    fs::create_directory(folder / "folder");
    fs::create_symlink("loop-b", folder / "loop-a");
    fs::create_symlink("loop-a", folder / "loop-b");
    fs::create_symlink("pipe", folder / "to-pipe");
    // Only a privileged user can make a device node; elsewhere its row is left out.
    const bool device = ::mknod((folder / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;

    struct Case { const char* name; fs::file_type kind; const char* reason; };
    const Case kCases[] = {
        {"pipe", fs::file_type::fifo, "Not a regular file"},
        {"to-pipe", fs::file_type::fifo, "Not a regular file"},
        {"folder", fs::file_type::directory, "Is a directory"},
        {"loop-a", fs::file_type::symlink, "Too many levels of symbolic links"},
        {"null", fs::file_type::character, "Not a regular file"},
    };
    for (const Case& c : kCases) {
        if (c.kind == fs::file_type::character && !device) continue;
        const fs::path target = folder / c.name;
        std::string reason;
        EXPECT_FALSE(WriteFileAtomically(target.string(), Bytes("new"), &reason)) << c.name;
        EXPECT_EQ(reason, c.reason) << c.name;
        EXPECT_EQ(fs::symlink_status(fs::path(FileThroughLinks(target.string()))).type(), c.kind) << c.name;
        const FileResult saved = SaveFileBytes(target.string(), Bytes("new"));
        EXPECT_EQ(saved.message, "File write error  File Name = " + target.string() + "\r\n" + c.reason) << c.name;
    }
    std::vector<std::string> expected = {"folder", "loop-a", "loop-b", "pipe", "to-pipe"};
    if (device) expected.insert(expected.begin() + 3, "null");
    EXPECT_EQ(Names(folder), expected) << "no temporary file is left";

    std::ofstream(folder / "real") << "old";
    fs::create_symlink("real", folder / "to-real");
    ASSERT_TRUE(WriteFileAtomically((folder / "to-real").string(), Bytes("new")));
    EXPECT_TRUE(fs::is_symlink(folder / "to-real"));
    EXPECT_EQ(ReadAll(folder / "real"), "new");
}

// Why a file could not be made in a folder that is not there: the folder above
// it is read-only, or nothing stopped it and it is simply missing.
TEST(AtomicWrite, AMissingFolderNamesWhatKeptItAway) {
    ScratchFolder scratch("atomic");
    const fs::path locked = scratch / "locked";
    fs::create_directory(locked);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    std::string reason;
    EXPECT_FALSE(WriteFileAtomically((locked / "QV72" / "x.Q72").string(), Bytes("x"), &reason));
    EXPECT_EQ(reason, "Permission denied");
    reason.clear();
    EXPECT_FALSE(WriteFileAtomically((scratch / "none" / "x.Q72").string(), Bytes("x"), &reason));
    EXPECT_EQ(reason, "No such file or directory");
    fs::permissions(locked, fs::perms::owner_all);
}

// A read-only file system (mounted in a mount namespace of a child of its own,
// where the system allows one) is named as such.
TEST(AtomicWrite, AFolderOnAReadOnlyFileSystemIsNamedSo) {
    ScratchFolder scratch("atomic");
    const fs::path mount = scratch / "mount";
    fs::create_directory(mount);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::unshare(CLONE_NEWNS) != 0 && (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)) ::_exit(77);
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", mount.c_str(), "tmpfs", MS_RDONLY, "size=64k") != 0)
            ::_exit(77);
        std::string reason;
        const bool saved = WriteFileAtomically((mount / "QV72" / "default.Q72").string(), Bytes("x"), &reason);
        ::_exit(!saved && reason == "Read-only file system" ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no mount namespace here";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the reason should be the read-only file system";
}

// A child saves a large file over and over and is stopped at a random moment: no
// temporary file may remain. SIGINT, SIGTERM and SIGHUP wait for the save; after
// SIGKILL the next save clears what the killed one left. Both ways of making the
// temporary file are stopped, the unnamed one and the named one that file
// systems without unnamed files get.
TEST(AtomicWrite, NoTemporaryOutlivesAStoppedSave) {
    ScratchFolder scratch("atomic");
    const fs::path target = scratch / "site.Q72";
    const std::string content(256 * 1024, 'q');
    ASSERT_TRUE(WriteFileAtomically(target.string(), Bytes(content)));
    std::mt19937 random(20);
    constexpr int kRounds = 12;
    for (const SaveTemporary temporary : {SaveTemporary::Unnamed, SaveTemporary::Named}) {
        for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGKILL}) {
            const std::string label = std::string(temporary == SaveTemporary::Named ? "named, " : "unnamed, ") +
                                      strsignal(signal);
            for (int round = 0; round < kRounds; ++round) {
                const pid_t child = ::fork();
                ASSERT_GE(child, 0);
                if (child == 0) {
                    for (const int s : {SIGINT, SIGTERM, SIGHUP}) std::signal(s, SIG_DFL);
                    for (;;) WriteFileAtomically(target.string(), Bytes(content), nullptr, temporary);
                }
                std::this_thread::sleep_for(std::chrono::microseconds(2000 + random() % 3000));
                ::kill(child, signal);
                int status = 0;
                ::waitpid(child, &status, 0);
                ASSERT_TRUE(WIFSIGNALED(status)) << label;
                if (signal == SIGKILL) {
                    ASSERT_TRUE(WriteFileAtomically(target.string(), Bytes(content), nullptr, temporary));
                }
                ASSERT_EQ(Names(scratch.Path()), std::vector<std::string>{"site.Q72"}) << label << ", round " << round;
                ASSERT_EQ(fs::file_size(target), content.size()) << label;
            }
        }
    }
}

// Temporaries of the file being saved that no running save owns go; those of
// other files, of a running save, and the older kind while still young stay.
TEST(AtomicWrite, ClearsOnlyStaleTemporariesOfTheSameFile) {
    ScratchFolder scratch("atomic");
    const pid_t ended = [] {
        const pid_t child = ::fork();
        if (child == 0) ::_exit(0);
        ::waitpid(child, nullptr, 0);
        return child;
    }();
    const std::string mine = std::to_string(::getpid());
    const std::string gone = std::to_string(ended);
    struct Case { std::string name; bool stays; };
    const Case kCases[] = {
        {".site.Q72." + gone + ".123.tmp", false},
        {".site.Q72." + mine + ".123.tmp", true},
        {".site.Q72.4000123.tmp", false},  // the older kind, long past: aged below
        {".site.Q72.4000124.tmp", true},   // the older kind, just made
        {".other.Q72." + gone + ".1.tmp", true},
        {".site.Q72." + gone + ".x.tmp", true},
        {"site.Q72." + gone + ".1.tmp", true},
    };
    for (const Case& c : kCases) std::ofstream(scratch / c.name) << "left";
    fs::last_write_time(scratch / ".site.Q72.4000123.tmp", fs::file_time_type::clock::now() - std::chrono::hours(2));
    ASSERT_TRUE(WriteFileAtomically((scratch / "site.Q72").string(), Bytes("new")));
    for (const Case& c : kCases) EXPECT_EQ(fs::exists(scratch / c.name), c.stays) << c.name;
}

}  // namespace
