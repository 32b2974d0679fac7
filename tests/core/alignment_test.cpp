/*
 * These tests cover the repeater alignment protocol at two levels. The first is the exact bytes of
 * each frame, the checks on answers and the parsing of hex text. The second is TAlignmentSession
 * driven against RecordingLink, a fake link that records every frame and answers queries from a 64
 * KiB memory. Sessions start from AlignDoc: five adjust points from 450 to 490 MHz, with the band
 * edges on the first and last point. Most tests clear link.sent right before the step they check,
 * so an expected list holds only that step's frames. Frame bytes are built with Sent or the
 * protocol helpers, so lengths and checksums always match.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "alignment/align_choices.h"
#include "alignment/align_fields.h"
#include "alignment/align_protocol.h"
#include "alignment/align_session.h"

using namespace align_protocol;

namespace {

using Bytes = std::vector<uint8_t>;

struct FrameCase {
    const char* what;
    Frame frame;
    Bytes expected;
};

TEST(AlignFrames, BytesOnTheLine) {
    const uint8_t abc[] = {0x0A, 0xBC};
    // In each frame the second byte counts everything after the type byte, including itself and
    // the checksum. The checksum is the low byte of the sum of the bytes before it: for PTT on,
    // 0x30+0x04+0x91+0x01 = 0xC6. Frequencies travel as four big-endian bytes, and memory reads
    // and writes carry a two-byte address that MemoryAddress has already mapped.
    const FrameCase cases[] = {
        {"PTT on", SetCommand(kPtt, 1), {0x30, 0x04, 0x91, 0x01, 0xC6}},
        {"RSSI query", Query(kReadRssi), {0x31, 0x03, 0x11, 0x45}},
        {"RX 450 MHz", FrequencyCommand(kRxFrequency, 450'000'000), {0x30, 0x07, 0xA1, 0x1A, 0xD2, 0x74, 0x80, 0xB8}},
        {"read 01F2", ReadMemory(MemoryAddress(0x01F2), 1), {0x31, 0x06, 0x01, 0xB1, 0xF2, 0x01, 0xDC}},
        {"write ABC at 0000", WriteMemory(MemoryAddress(0), abc), {0x30, 0x07, 0x81, 0xB0, 0x00, 0x0A, 0xBC, 0x2E}},
    };
    for (const FrameCase& c : cases) {
        EXPECT_EQ(c.frame, c.expected) << c.what;
        EXPECT_TRUE(FrameValid(c.frame)) << c.what;
    }
}

TEST(AlignFrames, AddressesWrapAndAnswerLengths) {
    // MemoryAddress adds 0xB000 and wraps at 16 bits. So 0x0000 maps to 0xB000, and 0x5000 maps to
    // 0x10000, which wraps to 0x0000.
    EXPECT_EQ(MemoryAddress(0x0000), 0xB000);
    EXPECT_EQ(MemoryAddress(0x5000), 0x0000);
    EXPECT_EQ(MemoryAddress(0x5001), 0x0001);
    // The answer length is the answer frame's own length byte. A 128-byte read counts itself, the
    // code, 128 data bytes and the checksum, giving 131. A single-value query counts itself, the
    // code, one value and the checksum, giving 4.
    EXPECT_EQ(AnswerLength(ReadMemory(0xB000, 128)), 131);
    EXPECT_EQ(AnswerLength(Query(kReadTxPd)), 4);
    // The finish's block frames: N = 0x84 for 128 bytes, 0x64 for the last 96.
    const Frame full = BlockWrite(0x0020, Bytes(128, 1));
    const Frame last = BlockWrite(0x01A0, Bytes(96, 1));
    // A block frame has no code byte. Its length covers itself, two address bytes, the data and
    // the checksum: 1+2+128+1 = 132 = 0x84, and 1+2+96+1 = 100 = 0x64.
    EXPECT_EQ(full[1], 0x84);
    EXPECT_EQ(last[1], 0x64);
    EXPECT_EQ((Bytes{full[0], full[2], full[3]}), (Bytes{0xD1, 0x00, 0x20}));
    EXPECT_TRUE(FrameValid(full));
    Frame broken = full;
    // Flipping one data bit while leaving the stored checksum unchanged must make the frame
    // invalid.
    broken[10] ^= 1;
    EXPECT_FALSE(FrameValid(broken));
}

// An answer is the repeater's answer to its query only in type, length, code and checksum.
TEST(AlignFrames, AnswersAreChecked) {
    const Frame rssi = Query(kReadRssi), read = ReadMemory(MemoryAddress(0x00BE), 2);
    // Builds an answer whose checksum matches, so that each invalid case fails for its named
    // reason only.
    const auto answer = [](Bytes bytes) {
        bytes.push_back(0);
        FillChecksum(bytes);
        return bytes;
    };
    const struct { const char* what; const Frame& query; Bytes answer; bool valid; } cases[] = {
        {"reading", rssi, answer({0x31, 0x04, 0x11, 57}), true},
        {"memory", read, answer({0x31, 0x05, 0x01, 0x3C, 0x05}), true},
        {"babble", rssi, Bytes(5, 0xEE), false},
        {"wrong type", rssi, answer({0x30, 0x04, 0x11, 57}), false},
        {"wrong code", rssi, answer({0x31, 0x04, 0x12, 57}), false},
        {"wrong length byte", read, answer({0x31, 0x04, 0x01, 0x3C, 0x05}), false},
        {"short", read, answer({0x31, 0x04, 0x01, 0x3C}), false},
        {"bad checksum", rssi, {0x31, 0x04, 0x11, 57, 0x00}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(AnswerValid(c.query, c.answer), c.valid) << c.what;
}

TEST(AlignFrames, RamTexts) {
    // An odd count of hex digits gets a leading zero nibble, so "ABC" becomes 0A BC. An empty text
    // gives an empty but present vector, while a bad digit gives no value at all.
    EXPECT_EQ(ParseHexData("ABC"), (Bytes{0x0A, 0xBC}));
    EXPECT_EQ(ParseHexData("0abc"), (Bytes{0x0A, 0xBC}));
    EXPECT_EQ(ParseHexData(""), Bytes{});
    EXPECT_FALSE(ParseHexData("1G"));
    const uint8_t read[] = {0x0A, 0xBC, 0x00};
    EXPECT_EQ(RamReadText(read), "abc0");
    EXPECT_EQ(HexBytes(read), "0A BC 00");
    EXPECT_EQ(ParseAddress("01F2"), 0x01F2);
    // ParseAddress ignores case and accepts at most four hex digits.
    EXPECT_EQ(ParseAddress("1f2"), 0x01F2);
    EXPECT_FALSE(ParseAddress("12345"));
    EXPECT_FALSE(ParseAddress("01G2"));
}

// The link as the rules see it: records what is sent, answers queries from a
// memory, and can be taken offline.
class RecordingLink : public TAlignLinkBase {
public:
    bool Online() const override { return online; }
    bool SendCommand(const Frame& frame) override {
        if (!online) return false;
        sent.push_back(frame);
        return true;
    }
    // The answer is laid out like a real one: query type, the caller's length, the echoed code,
    // then either the requested memory bytes or the single reading. For a memory read, frame[3..4]
    // are the address and frame[5] the byte count, and addresses wrap at 0xFFFF.
    std::optional<Bytes> Query(const Frame& frame, int answerLength) override {
        if (!online) return std::nullopt;
        sent.push_back(frame);
        Bytes answer{kQuery, static_cast<uint8_t>(answerLength), frame[2]};
        if (frame[2] == kReadMemory)
            for (int i = 0; i < frame[5]; ++i) answer.push_back(memory[((frame[3] << 8 | frame[4]) + i) & 0xFFFF]);
        else
            answer.push_back(reading);
        // A zero fills the checksum slot. No checksum is computed here.
        answer.push_back(0);
        return answer;
    }
    void Pause(int) override {}

    // Setting this false makes every send and query fail without recording anything, which is how
    // the offline test gets an empty sent list.
    bool online = true;
    std::vector<Frame> sent;
    std::vector<uint8_t> memory = std::vector<uint8_t>(0x10000, 0);
    uint8_t reading = 0;
};

// Goes through MakeFrame so that expected frames get the same length byte and checksum as those
// the session builds.
Bytes Sent(uint8_t type, uint8_t code, Bytes parameters) {
    return MakeFrame(type, code, parameters);
}

TQVmem AlignDoc() {
    TQVmem doc;
    doc.SetDefaults();
    doc.BandLowerEdge = 440'000'000;
    doc.BandUpperEdge = 500'000'000;
    const int points[] = {450'000'000, 460'000'000, 470'000'000, 480'000'000, 490'000'000};
    // All seven adjust tables get the same five points. A single commit can then be checked
    // against every table it writes.
    for (TFreqs* t : {&doc.AdjustFreqs1, &doc.AdjustFreqs2, &doc.AdjustFreqs3, &doc.AdjustFreqs4, &doc.AdjustFreqs5,
                      &doc.AdjustFreqs6, &doc.AdjustFreqs7})
        for (int i = 0; i < 5; ++i) t->Items(i).Value = points[i];
    // The final band is exactly points[0] to points[4], so 450 to 490 MHz. The commit tests clamp
    // to these edges.
    doc.BandLowerEdge = points[0];
    doc.BandUpperEdge = points[4];
    for (int i = 0; i < 5; ++i) doc.MaxDevAudioWide.Items(i).Value = 100 + i;
    doc.TxPowerLow.Items(0).Value = 77;
    // Index 4 is channel 5. It is the only channel here marked in use apart from channel 1.
    doc.Channels.Items(4).InUse = 1;
    return doc;
}

class Alignment : public ::testing::Test {
protected:
    // A field missing from the table is reported with its name here, before the reference is used.
    const AlignField& F(const char* name) {
        const AlignField* f = FindAlignField(name);
        EXPECT_NE(f, nullptr) << name;
        return *f;
    }
    RecordingLink link;
    // The fixture link is a member, so every frame the session sends lands in link.sent.
    TAlignmentSession session{AlignDoc(), TMap72{}, &link};
};

TEST(AlignChannels, ChannelOneIsOfferedWhateverItsStoredFlag) {
    TQVmem doc = AlignDoc();
    // Channel 1 has its stored flag cleared, yet it is still listed, followed only by channel 5.
    doc.Channels.Items(0).InUse = 0;
    RecordingLink link;
    const TAlignmentSession session(doc, TMap72{}, &link);
    ASSERT_EQ(session.Channels().size(), 2u);
    EXPECT_EQ(session.Channels()[0].number, 1);
    EXPECT_EQ(session.Channels()[1].number, 5);
}

TEST_F(Alignment, ByteCommitClampsAndSends) {
    struct Case { const char* text; const char* shown; uint8_t sent; };
    // Numbers are trimmed and clamped to 0..255, and anything unreadable becomes 0. So "300" and
    // any overflowing number give 255, "-5" and "abc" give 0, and " 42 " gives 42. Each commit
    // writes exactly one byte to 0xB09B.
    const Case cases[] = {{"300", "255", 0xFF}, {"abc", "0", 0x00}, {" 42 ", "42", 42}, {"-5", "0", 0},
                          {"99999999999", "255", 0xFF}};
    for (const Case& c : cases) {
        link.sent.clear();
        const CommitResult r = session.CommitField(F("edtWide2"), c.text, "101");
        EXPECT_EQ(r.text, c.shown) << c.text;
        ASSERT_EQ(link.sent.size(), 1u) << c.text;
        EXPECT_EQ(link.sent[0], Sent(kSet, kWriteMemory, {0xB0, 0x9B, c.sent})) << c.text;
    }
}

TEST_F(Alignment, PageUpAndDownSendOnlyChanges) {
    const AlignField& f = F("edtWide1");
    session.CommitField(f, "255", "");
    link.sent.clear();
    // Stepping up from 255 stays at the top, and an unchanged value sends nothing. Stepping down
    // to 254 sends one write.
    EXPECT_EQ(session.StepField(f, +1), "255");
    EXPECT_TRUE(link.sent.empty());
    EXPECT_EQ(session.StepField(f, -1), "254");
    ASSERT_EQ(link.sent.size(), 1u);
    EXPECT_EQ(link.sent[0], Sent(kSet, kWriteMemory, {0xB0, 0x9A, 254}));
}

TEST_F(Alignment, AdjustPointsKeepTheirOrder) {
    // Point 2 must lie strictly between point 1 (450) and point 3 (470). Both 475 and 450 are
    // refused, and the old text comes back with no frame sent.
    EXPECT_EQ(session.CommitField(F("edtAFreq2"), "475", "460.00000").text, "460.00000");
    EXPECT_TRUE(link.sent.empty());
    EXPECT_EQ(session.CommitField(F("edtAFreq2"), "450", "460.00000").text, "460.00000");
    // Clamped to the band, then still below point 2.
    EXPECT_EQ(session.CommitField(F("edtAFreq1"), "300", "450.00000").text, "450.00000");
    // A number of any length is the band's upper edge, not its lower one.
    EXPECT_EQ(session.CommitChannelFrequency(true, "99999999999999999999999"), "490.00000");
    EXPECT_EQ(session.CommitChannelFrequency(false, std::string(400, '9')), "490.00000");

    link.sent.clear();
    // A comma is taken as the decimal point, so "455,5" becomes 455.5 MHz.
    const CommitResult r = session.CommitField(F("edtAFreq2"), "455,5", "460.00000");
    EXPECT_FALSE(r.reverted);
    EXPECT_EQ(r.text, "455.50000");
    // The point's own place first, then the five further tables and the seventh copy.
    ASSERT_EQ(link.sent.size(), 7u);
    const Bytes hz = FrequencyBytes(455'500'000);
    EXPECT_EQ(link.sent[0], Sent(kSet, kWriteMemory, {0xB0, 0x26, hz[0], hz[1], hz[2], hz[3]}));
    // A four-byte frequency write is ten bytes long: type, length, code, two address bytes, four
    // data bytes and the checksum. Its length byte is therefore 9.
    EXPECT_EQ(link.sent[0][1], 9);
    EXPECT_EQ(link.sent[6], Sent(kSet, kWriteMemory, {0xB1, 0xE2, hz[0], hz[1], hz[2], hz[3]}));

    // Gather copies the session's values into its document. Tables 1, 6 and 7 all show 455.5 MHz
    // at point 2.
    session.Gather();
    for (const TFreqs* t : {&session.Document().AdjustFreqs1, &session.Document().AdjustFreqs6,
                            &session.Document().AdjustFreqs7})
        EXPECT_EQ(t->Items(1).Value, 455'500'000);
}

TEST_F(Alignment, TestConditionsOnEnteringAField) {
    session.EnterField(F("edtTPH3"));
    link.sent.clear();
    session.EnterField(F("edtRBFA3"));
    // The value, the receive frequency of point 3 (no transmit frequency), bandwidth, encoder off.
    const Bytes rx = FrequencyBytes(470'000'000);
    const std::vector<Frame> expected = {
        Sent(kSet, kWriteMemory, {0xB0, 0xBA, 0}),
        Sent(kSet, kRxFrequency, rx),
        SetCommand(kBandwidth, 1),
        SetCommand(kEncoderOn, 0),
    };
    EXPECT_EQ(link.sent, expected);

    // A DCS narrow deviation row: its transmit frequency, low power, narrow, encoder on with code 023.
    link.sent.clear();
    session.EnterField(F("edtDN1"));
    const std::vector<Frame> dcs = {
        Sent(kSet, kWriteMemory, {0xB0, 0xB3, 0}),
        FrequencyCommand(kTxFrequency, 450'000'000),
        SetCommand(kTxPower, 0),
        SetCommand(kBandwidth, 0),
        SetCommand(kEncoderOn, 1),
        SetCommand(kEncoderTone, 0x81),
    };
    EXPECT_EQ(link.sent, dcs);
}

TEST_F(Alignment, SensorSelectorChangesOneBitOfTheRepeatersByte) {
    // The sensor change reads the byte first and writes it back with only bit 2 changed: 0x81 |
    // 0x04 = 0x85. The repeater's other bits stay as they were.
    link.memory[0xB1D1] = 0x81;
    session.ChangeSensor(2, 1);
    const std::vector<Frame> expected = {ReadMemory(0xB1D1, 1), Sent(kSet, kWriteMemory, {0xB1, 0xD1, 0x85})};
    EXPECT_EQ(link.sent, expected);
    EXPECT_EQ(session.SensorBit(2), 1);
}

TEST_F(Alignment, RamWriteAndRead) {
    // Only the first write is valid. An empty text and non-hex text both return false and send
    // nothing, which is why exactly one frame is recorded. The address 0x0000 is sent as 0xB000.
    EXPECT_TRUE(session.WriteRam(0x0000, "ABC"));
    EXPECT_FALSE(session.WriteRam(0x0000, ""));
    EXPECT_FALSE(session.WriteRam(0x0000, "XYZ"));
    ASSERT_EQ(link.sent.size(), 1u);
    EXPECT_EQ(link.sent[0], Sent(kSet, kWriteMemory, {0xB0, 0x00, 0x0A, 0xBC}));
    link.memory[0xB1F2] = 0x3C;
    link.memory[0xB1F3] = 0x05;
    // ReadRam maps the address the same way, so 0x01F2 reads link memory at 0xB1F2 and 0xB1F3.
    EXPECT_EQ(session.ReadRam(0x01F2, 2), (Bytes{0x3C, 0x05}));
}

TEST_F(Alignment, EnteringPagesSetsTheRepeaterUp) {
    session.EnterPage(AlignPage::Repeat);
    // FCC, frequency type UHF-D: 470 MHz out, 471 MHz in.
    const std::vector<Frame> expected = {
        SetCommand(kSelectChannel, 0),
        FrequencyCommand(kTxFrequency, 470'000'000),
        FrequencyCommand(kRxFrequency, 471'000'000),
        SetCommand(kTxPower, 0),
        SetCommand(kBandwidth, 1),
        SetCommand(kEncoderOn, 0),
    };
    EXPECT_EQ(link.sent, expected);

    link.sent.clear();
    session.CommitField(F("edtTPF1"), "9", "");
    session.EnterPage(AlignPage::TxPd);
    // The second frame writes the committed 9 followed by four zero bytes at 0xB0C8.
    ASSERT_EQ(link.sent.size(), 2u);
    EXPECT_EQ(link.sent[1], Sent(kSet, kWriteMemory, {0xB0, 0xC8, 9, 0, 0, 0, 0}));
    // The temporary values never reach the document.
    session.Gather();
    // The value committed on the page was only sent. After Gather, TxPowerLow still holds
    // AlignDoc's 77.
    EXPECT_EQ(session.Document().TxPowerLow.Items(0).Value, 77);
}

TEST_F(Alignment, FocusSendsOnceAndTheChannelFrequenciesSendWhatTheyShow) {
    session.Begin(5);
    // Channel number 5 is selected as index 4.
    EXPECT_EQ(link.sent, std::vector<Frame>{SetCommand(kSelectChannel, 4)});
    link.sent.clear();
    session.FocusChannelFrequency(true);
    // Focusing the same frequency again sends nothing. Moving to the other frequency sends the
    // receive side, so each focus change sends at most one frame.
    session.FocusChannelFrequency(true);  // still there: nothing more
    session.FocusChannelFrequency(false);
    const std::vector<Frame> shown = {FrequencyCommand(kTxFrequency, 470'000'000),
                                      FrequencyCommand(kRxFrequency, 465'000'000)};
    EXPECT_EQ(link.sent, shown);

    session.Reach(AlignPage::Deviation);  // its first field takes the focus
    link.sent.clear();
    // Reach already focused edtWide1, so focusing it again sends nothing. Clearing the focus first
    // makes the next focus send 100, the document's value for wide point 1, to 0xB09A.
    session.Focus(&F("edtWide1"));
    EXPECT_TRUE(link.sent.empty());
    session.Focus(nullptr);
    session.Focus(&F("edtWide1"));
    ASSERT_FALSE(link.sent.empty());
    EXPECT_EQ(link.sent[0], Sent(kSet, kWriteMemory, {0xB0, 0x9A, 100}));
}

TEST_F(Alignment, KeyingSendsTheFieldFirstAndEndsWithThePage) {
    session.Reach(AlignPage::Deviation);
    session.Focus(&F("edtWide2"));
    link.sent.clear();
    session.KeyTransmitter(true);
    // The focused field's value goes out before PTT, so the transmitter keys up on the value being
    // adjusted.
    const std::vector<Frame> keyed = {Sent(kSet, kWriteMemory, {0xB0, 0x9B, 101}), SetCommand(kPtt, 1)};
    EXPECT_EQ(link.sent, keyed);
    link.sent.clear();
    session.ShowPage(AlignPage::TxPower);
    ASSERT_FALSE(link.sent.empty());
    // Leaving the page drops PTT before anything else, and the session then reports it as off.
    EXPECT_EQ(link.sent[0], SetCommand(kPtt, 0));
    EXPECT_FALSE(session.Ptt());
}

TEST_F(Alignment, ListsSendAtOnceAndTheUnitsListsAreTheFactorys) {
    const AlignChoice& encoder = ChoiceOf(ChoiceKind::EncodeType);
    const AlignChoice& dcs = ChoiceOf(ChoiceKind::EncodeDcs);
    EXPECT_FALSE(session.Enabled(dcs));
    // The DCS list stays disabled until the encoder type is 2. Choices made on a disabled list,
    // and a frequency-type choice in this non-factory session, send nothing.
    session.Choose(dcs, 1);  // greyed: nothing
    session.Choose(encoder, 2);
    EXPECT_TRUE(session.Enabled(dcs));
    session.Choose(dcs, 1);
    session.Choose(*FindAlignChoice("cmbFreqTyp"), 2);  // a dealer cannot change the unit
    const std::vector<Frame> sent = {SetCommand(kEncoderOn, 1), SetCommand(kEncoderTone, 0x81)};
    EXPECT_EQ(link.sent, sent);

    // The fourth argument makes a factory session. There the frequency-type list both sends its
    // choice and keeps its position.
    TAlignmentSession factory(AlignDoc(), TMap72{}, &link, true);
    link.sent.clear();
    factory.Choose(*FindAlignChoice("cmbFreqTyp"), 2);
    EXPECT_EQ(link.sent, std::vector<Frame>{SetCommand(kFrequencyType, 2)});
    EXPECT_EQ(factory.Position(*FindAlignChoice("cmbFreqTyp")), 2);
    EXPECT_EQ(FindItem(factory.Items(ChoiceOf(ChoiceKind::DecodeCtcss)), "c-100.0"), 12);
}

TEST_F(Alignment, OfflineEditsButSendsNothing) {
    link.online = false;
    // Offline, the field still accepts and shows the new value, and Gather stores it in the
    // document, even though no frame leaves.
    EXPECT_EQ(session.CommitField(F("edtWide1"), "7", "100").text, "7");
    session.EnterPage(AlignPage::Deviation);
    EXPECT_FALSE(session.ReadRssi());
    EXPECT_FALSE(session.WriteAlignmentArea());
    EXPECT_TRUE(link.sent.empty());
    session.Gather();
    EXPECT_EQ(session.Document().MaxDevAudioWide.Items(0).Value, 7);
}

TEST_F(Alignment, FinishWritesTheAlignmentAreaInFourBlocks) {
    session.CommitField(F("edtRepS"), "33", "");
    link.sent.clear();
    session.Gather();
    ASSERT_TRUE(session.WriteAlignmentArea());
    ASSERT_EQ(link.sent.size(), 4u);
    // The four blocks are 128, 128, 128 and 96 bytes and cover 0x0020 to 0x01FF. The address bytes
    // here are the raw image addresses, without MemoryAddress mapping.
    const int addresses[] = {0x0020, 0x00A0, 0x0120, 0x01A0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(link.sent[i][2] << 8 | link.sent[i][3], addresses[i]);
        EXPECT_EQ(link.sent[i][1], i < 3 ? 0x84 : 0x64);
    }
    // Byte 4 is the first data byte of the first block, that is, image address 0x0020.
    EXPECT_EQ(link.sent[0][4], 33);  // image 0x0020, the repeat sensitivity
    EXPECT_EQ(session.Document().RepeatSensitivity, 33);
}

// Every value field's address less 0xB000 is where the document keeps it.
TEST(AlignFieldTable, AddressesAreTheDocumentsPlaces) {
    struct Case { const char* name; std::function<int(const TQVmem&)> value; };
    const Case cases[] = {
        {"edtNar5", [](const TQVmem& d) { return d.MaxDevAudioNarrow.Items(4).Value; }},
        {"edtMB1", [](const TQVmem& d) { return d.ModulationBalance.Items(0).Value; }},
        {"edtTP100L3", [](const TQVmem& d) { return d.TxPower100Low.Items(2).Value; }},
        {"edtSQLN2", [](const TQVmem& d) { return d.SquelchLevelNarrow.Items(1).Value; }},
        {"edtTPA1", [](const TQVmem& d) { return d.TxPowerDownDetect.Items(0).Value; }},
        {"edtTXF", [](const TQVmem& d) { return d.TxFrequencyAdjust; }},
        {"edtHTmpT2", [](const TQVmem& d) { return d.HighTempThreshold2; }},
        {"edtRVOB", [](const TQVmem& d) { return d.RxVcoBoundary; }},
        {"edtAFreq5", [](const TQVmem& d) { return d.BandUpperEdge; }},
    };
    for (const Case& c : cases) {
        RecordingLink link;
        TAlignmentSession session(AlignDoc(), TMap72{}, &link);
        const AlignField& f = *FindAlignField(c.name);
        const bool frequency = f.row->kind == FieldKind::Frequency;
        // 489.5 MHz lies inside the 450–490 band and above point 4 (480), so even edtAFreq5, the
        // last adjust point, accepts it. 201 fits a byte.
        EXPECT_FALSE(session.CommitField(f, frequency ? "489.5" : "201", "").reverted) << c.name;
        session.Gather();
        EXPECT_EQ(c.value(session.Document()), frequency ? 489'500'000 : 201) << c.name;
    }
    for (const AlignField& f : AlignFields()) {
        // Every field address lies from 0xB020 to 0xB1FD, that is, image 0x0020 to 0x01FD. This is
        // inside the area that the finish writes.
        EXPECT_GE(f.address, 0xB020) << f.name;
        EXPECT_LE(f.address, 0xB1FD) << f.name;
    }
}

TEST(AlignRepeat, FrequencyTable) {
    struct Case { int destination, type; double tx; };
    // Each case names a destination and a frequency type. Pairs outside the table, such as 9/1,
    // get 147. The receive frequency is always 1 MHz above the transmit frequency.
    const Case cases[] = {{1, 3, 470}, {3, 4, 496}, {2, 5, 455}, {4, 6, 370}, {2, 3, 147}, {4, 2, 147}, {9, 1, 147}};
    for (const Case& c : cases) {
        const RepeatFrequencies r = RepeatTestFrequencies(c.destination, c.type);
        EXPECT_EQ(r.tx, c.tx) << c.destination << "/" << c.type;
        EXPECT_EQ(r.rx, c.tx + 1) << c.destination << "/" << c.type;
    }
}

}  // namespace
