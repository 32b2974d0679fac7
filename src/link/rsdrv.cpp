/*
 * Wraps a QSerialPort with the line settings, opening, time-bounded writes and reads, and purges
 * that the clone link uses. Open resolves the name and notes whether the port's list entry carries
 * the label that calls for the start command. It then opens the port, applies the line, sends that
 * command, waits the settle delay and applies the line again. Write and Read bound their waits by
 * byte count. Failures return 1 or -1 with LastError set, and Close drains pending output before
 * it closes.
 */
#include "link/rsdrv.h"

#include <QElapsedTimer>
#include <QSerialPort>
#include <QThread>
#include <algorithm>
#include <chrono>

#ifndef Q_OS_WIN
#include <sys/ioctl.h>
#endif

#include "link/open_failure.h"
#include "link/port_discovery.h"

namespace {

QSerialPort::Parity ParityOf(int code) {
    // Only the low byte of the code counts, so 0x102 means even parity. Unknown codes mean no
    // parity.
    switch (code & 0xFF) {
    case 1: return QSerialPort::OddParity;
    case 2: return QSerialPort::EvenParity;
    case 3: return QSerialPort::MarkParity;
    case 4: return QSerialPort::SpaceParity;
    default: return QSerialPort::NoParity;
    }
}

QSerialPort::StopBits StopBitsOf(int code) {
    switch (code & 0xFF) {
    // Any code other than 0 and 1 means two stop bits, including the default stopBits_ of 2.
    case 0: return QSerialPort::OneStop;
    case 1: return QSerialPort::OneAndHalfStop;
    default: return QSerialPort::TwoStop;
    }
}

// Errors after which the port is gone (a cable pulled out) or unusable.
bool IsFatal(QSerialPort::SerialPortError e) {
    return e == QSerialPort::ResourceError || e == QSerialPort::ReadError || e == QSerialPort::WriteError ||
           e == QSerialPort::NotOpenError;
}

// Waits until the system has sent what was written, for as long as the bytes
// take at the line rate and a little more; a port that does not drain (a cable
// held by flow control) is not waited for beyond that.
void DrainOutput(QSerialPort& port) {
    // Qt's own queue is flushed first. Off Windows, TIOCOUTQ then reports the bytes the driver
    // still holds.
    port.waitForBytesWritten(100);
#ifndef Q_OS_WIN
    const auto started = std::chrono::steady_clock::now();
    int queued = 0;
    // The limit grows with what is queued: 100 bytes queued allow up to 400 ms, checked every 2
    // ms. A failed ioctl ends the wait.
    while (::ioctl(port.handle(), TIOCOUTQ, &queued) == 0 && queued > 0 &&
           std::chrono::steady_clock::now() - started < std::chrono::milliseconds(200 + 2 * queued))
        QThread::msleep(2);
#endif
}

}  // namespace

std::string DiagnoseOpenFailure(const QSerialPort& port, const std::string& name);  // open_diagnosis.cpp

TCRsDrv::TCRsDrv() = default;

TCRsDrv::~TCRsDrv() { Close(); }

bool TCRsDrv::IsOpen() const { return port_ && port_->isOpen(); }

bool TCRsDrv::ApplyLine() {
    // The chain stops at the first setting the port refuses.
    bool ok = port_->setBaudRate(static_cast<qint32>(baudRate_)) &&
              port_->setDataBits(static_cast<QSerialPort::DataBits>(byteSize_)) &&
              port_->setParity(ParityOf(parity_)) && port_->setStopBits(StopBitsOf(stopBits_)) &&
              port_->setFlowControl(QSerialPort::NoFlowControl);
    if (!ok) return false;
    // Both lines held up while open. Pseudo-terminals have no modem lines and
    // refuse this; the link works without them.
    port_->setDataTerminalReady(true);
    port_->setRequestToSend(true);
    // Clears any error left by the modem-line calls, so later checks of error() do not see it.
    port_->clearError();
    return true;
}

int TCRsDrv::Open(const std::string& port) {
    // Each Open starts from a clean state, so a retry reports only its own failure.
    lastError_.clear();
    systemReason_.clear();
    portName_ = port;
    usbCable_ = false;

    const std::string name = PortNameOf(port);
    // The entry list is consulted only for the label. A port that is not listed is still opened,
    // just without the start command.
    for (const std::string& entry : EnumSerialPorts()) {
        if (PortOfEntry(entry) != name) continue;
        usbCable_ = entry.find("(UCB-31)") != std::string::npos;
        break;
    }

    port_ = std::make_unique<QSerialPort>();
    port_->setPortName(QString::fromStdString(name));
    if (!port_->open(QIODevice::ReadWrite)) {
        lastError_ = "Port Open Error";
        // Only a failure to open gets a system reason; the later failures leave it empty.
        systemReason_ = DiagnoseOpenFailure(*port_, name);
        return 1;
    }
    // A read buffer size of 0 lets Qt's buffer grow without limit, so received bytes are not
    // dropped for lack of room.
    port_->setReadBufferSize(0);
    port_->clear(QSerialPort::AllDirections);
    if (!ApplyLine()) {
        lastError_ = "SetCommState Error";
        return 1;
    }
    if (usbCable_) {
        // The UCB-31 cable's start command.
        const uint8_t start[8] = {0x51, 0xAE, 0, 0, 0, 0, 0, 0};
        // The start command goes through Write, and on failure this message replaces the one Write
        // set.
        if (Write(start, 8) != 0) {
            lastError_ = "USB TransCommand Error";
            return 1;
        }
    }
    // A delay below 1 ms skips both the wait and the second ApplyLine.
    if (settleDelay_ < 1) return 0;
    QThread::msleep(static_cast<unsigned long>(settleDelay_));
    if (!ApplyLine()) {
        lastError_ = "SetCommState Error";
        return 1;
    }
    return 0;
}

void TCRsDrv::Close() {
    // With no port object this returns at once, so repeated Close calls do nothing.
    if (!port_) return;
    if (port_->isOpen()) {
        // The last bytes written (a write's END_MARK) must reach the radio:
        // discarding unsent output here could cut them off.
        DrainOutput(*port_);
        // DTR, which ApplyLine raised, is dropped before the port closes.
        port_->setDataTerminalReady(false);
        port_->clear(QSerialPort::Input);
        port_->close();
    }
    port_.reset();
}

int TCRsDrv::Write(const uint8_t* buffer, int count) {
    lastError_.clear();
    if (!IsOpen()) {
        lastError_ = "Invalid Handle Error";
        return 1;
    }
    // Large buffers go out in kQueueSize chunks, and each chunk is waited for before the next.
    for (int done = 0; done < count;) {
        const int chunk = std::min(count - done, kQueueSize);
        const qint64 queued = port_->write(reinterpret_cast<const char*>(buffer + done), chunk);
        QElapsedTimer timer;
        timer.start();
        // Each chunk may wait 100 ms a byte plus 5 s, so a 130-byte block may wait up to 18 s.
        const qint64 limit = 100LL * chunk + 5000;
        while (queued > 0 && port_->bytesToWrite() > 0 && timer.elapsed() < limit) {
            // A timeout without a fatal error keeps waiting until the limit; a fatal error ends
            // the wait early.
            if (!port_->waitForBytesWritten(static_cast<int>(limit - timer.elapsed())) &&
                IsFatal(port_->error()))
                break;
        }
        // Bytes Qt still holds unsent are subtracted, and a failed queue call counts as nothing
        // written.
        const qint64 written = queued < 0 ? 0 : queued - port_->bytesToWrite();
        if (written != chunk) {
            lastError_ = "WriteFile Error [" + std::to_string(written) + "]";
            // Leftover output is discarded so that a failed chunk is not sent late.
            port_->clear(QSerialPort::Output);
            return 1;
        }
        done += chunk;
    }
    return 0;
}

int TCRsDrv::InQueue() {
    lastError_.clear();
    if (!IsOpen()) {
        lastError_ = "Invalid Handle Error";
        return -1;
    }
    // Bring what the system holds into the port's buffer without waiting.
    if (port_->bytesAvailable() == 0) port_->waitForReadyRead(0);
    // Only fatal errors fail here. Others are cleared so the next call starts clean.
    if (IsFatal(port_->error())) {
        lastError_ = "ClearCommError";
        return -1;
    }
    port_->clearError();
    // The count is clamped so it fits in an int.
    return static_cast<int>(std::min<qint64>(port_->bytesAvailable(), 1 << 30));
}

int TCRsDrv::Read(int count, uint8_t* buffer, int& bytesRead) {
    lastError_.clear();
    bytesRead = 0;
    const int waiting = InQueue();
    if (waiting < 0) return 1;
    // With nothing queued, the call succeeds with bytesRead 0 and does not wait.
    if (waiting == 0) return 0;

    const int want = std::min(count, kQueueSize);
    // The overall limit is 5 ms a byte plus 500 ms, so 130 bytes allow 1150 ms. Each single wait
    // is at most 100 ms, so a 100 ms gap between bytes ends it.
    const qint64 total = 5LL * want + 500;
    QElapsedTimer timer;
    timer.start();
    while (port_->bytesAvailable() < want) {
        const qint64 left = std::min<qint64>(100, total - timer.elapsed());
        // A quiet 100 ms or the total running out stops the wait, and whatever has arrived is
        // returned.
        if (left <= 0 || !port_->waitForReadyRead(static_cast<int>(left))) break;
    }
    port_->clearError();
    // Getting fewer bytes than asked is not an error; the caller sees the count in bytesRead.
    const qint64 n = port_->read(reinterpret_cast<char*>(buffer), want);
    bytesRead = n > 0 ? static_cast<int>(n) : 0;
    return 0;
}

void TCRsDrv::PurgeRx() {
    if (IsOpen()) port_->clear(QSerialPort::Input);
}

void TCRsDrv::PurgeTx() {
    if (IsOpen()) port_->clear(QSerialPort::Output);
}
