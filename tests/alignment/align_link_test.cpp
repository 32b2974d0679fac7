// The alignment link against the simulated repeater over a pseudo-terminal.
#include <gtest/gtest.h>

#include <functional>

#include "alignment/align_link.h"
#include "alignment/align_protocol.h"
#include "link_fixture.h"

using namespace align_protocol;

namespace {

// Each test calls Start first. Seen stops the simulator before handing out its record, so the
// record is not read while Serve may still change it.
class AlignLinkTest : public ::testing::Test {
protected:
    // The repeater holds a document of its own; the PC starts from defaults.
    void Start(SimOptions options = {}) {
        // The two changed fields let the tests tell the repeater's document apart from the PC's
        // defaults.
        radio_ = MakeSimRadio([](TQVmem& doc) {
            doc.RepeatSensitivity = 42;
            doc.TxPowerDownDetect.Items(0).Value = 0x3C;
        });
        sim_ = std::make_unique<SimRepeater>(radio_.image, options);
        link_ = std::make_unique<TAlignLink>(sim_->Path(), 10, events_);
        doc_.SetDefaults();
    }
    int Enter() { return link_->Enter(doc_, image_); }
    const SimRecord& Seen() {
        sim_->Stop();
        return sim_->Sim().Record();
    }

    RecordingEvents events_;
    SimRadio radio_;
    std::unique_ptr<SimRepeater> sim_;
    std::unique_ptr<TAlignLink> link_;
    TQVmem doc_;
    TMap72 image_;
};

TEST_F(AlignLinkTest, EntersReadsAndHoldsThenCommandsAreAcknowledged) {
    // rssi and txpd fix what the simulator's two reading queries answer.
    Start({.rssi = 57, .txpd = 23, .faults = {}});
    ASSERT_EQ(Enter(), kLinkOk);
    EXPECT_TRUE(link_->Online());
    EXPECT_TRUE(events_.messages.empty());
    EXPECT_TRUE(events_.reachedMax);
    // After Enter, the PC's document and image equal the repeater's, so the whole read was taken.
    EXPECT_EQ(doc_, radio_.doc);
    EXPECT_EQ(image_.Data(), radio_.image.Data());

    EXPECT_TRUE(link_->SendCommand(SetCommand(kPtt, 1)));
    TAlignmentSession session(doc_, image_, link_.get());
    EXPECT_EQ(session.ReadRssi(), 57);
    EXPECT_EQ(session.ReadTxPd(), 23);
    // The two reads return the 42 and 0x3C that Start put into the repeater's document.
    EXPECT_EQ(session.ReadRam(0x0020, 1), std::vector<uint8_t>{42});
    EXPECT_EQ(session.ReadRam(0x01F2, 1), std::vector<uint8_t>{0x3C});
    EXPECT_TRUE(session.WriteRam(0x01F7, "ABC"));
    EXPECT_TRUE(link_->Online());

    const SimRecord& seen = Seen();
    EXPECT_EQ(seen.holds, 1);
    // Six frames: the PTT set, the two reading queries, two memory reads and one memory write.
    ASSERT_EQ(seen.frames.size(), 6u);
    EXPECT_EQ(seen.frames[0], (std::vector<uint8_t>{0x30, 0x04, 0x91, 0x01, 0xC6}));
    // The text "ABC" arrives as the bytes 0x0A and 0xBC.
    EXPECT_EQ(sim_->Sim().Image().Data()[0x01F7], 0x0A);
    EXPECT_EQ(sim_->Sim().Image().Data()[0x01F8], 0xBC);
}

TEST_F(AlignLinkTest, ARefusedCommandTakesTheLinkOfflineForGood) {
    // The simulator refuses its second command frame, so the first PTT set succeeds and the second
    // fails.
    Start({.faults = {.nakCommand = 2}});
    ASSERT_EQ(Enter(), kLinkOk);
    EXPECT_TRUE(link_->SendCommand(SetCommand(kPtt, 1)));
    EXPECT_FALSE(link_->SendCommand(SetCommand(kPtt, 0)));
    EXPECT_FALSE(link_->Online());
    // Once offline, nothing more is sent: the simulator records only the two frames.
    EXPECT_FALSE(link_->SendCommand(SetCommand(kRepeat, 1)));
    EXPECT_FALSE(link_->Query(Query(kReadRssi), kRssiAnswer));
    EXPECT_TRUE(events_.messages.empty());  // silently
    EXPECT_EQ(Seen().frames.size(), 2u);
}

// A repeater that answers every command with 0xEE bytes: no reading is taken from
// it, and the link goes offline saying so.
TEST_F(AlignLinkTest, AnAnswerThatIsNoAnswerTakesTheLinkOffline) {
    const std::function<bool(TAlignmentSession&)> commands[] = {
        [](TAlignmentSession& s) { return s.ReadRam(0x00BE, 5).has_value(); },
        [](TAlignmentSession& s) { return s.WriteRam(0x01F7, "AB"); },
    };
    for (const auto& command : commands) {
        // Start replaces the simulator and the link, so each command meets a fresh repeater; the
        // messages are cleared at the end of the loop.
        Start({.faults = {.garbledAnswers = true}});
        ASSERT_EQ(Enter(), kLinkOk);
        TAlignmentSession session(doc_, image_, link_.get());
        EXPECT_FALSE(command(session));
        EXPECT_FALSE(link_->Online());
        EXPECT_EQ(events_.OnlyMessage(), "Alignment answer error");
        EXPECT_FALSE(session.ReadTxPd()) << "nothing is sent once offline";
        // Only the garbled command's frame reached the simulator; the later ReadTxPd sent nothing.
        EXPECT_EQ(Seen().frames.size(), 1u);
        events_.messages.clear();
    }
}

TEST_F(AlignLinkTest, AFrameWithABadChecksumIsRefused) {
    Start();
    ASSERT_EQ(Enter(), kLinkOk);
    Frame frame = SetCommand(kBandwidth, 1);
    // Inverting the checksum byte makes the simulator's FrameValid check fail, so it answers NAK.
    frame.back() ^= 0xFF;
    EXPECT_FALSE(link_->SendCommand(frame));
    EXPECT_FALSE(link_->Online());
}

TEST_F(AlignLinkTest, TheFinishWritesTheAlignmentArea) {
    Start();
    ASSERT_EQ(Enter(), kLinkOk);
    TAlignmentSession session(doc_, image_, link_.get());
    session.CommitField(*FindAlignField("edtRepS"), "99", "");
    session.CommitField(*FindAlignField("edtHTmpT1"), "7", "");
    session.Gather();
    ASSERT_TRUE(session.WriteAlignmentArea());
    const SimRecord& seen = Seen();
    ASSERT_EQ(seen.frames.size(), 6u);
    // Frames 2 to 5 must all be block writes of the alignment area.
    for (int i = 2; i < 6; ++i) EXPECT_EQ(seen.frames[i][0], kBlockWrite);
    const auto& radio = sim_->Sim().Image().Data();
    EXPECT_EQ(radio[0x0020], 99);
    EXPECT_EQ(radio[0x01F7], 7);
    // The repeater's image from 0x20 up to 0x200 must match the session's.
    EXPECT_TRUE(std::equal(radio.begin() + 0x20, radio.begin() + 0x200, session.Image().Data().begin() + 0x20));
}

TEST_F(AlignLinkTest, ARepeaterThatNeverAnswersWaitsForCancel) {
    Start({.faults = {.silent = true}});
    int pumps = 0;
    // Pump is called while entering. Cancelling on the 50th call ends a wait that a silent
    // repeater never would.
    link_->Pump = [&](bool entering) {
        EXPECT_TRUE(entering);
        if (++pumps == 50) link_->Cancel = true;
    };
    EXPECT_EQ(Enter(), kLinkCancelled);
    EXPECT_FALSE(link_->Online());
    EXPECT_TRUE(events_.messages.empty());
    // The serial number keeps its default, so nothing was taken into the document.
    EXPECT_EQ(doc_.SerialNumber, "00000000");
}

// With a time for an answer set, a repeater that reads but never answers the hold ends with "Timeout".
TEST_F(AlignLinkTest, ATimeForAnAnswerEndsAHoldThatIsNeverAnswered) {
    Start({.faults = {.silentHold = true}});
    // silentHold lets the read finish but never answers the hold, so only FirstAnswerTimeout ends
    // the wait.
    link_->FirstAnswerTimeout = std::chrono::seconds(1);
    EXPECT_EQ(Enter(), kLinkTimeout);
    EXPECT_FALSE(link_->Online());
    EXPECT_EQ(events_.OnlyMessage(), "Timeout");
    EXPECT_EQ(doc_.SerialNumber, "00000000") << "the document read is not taken";
}

TEST_F(AlignLinkTest, APortThatDoesNotOpenStaysOffline) {
    Start();
    // This link is given a path that does not exist, so its open fails.
    TAlignLink link("/dev/qv72-no-such-port", 10, events_);
    EXPECT_EQ(link.Enter(doc_, image_), kLinkError);
    EXPECT_FALSE(link.Online());
    // rfind at position 0 checks that the message starts with the prefix.
    EXPECT_EQ(events_.OnlyMessage().rfind("Problem on COM port", 0), 0u);
}

}  // namespace
