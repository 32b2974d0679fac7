// The key, I/O, CW message and message bank dialogs: what their own fields do on screen.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "editor_dialog_support.h"

#include "editors/pio_rules.h"
#include "editors/widgets/cwmes_dialog.h"
#include "editors/widgets/mbank_dialog.h"
#include "editors/widgets/pfkey_dialog.h"
#include "editors/widgets/pio_dialog.h"
#include "editors/widgets/value_edit.h"

// QTEST_MAIN runs each private slot as its own test, in the order declared here. Each test builds
// its own document and dialog, so no state carries from one test to the next.
class SettingsDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void momentaryShortPressGreysTheLongPressBox();
    void ioOkRefusesBinaryLinesWithoutTrigger();
    void cwMessageTypesUpperCaseAndNormalisesOnCommit();
    void cwSpeedTakesTwoDigits();
    void cwMessageFieldsShowTheLongestMessageWhole();
    void messageBankAltKeysFollowTheShownPage();
    void messageBankJoinsCommentLinesOnOk();
};

namespace {

// Looks a control up by object name through the dialog and casts it to W. A missing name or a
// control of another type ends the whole run through qFatal instead of failing one check, so a
// renamed control stops every later test too.
template <class W>
W* Find(TEditorDialog& d, const char* name) {
    W* w = qobject_cast<W*>(d.Control(name));
    if (!w) qFatal("no control %s", name);
    return w;
}

}  // namespace

// Index 2 of PfKeyLong backs the third key's long-press box, cmbFKL3. Choosing "Test Tone M" as
// the short press resets that box to "None" and disables it. Another short press, here index 3,
// enables it again.
void SettingsDialogsTest::momentaryShortPressGreysTheLongPressBox() {
    TQVmem doc;
    doc.PfKeyLong[2] = 6;
    TfrmPFKey d(doc, TAccessMode::Normal);
    Open(d);
    auto* longPress = Find<QComboBox>(d, "cmbFKL3");
    QCOMPARE(longPress->currentText(), QString("CW ID Toggle"));
    Find<QComboBox>(d, "cmbFKS3")->setCurrentIndex(Find<QComboBox>(d, "cmbFKS3")->findText("Test Tone M"));
    QCOMPARE(longPress->currentText(), QString("None"));
    QVERIFY(!longPress->isEnabled());
    Find<QComboBox>(d, "cmbFKS3")->setCurrentIndex(3);
    QVERIFY(longPress->isEnabled());
}

// report replaces the dialog's message box so the refusal can be read. A binary line on PIO2 with
// no line set to kBinTrig makes OK fail: the dialog stays open and PioFunction[1], which cmbPIO2
// writes, keeps 0. Once PIO8 is the trigger, OK accepts and stores the choice.
void SettingsDialogsTest::ioOkRefusesBinaryLinesWithoutTrigger() {
    TQVmem doc;
    TfrmPIO d(doc, TAccessMode::Normal);
    QString reported;
    d.report = [&](const editors::CheckFailure& f) { reported = QString::fromStdString(f.message); };
    Open(d);
    Find<QComboBox>(d, "cmbPIO2")->setCurrentIndex(pio::kBin0 + 1);
    d.OkButton()->click();
    QCOMPARE(reported, QString::fromLatin1(pio::kBinTrigMessage));
    QVERIFY(d.isVisible());
    QCOMPARE(doc.PioFunction[1], 0);
    Find<QComboBox>(d, "cmbPIO8")->setCurrentIndex(pio::kBinTrig);
    d.OkButton()->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(doc.PioFunction[1], pio::kBin0 + 1);
}

// Typing in display mode starts from an empty text, upper-cases letters and drops what the field
// refuses, here % and !. Escape restores "OLD" without closing the dialog. Return reselects the
// whole text for editing. The field holds at most 40 of the 45 typed characters.
void SettingsDialogsTest::cwMessageTypesUpperCaseAndNormalisesOnCommit() {
    TQVmem doc;
    doc.CwMessage[0] = "OLD";
    TfrmCWMes d(doc, TAccessMode::Normal);
    Open(d);
    auto* mes = Find<TValueEdit>(d, "edtMes1");
    Focus(mes);
    QTest::keyClicks(mes, "cq% de!");
    QVERIFY(mes->Editing());
    QCOMPARE(mes->text(), QString("CQ DE"));  // typing in display mode started afresh
    QTest::keyClick(mes, Qt::Key_Escape);
    QCOMPARE(mes->text(), QString("OLD"));
    QVERIFY(d.isVisible());
    QTest::keyClick(mes, Qt::Key_Return);
    QCOMPARE(mes->selectedText(), QString("OLD"));
    QTest::keyClicks(mes, "ab##cd###");
    QTest::keyClick(mes, Qt::Key_Return);
    QVERIFY(!mes->Editing());
    QCOMPARE(mes->text(), QString("AB#CD"));
    QTest::keyClicks(mes, QString(45, QChar('x')));
    QCOMPARE(mes->text().size(), 40);
    Focus(Find<QWidget>(d, "edtMes2"));  // leaving commits: 32 stored characters remain
    QCOMPARE(mes->text(), QString(32, QChar('X')));
    d.OkButton()->click();
    QCOMPARE(doc.CwMessage[0], std::string(32, 'X'));
}

// A message of 32 wide capitals with its 8 marks fits its field without scrolling.
void SettingsDialogsTest::cwMessageFieldsShowTheLongestMessageWhole() {
    TQVmem doc;
    doc.SetDefaults();
    TfrmCWMes d(doc, TAccessMode::Normal);
    Open(d);
    const QString longest = QString(8, QLatin1Char('#')) + QString(32, QLatin1Char('W'));
    for (const char* name : {"edtMes1", "edtMes8", "edtMesBp"}) {
        auto* field = Find<TValueEdit>(d, name);
        field->setText(longest);
        field->setCursorPosition(0);
        field->repaint();
        // The gap between the cursor's centre at the first and at the last position is the width
        // actually shown. A field that scrolled would show less than the text's advance; one pixel
        // is allowed for rounding.
        const int start = field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        field->setCursorPosition(static_cast<int>(longest.size()));
        field->repaint();
        const int end = field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        QVERIFY2(end - start >= field->fontMetrics().horizontalAdvance(longest) - 1,
                 qPrintable(QStringLiteral("%1 shows %2 of %3 pixels")
                                .arg(name).arg(end - start).arg(field->fontMetrics().horizontalAdvance(longest))));
    }
}

// The display form adds " WPM". Editing shows only the digits and takes two of them, so "345"
// leaves "34", and Return brings the suffix back.
void SettingsDialogsTest::cwSpeedTakesTwoDigits() {
    TQVmem doc;
    doc.CwMessageSpeed = 20;
    TfrmCWMes d(doc, TAccessMode::Normal);
    Open(d);
    auto* speed = Find<TValueEdit>(d, "edtCWSpd");
    QCOMPARE(speed->text(), QString("20 WPM"));
    Focus(speed);
    QTest::keyClicks(speed, "345");
    QCOMPARE(speed->text(), QString("34"));
    QTest::keyClick(speed, Qt::Key_Return);
    QCOMPARE(speed->text(), QString("34 WPM"));
}

// The dialog opens on page 0 with its date focused, and dates are limited to the years 2000 to
// 2099. Alt shortcuts reach controls of the page shown: after switching to index 3, Alt+1 and
// Alt+D reach the controls numbered 4.
void SettingsDialogsTest::messageBankAltKeysFollowTheShownPage() {
    TQVmem doc;
    TfrmMBank d(doc, TAccessMode::Normal);
    Open(d);
    QCOMPARE(d.Pages()->currentIndex(), 0);
    QCOMPARE(QApplication::focusWidget(), d.Control("dtpDate1"));
    auto* date = Find<QDateEdit>(d, "dtpDate1");
    QCOMPARE(date->minimumDate(), QDate(2000, 1, 1));
    QCOMPARE(date->maximumDate(), QDate(2099, 12, 31));
    QTest::keyClick(&d, Qt::Key_2, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), d.Control("memCmn12"));
    d.Pages()->setCurrentIndex(3);
    QTest::keyClick(&d, Qt::Key_1, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), d.Control("edtCmn41"));
    QTest::keyClick(&d, Qt::Key_D, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), d.Control("dtpDate4"));
}

// The memo's lines are stored with the break removed and nothing put in its place, in item 4's
// Comment2.
void SettingsDialogsTest::messageBankJoinsCommentLinesOnOk() {
    TQVmem doc;
    TfrmMBank d(doc, TAccessMode::Normal);
    Open(d);
    auto* memo = Find<QPlainTextEdit>(d, "memCmn12");
    Focus(memo);
    QTest::keyClicks(memo, "fan ok");
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, "PA new");
    QCOMPARE(memo->toPlainText(), QString("fan ok\nPA new"));
    d.OkButton()->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(doc.MessageBank.Items(4).Comment2, std::string("fan okPA new"));
}

// The .moc include supplies the meta-object code that Q_OBJECT needs for a class declared in a
// .cpp file.
QTEST_MAIN(SettingsDialogsTest)
#include "editors_settings_dialogs_test.moc"
