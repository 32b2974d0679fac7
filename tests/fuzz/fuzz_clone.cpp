// Any bytes from the repeater's side of a read: the exchange ends with a result,
// never writes past the image, and takes a document only from a whole image.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "image/map72.h"
#include "link/clone.h"
#include "model/qvmem.h"

namespace {

class QuietEvents : public TCloneEvents {
public:
    void ProgressReset() override {}
    void ProgressStep() override {}
    void ProgressMax() override {}
    void DisableCancel() override {}
    void ShowMessage(const CloneMessage&) override {}
    bool AskYesNo(const CloneMessage&) override { return false; }
};

// The repeater's bytes come from the input; when they run out the line is silent,
// and the user presses Cancel rather than wait.
class ReplayedClone : public TClone {
public:
    ReplayedClone(const uint8_t* data, std::size_t size, TCloneEvents& events)
        : TClone("fuzz", 0, events), data_(data), size_(size) {}
    int Send(const uint8_t*, int) override { return kLinkOk; }
    int Recv(uint8_t* destination, int count) override {
        if (size_ - at_ < static_cast<std::size_t>(count)) {
            Cancel = true;
            return kLinkTimeout;
        }
        std::copy_n(data_ + at_, count, destination);
        at_ += static_cast<std::size_t>(count);
        return kLinkOk;
    }

private:
    const uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    QuietEvents events;
    ReplayedClone clone(data, size, events);
    TQVmem doc;
    doc.SetDefaults();
    const TQVmem before = doc;
    TMap72 image;
    const int result = clone.Upload(doc, image);
    if (result != kLinkOk && !(doc == before)) std::abort();
    return 0;
}
