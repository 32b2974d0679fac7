// The simulated repeater's side of the exchange, driven byte by byte as a PC
// would, so its answers to good and bad blocks are seen directly.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <termios.h>
#include <unistd.h>

#include <memory>
#include <vector>

#include "link/clone_protocol.h"
#include "sim_repeater.h"

namespace {

using namespace clone_protocol;
using Bytes = std::vector<uint8_t>;

// This fixture plays the PC's side of the link. It starts the simulator on a pseudo-terminal and
// opens that terminal in raw mode, so each byte passes unchanged.
class PcEnd : public ::testing::Test {
protected:
    void Start(SimOptions options = {}) {
        // The cast wraps, so byte i holds i mod 256. A byte that a write leaves alone keeps a
        // value the tests can predict.
        for (int i = 0; i < kImageSize; ++i) image_.Data()[i] = static_cast<uint8_t>(i);
        sim_ = std::make_unique<SimRepeater>(image_, options);
        fd_ = ::open(sim_->Path().c_str(), O_RDWR | O_NOCTTY);
        ASSERT_GE(fd_, 0);
        termios t{};
        ::tcgetattr(fd_, &t);
        ::cfmakeraw(&t);
        ::tcsetattr(fd_, TCSANOW, &t);
    }
    void TearDown() override {
        // The simulator is stopped before the descriptor is closed.
        sim_.reset();
        if (fd_ >= 0) ::close(fd_);
    }

    // Sends bytes and returns what comes back: their echo and any answer.
    Bytes Exchange(const Bytes& sent, size_t expected) {
        EXPECT_EQ(::write(fd_, sent.data(), sent.size()), static_cast<ssize_t>(sent.size()));
        // Returns what arrives within the limit; when fewer bytes come, the equality checks fail.
        return ReadArriving(fd_, expected, 1000);
    }

    // A block is the header, the length byte, kBlockData bytes of fill, then the checksum. A bad
    // block adds one to the checksum.
    static Bytes Block(uint8_t header, uint8_t fill, bool goodChecksum) {
        Bytes b{header, kFullBlockL};
        b.insert(b.end(), kBlockData, fill);
        const uint8_t sum = BlockChecksum(header, kFullBlockL, std::span<const uint8_t>(b.data() + 2, kBlockData));
        b.push_back(goodChecksum ? sum : static_cast<uint8_t>(sum + 1));
        return b;
    }

    static Bytes WithAnswer(Bytes b, uint8_t answer) {
        b.push_back(answer);
        return b;
    }

    TMap image_;
    std::unique_ptr<SimRepeater> sim_;
    int fd_ = -1;
};

// The write command is echoed and acknowledged. The 0xAA block gets ACK, the 0xBB block with the
// wrong checksum gets NAK, and the end mark is only echoed.
TEST_F(PcEnd, AWriteTakesGoodBlocksAndRefusesABadChecksum) {
    Start();
    EXPECT_EQ(Exchange({CMD_WRITE}, 2), (Bytes{CMD_WRITE, ACK}));
    const Bytes good = Block(BLOCK_HDR, 0xAA, true);
    EXPECT_EQ(Exchange(good, good.size() + 1), WithAnswer(good, ACK));
    const Bytes bad = Block(BLOCK_HDR, 0xBB, false);
    EXPECT_EQ(Exchange(bad, bad.size() + 1), WithAnswer(bad, NAK));
    EXPECT_EQ(Exchange({END_MARK}, 1), Bytes{END_MARK});
    sim_->Stop();

    // A user write starts at 0x0280; the refused block changed nothing.
    EXPECT_EQ(sim_->Sim().Image().Data()[0x0280], 0xAA);
    EXPECT_EQ(sim_->Sim().Image().Data()[0x02FF], 0xAA);
    EXPECT_EQ(sim_->Sim().Image().Data()[0x0300], image_.Data()[0x0300]);
    EXPECT_EQ(sim_->Sim().Image().Data()[0x027F], image_.Data()[0x027F]);
    EXPECT_EQ(sim_->Sim().Record().naksSent, 1);
    EXPECT_EQ(sim_->Sim().Record().endMarksReceived, 1);
}

// With prompt set, the first read command is answered with RADIO_PROMPT. The PC's PROMPT_REPLY is
// only echoed. The repeated command is then acknowledged, and the first block header follows.
TEST_F(PcEnd, APromptingRepeaterWantsTheReplyAndTheCommandAgain) {
    SimOptions options;
    options.prompt = true;
    Start(options);
    EXPECT_EQ(Exchange({CMD_READ}, 2), (Bytes{CMD_READ, RADIO_PROMPT}));
    EXPECT_EQ(Exchange({PROMPT_REPLY}, 1), Bytes{PROMPT_REPLY});
    const Bytes answer = Exchange({CMD_READ}, 3);
    EXPECT_EQ(answer, (Bytes{CMD_READ, ACK, BLOCK_HDR}));
}

}  // namespace
