// The dealer and factory dialogs on screen: the frequency type box refilled after
// a destination change, a declined change put back, the fixed compensation point.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "editors/widgets/dealer_dialogs.h"
#include "editors/widgets/factory_dialogs.h"
#include "default_document.h"

// Each slot builds its own document and dialog, so the tests share no state.
class DealerFactoryDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void destinationChangeRefillsTheFrequencyTypes();
    void hundredWattTypeWithoutTheUnitShowsNoSelection();
    void fixedCompensationPointIsShownGreyed();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
};

namespace {

// Lists a combo box's entries in order, to compare whole lists at once.
QStringList Items(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    return items;
}

}  // namespace

void DealerFactoryDialogsTest::destinationChangeRefillsTheFrequencyTypes() {
    TQVmem doc = DefaultDocument();
    doc.Destination = 1;
    doc.FrequencyType = 3;  // UHF-D
    TfrmManage dialog(doc, TAccessMode::Factory);
    bool answer = false;
    int asked = 0;
    // The comma operator counts the question and then returns the current answer, so one lambda
    // serves both the No pass and the Yes pass.
    dialog.confirm = [&](const std::string&) { return ++asked, answer; };
    auto* type = qobject_cast<QComboBox*>(dialog.Control("cmbFType"));
    auto* dest = qobject_cast<QComboBox*>(dialog.Control("cmbDest"));
    QCOMPARE(type->currentText(), QStringLiteral("UHF-D"));

    // Declining puts the destination back to FCC, and the type list keeps its five entries.
    dest->setCurrentIndex(4);  // CHN, answered No
    QCOMPARE(asked, 1);
    QCOMPARE(dest->currentText(), QStringLiteral("FCC"));
    QCOMPARE(Items(type).size(), 5);

    answer = true;
    dest->setCurrentIndex(4);
    // Accepting CHN refills the list with its three types, and the selection falls to the first of
    // them.
    QCOMPARE(Items(type), (QStringList{"VHF-C", "UHF-CS", "UHF-I"}));
    QCOMPARE(type->currentText(), QStringLiteral("VHF-C"));
    type->setCurrentIndex(2);
    // UHF-I is chosen before switching to CE, which lacks it, so the selection falls back to
    // VHF-A. confirm still answers yes here.
    dest->setCurrentIndex(2);  // CE has no UHF-I
    QCOMPARE(Items(type), (QStringList{"VHF-A", "VHF-C", "UHF-A", "UHF-CS"}));
    QCOMPARE(type->currentText(), QStringLiteral("VHF-A"));
    dialog.OkButton()->click();
    // OK writes the new destination index and a frequency type of 0.
    QCOMPARE(doc.Destination, 2);
    QCOMPARE(doc.FrequencyType, 0);
}

void DealerFactoryDialogsTest::hundredWattTypeWithoutTheUnitShowsNoSelection() {
    TQVmem doc = DefaultDocument();
    doc.PaUnit100W = 0;
    doc.TxPowerType = 2;
    TfrmManage dialog(doc, TAccessMode::Normal);
    auto* type = qobject_cast<QComboBox*>(dialog.Control("cmbTPType"));
    // With no 100 W unit the list has two entries, so the stored type 2 has none to select and the
    // index is -1.
    QCOMPARE(type->count(), 2);
    QCOMPARE(type->currentIndex(), -1);
    QVERIFY(!dialog.Control("edtSNumber")->isEnabled());
    dialog.OkButton()->click();
    // OK without touching the list writes nothing, and the stored type 2 survives.
    QVERIFY(!dialog.ChangedDocument());
    QCOMPARE(doc.TxPowerType, 2);
}

void DealerFactoryDialogsTest::fixedCompensationPointIsShownGreyed() {
    TQVmem doc = DefaultDocument();
    // Array index 5 appears in the field numbered 6.
    doc.CompTable6[5] = -9;
    TfrmComp dialog(doc, TAccessMode::Dealer);
    auto* fixed = qobject_cast<QLineEdit*>(dialog.Control("edtSqlL6"));
    QVERIFY(!fixed->isEnabled());
    QCOMPARE(fixed->text(), QStringLiteral("-9"));
    QVERIFY(dialog.Control("edtSqlL7")->isEnabled());
}

void DealerFactoryDialogsTest::enterPressesTheFocusedButton_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    // Two dialogs times two keys: Return on OK accepts, and keypad Enter on Cancel rejects.
    for (const char* dialog : {"offset", "pll"}) {
        QTest::addRow("%s OK, Enter", dialog) << dialog << "btnOK" << int(Qt::Key_Return) << int(QDialog::Accepted);
        QTest::addRow("%s Cancel, keypad Enter", dialog) << dialog << "btnCancel" << int(Qt::Key_Enter)
                                                          << int(QDialog::Rejected);
    }
}

// Enter belongs to the value fields; on a focused button it presses that button.
void DealerFactoryDialogsTest::enterPressesTheFocusedButton() {
    QFETCH(QString, dialog);
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(int, result);
    TQVmem doc = DefaultDocument();
    // A pointer to the base class lets both dialogs run through the same code: the offset dialog
    // in Dealer mode, the PLL dialog in Factory mode.
    std::unique_ptr<TEditorDialog> shown;
    if (dialog == "offset")
        shown = std::make_unique<TfrmFreqOffset>(doc, TAccessMode::Dealer);
    else
        shown = std::make_unique<TfrmPLL>(doc, TAccessMode::Factory);
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
    auto* pressed = shown->findChild<QPushButton*>(button);
    QVERIFY(pressed);
    pressed->setFocus();
    // Key_Enter is sent with KeypadModifier, as the keypad key arrives; Return is sent without it.
    QTest::keyClick(pressed, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QVERIFY(!shown->isVisible());
    QCOMPARE(shown->result(), result);
}

QTEST_MAIN(DealerFactoryDialogsTest)
#include "editors_dealer_factory_dialogs_test.moc"
