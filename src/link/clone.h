#pragma once
// link/: port discovery, the serial transport (TCRsDrv) and the clone
// protocol that reads and writes the repeater; its dialogs are in widgets/.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "link/clone_events.h"

class TCRsDrv;
class TMap;
class TMap72;
class TQVmem;

// Result of a clone operation.
enum LinkResult : int {
    kLinkOk = 0,
    kLinkError = 1,          // write or read failure, protocol violation, port not open
    kLinkTimeout = 2,
    kLinkCancelled = 4,
    kLinkProductMismatch = 5,
    kLinkChecksumError = 10,
    kLinkIncompatible = 14,
};

// Direction of the exchange, as the clone dialog's Mode.
enum CloneMode : int { kCloneRead = 0, kCloneWrite = 1 };

// The progress bar's maximum: the read blocks, and for a write the read and the
// write phase on one bar.
inline constexpr int kReadProgressMax = 33;
inline constexpr int kWriteProgressMax = 66;

// The clone dialog's caption and message by mode.
struct CloneDialogText {
    const char* caption;
    const char* message;
};
CloneDialogText CloneDialogTextFor(int mode);

// The clone link: one port and the clone protocol over it. Made on any thread;
// the port itself is opened, used and closed by the worker (OpenPort/ClosePort),
// because a serial port belongs to the thread that uses it.
// Cancel is set by the window; PortOpen, Finished and Result by the worker.
class TClone {
public:
    // portName: "ttyUSB0", "/dev/pts/3" or "COM3"; settleDelay: H67WAIT in ms.
    TClone(std::string portName, int settleDelay, TCloneEvents& events);
    virtual ~TClone();
    TClone(const TClone&) = delete;
    TClone& operator=(const TClone&) = delete;

    int Mode = kCloneRead;
    std::atomic<bool> Cancel{false};
    int RecvTimeout = 800;
    // How long Connect waits for the repeater's first answer (and the alignment
    // link for its answer to the hold); zero waits until Cancel, as the window does.
    std::chrono::milliseconds FirstAnswerTimeout{0};
    std::atomic<bool> PortOpen{false};
    std::atomic<bool> Finished{false};
    std::atomic<int> Result{kLinkOk};
    // Keeps the radio's present data before a write: Download calls it on the
    // worker with the image just read from the radio, before anything is sent.
    // It returns an empty text when the image was kept, else the message to show;
    // then nothing is written. Unset, nothing is kept.
    std::function<std::string(const TMap& radioImage)> KeepRadioImage;

    // On the worker thread.
    bool OpenPort();
    void ClosePort();
    // After a failed OpenPort: what the system said, made useful (one line).
    const std::string& PortProblem() const { return portProblem_; }

    // About how long Recv waits on a silent line.
    std::chrono::milliseconds RecvTimeLimit() const;
    // Writes to the port; a harness without a port stands in here and in Recv.
    virtual int Send(const uint8_t* bytes, int count);
    // Waits for count bytes by the clone link's receive rule; a link with another rule replaces it.
    virtual int Recv(uint8_t* destination, int count);
    int Connect(uint8_t command);
    int RecvImage(TMap& image);
    int SendImage(TMap& image, int accessMode);

    // The worker's read and write, messages included. On success the document
    // and image hold what was read (or what was written); otherwise the
    // document is unchanged.
    int Upload(TQVmem& doc, TMap72& image);
    int Download(TQVmem& doc, TMap72& image, int accessMode);

    TCloneEvents& Events() { return events_; }

protected:
    TCRsDrv* Port() { return port_.get(); }
    void ReportUpload(int result);
    // A wait that has no limit of its own ends at FirstAnswerTimeout from now, if
    // one is set: Recv gives up on a silent line at that moment, not at its next poll.
    void StartAnswerWait();
    void EndAnswerWait() { answerDeadline_.reset(); }
    bool AnswerWaitOver() const;

private:
    void ReportDownload(int result);

    std::string portName_;
    int settleDelay_;
    TCloneEvents& events_;
    std::unique_ptr<TCRsDrv> port_;
    std::string portProblem_;
    std::optional<std::chrono::steady_clock::time_point> answerDeadline_;
};

// "Problem on COM port", with the system's reason on a second line when known.
CloneMessage PortProblemMessage(const std::string& reason);
