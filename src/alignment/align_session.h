#pragma once
// alignment/: the live alignment command protocol, its pages and fields and
// the session that drives them; the link over the port in align_link, the dialogs in widgets/.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "alignment/align_choices.h"
#include "alignment/align_fields.h"
#include "alignment/align_protocol.h"
#include "image/map72.h"
#include "model/qvmem.h"

// The alignment link as the alignment rules see it. A command is skipped, and
// fails, once the link is offline.
class TAlignLinkBase {
public:
    virtual ~TAlignLinkBase() = default;
    virtual bool Online() const = 0;
    virtual bool SendCommand(const align_protocol::Frame& frame) = 0;
    // The R + 1 answer bytes.
    virtual std::optional<std::vector<uint8_t>> Query(const align_protocol::Frame& frame, int answerLength) = 0;
    // A pause that keeps the window alive.
    virtual void Pause(int ms) = 0;
};

// A value field's commit: the text it shows afterwards, and whether the entry
// was refused (the saved text came back).
struct CommitResult {
    std::string text;
    bool reverted = false;
};

// One channel in use, as the channel list offers it.
struct AlignChannel {
    int number;  // 1-based, shown
    int index;   // 0-based, sent
};

// The repeat test's frequencies, MHz.
struct RepeatFrequencies {
    double tx;
    double rx;
};
// By destination and alignment frequency type (band index); 147 MHz when the table has none.
RepeatFrequencies RepeatTestFrequencies(int destination, int frequencyType);

// "%3.5f" of hertz in MHz.
std::string MegahertzText(uint32_t hertz);
// An entered MHz text as hertz, clamped to the band limits of doc; unreadable text is 0 MHz.
uint32_t EnteredHertz(const TQVmem& doc, const std::string& text);
// An entered byte field's text: a number of any length clamped to 0 to max; a non-number is 0.
int EnteredByte(const std::string& text, int max);
inline constexpr int kByteMax = 255;

// The alignment's working document and image, and the rules that turn the
// dealer's entries into commands: values, test conditions, page entry, focus,
// lists, keying, readings, RAM access and the finish. No window: the dialog and
// qv72-cli drive the same session, so both send the same commands for the same
// steps.
class TAlignmentSession {
public:
    // The working copies: the document, encoded into a copy of its image. Only
    // the factory changes the unit's frequency type, DCS type and sensors.
    TAlignmentSession(const TQVmem& doc, const TMap72& image, TAlignLinkBase* link, bool factory = false);

    // The document and image read from the repeater replace the working copies.
    void TakeDocument(const TQVmem& doc, const TMap72& image);
    const TQVmem& Document() const { return doc_; }
    const TMap72& Image() const { return image_; }
    bool Online() const { return link_ && link_->Online(); }

    // The opening: the channel list selects this channel (the first in use when
    // it is not) and the repeater is switched to it. The channel page shows.
    void Begin(int channelNumber);

    // Values as shown: bytes "%d", frequencies "%3.5f" MHz.
    std::string FieldText(const AlignField& field) const;
    int ByteValue(const AlignField& field) const;
    uint32_t FrequencyValue(const AlignField& field) const;

    // ---- pages and focus ----
    AlignPage Page() const { return page_; }
    // A page becomes the current one: keying is released, the page's commands
    // are sent, and the focus goes to its first control (FirstFieldOf).
    void ShowPage(AlignPage page);
    // ShowPage unless the page is already the current one.
    void Reach(AlignPage page);
    // The focus moves to a value field, or (nullptr) to any other control. A
    // value field the focus moves to sends its value, then its test conditions.
    void Focus(const AlignField* field);
    // The focus moves to edtTxFreq or edtRxFreq: the frequency it shows is sent.
    void FocusChannelFrequency(bool transmit);

    // Entering a value field: its value, then its test conditions.
    void EnterField(const AlignField& field);
    void SendFieldValue(const AlignField& field);
    void SetTestConditions(const AlignField& field);
    // Enter or a double click: the committed value is kept and sent.
    CommitResult CommitField(const AlignField& field, const std::string& text, const std::string& savedText);
    // PageUp (+1) and PageDown (-1) on a byte field; sent only when the value changed.
    std::string StepField(const AlignField& field, int delta);

    // ---- the channel page ----
    const std::vector<AlignChannel>& Channels() const { return channels_; }
    void SelectChannel(int listPosition);
    int SelectedChannel() const { return selected_; }
    // What edtTxFreq / edtRxFreq show, hertz.
    uint32_t ChannelFrequency(bool transmit) const { return transmit ? channelTx_ : channelRx_; }
    // edtTxFreq / edtRxFreq: clamped, shown, sent.
    std::string CommitChannelFrequency(bool transmit, const std::string& text);
    // A set command with its value.
    void SendSet(uint8_t code, uint8_t value);

    // ---- the drop-down lists (AlignChoices) ----
    std::vector<std::string> Items(const AlignChoice& choice) const;
    int Position(const AlignChoice& choice) const;
    bool Enabled(const AlignChoice& choice) const;
    // Choosing another item sends what it stands for; a greyed list takes nothing.
    void Choose(const AlignChoice& choice, int position);

    // ---- keying ----
    bool Ptt() const { return ptt_; }
    bool Repeat() const { return repeat_; }
    void SetPtt(bool on);
    // A page's keying button: keying on sends the value of the field worked on first.
    void KeyTransmitter(bool on);
    void SetRepeat(bool on);
    // Changing page, OK and Cancel: the repeat test and the transmitter are released.
    void ReleaseKeying();
    static constexpr int kReleaseMs = 30'000;     // keying ends by itself after this
    static constexpr int kRepeatDetectMs = 450;   // repeat detection polls this often

    void EnterPage(AlignPage page);
    RepeatFrequencies RepeatTest() const;
    int FrequencyType() const;
    void ChangeFrequencyType(int position);
    int SensorBit(int bit) const;
    void ChangeSensor(int bit, int value);

    std::optional<int> ReadRssi();
    std::optional<int> ReadTxPd();
    // Repeat detection: the transmit power detector reads 20 or more.
    bool RepeatDetected();
    static constexpr int kRepeatDetectLevel = 20;

    // READ and WRITE of the Read/Write RAM group; an empty data text sends nothing.
    std::optional<std::vector<uint8_t>> ReadRam(int userAddress, int count);
    bool WriteRam(int userAddress, const std::string& dataText);

    // The finish: the values into the working document and image, then (online)
    // the four block writes. False when a block write failed.
    void Gather();
    bool WriteAlignmentArea();

private:
    bool Send(const align_protocol::Frame& frame);
    void SendTx(uint32_t hertz);
    void SendRx(uint32_t hertz);
    void SendChannelFrequency(bool transmit, uint32_t hertz);
    void StoreFrequency(const AlignField& field, uint32_t hertz);
    uint32_t ReadImageHertz(int imageAddress) const;
    uint32_t PointHertz(int point) const;
    void BuildChannels();
    std::vector<std::string> ToneItems(bool dcs) const;

    // What has the focus: a value field, a channel frequency, or another control.
    enum class Focused { Other, Field, TxFrequency, RxFrequency };

    TQVmem doc_;
    TMap72 image_;
    TAlignLinkBase* link_;
    bool factory_;
    std::optional<uint32_t> lastTx_, lastRx_;
    std::array<int, 5> temporary_{};  // the "TX Power Low Temporary ADJ" values
    std::vector<AlignChannel> channels_;
    int selected_ = 0;
    uint32_t channelTx_ = 0, channelRx_ = 0;
    std::vector<int> positions_;  // each list's position, in AlignChoices order
    AlignPage page_ = AlignPage::ChData;
    Focused focused_ = Focused::Other;
    const AlignField* field_ = nullptr;      // the value field focused last
    bool ptt_ = false, repeat_ = false;
};
