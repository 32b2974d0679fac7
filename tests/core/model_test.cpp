/*
 * Checks the document model's records and code tables against fixed expectations: channel-list and
 * document defaults, exact equality and copying through Assign, octal DCS parsing, and the codes::
 * helpers that turn stored indices into display texts and back. Each TEST builds its own TQVmem or
 * TChannels, so no state passes between them. The tone cases show the index layout the editors
 * rely on: CTCSS indices 0 to 46 are the standard tones and 47 onward are the document's
 * non-standard entries, and DCS indices work the same way from 108.
 */
#include <gtest/gtest.h>

#include "model/code_tables.h"
#include "model/qvmem.h"

namespace {

TEST(Records, NewChannelListDefaults) {
    const TChannels channels;
    const TChannel& first = channels.Items(0);
    // Only the first channel starts with all these flags set to 1; the loop below expects them
    // cleared on every other channel.
    for (int flag : {first.InUse, first.BaseTot, first.RepeatTot, first.BasePenalty, first.RepeatPenalty,
                     first.RepeatHold, first.TotBeepSpeaker, first.TotBeepRepeat, first.ScanSkip, first.PttLockOut,
                     first.DcsDetectType})
        EXPECT_EQ(flag, 1);
    // Frequencies, duplex, bandwidth, power and squelch defaults are shared by every channel,
    // including the first.
    for (int i = 0; i < channels.Count(); ++i) {
        const TChannel& ch = channels.Items(i);
        EXPECT_EQ(ch.RxFrequency.ToText(), "465000") << i;
        EXPECT_EQ(ch.TxFrequency.ToText(), "470000") << i;
        EXPECT_EQ(ch.Duplex, 1);
        EXPECT_EQ(ch.WideNarrow, 1);
        EXPECT_EQ(ch.TxPower, 2);
        EXPECT_EQ(ch.SquelchType, 1);
        EXPECT_EQ(ch.SquelchLevel, 168);
        if (i > 0) {
            EXPECT_EQ(ch.InUse + ch.BaseTot + ch.RepeatTot + ch.ScanSkip + ch.PttLockOut + ch.DcsDetectType, 0) << i;
        }
    }
}

// Comparison of text fields is case-sensitive, and Assign must copy the channel data: after the
// source changes, the target keeps the old text.
TEST(Records, EqualityIsExactAndCopiesAreSeparate) {
    TChannel a, b;
    a.CwId = "abc";
    b.CwId = "ABC";
    EXPECT_NE(a, b);

    TQVmem source;
    source.SetDefaults();
    source.Channels.Items(4).CwId = "DE K1";
    TQVmem target;
    target.Assign(source);
    EXPECT_EQ(target, source);
    source.Channels.Items(4).CwId = "CHANGED";
    EXPECT_EQ(target.Channels.Items(4).CwId, "DE K1");
}

// A non-octal digit such as 8 or 9 makes DcsOctalValue return -1, and DcsCodeWord also returns -1
// for text it cannot parse.
TEST(Records, DcsCodeWord) {
    EXPECT_EQ(DcsOctalValue("754"), 0754);
    EXPECT_EQ(DcsOctalValue("089"), -1);
    // The code word of octal 111 is the one an unset entry holds.
    EXPECT_EQ(DcsCodeWord("111"), kEmptyDcsCodeWord);
    EXPECT_EQ(DcsCodeWord("023"), 0x640E37);
    EXPECT_EQ(DcsCodeWord("9"), -1);
}

TEST(Document, SetDefaults) {
    TQVmem doc;
    // FanAction is cleared first so that a value of 2 afterwards can only come from SetDefaults.
    doc.FanAction = 0;
    doc.SetDefaults();
    EXPECT_EQ(doc.PfKeyShort, (std::array<int, 6>{2, 24, 1, 32, 20, 23}));
    EXPECT_EQ(doc.PfKeyLong, (std::array<int, 6>{}));
    EXPECT_EQ(doc.SerialNumber, "00000000");
    EXPECT_EQ(doc.IfFrequency, 73350000);
    EXPECT_EQ(doc.FanAction, 2);
    EXPECT_EQ(doc.VoltageAlertLevel, 128);
    EXPECT_EQ(doc.TwoToneParameter, 10);
    EXPECT_EQ(doc.TwoTones.Items(9).ToneA, 49152);
    EXPECT_EQ(doc.NsDcs.Items(3).Code, "999");
    EXPECT_EQ(doc.MessageBank.Items(4).Year, 3);
    // CtcssDeviation1 and CtcssDeviation2 are filled in spans of equal values; each pair below
    // belongs to the span that starts at the matching index in firstOfSpan. The span from 44 runs
    // to index 46, which is the last standard tone.
    const std::pair<int, int> deviations[] = {{-1, -2}, {-1, -1}, {0, -1}, {0, 0}, {1, 0}, {1, 1}, {2, 1}, {3, 2}};
    const int firstOfSpan[] = {0, 12, 18, 23, 27, 31, 32, 44};
    for (int s = 0; s < 8; ++s) {
        EXPECT_EQ(doc.CtcssDeviation1[firstOfSpan[s]], deviations[s].first) << s;
        EXPECT_EQ(doc.CtcssDeviation2[firstOfSpan[s]], deviations[s].second) << s;
    }
    EXPECT_EQ(doc.CtcssDeviation2[46], 2);
}

TEST(CodeTables, ToneTexts) {
    TQVmem doc;
    doc.SetDefaults();
    // Non-standard tones are stored in tenths of a hertz: 1000 shows as "100.0" at index 47, and
    // non-standard item 3 (675) shows as "67.5" at index 47 + 3 = 50.
    doc.NsCtcss.Items(0).Tone = 1000;
    doc.NsCtcss.Items(3).Tone = 675;
    doc.NsDcs.Items(1).Code = "017";
    EXPECT_EQ(codes::CtcssText(doc, 0), "67.0");
    EXPECT_EQ(codes::CtcssText(doc, 46), "254.1");
    EXPECT_EQ(codes::CtcssText(doc, 47), "100.0");
    EXPECT_EQ(codes::CtcssText(doc, 50), "67.5");
    EXPECT_EQ(codes::CtcssText(doc, 51), "");
    EXPECT_EQ(codes::CtcssText(doc, -1), "");
    // Standard entries are searched before non-standard ones, so "100.0" gives 12 even though
    // index 47 shows the same text. Text found nowhere gives 0 instead of an error value.
    EXPECT_EQ(codes::CtcssIndex(doc, "100.0"), 12);  // standard entries first
    EXPECT_EQ(codes::CtcssIndex(doc, "67.5"), 50);
    EXPECT_EQ(codes::CtcssIndex(doc, "1.0"), 0);
    // Index 107 is the last of the 108 standard codes, so 109 is non-standard item 1. "999" gives
    // 108 because it is the first non-standard entry holding that code.
    EXPECT_EQ(codes::DcsText(doc, 107), "754");
    EXPECT_EQ(codes::DcsText(doc, 109), "017");
    EXPECT_EQ(codes::DcsText(doc, 112), "");
    EXPECT_EQ(codes::DcsIndex(doc, "017"), 0);
    EXPECT_EQ(codes::DcsIndex(doc, "999"), 108);
    EXPECT_EQ(codes::DcsIndex(doc, "777"), 0);
    // Squelch type 0 shows dashes whatever the tone index; type 1 adds a C- prefix and type 2 a D-
    // prefix.
    EXPECT_EQ(codes::ToneDisplay(doc, 0, 5), "-------");
    EXPECT_EQ(codes::ToneDisplay(doc, 1, 0), "C-67.0");
    EXPECT_EQ(codes::ToneDisplay(doc, 2, 0), "D-017");
    // A multi-tone value of 128 or more is a DCS index offset by 128, so 129 is DCS index 1,
    // "023"; a cleared on-flag shows dashes.
    EXPECT_EQ(codes::MultiToneDisplay(doc, true, 128 + 1), "D-023");
    EXPECT_EQ(codes::MultiToneDisplay(doc, true, 1), "C-69.3");
    EXPECT_EQ(codes::MultiToneDisplay(doc, false, 1), "-------");
}

TEST(CodeTables, ListsAndLookUps) {
    EXPECT_EQ(codes::StandardCtcss().size(), 47u);
    EXPECT_EQ(codes::StandardDcs().size(), 108u);
    EXPECT_EQ(codes::PowerFunctions().size(), 84u);
    EXPECT_EQ(codes::KeyFunctions().size(), 35u);
    EXPECT_EQ(codes::IoFunctions().size(), 98u);
    EXPECT_EQ(codes::TextAt(codes::PowerFunctions(), 32), "Channel 32");
    EXPECT_EQ(codes::TextAt(codes::PowerFunctions(), 83), "2Tone Off");
    EXPECT_EQ(codes::TextAt(codes::KeyFunctions(), 27), "Squeich Toggle");
    EXPECT_EQ(codes::TextAt(codes::IoFunctions(), 97), "TX PD Det");
    EXPECT_EQ(codes::IndexOf(codes::PowerFunctions(), "Squelch On"), 70);

    // Grid value texts depend on the column and the value; an out-of-range value or column 22 or
    // 23 gives an empty text, and unknown text gives index 0.
    EXPECT_EQ(codes::GridValueText(3, 2), "H");
    EXPECT_EQ(codes::GridValueText(3, 5), "");
    EXPECT_EQ(codes::GridValueText(22, 0), "");
    EXPECT_EQ(codes::GridValueText(23, 0), "");
    EXPECT_EQ(codes::GridValueIndex(19, "RX/TX Enable"), 3);
    EXPECT_EQ(codes::GridValueIndex(3, "X"), 0);

    // Bands outside the list give empty text and unknown names give 0; each destination enables
    // its own subset of band indices.
    EXPECT_EQ(codes::BandText(5), "UHF-CS");
    EXPECT_EQ(codes::BandText(7), "");
    EXPECT_EQ(codes::BandIndex("UHF-I"), 6);
    EXPECT_EQ(codes::BandIndex("HF"), 0);
    EXPECT_EQ(codes::BandsForDestination(2), (std::vector<int>{0, 1, 2, 5}));
    EXPECT_EQ(codes::BandsForDestination(4), (std::vector<int>{1, 5, 6}));
    EXPECT_EQ(codes::BandsForDestination(1), (std::vector<int>{0, 1, 2, 3, 4}));
}

}  // namespace
