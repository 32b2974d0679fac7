// Where the programs look for the band templates and the start-up document.
#include <gtest/gtest.h>

#include "files/install_layout.h"
#include "scratch_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(InstallLayout, ShippedFilesBesideTheProgramOrInShare) {
    const ScratchFolder root("layout");
    const std::string build = (root / "build/bin").string();
    const std::string installed = (root / "usr/bin").string();
    const std::string bare = (root / "opt/qv72").string();
    fs::create_directories(root / "build/bin/NewFile");
    fs::create_directories(root / "build/share/qv72/NewFile");  // a build's own files come first
    fs::create_directories(root / "usr/bin");
    fs::create_directories(root / "usr/share/qv72/NewFile");
    fs::create_directories(root / "opt/qv72");

    EXPECT_EQ(ShippedFilesFolder(build), build + "/");
    EXPECT_EQ(ShippedFilesFolder(installed + "/"), (root / "usr/share/qv72/").string());
    EXPECT_EQ(ShippedFilesFolder(bare), bare + "/");
}

}  // namespace
