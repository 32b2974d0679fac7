/*
 * Runs the clone protocol over one serial port. OpenPort sets up the port, and Send and Recv move
 * bytes, with Recv polling under a time limit and Cancel. Connect brings the radio into clone
 * mode. RecvImage and SendImage move the image in checksummed blocks, and every sent byte comes
 * back as an echo that is read and dropped. An optional deadline from StartAnswerWait lets Connect
 * and Recv give up on a silent radio before Cancel.
 */
#include "link/clone.h"

#include <QThread>
#include <algorithm>
#include <chrono>
#include <vector>

#include "image/map72.h"
#include "link/clone_protocol.h"
#include "link/rsdrv.h"
#include "model/qvmem.h"

using namespace clone_protocol;

TClone::TClone(std::string portName, int settleDelay, TCloneEvents& events)
    : portName_(std::move(portName)), settleDelay_(settleDelay), events_(events) {}

TClone::~TClone() { ClosePort(); }

bool TClone::OpenPort() {
    port_ = std::make_unique<TCRsDrv>();
    port_->SetBaudRate(9600);
    port_->SetParity(0);
    port_->SetByteSize(8);
    port_->SetStopBits(2);
    port_->SetSettleDelay(settleDelay_);
    // Open returns 0 on success. On failure the port object stays until ClosePort, and the
    // system's reason is kept for PortProblem.
    PortOpen = port_->Open(portName_) == 0;
    portProblem_ = PortOpen ? std::string() : port_->SystemReason();
    return PortOpen;
}

void TClone::ClosePort() {
    if (port_) port_->Close();
    port_.reset();
}

int TClone::Send(const uint8_t* bytes, int count) {
    if (!port_) return kLinkError;
    return port_->Write(bytes, count) == 0 ? kLinkOk : kLinkError;
}

int TClone::Recv(uint8_t* destination, int count) {
    if (!port_) return kLinkError;
    std::vector<uint8_t> work(std::max(count, TCRsDrv::kQueueSize), 0);
    int received = 0;
    // With the default RecvTimeout of 800, a silent line gets 80 empty polls; reads that bring
    // data do not count toward them.
    for (int emptyPolls = 0; emptyPolls < RecvTimeout / 10;) {
        if (!port_->UsbCable()) QThread::msleep(50);
        int got = 0;
        // Only what is still missing, so no byte of the next answer is taken.
        if (port_->Read(count - received, work.data() + received, got) != 0) return kLinkError;
        if (got > 0) {
            received += got;
            if (received >= count) {
                std::copy_n(work.begin(), count, destination);
                return kLinkOk;
            }
            continue;
        }
        // Cancel and the answer deadline are checked only after an empty read, so a steady stream
        // of data is taken in first.
        if (Cancel) return kLinkCancelled;
        if (AnswerWaitOver()) return kLinkTimeout;
        ++emptyPolls;
        QThread::msleep(10);
    }
    return kLinkTimeout;
}

void TClone::StartAnswerWait() {
    answerDeadline_.reset();
    // A zero FirstAnswerTimeout leaves no deadline, so AnswerWaitOver stays false and only Cancel
    // or Recv's own limit ends a wait.
    if (FirstAnswerTimeout.count() > 0) answerDeadline_ = std::chrono::steady_clock::now() + FirstAnswerTimeout;
}

bool TClone::AnswerWaitOver() const {
    return answerDeadline_ && std::chrono::steady_clock::now() >= *answerDeadline_;
}

int TClone::Connect(uint8_t command) {
    if (Send(&command, 1) != kLinkOk) return kLinkError;
    uint8_t last = 0;
    int result = kLinkOk;
    // The user switches the radio off and on meanwhile: no limit but Cancel,
    // unless a time for the first answer was set. Bytes that are neither answer
    // do not extend it.
    StartAnswerWait();
    while (!Cancel) {
        if (AnswerWaitOver()) {
            EndAnswerWait();
            return kLinkTimeout;
        }
        result = Recv(&last, 1);
        // A timeout from Recv only starts another wait; a link error is the only result that
        // leaves early.
        if (result == kLinkError) break;
        if (result == kLinkOk && (last == ACK || last == RADIO_PROMPT)) break;
    }
    EndAnswerWait();
    if (result == kLinkError) return kLinkError;
    // The radio prompted first. The code answers the prompt, takes the echo of each byte it sends
    // and repeats the command, and the next byte is the final answer, which must be ACK.
    if (result == kLinkOk && last == RADIO_PROMPT) {
        uint8_t echo = 0;
        if (Send(&PROMPT_REPLY, 1) != kLinkOk) return kLinkError;
        if (Recv(&echo, 1) == kLinkError) return kLinkError;
        if (Send(&command, 1) != kLinkOk) return kLinkError;
        if ((result = Recv(&echo, 1)) != kLinkOk) return result;
        if ((result = Recv(&last, 1)) != kLinkOk) return result;
    }
    if (result == kLinkOk && last == ACK) return kLinkOk;
    // A failed receive is passed on as its own code; a last byte other than ACK gives kLinkError.
    return result != kLinkOk ? result : kLinkError;
}

std::chrono::milliseconds TClone::RecvTimeLimit() const {
    // Each empty poll sleeps 10 ms, and 50 ms more on cables other than the UCB-31.
    const bool usb = port_ && port_->UsbCable();
    return std::chrono::milliseconds(RecvTimeout / 10 * (usb ? 10 : 60));
}

int TClone::RecvImage(TMap& image) {
    events_.ProgressReset();
    TMap fresh;
    int position = 0;
    // Blocks without data are answered, but only for as long as a silent line is.
    auto lastProgress = std::chrono::steady_clock::now();
    int result = kLinkOk;
    uint8_t block[256];
    // Refuses a block: sends NAK, takes its echo, then returns the code to report.
    auto reject = [&](int code) {
        uint8_t echo = 0;
        Send(&NAK, 1);
        Recv(&echo, 1);
        return code;
    };
    while (!Cancel) {
        uint8_t header = 0, length = 0;
        if ((result = Recv(&header, 1)) != kLinkOk) break;
        if (header == END_MARK) {
            // The image is complete only when every byte of it came.
            if (position < kImageSize) result = kLinkIncompatible;
            break;
        }
        if (header != BLOCK_HDR) {
            result = reject(kLinkError);
            break;
        }
        if ((result = Recv(&length, 1)) != kLinkOk) break;
        // No room for a checksum: the block cannot be checked.
        if (length < 2) {
            result = reject(kLinkChecksumError);
            break;
        }
        if ((result = Recv(block, length - 1)) != kLinkOk) break;
        // The length counts itself and the checksum. Length 2 is a block without data, and Recv
        // reads length - 1 bytes, the data followed by the checksum.
        const int dataLength = length - 2;
        const std::span<const uint8_t> data(block, dataLength);
        if (BlockChecksum(header, length, data) != block[dataLength]) {
            result = reject(kLinkChecksumError);
            break;
        }
        // More data than the image holds, or any block once it is full: nothing is
        // written past its end.
        if (position + std::max(dataLength, 1) > kImageSize) {
            result = reject(kLinkError);
            break;
        }
        if (dataLength > 0) {
            lastProgress = std::chrono::steady_clock::now();
        } else if (std::chrono::steady_clock::now() - lastProgress > RecvTimeLimit()) {
            result = reject(kLinkError);
            break;
        }
        std::copy(data.begin(), data.end(), fresh.Data().begin() + position);
        position += dataLength;
        uint8_t echo = 0;
        if ((result = Send(&ACK, 1)) != kLinkOk) break;
        if ((result = Recv(&echo, 1)) != kLinkOk) break;
        events_.ProgressStep();
    }
    // The image gets what arrived even when the exchange failed, with zeros after the last
    // received byte.
    image.Assign(fresh);
    return result;
}

int TClone::SendImage(TMap& image, int accessMode) {
    events_.DisableCancel();
    const WritePlan plan = WritePlanFor(accessMode);
    SetChannelChecksums(image);
    int result = kLinkOk;
    for (int position = plan.firstAddress; !Cancel; position += kBlockData) {
        // Sends full blocks of kBlockData bytes from the plan's first address. The loop stops
        // before a block that would reach the image's end.
        if (position + kBlockData >= kImageSize) break;
        uint8_t echo = 0;
        if ((result = Send(&plan.header, 1)) != kLinkOk) break;
        if ((result = Recv(&echo, 1)) != kLinkOk) break;
        uint8_t frame[kFullBlockL];
        frame[0] = kFullBlockL;
        std::copy_n(image.Data().begin() + position, kBlockData, frame + 1);
        frame[kFullBlockL - 1] =
            BlockChecksum(plan.header, kFullBlockL, std::span<const uint8_t>(frame + 1, kBlockData));
        if ((result = Send(frame, kFullBlockL)) != kLinkOk) break;
        uint8_t answer[kFullBlockL + 1];
        // The kFullBlockL bytes of the frame come back as an echo; the byte after them is the
        // radio's answer.
        if ((result = Recv(answer, kFullBlockL + 1)) != kLinkOk) break;
        if (answer[kFullBlockL] != ACK) {
            result = kLinkError;
            break;
        }
        events_.ProgressStep();
    }
    // The radio leaves clone mode only on END_MARK, whatever happened before.
    Send(&END_MARK, 1);
    if (Cancel) return kLinkCancelled;
    if (result == kLinkOk) events_.ProgressMax();
    return result;
}
