// The repeater's alignment state: held after a read, it takes command frames,
// checks them, applies memory writes and answers the queries.
#include "alignment/align_protocol.h"
#include "link/clone_protocol.h"
#include "sim/repeater_sim.h"

using namespace align_protocol;

namespace {

constexpr uint8_t kGarbledByte = 0xEE;

// Where an alignment memory address is in the image, or -1 when count bytes do not fit there.
int ImagePlace(int address, int count) {
    // Masking with 0xFFFF turns an address below kAddressBase into a large offset, which then
    // fails the size check instead of going negative.
    const int place = (address - kAddressBase) & 0xFFFF;
    return place + count <= kImageSize ? place : -1;
}

}  // namespace

void RepeaterSim::Hold() {
    // aligning_ is set only once the ACK is out; if that write fails, later frame bytes are
    // ignored.
    if (!Out(clone_protocol::ACK)) return;
    ++record_.holds;
    aligning_ = true;
}

void RepeaterSim::ServeFrame(uint8_t type) {
    uint8_t length = 0;
    if (!Next(length)) return;
    std::vector<uint8_t> frame{type, length};
    // length counts the bytes after the type byte, itself included, so a frame is length + 1 bytes
    // long. For length 4, three more bytes follow.
    for (int i = 2; i <= length; ++i) {
        uint8_t b = 0;
        if (!Next(b)) return;
        frame.push_back(b);
    }
    // Frames with a length under 3 are echoed but neither recorded nor answered.
    if (length < 3) return;
    record_.frames.push_back(frame);
    if (options_.faults.garbledAnswers) {
        const int answerBytes = type == kQuery ? AnswerLength(frame) + 1 : 1;
        Out(std::vector<uint8_t>(static_cast<size_t>(answerBytes), kGarbledByte).data(), answerBytes);
        return;
    }
    // The frame was already recorded, so nakCommand = 2 refuses the second frame, counting garbled
    // ones too.
    const bool refused = !FrameValid(frame) || static_cast<int>(record_.frames.size()) == options_.faults.nakCommand;
    if (type == kQuery) {
        const std::vector<uint8_t> answer = refused ? std::vector<uint8_t>{} : QueryAnswer(frame);
        if (answer.empty()) {
            Out(clone_protocol::NAK);
            return;
        }
        Out(answer.data(), static_cast<int>(answer.size()));
        return;
    }
    Out(!refused && ApplyFrame(frame) ? clone_protocol::ACK : clone_protocol::NAK);
}

bool RepeaterSim::ApplyFrame(const std::vector<uint8_t>& frame) {
    // A memory write carries its code before the address; a block write has none.
    const size_t at = frame[0] == kBlockWrite ? 2 : 3;
    // A set command other than a memory write leaves the image alone and is acknowledged.
    if (frame[0] == kSet && frame[2] != kWriteMemory) return true;
    // The shortest acceptable frame holds the two address bytes and a trailing checksum byte, with
    // no data.
    if (frame.size() < at + 3) return false;
    const int address = frame[at] << 8 | frame[at + 1];
    const int count = static_cast<int>(frame.size() - at - 3);
    // Block-write addresses index the image directly, while memory-write addresses go through
    // ImagePlace.
    const int place = frame[0] == kBlockWrite ? (address + count <= kImageSize ? address : -1) : ImagePlace(address, count);
    if (place < 0) return false;
    std::copy(frame.begin() + static_cast<long>(at) + 2, frame.end() - 1, image_.Data().begin() + place);
    return true;
}

std::vector<uint8_t> RepeaterSim::QueryAnswer(const std::vector<uint8_t>& frame) const {
    std::vector<uint8_t> answer{kQuery, 0, frame[2]};
    switch (frame[2]) {
    case kReadRssi: answer.push_back(static_cast<uint8_t>(options_.rssi)); break;
    case kReadTxPd: answer.push_back(static_cast<uint8_t>(options_.txpd)); break;
    case kReadMemory: {
        if (frame.size() != 7) return {};
        // frame[5] is the byte count. Offsets wrap at 0x10000, and those beyond the image read as
        // 0xFF.
        const int place = (frame[3] << 8 | frame[4]) - kAddressBase;
        for (int i = 0; i < frame[5]; ++i) {
            const int a = (place + i) & 0xFFFF;
            answer.push_back(a < kImageSize ? image_.Data()[a] : 0xFF);
        }
        break;
    }
    default: return {};
    }
    // This placeholder checksum byte makes the size final before the length is set. One reading
    // byte gives five bytes and a length of 4.
    answer.push_back(0);
    answer[1] = static_cast<uint8_t>(answer.size() - 1);
    FillChecksum(answer);
    return answer;
}
