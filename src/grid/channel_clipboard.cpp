/*
 * Keeps one whole channel aside for copy and paste in the grid, and commits the grid's channels to
 * the document. A copy always drops the channel held before.
 */
#include "grid/channel_clipboard.h"

#include <cstdio>

#include "grid/grid_rows.h"
#include "model/qvmem.h"

namespace grid {

std::string ChannelClipboard::CopyCell(const GridRows& rows, const TChannels& channels, int index, int col) {
    Clear();
    // Rows are indexed from 0 and channels numbered from 1, so row 0 is held as channel 1.
    if (col == Column::Number && rows.InUse(index)) Hold(channels.Items(index), index + 1);
    return rows.Text(index, col);
}

std::string ChannelPasteQuestion(int sourceChannel, int targetChannel) {
    char what[64];
    std::snprintf(what, sizeof what, "%2d data to Ch %2d", sourceChannel, targetChannel);
    return std::string("Do you copy Ch ") + what + " ?\r\n(Only visible columns)";
}

// With no line break, find_first_of gives npos and the whole text is kept.
std::string FirstClipboardLine(const std::string& text) { return text.substr(0, text.find_first_of("\r\n")); }

}  // namespace grid

// Equal channels return false before Assign, so an unchanged grid leaves the document untouched.
bool CommitGridChannels(const TChannels& grid, TQVmem& doc) {
    if (grid == doc.Channels) return false;
    doc.Channels.Assign(grid);
    return true;
}
