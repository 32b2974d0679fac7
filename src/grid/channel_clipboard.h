#pragma once
#include <string>

#include "grid/grid_columns.h"
#include "model/records.h"

class TQVmem;

namespace grid {

class GridRows;

// ChannelClipboard: one whole channel copied from the grid's number cell, with the
// number of the channel it came from; -1 while no whole channel is held.
class ChannelClipboard {
public:
    bool HoldsChannel() const { return source_ >= 0; }
    int SourceChannel() const { return source_; }
    const TChannel& Channel() const { return channel_; }
    void Clear() { source_ = -1; }
    void Hold(const TChannel& channel, int number) {
        channel_ = channel;
        source_ = number;
    }

    // Copy on a cell (no editor open): returns the text for the system clipboard;
    // on the number cell of a channel in use the whole channel is held as well.
    std::string CopyCell(const GridRows& rows, const TChannels& channels, int index, int col);
    // Paste on the number cell offers the held channel instead of the clipboard text.
    bool OffersChannelPaste(int col) const { return HoldsChannel() && col == Column::Number; }

private:
    TChannel channel_;
    int source_ = -1;
};

// The question asked before a whole channel is pasted (numbers 1-32).
std::string ChannelPasteQuestion(int sourceChannel, int targetChannel);

// Clipboard text as a cell takes it: the first line only, without its line break.
std::string FirstClipboardLine(const std::string& text);

}  // namespace grid

// The commit step: copies the grid's channels into the document when they differ.
// True when the document changed (the main window then sets Modified).
bool CommitGridChannels(const TChannels& grid, TQVmem& doc);
