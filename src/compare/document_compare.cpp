#include "compare/document_compare.h"

#include <algorithm>
#include <array>
#include <cstdint>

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

// The differences as they are found, each with the image address it sits at;
// handed out in image order, ties in the order found.
class Listing {
public:
    explicit Listing(std::size_t expected) {
        items_.reserve(expected);
        order_.reserve(expected);
    }
    void Add(int address, Difference d) {
        order_.push_back({address, static_cast<int>(items_.size())});
        items_.push_back(std::move(d));
    }
    std::vector<Difference> InImageOrder() {
        std::stable_sort(order_.begin(), order_.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
        // Put each difference in its place by following the cycles of the order,
        // swapping in place: a list can hold thousands.
        std::vector<bool> placed(items_.size(), false);
        for (std::size_t start = 0; start < order_.size(); ++start) {
            if (placed[start]) continue;
            std::size_t at = start;
            Difference held = std::move(items_[start]);
            for (;;) {
                placed[at] = true;
                const auto from = static_cast<std::size_t>(order_[at].second);
                if (from == start) break;
                items_[at] = std::move(items_[from]);
                at = from;
            }
            items_[at] = std::move(held);
        }
        return std::move(items_);
    }

private:
    std::vector<Difference> items_;
    std::vector<std::pair<int, int>> order_;
};

// "0x" and the value in `digits` upper-case hexadecimal digits.
std::string Hex(int value, int digits) {
    std::string text = "0x";
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) text += "0123456789ABCDEF"[(value >> shift) & 0xF];
    return text;
}

std::string ChannelKey(int ch) { return "channel " + std::to_string(ch + 1); }

// The grid's headings, made once.
const std::string& Heading(int col) {
    static const auto headings = [] {
        std::array<std::string, grid::kColumnCount> all;
        for (int c = 0; c < grid::kColumnCount; ++c) all[static_cast<std::size_t>(c)] = grid::ColumnHeading(c);
        return all;
    }();
    return headings[static_cast<std::size_t>(col)];
}

// The channel whose checksum byte this is, or -1.
int ChecksumOf(int address) {
    const int offset = address - layout::kChannels.start;
    if (offset < 0 || offset >= layout::kChannels.stride * kChannelCount) return -1;
    return offset % layout::kChannels.stride == layout::kChannelChecksumOffset ? offset / layout::kChannels.stride : -1;
}

// The editors' fields whose display texts differ. The bits each such field holds
// are marked in explained: what differs beyond them is listed byte by byte.
void CompareFields(TQVmem& before, TQVmem& after, std::vector<uint8_t>& explained, Listing& out) {
    for (const editors::EditorDef* def : editors::Editors()) {
        const editors::EditorSession a(*def, before, TAccessMode::Factory);
        const editors::EditorSession b(*def, after, TAccessMode::Factory);
        for (std::size_t i = 0; i < a.Count(); ++i) {
            std::string was = a.DisplayText(i), now = b.DisplayText(i);
            if (was == now) continue;
            const FieldPlace& place = PlaceOf(*def, i);
            for (const FieldBits& bits : place.bits) explained[static_cast<std::size_t>(bits.address)] |= bits.mask;
            out.Add(place.first, {place.key, place.label, std::move(was), std::move(now)});
        }
    }
}

// The channels' grid cells whose texts differ. The fields behind each such cell
// are taken into mixed (a copy of before's document), so that only what the grid
// does not show stays apart.
void CompareChannels(const TQVmem& before, const TQVmem& after, TQVmem& mixed, Listing& out) {
    for (int ch = 0; ch < before.Channels.Count(); ++ch) {
        const TChannel& a = before.Channels.Items(ch);
        const TChannel& b = after.Channels.Items(ch);
        const int number = ch + 1;
        const int address = layout::kChannels.start + layout::kChannels.stride * ch;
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
            grid::CopyColumnFields(b, mixed.Channels.Items(ch), col);
            out.Add(address, {ChannelKey(ch), Heading(col), std::move(was), std::move(now)});
        }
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
    int differing = 0;
    for (int address = 0; address < kImageSize; ++address) differing += before.Data()[address] != after.Data()[address];
    Listing placed(static_cast<std::size_t>(differing) + 64);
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
            placed.Add(address, {"byte " + Hex(address, 4), "", Hex(was, 2), Hex(now, 2)});
            continue;
        }
        // A checksum that is its record's sum on both sides follows from the record's
        // own differences; only one that is not says something of its own.
        if (layout::ChannelRecordSum(before, ch) != was || layout::ChannelRecordSum(after, ch) != now)
            placed.Add(address, {ChannelKey(ch), kChecksumText, Hex(was, 2), Hex(now, 2)});
    }

    return placed.InImageOrder();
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
