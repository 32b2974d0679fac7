// Reading the repeater over a pseudo-terminal against the simulated repeater.
#include <QThread>

#include "link/clone_protocol.h"
#include "link_fixture.h"

namespace {

// A document the read must leave alone when it fails.
TQVmem Untouched() {
    // Defaults plus a distinctive serial number, so any read that wrote into the document would
    // make it unequal to a fresh Untouched().
    TQVmem doc;
    doc.SetDefaults();
    doc.SerialNumber = "KEEPME";
    return doc;
}

// The parameter sets options.prompt, which tries the read both with the radio sending its prompt
// and with a direct ACK.
class ReadHandshake : public SimLink, public ::testing::WithParamInterface<bool> {};

TEST_P(ReadHandshake, ReadsTheWholeImageAndDecodesIt) {
    const Radio radio = MakeRadio();
    SimOptions options;
    options.prompt = GetParam();
    StartSim(radio.image, options);

    TQVmem doc;
    TMap72 image;
    ASSERT_EQ(Transfer(kCloneRead, doc, image), kLinkOk) << events.OnlyMessage();
    EXPECT_TRUE(image == radio.image);
    EXPECT_TRUE(doc == radio.doc);
    // One progress step per block read, and the block count equals the progress maximum.
    EXPECT_EQ(events.steps, clone_protocol::kReadBlocks);
    EXPECT_EQ(events.steps, kReadProgressMax);
    EXPECT_TRUE(events.reachedMax);
    ASSERT_EQ(events.messages.size(), 1u);
    EXPECT_EQ(events.messages[0].text, "Upload is completed");
    EXPECT_EQ(events.messages[0].caption, "Finish");
    // The simulator served exactly one read.
    EXPECT_EQ(Seen().readsServed, 1);
}

INSTANTIATE_TEST_SUITE_P(AckAndPrompt, ReadHandshake, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "RadioPrompt" : "DirectAck"; });

// A read that fails: its message, and whether the PC rejected a block with NAK.
struct ReadFault {
    const char* name;
    SimFaults faults;
    int result;
    const char* message;
    int naks;
};

// Lets googletest print a case by its name instead of its raw bytes.
void PrintTo(const ReadFault& c, std::ostream* os) { *os << c.name; }

const ReadFault kReadFaults[] = {
    {"BadChecksum", {.corruptBlock = 2}, kLinkChecksumError, "Checksum error", 1},
    {"LostByte", {.stopInBlock = 2}, kLinkTimeout, "Timeout", 0},
    {"BadHeader", {.badHeader = true}, kLinkError, "Upload error", 1},
    {"NoRoomForChecksum", {.shortBlock = 3}, kLinkChecksumError, "Checksum error", 1},
    {"MoreDataThanTheImage", {.overrun = true}, kLinkError, "Upload error", 1},
    {"HangUp", {.hangUpInBlock = 2}, kLinkError, "Upload error", 0},
    // Ended early, the image would be part zeros: that is no image of the repeater.
    {"EndMarkFirst", {.endFirst = true}, kLinkIncompatible, "Clone Data Error: incompatible data", 0},
    {"EndMarkAfterBlock1", {.endAfterBlock = 1}, kLinkIncompatible, "Clone Data Error: incompatible data", 0},
    {"EmptyBlocksForever", {.emptyBlocks = true}, kLinkError, "Upload error", 1},
};

class ReadFailure : public SimLink, public ::testing::WithParamInterface<ReadFault> {};

// Every failure must produce one Error message with its error icon, leave the document untouched,
// and never reach the progress maximum.
TEST_P(ReadFailure, EndsWithItsMessageAndTakesNothing) {
    const ReadFault& c = GetParam();
    StartSim(MakeRadio().image, {.faults = c.faults});

    TQVmem doc = Untouched();
    TMap72 image;
    EXPECT_EQ(Transfer(kCloneRead, doc, image), c.result);
    ASSERT_EQ(events.messages.size(), 1u);
    EXPECT_EQ(events.messages[0].text, c.message);
    EXPECT_EQ(events.messages[0].caption, "Error");
    EXPECT_EQ(events.messages[0].icon, CloneMessage::Icon::Error);  // an error box, with its sign
    EXPECT_TRUE(doc == Untouched());
    EXPECT_FALSE(events.reachedMax);
    // The simulator is stopped before its NAK count is read.
    StopSim();
    EXPECT_EQ(Seen().naksReceived, c.naks);
}

INSTANTIATE_TEST_SUITE_P(Faults, ReadFailure, ::testing::ValuesIn(kReadFaults),
                         [](const auto& info) { return info.param.name; });

TEST_F(SimLink, CancelWhileWaitingForTheRadioEndsSilently) {
    StartSim(MakeRadio().image, {.faults = {.silent = true}});
    TQVmem doc = Untouched();
    TMap72 image;
    TClone clone(Path(), 10, events);
    TthrdRadio worker(clone, kCloneRead, doc, image, 0);
    // The worker runs on its own thread here, so the test can cancel it while it waits.
    QThread* thread = worker.Start();
    ASSERT_NE(thread, nullptr);
    QThread::msleep(1500);  // past the first receive time-outs: the wait has no limit
    EXPECT_FALSE(clone.Finished);
    // Setting Cancel must end the wait within 5 s, as Cancelled, with no message and the document
    // left as it was.
    clone.Cancel = true;
    ASSERT_TRUE(thread->wait(5000));
    EXPECT_TRUE(clone.Finished);
    EXPECT_EQ(clone.Result, kLinkCancelled);
    EXPECT_TRUE(events.messages.empty());
    EXPECT_TRUE(doc == Untouched());
}

TEST_F(SimLink, APortThatDoesNotOpenIsReportedAndTheRadioNotTouched) {
    TQVmem doc = Untouched();
    TMap72 image;
    // A device path that does not exist; Run executes synchronously and returns the result.
    TClone clone("/dev/qv72-no-such-port", 10, events);
    TthrdRadio worker(clone, kCloneRead, doc, image, 0);
    EXPECT_EQ(worker.Run(), kLinkError);
    EXPECT_FALSE(clone.PortOpen);
    ASSERT_EQ(events.messages.size(), 1u);
    const std::string text = events.messages[0].text;
    // The message heading ends at the first '\r', and the system's reason and the hint follow it.
    EXPECT_EQ(text.substr(0, text.find('\r')), "Problem on COM port");
    EXPECT_NE(text.find("unplugged"), std::string::npos) << text;
}

}  // namespace
