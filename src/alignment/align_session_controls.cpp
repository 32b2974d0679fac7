// What the dealer does in the alignment dialog, without the window: pages,
// focus, the drop-down lists and keying. Each step sends what the dialog sends.
#include <algorithm>

#include "alignment/align_session.h"
#include "model/code_tables.h"

using namespace align_protocol;

namespace {

const TNSTDcs kUnsetDcs;  // an unset non-standard code holds "999"
const char* const kCtcssPrefix = "C - ";
const char* const kDcsPrefix = "D - ";

// Turns a choice into its index in AlignChoices() by its distance from the table's start, which is
// also how positions_ is indexed. It only works for a reference into that table.
std::size_t Slot(const AlignChoice& choice) { return static_cast<std::size_t>(&choice - AlignChoices().data()); }

}  // namespace

// Lists only the channels in use, each with its 1-based number and its 0-based document index. For
// example, with channels 0 and 2 in use the list is {1,0},{3,2}, so list position 1 shows number
// 3. It also resets the selection and every remembered list position to 0, with one slot per
// choice in the table.
void TAlignmentSession::BuildChannels() {
    channels_.clear();
    for (int i = 0; i < doc_.Channels.Count(); ++i)
        if (doc_.Channels.InUse(i)) channels_.push_back({i + 1, i});
    selected_ = 0;
    positions_.assign(AlignChoices().size(), 0);
}

// Standard codes come first and the document's non-standard ones after, so a list position indexes
// that joined order. A set non-standard CTCSS tone is held in tenths: 1234 shows as "C - 123.4". A
// non-standard DCS code equal to the unset code is left out.
std::vector<std::string> TAlignmentSession::ToneItems(bool dcs) const {
    std::vector<std::string> items;
    if (dcs) {
        for (const char* code : codes::StandardDcs()) items.push_back(std::string(kDcsPrefix) + code);
        for (const TNSTDcs& ns : doc_.NsDcs)
            if (ns.Code != kUnsetDcs.Code) items.push_back(kDcsPrefix + ns.Code);
        return items;
    }
    for (const char* tone : codes::StandardCtcss()) items.push_back(std::string(kCtcssPrefix) + tone);
    for (const TNSTCtcss& ns : doc_.NsCtcss)
        if (ns.Tone != 0) items.push_back(kCtcssPrefix + std::to_string(ns.Tone / 10) + "." + std::to_string(ns.Tone % 10));
    return items;
}

// Starts on the channel-data page with no field focused. If no list entry has the channel number,
// position 0 is used. With an empty list, SelectChannel rejects 0, so nothing is sent.
void TAlignmentSession::Begin(int channelNumber) {
    page_ = AlignPage::ChData;
    focused_ = Focused::Other;
    int position = 0;
    for (std::size_t p = 0; p < channels_.size(); ++p)
        if (channels_[p].number == channelNumber) position = static_cast<int>(p);
    SelectChannel(position);
}

// An out-of-range position changes nothing and sends nothing. Otherwise it loads the channel's Tx
// and Rx hertz, which the frequency edits show, and sets the type and tone lists. Only then does
// it send the select command with the document index, not the shown number.
void TAlignmentSession::SelectChannel(int listPosition) {
    if (listPosition < 0 || listPosition >= static_cast<int>(channels_.size())) return;
    selected_ = listPosition;
    positions_[Slot(ChoiceOf(ChoiceKind::Channel))] = listPosition;
    const TChannel& ch = doc_.Channels.Items(channels_[listPosition].index);
    channelTx_ = static_cast<uint32_t>(ch.TxFrequency.ToHertz());
    channelRx_ = static_cast<uint32_t>(ch.RxFrequency.ToHertz());
    // The type lists show the channel's kinds, and the list of its kind its tone or
    // code; a channel without a tone may hold a code beyond the list, which then
    // shows its first entry.
    const auto show = [this](ChoiceKind type, ChoiceKind ctcss, ChoiceKind dcs, int kind, int code) {
        positions_[Slot(ChoiceOf(type))] = kind;
        // Kind 2 picks the DCS list and any other kind the CTCSS list, as Enabled pairs kind 1
        // with CTCSS and kind 2 with DCS.
        const AlignChoice& list = ChoiceOf(kind == 2 ? dcs : ctcss);
        positions_[Slot(list)] = code >= 0 && code < static_cast<int>(Items(list).size()) ? code : 0;
    };
    show(ChoiceKind::EncodeType, ChoiceKind::EncodeCtcss, ChoiceKind::EncodeDcs, ch.EncodeToneKind, ch.EncodeToneCode);
    show(ChoiceKind::DecodeType, ChoiceKind::DecodeCtcss, ChoiceKind::DecodeDcs, ch.DecodeToneKind, ch.DecodeToneCode);
    SendSet(kSelectChannel, static_cast<uint8_t>(channels_[listPosition].index));
}

void TAlignmentSession::SendChannelFrequency(bool transmit, uint32_t hertz) {
    // Sent even when it equals the last one: the dealer asked for it.
    if (Send(FrequencyCommand(transmit ? kTxFrequency : kRxFrequency, hertz))) (transmit ? lastTx_ : lastRx_) = hertz;
}

// The parsed hertz becomes the channel's shown value before sending, so it stays even if the send
// fails. The returned megahertz text is what the edit can show.
std::string TAlignmentSession::CommitChannelFrequency(bool transmit, const std::string& text) {
    const uint32_t hertz = EnteredHertz(doc_, text);
    (transmit ? channelTx_ : channelRx_) = hertz;
    SendChannelFrequency(transmit, hertz);
    return MegahertzText(hertz);
}

void TAlignmentSession::ShowPage(AlignPage page) {
    // Keying is released first, so the transmitter or the repeat test is never left on across a
    // page change. The page's commands then go out before the first field's entry commands.
    ReleaseKeying();
    page_ = page;
    EnterPage(page);
    Focus(FirstFieldOf(page));
}

void TAlignmentSession::Reach(AlignPage page) {
    // Only an actual page change resends the page's commands.
    if (page != page_) ShowPage(page);
}

void TAlignmentSession::Focus(const AlignField* field) {
    const Focused now = field ? Focused::Field : Focused::Other;
    // Leaving one non-field control for another, or re-entering the same field, sends nothing.
    // field_ is kept when the focus goes to a non-field control, so KeyTransmitter can still
    // resend the last field's value.
    if (now == focused_ && (!field || field == field_)) return;
    focused_ = now;
    if (!field) return;
    field_ = field;
    EnterField(*field);
}

void TAlignmentSession::FocusChannelFrequency(bool transmit) {
    const Focused now = transmit ? Focused::TxFrequency : Focused::RxFrequency;
    // Entering a frequency edit always sends its value, even an unchanged one. Staying in the same
    // edit sends nothing, and field_ is left as it was.
    if (now == focused_) return;
    focused_ = now;
    SendChannelFrequency(transmit, ChannelFrequency(transmit));
}

std::vector<std::string> TAlignmentSession::Items(const AlignChoice& choice) const {
    switch (choice.kind) {
    // The channel list is rebuilt from channels_ and the tone lists from the document. The
    // remaining lists use the table's fixed items.
    case ChoiceKind::Channel: {
        std::vector<std::string> numbers;
        for (const AlignChannel& c : channels_) numbers.push_back(std::to_string(c.number));
        return numbers;
    }
    case ChoiceKind::EncodeCtcss:
    case ChoiceKind::DecodeCtcss: return ToneItems(false);
    case ChoiceKind::EncodeDcs:
    case ChoiceKind::DecodeDcs: return ToneItems(true);
    default: return {choice.items.begin(), choice.items.end()};
    }
}

int TAlignmentSession::Position(const AlignChoice& choice) const {
    switch (choice.kind) {
    // Three kinds are read from live session state rather than from positions_.
    case ChoiceKind::FrequencyType: return FrequencyType();
    case ChoiceKind::Sensor: return SensorBit(choice.bit);
    case ChoiceKind::Ptt: return ptt_ ? 1 : 0;
    default: return positions_[Slot(choice)];
    }
}

bool TAlignmentSession::Enabled(const AlignChoice& choice) const {
    // A tone list is enabled only while its type list shows that tone kind. Other lists are
    // enabled unless they are factory-only and the session is not in factory mode.
    const auto typeIs = [this](ChoiceKind type, int kind) { return positions_[Slot(ChoiceOf(type))] == kind; };
    switch (choice.kind) {
    case ChoiceKind::EncodeCtcss: return typeIs(ChoiceKind::EncodeType, 1);
    case ChoiceKind::EncodeDcs: return typeIs(ChoiceKind::EncodeType, 2);
    case ChoiceKind::DecodeCtcss: return typeIs(ChoiceKind::DecodeType, 1);
    case ChoiceKind::DecodeDcs: return typeIs(ChoiceKind::DecodeType, 2);
    default: return !choice.factoryOnly || factory_;
    }
}

void TAlignmentSession::Choose(const AlignChoice& choice, int position) {
    // As a list in the window: only a change of the selection does anything.
    if (!Enabled(choice) || position == Position(choice)) return;
    // The position must fall inside the items shown now. For the channel list, that is the current
    // channels_ count.
    if (position < 0 || position >= static_cast<int>(Items(choice).size())) return;
    const auto value = static_cast<uint8_t>(position);
    // The channel position is stored by SelectChannel, which also reloads every dependent list.
    if (choice.kind != ChoiceKind::Channel) positions_[Slot(choice)] = position;
    switch (choice.kind) {
    case ChoiceKind::Channel: SelectChannel(position); break;
    // Any type position above 0 turns the encoder on. The tone itself is sent by the tone list.
    case ChoiceKind::EncodeType: SendSet(kEncoderOn, position > 0); break;
    case ChoiceKind::DecodeType: SendSet(kDecoderOn, position > 0); break;
    case ChoiceKind::EncodeCtcss: SendSet(kEncoderTone, value); break;
    // DCS positions carry kDcsListMark so they differ from CTCSS positions: DCS position 3 is sent
    // as 3 | kDcsListMark.
    case ChoiceKind::EncodeDcs: SendSet(kEncoderTone, value | kDcsListMark); break;
    case ChoiceKind::DecodeCtcss: SendSet(kDecoderTone, value); break;
    case ChoiceKind::DecodeDcs: SendSet(kDecoderTone, value | kDcsListMark); break;
    case ChoiceKind::TxPower: SendSet(kTxPower, value); break;
    case ChoiceKind::Bandwidth: SendSet(kBandwidth, value); break;
    case ChoiceKind::Ptt: SetPtt(position == 1); break;
    case ChoiceKind::FrequencyType: ChangeFrequencyType(position); break;
    case ChoiceKind::DcsType: SendSet(kSelectChannel, value); break;  // the DCS type shares the channel's code
    case ChoiceKind::Sensor: ChangeSensor(choice.bit, position); break;
    }
}

void TAlignmentSession::SetPtt(bool on) {
    ptt_ = on;
    SendSet(kPtt, on ? 1 : 0);
}

void TAlignmentSession::KeyTransmitter(bool on) {
    // Keying on first resends the last entered field's value, so the transmitter runs with it.
    // Keying off sends only the PTT command.
    if (on && field_) SendFieldValue(*field_);
    SetPtt(on);
}

void TAlignmentSession::SetRepeat(bool on) {
    repeat_ = on;
    SendSet(kRepeat, on ? 1 : 0);
}

void TAlignmentSession::ReleaseKeying() {
    // Only what is on gets a command, the repeat test before PTT.
    if (repeat_) SetRepeat(false);
    if (ptt_) SetPtt(false);
}
