#pragma once
// files/: data files, safe saves that never leave half a file, radio
// backups, the settings file's lines and the text rules typed values follow.
#include <cstdint>
#include <span>
#include <string>

#include "files/safe_files.h"
#include "image/map72.h"
#include "model/qvmem.h"


inline constexpr const char* kFileFormatMessage = "The file cannot be opened.\r\nThe file format is not correct.";

// ".RPT" or ".rpt" (not mixed case): the file came from the older radio-data tool.
bool IsRadioDataExtension(const std::string& path);

// The stored name of a saved document: base name cut to 8 bytes (fewer when the cut
// would split a multi-byte character), then the extension.
std::string ShortFileName(const std::string& path);

// Reads the file's first 4104 bytes and decodes them. The document and image
// change only when the file is accepted.
FileResult OpenDataFile(const std::string& path, TQVmem& doc, TMap72& image);

// Refuses a target the window may not save to (SaveTargetRefusal), leaving
// everything as it was; otherwise encodes the document into the image (keeping
// the bits the layout does not name) and writes the image atomically: a failed
// write leaves the previous file whole.
FileResult SaveDataFile(const std::string& path, TQVmem& doc, TMap72& image);
