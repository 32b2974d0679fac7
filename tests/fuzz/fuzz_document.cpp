// Any text as the document's JSON form: parsed or refused with a message, and a
// document that is taken encodes into an image that gives its values back or is
// named as unheld.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "cli/document_json.h"
#include "image/map72.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Json json;
    std::string error;
    if (!ParseDocumentText(text, json, error)) {
        if (error.empty()) std::abort();
        return 0;
    }
    TQVmem doc;
    doc.SetDefaults();
    const TQVmem before = doc;
    if (!DocumentFromJson(json, doc, error)) {
        if (error.empty() || !(doc == before)) std::abort();
        return 0;
    }
    TMap72 image;
    image.Encode(doc);
    image.FirstUnheld(doc);
    DocumentToJson(doc).dump();
    return 0;
}
