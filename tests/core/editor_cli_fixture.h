#pragma once
// qv72-cli set over a data file in.Q72 that a test writes into the scratch folder.
#include <gtest/gtest.h>

#include <string>

#include "cli_fixture.h"
#include "files/data_file.h"

class EditorCliTest : public CliTest {
protected:
    void WriteInput(TQVmem doc, TMap72 image = {}) { ASSERT_TRUE(SaveDataFile(Path("in.Q72"), doc, image).ok); }
    // qv72-cli set in.Q72 -o out ARGS; its exit code.
    int Set(const std::string& args, const std::string& out = "out.Q72") {
        return Cli("set " + Path("in.Q72") + " -o " + Path(out) + " " + args).exitCode;
    }
    // The document a set wrote.
    TQVmem Read(const std::string& name = "out.Q72") {
        TQVmem doc;
        EXPECT_TRUE(OpenDataFile(Path(name), doc, image).ok) << name;
        return doc;
    }
    TMap72 image;  // the image of the file Read last
};
