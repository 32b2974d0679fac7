#pragma once
#include <string>
#include <vector>

#include "exchange/channel_plan.h"
#include "exchange/csv_table.h"

class TQVmem;

// QV72's own channel list: a row per channel, 1-32, in use or not; a column
// "Channel", a column "In use" ("v" or "-"), then one per grid column, headed by
// the column's heading path and holding the cell's text as the grid shows it.
namespace exchange {

inline constexpr const char* kChannelHeading = "Channel";
inline constexpr const char* kInUseHeading = "In use";

// The heading row as written.
std::vector<std::string> Qv72Headings();
// A heading row naming "Channel" starts a QV72 list.
bool IsQv72Heading(const std::vector<std::string>& heading);

// The whole list: heading row and the 32 channels.
std::string Qv72ListText(const TQVmem& doc);
// The rows from the heading row on. Columns may come in any order or be left out;
// a column the grid does not have is refused.
ChannelPlans ReadQv72List(const std::vector<CsvRow>& rows);

}  // namespace exchange
