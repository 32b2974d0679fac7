// The editor frame on real dialogs: modes of a value field, Esc, hints, OK, the band question.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QSignalSpy>
#include <QtTest>

#include "editor_dialog_support.h"

#include "help/help_contexts.h"
#include "editors/editor_registry.h"
#include "editors/widgets/common_dialog.h"
#include "editors/widgets/mbank_dialog.h"
#include "editors/widgets/value_edit.h"
#include "default_document.h"

using namespace editors;

// Each slot builds its own document and dialog, so the tests share no state.
class EditorDialogTest : public QObject {
    Q_OBJECT
private slots:
    void escRestoresAnEditThenCancels();
    void escCancelsCommonEvenWhileEditing();
    void typedLetterChangesNothing();
    void enterEditsAndCommitsWithClamping();
    void okWithoutChangeLeavesTheDocument();
    void hintsAndModeFollowTheFocus();
    void bandQuestionAnsweredNoKeepsTheBand();
    void f1AsksForTheEditorsTopic();
    void enterOpensOnlyTheListsThatSaySo();
    void ctrlTabAndCtrlPageTurnThePagesFromEveryControl();
    void labelPanelsOnPagesShowAllFourEdges();
    void imposedValuesShowAtOnce();
    void failedCheckKeepsTheDialogOpenOnTheField();
};

namespace {

// A two-field editor. The voltage is stored scaled by 12.8, and typed values are held to the
// DecimalValue range, whose upper end is 14 with one decimal. For example, a stored 160 shows as
// 160 / 12.8 = "12.5 V".
EditorDef ValueEditor() {
    EditorDef d;
    d.key = "test";
    d.dialogClass = "TfrmTest";
    d.caption = "Test";
    d.helpContext = 4242;
    d.fields = {Value("edtVol", "&Voltage Alert Lvl", "Edit Voltage", DecimalValue(10, 14, 1, "V"),
                      Scaled(&TQVmem::VoltageAlertLevel, 12.8, 1)),
                Combo("cmbSql", "S&quelch Detect", "Select Squelch", {"Noise", "Noise + RSSI"},
                      Member(&TQVmem::SquelchDetect))};
    return d;
}

// Lays the fields out with UseFormLayout in Normal mode, so any EditorDef can be tried without a
// dedicated dialog class.
class TestDialog : public TEditorDialog {
public:
    TestDialog(const EditorDef& def, TQVmem& doc) : TEditorDialog(def, doc, TAccessMode::Normal) { UseFormLayout(); }
};

// Returns null when the named control is not a TValueEdit.
TValueEdit* Edit(TEditorDialog& d, const char* name) { return qobject_cast<TValueEdit*>(d.Control(name)); }

// The small editor open on a document with 12.5 V, the voltage field focused.
struct VoltageDialog {
    // Members are initialised in declaration order before this body runs: def and doc exist before
    // dialog uses them, and dialog exists before vol looks up its field. Reordering the members
    // would break this.
    VoltageDialog() {
        Open(dialog);
        Focus(vol);
    }
    const EditorDef def = ValueEditor();
    TQVmem doc = [] {
        TQVmem d;
        d.VoltageAlertLevel = 160;
        return d;
    }();
    TestDialog dialog{def, doc};
    TValueEdit* vol = Edit(dialog, "edtVol");
};

}  // namespace

// The first Escape only leaves edit mode and restores the shown value; the second cancels the
// dialog, and the document keeps 160.
void EditorDialogTest::escRestoresAnEditThenCancels() {
    VoltageDialog v;
    TEditorDialog& d = v.dialog;
    TValueEdit* vol = v.vol;
    // Typing digits in display mode starts an edit, and the text becomes the digits typed.
    QTest::keyClicks(vol, "13");
    QVERIFY(vol->Editing());
    QCOMPARE(vol->text(), QString("13"));
    QTest::keyClick(vol, Qt::Key_Escape);
    QVERIFY(!vol->Editing());
    QCOMPARE(vol->text(), QString("12.5 V"));
    QVERIFY(d.isVisible());
    QTest::keyClick(vol, Qt::Key_Escape);
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(v.doc.VoltageAlertLevel, 160);
}

// Unlike the small editor, Common cancels on the first Escape even mid-edit. Page 1 is shown first
// because edtVol lives there.
void EditorDialogTest::escCancelsCommonEvenWhileEditing() {
    TQVmem doc = DefaultDocument();
    TfrmCommon d(doc, TAccessMode::Normal);
    Open(d);
    d.Pages()->setCurrentIndex(1);
    TValueEdit* vol = Edit(d, "edtVol");
    Focus(vol);
    QTest::keyClicks(vol, "11");
    QVERIFY(vol->Editing());
    QTest::keyClick(vol, Qt::Key_Escape);
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Rejected));
}

// A letter in display mode is ignored. Return enters edit mode showing the bare number without its
// unit, and letters are still dropped there.
void EditorDialogTest::typedLetterChangesNothing() {
    VoltageDialog v;
    TValueEdit* vol = v.vol;
    QTest::keyClick(vol, Qt::Key_A);
    QVERIFY(!vol->Editing());
    QCOMPARE(vol->text(), QString("12.5 V"));
    QTest::keyClick(vol, Qt::Key_Return);  // edit mode: the bare number, then letters still drop
    QTest::keyClicks(vol, "x");
    QCOMPARE(vol->text(), QString("12.5"));
}

void EditorDialogTest::enterEditsAndCommitsWithClamping() {
    VoltageDialog v;
    TEditorDialog& d = v.dialog;
    TValueEdit* vol = v.vol;
    // 99 lies above the upper end, so Return commits it clamped to 14.0 V.
    QTest::keyClicks(vol, "99");
    QTest::keyClick(vol, Qt::Key_Return);
    QVERIFY(!vol->Editing());
    QCOMPARE(vol->text(), QString("14.0 V"));
    // A comma is accepted as the decimal separator, giving 11.5.
    QTest::keyClicks(vol, "11,5");
    Focus(d.Control("cmbSql"));  // leaving commits
    QCOMPARE(vol->text(), QString("11.5 V"));
    d.OkButton()->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(d.ChangedDocument());
    QCOMPARE(v.doc.VoltageAlertLevel, 147);  // 11.5 × 12.8 = 147.2
}

void EditorDialogTest::okWithoutChangeLeavesTheDocument() {
    TQVmem doc = DefaultDocument();
    const TQVmem before = doc;
    TfrmCommon d(doc, TAccessMode::Normal);
    Open(d);
    // Every page is shown once before OK, so any control that first fills itself when shown has
    // had the chance to; the document must still compare equal.
    for (int page = 0; page < 4; ++page) d.Pages()->setCurrentIndex(page);  // every control shown once
    d.OkButton()->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(!d.ChangedDocument());
    QVERIFY(doc == before);
}

void EditorDialogTest::hintsAndModeFollowTheFocus() {
    TQVmem doc = DefaultDocument();
    TfrmCommon d(doc, TAccessMode::Normal);
    Open(d);
    QCOMPARE(d.ModePanel()->text(), QString("<SELECT>"));
    QCOMPARE(d.Pages()->currentIndex(), 0);
    // The dialog opens on page 0 with the focus on cmbEnc. A list shows <SELECT>, and a value
    // field shows <ENTER> with its range in the hint.
    QCOMPARE(QApplication::focusWidget(), d.Control("cmbEnc"));
    Focus(d.Control("edtSQ"));
    QCOMPARE(d.HintPanel()->text(), QString("Edit Squelch Hysteresis (0-255 step 1)"));
    QCOMPARE(d.ModePanel()->text(), QString("<ENTER>"));
    Focus(d.Control("cmbSql"));
    QCOMPARE(d.ModePanel()->text(), QString("<SELECT>"));
    Focus(d.OkButton());
    QCOMPARE(d.HintPanel()->text(), QString());
    QCOMPARE(d.ModePanel()->text(), QString());
    // On a button both panels are empty, and LastEntered reports no field.
    QCOMPARE(d.LastEntered(), std::string());
}

void EditorDialogTest::bandQuestionAnsweredNoKeepsTheBand() {
    TQVmem doc = DefaultDocument();
    doc.Destination = 1;
    doc.BandSelect = 3;  // UHF-D
    TfrmCommon d(doc, TAccessMode::Normal);
    QStringList asked;
    d.confirm = [&](const std::string& q) { asked << QString::fromStdString(q); return false; };
    auto* band = qobject_cast<QComboBox*>(d.Control("cmbBand"));
    QCOMPARE(band->currentText(), QString("UHF-D"));
    // Choosing index 0 asks the band question; answering no puts UHF-D back, so OK finds nothing
    // changed.
    band->setCurrentIndex(0);
    QCOMPARE(asked, QStringList{"Change frequency band?\r\nFrequencies will be invalid"});
    QCOMPARE(band->currentText(), QString("UHF-D"));
    d.OkButton()->click();
    QVERIFY(!d.ChangedDocument());
    QCOMPARE(doc.BandSelect, 3);
}

void EditorDialogTest::f1AsksForTheEditorsTopic() {
    TQVmem doc = DefaultDocument();
    TfrmCommon d(doc, TAccessMode::Normal);
    Open(d);
    // The spy counts HelpRequested emissions and keeps their arguments. F1 must ask for the Common
    // topic and leave the dialog open.
    QSignalSpy help(&d, &TEditorDialog::HelpRequested);
    Focus(d.Control("edtSQ"));
    QTest::keyClick(d.Control("edtSQ"), Qt::Key_F1);
    QCOMPARE(help.count(), 1);
    QCOMPARE(help.at(0).at(0).toInt(), help::kCommon);
    QVERIFY(d.isVisible());
}

void EditorDialogTest::enterOpensOnlyTheListsThatSaySo() {
    TQVmem doc = DefaultDocument();
    TfrmCommon d(doc, TAccessMode::Normal);
    Open(d);
    auto* lineUnit = qobject_cast<QComboBox*>(d.Control("cmbLUnit"));
    auto* encryption = qobject_cast<QComboBox*>(d.Control("cmbEnc"));
    Focus(encryption);
    // Return on cmbEnc neither opens its list nor closes the dialog, while on cmbLUnit it opens
    // the list.
    QTest::keyClick(encryption, Qt::Key_Return);
    QVERIFY(!encryption->view()->isVisible());
    QVERIFY(d.isVisible());
    Focus(lineUnit);
    QTest::keyClick(lineUnit, Qt::Key_Return);
    QTRY_VERIFY(lineUnit->view()->isVisible());
    // In the open list Enter takes the item and closes the list.
    QWindow* popup = lineUnit->view()->window()->windowHandle();
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Return);
    QTRY_VERIFY(!lineUnit->view()->isVisible());
    // Down then Return in the open list picks the entry after the current one.
    QCOMPARE(lineUnit->currentIndex(), 1);
    // Esc in an open list closes the list only, though Esc cancels Common anywhere else.
    Focus(encryption);
    encryption->showPopup();
    QTRY_VERIFY(encryption->view()->isVisible());
    QTest::keyClick(encryption->view()->window()->windowHandle(), Qt::Key_Escape);
    QTRY_VERIFY(!encryption->view()->isVisible());
    QVERIFY(d.isVisible());
}

// The page keys work whatever control has the focus, and change nothing in it:
// a list keeps its item, the date picker its date.
void EditorDialogTest::ctrlTabAndCtrlPageTurnThePagesFromEveryControl() {
    TQVmem doc = DefaultDocument();
    TfrmCommon common(doc, TAccessMode::Normal);
    Open(common);
    auto* encryption = qobject_cast<QComboBox*>(common.Control("cmbEnc"));
    QVERIFY(encryption->hasFocus());
    const int unit = encryption->currentIndex();
    // Each row gives the control to start from, the key, and the page expected. Ctrl+Tab from page
    // 3 wraps to 0, Ctrl+PageUp from page 0 wraps to 3, and Ctrl+Shift+Backtab steps back.
    const struct { const char* from; Qt::Key key; Qt::KeyboardModifiers mods; int page; } kTurns[] = {
        {"cmbEnc", Qt::Key_Tab, Qt::ControlModifier, 1},
        {"rgpFMTP", Qt::Key_PageDown, Qt::ControlModifier, 2},
        {"cmbAHTm", Qt::Key_PageDown, Qt::ControlModifier, 3},
        {"cmbSAct1", Qt::Key_Tab, Qt::ControlModifier, 0},  // round to the first page
        {"cmb100", Qt::Key_PageUp, Qt::ControlModifier, 3},
        {"cmbSBup", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 2},
        {"edtBTot", Qt::Key_PageUp, Qt::ControlModifier, 1},
        {"cbxKOff", Qt::Key_PageUp, Qt::ControlModifier, 0},
    };
    for (const auto& t : kTurns) {
        QWidget* from = common.Control(t.from);
        // A radio group's frame takes no focus itself, so one of its buttons is used instead.
        if (from->focusPolicy() == Qt::NoFocus) from = from->findChild<QRadioButton*>();  // a radio group's button
        // The page holding the control is shown first, since a control on a hidden page cannot
        // take the focus.
        for (int p = 0; p < common.Pages()->count(); ++p)
            if (common.Pages()->widget(p)->isAncestorOf(from)) common.Pages()->setCurrentIndex(p);
        Focus(from);
        QWidget* focused = QApplication::focusWidget();
        // The focus may land on a child of the named control, so the check accepts any descendant.
        QVERIFY2(focused && (focused == from || from->isAncestorOf(focused)), t.from);
        QTest::keyClick(focused, t.key, t.mods);
        QVERIFY2(common.Pages()->currentIndex() == t.page, t.from);
        // The focus follows to the page shown, so the hint speaks of it.
        QVERIFY2(common.Pages()->currentWidget()->isAncestorOf(QApplication::focusWidget()), t.from);
    }
    QCOMPARE(encryption->currentIndex(), unit);
    // The turns left every list's selection alone; cmbSBup's index still equals the stored
    // StatusBackup.
    QCOMPARE(qobject_cast<QComboBox*>(common.Control("cmbSBup"))->currentIndex(), doc.StatusBackup);

    TfrmMBank bank(doc, TAccessMode::Normal);
    Open(bank);
    auto* date = qobject_cast<QDateEdit*>(bank.Control("dtpDate1"));
    QVERIFY(date->hasFocus() || date->isAncestorOf(QApplication::focusWidget()));
    const QDate shown = date->date();
    // The MBank dialog opens with the focus in the date picker, yet Ctrl+PageDown and Ctrl+Tab
    // turn its pages and the date stays as it was.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(bank.Pages()->currentIndex(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(bank.Pages()->currentIndex(), 2);
    QCOMPARE(date->date(), shown);
}

// A sunken label panel's light lower edge stands out from the page around it, as
// it does on a dialog without pages: the panel reads as a closed box.
void EditorDialogTest::labelPanelsOnPagesShowAllFourEdges() {
    TQVmem doc = DefaultDocument();
    TfrmCommon d(doc, TAccessMode::Normal);
    Open(d);
    QWidget* page = d.Pages()->currentWidget();
    // The whole dialog is grabbed, so label positions are mapped into dialog coordinates below.
    const QImage shot = d.grab().toImage();  // the page as drawn on the tab widget
    for (const char* name : {"lblcmbEnc", "lblcmbKeyT"}) {
        auto* label = d.findChild<QLabel*>(name);
        QVERIFY2(label && page->isAncestorOf(label), name);
        const QRect r(label->mapTo(&d, QPoint(0, 0)), label->size());
        // Compares the label's bottom row with a pixel two rows below it, outside the label; a
        // grey difference of at least 10 counts as a visible edge.
        const QPoint edge(r.center().x(), r.bottom()), outside(r.center().x(), r.bottom() + 2);
        const int contrast = std::abs(qGray(shot.pixel(edge)) - qGray(shot.pixel(outside)));
        QVERIFY2(contrast >= 10, qPrintable(QStringLiteral("%1: lower edge %2 on %3").arg(name)
                                                .arg(qGray(shot.pixel(edge))).arg(qGray(shot.pixel(outside)))));
    }
}

namespace {

// A check box that forces the list below it to its first item and greys it; OK
// refuses squelch detect "Noise + RSSI" together with a cleared box.
EditorDef RuledEditor() {
    EditorDef d;
    d.key = "ruled";
    d.fields = {Check("cbxKOff", "Key Indicator Off", "Check", Member(&TQVmem::PowerSaveKeyIndicatorOff)),
                Combo("cmbSql", "S&quelch Detect", "Select", {"Noise", "Noise + RSSI"}, Member(&TQVmem::SquelchDetect)),
                Text("edtName", "&Name", "Edit", TextMember(&TQVmem::ModelName))};
    // fields[1] is the squelch list. While the box is checked it is forced to item 0 and disabled;
    // cleared, it is free and enabled.
    d.fields[1].imposed = [](const EditorSession& s) -> std::optional<FieldValue> {
        if (s.Number("cbxKOff") != 0) return FieldValue{0, {}};
        return std::nullopt;
    };
    d.fields[1].enabled = [](const EditorSession& s) { return s.Number("cbxKOff") == 0; };
    // The name field takes at most three characters.
    d.fields[2].maxLength = 3;
    d.check = [](const EditorSession& s) -> std::optional<CheckFailure> {
        // The third member names the field that gets the focus when the check fails.
        if (s.Index("cmbSql") == 1) return CheckFailure{"No RSSI here", MessageKind::Warning, "cmbSql"};
        return std::nullopt;
    };
    return d;
}

}  // namespace

void EditorDialogTest::imposedValuesShowAtOnce() {
    const EditorDef def = RuledEditor();
    TQVmem doc;
    doc.SquelchDetect = 1;
    TestDialog d(def, doc);
    auto* list = qobject_cast<QComboBox*>(d.Control("cmbSql"));
    // The list starts from the document's SquelchDetect of 1.
    QCOMPARE(list->currentIndex(), 1);
    qobject_cast<QCheckBox*>(d.Control("cbxKOff"))->click();
    // The imposed value applies the moment the box is clicked, before the dialog is even shown.
    QCOMPARE(list->currentIndex(), 0);
    QVERIFY(!list->isEnabled());
    Open(d);
    Focus(d.Control("edtName"));
    // Of five typed letters only three are kept.
    QTest::keyClicks(d.Control("edtName"), "ABCDE");
    QCOMPARE(qobject_cast<QLineEdit*>(d.Control("edtName"))->text(), QString("ABC"));
}

void EditorDialogTest::failedCheckKeepsTheDialogOpenOnTheField() {
    const EditorDef def = RuledEditor();
    TQVmem doc;
    TestDialog d(def, doc);
    QStringList shown;
    d.report = [&](const CheckFailure& f) { shown << QString::fromStdString(f.message); };
    Open(d);
    // Index 1 with the box cleared is the one combination the check refuses.
    qobject_cast<QComboBox*>(d.Control("cmbSql"))->setCurrentIndex(1);
    Focus(d.OkButton());
    d.OkButton()->click();
    QCOMPARE(shown, QStringList{"No RSSI here"});
    QVERIFY(d.isVisible());
    // The focus moves from the OK button to the field named in the failure, and the document keeps
    // its SquelchDetect of 0.
    QCOMPARE(QApplication::focusWidget(), d.Control("cmbSql"));
    QCOMPARE(doc.SquelchDetect, 0);
}

QTEST_MAIN(EditorDialogTest)
#include "editors_dialog_test.moc"
