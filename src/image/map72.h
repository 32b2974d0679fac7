#pragma once
#include "image/map.h"

class TQVmem;

// The HLM-7200 layout over the clone image: decodes the image into a document
// and encodes a document back, touching only the bits the layout names.
class TMap72 : public TMap {
public:
    bool Decode(TQVmem& doc) const;
    void Encode(const TQVmem& doc);
};
