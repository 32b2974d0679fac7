/*
 * Checks the narrowband caution for FCC documents. NarrowbandPhase gives phase 0 before 2011, 1
 * during 2011 and 2012, and 2 from 2013. A channel counts as affected only when the destination is
 * 1, the channel is wide (WideNarrow 1), and its RX or TX frequency in kHz lies in 150000–174000
 * or 421000–470000, both ends included. NarrowbandCaution combines the phase, the affected
 * channels and one yes/no answer into whether the channels get narrowed and whether the write goes
 * ahead.
 */
#include "model/narrowband.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/qvmem.h"

namespace {

struct PhaseCase {
    int year, month, day;
    int phase;
};
const PhaseCase kPhases[] = {
    {2010, 12, 31, 0}, {2011, 1, 1, 1},  {2012, 12, 31, 1},
    {2013, 1, 1, 2},   {2024, 6, 15, 2}, {1999, 12, 31, 0},
};

TEST(Narrowband, PhaseFollowsTheDate) {
    for (const auto& c : kPhases)
        EXPECT_EQ(NarrowbandPhase(c.year, c.month, c.day), c.phase) << c.year << '-' << c.month << '-' << c.day;
}

// A failed parse is reported through EXPECT_TRUE, but the default TDecimal is still returned so
// the case can run on.
TDecimal KHz(const char* text) {
    TDecimal d;
    EXPECT_TRUE(TDecimal::FromText(text, d)) << text;
    return d;
}

// An FCC document whose channels are all wide and outside the caution ranges.
TQVmem QuietFccDocument() {
    // 140000 kHz lies below both caution ranges, so a single changed channel decides the outcome.
    TQVmem doc;
    doc.SetDefaults();
    doc.Destination = 1;
    for (auto& ch : doc.Channels) {
        ch.WideNarrow = 1;
        ch.RxFrequency = KHz("140000");
        ch.TxFrequency = KHz("140000");
    }
    return doc;
}

struct RangeCase {
    const char* khz;
    bool affected;
};
// Both ends of each range are affected, including the same value written with trailing zeros; a
// fraction past an end, a negative value and zero are not.
const RangeCase kRange[] = {
    {"149999.9999", false}, {"150000", true},  {"150000.0", true},  {"155000", true},
    {"174000", true},       {"174000.00", true}, {"174000.0001", false}, {"174005", false},
    {"420999.999", false},  {"421000", true},  {"446012.5", true},  {"470000", true},
    {"470000.5", false},    {"-155000", false}, {"0", false},
};

TEST(Narrowband, CautionRangesIncludeBothEndsExactly) {
    for (const auto& c : kRange) {
        for (bool onRx : {true, false}) {
            TQVmem doc = QuietFccDocument();
            TChannel& ch = doc.Channels.Items(7);
            (onRx ? ch.RxFrequency : ch.TxFrequency) = KHz(c.khz);
            const std::vector<int> expected = c.affected ? std::vector<int>{7} : std::vector<int>{};
            EXPECT_EQ(AffectedChannels(doc), expected) << c.khz << (onRx ? " RX" : " TX");
        }
    }
}

TEST(Narrowband, OnlyWideChannelsOfFccDocumentsAreAffected) {
    TQVmem doc = QuietFccDocument();
    doc.Channels.Items(0).RxFrequency = KHz("155000");
    doc.Channels.Items(3).TxFrequency = KHz("450000");
    // Channel 31 is in range but already narrow, so it is skipped. Any destination other than 1
    // gives no affected channels at all.
    doc.Channels.Items(31).RxFrequency = KHz("160000");
    doc.Channels.Items(31).WideNarrow = 0;
    EXPECT_EQ(AffectedChannels(doc), (std::vector<int>{0, 3}));

    for (int destination : {0, 2, 3, 4}) {
        doc.Destination = destination;
        EXPECT_TRUE(AffectedChannels(doc).empty()) << destination;
    }
}

TEST(Narrowband, NarrowChannelsTouchesOnlyTheGivenChannels) {
    TQVmem doc = QuietFccDocument();
    NarrowChannels(doc, {2, 5});
    for (int i = 0; i < doc.Channels.Count(); ++i)
        EXPECT_EQ(doc.Channels.Items(i).WideNarrow, (i == 2 || i == 5) ? 0 : 1) << i;
}

struct CautionCase {
    int phase;
    bool fcc;
    bool answer;
    const char* asked;  // the question shown, or nullptr when none
    bool write;
    bool narrowed;
};
// Phase 0 or a non-FCC destination never asks and always writes. Phase 1 asks, narrows only on yes
// and writes either way. Phase 2 narrows anyway, shows the narrowed text and writes only on yes.
const CautionCase kCaution[] = {
    {0, true, true, nullptr, true, false},
    {1, false, true, nullptr, true, false},
    {2, false, true, nullptr, true, false},
    {1, true, true, kNarrowbandAskText, true, true},
    {1, true, false, kNarrowbandAskText, true, false},
    {2, true, true, kNarrowbandNarrowedText, true, true},
    {2, true, false, kNarrowbandNarrowedText, false, true},  // narrowed though not written
};

TEST(Narrowband, CautionAsksNarrowsAndDecidesTheWrite) {
    for (const auto& c : kCaution) {
        TQVmem doc = QuietFccDocument();
        doc.Destination = c.fcc ? 1 : 0;
        doc.Channels.Items(4).RxFrequency = KHz("155000");
        std::vector<std::string> asked;
        // The callback records each question and returns the case's answer, so the test sees both
        // what was asked and how often.
        const NarrowbandOutcome out = NarrowbandCaution(doc, c.phase, [&](const char* text) {
            asked.emplace_back(text);
            return c.answer;
        });
        const std::string row = "phase " + std::to_string(c.phase) + (c.fcc ? " FCC" : " other") +
                                (c.answer ? " Yes" : " No");
        EXPECT_EQ(asked, c.asked ? std::vector<std::string>{c.asked} : std::vector<std::string>{}) << row;
        EXPECT_EQ(out.write, c.write) << row;
        EXPECT_EQ(out.narrowed, c.narrowed) << row;
        EXPECT_EQ(doc.Channels.Items(4).WideNarrow, c.narrowed ? 0 : 1) << row;
    }
}

TEST(Narrowband, CautionWithoutAffectedChannelsAsksNothing) {
    TQVmem doc = QuietFccDocument();
    const TQVmem before = doc;
    for (int phase : {1, 2}) {
        // With no affected channel, neither phase may ask, and the document must stay equal to its
        // starting copy.
        const NarrowbandOutcome out = NarrowbandCaution(doc, phase, [](const char*) {
            ADD_FAILURE() << "asked";
            return true;
        });
        EXPECT_TRUE(out.write);
        EXPECT_FALSE(out.narrowed);
        EXPECT_TRUE(doc == before);
    }
}

}  // namespace
