/*
 * Tests the channel list in QV72's own column layout. ExportChannels writes every channel with one
 * column per grid data column. ImportChannels reads such a list through the grid's cell rules onto
 * a copy of a document's channels. The tests check headings and cell texts, and that exporting
 * then importing leaves the encoded image byte for byte. They check that a list carries over to
 * another document and that a partial list in any column order changes only the cells it names. A
 * refused cell must leave the channels untouched and name its row and column.
 */
#include <gtest/gtest.h>

#include "exchange/channel_exchange.h"
#include "exchange/csv_table.h"
#include "exchange_fixture.h"
#include "grid/channel_cells.h"
#include "grid/grid_columns.h"
#include "image/map72.h"

namespace {

using exchange::Format;
namespace Column = grid::Column;

// Only the text of the export result is needed here.
std::string Qv72Text(const TQVmem& doc) { return exchange::ExportChannels(doc, Format::Qv72).text; }

// Takes the 1-based channel number, so it reads Items(number - 1). The grid's own text is the
// yardstick the list is measured against.
std::string Cell(const TChannels& channels, int number, int col, const TQVmem& doc) {
    return grid::CellText(channels.Items(number - 1), number, col, doc);
}

TEST(Qv72List, EveryChannelEveryGridColumnAsTheGridShowsIt) {
    const TQVmem doc = PlanDocument();
    const exchange::CsvRead read = exchange::ReadCsv(Qv72Text(doc));
    // The heading row plus one row for each of the 32 channels, whether in use or not.
    ASSERT_EQ(read.rows.size(), 33u);
    const auto& heading = read.rows[0].cells;
    // "Channel" comes first, then one heading for each grid column from kFirstDataColumn through
    // kLastColumn, with "In use" the first of them. Grid column c therefore lands at index 1 + c -
    // kFirstDataColumn.
    ASSERT_EQ(heading.size(), 2u + grid::kLastColumn - grid::kFirstDataColumn);
    EXPECT_EQ(heading[0], "Channel");
    EXPECT_EQ(heading[1], "In use");
    EXPECT_EQ(heading[2], "DUP");
    EXPECT_EQ(heading[1 + Column::Receive - grid::kFirstDataColumn], "Frequency Receive");
    EXPECT_EQ(heading[1 + Column::DecodeTone - grid::kFirstDataColumn], "SUB AUDIO Dec");
    // Row 0 is the heading, so rows[2] is channel 2. Its CW ID, which holds a comma and quotes,
    // must come back as one cell.
    const auto& two = read.rows[2].cells;
    EXPECT_EQ(two[0], "2");
    EXPECT_EQ(two[1], "v");
    EXPECT_EQ(two[1 + Column::Receive - grid::kFirstDataColumn], "147.60000");
    EXPECT_EQ(two[1 + Column::EncodeTone - grid::kFirstDataColumn], "C-123.0");
    EXPECT_EQ(two[1 + Column::CwId - grid::kFirstDataColumn], "DE K1ABC, \"R\"");
    EXPECT_EQ(two[1 + Column::CwInterval - grid::kFirstDataColumn], "00:30");
    // rows[4] is channel 4, whose CW ID is left off, so its interval shows the placeholder instead
    // of a time.
    EXPECT_EQ(read.rows[4].cells[1 + Column::CwInterval - grid::kFirstDataColumn], "-----");
    EXPECT_EQ(read.rows[9].cells[1], "-");  // channel 9, not in use, is written all the same
}

TEST(Qv72List, ExportThenImportChangesNothing) {
    const TQVmem doc = PlanDocument();
    const std::string text = Qv72Text(doc);
    // The unchanged export is imported onto the same document. It must be recognised as Qv72 and
    // report nothing changed.
    const exchange::ImportResult imported = exchange::ImportChannels(text, doc);
    ASSERT_TRUE(imported.ok) << imported.message;
    EXPECT_EQ(imported.format, Format::Qv72);
    EXPECT_FALSE(imported.changed);
    // Comparing encoded images rather than the channel lists also catches fields that no grid
    // column shows.
    TQVmem after = doc;
    after.Channels = imported.channels;
    TMap72 before, image;
    before.Encode(doc);
    image.Encode(after);
    EXPECT_TRUE(image.Data() == before.Data());
}

TEST(Qv72List, ImportedOntoAnotherDocumentTheListComesOutAgain) {
    const TQVmem source = PlanDocument();
    TQVmem target = GridTestDocument();
    const exchange::ImportResult imported = exchange::ImportChannels(Qv72Text(source), target);
    ASSERT_TRUE(imported.ok) << imported.message;
    // The target is a fresh test document, so the import changes it. Equal exports afterwards show
    // that every field the list shows was carried over.
    EXPECT_TRUE(imported.changed);
    target.Channels = imported.channels;
    EXPECT_EQ(Qv72Text(target), Qv72Text(source));
}

TEST(Qv72List, CellsGoThroughTheGridsRules) {
    const TQVmem doc = PlanDocument();
    // Columns in any order, most left out; typed values are converted as the editor does.
    const std::string text = ListText({
        "CW ID WPM,Channel,Frequency Transmit,In use,Rpt/Base,DUP",
        "3,2,146.5213,v,R,v",
        "60,9,\"146,50625\",v,B,-",
    });
    // The list names six columns in shuffled order. Every cell it leaves out keeps the document's
    // value.
    const exchange::ImportResult imported = exchange::ImportChannels(text, doc);
    ASSERT_TRUE(imported.ok) << imported.message;
    const TChannels& after = imported.channels;
    // A typed speed of 3 shows as 5 and 60 as 50, so a speed out of range is brought into range
    // instead of refused.
    EXPECT_EQ(Cell(after, 2, Column::CwSpeed, doc), "5");
    // Channel 9's "146,50625" is read with its decimal comma as a point and kept at 146.50625.
    EXPECT_EQ(Cell(after, 2, Column::Transmit, doc), "146.52000");  // the 5 kHz raster
    EXPECT_EQ(Cell(after, 2, Column::RepeatBase, doc), "R");
    EXPECT_EQ(Cell(after, 2, Column::Scan, doc), "-");  // repeating takes the channel out of the scan
    EXPECT_EQ(Cell(after, 2, Column::DecodeTone, doc), "C-123.0");  // not in the file: as it was
    // "v" under In use puts channel 9 in use. TxPower stays 0 because the list has no TX Pwr
    // column.
    EXPECT_EQ(after.Items(8).InUse, 1);
    EXPECT_EQ(Cell(after, 9, Column::CwSpeed, doc), "50");
    EXPECT_EQ(Cell(after, 9, Column::Transmit, doc), "146.50625");
    EXPECT_EQ(after.Items(8).TxPower, 0);
}

TEST(Qv72List, AChannelOutOfUseTakesItsCellsAndStaysOut) {
    const TQVmem doc = PlanDocument();
    // Both channels are marked "-" yet take their TX Pwr cells. Channel 9's H becomes 2 and
    // channel 5's M becomes 1.
    const exchange::ImportResult imported =
        exchange::ImportChannels(ListText({"Channel,In use,TX Pwr", "9,-,H", "5,-,M"}), doc);
    ASSERT_TRUE(imported.ok) << imported.message;
    EXPECT_EQ(imported.channels.Items(8).InUse, 0);
    EXPECT_EQ(imported.channels.Items(8).TxPower, 2);
    EXPECT_EQ(imported.channels.Items(4).InUse, 0);
    EXPECT_EQ(imported.channels.Items(4).TxPower, 1);
}

// The lines of a list and the exact message its import must give.
struct Refusal {
    std::vector<std::string> lines;
    std::string message;
};

TEST(Qv72List, AFileTheGridRefusesChangesNothingAndSaysWhere) {
    const TQVmem doc = PlanDocument();
    // Earlier rows that the grid takes are undone with the refusal of a later one.
    const Refusal refusals[] = {
        {{"Channel,TX Pwr,SUB AUDIO Dec", "1,L,C-67.0", "7,M,C-66.6"},
         "Row 3, column SUB AUDIO Dec: \"C-66.6\" is not a tone."},
        {{"Channel,SUB AUDIO Enc", "2,D-018"}, "Row 2, column SUB AUDIO Enc: \"D-018\" is not a DCS code."},
        {{"Channel,W/N,CMPD", "5,W,v"}, "Row 2, column CMPD: \"v\" is refused while W/N is W."},
        {{"Channel,DUP,Rpt/Base", "1,-,R"}, "Row 2, column Rpt/Base: \"R\" is refused while DUP is -."},
        {{"Channel,TX Pwr", "3,X"}, "Row 2, column TX Pwr: \"X\" is not one of L, M, H."},
        {{"Channel,Frequency Receive", "3,146.5.2"}, "Row 2, column Frequency Receive: \"146.5.2\" is not a frequency in MHz."},
        {{"Channel,Frequency Receive", "3,446.00000"},
         "Row 2, column Frequency Receive: 446.00000 MHz is outside the band, 136.00000-174.00000 MHz."},
        {{"Channel,CW ID MDLY", "3,"}, "Row 2, column CW ID MDLY: \"\" is not a whole number."},
        {{"Channel,CW ID Enb,CW ID IntT", "3,v,01:10:00"},  // a spreadsheet's time of day
         "Row 2, column CW ID IntT: \"01:10:00\" is longer than the 5 characters the cell takes."},
        {{"Channel,CW ID CWID", "3,K1ABC!"}, "Row 2, column CW ID CWID: \"K1ABC!\" holds a character CW cannot send."},
        {{"Channel,DSHT", "3,0.5"}, "Row 2, column DSHT: \"0.5\" is not one of Def, 0.4, 0.6, 0.8, 1.6, 2.0, 4.0, 6.0, 8.0, 10.0."},
        {{"Channel,In use", "1,-"}, "Row 2, column In use: channel 1 is always in use."},
        {{"Channel,In use", "4,yes"}, "Row 2, column In use: \"yes\" is not one of v, -."},
        {{"Channel,DUP", "33,v"}, "Row 2, column Channel: \"33\" is not a channel (1-32)."},
        {{"Channel,DUP", "4,v", "4,-"}, "Row 3: channel 4 is already on row 2."},
        {{"Channel,DUP", "4,v,W"}, "Row 2: 3 cells where the heading row has 2."},
        {{"Channel,Frequency,Color,DUP", "4,1,2,v"}, "Unknown columns: \"Frequency\", \"Color\"."},
        {{"DUP,W/N,Channel,DUP", "v,W,4,v"}, "The column \"DUP\" appears twice."},
        {{"Channel,DUP", "4,v", "5,\"v"}, "Row 3: a quoted cell is not closed."},
        {{"Channel,DUP"}, "The file holds no channels."},
        {{}, "The file is empty."},
        {{"", " , "}, "The file is empty."},
        {{"Chan,DUP", "4,v"},
         "The file is no channel list: its first row names neither QV72's columns (Channel, In use, DUP, ...) nor "
         "CHIRP's (Location, Frequency, ...)."},
    };
    // Row numbers count the heading as row 1. In the first case, row 2 (channel 1) is accepted
    // before row 3 is refused, yet the channels must still equal the document's. A refusal
    // therefore discards every earlier row of the same file.
    for (const Refusal& r : refusals) {
        const exchange::ImportResult imported = exchange::ImportChannels(ListText(r.lines), doc);
        EXPECT_FALSE(imported.ok) << r.message;
        EXPECT_EQ(imported.message, r.message);
        EXPECT_EQ(imported.channels, doc.Channels) << r.message;
    }
}

TEST(ChannelFile, AFileThatCannotBeReadIsRefused) {
    const TQVmem doc = PlanDocument();
    // The refusal message must include the path it could not read.
    const exchange::ImportResult missing = exchange::ImportChannelFile("/nonexistent/plan.csv", doc);
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.message.find("/nonexistent/plan.csv"), std::string::npos) << missing.message;
}

}  // namespace
