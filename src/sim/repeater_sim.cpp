/*
 * Plays the repeater's side of the clone protocol over a SimLine. Serve reads command bytes, and
 * Answer runs the optional prompt handshake and the ACK. SendImage then streams the image in
 * checksummed blocks, or ReceiveImage stores the blocks the PC writes. Every byte from the PC
 * passes through Next, which echoes it back, and every byte out goes through Out, which can pace
 * bytes at the serial byte time. Once a write fails or a fault drops the line, gone_ is set and
 * later Next and Out calls fail, so each transfer unwinds. SimFaults choose where a transfer
 * misbehaves, and SimRecord counts what happened.
 */
#include "sim/repeater_sim.h"

#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>

#include "alignment/align_protocol.h"
#include "link/clone_protocol.h"
#include "sim/pty.h"

using namespace clone_protocol;

namespace {

void SleepUntil(std::chrono::steady_clock::time_point t) {
    // Absolute sleeps keep the pace from drifting over a long transfer.
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
    // The steady_clock time is handed over as an absolute CLOCK_MONOTONIC time, so the two clocks
    // must count from the same epoch.
    timespec ts{static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
    // A signal ends the sleep early with EINTR. Retrying with the same absolute deadline resumes
    // the wait without lengthening it.
    while (::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
    }
}

}  // namespace

RepeaterSim::RepeaterSim(SimLine& line, const TMap& image, SimOptions options)
    : line_(line), image_(image), options_(options) {}

bool RepeaterSim::Out(const uint8_t* bytes, int count) {
    if (gone_) return false;
    if (!options_.paced) {
        for (int done = 0; done < count;) {
            const ssize_t n = ::write(line_.Fd(), bytes + done, static_cast<size_t>(count - done));
            if (n < 0 && errno == EINTR) continue;
            // A failed or zero-length write marks the line gone and returns false in one
            // expression.
            if (n <= 0) return !(gone_ = true);
            done += static_cast<int>(n);
        }
        return true;
    }
    for (int i = 0; i < count; ++i) {
        // A byte is on the line for 11 bit times (start, 8 data, 2 stop) after
        // the line is free; it is delivered when its last bit is.
        lineFree_ = std::max(lineFree_, std::chrono::steady_clock::now()) + kByteTime;
        SleepUntil(lineFree_);
        if (::write(line_.Fd(), bytes + i, 1) != 1) return !(gone_ = true);
    }
    return true;
}

bool RepeaterSim::Next(uint8_t& byte) {
    // Bytes are read in batches of up to 512 into pending_ and handed out one per call. The 50 ms
    // poll makes the stop flag and gone_ get checked even while the PC is silent.
    while (pendingAt_ >= pending_.size()) {
        if (gone_ || (stop_ && *stop_)) return false;
        pollfd p{line_.Fd(), POLLIN, 0};
        const int ready = ::poll(&p, 1, 50);
        if (ready <= 0) continue;
        uint8_t buffer[512];
        const ssize_t n = ::read(line_.Fd(), buffer, sizeof buffer);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n < 0) {
            // Nobody has the PC's end open just now; wait for the next program.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            continue;
        }
        // A zero-byte read is treated as no data yet, not as a hang-up.
        if (n == 0) continue;
        pending_.assign(buffer, buffer + n);
        pendingAt_ = 0;
    }
    byte = pending_[pendingAt_++];
    // Each received byte is echoed before it is returned, so a failed echo also ends the caller's
    // transfer.
    return Out(byte);  // the cable's echo
}

void RepeaterSim::Serve(const std::atomic<bool>& stop) {
    // Next and Chatter read the stop flag through this pointer, so the flag must outlive Serve.
    stop_ = &stop;
    uint8_t byte = 0;
    while (Next(byte)) {
        // With silent set, every byte is still echoed but nothing is answered.
        if (options_.faults.silent) continue;
        if (options_.faults.chatter && (byte == CMD_READ || byte == CMD_WRITE)) return Chatter();
        // A hold counts only after at least one read has finished with END_MARK; before that, the
        // hold byte gets no answer.
        const bool holding = byte == align_protocol::CMD_HOLD && record_.readsServed > 0;
        if (holding && options_.faults.chatterHold) return Chatter();
        // Frame types are served only once a hold has set aligning_; any other byte is dropped
        // after its echo.
        if (byte == CMD_READ || byte == CMD_WRITE)
            Answer(byte);
        else if (holding && !options_.faults.silentHold)
            Hold();
        else if (aligning_ && (byte == align_protocol::kSet || byte == align_protocol::kQuery ||
                               byte == align_protocol::kBlockWrite))
            ServeFrame(byte);
    }
}

void RepeaterSim::Chatter() {
    // Only while the line takes it, so a PC that went away cannot block the simulator.
    const uint8_t noise[] = {0x00, 0x55, 0xAA, 0x7E};
    while (!*stop_) {
        pollfd p{line_.Fd(), POLLOUT, 0};
        // Out returns false once the line is gone, and that ends the chatter.
        if (::poll(&p, 1, 50) > 0 && !Out(noise, sizeof noise)) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void RepeaterSim::Answer(uint8_t command) {
    if (options_.prompt) {
        uint8_t reply = 0, again = 0;
        // Any missing or wrong reply abandons the command without an ACK. The PC must send
        // PROMPT_REPLY and then repeat the command byte.
        if (!Out(RADIO_PROMPT) || !Next(reply) || reply != PROMPT_REPLY) return;
        if (!Next(again) || again != command) return;
    }
    if (!Out(ACK)) return;
    if (command == CMD_READ)
        SendImage();
    else
        ReceiveImage();
}

void RepeaterSim::SendImage() {
    const SimFaults& f = options_.faults;
    int block = 1;
    if (f.emptyBlocks) {
        // No data ever: each block is acknowledged and the next one follows.
        const uint8_t empty[] = {BLOCK_HDR, 2, static_cast<uint8_t>(BLOCK_HDR + 2)};
        uint8_t answer = ACK;
        // Loops for as long as the PC answers ACK; any other answer, or a failed write or read,
        // stops it.
        while (answer == ACK && Out(empty, sizeof empty) && Next(answer)) {
        }
        if (answer == NAK) ++record_.naksReceived;
        return;
    }
    // endFirst gives 0, so no blocks go out and END_MARK follows at once. overrun adds one block
    // of kBlockData bytes past the image, sent as 0xFF.
    const int end = f.endFirst ? 0 : f.overrun ? kImageSize + kBlockData : kImageSize;
    for (int position = 0; position < end; position += kBlockData, ++block) {
        // When end is not a multiple of kBlockData, the final block carries only the remainder.
        const int length = std::min(kBlockData, end - position);
        std::vector<uint8_t> frame;
        frame.push_back(f.badHeader && block == 1 ? static_cast<uint8_t>(BLOCK_HDR + 1) : BLOCK_HDR);
        frame.push_back(static_cast<uint8_t>(length + 2));
        for (int i = position; i < position + length; ++i) frame.push_back(i < kImageSize ? image_.Data()[i] : 0xFF);
        // The checksum is computed with BLOCK_HDR even when a badHeader block sends a different
        // header byte.
        frame.push_back(BlockChecksum(BLOCK_HDR, frame[1], std::span<const uint8_t>(frame.data() + 2, length)));
        if (block == f.corruptBlock) frame.back() ^= 0x01;
        // A short block is only its header and a length of 1, with no data and no checksum.
        if (block == f.shortBlock) frame = {frame[0], 1};
        // half is taken after the short-block change, so stopping halfway through a short block
        // sends only its header.
        const int half = static_cast<int>(frame.size()) / 2;
        if (block == f.stopInBlock) {
            Out(frame.data(), half);
            return;
        }
        if (block == f.hangUpInBlock) {
            Out(frame.data(), half);
            // Closing both ends makes the PC's next read or write fail, and gone_ stops any
            // further echo.
            line_.HangUp();
            gone_ = true;
            return;
        }
        if (!Out(frame.data(), static_cast<int>(frame.size()))) return;
        uint8_t answer = 0;
        if (!Next(answer)) return;
        // Any answer other than ACK ends the read without END_MARK; only a NAK is counted.
        if (answer != ACK) {
            if (answer == NAK) ++record_.naksReceived;
            return;
        }
        if (block == f.endAfterBlock) break;
    }
    // readsServed counts only reads whose END_MARK went out, and Serve needs it above zero before
    // it answers a hold.
    if (Out(END_MARK)) ++record_.readsServed;
}

void RepeaterSim::ReceiveImage() {
    const SimFaults& f = options_.faults;
    // position stays -1 until the first block's header gives the start address. Later blocks
    // follow on contiguously, whatever their headers.
    int position = -1;
    for (int block = 1;; ++block) {
        uint8_t header = 0, length = 0;
        if (!Next(header)) return;
        if (header == END_MARK) {
            ++record_.endMarksReceived;
            return;
        }
        if (position < 0) position = FirstAddressForHeader(header);
        if (position < 0) return;  // not a block: the write is over
        // The hang-up comes after the header has been read and echoed, before the length byte.
        if (block == f.hangUpInWriteBlock) {
            line_.HangUp();
            gone_ = true;
            return;
        }
        if (!Next(length)) return;
        // rest holds the data and then the checksum, length - 1 bytes; a length of 0 or 1 gives an
        // empty vector.
        std::vector<uint8_t> rest(std::max(length - 1, 0));
        for (uint8_t& b : rest)
            if (!Next(b)) return;
        const int dataLength = length - 2;
        // For example, a length of 18 means 17 more bytes: 16 data bytes and the checksum last.
        // The block must also end at or before kWriteEnd.
        const bool good = length >= 2 && position + dataLength <= kWriteEnd &&
                          BlockChecksum(header, length, std::span<const uint8_t>(rest.data(), dataLength)) ==
                              rest.back();
        // After a NAK, position does not advance, and the loop waits for the next header or
        // END_MARK.
        if (!good || block == f.nakBlock) {
            ++record_.naksSent;
            Out(NAK);
            continue;  // the PC gives up and ends with END_MARK
        }
        std::copy(rest.begin(), rest.begin() + dataLength, image_.Data().begin() + position);
        // The block is still acknowledged, so only a read-back shows the inverted byte.
        if (block == f.miswriteBlock && dataLength > 0) image_.Data()[position] ^= 0xFF;
        record_.written.push_back({header, position});
        position += dataLength;
        if (!Out(ACK)) return;
    }
}
