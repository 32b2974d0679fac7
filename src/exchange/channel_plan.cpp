#include "exchange/channel_plan.h"

namespace exchange {

std::string RowLengthError(const CsvRow& row, std::size_t headingCells) {
    if (row.cells.size() == headingCells) return "";
    return RowPlace(row.number) + std::to_string(row.cells.size()) + " cells where the heading row has " +
           std::to_string(headingCells) + ".";
}

std::string ChannelRows::Claim(int channel, int row) {
    const auto [at, fresh] = rowOf_.emplace(channel, row);
    if (fresh) return "";
    return RowPlace(row) + "channel " + std::to_string(channel) + " is already on row " + std::to_string(at->second) + ".";
}

}  // namespace exchange
