/*
 * Turns the CSV rows after the heading into ChannelPlans through a reader each format supplies.
 * Every non-blank row must have as many cells as the heading and name a channel not named before.
 * Reading stops at the first error, which becomes the plans' error.
 */
#include "exchange/channel_plan.h"

#include <map>

namespace exchange {

ChannelPlans ReadPlans(const std::vector<CsvRow>& rows, const RowReader& read) {
    ChannelPlans plans;
    // With no rows at all there is no heading, and the empty plans are returned.
    if (rows.empty()) return plans;
    const std::size_t headingCells = rows.front().cells.size();
    // Maps each channel to the file row that first named it, for the duplicate message.
    std::map<int, int> rowOfChannel;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const CsvRow& row = rows[r];
        if (row.Blank()) continue;
        if (row.cells.size() != headingCells) {
            plans.error = RowPlace(row.number) + std::to_string(row.cells.size()) + " cells where the heading row has " +
                          std::to_string(headingCells) + ".";
            return plans;
        }
        ChannelPlan plan;
        plan.row = row.number;
        bool leftOut = false;
        plans.error = read(row, plan, leftOut);
        if (!plans.error.empty()) return plans;
        // Left-out rows are only counted; they are not checked for duplicates.
        if (leftOut) {
            ++plans.extraRows;
            continue;
        }
        // If row 3 names channel 5 and row 9 names it again, the error is "Row 9: channel 5 is
        // already on row 3.".
        if (const auto [at, fresh] = rowOfChannel.emplace(plan.channel, row.number); !fresh) {
            plans.error = RowPlace(row.number) + "channel " + std::to_string(plan.channel) + " is already on row " +
                          std::to_string(at->second) + ".";
            return plans;
        }
        plans.plans.push_back(std::move(plan));
    }
    return plans;
}

}  // namespace exchange
