#pragma once
// sim/: qv72-sim, a repeater played over a pseudo-terminal (clone and alignment
// protocols, with faults on request) for the link tests and for trying the program.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "image/map.h"

class SimLine;

// How the simulated repeater misbehaves. Blocks count from 1 within each
// transfer; 0 means never.
struct SimFaults {
    int corruptBlock = 0;   // read: send block k with a wrong checksum
    int stopInBlock = 0;    // read: fall silent halfway through block k
    int nakBlock = 0;       // write: answer block k with NAK
    int hangUpInBlock = 0;  // read: drop the line halfway through block k
    int hangUpInWriteBlock = 0;  // write: drop the line after block k's header
    int miswriteBlock = 0;  // write: acknowledge block k but store its first byte inverted
    int shortBlock = 0;     // read: block k claims L = 1, no room for a checksum
    bool badHeader = false; // read: the first block's header is not BLOCK_HDR
    bool endFirst = false;  // read: END_MARK at once, no blocks
    bool overrun = false;   // read: one full block more than the image holds
    int endAfterBlock = 0;  // read: END_MARK right after block k, the image unfinished
    bool emptyBlocks = false;  // read: blocks without data (L = 2), for ever
    bool silent = false;    // never answer a command (the radio is off)
    int nakCommand = 0;     // alignment: answer the k-th command frame with NAK
    bool chatter = false;   // answer a command with endless bytes that are neither ACK nor prompt
    bool silentHold = false;   // alignment: never answer the hold
    bool chatterHold = false;  // alignment: answer the hold with endless bytes that are no answer
    bool garbledAnswers = false;  // alignment: answer every command frame with as many 0xEE bytes as its answer has
};

struct SimOptions {
    bool prompt = false;  // answer a command with RADIO_PROMPT and want the handshake
    bool paced = false;   // one byte per 11 bit times at 9600 baud (8N2), as on the cable
    int rssi = 0;         // alignment: what the receiver signal strength query answers
    int txpd = 0;         // alignment: what the transmit power detector query answers
    SimFaults faults;
};

// What the repeater saw, for whoever drives it.
struct SimRecord {
    struct Block {
        uint8_t header;
        int address;
    };
    int readsServed = 0;          // reads that ended with END_MARK
    std::vector<Block> written;   // blocks of writes, accepted with ACK
    int naksSent = 0;
    int naksReceived = 0;
    int endMarksReceived = 0;
    int holds = 0;                              // alignment holds answered
    std::vector<std::vector<uint8_t>> frames;   // alignment command frames, as received
};

// The repeater's end of the clone protocol over one line. The line echoes every
// byte the PC sends, as the programming cable does.
class RepeaterSim {
public:
    RepeaterSim(SimLine& line, const TMap& image, SimOptions options);

    // Serves commands until stop is set or the line is gone.
    void Serve(const std::atomic<bool>& stop);

    const TMap& Image() const { return image_; }
    const SimRecord& Record() const { return record_; }

    static constexpr std::chrono::nanoseconds kByteTime{11'000'000'000LL / 9600};

private:
    bool Next(uint8_t& byte);  // one byte from the PC, echoed
    bool Out(const uint8_t* bytes, int count);
    bool Out(uint8_t byte) { return Out(&byte, 1); }
    void Answer(uint8_t command);
    void SendImage();
    void ReceiveImage();
    void Hold();
    // Line noise until the simulator is stopped.
    void Chatter();
    void ServeFrame(uint8_t type);
    bool ApplyFrame(const std::vector<uint8_t>& frame);
    std::vector<uint8_t> QueryAnswer(const std::vector<uint8_t>& frame) const;

    SimLine& line_;
    TMap image_;
    SimOptions options_;
    SimRecord record_;
    const std::atomic<bool>* stop_ = nullptr;
    std::vector<uint8_t> pending_;
    size_t pendingAt_ = 0;
    std::chrono::steady_clock::time_point lineFree_{};
    bool gone_ = false;
    bool aligning_ = false;  // held in alignment after a read
};
