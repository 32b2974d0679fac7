// The alignment dialog offline and against the simulated repeater, without a display.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "alignment/align_choices.h"
#include "alignment/align_protocol.h"
#include "alignment/widgets/alignment_dialog.h"
#include "alignment_desk.h"
#include "alignment/widgets/radio_dialog.h"
#include "editors/widgets/value_edit.h"
#include "message_box_catcher.h"
#include "sim_repeater.h"

using namespace align_protocol;

class AlignmentDialogTest : public QObject {
    Q_OBJECT

private slots:
    void offlineOkStillUpdatesTheDocument() {
        Desk offline;
        TDocumentSession& main = offline.main;
        TfrmAlignment dialog(main, offline.job);
        MessageBoxCatcher boxes;
        RunDialog(dialog, [&] {
            QVERIFY(!dialog.Online());
            dialog.Pages()->setCurrentIndex(static_cast<int>(AlignPage::Deviation));
            auto* wide1 = dialog.findChild<TValueEdit*>("edtWide1");
            QVERIFY(wide1);
            QCOMPARE(dialog.HintPanel()->text(), QString("Edit Max Deviation(Audio) Wide 1"));
            Type(wide1, "300");
            QCOMPARE(wide1->text(), QString("255"));
            dialog.findChild<QPushButton*>("btnOK")->click();
        });
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const QStringList texts = boxes.Texts();
        QVERIFY(texts.value(0).startsWith("Problem on COM port"));
        QVERIFY(texts.contains("Finish alignment."));
        QVERIFY(!texts.contains("Download is completed"));
        QCOMPARE(main.Doc.MaxDevAudioWide.Items(0).Value, 255);
        QVERIFY(main.Modified);
        QCOMPARE(int(main.Image.Data()[0x009A]), 255);
    }

    // The link dialog's Cancel, Esc and window close each stop the wait for a
    // repeater that never answers; the alignment then goes on offline.
    void cancellingTheLinkLeavesTheDocumentAndGoesOnOffline_data() {
        QTest::addColumn<QString>("how");
        for (const char* how : {"Cancel", "Esc", "close"}) QTest::newRow(how) << QString(how);
    }
    void cancellingTheLinkLeavesTheDocumentAndGoesOnOffline() {
        QFETCH(QString, how);
        SimRadio radio = MakeSimRadio();
        SimRepeater sim(radio.image, {.faults = {.silent = true}});
        Desk desk("align-cancel");
        desk.OnRepeater(sim.Path());
        desk.main.Doc.SerialNumber = "KEEPME01";
        // Opened from a main window, whose contents are greyed while the link waits.
        QMainWindow window;
        auto* contents = new QLabel(QStringLiteral("grid"));
        window.setCentralWidget(contents);
        TfrmAlignment dialog(desk.main, desk.job, &window);
        auto* link = dialog.findChild<TfrmRadio*>();
        QVERIFY(link);
        MessageBoxCatcher boxes;
        QTimer stopper;
        bool greyedWhileWaiting = false, linkUsable = false;
        connect(&stopper, &QTimer::timeout, link, [&] {
            if (!link->isVisible()) return;
            stopper.stop();
            greyedWhileWaiting = !contents->isEnabled();
            linkUsable = link->isEnabled() && link->btnCancel()->isEnabled();
            if (!linkUsable) return link->reject();  // it would take no input: end the wait, fail below
            if (how == "Cancel") link->btnCancel()->click();
            else if (how == "Esc") QTest::keyClick(link, Qt::Key_Escape);
            else link->close();
        });
        stopper.start(50);
        RunDialog(dialog, [&] {
            QVERIFY(!stopper.isActive());  // the link dialog was there to be stopped
            QVERIFY(greyedWhileWaiting);
            QVERIFY(linkUsable);
            QVERIFY(contents->isEnabled());
            QVERIFY(!link->isVisible());
            QVERIFY(!dialog.Online());
            QCOMPARE(desk.main.Doc.SerialNumber, std::string("KEEPME01"));
        });
        sim.Stop();
        QVERIFY(boxes.Texts().isEmpty());
    }

    // A channel without a tone may hold a code beyond the tone list: its list shows
    // the first entry, as for any other channel without a tone.
    void aToneCodeBeyondTheListShowsTheListsFirstEntry() {
        Desk offline("align-tone-code", [](TQVmem& doc) {
            TChannel& ch = doc.Channels.Items(0);
            ch.EncodeToneKind = 0;
            ch.EncodeToneCode = 200;
            ch.DecodeToneKind = 0;
            ch.DecodeToneCode = 30;
        });
        TfrmAlignment dialog(offline.main, offline.job);
        MessageBoxCatcher boxes;
        RunDialog(dialog, [&] {
            auto* encoder = dialog.findChild<QComboBox*>("cmbEncCtcss");
            auto* decoder = dialog.findChild<QComboBox*>("cmbDecCtcss");
            QVERIFY(encoder && decoder);
            QCOMPARE(encoder->currentText(), QString("C - 67.0"));
            QVERIFY(!encoder->isEnabled());
            QCOMPARE(decoder->currentIndex(), 30);  // a code within the list shows as before
        });
    }

    // A link that falls silent ends in an error box with its sign and a caption with
    // room to show; then the alignment has the keyboard again (Esc works at once).
    void aTimeoutOnEntryIsAnErrorBoxAndGivesTheKeyboardBack() {
        SimRadio radio = MakeSimRadio();
        SimRepeater sim(radio.image, {.faults = {.stopInBlock = 2}});
        Desk desk("align-timeout");
        desk.OnRepeater(sim.Path());
        TfrmAlignment dialog(desk.main, desk.job);
        auto* link = dialog.findChild<TfrmRadio*>();
        MessageBoxCatcher boxes;
        QTimer::singleShot(0, &dialog, [&] {
            const auto check = [&] {
                QTRY_VERIFY_WITH_TIMEOUT(dialog.Opened() && !boxes.boxes.empty() && !link->isVisible(), 60'000);
                QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&dialog));
                QVERIFY(dialog.isAncestorOf(QApplication::focusWidget()));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                QVERIFY(!dialog.isVisible());
            };
            check();
            if (dialog.isVisible()) dialog.done(QDialog::Rejected);
        });
        dialog.exec();
        sim.Stop();
        QVERIFY(!dialog.Online());
        QCOMPARE(boxes.boxes.size(), std::size_t{1});
        const MessageBoxCatcher::Box& box = boxes.boxes.front();
        QCOMPARE(box.text, QString("Timeout"));
        QCOMPARE(box.title, QString("Error"));
        QCOMPARE(box.icon, QMessageBox::Critical);
        // The caption beside a frame's icon and three buttons, some six lines of text wide.
        const QFontMetrics metrics(QApplication::font());
        QVERIFY2(box.width >= metrics.horizontalAdvance(box.title) + 6 * metrics.height(), qPrintable(QString::number(box.width)));
    }

    // The keying state reads on a dark desktop too: its red and green stand out
    // from the window as plain text does (a contrast of 4.5 to 1).
    void keyingStateReadsOnADarkDesktop() {
        const QPalette before = QApplication::palette();
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(0x42, 0x42, 0x45));
        dark.setColor(QPalette::WindowText, Qt::white);
        QApplication::setPalette(dark);
        Desk offline("align-dark");
        TfrmAlignment dialog(offline.main, offline.job);
        MessageBoxCatcher boxes;
        const auto luminance = [](const QColor& c) {
            const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
        };
        const auto contrast = [&](const QColor& a, const QColor& b) {
            const double x = luminance(a), y = luminance(b);
            return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
        };
        RunDialog(dialog, [&] {
            dialog.Pages()->setCurrentIndex(static_cast<int>(AlignPage::Deviation));
            QLabel* state = nullptr;
            for (QLabel* l : dialog.findChildren<QLabel*>())
                if (l->text() == "PTT Off" && l->isVisible()) state = l;
            QVERIFY(state);
            const QColor window = state->palette().color(QPalette::Window);
            QVERIFY2(contrast(state->palette().color(QPalette::WindowText), window) >= 4.5, "PTT Off");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ShiftModifier);  // keying on
            QCOMPARE(state->text(), QString("PTT On"));
            QVERIFY2(contrast(state->palette().color(QPalette::WindowText), window) >= 4.5, "PTT On");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ShiftModifier);
        });
        QApplication::setPalette(before);
    }

    // A repeater that answers its first command (the channel chosen at opening)
    // with bytes that are no answer: one error, and the dialog goes on offline.
    void anAnswerThatIsNoAnswerIsAnErrorAndTheLinkGoesOffline() {
        SimRadio radio = MakeSimRadio();
        SimRepeater sim(radio.image, {.faults = {.garbledAnswers = true}});
        Desk desk("align-garbled");
        desk.OnRepeater(sim.Path());
        TfrmAlignment dialog(desk.main, desk.job);
        MessageBoxCatcher boxes;
        RunDialog(dialog, [&] {
            QVERIFY(!dialog.Online());
            dialog.findChild<QPushButton*>("btnRssi")->click();
            QCOMPARE(dialog.findChild<QPushButton*>("btnRssi")->parentWidget()->findChild<QLabel*>()->text(), QString());
        });
        sim.Stop();
        QCOMPARE(boxes.Texts(), QStringList{"Alignment answer error"});
        QCOMPARE(boxes.boxes.front().icon, QMessageBox::Critical);
        QCOMPARE(sim.Sim().Record().frames.size(), size_t(1));
    }

    void onlineItTakesTheRepeatersDataSendsPageCommandsAndFinishes() {
        SimRadio radio = MakeSimRadio([](TQVmem& doc) {
            doc.BandLowerEdge = 450'000'000;
            doc.BandUpperEdge = 490'000'000;
            for (int i = 0; i < 5; ++i) doc.AdjustFreqs1.Items(i).Value = 450'000'000 + 10'000'000 * i;
            doc.RxBpfAdjust.Items(0).Value = 17;
            doc.Channels.Items(6).InUse = 1;
        });
        SimRepeater sim(radio.image);
        ScriptedPrompts prompts;
        TDocumentSession main(prompts, {});
        main.Doc.SetDefaults();
        main.Modified = true;  // unsaved work: the opening asks before taking the repeater's data
        ScratchFolder scratch("align-online");
        AlignmentJob job;
        job.port = sim.Path();
        job.channel = 7;
        job.backupFolder = (scratch / "backups").string();
        TfrmAlignment dialog(main, job);
        MessageBoxCatcher boxes(true);
        RunDialog(dialog, [&] {
            QVERIFY(dialog.Online());
            dialog.Pages()->setCurrentIndex(static_cast<int>(AlignPage::RxTune));
            QCOMPARE(dialog.findChild<TValueEdit*>("edtRBFA1")->text(), QString("17"));
            Type(dialog.findChild<TValueEdit*>("edtSQLN2"), "99");
            dialog.findChild<QPushButton*>("btnOK")->click();
        });
        sim.Stop();
        QVERIFY(dialog.Online());
        const QStringList texts = boxes.Texts();
        QCOMPARE(texts, (QStringList{"Overwrite original data?", "Finish alignment.", "Download is completed"}));
        QCOMPARE(main.Doc.SerialNumber, radio.doc.SerialNumber);
        QCOMPARE(main.CurrentFileName, std::string(kNoFileName));

        const auto& frames = sim.Sim().Record().frames;
        const auto sent = [&](const Frame& f) { return std::find(frames.begin(), frames.end(), f) != frames.end(); };
        // The grid's channel 7 selected; entering Rx Tune: its channel and the receive
        // frequency of point 1, then its first field's value and test conditions.
        const uint8_t bpf[] = {17};
        const std::vector<Frame> opening = {
            SetCommand(kSelectChannel, 6), SetCommand(kSelectChannel, 6), FrequencyCommand(kRxFrequency, 450'000'000),
            WriteMemory(0xB0B8, bpf),      SetCommand(kBandwidth, 1),     SetCommand(kEncoderOn, 0),
        };
        QVERIFY(frames.size() > opening.size());
        QVERIFY(std::equal(opening.begin(), opening.end(), frames.begin()));
        QVERIFY(!sent(FrequencyCommand(kTxFrequency, 450'000'000)));
        // Squelch narrow 2: the receive frequency of point 2, narrow, then the value.
        QVERIFY(sent(FrequencyCommand(kRxFrequency, 460'000'000)));
        QVERIFY(sent(SetCommand(kBandwidth, 0)));
        QCOMPARE(frames.back()[0], kBlockWrite);
        QCOMPARE(int(sim.Sim().Image().Data()[0x00E2]), 99);
        QCOMPARE(main.Doc.SquelchLevelNarrow.Items(1).Value, 99);
        // The repeater's data as read at entry was kept before the finish wrote.
        int kept = 0;
        for (const auto& e : std::filesystem::directory_iterator(scratch / "backups"))
            kept += e.path().filename().string().rfind("before-write-", 0) == 0;
        QCOMPARE(kept, 1);
    }

    // The RAM address takes typing as a value field does, after a click as after Tab.
    void ramAddressTakesTypingAfterAClick() {
        Desk offline;
        TfrmAlignment dialog(offline.main, offline.job);
        MessageBoxCatcher boxes;
        RunDialog(dialog, [&] {
            auto* address = dialog.findChild<QLineEdit*>("edtRamAdd");
            QVERIFY(address);
            QCOMPARE(address->text(), QString("0000"));
            QTest::mouseClick(address, Qt::LeftButton, {}, QPoint(address->width() - 4, address->height() / 2));
            QTRY_VERIFY(address->hasFocus());
            QTest::keyClicks(address, "1f2");
            QTest::keyClick(address, Qt::Key_Return);
            QCOMPARE(address->text(), QString("01F2"));
            QTest::keyClicks(address, "abcde");
            QTest::keyClick(address, Qt::Key_Return);
            QCOMPARE(address->text(), QString("ABCD"));
        });
    }

};

QTEST_MAIN(AlignmentDialogTest)
#include "alignment_dialog_test.moc"
