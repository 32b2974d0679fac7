/*
 * Tests the CHIRP channel list exchange. Import reads a CSV written from the radios' side and
 * turns each row into the repeater's channel: receive and transmit swap, and the tone a radio
 * sends becomes the repeater's decode tone. Export does the reverse for the channels in use, with
 * a note for each tone setup the radios cannot express. ImportChannels returns a new channel list
 * and refuses the whole file for any bad row, naming the row and column. ExpectCells checks
 * imported channels through the grid's own cell texts.
 */
#include <gtest/gtest.h>

#include "exchange/channel_exchange.h"
#include "exchange/csv_table.h"
#include "exchange_fixture.h"
#include "grid/channel_cells.h"
#include "grid/grid_columns.h"

namespace {

using exchange::Format;
namespace Column = grid::Column;

// CHIRP's column order, which export writes as its first row.
const std::string kHeading =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,Mode,TStep,Skip,Comment";

std::string ChirpText(const TQVmem& doc) { return exchange::ExportChannels(doc, Format::Chirp).text; }

// The repeater's side of a channel as the grid shows it.
struct RepeaterCells {
    int number;
    const char *duplex, *width, *receive, *transmit, *decode, *encode, *dcsType;
};

// Channels are looked up by their 1-based number, and each cell is formatted as the grid shows it
// against doc, so non-standard tones resolve through that document.
void ExpectCells(const TChannels& channels, const TQVmem& doc, const RepeaterCells& c) {
    const TChannel& ch = channels.Items(c.number - 1);
    auto cell = [&](int col) { return grid::CellText(ch, c.number, col, doc); };
    EXPECT_EQ(ch.InUse, 1) << c.number;
    EXPECT_EQ(cell(Column::Duplex), c.duplex) << c.number;
    EXPECT_EQ(cell(Column::WideNarrow), c.width) << c.number;
    EXPECT_EQ(cell(Column::Receive), c.receive) << c.number;
    EXPECT_EQ(cell(Column::Transmit), c.transmit) << c.number;
    EXPECT_EQ(cell(Column::DecodeTone), c.decode) << c.number;
    EXPECT_EQ(cell(Column::EncodeTone), c.encode) << c.number;
    EXPECT_EQ(cell(Column::DcsType), c.dcsType) << c.number;
}

// A radio on 146.94 with duplex "-" and offset 0.6 transmits on 146.34, so the repeater receives
// there and sends on 146.94. "split" reads the offset column as the radio's transmit frequency,
// and an empty duplex gives the repeater no split. Tone puts rToneFreq on the decode side only,
// while TSQL uses cToneFreq both ways. DTCS reads "23" as D-023. Polarity RR gives DCS type B and
// NN gives A. FM is wide and NFM narrow.
TEST(ChirpList, EachDuplexAndToneModeFromTheRadiosSide) {
    const TQVmem doc = GridTestDocument();
    // CHIRP's own columns past Comment are passed over.
    const std::string text = ListText({
        kHeading + ",URCALL,RPT1CALL",
        "1,TALK,146.520000,,0.000000,,88.5,88.5,023,NN,FM,5.00,,,,",
        "2,MINUS,146.940000,-,0.600000,Tone,100.0,88.5,023,NN,NFM,5.00,,,,",
        "3,PLUS,147.000000,+,0.600000,TSQL,88.5,123.0,023,NN,FM,5.00,,,,",
        "4,SPLIT,147.500000,split,144.500000,DTCS,88.5,88.5,23,NN,NFM,5.00,S,,,",
        "6,REV,146.700000,-,0.600000,DTCS,88.5,88.5,754,RR,FM,12.50,,\"a, comment\",,",
        "8,NSTD,146.700000,-,0.600000,Tone,234.5,88.5,023,NN,FM,5.00,,,,",
    });
    const exchange::ImportResult imported = exchange::ImportChannels(text, doc);
    ASSERT_TRUE(imported.ok) << imported.message;
    EXPECT_EQ(imported.format, Format::Chirp);
    const RepeaterCells expected[] = {
        {1, "-", "W", "146.52000", "146.52000", "-------", "-------", "A"},
        {2, "v", "N", "146.34000", "146.94000", "C-100.0", "-------", "A"},
        {3, "v", "W", "147.60000", "147.00000", "C-123.0", "C-123.0", "A"},
        {4, "v", "N", "144.50000", "147.50000", "D-023", "D-023", "A"},
        {6, "v", "W", "146.10000", "146.70000", "D-754", "D-754", "B"},
        {8, "v", "W", "146.10000", "146.70000", "C-234.5", "-------", "A"},  // a non-standard tone the document holds
    };
    for (const RepeaterCells& c : expected) ExpectCells(imported.channels, doc, c);
    // What CHIRP has no column for stays as the document has it.
    EXPECT_EQ(imported.channels.Items(1).TxPower, doc.Channels.Items(1).TxPower);
    // Location 5 is not in the list, so channel 5 stays whole as the document holds it.
    EXPECT_EQ(imported.channels.Items(4), doc.Channels.Items(4));
}

// Only channels in use appear, each written from the radios' side. Channel 3's 3 MHz split is
// written as "-" with offset 3.000000. No note appears, because every channel has a tone setup the
// radios can express.
TEST(ChirpList, ExportWritesTheRadiosSideOfTheChannelsInUse) {
    const exchange::ExportResult exported = exchange::ExportChannels(PlanDocument(), Format::Chirp);
    EXPECT_EQ(exported.text, ListText({
                                 kHeading,
                                 "1,RPT01,146.940000,-,0.600000,Tone,100.0,88.5,023,NN,FM,5.00,,",
                                 "2,RPT02,147.000000,+,0.600000,TSQL,88.5,123.0,023,NN,NFM,5.00,,",
                                 "3,RPT03,147.500000,-,3.000000,DTCS,88.5,88.5,023,NN,NFM,5.00,,",
                                 "5,RPT05,146.520000,,0.000000,,88.5,88.5,023,NN,FM,5.00,,",
                                 "7,RPT07,146.700000,-,0.600000,DTCS,88.5,88.5,754,RR,FM,5.00,,",
                             }));
    EXPECT_TRUE(exported.notes.empty());
}

// Importing the document's own export must report no change.
TEST(ChirpList, ExportThenImportChangesNothing) {
    const TQVmem doc = PlanDocument();
    const exchange::ImportResult same = exchange::ImportChannels(ChirpText(doc), doc);
    ASSERT_TRUE(same.ok) << same.message;
    EXPECT_FALSE(same.changed);

    // Onto a document with other channels: the channels in use come back as the radios see them.
    TQVmem other = GridTestDocument();
    const exchange::ImportResult imported = exchange::ImportChannels(ChirpText(doc), other);
    ASSERT_TRUE(imported.ok) << imported.message;
    other.Channels = imported.channels;
    EXPECT_EQ(ChirpText(other), ChirpText(doc));
}

// Channel 1 only encodes, so it is written without tones. Channel 2 decodes 123.0 but encodes DCS,
// so the radios get Tone 123.0, the tone that opens the repeater. Channel 3 has DCS in and nothing
// out, so it is left out of the list. Each of these cases adds one note, in channel order.
TEST(ChirpList, ToneCombinationsTheRadiosCannotSayAreNoted) {
    TQVmem doc = PlanDocument();
    TChannel& one = doc.Channels.Items(0);  // encodes only
    one.DecodeToneKind = 0;
    one.EncodeToneKind = 1;
    TChannel& two = doc.Channels.Items(1);  // decodes 123.0, encodes DCS 023
    two.EncodeToneKind = 2;
    two.EncodeToneCode = 1;
    TChannel& three = doc.Channels.Items(2);  // DCS 023 in, none out
    three.EncodeToneKind = 0;
    const exchange::ExportResult exported = exchange::ExportChannels(doc, Format::Chirp);
    const exchange::CsvRead read = exchange::ReadCsv(exported.text);
    ASSERT_EQ(read.rows.size(), 5u);  // heading and channels 1, 2, 5 and 7
    EXPECT_EQ(read.rows[1].cells[5], "");      // no tones
    EXPECT_EQ(read.rows[2].cells[5], "Tone");  // the radios still send what opens the repeater
    EXPECT_EQ(read.rows[2].cells[6], "123.0");
    EXPECT_EQ(read.rows[3].cells[0], "5");
    ASSERT_EQ(exported.notes.size(), 3u);
    EXPECT_EQ(exported.notes[0], "Channel 1 encodes C-100.0 but decodes no tone: written without tones.");
    EXPECT_NE(exported.notes[2].find("Channel 3 decodes D-023 but encodes no tone"), std::string::npos);
    EXPECT_NE(exported.notes[2].find("left out"), std::string::npos);
}

// Locations 33 to 40 make 8 rows past the last channel. Without skipExtra the import fails, puts
// the count in extraRows and returns the document's channels. With skipExtra, channels 1-32 are
// taken, all in use and narrow because every row says NFM.
TEST(ChirpList, ChannelsPastTheLastAreCountedAndLeftOutOnRequest) {
    const TQVmem doc = GridTestDocument();
    std::vector<std::string> lines{kHeading};
    for (int location = 1; location <= 40; ++location)
        lines.push_back(std::to_string(location) + ",CH,146.520000,,0.000000,,88.5,88.5,023,NN,NFM,5.00,,");
    const std::string text = ListText(lines);

    const exchange::ImportResult refused = exchange::ImportChannels(text, doc);
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.extraRows, 8);
    EXPECT_EQ(refused.message, "The file has 8 rows with a Location above 32; the repeater has channels 1-32 only.");
    EXPECT_EQ(refused.channels, doc.Channels);

    const exchange::ImportResult taken = exchange::ImportChannels(text, doc, {.skipExtra = true});
    ASSERT_TRUE(taken.ok) << taken.message;
    for (int index = 0; index < 32; ++index) {
        EXPECT_EQ(taken.channels.Items(index).InUse, 1) << index;
        EXPECT_EQ(taken.channels.Items(index).WideNarrow, 0) << index;
    }
}

TEST(ChirpList, AFileTheRepeaterCannotTakeChangesNothingAndSaysWhere) {
    const TQVmem doc = GridTestDocument();
    const std::string good = "1,A,146.940000,-,0.600000,Tone,100.0,88.5,023,NN,FM,5.00,,";
    const std::pair<std::string, std::string> refusals[] = {
        {"2,B,446.000000,,0.000000,,88.5,88.5,023,NN,FM,5.00,,",
         "Row 3, column Frequency: 446.00000 MHz is outside the band, 136.00000-174.00000 MHz."},
        {"2,B,136.100000,-,0.600000,,88.5,88.5,023,NN,FM,5.00,,",
         "Row 3, column Offset: 135.50000 MHz is outside the band, 136.00000-174.00000 MHz."},
        {"2,B,146.940000,off,0.000000,,88.5,88.5,023,NN,FM,5.00,,",
         "Row 3, column Duplex: \"off\" is refused: a radio that may not transmit cannot talk through the repeater."},
        {"2,B,146.940000,-,0.600000,,88.5,88.5,023,NN,AM,5.00,,", "Row 3, column Mode: \"AM\" is not FM or NFM."},
        {"2,B,146.940000,-,0.600000,Tone,66.6,88.5,023,NN,FM,5.00,,", "Row 3, column rToneFreq: \"66.6\" is not a tone."},
        {"2,B,146.940000,-,0.600000,DTCS,88.5,88.5,018,NN,FM,5.00,,", "Row 3, column DtcsCode: \"018\" is not a DCS code."},
        {"2,B,146.940000,-,0.600000,DTCS,88.5,88.5,023,NR,FM,5.00,,",
         "Row 3, column DtcsPolarity: \"NR\" mixes normal and reversed: the repeater's channel has one DCS type."},
        {"2,B,146.940000,-,0.600000,Cross,88.5,88.5,023,NN,FM,5.00,,",
         "Row 3, column Tone: \"Cross\" (cross tones) is not taken: the repeater's channel takes Tone, TSQL or DTCS."},
        {"0,B,146.940000,-,0.600000,,88.5,88.5,023,NN,FM,5.00,,", "Row 3, column Location: \"0\" is not a channel (1-32)."},
        {"1,B,146.940000,-,0.600000,,88.5,88.5,023,NN,FM,5.00,,", "Row 3: channel 1 is already on row 2."},
        {"2,B,146.940000,-,0.6,\"NN,FM,5.00,,", "Row 3: a quoted cell is not closed."},
    };
    for (const auto& [row, message] : refusals) {
        const exchange::ImportResult imported = exchange::ImportChannels(ListText({kHeading, good, row}), doc);
        EXPECT_FALSE(imported.ok) << message;
        EXPECT_EQ(imported.message, message);
        EXPECT_EQ(imported.channels, doc.Channels) << message;
    }
}

}  // namespace
