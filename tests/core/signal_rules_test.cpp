/*
 * Tests the conversions behind the signalling editors. Two-tone frequencies typed in tenths of a
 * hertz become codes and back. NS CTCSS tones get their stored tone words and a check for repeated
 * tones. NS DCS text is filtered to three octal digits. An unset DCS entry switches off the
 * channel tones that use it. The Store functions write a value and its derived word together, so
 * the two always match.
 */
#include <gtest/gtest.h>

#include "editors/signal_rules.h"
#include "model/qvmem.h"

namespace {

using namespace editors;

struct TwoToneCase { int typedTenths; int code; int shownTenths; };

TEST(TwoTone, CodesAndShownFrequencies) {
    const TwoToneCase cases[] = {
        {10000, 12288, 10000},  // 1000.0 Hz
        {12345, 9953, 12346},   // 1234.5 Hz comes back as 1234.6 Hz
        {2500, 49152, 2500},    // the lowest tone, and the default code
        {40000, 3072, 40000},
        {0, 0, 0},              // an emptied field stores 0, which shows 0.0
    };
    // The code is 122880000 divided by the typed tenths with the fraction dropped, so 12345 gives
    // 9953.8 → 9953. Showing it back divides 12288000 by 9953 to give 1234.60, hence 1234.6 Hz. A
    // zero typed value or code gives 0 rather than a division.
    for (const auto& c : cases) {
        EXPECT_EQ(TwoToneCode(c.typedTenths), c.code) << c.typedTenths;
        EXPECT_EQ(TwoToneTenths(c.code), c.shownTenths) << c.code;
    }
}

TEST(TwoTone, ShownFrequencyRoundsTwoDecimalsThenOne) {
    // 12288000 / 3127 = 3929.645 -> 3929.65 -> 3929.7 (one rounding alone would give 3929.6)
    EXPECT_EQ(TwoToneTenths(3127), 39297);
    // 12288000 / 9831 = 1249.9237 -> 1249.92 -> 1249.9
    EXPECT_EQ(TwoToneTenths(9831), 12499);
    // 12288000 / 4096 = 3000 exactly; 12288000 / 65535 = 187.5013 -> 187.50 -> 187.5
    EXPECT_EQ(TwoToneTenths(4096), 30000);
    EXPECT_EQ(TwoToneTenths(65535), 1875);
}

TEST(NsCtcss, ToneWordRoundsHalfAway) {
    // The word is 10240000 divided by the tone in tenths, rounded to the nearest whole number. So
    // 10240000 / 670 = 15283.58 gives 15284, and a zero tone gives word 0.
    EXPECT_EQ(NsCtcssToneWord(1000), 10240);  // 100.0 Hz
    EXPECT_EQ(NsCtcssToneWord(670), 15284);   // 15283.58
    EXPECT_EQ(NsCtcssToneWord(2541), 4030);   // 4029.91
    EXPECT_EQ(NsCtcssToneWord(2048), 5000);   // exactly 5000
    EXPECT_EQ(NsCtcssToneWord(0), 0);
}

TEST(NsCtcss, RepeatedToneFindsTheLaterField) {
    struct Case { std::array<int, 4> tones; int field; };
    const Case cases[] = {
        {{1000, 0, 1000, 0}, 2},        // fields 1 and 3: focus on 3; the zeros repeat harmlessly
        {{0, 0, 0, 0}, -1},
        {{1000, 1100, 1100, 1000}, 3},  // field 1's tone is the first one repeated
        {{670, 2541, 1000, 1001}, -1},
    };
    // Fields are checked in order, and the first nonzero tone that appears again later wins; its
    // later index is returned. In {1000, 1100, 1100, 1000}, field 0 matches at index 3, so the
    // 1100 pair is never reached. A result of -1 means no repeat.
    for (const auto& c : cases) EXPECT_EQ(RepeatedNsCtcss(c.tones), c.field) << c.tones[0] << "," << c.tones[1];
}

TEST(NsCtcss, StoreKeepsToneAndWordTogether) {
    // StoreNsCtcss recomputes ToneWord from the new tone. The stale 77 becomes 4030, and a zero
    // tone stores word 0.
    TNSTCtcss entry{1000, 77};  // a stale word goes with its tone
    StoreNsCtcss(entry, 2541);
    EXPECT_EQ(entry.Tone, 2541);
    EXPECT_EQ(entry.ToneWord, 4030);
    StoreNsCtcss(entry, 0);
    EXPECT_EQ(entry.ToneWord, 0);
}

TEST(NsDcs, OnlyThreeOctalDigitsStay) {
    const std::pair<const char*, const char*> cases[] = {
        {"123", "123"}, {"017", "017"}, {"12", ""}, {"128", ""}, {"999", ""}, {"0123", ""}, {"", ""}, {" 12", ""},
    };
    // Text is kept only when it is exactly three characters, each from 0 to 7. Shorter, longer,
    // non-octal or blank-padded text becomes empty. NsDcsKey passes an octal digit and turns keys
    // like 8 or a into '\0'.
    for (const auto& [typed, kept] : cases) EXPECT_EQ(KeptNsDcsText(typed), kept) << typed;
    EXPECT_EQ(NsDcsKey('7'), '7');
    EXPECT_EQ(NsDcsKey('8'), '\0');
    EXPECT_EQ(NsDcsKey('a'), '\0');
}

TEST(NsDcs, EmptyFieldStoresTheUnsetCode) {
    TNSTDcs entry;
    // A kept code stores DcsCodeWord of itself. Text that would be emptied, such as "" or "12",
    // stores code 999 with its fixed word instead.
    StoreNsDcs(entry, "023");
    EXPECT_EQ(entry.Code, "023");
    EXPECT_EQ(entry.CodeWord, DcsCodeWord("023"));
    for (const char* unset : {"", "12"}) {
        StoreNsDcs(entry, unset);
        EXPECT_EQ(entry.Code, "999") << unset;
        EXPECT_EQ(entry.CodeWord, 0x490832) << unset;
    }
}

TEST(NsDcs, UnsetEntrySwitchesOffTheChannelTonesUsingIt) {
    TQVmem doc;
    doc.SetDefaults();
    doc.NsDcs.Items(0).Code = "777";  // entry 1 set, entry 2 unset
    doc.NsDcs.Items(1).Code = "999";
    auto tone = [&doc](int ch, int rxKind, int rxCode, int txKind, int txCode) {
        TChannel& c = doc.Channels.Items(ch);
        c.DecodeToneKind = rxKind;
        c.DecodeToneCode = rxCode;
        c.EncodeToneKind = txKind;
        c.EncodeToneCode = txCode;
    };
    // With kind 2, code 108 points at entry 1 and 109 at entry 2, as the expectations below show.
    // A tone that is switched off gets kind 0 and code 0.
    tone(0, 2, 109, 1, 5);    // receives entry 2: off; the CTCSS transmit stays
    tone(1, 2, 108, 2, 109);  // receives entry 1: stays; transmits entry 2: off
    tone(2, 1, 47, 2, 9);     // a non-standard CTCSS tone and a standard code stay
    ASSERT_TRUE(SwitchOffUnsetNsDcsTones(doc.Channels, doc.NsDcs));

    const TChannel& a = doc.Channels.Items(0);
    const TChannel& b = doc.Channels.Items(1);
    const TChannel& c = doc.Channels.Items(2);
    EXPECT_EQ(std::make_pair(a.DecodeToneKind, a.DecodeToneCode), std::make_pair(0, 0));
    EXPECT_EQ(std::make_pair(a.EncodeToneKind, a.EncodeToneCode), std::make_pair(1, 5));
    EXPECT_EQ(std::make_pair(b.DecodeToneKind, b.DecodeToneCode), std::make_pair(2, 108));
    EXPECT_EQ(std::make_pair(b.EncodeToneKind, b.EncodeToneCode), std::make_pair(0, 0));
    EXPECT_EQ(std::make_pair(c.DecodeToneKind, c.DecodeToneCode), std::make_pair(1, 47));
    EXPECT_EQ(std::make_pair(c.EncodeToneKind, c.EncodeToneCode), std::make_pair(2, 9));
    // The call returns true only when it changed a channel. A second call, with nothing left to
    // switch off, returns false.
    EXPECT_FALSE(SwitchOffUnsetNsDcsTones(doc.Channels, doc.NsDcs));
}

}  // namespace
