/*
 * Builds and checks the byte frames of the alignment protocol, and converts between bytes and the
 * texts the alignment fields show. A frame is a type byte, a length byte, a code (or an address),
 * the parameters, then a checksum. MakeFrame and BlockWrite append a zero placeholder, set the
 * length byte to size minus one, and only then let FillChecksum overwrite the last byte, because
 * the checksum covers the length byte. AnswerLength and AnswerValid judge an answer against the
 * query frame that asked for it.
 */
#include "alignment/align_protocol.h"

#include <cctype>
#include <cstdio>

namespace align_protocol {

uint8_t Checksum(std::span<const uint8_t> frame) {
    unsigned sum = 0;
    // The last byte is left out because it holds the checksum itself; the unsigned sum wraps and
    // the cast keeps its low eight bits, so for 0x31 0x03 0x11 the result is 0x45.
    for (size_t i = 0; i + 1 < frame.size(); ++i) sum += frame[i];
    return static_cast<uint8_t>(sum);
}

void FillChecksum(Frame& frame) {
    // An empty frame is left as it is, since it has no last byte to write.
    if (!frame.empty()) frame.back() = Checksum(frame);
}

bool FrameValid(std::span<const uint8_t> frame) {
    // The length byte counts every byte after the type, so a four-byte frame must carry 3.
    return frame.size() >= 3 && frame[1] + 1u == frame.size() && frame.back() == Checksum(frame);
}

Frame MakeFrame(uint8_t type, uint8_t code, std::span<const uint8_t> parameters) {
    // Example: a kQuery of kReadRssi starts as 31 00 11, gains the placeholder, gets length 3 and
    // checksum 0x45, giving 31 03 11 45.
    Frame frame{type, 0, code};
    frame.insert(frame.end(), parameters.begin(), parameters.end());
    frame.push_back(0);
    frame[1] = static_cast<uint8_t>(frame.size() - 1);
    FillChecksum(frame);
    return frame;
}

Frame SetCommand(uint8_t code, uint8_t value) { return MakeFrame(kSet, code, std::span<const uint8_t>(&value, 1)); }

Frame Query(uint8_t code) { return MakeFrame(kQuery, code); }

// User address 0x00C8 is sent as 0xB0C8; 0x5000 reaches 0x10000 and wraps to 0x0000.
uint16_t MemoryAddress(int userAddress) { return static_cast<uint16_t>((kAddressBase + userAddress) & 0xFFFF); }

std::vector<uint8_t> FrequencyBytes(uint32_t hertz) {
    // Most significant byte first: 0x12345678 gives 12 34 56 78.
    return {static_cast<uint8_t>(hertz >> 24), static_cast<uint8_t>(hertz >> 16), static_cast<uint8_t>(hertz >> 8),
            static_cast<uint8_t>(hertz)};
}

Frame FrequencyCommand(uint8_t code, uint32_t hertz) { return MakeFrame(kSet, code, FrequencyBytes(hertz)); }

Frame WriteMemory(uint16_t address, std::span<const uint8_t> data) {
    std::vector<uint8_t> p{static_cast<uint8_t>(address >> 8), static_cast<uint8_t>(address)};
    p.insert(p.end(), data.begin(), data.end());
    return MakeFrame(kSet, kWriteMemory, p);
}

Frame ReadMemory(uint16_t address, int count) {
    // The frame is type, length, code, address high, address low, count, checksum, so the count
    // sits at byte 5, where AnswerLength looks for it.
    const uint8_t p[] = {static_cast<uint8_t>(address >> 8), static_cast<uint8_t>(address), static_cast<uint8_t>(count)};
    return MakeFrame(kQuery, kReadMemory, p);
}

int AnswerLength(std::span<const uint8_t> queryFrame) {
    // A memory read of count bytes is answered by type, length, code, the data and a checksum:
    // count + 4 bytes, so R = count + 3.
    if (queryFrame.size() >= 6 && queryFrame[2] == kReadMemory) return queryFrame[5] + 3;
    return kRssiAnswer;
}

bool AnswerValid(std::span<const uint8_t> queryFrame, std::span<const uint8_t> answer) {
    if (queryFrame.size() < 3) return false;
    const int length = AnswerLength(queryFrame);
    // Example: a read of 2 bytes gives R = 5, so the answer must be 6 bytes whose length byte
    // FrameValid checks to be 5.
    return static_cast<int>(answer.size()) == length + 1 && answer[0] == queryFrame[0] && answer[2] == queryFrame[2] &&
           FrameValid(answer);
}

Frame BlockWrite(uint16_t imageAddress, std::span<const uint8_t> data) {
    // A block write has no command code: the address takes its place.
    Frame frame{kBlockWrite, 0, static_cast<uint8_t>(imageAddress >> 8), static_cast<uint8_t>(imageAddress)};
    frame.insert(frame.end(), data.begin(), data.end());
    frame.push_back(0);
    frame[1] = static_cast<uint8_t>(frame.size() - 1);
    FillChecksum(frame);
    return frame;
}

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::optional<std::vector<uint8_t>> ParseHexData(const std::string& text) {
    // An odd text gains a leading zero, so "ABC" reads as 0x0A 0xBC; an empty text yields an empty
    // vector, not nothing.
    const std::string even = text.size() % 2 ? "0" + text : text;
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < even.size(); i += 2) {
        const int high = HexDigit(even[i]), low = HexDigit(even[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes.push_back(static_cast<uint8_t>(high * 16 + low));
    }
    return bytes;
}

namespace {
// Each byte by format, joined by separator.
std::string JoinBytes(std::span<const uint8_t> data, const char* format, const char* separator) {
    std::string text;
    // Four characters hold two hex digits and the terminator, enough for any byte under "%x" or
    // "%02X".
    char part[4];
    for (uint8_t b : data) {
        std::snprintf(part, sizeof part, format, b);
        if (!text.empty()) text += separator;
        text += part;
    }
    return text;
}
}  // namespace

// No padding, so 0x0A 0xBC shows as "abc".
std::string RamReadText(std::span<const uint8_t> data) { return JoinBytes(data, "%x", ""); }

std::string HexBytes(std::span<const uint8_t> data) { return JoinBytes(data, "%02X", " "); }

std::optional<int> ParseAddress(const std::string& text) {
    // More than four digits is refused, which keeps the value within 0 to 0xFFFF.
    if (text.empty() || text.size() > 4) return std::nullopt;
    int value = 0;
    for (char c : text) {
        const int d = HexDigit(c);
        if (d < 0) return std::nullopt;
        value = value * 16 + d;
    }
    return value;
}

std::string AddressText(const std::string& entry) {
    // Padding in front of the entry, then keeping the last four characters: "1f2" becomes
    // "00001f2", then "01f2", then "01F2". Longer entries keep only their last four characters,
    // and nothing here checks that they are hex digits.
    std::string text = std::string(kAddressDigits, '0') + entry;
    text = text.substr(text.size() - kAddressDigits);
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace align_protocol
