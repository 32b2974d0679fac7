#pragma once
// Runs the built qv72-cli in a scratch folder: the command-line tests share it.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "scratch_folder.h"

struct CliRun {
    int exitCode;
    std::string out;
};

// Runs qv72-cli with the arguments; stderr goes to err.txt in the fixture's folder.
class CliTest : public ::testing::Test {
protected:
    // program: another copy of qv72-cli, to run it from another folder.
    CliRun Cli(const std::string& args, const std::string& program = std::string(QV72_BIN_DIR) + "/qv72-cli") {
        const std::string command = program + " " + args + " 2>" + Path("err.txt");
        FILE* pipe = ::popen(command.c_str(), "r");
        std::string out;
        char buf[4096];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
        const int status = ::pclose(pipe);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
    }
    std::string Err() { return Slurp(Path("err.txt")); }
    std::string Path(const std::string& name) { return (folder / name).string(); }
    static std::string Slurp(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void Spit(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

    ScratchFolder scratch{"cli"};
    const std::filesystem::path& folder = scratch.Path();
};
