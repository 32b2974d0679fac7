/*
 * Tests where radio image backups are kept and how they are written. RadioBackupFolder picks the
 * folder under an absolute XDG_DATA_HOME, or else under HOME's .local/share. BackupFileName builds
 * a name from the kind and a local time. SaveRadioBackup writes one image to a new file in a
 * folder it creates. KeepRadioBackup ties these to the environment and returns either empty text
 * or a message starting with BackupFailureMessage's text for its kind.
 */
#include "files/radio_backups.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

#include "scratch_folder.h"

namespace fs = std::filesystem;

namespace {

struct FolderCase {
    const char* xdg;
    const char* home;
    const char* folder;
};
// A relative or empty XDG value falls back to HOME. With neither variable usable, the folder is
// empty text.
const FolderCase kFolders[] = {
    {"/data/xdg", "/home/ann", "/data/xdg/QV72/backups"},
    {nullptr, "/home/ann", "/home/ann/.local/share/QV72/backups"},
    {"", "/home/ann", "/home/ann/.local/share/QV72/backups"},
    {"relative/xdg", "/home/ann", "/home/ann/.local/share/QV72/backups"},  // not a valid XDG value
    {"/data/xdg", nullptr, "/data/xdg/QV72/backups"},
    {nullptr, nullptr, ""},
    {"", "", ""},
};

TEST(RadioBackups, FolderFollowsXdgDataHomeThenHome) {
    for (const auto& c : kFolders)
        EXPECT_EQ(RadioBackupFolder(c.xdg, c.home), c.folder)
            << (c.xdg ? c.xdg : "(unset)") << " / " << (c.home ? c.home : "(unset)");
}

TEST(RadioBackups, FileNamesCarryKindAndLocalTime) {
    // std::tm counts years from 1900 and months from 0, so tm_mon 5 prints as 06 in the name.
    std::tm t{};
    t.tm_year = 2024 - 1900;
    t.tm_mon = 5;
    t.tm_mday = 7;
    t.tm_hour = 9;
    t.tm_min = 5;
    t.tm_sec = 3;
    EXPECT_EQ(BackupFileName(BackupKind::Read, t), "read-20240607-090503.Q72");
    EXPECT_EQ(BackupFileName(BackupKind::BeforeWrite, t), "before-write-20240607-090503.Q72");
    // The extra number goes before the extension as -3, which keeps names apart when two files
    // share the same second.
    EXPECT_EQ(BackupFileName(BackupKind::Read, t, 3), "read-20240607-090503-3.Q72");
}

class BackupFolder : public ::testing::Test {
protected:
    static std::vector<uint8_t> Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    ScratchFolder scratch{"backups"};
    const fs::path& root = scratch.Path();
    // The image is a run of one repeated byte value. The tests change only the first byte to tell
    // the saved files apart.
    std::vector<uint8_t> image = std::vector<uint8_t>(4104, 0x5A);
};

TEST_F(BackupFolder, SavesTheImageInANewFolderAndNeverOverwrites) {
    const std::string folder = (root / "QV72" / "backups").string();
    // A fixed time puts all three saves in the same second, so the names must differ by more than
    // the timestamp.
    const std::time_t now = 1718000000;
    std::vector<std::string> paths;
    for (int i = 0; i < 3; ++i) {
        image[0] = static_cast<uint8_t>(i);
        const BackupResult r = SaveRadioBackup(folder, BackupKind::BeforeWrite, image, now);
        ASSERT_TRUE(r.ok) << r.reason;
        EXPECT_EQ(fs::path(r.path).parent_path(), fs::path(folder));
        paths.push_back(r.path);
    }
    // Same second, three files, each still holding what it was given.
    EXPECT_EQ(std::set<std::string>(paths.begin(), paths.end()).size(), 3u);
    for (int i = 0; i < 3; ++i) {
        image[0] = static_cast<uint8_t>(i);
        EXPECT_EQ(Bytes(paths[i]), image) << paths[i];
    }
    // Only the backups: no reservation or temporary file left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 3);
}

TEST_F(BackupFolder, AFolderThatCannotBeMadeIsReportedWithItsName) {
    fs::create_directories(root);
    // A plain file where a folder has to be made makes folder creation fail. SaveRadioBackup must
    // then report that folder's path in its reason.
    std::ofstream(root / "blocker") << "a file where the folder should be";
    const std::string folder = (root / "blocker" / "backups").string();
    const BackupResult r = SaveRadioBackup(folder, BackupKind::Read, image, 0);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.path.empty());
    EXPECT_NE(r.reason.find(folder), std::string::npos) << r.reason;

    // An empty folder name, which RadioBackupFolder gives when no variable is usable, is refused
    // with a non-empty reason.
    const BackupResult none = SaveRadioBackup("", BackupKind::Read, image, 0);
    EXPECT_FALSE(none.ok);
    EXPECT_FALSE(none.reason.empty());
}

TEST_F(BackupFolder, KeepUsesTheEnvironmentsFolderAndReportsFailures) {
    const char* old = std::getenv("XDG_DATA_HOME");
    const std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", root.c_str(), 1);
    EXPECT_EQ(KeepRadioBackup(BackupKind::Read, image), "");
    if (old) ::setenv("XDG_DATA_HOME", saved.c_str(), 1); else ::unsetenv("XDG_DATA_HOME");
    const fs::path folder = root / "QV72" / "backups";
    ASSERT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);

    std::ofstream(root / "blocker") << "x";
    // A file passed as the folder forces the failure. rfind at position 0 checks that the message
    // begins with the kind's failure text given an empty reason.
    const std::string message = KeepRadioBackup(BackupKind::BeforeWrite, image, (root / "blocker").string());
    EXPECT_EQ(message.rfind(BackupFailureMessage(BackupKind::BeforeWrite, ""), 0), 0u) << message;
}

TEST_F(BackupFolder, FailureMessageSaysWhetherTheWriteStopped) {
    // Only a BeforeWrite failure says nothing was written, and the reason follows on its own
    // CRLF-separated line.
    const std::string write = BackupFailureMessage(BackupKind::BeforeWrite, "Cannot write /x");
    EXPECT_NE(write.find("nothing was written"), std::string::npos);
    EXPECT_NE(write.find("\r\nCannot write /x"), std::string::npos);
    EXPECT_EQ(BackupFailureMessage(BackupKind::Read, "r").find("nothing was written"), std::string::npos);
}

}  // namespace
