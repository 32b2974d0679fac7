#pragma once
#include <span>
#include <string>
#include <vector>

#include "alignment/align_fields.h"

// The alignment dialog's drop-down lists as data: the channel page's channel,
// sub-audio, power, bandwidth and PTT lists, and the Adj Freq. page's frequency
// type, DCS type and sensor selectors. Choosing an item sends at once (see
// TAlignmentSession::Choose); the dialog and qv72-cli both walk this table.

enum class ChoiceKind {
    Channel,        // the channels in use; selects the channel
    EncodeType,     // NONE, CTCSS, DCS: the encoder on or off
    EncodeCtcss,    // the encoder's tone
    EncodeDcs,      // the encoder's code
    DecodeType,
    DecodeCtcss,
    DecodeDcs,
    TxPower,
    Bandwidth,
    Ptt,
    FrequencyType,  // the unit's frequency type (factory)
    DcsType,        // INVERT, NORMAL (factory)
    Sensor,         // one bit of the sensor byte (factory)
};

struct AlignChoice {
    const char* name;     // control name, "cmbSAEnc"
    AlignPage page;
    const char* caption;  // label with its accelerator; "" beside the type list it belongs to
    const char* hint;
    ChoiceKind kind;
    std::vector<const char*> items;  // fixed items; empty: the document's (channels, tones)
    int bit = -1;                    // sensor selectors: the bit of the sensor byte
    bool factoryOnly = false;        // only the factory changes what the unit is
};

std::span<const AlignChoice> AlignChoices();
const AlignChoice* FindAlignChoice(const std::string& name);
const AlignChoice& ChoiceOf(ChoiceKind kind);  // the first of its kind
// The position of item in items, ignoring blanks and case ("c-100.0" finds "C - 100.0"); -1 when absent.
int FindItem(const std::vector<std::string>& items, const std::string& item);

// The control a page's focus goes to when the page is entered: the first value
// field, or on the channel page its channel list (nullptr).
const AlignField* FirstFieldOf(AlignPage page);
// The pages with a transmitter keying button ("PTT On").
bool HasKeyButton(AlignPage page);
