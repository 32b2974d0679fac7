#include "compare/document_compare.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "compare/field_places.h"
#include "editors/editor_registry.h"
#include "editors/editor_session.h"
#include "grid/channel_cells.h"
#include "image/layout.h"
#include "image/map72.h"
#include "model/qvmem.h"

namespace compare {

namespace {

constexpr int kChannelCount = TChannels::Count();
constexpr const char* kChecksumText = "Checksum";

// A difference and where it sits in the image; ties keep the order found.
struct Placed {
    int address;
    Difference difference;
};

std::string Hex(int value, int digits) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%0*X", digits, value);
    return buf;
}

std::string ChannelKey(int ch) { return "channel " + std::to_string(ch + 1); }

// The channel whose checksum byte this is, or -1.
int ChecksumOf(int address) {
    const int offset = address - layout::kChannels.start;
    if (offset < 0 || offset >= layout::kChannels.stride * kChannelCount) return -1;
    return offset % layout::kChannels.stride == layout::kChannelChecksumOffset ? offset / layout::kChannels.stride : -1;
}

// A label as one line: the dialogs line some labels up with runs of spaces.
std::string OneLine(const std::string& text) {
    std::string out;
    for (char c : text)
        if (!(c == ' ' && (out.empty() || out.back() == ' '))) out += c;
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// The editors' fields whose display texts differ. The bits each such field holds
// are marked in explained: what differs beyond them is listed byte by byte.
void CompareFields(TQVmem& before, TQVmem& after, std::vector<uint8_t>& explained, std::vector<Placed>& out) {
    for (const editors::EditorDef* def : editors::Editors()) {
        const editors::EditorSession a(*def, before, TAccessMode::Factory);
        const editors::EditorSession b(*def, after, TAccessMode::Factory);
        for (std::size_t i = 0; i < a.Count(); ++i) {
            std::string was = a.DisplayText(i), now = b.DisplayText(i);
            if (was == now) continue;
            const FieldPlace& place = PlaceOf(*def, i);
            for (const FieldBits& bits : place.bits) explained[static_cast<std::size_t>(bits.address)] |= bits.mask;
            const editors::EditorField& f = a.Field(i);
            out.push_back({place.first,
                           {def->key + "." + f.control, OneLine(editors::PlainLabel(f)), std::move(was), std::move(now)}});
        }
    }
}

// The channels' grid cells whose texts differ, written into mixed as the grid
// writes a row, so only what the grid cannot show stays apart.
void CompareChannels(const TQVmem& before, const TQVmem& after, TQVmem& mixed, std::vector<Placed>& out) {
    for (int ch = 0; ch < before.Channels.Count(); ++ch) {
        const TChannel& a = before.Channels.Items(ch);
        const TChannel& b = after.Channels.Items(ch);
        const int number = ch + 1;
        const int address = layout::kChannels.start + layout::kChannels.stride * ch;
        const std::string where = ChannelKey(ch);
        bool differs = false;
        for (int col = grid::kFirstDataColumn; col <= grid::kLastColumn; ++col) {
            std::string was, now;
            if (col == grid::Column::Number) {
                was = a.InUse ? kInUseText : kNotInUseText;
                now = b.InUse ? kInUseText : kNotInUseText;
            } else {
                was = grid::CellText(a, number, col, before);
                now = grid::CellText(b, number, col, after);
            }
            if (was == now) continue;
            differs = true;
            out.push_back({address, {where, grid::ColumnHeading(col), std::move(was), std::move(now)}});
        }
        if (!differs) continue;
        grid::ChannelRow row;
        grid::FillRow(b, number, after, row);
        grid::WriteRow(row, mixed, mixed.Channels.Items(ch));
    }
}

}  // namespace

std::vector<Difference> CompareImages(const TMap& before, const TMap& after) {
    if (before == after) return {};
    TMap72 beforeImage, afterImage;
    beforeImage.Assign(before);
    afterImage.Assign(after);
    TQVmem a, b;
    beforeImage.Decode(a);
    afterImage.Decode(b);
    std::vector<Placed> placed;
    std::vector<uint8_t> explained(kImageSize, 0);
    CompareFields(a, b, explained, placed);
    TQVmem mixed = a;
    CompareChannels(a, b, mixed, placed);
    // What is left: the bits that still differ once the rows shown are taken over,
    // outside the fields listed.
    TMap72 rest = beforeImage;
    rest.Encode(mixed);
    for (int address = 0; address < kImageSize; ++address) {
        const int was = before.Data()[address], now = after.Data()[address];
        if (was == now || ((rest.Data()[address] ^ now) & ~explained[static_cast<std::size_t>(address)]) == 0) continue;
        const int ch = ChecksumOf(address);
        if (ch < 0) {
            placed.push_back({address, {"byte " + Hex(address, 4), "", Hex(was, 2), Hex(now, 2)}});
            continue;
        }
        // A checksum that is its record's sum on both sides follows from the record's
        // own differences; only one that is not says something of its own.
        if (layout::ChannelRecordSum(before, ch) != was || layout::ChannelRecordSum(after, ch) != now)
            placed.push_back({address, {ChannelKey(ch), kChecksumText, Hex(was, 2), Hex(now, 2)}});
    }

    std::stable_sort(placed.begin(), placed.end(), [](const Placed& x, const Placed& y) { return x.address < y.address; });
    std::vector<Difference> differences;
    differences.reserve(placed.size());
    for (Placed& p : placed) differences.push_back(std::move(p.difference));
    return differences;
}

std::string DifferenceLine(const Difference& d) {
    const std::string what = d.label.empty() ? d.key : d.key + "  " + d.label;
    return what + ": " + d.before + " -> " + d.after;
}

std::string DifferenceText(const std::vector<Difference>& differences) {
    std::string text;
    for (const Difference& d : differences) text += DifferenceLine(d) + '\n';
    return text;
}

}  // namespace compare
