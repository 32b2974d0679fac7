#include <gtest/gtest.h>

#include <array>

#include "editors/pfkey_rules.h"
#include "editors/pio_rules.h"
#include "model/code_tables.h"

TEST(FunctionKeyRules, ShortPressListEndsWithTheMomentaryFunctions) {
    const auto items = pfkey::ShortItems();
    ASSERT_EQ(items.size(), 37u);
    EXPECT_EQ(items[34], "Encryption Code");
    EXPECT_EQ(items[35], "Monitor M");
    EXPECT_EQ(items[36], "Test Tone M");
    EXPECT_EQ(pfkey::LongItems().size(), 35u);
}

TEST(FunctionKeyRules, StoredShortPressAndIndexTravelBothWays) {
    struct Case { int stored; int index; };
    const Case cases[] = {{0, 0}, {24, 24}, {34, 34}, {128, 35}, {129, 36}};
    for (auto c : cases) {
        EXPECT_EQ(pfkey::ShortIndexFromStored(c.stored), c.index) << c.stored;
        EXPECT_EQ(pfkey::ShortStoredFromIndex(c.index), c.stored) << c.index;
    }
}

TEST(FunctionKeyRules, UnknownStoredShortPressOpensAsEncryptionCode) {
    for (int stored : {35, 50, 127, 130, 255, -1})
        EXPECT_EQ(pfkey::ShortIndexFromStored(stored), 34) << stored;
}

TEST(FunctionKeyRules, OnlyMomentaryShortPressLocksTheLongPress) {
    EXPECT_FALSE(pfkey::LongPressLocked(0));
    EXPECT_FALSE(pfkey::LongPressLocked(34));
    EXPECT_TRUE(pfkey::LongPressLocked(35));
    EXPECT_TRUE(pfkey::LongPressLocked(36));
}

TEST(IoLineRules, NamedIndexesMatchTheFunctionList) {
    const auto io = codes::IoFunctions();
    EXPECT_STREQ(io[pio::kBin0], "CW Message Bin 0");
    EXPECT_STREQ(io[pio::kBin2], "CW Message Bin 2");
    EXPECT_STREQ(io[pio::kBinTrig], "CW Message Bin Trig");
    EXPECT_STREQ(io[pio::kMonitorM], "Monitor M");
    EXPECT_STREQ(io[pio::kTestToneM], "Test Tone M");
    EXPECT_STREQ(io[pio::kFirstOutput], "Remote Enb");
}

TEST(IoLineRules, ChoicesAndStoredPairsTravelBothWays) {
    struct Case { pio::Line line; pio::StoredLine stored; };
    const Case cases[] = {
        {{0, false}, {0, 0}},     // None
        {{54, false}, {0, 54}},   // Reset
        {{79, false}, {0, 79}},   // Encryption Code
        {{80, false}, {1, 0}},    // Monitor M
        {{81, false}, {1, 1}},    // Test Tone M
        {{82, false}, {0, 80}},   // Remote Enb
        {{83, true}, {1, 81}},    // Busy, active high
        {{97, true}, {1, 95}},    // TX PD Det, the last output
    };
    for (auto c : cases) {
        EXPECT_EQ(pio::StoredFromLine(c.line), c.stored) << c.line.index;
        EXPECT_EQ(pio::LineFromStored(c.stored), c.line) << c.line.index;
    }
}

TEST(IoLineRules, InputsLoadWithoutPolarityAndUnknownPairsSelectNothing) {
    EXPECT_EQ(pio::LineFromStored({1, 5}), (pio::Line{5, false}));  // flag ignored on inputs
    EXPECT_EQ(pio::LineFromStored({0, 96}).index, -1);               // past "TX PD Det"
    EXPECT_EQ(pio::LineFromStored({0, -3}).index, -1);
}

TEST(IoLineRules, OnlyOutputsTakeActiveHigh) {
    EXPECT_FALSE(pio::HighEnabled(54));
    EXPECT_FALSE(pio::HighEnabled(pio::kTestToneM));
    EXPECT_TRUE(pio::HighEnabled(pio::kFirstOutput));
    EXPECT_TRUE(pio::HighEnabled(97));
}

TEST(IoLineRules, BinaryMessageLinesNeedATrigger) {
    using Lines = std::array<int, pio::kLineCount>;
    struct Case { Lines lines; bool refused; };
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0, 0, 0}, false},
        {{0, 30, 0, 0, 0, 0, 0, 0}, true},    // Bin 1 alone
        {{29, 31, 0, 0, 0, 0, 0, 0}, true},   // Bin 0 and 2
        {{0, 30, 0, 0, 0, 0, 0, 32}, false},  // trigger on any line
        {{32, 0, 0, 0, 0, 0, 0, 0}, false},   // a trigger alone is fine
        {{28, 33, 0, 0, 0, 0, 0, 0}, false},  // neighbours of the binary lines
    };
    for (const auto& c : cases)
        EXPECT_EQ(pio::CheckBinaryRule(c.lines), c.refused ? pio::kBinTrigMessage : "")
            << c.lines[0] << "," << c.lines[1];
    EXPECT_STREQ(pio::kBinTrigMessage,
                 "Please choose \"CW Message Bin Trig\",\r\nwhen you choose \"CW Message Bin (0-2)\"");
}
