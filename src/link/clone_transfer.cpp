// The worker's read (Upload) and write (Download) over the clone link.
#include <algorithm>

#include "image/map72.h"
#include "link/clone.h"
#include "link/clone_protocol.h"
#include "model/qvmem.h"

using namespace clone_protocol;

namespace {

// The frequency type must always match. The power type is compared only when the radio's
// PaUnit100W is not 1, so a radio with PaUnit100W == 1 accepts any TxPowerType.
bool SameProduct(const TQVmem& doc, const TQVmem& radio) {
    const bool sameFrequency = doc.FrequencyType == radio.FrequencyType;
    const bool samePower = radio.PaUnit100W == 1 || doc.TxPowerType == radio.TxPowerType;
    return sameFrequency && samePower;
}

// This question is asked only in access mode 2 when the products differ. Answering no cancels the
// write.
const CloneMessage kChangeProductQuestion{
    "Some of the product management parameters(frequency band/\r\n"
    "destination/tx power type) are different.\r\n"
    "\r\n"
    " Change these parameters?",
    "Warning", CloneMessage::Icon::Warning};

}  // namespace

// Connects with CMD_READ, receives the image, then decodes it. If Cancel is set, the call returns
// kLinkCancelled and shows no result message.
int TClone::Upload(TQVmem& doc, TMap72& image) {
    int result = Connect(CMD_READ);
    if (result == kLinkOk) result = RecvImage(image);
    if (result == kLinkOk && !Cancel) {
        // Decoded aside, so a rejected image leaves the document as it was.
        TQVmem read;
        // A failed decode gives kLinkIncompatible, and doc keeps its old contents.
        if (!image.Decode(read)) {
            result = kLinkIncompatible;
        } else {
            doc = read;
            events_.ProgressMax();
        }
    }
    if (Cancel) return kLinkCancelled;
    ReportUpload(result);
    return result;
}

// Encodes doc into image, reads the radio's current image, and lets KeepRadioImage stop the write.
// It then checks the product, keeps the dealer bytes, asks for confirmation with the predicted
// result, then connects with CMD_WRITE and sends. Each step runs only while result is still
// kLinkOk.
int TClone::Download(TQVmem& doc, TMap72& image, int accessMode) {
    image.Encode(doc);
    TMap72 radioImage;
    TQVmem radioDoc;
    int result = Connect(CMD_READ);
    if (result == kLinkOk) result = RecvImage(radioImage);
    if (result == kLinkOk && !Cancel && KeepRadioImage) {
        // A non-empty answer from KeepRadioImage is shown and ends the write at once, without
        // calling ReportDownload.
        const std::string problem = KeepRadioImage(radioImage);
        if (!problem.empty()) {
            events_.ShowMessage({problem, "Error", CloneMessage::Icon::Error});
            return kLinkError;
        }
    }
    if (result == kLinkOk && !radioImage.Decode(radioDoc)) result = kLinkError;
    if (result == kLinkOk && !Cancel && !SameProduct(doc, radioDoc)) {
        // Modes 0 and 1 refuse a mismatched product; only mode 2 asks whether to go on.
        if (accessMode != 2) {
            result = kLinkProductMismatch;
        } else if (!events_.AskYesNo(kChangeProductQuestion)) {
            Cancel = true;
            result = kLinkCancelled;
        }
    }
    // Puts the radio's own first bytes into image, so the bytes sent match what ImageAfterWrite
    // predicts for the confirmation.
    if (result == kLinkOk && accessMode == 1)
        std::copy_n(radioImage.Data().begin(), kDealerKeptBytes, image.Data().begin());
    if (result == kLinkOk && !Cancel &&
        !events_.ConfirmWrite(radioImage, ImageAfterWrite(radioImage, image, accessMode))) {
        Cancel = true;
        result = kLinkCancelled;
    }
    // The write needs its own Connect with CMD_WRITE after the read exchange above.
    if (result == kLinkOk && !Cancel) result = Connect(CMD_WRITE);
    if (result == kLinkOk && !Cancel) result = SendImage(image, accessMode);
    if (Cancel) return kLinkCancelled;
    ReportDownload(result);
    return result;
}
