// Any bytes as a data file's image: decoding must not fail, and encoding the
// decoded document into the same image must leave every byte as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "image/map72.h"
#include "model/qvmem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    TMap72 image;
    for (std::size_t i = 0; i < size && i < image.Data().size(); ++i) image.Data()[i] = data[i];
    TQVmem doc;
    doc.SetDefaults();
    if (!image.Decode(doc)) std::abort();
    TMap72 saved = image;
    saved.Encode(doc);
    if (!(saved == image)) std::abort();
    if (!saved.FirstUnheld(doc).empty()) std::abort();
    return 0;
}
