#pragma once
// image/: the 4104-byte clone image (TMap) and the product layout (TMap72)
// that decodes it into a document and encodes the document back, bit for bit.
#include <string>

#include "image/map.h"

class TQVmem;

// The HLM-7200 layout over the clone image: decodes the image into a document
// and encodes a document back, touching only the bits the layout names.
class TMap72 : public TMap {
public:
    bool Decode(TQVmem& doc) const;
    void Encode(const TQVmem& doc);
    // After Encode: the first document value the image does not give back on
    // decoding (a text too long or not ASCII, say), as a message naming its key;
    // empty when the image holds every value.
    std::string FirstUnheld(const TQVmem& doc) const;
};
