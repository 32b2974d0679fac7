// qv72-cli verbs over data files: decode, encode, info and hex.
#include "cli/document_verbs.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>

#include "cli/document_json.h"
#include "cli/terminal_text.h"
#include "files/data_file.h"
#include "grid/channel_cells.h"
#include "model/code_tables.h"

namespace cli {
namespace {

// The file's message is printed here through Fail, so callers return kFailed without printing a
// second message.
bool Load(const std::string& path, TQVmem& doc, TMap72& image) {
    const FileResult opened = OpenDataFile(path, doc, image);
    if (!opened) Fail(opened.message);
    return opened.ok;
}

}  // namespace

int Decode(const Args& args) {
    if (args.size() != 1) return UsageError(kDecodeVerb, "expected one data file");
    TQVmem doc;
    TMap72 image;
    if (!Load(args[0], doc, image)) return kFailed;
    std::cout << DocumentToJson(doc).dump(2) << '\n';
    return kOk;
}

int Encode(const Args& given) {
    Args args = given;
    std::string out, base, problem;
    if (!TakeOption(args, "-o", out, problem) || !TakeOption(args, "--base", base, problem))
        return UsageError(kEncodeVerb, problem);
    if (args.size() != 1 || out.empty()) return UsageError(kEncodeVerb, "expected DOC.json and -o OUT.Q72");

    std::ifstream in(args[0], std::ios::binary);
    if (!in) return Fail("cannot read " + args[0]);
    // The whole file is read in binary, so the bytes reach the parser unchanged.
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    Json json;
    std::string error;
    if (!ParseDocumentText(text, json, error)) return Fail(args[0] + ": " + error);

    TQVmem doc;
    TMap72 image;  // a zero image unless a base is given
    // With --base, doc and image start from that file. Encode then writes the document over the
    // base's bytes rather than over a zero image.
    if (!base.empty() && !Load(base, doc, image)) return kFailed;
    if (!DocumentFromJson(json, doc, error)) return Fail(args[0] + ": " + error);
    image.Encode(doc);
    // A non-empty result from FirstUnheld is reported as the failure, and no file is written.
    if (const std::string unheld = image.FirstUnheld(doc); !unheld.empty()) return Fail(args[0] + ": " + unheld);
    if (const FileResult saved = SaveFileBytes(out, image.Data()); !saved) return Fail(saved.message);
    return kOk;
}

int Info(const Args& args) {
    if (args.size() != 1) return UsageError(kInfoVerb, "expected one data file");
    TQVmem doc;
    TMap72 image;
    if (!Load(args[0], doc, image)) return kFailed;
    // Texts pass through VisibleText, so control characters in the file cannot break the report's
    // lines.
    std::cout << "Model:         " << VisibleText(doc.ModelName) << '\n'
              << "Serial number: " << VisibleText(doc.SerialNumber) << '\n'
              << "Firmware:      " << VisibleText(doc.FirmwareVersion) << '\n'
              << "Band:          " << codes::BandText(doc.FrequencyType) << '\n'
              << "Destination:   " << codes::TextAt(codes::Destinations(), doc.Destination) << '\n'
              << "Channels in use:\n";
    // Only channels in use are listed, numbered from 1.
    for (int i = 0; i < doc.Channels.Count(); ++i) {
        if (!doc.Channels.InUse(i)) continue;
        const TChannel& ch = doc.Channels.Items(i);
        // snprintf truncates a longer line to the buffer's 96 characters instead of overrunning
        // it.
        char line[96];
        std::snprintf(line, sizeof line, "  %2d  RX %s MHz  TX %s MHz\n", i + 1,
                      grid::HertzToMegahertzText(ch.RxFrequency.ToHertz()).c_str(),
                      grid::HertzToMegahertzText(ch.TxFrequency.ToHertz()).c_str());
        std::cout << line;
    }
    return kOk;
}

int Hex(const Args& args) {
    if (args.size() != 1) return UsageError(kHexVerb, "expected one data file");
    TQVmem doc;
    TMap72 image;
    if (!Load(args[0], doc, image)) return kFailed;
    // The six spaces line up with the six-character row labels, and the header then reads " 00 01
    // ... 0f".
    std::string text = "      ";
    char cell[16];
    for (int column = 0; column < 16; ++column) {
        std::snprintf(cell, sizeof cell, " %.2x", column);
        text += cell;
    }
    text += '\n';
    for (int row = 0; row * 16 < kImageSize; ++row) {
        // The row index is printed in four hex digits followed by "0h", giving the address of the
        // row's first byte; row 0x12 reads "00120h".
        std::snprintf(cell, sizeof cell, "%.4x0h", row);
        text += cell;
        // The second bound ends the last row at kImageSize when the size is not a multiple of 16.
        for (int a = row * 16; a < row * 16 + 16 && a < kImageSize; ++a) {
            std::snprintf(cell, sizeof cell, " %.2x", image.Data()[a]);
            text += cell;
        }
        text += '\n';
    }
    // The dump is built in one string and printed in a single write.
    std::cout << text;
    return kOk;
}

const Verb kDecodeVerb{"decode", "FILE.Q72", "print the document as JSON", Decode};
const Verb kEncodeVerb{"encode", "DOC.json -o OUT.Q72 [--base BASE.Q72]", "write a data file from JSON", Encode};
const Verb kInfoVerb{"info", "FILE.Q72", "model, serial number, firmware, band and channels", Info};
const Verb kHexVerb{"hex", "FILE.Q72", "the image as rows of 16 bytes", Hex};

}  // namespace cli
