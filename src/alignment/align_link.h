#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "alignment/align_session.h"
#include "link/clone.h"

// The alignment link: the clone link's port and read, then the repeater held in
// its alignment state and driven by command frames. It runs on the thread that
// made it, polling the port; between polls it calls Pump, which lets window
// messages through (the dialog) or looks for Ctrl-C (qv72-cli) and may set Cancel.
// A failed command takes the link offline for good, silently; an answer that is
// not the repeater's answer to the command does too, with "Alignment answer error".
class TAlignLink : public TClone, public TAlignLinkBase {
public:
    TAlignLink(std::string portName, int settleDelay, TCloneEvents& events);

    // entering: true while the repeater is being read and held (Cancel works),
    // false while a command waits for its answer.
    std::function<void(bool entering)> Pump;

    // Opens the port, reads the repeater into doc and image and holds it in
    // alignment. Failures are told through the events ("Problem on COM port",
    // "Upload error", "Timeout", ...); Cancel tells nothing. Returns a LinkResult.
    int Enter(TQVmem& doc, TMap72& image);

    bool Online() const override { return online_; }
    bool SendCommand(const align_protocol::Frame& frame) override;
    std::optional<std::vector<uint8_t>> Query(const align_protocol::Frame& frame, int answerLength) override;
    void Pause(int ms) override;
    // True while a command waits for its answer; a second command is refused meanwhile.
    bool Busy() const { return busy_; }

    // While entering: each byte has 5 seconds to arrive.
    int Recv(uint8_t* destination, int count) override;

    static constexpr int kByteTimeoutMs = 5000;
    static constexpr int kPollMs = 10;
    static constexpr int kCommandPolls = 100;
    static constexpr int kCommandSettleMs = 70;
    static constexpr int kBlockPauseMs = 50;
    static constexpr const char* kAnswerErrorText = "Alignment answer error";

private:
    int Hold();
    // ACK or the prompt after the hold: kLinkOk; NAK: kLinkError; other bytes are passed over.
    int WaitForHoldAnswer();
    // Collects count bytes by the command receive rule.
    bool ReceiveAnswer(std::vector<uint8_t>& bytes, int count);
    // Reads only what is waiting, so the thread never blocks on the port.
    int TakeWaiting(std::vector<uint8_t>& into, int missing);
    std::optional<std::vector<uint8_t>> Exchange(const align_protocol::Frame& frame, int answerBytes, int settleMs);
    // Takes the link offline and says why.
    void AnswerError();
    void CallPump(bool entering);

    bool online_ = false;
    bool busy_ = false;
};
