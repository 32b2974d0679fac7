// Writing to the repeater over a pseudo-terminal against the simulated repeater.
#include <algorithm>

#include "link/clone_protocol.h"
#include "link_fixture.h"

namespace {

using clone_protocol::ChannelChecksumsValid;

// The document to write: the radio's own hardware, a changed channel and serial.
TQVmem Edited(const Radio& radio) {
    // Starts from the radio's own decoded document, so the hardware fields match and only the
    // serial and one channel change.
    TQVmem doc = radio.doc;
    doc.SerialNumber = "PCSIDE01";
    // Channel index 1 gets a receive frequency; the tests later compare the whole channel table
    // the radio decodes with this document's.
    doc.Channels.Items(1).RxFrequency = TDecimal{1, 147000, 0, 0};
    return doc;
}

// True when a and b hold the same bytes over the half-open range [from, to); an empty range is
// always equal, so for Dealer, whose first address is 0, the check of the bytes below the written
// range passes trivially.
bool SameBytes(const TMap& a, const TMap& b, int from, int to) {
    return std::equal(a.Data().begin() + from, a.Data().begin() + to, b.Data().begin() + from);
}

// One access mode's expected write: the mode passed to Transfer, the header byte each block
// carries, and where the 128-byte blocks start and how many there are; User gives 0x0280 + 27 ×
// 128 = 0x1000, and Dealer and Factory give 0 + 32 × 128 = 0x1000.
struct WriteMode {
    const char* name;
    int accessMode;
    uint8_t header;
    int firstAddress;
    int blocks;
};

void PrintTo(const WriteMode& m, std::ostream* os) { *os << m.name; }

const WriteMode kWriteModes[] = {
    {"User", 0, 0x20, 0x0280, 27},
    {"Dealer", 1, 0x22, 0x0000, 32},
    {"Factory", 2, 0x22, 0x0000, 32},
};

class Write : public SimLink, public ::testing::WithParamInterface<WriteMode> {};

TEST_P(Write, SendsTheModesRangeWithChecksumsAndEndMark) {
    const WriteMode& m = GetParam();
    const Radio radio = MakeRadio();
    StartSim(radio.image);

    TQVmem doc = Edited(radio);
    TMap72 image = radio.image;
    // The image is passed by reference and comes back holding what was sent; on failure the single
    // message is printed.
    ASSERT_EQ(Transfer(kCloneWrite, doc, image, m.accessMode), kLinkOk) << events.OnlyMessage();
    EXPECT_EQ(events.OnlyMessage(), "Download is completed");
    EXPECT_TRUE(events.cancelDisabled);
    EXPECT_TRUE(events.reachedMax);
    StopSim();

    ASSERT_EQ(Seen().written.size(), static_cast<size_t>(m.blocks));
    for (int k = 0; k < m.blocks; ++k) {
        EXPECT_EQ(Seen().written[k].header, m.header) << k;
        // Blocks are contiguous; for example, User's last block, k = 26, starts at 0x0280 + 0xD00
        // = 0x0F80.
        EXPECT_EQ(Seen().written[k].address, m.firstAddress + 128 * k) << k;
    }
    EXPECT_EQ(Seen().endMarksReceived, 1);

    // The image the window takes back carries the channel checksums; the radio
    // holds exactly the bytes sent, and its own bytes elsewhere.
    EXPECT_TRUE(ChannelChecksumsValid(image));
    EXPECT_TRUE(ChannelChecksumsValid(RadioImage()));
    // The three ranges cover the whole image: the written range matches the returned image, and
    // the bytes below the first address and from 0x1000 on are still the radio's, including the
    // pattern MakeRadio wrote from 0x0FA0.
    EXPECT_TRUE(SameBytes(RadioImage(), image, m.firstAddress, 0x1000));
    EXPECT_TRUE(SameBytes(RadioImage(), radio.image, 0, m.firstAddress));
    EXPECT_TRUE(SameBytes(RadioImage(), radio.image, 0x1000, kImageSize));
    // The changes shown before the first block were exactly the ones made.
    EXPECT_EQ(events.confirmations, 1);
    // ConfirmWrite was shown the radio's image from before the write and, as the proposed write,
    // exactly what the radio ends up holding.
    EXPECT_TRUE(events.held == radio.image);
    EXPECT_TRUE(events.written == RadioImage());

    TQVmem written;
    TMap72 radioNow;
    radioNow.Assign(RadioImage());
    radioNow.Decode(written);
    EXPECT_TRUE(written.Channels == doc.Channels);
    // A dealer keeps the radio's identity bytes; a factory write sets them.
    const char* serial = m.accessMode == 2 ? "PCSIDE01" : "R7200001";
    EXPECT_EQ(written.SerialNumber, serial);
    // Dealer access writes from address 0, yet the returned image keeps the radio's first 0x1C
    // bytes.
    if (m.accessMode == 1) {
        EXPECT_TRUE(SameBytes(image, radio.image, 0, 0x1C));
    }
}

INSTANTIATE_TEST_SUITE_P(AccessModes, Write, ::testing::ValuesIn(kWriteModes),
                         [](const auto& info) { return info.param.name; });

// The radio's hardware against the document's: frequency type, TX power type,
// and the 100 W PA unit that makes the power type irrelevant.
struct ProductCase {
    const char* name;
    // Hardware for the simulated radio, passed to MakeRadio; the document being written always
    // comes from MakeRadio(1, 0, 0).
    int radioFrequency, radioPower, radioPa100;
    int accessMode;
    // answer is what AskYesNo returns; result and blocks are the expected Transfer result and the
    // number of blocks the radio records.
    bool answer;
    int result;
    size_t blocks;
};

void PrintTo(const ProductCase& c, std::ostream* os) { *os << c.name; }

// A different band or power type fails under user or dealer access without asking. A power
// difference on a radio with the 100 W PA set is let through and writes User's 27 blocks. Factory
// access asks instead, and Yes writes all 32.
const ProductCase kProductCases[] = {
    {"OtherBandUser", 2, 0, 0, 0, false, kLinkProductMismatch, 0},
    {"OtherPowerDealer", 1, 1, 0, 1, false, kLinkProductMismatch, 0},
    {"OtherPowerWith100WPa", 1, 1, 1, 0, false, kLinkOk, 27},
    {"FactoryAnswersNo", 2, 0, 0, 2, false, kLinkCancelled, 0},
    {"FactoryAnswersYes", 2, 0, 0, 2, true, kLinkOk, 32},
};

class Product : public SimLink, public ::testing::WithParamInterface<ProductCase> {};

TEST_P(Product, MismatchIsCaughtBeforeAnythingIsWritten) {
    const ProductCase& c = GetParam();
    const Radio radio = MakeRadio(c.radioFrequency, c.radioPower, c.radioPa100);
    StartSim(radio.image);

    const Radio mine = MakeRadio(1, 0, 0);
    TQVmem doc = mine.doc;
    TMap72 image = mine.image;
    events.answer = c.answer;
    EXPECT_EQ(Transfer(kCloneWrite, doc, image, c.accessMode), c.result);
    StopSim();
    EXPECT_EQ(Seen().written.size(), c.blocks);
    // Only factory access asks, whatever the answer leads to.
    EXPECT_EQ(events.questions.size(), c.accessMode == 2 ? 1u : 0u);
    if (!events.questions.empty()) {
        EXPECT_EQ(events.questions[0].text,
                  "Some of the product management parameters(frequency band/\r\n"
                  "destination/tx power type) are different.\r\n\r\n Change these parameters?");
    }

    if (c.result == kLinkProductMismatch) {
        EXPECT_EQ(events.OnlyMessage(),
                  "Some of the product management parameters(frequency band/\r\n"
                  "destination/tx power type) are different.\r\n\r\n"
                  " Upload the programming data from the HLM-7200 before\r\ndownloading.");
        EXPECT_EQ(events.messages[0].caption, "Warning");
        EXPECT_EQ(events.messages[0].icon, CloneMessage::Icon::Warning);
    }
    if (c.result == kLinkCancelled) {
        EXPECT_TRUE(events.messages.empty());
    }
    // The changes to write are shown only once the product checks passed.
    EXPECT_EQ(events.confirmations, c.result == kLinkOk ? 1 : 0);
    if (c.result != kLinkOk) {
        // Every failed or declined case leaves the radio's image as it was.
        EXPECT_TRUE(RadioImage() == radio.image);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Product, ::testing::ValuesIn(kProductCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(SimLink, ANakStopsTheWriteButEndMarkStillFollows) {
    const Radio radio = MakeRadio();
    // The simulator answers the third write block with a NAK, so two blocks are recorded as
    // written before it.
    StartSim(radio.image, {.faults = {.nakBlock = 3}});
    TQVmem doc = Edited(radio);
    TMap72 image = radio.image;
    EXPECT_EQ(Transfer(kCloneWrite, doc, image, 0), kLinkError);
    EXPECT_EQ(events.OnlyMessage(), "Download error");
    StopSim();
    EXPECT_EQ(Seen().written.size(), 2u);
    EXPECT_EQ(Seen().naksSent, 1);
    EXPECT_EQ(Seen().endMarksReceived, 1);
}

TEST_F(SimLink, AHangUpMidWriteEndsWithAnError) {
    const Radio radio = MakeRadio();
    // The line drops during the fifth write block, so four whole blocks reach the radio.
    StartSim(radio.image, {.faults = {.hangUpInWriteBlock = 5}});
    TQVmem doc = Edited(radio);
    TMap72 image = radio.image;
    EXPECT_EQ(Transfer(kCloneWrite, doc, image, 0), kLinkError);
    EXPECT_EQ(events.OnlyMessage(), "Download error");
    StopSim();
    EXPECT_EQ(Seen().written.size(), 4u);
}

TEST_F(SimLink, DecliningTheChangesWritesNothing) {
    const Radio radio = MakeRadio();
    StartSim(radio.image);
    TQVmem doc = Edited(radio);
    TMap72 image = radio.image;
    // ConfirmWrite will return false and decline the changes it is shown.
    events.write = false;
    EXPECT_EQ(Transfer(kCloneWrite, doc, image, 0), kLinkCancelled);
    StopSim();
    EXPECT_EQ(events.confirmations, 1);
    EXPECT_TRUE(events.messages.empty());
    // Cancel stays enabled, so disabling it comes only after the changes are confirmed.
    EXPECT_FALSE(events.cancelDisabled);
    EXPECT_TRUE(Seen().written.empty());
    EXPECT_EQ(Seen().endMarksReceived, 0);  // the write command never went out
    EXPECT_TRUE(RadioImage() == radio.image);
}

}  // namespace
