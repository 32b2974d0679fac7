/*
 * Writes and reads channel lists in CHIRP's CSV columns. An export walks the channels in use and
 * turns the repeater's receive and transmit frequencies into a radio's frequency, duplex and
 * offset, because a radio hears what the repeater transmits. It also maps the decode and encode
 * cells onto CHIRP's tone modes and notes what those modes cannot hold. An import finds each
 * heading's column by name; ChirpRow::Read then turns each row into cell wishes in grid column
 * order: duplex, width, receive, transmit, tones, DCS type. Rows past channel 32 are marked
 * leftOut.
 */
#include "exchange/chirp_list.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "files/text_rules.h"
#include "grid/channel_cells.h"
#include "grid/grid_columns.h"
#include "model/decimal.h"
#include "model/qvmem.h"

namespace exchange {

namespace {

namespace Column = grid::Column;

// CHIRP's columns that this list writes, in its order.
enum Field { kLocation, kName, kFrequency, kDuplex, kOffset, kTone, kRToneFreq, kCToneFreq,
             // Each Field indexes both kHeadings and the column positions, so kFieldCount must
             // stay last.
             kDtcsCode, kDtcsPolarity, kMode, kTStep, kSkip, kComment, kFieldCount };
constexpr std::array<const char*, kFieldCount> kHeadings = {
    "Location", "Name", "Frequency", "Duplex", "Offset", "Tone", "rToneFreq", "cToneFreq",
    "DtcsCode", "DtcsPolarity", "Mode", "TStep", "Skip", "Comment"};

// What CHIRP writes where a tone or code is not in use.
constexpr const char* kUnusedTone = "88.5";
// The unused-field values fill the tone columns of channels whose mode does not use them.
constexpr const char* kUnusedCode = "023";

// The radios' DCS polarity, transmit then receive, against the repeater channel's
// one DCS type for both: normal codes are type "A" (the channel's default),
// reversed ones type "B".
constexpr const char* kNormalPolarity = "NN";
constexpr const char* kReversedPolarity = "RR";
constexpr const char* kNormalDcsType = "A";
constexpr const char* kReversedDcsType = "B";

// Modes: FM for a wide channel, NFM for a narrow one.
constexpr const char* kWideMode = "FM";
constexpr const char* kNarrowMode = "NFM";

// CHIRP writes megahertz with six decimals.
std::string MegahertzText(long long hertz) {
    char buf[40];
    // Whole megahertz, then six digits of the remainder: 146520000 gives "146.520000".
    std::snprintf(buf, sizeof buf, "%lld.%06lld", hertz / 1000000, hertz % 1000000);
    return buf;
}

// A frequency as the cell's editor takes it: no trailing zeros, so it fits the editor's length.
std::string EntryText(long long hertz) {
    std::string text = MegahertzText(hertz);
    // Trailing zeros, then a bare point, are cut: 146520000 gives "146.52" and 147000000 gives
    // "147".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

bool ReadMegahertz(const std::string& text, long long& hertz) {
    return !text.empty() && grid::MegahertzTextToHertz(text, hertz);
}

// The tuning step that holds the frequency, in kHz as CHIRP writes it.
std::string StepText(long long hertz) {
    // The steps are tried in order, so a frequency divisible by 5 kHz always gets 5.00. 146512500
    // fails 5 kHz but divides by 6.25 kHz; a frequency none divides falls back to 5.00.
    if (hertz % 5000 == 0) return "5.00";
    if (hertz % 6250 == 0) return "6.25";
    if (hertz % 2500 == 0) return "2.50";
    return "5.00";
}

// rfind from position 0 matches only at the start.
bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// One row of the file and where each of CHIRP's columns sits in it.
class ChirpRow {
public:
    ChirpRow(const CsvRow& row, const std::array<int, kFieldCount>& at) : row_(row), at_(at) {}

    // Columns missing from the heading have position -1, and Cell gives "" for them.
    bool Has(Field f) const { return at_[f] >= 0; }
    std::string Cell(Field f) const { return Has(f) ? Trim(row_.cells[static_cast<std::size_t>(at_[f])]) : ""; }
    std::string Place(Field f) const { return CellPlace(row_.number, kHeadings[f]); }
    // "Row 4, column Mode: "AM" is not FM or NFM."
    std::string Bad(Field f, const std::string& what) const { return Place(f) + Quoted(Cell(f)) + " " + what; }

    // The repeater's cells of the row; the error, or "".
    std::string Read(ChannelPlan& plan) const {
        long long heard = 0;  // what the radio receives: the repeater transmits it
        if (!ReadMegahertz(Cell(kFrequency), heard)) return Bad(kFrequency, "is not a frequency in MHz.");
        long long sent = heard;  // what the radio transmits: the repeater receives it
        Field sentFrom = kFrequency;
        const std::string duplex = Cell(kDuplex);
        if (duplex == "+" || duplex == "-" || duplex == "split") {
            long long offset = 0;
            if (!ReadMegahertz(Cell(kOffset), offset)) return Bad(kOffset, "is not a frequency in MHz.");
            // With "split", Offset holds the transmit frequency itself. With "-", 146.940 and an
            // Offset of 0.600 send on 146.340.
            sent = duplex == "+" ? heard + offset : duplex == "-" ? heard - offset : offset;
            if (sent <= 0) return Bad(kOffset, "takes the transmit frequency below zero.");
            sentFrom = kOffset;
        } else if (duplex == "off") {
            return Bad(kDuplex, "is refused: a radio that may not transmit cannot talk through the repeater.");
        } else if (!duplex.empty()) {
            return Bad(kDuplex, "is not one of +, -, split or empty.");
        }
        // Any offset makes a duplex channel ("v"); an empty Duplex makes it simplex ("-").
        plan.cells.push_back({Column::Duplex, duplex.empty() ? "-" : "v", kHeadings[kDuplex], duplex});
        // Without a Mode column, the channel's width is left as it is.
        if (Has(kMode)) {
            const std::string mode = Cell(kMode);
            if (mode != kWideMode && mode != kNarrowMode) return Bad(kMode, "is not FM or NFM.");
            plan.cells.push_back({Column::WideNarrow, mode == kWideMode ? "W" : "N", kHeadings[kMode], mode});
        }
        // With a duplex, the message source is the Offset column, because that cell produced the
        // receive frequency; fileText is the computed frequency.
        plan.cells.push_back({Column::Receive, EntryText(sent), kHeadings[sentFrom], MegahertzText(sent)});
        plan.cells.push_back({Column::Transmit, EntryText(heard), kHeadings[kFrequency], Cell(kFrequency)});
        // Without a Tone column, the tone cells are left as they are.
        return Has(kTone) ? ReadTones(plan) : "";
    }

private:
    std::string ReadTones(ChannelPlan& plan) const {
        const std::string mode = Cell(kTone);
        // An empty mode sets both decode and encode to off.
        std::string tone = grid::kToneOffText;
        bool encoded = false;  // the repeater sends the tone back to the radios
        Field from = kTone;
        if (mode == "Tone" || mode == "TSQL") {
            encoded = mode == "TSQL";
            // Tone: the radio sends rToneFreq, which the repeater decodes and does not send back.
            // TSQL: the repeater decodes cToneFreq and also sends it.
            from = encoded ? kCToneFreq : kRToneFreq;
            double hertz = 0;
            if (!ParseDouble(Cell(from), hertz) || hertz <= 0) return Bad(from, "is not a tone.");
            tone = "C-" + FormatFixed(hertz, 1);
        } else if (mode == "DTCS") {
            encoded = true;
            from = kDtcsCode;
            const std::string code = Cell(from);
            if (code.empty() || code.size() > 3 || DigitsOnly(code) != code) return Bad(from, "is not a DCS code.");
            // Codes shorter than three digits are padded with zeros: "23" gives "D-023".
            tone = "D-" + std::string(3 - code.size(), '0') + code;
        } else if (mode == "Cross") {
            return Bad(kTone, "(cross tones) is not taken: the repeater's channel takes Tone, TSQL or DTCS.");
        } else if (!mode.empty()) {
            return Bad(kTone, "is not one of Tone, TSQL, DTCS or empty.");
        }
        const std::string source = kHeadings[from];
        plan.cells.push_back({Column::DecodeTone, tone, source, Cell(from)});
        // Encode carries the tone only when the repeater sends it back; otherwise it is off.
        plan.cells.push_back({Column::EncodeTone, encoded ? tone : grid::kToneOffText, source, Cell(from)});
        if (mode == "DTCS" && Has(kDtcsPolarity)) {
            // The polarity is read case-insensitively, as one letter or two.
            const std::string polarity = UpperCase(Cell(kDtcsPolarity));
            const bool normal = polarity == "N" || polarity == kNormalPolarity;
            if (!normal && polarity != "R" && polarity != kReversedPolarity)
                return Bad(kDtcsPolarity, polarity == "NR" || polarity == "RN"
                                              ? "mixes normal and reversed: the repeater's channel has one DCS type."
                                              : "is not NN or RR.");
            plan.cells.push_back({Column::DcsType, normal ? kNormalDcsType : kReversedDcsType,
                                  kHeadings[kDtcsPolarity], Cell(kDtcsPolarity)});
        }
        return "";
    }

    // Both members are references, so a ChirpRow must not outlive the row or the position array;
    // ReadChirpList builds a new one for each row.
    const CsvRow& row_;
    const std::array<int, kFieldCount>& at_;
};

// The radios' tone mode for a channel's decode and encode cells; false when they have none.
struct RadioTones {
    // An empty mode means no tones; the other fields hold CHIRP's unused values until TonesOf
    // fills the one the mode needs.
    std::string mode, rTone = kUnusedTone, cTone = kUnusedTone, code = kUnusedCode;
};

// Maps one decode/encode pair. An off decode writes no tones, even if encode is set. A "C-" decode
// gives TSQL when encode matches it, otherwise Tone with the decoded value. Any other decode gives
// DTCS only when encode matches it; otherwise the channel is left out and false is returned.
bool TonesOf(const std::string& decode, const std::string& encode, int number, RadioTones& tones,
             std::vector<std::string>& notes) {
    const std::string channel = "Channel " + std::to_string(number);
    // Drops the two-character prefix: "C-100.0" gives "100.0".
    const std::string value = decode.size() > 2 ? decode.substr(2) : "";
    if (decode == grid::kToneOffText) {
        if (encode != grid::kToneOffText)
            notes.push_back(channel + " encodes " + encode + " but decodes no tone: written without tones.");
        return true;
    }
    if (StartsWith(decode, "C-")) {
        tones.mode = encode == decode ? "TSQL" : "Tone";
        (encode == decode ? tones.cTone : tones.rTone) = value;
        if (encode != decode && encode != grid::kToneOffText)
            notes.push_back(channel + " decodes " + decode + " and encodes " + encode + ": written as Tone " + value +
                            ", so the radios open the repeater but do not squelch on " + encode + ".");
        return true;
    }
    // This is reached only for a decode that is neither off nor "C-".
    if (encode == decode) {
        tones.mode = "DTCS";
        tones.code = value;
        return true;
    }
    notes.push_back(channel + " decodes " + decode + " but encodes " + (encode == grid::kToneOffText ? "no tone" : encode) +
                    ": CHIRP's tone modes (Tone, TSQL, DTCS) cannot make a radio send a DCS code without also "
                    "listening for it; left out.");
    return false;
}

}  // namespace

std::vector<std::string> ChirpHeadings() { return {kHeadings.begin(), kHeadings.end()}; }

bool IsChirpHeading(const std::vector<std::string>& heading) {
    auto has = [&heading](const char* name) {
        return std::any_of(heading.begin(), heading.end(), [name](const std::string& c) { return Trim(c) == name; });
    };
    return has(kHeadings[kLocation]) && has(kHeadings[kFrequency]);
}

std::string ChirpListText(const TQVmem& doc, std::vector<std::string>& notes) {
    // The heading line is written even when no channel is in use.
    std::string text = CsvLine(ChirpHeadings());
    for (int index = 0; index < kChannelCount; ++index) {
        const TChannel& ch = doc.Channels.Items(index);
        if (!ch.InUse) continue;
        const int number = index + 1;
        auto cell = [&](int col) { return grid::CellText(ch, number, col, doc); };
        RadioTones tones;
        if (!TonesOf(cell(Column::DecodeTone), cell(Column::EncodeTone), number, tones, notes)) continue;
        // The repeater's transmit frequency is the radio's Frequency.
        const long long heard = ch.TxFrequency.ToHertz();
        const long long sent = ch.RxFrequency.ToHertz();
        // Duplex follows the sign of the difference, and the offset is its size: heard 146.940 MHz
        // with sent 146.340 MHz writes "-" and 0.600000.
        std::string duplex = sent < heard ? "-" : "+";
        if (cell(Column::Duplex) == "-") {
            // A simplex channel with equal frequencies writes an empty Duplex and an offset of
            // 0.000000.
            if (sent == heard) duplex = "";
            else notes.push_back("Channel " + std::to_string(number) +
                                 " is simplex but receives on another frequency than it transmits: written with an "
                                 "offset, so it reads back as a duplex channel.");
        }
        char name[16];
        // Gives names such as "RPT07".
        std::snprintf(name, sizeof name, "RPT%02d", number);
        text += CsvLine({std::to_string(number), name, MegahertzText(heard), duplex,
                         MegahertzText(sent < heard ? heard - sent : sent - heard), tones.mode, tones.rTone, tones.cTone,
                         tones.code, cell(Column::DcsType) == kReversedDcsType ? kReversedPolarity : kNormalPolarity,
                         cell(Column::WideNarrow) == "W" ? kWideMode : kNarrowMode, StepText(heard), "", ""});
    }
    return text;
}

ChannelPlans ReadChirpList(const std::vector<CsvRow>& rows) {
    std::array<int, kFieldCount> at;
    at.fill(-1);
    if (!rows.empty())
        for (std::size_t c = 0; c < rows.front().cells.size(); ++c)
            for (int f = 0; f < kFieldCount; ++f)
                if (Trim(rows.front().cells[c]) == kHeadings[f] && at[f] < 0) at[f] = static_cast<int>(c);
    return ReadPlans(rows, [&at](const CsvRow& row, ChannelPlan& plan, bool& leftOut) -> std::string {
        const ChirpRow chirp(row, at);
        // Every row a CHIRP file lists puts its channel in use.
        plan.inUse = true;
        // Location must be a whole number of at least 1. Numbers above 32 are left out rather than
        // refused, and their rows are not read further.
        if (!ParseInt(chirp.Cell(kLocation), plan.channel) || plan.channel < 1)
            return chirp.Bad(kLocation, "is not a channel (1-32).");
        leftOut = plan.channel > kChannelCount;
        return leftOut ? "" : chirp.Read(plan);
    });
}

}  // namespace exchange
