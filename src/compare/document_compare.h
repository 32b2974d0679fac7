#pragma once
// compare/: the differences between two documents as a user reads them, from the
// editors' field tables, the grid's cell texts and the image's bytes; the dialog
// that lists them is in widgets/.
#include <string>
#include <vector>

class TMap;

// The differences between two documents as a user reads them. One engine for
// every face: qv72-cli diff/write/verify, File > Compare with File, the write's
// "Changes to write" and Radio > Compare with Radio.
namespace compare {

struct Difference {
    std::string key;     // where: "common.edtVol", "channel 5", "byte 0x0ABC"
    std::string label;   // what: the editor's label or the grid's heading; empty for a byte
    std::string before;  // as the first document shows it: "12.5 V", "465.00000", "0x00"
    std::string after;   // as the second shows it
};

// Every difference between two clone images, in image order: a settings editor's
// field with both display texts, a channel's grid cell with both cell texts, and
// every byte whose change no field or cell shows, with both values. Empty when
// the images are the same byte for byte.
std::vector<Difference> CompareImages(const TMap& before, const TMap& after);

// "common.edtVol  Voltage Alert Lvl: 12.5 V -> 13.0 V", "byte 0x0ABC: 0x00 -> 0xFF".
std::string DifferenceLine(const Difference& d);
// The lines, each ended by a line break.
std::string DifferenceText(const std::vector<Difference>& differences);

// What the faces say when nothing differs, and the write's question.
inline constexpr const char* kChangesToWriteCaption = "Changes to write";
inline constexpr const char* kAlreadyHoldsText = "The repeater already holds this data.";
inline constexpr const char* kHoldsDocumentText = "The repeater holds this document.";
inline constexpr const char* kNothingWrittenText = "Nothing was written to the repeater.";
inline constexpr const char* kCompareNowQuestion = "Compare the repeater with the document now?";

// The words of the channel number cell, whose in-use state the grid shows by its colour.
inline constexpr const char* kInUseText = "in use";
inline constexpr const char* kNotInUseText = "not in use";

}  // namespace compare
