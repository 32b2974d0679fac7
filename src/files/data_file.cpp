#include "files/data_file.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

std::string WithFileName(const char* format, const std::string& path) {
    std::string text = format;
    text.replace(text.find("%s"), 2, path);
    return text;
}

}  // namespace

std::string FileWriteErrorMessage(const std::string& path) {
    return WithFileName("File write error  File Name = %s", path);
}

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
    std::error_code ec;
    std::ifstream in(path, std::ios::binary);
    if (!in || fs::is_directory(path, ec)) return {false, WithFileName("File read error  File Name = %s", path)};

    TMap72 fileImage;
    auto& bytes = fileImage.Data();
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (in.bad()) return {false, WithFileName("File read error  File Name = %s", path)};
    if (in.gcount() < static_cast<std::streamsize>(bytes.size())) return {false, kFileFormatMessage};

    TQVmem fileDoc;
    fileDoc.SetDefaults();
    if (!fileImage.Decode(fileDoc)) return {false, kFileFormatMessage};
    doc.Assign(fileDoc);
    image.Assign(fileImage);
    return {};
}

FileResult SaveDataFile(const std::string& path, TQVmem& doc, TMap72& image) {
    doc.FileName = ShortFileName(path);
    image.Encode(doc);
    if (!WriteFileAtomically(path, image.Data())) return {false, FileWriteErrorMessage(path)};
    return {};
}

bool WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes) {
    const fs::path target(path);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::random_device random;
    const fs::path temp = folder / ("." + target.filename().string() + "." + std::to_string(random()) + ".tmp");

    bool ok = false;
#ifndef _WIN32
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    ok = done == bytes.size() && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
#else
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        ok = static_cast<bool>(out);
    }
#endif
    std::error_code ec;
    if (ok) {
        // Keep the permissions an existing file had.
        const auto existing = fs::status(target, ec);
        if (!ec && fs::exists(existing)) fs::permissions(temp, existing.permissions(), ec);
        fs::rename(temp, target, ec);
        ok = !ec;
    }
    if (!ok) fs::remove(temp, ec);
    return ok;
}
