// The comparison of two documents as a user reads it: editor fields, grid cells
// and the bytes no field shows, in image order.
#include <gtest/gtest.h>

#include <functional>

#include "compare/document_compare.h"
#include "compare/field_places.h"
#include "default_document.h"
#include "editors/editor_registry.h"
#include "editors/editor_session.h"
#include "image/map72.h"
#include "link/clone_protocol.h"

namespace {

using compare::CompareImages;
using compare::DifferenceText;

// The document's image with its channel checksums set, as a repeater holds it.
TMap72 ImageOf(const TQVmem& doc) {
    TMap72 image;
    image.Encode(doc);
    clone_protocol::SetChannelChecksums(image);
    return image;
}

TQVmem BaseDocument() {
    TQVmem doc = DefaultDocument();
    doc.Channels.Items(4).InUse = 1;
    doc.Channels.Items(4).RxFrequency = TDecimal::FromHertz(465000000);
    return doc;
}

// Types a value into an editor's field and presses OK, as a user does.
void Type(TQVmem& doc, const editors::EditorDef& def, const char* control, const char* text) {
    editors::EditorSession s(def, doc, TAccessMode::Factory);
    ASSERT_EQ(s.Enter(static_cast<std::size_t>(s.IndexOf(control)), text), editors::EntryResult::Taken) << control;
    bool modified = false;
    ASSERT_FALSE(s.Ok(modified).has_value()) << control;
}

struct CompareCase {
    const char* name;
    std::function<void(TQVmem&, TMap72&)> change;  // applied to the second document and then its image
    const char* lines;
    bool resum = true;  // the second image's channel checksums are set again afterwards
};

const CompareCase kCases[] = {
    {"identical files", [](TQVmem&, TMap72&) {}, ""},
    {"one editor field",
     [](TQVmem& d, TMap72&) { Type(d, editors::CommonEditor(), "edtVol", "13.0"); },
     "common.edtVol  Voltage Alert Lvl: 10.0 V -> 13.0 V\n"},
    {"one channel cell",
     [](TQVmem& d, TMap72&) { d.Channels.Items(4).RxFrequency = TDecimal::FromHertz(465025000); },
     "channel 5  Frequency Receive: 465.00000 -> 465.02500\n"},
    {"a channel taken out of use",
     [](TQVmem& d, TMap72&) { d.Channels.Items(4).InUse = 0; },
     "channel 5  Chn: in use -> not in use\n"},
    {"a byte no field covers", [](TQVmem&, TMap72& image) { image.Data()[0x0ABC] = 0xFF; },
     "byte 0x0ABC: 0x00 -> 0xFF\n"},
    {"a bit beside a field, in the field's byte",
     [](TQVmem& d, TMap72&) { d.CommonBit4 = 1; },
     "byte 0x0482: 0x00 -> 0x10\n"},
    {"a tone the grid shows as off, with another code behind it",
     [](TQVmem& d, TMap72&) { d.Channels.Items(4).DecodeToneCode += 3; },
     "byte 0x0888: 0x00 -> 0x03\n"},
    {"a value the field's own rules would not store",
     [](TQVmem& d, TMap72&) { d.SerialNumber = "OTHER001"; },
     "manage.edtSNumber  Serial Number: 00000000 -> OTHER001\n"},
    {"a checksum that is not its record's sum",
     [](TQVmem&, TMap72& image) { image.Data()[0x0F7F] ^= 0xFF; },
     "channel 32  Checksum: 0x47 -> 0xB8\n", false},
    {"several, in image order",
     [](TQVmem& d, TMap72& image) {
         d.Channels.Items(4).RxFrequency = TDecimal::FromHertz(465025000);
         Type(d, editors::ScanEditor(), "cmbOHScn", "Enable");
         Type(d, editors::CommonEditor(), "edtVol", "13.0");
         d.Channels.Items(4).CwId = "AB1CD";
         image.Encode(d);
         image.Data()[0x1004] = 0x5A;
     },
     "common.edtVol  Voltage Alert Lvl: 10.0 V -> 13.0 V\n"
     "scan.cmbOHScn  Off Hook Scan: Disable -> Enable\n"
     "channel 5  Frequency Receive: 465.00000 -> 465.02500\n"
     "channel 5  CW ID CWID:  -> AB1CD\n"
     "byte 0x1004: 0x00 -> 0x5A\n"},
};

TEST(Compare, ListsEachDifferenceAsTheUserReadsIt) {
    const TQVmem base = BaseDocument();
    const TMap72 before = ImageOf(base);
    for (const CompareCase& c : kCases) {
        TQVmem changed = base;
        TMap72 after = before;
        c.change(changed, after);
        after.Encode(changed);
        if (c.resum) clone_protocol::SetChannelChecksums(after);
        EXPECT_EQ(DifferenceText(CompareImages(before, after)), c.lines) << c.name;
    }
}

TEST(Compare, EveryEditorFieldHasItsPlaceInTheImage) {
    for (const editors::EditorDef* def : editors::Editors())
        for (std::size_t i = 0; i < def->fields.size(); ++i)
            if (def->fields[i].binding.store)  // a field that stores nothing never differs
            EXPECT_NE(compare::PlaceOf(*def, i).first, compare::kNoPlace) << def->key << "." << def->fields[i].control;
    const auto& common = editors::CommonEditor();
    TQVmem doc = DefaultDocument();
    const editors::EditorSession s(common, doc);
    const auto place = [&](const char* control) { return compare::PlaceOf(common, s.IndexOf(control)); };
    EXPECT_EQ(place("edtVol").first, 0x04A1);
    EXPECT_EQ(place("edtBTot").first, 0x0486);
    // Every bit of a field, and only the field's: the fan action's two bits of 0x0480.
    ASSERT_EQ(place("cmbFAct").bits.size(), 1u);
    EXPECT_EQ(place("cmbFAct").bits[0].address, 0x0480);
    EXPECT_EQ(place("cmbFAct").bits[0].mask, 0x30);
}

TEST(Compare, AChangeOfAnyOneByteIsListed) {
    const TMap72 before = ImageOf(BaseDocument());
    // Every third byte: each kind of field and record, its start, middle and end.
    for (int address = 0; address < kImageSize; address += 3) {
        TMap72 after = before;
        after.Data()[address] ^= 0xFF;
        EXPECT_FALSE(CompareImages(before, after).empty()) << address;
    }
}

}  // namespace
