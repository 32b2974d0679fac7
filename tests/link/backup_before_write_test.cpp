// The radio's present data is kept before a write, and a write never goes
// ahead without it.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "files/radio_backups.h"
#include "link_fixture.h"
#include "scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// A SimLink fixture for writes: it starts from MakeRadio's radio and keeps its own copies of the
// document and image, which a test changes before writing, while radio.image stays what the
// simulated repeater was started with.
class BackupBeforeWrite : public SimLink {
protected:
    // Runs a whole write on the calling thread through TthrdRadio::Run and returns its result
    // code. The KeepRadioImage hook counts each call and hands the image it gets to
    // KeepRadioBackup as a before-write backup in backupFolder, returning that outcome, so a
    // backup that fails can end the write.
    int Write(const std::string& backupFolder) {
        TClone clone(Path(), 10, events);
        clone.KeepRadioImage = [&](const TMap& radioImage) {
            ++calls;
            return KeepRadioBackup(BackupKind::BeforeWrite, radioImage.Data(), backupFolder);
        };
        TthrdRadio worker(clone, kCloneWrite, doc, image, 0);
        return worker.Run();
    }

    ScratchFolder scratch{"link-backups"};
    // folder refers into scratch, so it must stay declared after scratch; members are built in
    // declaration order.
    const fs::path& folder = scratch.Path();
    Radio radio = MakeRadio();
    // doc and image copy radio, declared above them, for the same reason.
    TQVmem doc = radio.doc;
    TMap72 image = radio.image;
    int calls = 0;
};

TEST_F(BackupBeforeWrite, KeepsTheRadiosImageThenWrites) {
    StartSim(radio.image);
    // Changing one channel's receive frequency gives the write something to send.
    doc.Channels.Items(2).RxFrequency = TDecimal{1, 147500, 0, 0};
    ASSERT_EQ(Write(folder.string()), kLinkOk) << events.OnlyMessage();
    StopSim();
    EXPECT_EQ(calls, 1);
    // A write of this document sends 27 blocks.
    EXPECT_EQ(Seen().written.size(), 27u);

    std::vector<fs::path> files(fs::directory_iterator(folder), fs::directory_iterator{});
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].filename().string().rfind("before-write-", 0), 0u);
    std::ifstream in(files[0], std::ios::binary);
    const std::vector<uint8_t> kept{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The kept file must match the image the simulator started with, not the changed document.
    EXPECT_TRUE(std::equal(kept.begin(), kept.end(), radio.image.Data().begin(), radio.image.Data().end()));
}

// A regular file named "file" stands where the backup folder should be made, so keeping the backup
// fails. The hook is still called once, but no block is written, the simulator's image is
// unchanged, one Error message says nothing was written, and Cancel is left enabled.
TEST_F(BackupBeforeWrite, ABackupThatCannotBeSavedStopsTheWrite) {
    fs::create_directories(folder);
    std::ofstream(folder / "file") << "not a folder";
    StartSim(radio.image);
    doc.Channels.Items(2).RxFrequency = TDecimal{1, 147500, 0, 0};
    EXPECT_EQ(Write((folder / "file").string()), kLinkError);
    StopSim();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Seen().written.empty());
    EXPECT_TRUE(RadioImage() == radio.image);
    ASSERT_EQ(events.messages.size(), 1u);
    EXPECT_EQ(events.messages[0].caption, "Error");
    EXPECT_NE(events.messages[0].text.find("nothing was written"), std::string::npos) << events.messages[0].text;
    EXPECT_FALSE(events.cancelDisabled);
}

}  // namespace
