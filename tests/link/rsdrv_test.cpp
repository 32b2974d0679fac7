// The serial transport on a pseudo-terminal whose far end the test holds.
#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <unistd.h>

#include <thread>
#include <vector>

#include "link/rsdrv.h"
#include "sim/pty.h"

namespace {

class RsDrv : public ::testing::Test {
protected:
    // Each test gets a fresh pseudo-terminal, and the port settings are made before the tests call
    // Open themselves.
    void SetUp() override {
        ASSERT_TRUE(line.OpenPseudoTerminal()) << line.Error();
        port.SetBaudRate(9600);
        port.SetStopBits(2);
        port.SetSettleDelay(10);
    }
    SimLine line;
    TCRsDrv port;
};

TEST(RsDrvClosed, EveryOperationFailsWithItsText) {
    TCRsDrv port;
    // Open returns 1 on failure and keeps both a fixed error text and the system's reason.
    EXPECT_EQ(port.Open("/dev/qv72-missing-port"), 1);
    EXPECT_EQ(port.LastError(), "Port Open Error");
    EXPECT_NE(port.SystemReason().find("unplugged"), std::string::npos) << port.SystemReason();
    port.Close();  // harmless after a failed open
    const uint8_t byte = 0x70;
    // Writing through a port that never opened returns 1; InQueue answers -1, and Read sets got to
    // 0.
    EXPECT_EQ(port.Write(&byte, 1), 1);
    EXPECT_EQ(port.LastError(), "Invalid Handle Error");
    EXPECT_EQ(port.InQueue(), -1);
    int got = 7;
    uint8_t buffer[4];
    EXPECT_EQ(port.Read(4, buffer, got), 1);
    EXPECT_EQ(got, 0);
}

TEST_F(RsDrv, ReadsWhatArrivedAndNeverWaitsOnAnEmptyQueue) {
    ASSERT_EQ(port.Open(line.Path()), 0) << port.LastError();
    EXPECT_FALSE(port.UsbCable());
    uint8_t buffer[16] = {};
    int got = -1;
    QElapsedTimer timer;
    timer.start();
    // On an empty queue, Read returns 0 bytes at once.
    EXPECT_EQ(port.Read(16, buffer, got), 0);
    EXPECT_EQ(got, 0);
    EXPECT_LT(timer.elapsed(), 90);  // well below the 100 ms a waiting read allows between bytes

    const uint8_t sent[] = {0x20, 0x05, 0x01, 0x02, 0x03, 0x2B};
    ASSERT_EQ(::write(line.Fd(), sent, sizeof sent), static_cast<ssize_t>(sizeof sent));
    ::usleep(20000);
    EXPECT_EQ(port.InQueue(), 6);
    // A short read takes the first 4 of the 6 queued bytes, and the next read gets the remaining
    // 2.
    EXPECT_EQ(port.Read(4, buffer, got), 0);
    EXPECT_EQ(std::vector<uint8_t>(buffer, buffer + got), std::vector<uint8_t>(sent, sent + 4));
    EXPECT_EQ(port.Read(16, buffer, got), 0);
    EXPECT_EQ(std::vector<uint8_t>(buffer, buffer + got), std::vector<uint8_t>(sent + 4, sent + 6));
}

TEST_F(RsDrv, WritesMoreThanOneQueueFullWhole) {
    ASSERT_EQ(port.Open(line.Path()), 0) << port.LastError();
    std::vector<uint8_t> data(5000);
    // A lost or reordered chunk of this pattern shows in the final comparison.
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 13);
    // The far end reads while the port writes, as a line would.
    std::vector<uint8_t> received;
    std::thread reader([&] { received = ReadArriving(line.Fd(), data.size(), 1000); });
    // Write returns 0 on success; after the join, the comparison shows whether all 5000 bytes
    // arrived in order.
    EXPECT_EQ(port.Write(data.data(), static_cast<int>(data.size())), 0) << port.LastError();
    reader.join();
    EXPECT_EQ(received, data);
}

TEST_F(RsDrv, ALostLineFailsTheQueueQuery) {
    ASSERT_EQ(port.Open(line.Path()), 0) << port.LastError();
    line.HangUp();
    ::usleep(20000);
    uint8_t buffer[4];
    int got = 0;
    EXPECT_EQ(port.Read(4, buffer, got), 1);
    // After the far end hangs up, Read returns 1 with the queue query's error text.
    EXPECT_EQ(port.LastError(), "ClearCommError");
}

TEST_F(RsDrv, APortAnotherProgramHoldsIsReportedBusy) {
    ASSERT_EQ(port.Open(line.Path()), 0) << port.LastError();
    TCRsDrv second;
    // The first port still holds the line, so the second open fails and is reported as busy.
    EXPECT_EQ(second.Open(line.Path()), 1);
    EXPECT_EQ(second.LastError(), "Port Open Error");
    EXPECT_NE(second.SystemReason().find("another program"), std::string::npos) << second.SystemReason();
}

TEST_F(RsDrv, TheLastBytesWrittenSurviveClose) {
    ASSERT_EQ(port.Open(line.Path()), 0) << port.LastError();
    const uint8_t endMark = 0x2F;
    ASSERT_EQ(port.Write(&endMark, 1), 0);
    port.Close();
    EXPECT_EQ(ReadArriving(line.Fd(), 1, 1000), std::vector<uint8_t>{0x2F});
}

}  // namespace
