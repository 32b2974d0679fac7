/*
 * TAlignLink extends the clone link for live alignment. Enter opens the port, reads and decodes
 * the whole image as a clone read does, then holds the repeater. Only after that is the link
 * online, so Exchange, SendCommand and Query may talk to it. Every wait loop calls the optional
 * Pump callback and checks Cancel. Any failed exchange or answer error sets online_ to false, and
 * each later exchange returns nothing until Enter succeeds again; busy_ keeps exchanges from
 * overlapping.
 */
#include "alignment/align_link.h"

#include <QElapsedTimer>
#include <QThread>
#include <algorithm>

#include "image/map72.h"
#include "link/clone_protocol.h"
#include "link/rsdrv.h"
#include "model/qvmem.h"

using namespace align_protocol;

TAlignLink::TAlignLink(std::string portName, int settleDelay, TCloneEvents& events)
    : TClone(std::move(portName), settleDelay, events) {}

// Pump may be unset. Recv passes true, while Pause and ReceiveAnswer pass false.
void TAlignLink::CallPump(bool entering) {
    if (Pump) Pump(entering);
}

// Sleeps in slices of at most kPollMs, pumping before each, and the clamp makes the last slice
// only the time still left.
void TAlignLink::Pause(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        CallPump(false);
        QThread::msleep(static_cast<unsigned long>(std::clamp<qint64>(ms - timer.elapsed(), 0, kPollMs)));
    }
}

// Takes no more than missing bytes, so anything beyond the wanted count stays queued for the next
// read. It returns the count appended, 0 when nothing waits, or -1 on a port error.
int TAlignLink::TakeWaiting(std::vector<uint8_t>& into, int missing) {
    const int waiting = Port()->InQueue();
    if (waiting < 0) return -1;
    if (waiting == 0) return 0;
    const int want = std::min(waiting, missing);
    std::vector<uint8_t> part(static_cast<size_t>(want));
    int got = 0;
    if (Port()->Read(want, part.data(), got) != 0) return -1;
    into.insert(into.end(), part.begin(), part.begin() + got);
    return got;
}

// Collects exactly count bytes before copying them out, so destination is written only on success.
int TAlignLink::Recv(uint8_t* destination, int count) {
    if (!Port()) return kLinkError;
    // The clone read's pause before each receive, which the UCB-31 cable does not need.
    if (!Port()->UsbCable()) {
        QElapsedTimer pause;
        pause.start();
        while (pause.elapsed() < kBlockPauseMs) {
            CallPump(true);
            QThread::msleep(kPollMs);
        }
    }
    std::vector<uint8_t> bytes;
    QElapsedTimer sinceByte;
    sinceByte.start();
    while (static_cast<int>(bytes.size()) < count) {
        const int got = TakeWaiting(bytes, count - static_cast<int>(bytes.size()));
        if (got < 0) return kLinkError;
        // The timer restarts on every byte, so the timeout measures silence, not the whole
        // receive.
        if (got > 0) sinceByte.restart();
        if (static_cast<int>(bytes.size()) >= count) break;
        CallPump(true);
        if (Cancel) return kLinkCancelled;
        if (sinceByte.elapsed() >= kByteTimeoutMs || AnswerWaitOver()) return kLinkTimeout;
        // Sleeps only when nothing came, so a steady stream is drained without delay.
        if (got == 0) QThread::msleep(kPollMs);
    }
    std::copy(bytes.begin(), bytes.end(), destination);
    return kLinkOk;
}

int TAlignLink::Enter(TQVmem& doc, TMap72& image) {
    online_ = false;
    if (!OpenPort()) {
        Events().ShowMessage(PortProblemMessage(PortProblem()));
        return kLinkError;
    }
    // Stale bytes are purged before the command, so they are not taken for its echo.
    Port()->PurgeRx();
    int result = Connect(clone_protocol::CMD_READ);
    Port()->PurgeTx();
    TMap72 read;
    if (result == kLinkOk) result = RecvImage(read);
    if (result == kLinkOk && !Cancel) {
        // Decodes into a copy. doc and image change only when both the decode and Hold succeed, so
        // any failure leaves the caller's document as it was.
        TQVmem decoded = doc;
        if (!read.Decode(decoded)) {
            result = kLinkIncompatible;
        } else {
            result = Hold();
            if (result == kLinkOk) {
                doc = decoded;
                image.Assign(read);
            }
        }
    }
    // A cancel wins over any other result and returns without a report.
    if (Cancel) return kLinkCancelled;
    if (result != kLinkOk) {
        ReportUpload(result);
        return result;
    }
    Events().ProgressMax();
    // Only from here on may Exchange run.
    online_ = true;
    return kLinkOk;
}

// Sends the hold and reads its echo, waits for the repeater's answer, then sends the resume; the
// resume's echo decides the result.
int TAlignLink::Hold() {
    uint8_t echo = 0;
    if (Send(&CMD_HOLD, 1) != kLinkOk) return kLinkError;
    if (int r = Recv(&echo, 1); r != kLinkOk) return r;
    // No limit but Cancel (or the time for an answer, when one is set): the
    // repeater answers once it is held.
    StartAnswerWait();
    const int answered = WaitForHoldAnswer();
    EndAnswerWait();
    if (answered != kLinkOk) return answered;
    if (Send(&CMD_RESUME, 1) != kLinkOk) return kLinkError;
    return Recv(&echo, 1);
}

// Timeouts from Recv are retried and only a port error ends the wait. NAK is an error, ACK or
// RADIO_PROMPT is success, and any other byte is skipped.
int TAlignLink::WaitForHoldAnswer() {
    while (!Cancel) {
        if (AnswerWaitOver()) return kLinkTimeout;
        uint8_t answer = 0;
        const int r = Recv(&answer, 1);
        if (r == kLinkError) return r;
        if (r != kLinkOk) continue;
        if (answer == clone_protocol::NAK) return kLinkError;
        if (answer == clone_protocol::ACK || answer == clone_protocol::RADIO_PROMPT) return kLinkOk;
    }
    return kLinkCancelled;
}

// Bytes gather across up to kCommandPolls polls. The wait fails on a port error, on the link going
// offline during Pump, or on Cancel.
bool TAlignLink::ReceiveAnswer(std::vector<uint8_t>& bytes, int count) {
    for (int poll = 0; poll < kCommandPolls; ++poll) {
        const int got = TakeWaiting(bytes, count - static_cast<int>(bytes.size()));
        if (got < 0) return false;
        if (static_cast<int>(bytes.size()) >= count) return true;
        if (got == 0) QThread::msleep(kPollMs);
        CallPump(false);
        if (!online_ || Cancel) return false;
    }
    return false;
}

std::optional<std::vector<uint8_t>> TAlignLink::Exchange(const Frame& frame, int answerBytes, int settleMs) {
    // Returns nothing without touching the port when the link is offline or already in an
    // exchange.
    if (!online_ || busy_ || !Port()) return std::nullopt;
    busy_ = true;
    std::vector<uint8_t> bytes;
    Port()->PurgeRx();
    bool ok = Send(frame.data(), static_cast<int>(frame.size())) == kLinkOk;
    if (ok && settleMs > 0) Pause(settleMs);
    // The cable's echo of the frame, then the answer.
    ok = ok && ReceiveAnswer(bytes, static_cast<int>(frame.size()) + answerBytes);
    busy_ = false;
    if (!ok) {
        // A send failure or a missing answer takes the link offline.
        online_ = false;
        return std::nullopt;
    }
    return std::vector<uint8_t>(bytes.begin() + static_cast<long>(frame.size()), bytes.end());
}

void TAlignLink::AnswerError() {
    online_ = false;
    Events().ShowMessage({kAnswerErrorText, "Error", CloneMessage::Icon::Error});
}

bool TAlignLink::SendCommand(const Frame& frame) {
    // One answer byte is asked for, so back() is that byte.
    const auto answer = Exchange(frame, 1, kCommandSettleMs);
    if (!answer) return false;
    if (answer->back() == clone_protocol::ACK) return true;
    // A refusal (NAK) is the repeater's word; any other byte is no answer at all.
    if (answer->back() == clone_protocol::NAK)
        online_ = false;
    else
        AnswerError();
    return false;
}

std::optional<std::vector<uint8_t>> TAlignLink::Query(const Frame& frame, int answerLength) {
    // No pause after sending. An answer that AnswerValid rejects takes the link offline with the
    // answer error message, and a failed exchange passes through as nothing.
    auto answer = Exchange(frame, answerLength + 1, 0);
    if (answer && !AnswerValid(frame, *answer)) {
        AnswerError();
        return std::nullopt;
    }
    return answer;
}
