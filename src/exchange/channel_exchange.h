#pragma once
// exchange/: channel lists as comma-separated files, QV72's own columns and
// CHIRP's: the CSV rules, each format's columns, and the import that enters a
// list through the grid's rules, whole or not at all.
#include <string>
#include <string_view>
#include <vector>

#include "model/records.h"

class TQVmem;

// Channels to and from comma-separated files: QV72's own list (every grid column
// of every channel) and CHIRP's (the channels in use, from the radios' side).
// Whatever a file asks goes through the grid's own rules, as typing and pasting
// do, and a file is taken whole or not at all.
namespace exchange {

enum class Format { Qv72, Chirp };

// "QV72 channels", "CHIRP CSV".
const char* FormatName(Format format);

struct ExportResult {
    std::string text;
    std::vector<std::string> notes;  // channels written otherwise than they are, or left out
};

ExportResult ExportChannels(const TQVmem& doc, Format format);

struct ImportOptions {
    bool skipExtra = false;  // take a CHIRP list's channels 1-32 and leave the rows past them out
};

struct ImportResult {
    bool ok = false;
    std::string message;  // why the file is refused
    // Rows past channel 32. Set when they alone refuse the file: the same import
    // with ImportOptions::skipExtra then goes through.
    int extraRows = 0;
    Format format = Format::Qv72;
    TChannels channels;    // the document's channels with the file's applied
    bool changed = false;  // channels differs from the document's
};

// The format is the heading row's. On refusal the message names the first row and
// column the grid does not take, and channels are the document's own.
ImportResult ImportChannels(std::string_view text, const TQVmem& doc, ImportOptions options = {});

// Reads a channel list from a file (a regular file of at most kChannelFileLimit bytes) and imports it.
inline constexpr std::size_t kChannelFileLimit = 4u << 20;
ImportResult ImportChannelFile(const std::string& path, const TQVmem& doc, ImportOptions options = {});

// The refusal of a file with rows past channel 32.
std::string ExtraRowsMessage(int rows);

}  // namespace exchange
