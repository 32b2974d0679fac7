/*
 * Ties the layout tables to the image. Decode fills the document's fields from the image, first
 * the document rows and then each list. Encode writes them back in the same order. FirstUnheld
 * decodes the encoded image into a copy of the document and finds the first value the bytes could
 * not keep. Fields that no row covers are set beside the image once decoding is done.
 */
#include "image/map72.h"

#include "image/layout.h"
#include "image/row_codec.h"
#include "model/qvmem.h"

namespace {

// Values the document keeps beside the image: derived from it, or not held in it.
void DeriveUnheldFields(TQVmem& doc) {
    doc.ModelName = "HLM-7200";
    doc.FirmwareVersionNumber = FirmwareNumber(doc.FirmwareVersion);
    // Reads the message bank, so it must run after DecodeList has filled it; the maintenance date
    // comes from record 0.
    const TMainte& first = doc.MessageBank.Items(0);
    doc.MaintenanceYear = first.Year;
    doc.MaintenanceMonth = first.Month;
    doc.MaintenanceDay = first.Day;
    doc.BandSelectCopy = doc.BandSelect;
    doc.FactoryUnheld1.fill(0);
    doc.FactoryUnheld2.fill(0);
}

}  // namespace

bool TMap72::Decode(TQVmem& doc) const {
    DecodeRows(*this, doc, layout::DocumentRows());
    DecodeList(*this, doc.MessageBank, layout::MessageBankRows(), layout::kMessageBank);
    DecodeList(*this, doc.TwoTones, layout::TwoToneRows(), layout::kTwoTones);
    DecodeList(*this, doc.NsCtcss, layout::NsCtcssRows(), layout::kNsCtcss);
    DecodeList(*this, doc.NsDcs, layout::NsDcsRows(), layout::kNsDcs);
    DecodeList(*this, doc.Channels, layout::ChannelRows(), layout::kChannels);
    DeriveUnheldFields(doc);
    return true;
}

void TMap72::Encode(const TQVmem& doc) {
    EncodeRows(doc, *this, layout::DocumentRows());
    EncodeList(doc.MessageBank, *this, layout::MessageBankRows(), layout::kMessageBank);
    EncodeList(doc.TwoTones, *this, layout::TwoToneRows(), layout::kTwoTones);
    EncodeList(doc.NsCtcss, *this, layout::NsCtcssRows(), layout::kNsCtcss);
    EncodeList(doc.NsDcs, *this, layout::NsDcsRows(), layout::kNsDcs);
    EncodeList(doc.Channels, *this, layout::ChannelRows(), layout::kChannels);
}

std::string TMap72::FirstUnheld(const TQVmem& doc) const {
    TQVmem back = doc;
    // Decoding into a copy overwrites only the fields the rows name. Every compared value
    // therefore comes from the image, while the rest keep the document's values.
    Decode(back);
    std::string problem = FirstUnheldRow(doc, back, layout::DocumentRows(), "");
    if (problem.empty())
        problem = FirstUnheldRecord(doc.MessageBank, back.MessageBank, layout::MessageBankRows(), layout::kMessageBank);
    if (problem.empty())
        problem = FirstUnheldRecord(doc.TwoTones, back.TwoTones, layout::TwoToneRows(), layout::kTwoTones);
    if (problem.empty()) problem = FirstUnheldRecord(doc.NsCtcss, back.NsCtcss, layout::NsCtcssRows(), layout::kNsCtcss);
    if (problem.empty()) problem = FirstUnheldRecord(doc.NsDcs, back.NsDcs, layout::NsDcsRows(), layout::kNsDcs);
    if (problem.empty()) problem = FirstUnheldRecord(doc.Channels, back.Channels, layout::ChannelRows(), layout::kChannels);
    return problem;
}
