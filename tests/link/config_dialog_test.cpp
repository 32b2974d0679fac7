// The port dialog: preselection, and what OK does with good and bad ports.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "link/widgets/config_dialog.h"
#include "message_box_catcher.h"
#include "sim/pty.h"

using Entries = std::vector<std::string>;
// Registers the vector alias so that QTest data columns can hold it.
Q_DECLARE_METATYPE(Entries)

class ConfigDialogTest : public QObject {
    Q_OBJECT

    // Runs the dialog, presses OK and returns what it closed with.
    static int PressOk(TfrmConfig& dialog) {
        // The zero-delay click runs only after exec() has entered its own event loop, so the modal
        // dialog is already up when OK is pressed.
        QTimer::singleShot(0, &dialog, [&dialog] { QTest::mouseClick(dialog.btnOK(), Qt::LeftButton); });
        return dialog.exec();
    }

private slots:
    // Columns: the port list, the configured port, the index PreselectedEntry returns, the index
    // the dialog's combo box shows, and the text of the combo's last item.
    void preselectsTheCurrentPort_data() {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<QString>("port");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("shownSelected");
        QTest::addColumn<QString>("shownLast");
        // COMn is the system's n-th serial port, ttyS(n-1).
        QTest::newRow("COM2 among ttyS1, ttyS10") << Entries{"ttyS1", "ttyS10"} << "COM2" << 0 << 0 << "ttyS10";
        // COM2 names ttyS1, which is not listed here, so ttyS10, which contains it, is chosen; in
        // the row above, the exact ttyS1 wins at index 0.
        QTest::newRow("COM2 finds ttyS10 when alone") << Entries{"ttyS0", "ttyS10"} << "COM2" << 1 << 1 << "ttyS10";
        QTest::newRow("COM11 exactly") << Entries{"ttyS1", "ttyS10"} << "COM11" << 1 << 1 << "ttyS10";
        QTest::newRow("labelled cable") << Entries{"ttyS0", "ttyUSB0   (UCB-33)"} << "ttyUSB0" << 1 << 1
                                        << "ttyUSB0   (UCB-33)";
        QTest::newRow("device path") << Entries{"ttyS0", "ttyUSB1"} << "/dev/ttyUSB1" << 1 << 1 << "ttyUSB1";
        QTest::newRow("exact before contained") << Entries{"ttyACM10", "ttyACM1"} << "ttyACM1" << 1 << 1 << "ttyACM1";
        // A port the system does not list is added to the list and stays chosen.
        QTest::newRow("absent: added") << Entries{"ttyS0", "ttyUSB0"} << "/dev/pts/3" << 0 << 2 << "/dev/pts/3";
        // The COM name is added as typed, not turned into ttyS2.
        QTest::newRow("absent COM: added as given") << Entries{"ttyUSB0"} << "COM3" << 0 << 1 << "COM3";
        // With no entries PreselectedEntry gives -1, but the dialog still lists the configured
        // port as its only item.
        QTest::newRow("no ports") << Entries{} << "COM1" << -1 << 0 << "COM1";
        // Nothing configured yet: the first programming cable, else the first port.
        QTest::newRow("unset: first cable")
            << Entries{"ttyS0", "ttyS1", "ttyACM0   (UCB-31)", "ttyUSB0   (UCB-33)"} << "" << 2 << 2 << "ttyUSB0   (UCB-33)";
        QTest::newRow("unset: no cable") << Entries{"ttyS0", "ttyS1"} << "" << 0 << 0 << "ttyS1";
    }

    void preselectsTheCurrentPort() {
        QFETCH(Entries, entries);
        QFETCH(QString, port);
        QFETCH(int, selected);
        QFETCH(int, shownSelected);
        QFETCH(QString, shownLast);
        QCOMPARE(PreselectedEntry(entries, port.toStdString()), selected);
        TfrmConfig dialog(port.toStdString(), entries);
        QCOMPARE(dialog.cmbCom()->currentIndex(), shownSelected);
        // The last item is the appended port when the configured one was absent, and otherwise the
        // list's own last entry.
        QCOMPARE(dialog.cmbCom()->itemText(dialog.cmbCom()->count() - 1), shownLast);
        QVERIFY(dialog.cmbCom()->isEditable());
    }

    void captionsAndAccessKey() {
        TfrmConfig dialog("COM1", Entries{"COM1"});
        QCOMPARE(dialog.windowTitle(), QString("Configuration"));
        bool labelled = false;
        for (QLabel* label : dialog.findChildren<QLabel*>())
            labelled = labelled || (label->text() == "&COM Port" && label->buddy() == dialog.cmbCom());
        QVERIFY(labelled);
    }

    // A path the system does not list (a simulator's pseudo-terminal) is typed in.
    void okTakesATypedOpenablePortSilently() {
        SimLine line;
        // The pseudo-terminal gives a path that can really be opened, so OK raises no error.
        QVERIFY2(line.OpenPseudoTerminal(), line.Error().c_str());
        TfrmConfig dialog("COM1", Entries{"ttyS0", "ttyUSB0"});
        QLineEdit* typed = dialog.cmbCom()->lineEdit();
        typed->selectAll();
        // Selecting all and then typing replaces the text; the leading space does not reach
        // Port(), which equals the bare path.
        QTest::keyClicks(typed, QString::fromStdString(" " + line.Path()));
        MessageBoxCatcher boxes;
        QCOMPARE(PressOk(dialog), int(QDialog::Accepted));
        QCOMPARE(dialog.Port(), line.Path());
        QVERIFY(boxes.boxes.empty());
    }

    void okReportsAPortThatCannotBeOpenedAndTakesItAnyway() {
        // The second entry names a port that cannot be opened; once it is chosen, Port() gives its
        // name without the label.
        TfrmConfig dialog("ttyS0", Entries{"ttyS0", "ttyQV72none0   (UCB-33)"});
        dialog.cmbCom()->setCurrentIndex(1);
        MessageBoxCatcher boxes;
        QCOMPARE(PressOk(dialog), int(QDialog::Accepted));
        QCOMPARE(dialog.Port(), std::string("ttyQV72none0"));
        QCOMPARE(boxes.boxes.size(), size_t(1));
        // The box text is the headline, then the system's reason on a second line.
        const QStringList lines = boxes.boxes[0].text.split('\n');
        QCOMPARE(lines[0], QString("Problem on COM port"));
        QCOMPARE(lines.size(), 2);  // and why
        QVERIFY(!lines[1].isEmpty());
        QCOMPARE(boxes.boxes[0].title, QString("Error"));
    }

    void okWithoutPortsKeepsThePort() {
        TfrmConfig dialog("COM4", Entries{});
        MessageBoxCatcher boxes;
        QCOMPARE(PressOk(dialog), int(QDialog::Accepted));
        // With nothing listed, the configured COM4 is kept, yet the failed open is still reported.
        QCOMPARE(dialog.Port(), std::string("COM4"));
        QCOMPARE(boxes.boxes.size(), size_t(1));
        QVERIFY(boxes.boxes[0].text.startsWith("Problem on COM port\n"));
    }

    void okWithoutAnyPortSaysSo() {
        TfrmConfig dialog("", Entries{});
        MessageBoxCatcher boxes;
        QCOMPARE(PressOk(dialog), int(QDialog::Accepted));
        QCOMPARE(boxes.boxes.size(), size_t(1));
        QCOMPARE(boxes.boxes[0].text, QString("Problem on COM port\nNo serial port was found."));
    }

    void cancelKeepsThePort() {
        TfrmConfig dialog("COM4", Entries{"COM1", "COM2"});
        dialog.cmbCom()->setCurrentIndex(1);
        QTimer::singleShot(0, &dialog, [&dialog] { QTest::mouseClick(dialog.btnCancel(), Qt::LeftButton); });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        // Cancel discards the changed selection, and Port() stays the port the dialog was built
        // with.
        QCOMPARE(dialog.Port(), std::string("COM4"));
    }
};

// The moc include below is needed because this Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(ConfigDialogTest)
#include "config_dialog_test.moc"
