/*
 * Builds the user-facing texts of a clone exchange: the dialog title and prompt by direction, the
 * port-problem message, and the closing message of a read (ReportUpload) or a write
 * (ReportDownload). Each result code maps to a text, caption and icon through a switch. Any code
 * that is not listed falls to a generic error message.
 */
#include "link/clone.h"

CloneDialogText CloneDialogTextFor(int mode) {
    // Only kCloneWrite gets the download texts; any other mode value gets the upload texts.
    if (mode == kCloneWrite) return {"Download Function", "Switch radio OFF, then back ON to start downloading"};
    return {"Upload Function", "Switch radio OFF, then back ON to start uploading"};
}

CloneMessage PortProblemMessage(const std::string& reason) {
    std::string text = "Problem on COM port";
    // An empty reason leaves the bare heading. Otherwise the reason follows on its own line.
    if (!reason.empty()) text += "\r\n" + reason;
    return {text, "Error", CloneMessage::Icon::Error};
}

void TClone::ReportUpload(int result) {
    switch (result) {
    // Success is shown with no icon and the caption "Finish". Each other case shows an error icon.
    case kLinkOk: events_.ShowMessage({"Upload is completed", "Finish", CloneMessage::Icon::None}); break;
    case kLinkTimeout: events_.ShowMessage({"Timeout", "Error", CloneMessage::Icon::Error}); break;
    case kLinkChecksumError: events_.ShowMessage({"Checksum error", "Error", CloneMessage::Icon::Error}); break;
    case kLinkIncompatible:
        events_.ShowMessage({"Clone Data Error: incompatible data", "Error", CloneMessage::Icon::Error});
        break;
    default: events_.ShowMessage({"Upload error", "Error", CloneMessage::Icon::Error}); break;
    }
}

void TClone::ReportDownload(int result) {
    switch (result) {
    case kLinkOk: events_.ShowMessage({"Download is completed", "Finish", CloneMessage::Icon::None}); break;
    case kLinkTimeout: events_.ShowMessage({"Timeout", "Error", CloneMessage::Icon::Error}); break;
    // A product mismatch is shown as a warning, not an error, and asks the user to read from the
    // radio before writing.
    case kLinkProductMismatch:
        events_.ShowMessage({"Some of the product management parameters(frequency band/\r\n"
                             "destination/tx power type) are different.\r\n"
                             "\r\n"
                             " Upload the programming data from the HLM-7200 before\r\n"
                             "downloading.",
                             "Warning", CloneMessage::Icon::Warning});
        break;
    default: events_.ShowMessage({"Download error", "Error", CloneMessage::Icon::Error}); break;
    }
}
