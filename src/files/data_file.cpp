#include "files/data_file.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

bool IsRadioDataExtension(const std::string& path) {
    const std::string ext = fs::path(path).extension().string();
    return ext == ".RPT" || ext == ".rpt";
}

std::string ShortFileName(const std::string& path) {
    const fs::path p(path);
    std::string base = p.stem().string();
    if (base.size() > 8) {
        // A multi-byte character is never cut: step back to the start of one that
        // would lose its trailing bytes.
        std::size_t cut = 8;
        while (cut > 0 && (static_cast<unsigned char>(base[cut]) & 0xC0) == 0x80) --cut;
        base.resize(cut);
    }
    return base + p.extension().string();
}

FileResult OpenDataFile(const std::string& path, TQVmem& doc, TMap72& image) {
    // Bytes after the image are not read; a pipe or device is no data file.
    std::string bytes;
    bool longer = false;
    std::string reason;
    if (ReadRegularFile(path, kImageSize, bytes, longer, &reason) != ReadOutcome::Ok)
        return {false, FileReadErrorMessage(path, reason)};
    if (bytes.size() < static_cast<std::size_t>(kImageSize)) return {false, kFileFormatMessage};

    TMap72 fileImage;
    std::copy(bytes.begin(), bytes.end(), fileImage.Data().begin());

    TQVmem fileDoc;
    fileDoc.SetDefaults();
    if (!fileImage.Decode(fileDoc)) return {false, kFileFormatMessage};
    doc.Assign(fileDoc);
    image.Assign(fileImage);
    return {};
}

FileResult SaveDataFile(const std::string& path, TQVmem& doc, TMap72& image) {
    // Refused before the document takes the file's name.
    if (std::string refusal = SaveTargetRefusal(path); !refusal.empty()) return {false, std::move(refusal)};
    doc.FileName = ShortFileName(path);
    image.Encode(doc);
    return SaveFileBytes(path, image.Data());
}
