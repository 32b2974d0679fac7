#pragma once
// qv72-cli and qv72-sim run as a user runs them, talking over a pseudo-terminal.
#include <fcntl.h>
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


namespace fs = std::filesystem;
inline const std::string kBin = QV72_BIN_DIR;

inline void WriteImage(const fs::path& path, const TMap& image) {
    ASSERT_TRUE(WriteFileAtomically(path.string(), std::span<const uint8_t>(image.Data().data(), kImageSize)));
}

inline TMap ReadImage(const fs::path& path) {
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
        int out[2];
        ASSERT_EQ(::pipe(out), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        sim_ = Spawn(args, actions);
        ASSERT_GT(sim_, 0);
        ::close(out[1]);
        char c;
        port_.clear();
        while (::read(out[0], &c, 1) == 1 && c != '\n') port_ += c;
        ::close(out[0]);
        ASSERT_FALSE(port_.empty());
    }

    // Starts a program with the file actions given (which it destroys); its id, or 0.
    static pid_t Spawn(std::vector<std::string> args, posix_spawn_file_actions_t& actions) {
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        if (::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = 0;
        posix_spawn_file_actions_destroy(&actions);
        return pid;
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
