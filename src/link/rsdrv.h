#pragma once
#include <cstdint>
#include <memory>
#include <string>

class QSerialPort;

// The program's only way to a serial port. Create, set the line, Open; then
// Write/Read/InQueue/Purge; then Close (harmless after a failed Open). A TCRsDrv
// belongs to the thread that created it.
class TCRsDrv {
public:
    TCRsDrv();
    ~TCRsDrv();
    TCRsDrv(const TCRsDrv&) = delete;
    TCRsDrv& operator=(const TCRsDrv&) = delete;

    void SetBaudRate(uint32_t baud) { baudRate_ = baud; }
    void SetByteSize(uint8_t bits) { byteSize_ = bits; }
    void SetParity(int parity) { parity_ = parity; }        // 0 none, 1 odd, 2 even, 3 mark, 4 space
    void SetStopBits(int code) { stopBits_ = code; }        // 0 one, 1 one and a half, 2 two
    // H67WAIT: ms to wait after opening before the line settings are applied again.
    void SetSettleDelay(int ms) { settleDelay_ = ms; }

    // port: "ttyUSB0", a path such as "/dev/pts/3", or "COM3". 0 success, 1 failure.
    int Open(const std::string& port);
    void Close();
    int Write(const uint8_t* buffer, int count);
    // Never waits when nothing is queued; otherwise waits for up to count bytes
    // (100 ms between bytes, 5 ms a byte plus 500 ms in all).
    int Read(int count, uint8_t* buffer, int& bytesRead);
    int InQueue();
    void PurgeRx();
    void PurgeTx();

    const std::string& LastError() const { return lastError_; }
    // After a failed Open: the system's reason in words a user can act on.
    const std::string& SystemReason() const { return systemReason_; }
    bool UsbCable() const { return usbCable_; }
    const std::string& PortName() const { return portName_; }

    static constexpr int kQueueSize = 4096;

private:
    bool ApplyLine();
    bool IsOpen() const;

    std::unique_ptr<QSerialPort> port_;
    std::string portName_;
    std::string lastError_;
    std::string systemReason_;
    uint32_t baudRate_ = 38400;
    uint8_t byteSize_ = 8;
    int parity_ = 0;
    int stopBits_ = 2;
    int settleDelay_ = 10;
    bool usbCable_ = false;
};
