#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The alignment command protocol's bytes: frames, checksums, the command codes
// and the address rule. Standard C++, shared by the alignment link, the dialog,
// qv72-cli and the repeater simulator.
namespace align_protocol {

inline constexpr uint8_t CMD_HOLD = 0x48;
inline constexpr uint8_t CMD_RESUME = 0x52;

// Frame types.
inline constexpr uint8_t kSet = 0x30;
inline constexpr uint8_t kQuery = 0x31;
inline constexpr uint8_t kBlockWrite = 0xD1;

// Command codes.
inline constexpr uint8_t kReadMemory = 0x01;       // query: address, count
inline constexpr uint8_t kReadRssi = 0x11;         // query
inline constexpr uint8_t kReadTxPd = 0x12;         // query
inline constexpr uint8_t kWriteMemory = 0x81;      // set: address, data
inline constexpr uint8_t kPtt = 0x91;
inline constexpr uint8_t kSelectChannel = 0x92;    // also the DCS type
inline constexpr uint8_t kFrequencyType = 0x00;
inline constexpr uint8_t kRxFrequency = 0xA1;
inline constexpr uint8_t kTxFrequency = 0xA2;
inline constexpr uint8_t kDecoderTone = 0xA3;
inline constexpr uint8_t kEncoderTone = 0xA4;
inline constexpr uint8_t kDecoderOn = 0xA5;
inline constexpr uint8_t kEncoderOn = 0xA6;
inline constexpr uint8_t kTxPower = 0xA9;
inline constexpr uint8_t kBandwidth = 0xAA;
inline constexpr uint8_t kRepeat = 0xAB;

// The encoder's test tone and code for the CTCSS and DCS deviation rows:
// tone list position 24 (151.4 Hz), and code list position 1 (023) marked as a code.
inline constexpr uint8_t kTestCtcss = 0x18;
inline constexpr uint8_t kTestDcs = 0x81;
inline constexpr uint8_t kDcsListMark = 0x80;

inline constexpr int kMaxWriteBytes = 113;  // data bytes of one memory write
inline constexpr int kMaxReadBytes = 128;   // bytes of one memory read
inline constexpr int kAddressBase = 0xB000;
inline constexpr int kRssiAnswer = 4;        // answer length R of the reading queries

using Frame = std::vector<uint8_t>;

// The sum of every byte before the last, modulo 256.
uint8_t Checksum(std::span<const uint8_t> frame);
// Sets byte N (the last) to the checksum of bytes 0 to N - 1.
void FillChecksum(Frame& frame);
// True when the frame's length byte matches its size and its checksum is right.
bool FrameValid(std::span<const uint8_t> frame);

// A frame of this type and code with the parameters, its length byte and checksum filled in.
Frame MakeFrame(uint8_t type, uint8_t code, std::span<const uint8_t> parameters = {});
Frame SetCommand(uint8_t code, uint8_t value);
Frame Query(uint8_t code);

// The address a memory address A (as the user enters it) is sent as: 0xB000 + A, wrapping at 0x10000.
uint16_t MemoryAddress(int userAddress);
// Four bytes, big-endian.
std::vector<uint8_t> FrequencyBytes(uint32_t hertz);
Frame FrequencyCommand(uint8_t code, uint32_t hertz);

// Memory writes and reads at a sent address (see MemoryAddress).
Frame WriteMemory(uint16_t address, std::span<const uint8_t> data);
Frame ReadMemory(uint16_t address, int count);
// The answer length R of a query frame (count + 3 for a memory read, 4 for the readings).
int AnswerLength(std::span<const uint8_t> queryFrame);
// True when answer is a well-formed answer to queryFrame: a frame of R + 1 bytes
// of the query's type, with R as its length byte, the query's command code and
// a right checksum.
bool AnswerValid(std::span<const uint8_t> queryFrame, std::span<const uint8_t> answer);

// A block write of image bytes at an image address.
Frame BlockWrite(uint16_t imageAddress, std::span<const uint8_t> data);

// The four block writes of the finish: image 0x0020 to 0x01FF.
struct BlockSpan {
    int address;
    int length;
};
inline constexpr BlockSpan kFinishBlocks[] = {{0x0020, 128}, {0x00A0, 128}, {0x0120, 128}, {0x01A0, 96}};

// The RAM WRITE data text: a "0" put in front when its length is odd, then read
// as pairs of hexadecimal digits. Nothing when a character is not a hex digit.
std::optional<std::vector<uint8_t>> ParseHexData(const std::string& text);
// Read data as the RAM READ shows it: each byte "%x", run together.
std::string RamReadText(std::span<const uint8_t> data);
// Bytes as two upper-case hex digits separated by single spaces.
std::string HexBytes(std::span<const uint8_t> data);
// A four-digit hexadecimal address text ("01F2"): 0 to 0xFFFF, or nothing.
std::optional<int> ParseAddress(const std::string& text);
// What the address field shows for an entry: the last four characters of
// "0000" and the entry, upper case ("1f2" shows "01F2").
inline constexpr int kAddressDigits = 4;
std::string AddressText(const std::string& entry);

}  // namespace align_protocol
