/*
 * Exports channel lists and imports them. An import reads the CSV and picks QV72 or CHIRP by the
 * heading row, which is the first non-blank row. The rows become channel plans, and each plan is
 * replayed onto a copy of the document's channels through grid::GridRows, as typing would,
 * stopping at the first refusal. The document is only read; the caller receives the changed
 * channels in ImportResult, or on refusal the document's own channels.
 */
#include "exchange/channel_exchange.h"

#include <algorithm>

#include "exchange/chirp_list.h"
#include "exchange/csv_table.h"
#include "exchange/qv72_list.h"
#include "files/safe_files.h"
#include "files/text_rules.h"
#include "grid/channel_cells.h"
#include "grid/grid_rows.h"
#include "model/qvmem.h"

namespace exchange {

namespace {

// A frequency outside the document's band is refused, where typing would clamp it to
// the band's edge: in a file it is no slip of a key but a channel plan for another unit.
std::string OutsideBand(const CellWish& wish, const TQVmem& doc) {
    // Only the two frequency columns are band-checked.
    if (wish.col != grid::Column::Receive && wish.col != grid::Column::Transmit) return "";
    // When both edges are 0, the band was never set and nothing is refused here.
    if (doc.BandLowerEdge == 0 && doc.BandUpperEdge == 0) return "";  // a document whose band was never set
    std::string number;
    long long hertz = 0;
    // Text that is not a decimal in MHz passes here, so that EnterText refuses it with its own
    // reason.
    if (!DecimalText(wish.text, number) || !grid::MegahertzTextToHertz(number, hertz)) return "";  // the grid says why
    // Both edges are inclusive.
    if (hertz >= doc.BandLowerEdge && hertz <= doc.BandUpperEdge) return "";
    return grid::HertzToMegahertzText(hertz) + " MHz is outside the band, " +
           grid::HertzToMegahertzText(doc.BandLowerEdge) + "-" + grid::HertzToMegahertzText(doc.BandUpperEdge) + " MHz.";
}

// Enters each plan into the grid's rows over channels; the first refusal, or "".
std::string Apply(const std::vector<ChannelPlan>& plans, const TQVmem& doc, TChannels& channels) {
    grid::GridRows rows(channels, doc);
    for (const ChannelPlan& plan : plans) {
        // Plans number channels from 1; grid rows count from 0.
        const int index = plan.channel - 1;
        // A plan with no in-use wish keeps the channel's current state.
        const bool inUse = plan.inUse.value_or(rows.InUse(index));
        // Channel 1 may not be taken out of use. If it is already out of use, a plan that leaves
        // it so passes.
        if (index == 0 && !inUse && rows.InUse(index))
            return CellPlace(plan.row, plan.inUseSource) + "channel 1 is always in use.";
        // The grid changes only channels in use: one taken out of use is changed first.
        if (!rows.InUse(index)) rows.DoubleClick(index, grid::Column::Number);
        for (const CellWish& wish : plan.cells) {
            // A cell whose text already matches is not band-checked, so an out-of-band frequency
            // the channel already holds does not refuse the file.
            const bool same = rows.Text(index, wish.col) == wish.text;
            if (const std::string outside = same ? "" : OutsideBand(wish, doc); !outside.empty())
                return CellPlace(plan.row, wish.source) + outside;
            // Cells are entered in the plan's order, because the grid's cross-field rules look at
            // the columns to the left.
            const grid::CellEntry entry = rows.EnterText(index, wish.col, wish.text);
            if (!entry.refusal.empty())
                return CellPlace(plan.row, wish.source) + Quoted(wish.fileText) + " " + entry.refusal + ".";
        }
        // A channel that was put in use only to be edited goes back out of use; the same Number
        // double-click toggles it.
        if (!inUse && rows.InUse(index)) rows.DoubleClick(index, grid::Column::Number);
    }
    return "";
}

// result keeps whatever channels it carries, which at each call site are the document's own.
ImportResult Refused(ImportResult result, std::string message) {
    result.ok = false;
    result.message = std::move(message);
    return result;
}

}  // namespace

const char* FormatName(Format format) { return format == Format::Chirp ? "CHIRP CSV" : "QV72 channels"; }

ExportResult ExportChannels(const TQVmem& doc, Format format) {
    ExportResult result;
    // Only the CHIRP writer produces notes.
    result.text = format == Format::Chirp ? ChirpListText(doc, result.notes) : Qv72ListText(doc);
    return result;
}

std::string ExtraRowsMessage(int rows) {
    return "The file has " + std::to_string(rows) + (rows == 1 ? " row" : " rows") +
           " with a Location above 32; the repeater has channels 1-32 only.";
}

ImportResult ImportChannels(std::string_view text, const TQVmem& doc, ImportOptions options) {
    ImportResult result;
    // Set first, so that every refusal below hands back the document's own channels.
    result.channels = doc.Channels;
    CsvRead csv = ReadCsv(text);
    if (!csv.error.empty()) return Refused(result, csv.error + ".");
    // The heading row is the first that is not blank.
    const auto heading = std::find_if(csv.rows.begin(), csv.rows.end(), [](const CsvRow& r) { return !r.Blank(); });
    if (heading == csv.rows.end()) return Refused(result, "The file is empty.");
    // The copy starts at the heading, so ReadPlans sees the heading as its first row.
    const std::vector<CsvRow> rows(heading, csv.rows.end());
    ChannelPlans plans;
    // The QV72 heading is tested first; format then keeps its default, Qv72.
    if (IsQv72Heading(heading->cells)) {
        plans = ReadQv72List(rows);
    } else if (IsChirpHeading(heading->cells)) {
        result.format = Format::Chirp;
        plans = ReadChirpList(rows);
    } else {
        return Refused(result, "The file is no channel list: its first row names neither QV72's columns (Channel, In use, "
                               "DUP, ...) nor CHIRP's (Location, Frequency, ...).");
    }
    if (!plans.error.empty()) return Refused(result, plans.error);
    if (plans.plans.empty()) return Refused(result, "The file holds no channels.");
    // Plans are applied to a copy, so a refusal part way through leaves nothing changed.
    TChannels channels = doc.Channels;
    if (const std::string refusal = Apply(plans.plans, doc, channels); !refusal.empty()) return Refused(result, refusal);
    // Extra rows refuse the file only after everything else has applied cleanly, so extraRows is
    // set only when a retry with skipExtra will succeed.
    if (plans.extraRows > 0 && !options.skipExtra) {
        result.extraRows = plans.extraRows;
        return Refused(result, ExtraRowsMessage(plans.extraRows));
    }
    result.ok = true;
    result.changed = !(channels == doc.Channels);
    result.channels = channels;
    return result;
}

ImportResult ImportChannelFile(const std::string& path, const TQVmem& doc, ImportOptions options) {
    std::string bytes, reason;
    bool longer = false;
    // At most the limit is read; longer reports that the file holds more.
    const ReadOutcome read = ReadRegularFile(path, kChannelFileLimit, bytes, longer, &reason);
    ImportResult result;
    result.channels = doc.Channels;
    if (read != ReadOutcome::Ok) return Refused(result, FileReadErrorMessage(path, reason));
    if (longer) return Refused(result, "The file is too long for a channel list (more than 4 MB).");
    return ImportChannels(bytes, doc, options);
}

}  // namespace exchange
