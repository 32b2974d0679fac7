// The signalling dialogs: the multi-tone grid bound to its fields, the repeated
// CTCSS tone check, the access mode, and the DCS follow-up from the Signal menu.
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "editor_dialog_support.h"

#include "app/main_window.h"
#include "app/editor_commands.h"
#include "editors/widgets/multitone_dialog.h"
#include "editors/widgets/multitone_grid.h"
#include "editors/widgets/signal_dialogs.h"
#include "main_test_support.h"
#include "default_document.h"

// Each slot builds its own document and dialog, so no state carries from one test to the next.
class SignalDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void altKeysReachTheRowsAndTimes();
    void multiToneGridChangesReachTheDocumentOnOkOnly();
    void multiToneHintsNameTheTableThenTheColumn();
    void repeatedCtcssToneKeepsTheDialogOpenOnTheLaterField();
    void ctcssEntriesAreReadOnlyInNormalMode();
    void dcsCancelStillSwitchesOffTonesOfUnsetEntries();
};

void SignalDialogsTest::altKeysReachTheRowsAndTimes() {
    TQVmem doc = DefaultDocument();
    Tfrm2Tone twoTone(doc, TAccessMode::Normal);
    Open(twoTone);
    // Alt+0 reaches the tenth format row and Alt+1 the first; each key press is sent from wherever
    // the previous one left the focus.
    const std::pair<Qt::Key, const char*> keys[] = {{Qt::Key_0, "cmbTFmt10"}, {Qt::Key_1, "cmbTFmt1"},
                                                    {Qt::Key_R, "edtRTime"}, {Qt::Key_9, "cmbTFmt9"}};
    for (const auto& [key, control] : keys) {
        QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), twoTone.Control(control));
    }
    TfrmMultiTone multiTone(doc, TAccessMode::Normal);
    Open(multiTone);
    // Alt+O pressed inside the grid still reaches the occupation time field, so the grid does not
    // swallow Alt keys.
    QTest::keyClick(multiTone.Grid(), Qt::Key_O, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), multiTone.Control("edtROccu"));
}

void SignalDialogsTest::multiToneGridChangesReachTheDocumentOnOkOnly() {
    TQVmem doc = DefaultDocument();
    const TQVmem before = doc;
    // The same document serves both passes. The cancelled pass must leave it as before, so the OK
    // pass starts from the same data.
    for (bool ok : {false, true}) {
        TfrmMultiTone d(doc, TAccessMode::Normal);
        Open(d);
        TMultiToneGrid* grid = d.Grid();
        // Grid row 2 maps to index 1 of the document arrays, as the checks after OK show.
        grid->GoToCell(2, 4);
        QTest::keyClick(grid, Qt::Key_Space);  // "-------" -> "C-67.0"
        grid->GoToCell(2, 6);
        QTest::keyClick(grid, Qt::Key_Space);  // "-" -> "v"
        QCOMPARE(grid->CellText(2, 4), QString("C-67.0"));
        if (!ok) {
            // Escape in the grid rejects the whole dialog rather than only the cell.
            QTest::keyClick(grid, Qt::Key_Escape);
            QCOMPARE(d.result(), int(QDialog::Rejected));
            QVERIFY(doc == before);
            continue;
        }
        d.OkButton()->click();
        QVERIFY(d.ChangedDocument());
        // The change in column 4 sets both MtDecode2On and MtDecode2 for the row; the change in
        // column 6 sets MtOccupation2.
        QCOMPARE(doc.MtDecode2On[1], 1);
        QCOMPARE(doc.MtDecode2[1], 0);
        QCOMPARE(doc.MtOccupation2[1], 1);
    }
}

void SignalDialogsTest::multiToneHintsNameTheTableThenTheColumn() {
    TQVmem doc = DefaultDocument();
    TfrmMultiTone d(doc, TAccessMode::Normal);
    Open(d);
    d.Control("edtROccu")->setFocus();
    QApplication::processEvents();
    QCOMPARE(d.HintPanel()->text(), QString("Edit Repeat Occupation Time (0-30min step 1s)"));
    d.Grid()->setFocus();
    QApplication::processEvents();
    // When the grid takes the focus, the hint names the table and the mode reads <ENTER>. One step
    // right, it names the column and the mode turns to <SELECT>.
    QCOMPARE(d.HintPanel()->text(), QString("Multi Tone Table"));
    QCOMPARE(d.ModePanel()->text(), QString("<ENTER>"));
    QTest::keyClick(d.Grid(), Qt::Key_Right);
    QCOMPARE(d.HintPanel()->text(), QString("Main Table for Multi Tone Encode"));
    QCOMPARE(d.ModePanel()->text(), QString("<SELECT>"));
}

void SignalDialogsTest::repeatedCtcssToneKeepsTheDialogOpenOnTheLaterField() {
    TQVmem doc = DefaultDocument();
    // Item 0's tone is set so that typing 100 into the third field repeats it.
    doc.NsCtcss.Items(0).Tone = 1000;
    const TQVmem before = doc;
    // Dealer mode, since in Normal mode the entries are read-only, as the next test shows.
    TfrmNSCtcss d(doc, TAccessMode::Dealer);
    std::string reported;
    // report replaces the message box and keeps the last message for the check.
    d.report = [&reported](const editors::CheckFailure& f) { reported = f.message; };
    Open(d);
    QWidget* third = d.Control("edtCTC3");
    third->setFocus();
    QTest::keyClicks(third, "100");
    d.OkButton()->click();
    QCOMPARE(reported, std::string("Invalid value. Change the input value."));
    QVERIFY(d.isVisible());
    // The focus lands on the later of the two repeated fields, the third one, not the first.
    QCOMPARE(QApplication::focusWidget(), third);
    QVERIFY(doc == before);
}

void SignalDialogsTest::ctcssEntriesAreReadOnlyInNormalMode() {
    TQVmem doc = DefaultDocument();
    // One document serves both modes; only Normal mode disables the entries.
    for (TAccessMode mode : {TAccessMode::Normal, TAccessMode::Dealer}) {
        TfrmNSCtcss d(doc, mode);
        for (const char* name : {"edtCTC1", "edtCTC4"})
            QCOMPARE(d.Control(name)->isEnabled(), mode != TAccessMode::Normal);
    }
}

// Cancelling the DCS dialog from the Signal menu still runs the follow-up that clears tones
// pointing at a non-standard entry with no code.
void SignalDialogsTest::dcsCancelStillSwitchesOffTonesOfUnsetEntries() {
    ProgramFolder folder;
    ScriptedPrompts prompts;
    TMainOptions options;
    options.folders = folder.Folders();
    options.prompts = &prompts;
    TfrmMain window(std::move(options));
    InstallEditorCommands(window);
    QVERIFY(window.Action(Cmd::NsDcs)->isEnabled());
    // Channel 3 receives on non-standard DCS 2, which holds no code.
    TChannel& ch = window.Document().Channels.Items(2);
    ch.DecodeToneKind = 2;
    ch.DecodeToneCode = 109;
    // The grid's copy starts equal to the document's, so the checks below can show that both
    // copies are changed.
    window.GridChannels() = window.Document().Channels;

    bool opened = false;
    WhenModal([&opened](QWidget* modal) {
        opened = qobject_cast<TfrmNSDcs*>(modal) != nullptr;
        // Rejecting at once is the same as the user pressing Cancel.
        static_cast<QDialog*>(modal)->reject();
    });
    window.Action(Cmd::NsDcs)->trigger();
    QVERIFY(opened);
    QCOMPARE(window.Document().Channels.Items(2).DecodeToneKind, 0);
    QCOMPARE(window.GridChannels().Items(2).DecodeToneKind, 0);
    // In the grid the code is cleared as well as the kind.
    QCOMPARE(window.GridChannels().Items(2).DecodeToneCode, 0);
}

QTEST_MAIN(SignalDialogsTest)
#include "editorcmd_signal_dialogs_test.moc"
