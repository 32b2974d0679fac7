#pragma once
#include <algorithm>

// The least time the clone exchange can take over the cable: the bytes on the
// line at 9600 baud 8N2 (one line for both directions, as the cable echoes the
// PC), a repeater that answers the instant a byte has arrived, and the waits
// the exchange itself prescribes: the settle delay after opening, 50 ms before
// each read of the port, 10 ms after a poll that found nothing.
class LinkFloor {
public:
    static constexpr double kByte = 11.0 / 9600.0;

    explicit LinkFloor(double settleSeconds) : t_(settleSeconds) {}

    // Reading the whole image: the handshake, each block with its ACK and the
    // ACK's echo, then END_MARK.
    void Read(int imageBytes, int blockData) {
        const double lineFree = Connect();
        double s = lineFree;  // the repeater starts a block when the line is free
        for (int at = 0; at < imageBytes; at += blockData) {
            const int n = std::min(blockData, imageBytes - at);
            Recv(s + kByte, s + kByte);                          // header
            Recv(s + 2 * kByte, s + 2 * kByte);                  // L
            Recv(s + 3 * kByte, s + (n + 3) * kByte);            // data and checksum
            const double ackEcho = t_ + kByte;                   // PC sends ACK
            Recv(ackEcho, ackEcho);
            s = ackEcho;
        }
        Recv(s + kByte, s + kByte);  // END_MARK
    }

    // Writing blocks of 128 bytes after the handshake: each header's echo, then
    // the 130 bytes' echo and the repeater's ACK; END_MARK last.
    void Write(int blocks, int blockData) {
        Connect();
        for (int k = 0; k < blocks; ++k) {
            Recv(t_ + kByte, t_ + kByte);
            const int frame = blockData + 2;
            Recv(t_ + kByte, t_ + (frame + 1) * kByte);
        }
        t_ += kByte;
    }

    double Seconds() const { return t_; }

private:
    // The PC sends the command; it reads the echo, then the repeater's ACK.
    double Connect() {
        const double echo = t_ + kByte, ack = t_ + 2 * kByte;
        Recv(echo, echo);
        Recv(ack, ack);
        return ack;
    }

    // One receive: the wanted bytes are there from firstAt, complete at lastAt.
    void Recv(double firstAt, double lastAt) {
        for (;;) {
            t_ += 0.050;
            if (t_ >= firstAt) {
                t_ = std::max(t_, lastAt);
                return;
            }
            t_ += 0.010;
        }
    }

    double t_;
};
