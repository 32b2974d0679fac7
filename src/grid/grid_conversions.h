#pragma once
#include <string>

class TQVmem;

// What a typed value becomes when the cell editor commits: the conversion never
// refuses a text, it corrects it (clamps, rounds, snaps to the channel raster).
namespace grid {

// The converted text of a typed column (frequencies, squelch, the CW ID figures); other
// columns keep the text.
std::string ConvertTyped(int col, const std::string& text, const TQVmem& doc);

// A frequency entered in megahertz, snapped to the channel raster and kept within the band.
long long EnteredFrequencyHertz(const std::string& text, const TQVmem& doc);
// "mm:ss" from 00:30 to 90:00 in steps of ten seconds.
std::string IntervalEntry(const std::string& text);

// The key filter of a typed column: the character to put into the editor, or '\0'.
// Only printable characters count; the CW ID column upper-cases letters.
char AcceptKey(int col, char c);
// The characters of a pasted text that an open editor of the column takes.
std::string EditorPasteText(int col, const std::string& text);

// Squelch level preset for a receive frequency, interpolated between the
// document's five alignment points and their wide or narrow squelch levels.
int PresetSquelchLevel(const TQVmem& doc, long long receiveHertz, bool wide);

}  // namespace grid
