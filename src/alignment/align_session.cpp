/*
 * Turns alignment entries into commands on the link while keeping a working document and its
 * encoded image as the source of every shown value. A value lives in image_ at its sent address
 * minus kAddressBase (0xB000), except the five temporary power values held in temporary_. Each
 * command goes through Send, which does nothing and returns false when there is no link or it is
 * offline. Queries go through link_->Query and give nothing when offline or when the query fails.
 * The finish runs Gather, then WriteAlignmentArea's block writes.
 */
#include "alignment/align_session.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "files/text_rules.h"
#include "model/decimal.h"

using namespace align_protocol;

namespace {

// The pause after a stepped byte's write, passed to the link's Pause.
constexpr int kStepPauseMs = 10;
constexpr double kRepeatDefaultMHz = 147;
// The repeat test receives 1 MHz above where it transmits.
constexpr double kRepeatRxOffsetMHz = 1;

// Repeat test transmit frequencies, MHz, by destination group and frequency type.
constexpr double kRepeatTx[3][7] = {
    {147, 161, 415, 470, 496, 147, 147},  // General Export, FCC, JP
    {147, 160, 415, 147, 147, 455, 147},  // CE
    {147, 160, 147, 147, 147, 455, 370},  // CHN
};

// Low, and any other value, maps to 0; SetTestConditions never sends None.
uint8_t PowerCode(TestPower p) { return p == TestPower::High ? 2 : p == TestPower::Mid ? 1 : 0; }

}  // namespace

RepeatFrequencies RepeatTestFrequencies(int destination, int frequencyType) {
    // Destination 2 uses row 1 and 4 uses row 2, 0, 1 and 3 use row 0, and anything else keeps 147
    // MHz. Example: destination 2 with type 5 gives 455 MHz transmit and 456 MHz receive.
    const int group = destination == 2 ? 1 : destination == 4 ? 2 : destination >= 0 && destination <= 3 ? 0 : -1;
    double tx = kRepeatDefaultMHz;
    if (group >= 0 && frequencyType >= 0 && frequencyType < 7) tx = kRepeatTx[group][frequencyType];
    return {tx, tx + kRepeatRxOffsetMHz};
}

std::string MegahertzText(uint32_t hertz) {
    char text[32];
    // 146520000 Hz shows as "146.52000".
    std::snprintf(text, sizeof text, "%3.5f", hertz / 1e6);
    return text;
}

uint32_t EnteredHertz(const TQVmem& doc, const std::string& text) {
    std::string clean;
    double mhz = 0;
    // Unreadable text becomes 0 MHz, which the clamp then raises to the band's lower edge.
    if (!DecimalText(text, clean) || !ParseTypedDouble(clean, mhz)) mhz = 0;
    // Clamped before rounding, so a number of any size is the band's edge.
    const double hertz = std::clamp(mhz * 1e6, static_cast<double>(doc.BandLowerEdge),
                                    static_cast<double>(doc.BandUpperEdge));
    return static_cast<uint32_t>(std::max<long long>(std::llround(hertz), 0));
}

int EnteredByte(const std::string& text, int max) {
    int value = 0;
    // Example: "300" gives 255, "-4" gives 0, and "abc" gives 0.
    if (!ParseTypedInt(Trim(text), value)) value = 0;
    return std::clamp(value, 0, max);
}

// link may be null; Online and Send check it before any use.
TAlignmentSession::TAlignmentSession(const TQVmem& doc, const TMap72& image, TAlignLinkBase* link, bool factory)
    : link_(link), factory_(factory) {
    TakeDocument(doc, image);
}

void TAlignmentSession::TakeDocument(const TQVmem& doc, const TMap72& image) {
    doc_ = doc;
    image_.Assign(image);
    // The image copy is encoded from the document, then the temporary values are seeded from image
    // 0x00C8 to 0x00CC, the block that the TxPd page sends to 0xB0C8.
    image_.Encode(doc_);
    for (int p = 0; p < 5; ++p) temporary_[p] = image_.Data()[0x00C8 + p];
    BuildChannels();
}

bool TAlignmentSession::Send(const Frame& frame) { return link_ && link_->Online() && link_->SendCommand(frame); }

void TAlignmentSession::SendSet(uint8_t code, uint8_t value) { Send(SetCommand(code, value)); }

void TAlignmentSession::SendTx(uint32_t hertz) {
    // lastTx_ is set only after a send succeeds, so a failed frequency is sent again on the next
    // try, while an unchanged one is skipped.
    if (lastTx_ == hertz) return;
    if (Send(FrequencyCommand(kTxFrequency, hertz))) lastTx_ = hertz;
}

void TAlignmentSession::SendRx(uint32_t hertz) {
    if (lastRx_ == hertz) return;
    if (Send(FrequencyCommand(kRxFrequency, hertz))) lastRx_ = hertz;
}

uint32_t TAlignmentSession::ReadImageHertz(int imageAddress) const {
    uint32_t v = 0;
    // Big-endian, the reverse of FrequencyBytes.
    for (int i = 0; i < 4; ++i) v = (v << 8) | image_.Data()[imageAddress + i];
    return v;
}

uint32_t TAlignmentSession::PointHertz(int point) const {
    // The first of the point's addresses is a sent address; subtracting kAddressBase makes it an
    // image offset.
    return ReadImageHertz(AdjustPointAddresses(point).front() - kAddressBase);
}

int TAlignmentSession::ByteValue(const AlignField& field) const {
    // Temporary rows are held per adjust point in temporary_, not in the image.
    if (field.row->temporary) return temporary_[field.point];
    return image_.Data()[field.ImageAddress()];
}

uint32_t TAlignmentSession::FrequencyValue(const AlignField& field) const { return ReadImageHertz(field.ImageAddress()); }

std::string TAlignmentSession::FieldText(const AlignField& field) const {
    if (field.row->kind == FieldKind::Frequency) return MegahertzText(FrequencyValue(field));
    return std::to_string(ByteValue(field));
}

void TAlignmentSession::SendFieldValue(const AlignField& field) {
    const uint16_t address = static_cast<uint16_t>(field.address);
    if (field.row->kind == FieldKind::Frequency) {
        // The four kept bytes are resent at the field's own sent address.
        Send(WriteMemory(address, FrequencyBytes(FrequencyValue(field))));
        return;
    }
    const uint8_t value = static_cast<uint8_t>(ByteValue(field));
    Send(WriteMemory(address, std::span<const uint8_t>(&value, 1)));
}

void TAlignmentSession::EnterField(const AlignField& field) {
    // The value goes first, then the test conditions.
    SendFieldValue(field);
    SetTestConditions(field);
}

void TAlignmentSession::SetTestConditions(const AlignField& field) {
    const TestConditions& t = field.row->test;
    // Only a field tied to an adjust point moves the transmit or receive frequency.
    if (field.point >= 0) {
        if (t.frequency == TestFrequency::Tx) SendTx(PointHertz(field.point));
        if (t.frequency == TestFrequency::Rx) SendRx(PointHertz(field.point));
    }
    if (t.power != TestPower::None) SendSet(kTxPower, PowerCode(t.power));
    // A row without an encoder condition leaves bandwidth and encoder as they are.
    if (t.encoder == TestEncoder::None) return;
    SendSet(kBandwidth, t.narrow ? 0 : 1);
    const bool tone = t.encoder == TestEncoder::Ctcss || t.encoder == TestEncoder::Dcs;
    // The tone or code is sent after the encoder is switched on, and only for CTCSS or DCS.
    SendSet(kEncoderOn, tone ? 1 : 0);
    if (tone) SendSet(kEncoderTone, t.encoder == TestEncoder::Ctcss ? kTestCtcss : kTestDcs);
}

void TAlignmentSession::StoreFrequency(const AlignField& field, uint32_t hertz) {
    const std::vector<uint8_t> bytes = FrequencyBytes(hertz);
    std::vector<int> addresses{field.address};
    // An adjust point's frequency is stored at every address of that point, not only at the
    // field's own address.
    if (field.AdjustPoint()) {
        const auto all = AdjustPointAddresses(field.point);
        addresses.assign(all.begin(), all.end());
    }
    for (int address : addresses) {
        // Each copy is written into the image first, then sent to the repeater.
        std::copy(bytes.begin(), bytes.end(), image_.Data().begin() + (address - kAddressBase));
        Send(WriteMemory(static_cast<uint16_t>(address), bytes));
    }
}

CommitResult TAlignmentSession::CommitField(const AlignField& field, const std::string& text,
                                            const std::string& savedText) {
    if (field.row->kind == FieldKind::Frequency) {
        const uint32_t hertz = EnteredHertz(doc_, text);
        if (field.AdjustPoint()) {
            // Each point lies strictly between its neighbours.
            const bool aboveLower = field.point == 0 || hertz > PointHertz(field.point - 1);
            const bool belowUpper = field.point == 4 || hertz < PointHertz(field.point + 1);
            if (!aboveLower || !belowUpper) return {savedText, true};
        }
        StoreFrequency(field, hertz);
        // The text shown is the clamped value, so an entry above the band shows the band's upper
        // edge.
        return {MegahertzText(hertz)};
    }
    const int value = EnteredByte(text, kByteMax);
    if (field.row->temporary)
        temporary_[field.point] = value;
    else
        image_.Data()[field.ImageAddress()] = static_cast<uint8_t>(value);
    // The value is sent even when it did not change.
    SendFieldValue(field);
    return {std::to_string(value)};
}

std::string TAlignmentSession::StepField(const AlignField& field, int delta) {
    // Frequency fields do not step; they only show their current text.
    if (field.row->kind != FieldKind::Byte) return FieldText(field);
    const int before = ByteValue(field);
    // 255 + 1 stays at 255, so nothing is sent.
    const int after = std::clamp(before + delta, 0, kByteMax);
    if (after != before) {
        // The saved text is unused because a byte commit never reverts.
        CommitField(field, std::to_string(after), {});
        if (Online()) link_->Pause(kStepPauseMs);
    }
    return std::to_string(after);
}

int TAlignmentSession::FrequencyType() const { return image_.Data()[kFrequencyTypeImageAddress] >> 4; }

void TAlignmentSession::ChangeFrequencyType(int position) {
    uint8_t& b = image_.Data()[kFrequencyTypeImageAddress];
    // The frequency type is the high nibble; the low nibble is kept.
    b = static_cast<uint8_t>((b & 0x0F) | ((position & 0x0F) << 4));
    SendSet(kFrequencyType, static_cast<uint8_t>(position));
}

RepeatFrequencies TAlignmentSession::RepeatTest() const { return RepeatTestFrequencies(doc_.Destination, FrequencyType()); }

void TAlignmentSession::EnterPage(AlignPage page) {
    // Offline, nothing is sent, so lastTx_ and lastRx_ stay as they were.
    if (!Online()) return;
    const auto selectChannel = [&] {
        // selected_ is a list position; the repeater is sent that channel's 0-based index.
        if (!channels_.empty()) SendSet(kSelectChannel, static_cast<uint8_t>(channels_[selected_].index));
    };
    switch (page) {
    case AlignPage::Deviation:
    case AlignPage::TxPower: SendTx(PointHertz(0)); break;
    case AlignPage::RxTune:
        selectChannel();
        SendRx(PointHertz(0));
        break;
    case AlignPage::Repeat: {
        selectChannel();
        const RepeatFrequencies r = RepeatTest();
        // With the default, 147 MHz becomes 147000000 Hz and receive becomes 148000000 Hz. Power
        // is then set low, bandwidth wide and the encoder off.
        SendTx(static_cast<uint32_t>(std::llround(r.tx * 1e6)));
        SendRx(static_cast<uint32_t>(std::llround(r.rx * 1e6)));
        SendSet(kTxPower, 0);
        SendSet(kBandwidth, 1);
        SendSet(kEncoderOn, 0);
        break;
    }
    case AlignPage::TxPd:
        // All five temporary values go in one memory write at the sent address 0xB0C8.
        Send(WriteMemory(0xB0C8, std::span<const uint8_t>(std::vector<uint8_t>(temporary_.begin(), temporary_.end()))));
        break;
    case AlignPage::ChData:
    case AlignPage::AdjFreq: break;
    }
}

int TAlignmentSession::SensorBit(int bit) const { return (image_.Data()[kSensorAddress - kAddressBase] >> bit) & 1; }

void TAlignmentSession::ChangeSensor(int bit, int value) {
    const uint8_t mask = static_cast<uint8_t>(1u << bit);
    uint8_t& kept = image_.Data()[kSensorAddress - kAddressBase];
    // The kept copy changes even offline.
    kept = static_cast<uint8_t>(value ? kept | mask : kept & ~mask);
    if (!Online()) return;
    // The repeater's own byte is changed, so its other flags stay as they are.
    const auto answer = ReadRam(kSensorAddress - kAddressBase, 1);
    if (!answer) return;
    const uint8_t b = static_cast<uint8_t>(value ? (*answer)[0] | mask : (*answer)[0] & ~mask);
    Send(WriteMemory(kSensorAddress, std::span<const uint8_t>(&b, 1)));
}

std::optional<int> TAlignmentSession::ReadRssi() {
    if (!Online()) return std::nullopt;
    const auto answer = link_->Query(Query(kReadRssi), kRssiAnswer);
    if (!answer) return std::nullopt;
    // Byte 3 is the first data byte after the type, length and code.
    return (*answer)[3];
}

std::optional<int> TAlignmentSession::ReadTxPd() {
    if (!Online()) return std::nullopt;
    const auto answer = link_->Query(Query(kReadTxPd), kRssiAnswer);
    if (!answer) return std::nullopt;
    return (*answer)[3];
}

bool TAlignmentSession::RepeatDetected() {
    const auto level = ReadTxPd();
    // A missing reading counts as not detected.
    return level && *level >= kRepeatDetectLevel;
}

std::optional<std::vector<uint8_t>> TAlignmentSession::ReadRam(int userAddress, int count) {
    // One read carries 1 to kMaxReadBytes bytes.
    if (!Online() || count < 1 || count > kMaxReadBytes) return std::nullopt;
    const Frame frame = ReadMemory(MemoryAddress(userAddress), count);
    const auto answer = link_->Query(frame, AnswerLength(frame));
    if (!answer) return std::nullopt;
    // The data lies between the three header bytes and the checksum.
    return std::vector<uint8_t>(answer->begin() + 3, answer->begin() + 3 + count);
}

bool TAlignmentSession::WriteRam(int userAddress, const std::string& dataText) {
    const auto bytes = ParseHexData(dataText);
    // Unreadable, empty or longer than one write's kMaxWriteBytes is refused without sending.
    if (!bytes || bytes->empty() || bytes->size() > static_cast<size_t>(kMaxWriteBytes)) return false;
    return Send(WriteMemory(MemoryAddress(userAddress), *bytes));
}

void TAlignmentSession::Gather() {
    image_.Decode(doc_);
    // Decode runs before Encode; WriteAlignmentArea sends image_ as it stands after this.
    image_.Encode(doc_);
}

bool TAlignmentSession::WriteAlignmentArea() {
    for (const BlockSpan& block : kFinishBlocks) {
        const auto data = std::span<const uint8_t>(image_.Data().data() + block.address, block.length);
        // The first failed block ends the finish, so the blocks after it are not sent; offline,
        // the first send already fails.
        if (!Send(BlockWrite(static_cast<uint16_t>(block.address), data))) return false;
    }
    return true;
}
