/*
 * Decides, before a write, which wide channels of an FCC document lie in the narrowband caution
 * ranges, and whether to narrow them and go ahead. NarrowbandPhase turns a date into the phase
 * that NarrowbandCaution acts on. Frequencies are compared exactly as TDecimal kilohertz.
 */
#include "model/narrowband.h"

#include "model/qvmem.h"

namespace {

constexpr int kDestinationFcc = 1;
constexpr int kWide = 1;
constexpr int kNarrow = 0;

struct RangeKHz {
    int32_t low;
    int32_t high;
};
constexpr RangeKHz kCautionRanges[] = {{150000, 174000}, {421000, 470000}};

// Exact: a fraction of a kilohertz above the upper end is outside.
bool InRange(const TDecimal& khz, const RangeKHz& range) {
    const bool zero = khz.IntPart == 0 && khz.FracPart == 0;
    if (khz.Sign < 0 && !zero) return false;
    const bool hasFraction = khz.FracDigits > 0 && khz.FracPart != 0;
    if (khz.IntPart < range.low) return false;
    // A fraction above the low end still has IntPart at least low, so that end is inclusive. The
    // high end counts only without a nonzero fraction: 174000.000 is in, 174000.5 is out.
    return khz.IntPart < range.high || (khz.IntPart == range.high && !hasFraction);
}

bool InCautionRange(const TDecimal& khz) {
    for (const auto& range : kCautionRanges)
        if (InRange(khz, range)) return true;
    return false;
}

}  // namespace

int NarrowbandPhase(int year, int month, int day) {
    // YYYYMMDD packing orders dates numerically: 2012-12-31 gives 20121231, below 20130101, so
    // phase 1.
    const long date = year * 10000L + month * 100L + day;
    if (date < 20110101L) return 0;
    if (date < 20130101L) return 1;
    return 2;
}

std::vector<int> AffectedChannels(const TQVmem& doc) {
    std::vector<int> affected;
    if (doc.Destination != kDestinationFcc) return affected;
    for (int i = 0; i < doc.Channels.Count(); ++i) {
        const TChannel& ch = doc.Channels.Items(i);
        if (ch.WideNarrow == kWide && (InCautionRange(ch.RxFrequency) || InCautionRange(ch.TxFrequency)))
            affected.push_back(i);
    }
    return affected;
}

void NarrowChannels(TQVmem& doc, const std::vector<int>& channels) {
    for (int i : channels) doc.Channels.Items(i).WideNarrow = kNarrow;
}

// Phase 0, or no affected channel, returns write true without asking. In phase 1 the answer only
// chooses narrowing. Any other phase narrows first and lets the answer decide the write.
NarrowbandOutcome NarrowbandCaution(TQVmem& doc, int phase, const std::function<bool(const char* text)>& ask) {
    NarrowbandOutcome outcome;
    if (phase == 0) return outcome;
    const std::vector<int> affected = AffectedChannels(doc);
    if (affected.empty()) return outcome;
    if (phase == 1) {
        if (ask(kNarrowbandAskText)) {
            NarrowChannels(doc, affected);
            outcome.narrowed = true;
        }
        return outcome;
    }
    NarrowChannels(doc, affected);
    outcome.narrowed = true;
    outcome.write = ask(kNarrowbandNarrowedText);
    return outcome;
}
