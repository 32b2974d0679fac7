#pragma once
// A document holding the repeater's defaults, the start of most tests.
#include "model/qvmem.h"

inline TQVmem DefaultDocument() {
    TQVmem doc;
    doc.SetDefaults();
    return doc;
}
