// The signalling editors as a user drives them: typed values, OK checks, the
// snapshot rule, access modes and the DCS follow-up.
#include <gtest/gtest.h>

#include "app_scripted_prompts.h"
#include "editors/editor_registry.h"
#include "editors/editor_session.h"
#include "editor_session_support.h"
#include "editors/multitone_rules.h"
#include "editors/signal_fields.h"
#include "default_document.h"

using namespace editors;

namespace {

TEST(TwoToneEditor, TypedTonesAndResumeTime) {
    TQVmem doc = DefaultDocument();
    EditorSession s(TwoToneEditor(), doc);
    EXPECT_EQ(s.DisplayText(At(s, "edtTFreq11")), "250.0 Hz");  // the default code 49152
    EXPECT_EQ(Type(s, "edtTFreq11", "1234,5"), "1234.5 Hz");
    EXPECT_EQ(Type(s, "edtTFreq23", "100"), "250.0 Hz");
    EXPECT_EQ(Type(s, "edtTFreq210", "1000 Hz"), "1000.0 Hz");
    EXPECT_EQ(Type(s, "edtRTime", "0"), "0.1 sec");
    EXPECT_EQ(Type(s, "cmbTFmt10", "General Electric"), "General Electric");
    // Only a full item text is taken, and "Plectron" alone is not one of them. The refused entry
    // leaves the field as it was, so OK below still succeeds.
    EXPECT_EQ(s.Enter(At(s, "cmbTFmt1"), "Plectron"), EntryResult::UnknownItem);
    bool modified = false;
    ASSERT_FALSE(s.Ok(modified));
    EXPECT_TRUE(modified);
    EXPECT_EQ(doc.TwoTones.Items(0).ToneA, 9953);
    EXPECT_EQ(doc.TwoTones.Items(9).ToneB, 12288);
    EXPECT_EQ(doc.TwoTones.Items(9).Format, 5);
    EXPECT_EQ(doc.TwoToneParameter, 1);
    EditorSession again(TwoToneEditor(), doc);
    EXPECT_EQ(again.DisplayText(At(again, "edtTFreq11")), "1234.6 Hz");
}

// OK without a change writes back exactly what the document held, even where
// a stored value and its shown text do not map one to one.
TEST(SignalEditors, OkWithoutChangeLeavesTheDocumentAsItWas) {
    TQVmem doc = DefaultDocument();
    doc.TwoTones.Items(0).ToneA = 9953;  // shows 1234.6 Hz, whose code is 9952
    doc.NsCtcss.Items(0) = {1000, 12345};  // a word the rule would not give
    doc.NsDcs.Items(1) = {"023", 7};
    doc.MtDecode1On[0] = 1;
    doc.MtDecode1[0] = 49;  // unset non-standard CTCSS 3 reads "C-0.0", as unset 2 does
    doc.MtEncode1[4] = 17;  // behind a cleared flag
    // Each editor works on its own copy in dealer mode, so the non-standard tone fields are
    // enabled, and any change one editor wrote back would show in its own comparison.
    for (const EditorDef* def : {&TwoToneEditor(), &MultiToneEditor(), &NsCtcssEditor(), &NsDcsEditor()}) {
        TQVmem edited = doc;
        EditorSession s(*def, edited, TAccessMode::Dealer);
        bool modified = false;
        ASSERT_FALSE(s.Ok(modified)) << def->key;
        EXPECT_FALSE(modified) << def->key;
        EXPECT_TRUE(edited == doc) << def->key;
    }
}

TEST(NsCtcssEditor, EntriesChangeOnlyOutsideNormalMode) {
    TQVmem doc = DefaultDocument();
    EditorSession user(NsCtcssEditor(), doc, TAccessMode::Normal);
    EXPECT_EQ(user.Enter(At(user, "edtCTC1"), "100"), EntryResult::Disabled);
    EXPECT_EQ(user.DisplayText(At(user, "edtCTC1")), "0.0");

    EditorSession dealer(NsCtcssEditor(), doc, TAccessMode::Dealer);
    EXPECT_EQ(Type(dealer, "edtCTC1", "50"), "67.0");
    EXPECT_EQ(Type(dealer, "edtCTC2", "300"), "254.1");
    EXPECT_EQ(Type(dealer, "edtCTC3", "0"), "0.0");  // unused stays unused
    EXPECT_EQ(Type(dealer, "edtCTC4", "100,05"), "100.1");
    bool modified = false;
    ASSERT_FALSE(dealer.Ok(modified));
    EXPECT_TRUE(modified);
    EXPECT_EQ(doc.NsCtcss.Items(0).Tone, 670);
    EXPECT_EQ(doc.NsCtcss.Items(0).ToneWord, 15284);
    EXPECT_EQ(doc.NsCtcss.Items(3).Tone, 1001);
    EXPECT_EQ(doc.NsCtcss.Items(2).ToneWord, 0);
}

// "100.0" and "100" are the same tone, so OK fails with an error focused on the later field,
// edtCTC3. Neither the document nor modified is touched.
TEST(NsCtcssEditor, RepeatedToneIsRefusedWithFocusOnTheLaterField) {
    TQVmem doc = DefaultDocument();
    const TQVmem before = doc;
    EditorSession s(NsCtcssEditor(), doc, TAccessMode::Factory);
    Type(s, "edtCTC1", "100.0");
    Type(s, "edtCTC3", "100");
    bool modified = false;
    const auto failure = s.Ok(modified);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->message, "Invalid value. Change the input value.");
    EXPECT_EQ(failure->kind, MessageKind::Error);
    EXPECT_EQ(failure->focus, "edtCTC3");
    EXPECT_FALSE(modified);
    EXPECT_TRUE(doc == before);
}

// "999" marks an unset entry and shows empty. A code shorter than three digits is kept as empty,
// and the non-octal 8 is dropped as it is typed. Emptying entry 4 stores "999" together with the
// fixed word checked below.
TEST(NsDcsEditor, OnlyThreeOctalDigitsAreKept) {
    TQVmem doc = DefaultDocument();
    doc.NsDcs.Items(3).Code = "045";
    EditorSession s(NsDcsEditor(), doc);
    EXPECT_EQ(s.DisplayText(At(s, "edtDCS1")), "");  // "999" shows empty
    EXPECT_EQ(Type(s, "edtDCS1", "12"), "");
    EXPECT_EQ(Type(s, "edtDCS2", "128"), "");  // the 8 never arrives: "12"
    EXPECT_EQ(Type(s, "edtDCS3", "017"), "017");
    EXPECT_EQ(Type(s, "edtDCS4", ""), "");
    bool modified = false;
    ASSERT_FALSE(s.Ok(modified));
    EXPECT_TRUE(modified);
    EXPECT_EQ(doc.NsDcs.Items(2).Code, "017");
    EXPECT_EQ(doc.NsDcs.Items(2).CodeWord, DcsCodeWord("017"));
    EXPECT_EQ(doc.NsDcs.Items(3).Code, "999");
    EXPECT_EQ(doc.NsDcs.Items(3).CodeWord, 0x490832);
}

// The follow-up compares the document with the snapshot taken before editing. With nothing changed
// it still asks for a grid refresh, since it also runs after Cancel, and it leaves Modified clear.
// Once entry 2 is emptied, channel 5 loses both tones in the document and in the grid's copy, and
// Modified is set.
TEST(NsDcsEditor, FollowUpSwitchesOffTonesOfEmptiedEntriesInDocumentAndGrid) {
    ScriptedPrompts prompts;
    TDocumentSession session(prompts, {});
    session.Doc.SetDefaults();
    session.Doc.NsDcs.Items(1).Code = "023";
    TChannel& ch = session.Doc.Channels.Items(4);
    ch.DecodeToneKind = ch.EncodeToneKind = 2;
    ch.DecodeToneCode = ch.EncodeToneCode = 109;
    session.GridChannels = session.Doc.Channels;

    const TQVmem before = session.Doc;
    ASSERT_TRUE(NsDcsEditor().followUp && NsDcsEditor().followUpOnCancel);
    EXPECT_EQ(NsDcsEditor().followUp(session, before, false), Refresh::Grid) << "as after Cancel";
    EXPECT_FALSE(session.Modified) << "no channel changed";

    EditorSession s(NsDcsEditor(), session.Doc);
    Type(s, "edtDCS2", "");
    bool modified = false;
    ASSERT_FALSE(s.Ok(modified));
    EXPECT_EQ(NsDcsEditor().followUp(session, before, false), Refresh::Grid);
    EXPECT_TRUE(session.Modified) << "the channels changed: closing must ask";
    for (const TChannels* list : {&session.Doc.Channels, &session.GridChannels}) {
        EXPECT_EQ(list->Items(4).DecodeToneKind, 0);
        EXPECT_EQ(list->Items(4).DecodeToneCode, 0);
        EXPECT_EQ(list->Items(4).EncodeToneKind, 0);
        EXPECT_EQ(list->Items(4).EncodeToneCode, 0);
    }
}

// Setting non-standard CTCSS entry 2 to 123.4 makes "C-123.4" a cell text, stored as 48, one below
// the 49 of entry 3. "D-754" in row 15, column 5 is stored as 235. Column 3 takes only "-" or "v",
// C-100.1 is not an offered tone, and there is no row 16.
TEST(MultiToneEditor, CellsTakeOnlyTheTextsTheGridShows) {
    TQVmem doc = DefaultDocument();
    doc.NsCtcss.Items(1).Tone = 1234;
    EditorSession s(MultiToneEditor(), doc);
    EXPECT_EQ(s.DisplayText(At(s, "grdTone.1.1")), "-------");
    EXPECT_EQ(Type(s, "grdTone.1.1", "C-123.4"), "C-123.4");
    EXPECT_EQ(Type(s, "grdTone.15.5", "D-754"), "D-754");
    EXPECT_EQ(Type(s, "grdTone.15.6", "v"), "v");
    EXPECT_EQ(Type(s, "edtROccu", "0545"), "05:45");
    EXPECT_EQ(s.Enter(At(s, "grdTone.2.1"), "C-100.1"), EntryResult::UnknownItem);
    EXPECT_EQ(s.Enter(At(s, "grdTone.2.3"), "C-100.0"), EntryResult::UnknownItem);
    EXPECT_LT(s.IndexOf("grdTone.16.1"), 0);
    bool modified = false;
    ASSERT_FALSE(s.Ok(modified));
    EXPECT_TRUE(modified);
    EXPECT_EQ(doc.MtDecode1On[0], 1);
    EXPECT_EQ(doc.MtDecode1[0], 48);
    EXPECT_EQ(doc.MtEncode2[14], 235);
    EXPECT_EQ(doc.MtOccupation2[14], 1);
    EXPECT_EQ(doc.RepeatOccupationTime, 345);
}

}  // namespace
