#pragma once
#include <string>
#include <vector>

#include "exchange/channel_plan.h"
#include "exchange/csv_table.h"

class TQVmem;

// CHIRP's channel list, the common exchange of hand-held and mobile radio
// programmers. Its rows describe a subscriber radio's memory: the radio receives
// Frequency and transmits Frequency plus or minus Offset (Duplex "+" or "-"), or
// Offset itself (Duplex "split"), or Frequency again (Duplex empty). The repeater
// sees the same channel the other way round: it transmits what radios receive
// and receives what they transmit.
namespace exchange {

// The heading row as written (CHIRP reads its columns by name).
std::vector<std::string> ChirpHeadings();
// A heading row naming "Location" and "Frequency" starts a CHIRP list.
bool IsChirpHeading(const std::vector<std::string>& heading);

// The channels in use as the radios that talk through the repeater see them. A
// channel whose tones the radios' columns cannot say is written as near as works
// or left out; notes say which.
std::string ChirpListText(const TQVmem& doc, std::vector<std::string>& notes);
// The rows from the heading row on, as the repeater's cells; rows with a Location
// past the last channel are counted and left out. Columns CHIRP writes that the
// repeater has no use for are passed over.
ChannelPlans ReadChirpList(const std::vector<CsvRow>& rows);

}  // namespace exchange
