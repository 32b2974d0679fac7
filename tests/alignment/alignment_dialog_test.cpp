// The alignment dialog offline and against the simulated repeater, without a display.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>
#include <filesystem>

#include "../core/app_scripted_prompts.h"
#include "alignment/align_protocol.h"
#include "alignment/widgets/alignment_dialog.h"
#include "alignment/widgets/radio_dialog.h"
#include "editors/widgets/value_edit.h"
#include "message_box_catcher.h"
#include "scratch_folder.h"
#include "sim_repeater.h"

using namespace align_protocol;

class AlignmentDialogTest : public QObject {
    Q_OBJECT

    // The dialog runs modally until the test has done its part.
    static void RunDialog(TfrmAlignment& dialog, const std::function<void()>& work) {
        QTimer::singleShot(0, &dialog, [&] {
            const auto ready = [&] {
                QTRY_VERIFY_WITH_TIMEOUT(dialog.Opened() && dialog.isEnabled() &&
                                             QApplication::activeModalWidget() == &dialog,
                                         60'000);
                dialog.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&dialog));
                work();
            };
            ready();
            // A failed check leaves the dialog open: it goes, so the test ends.
            if (dialog.isVisible()) dialog.done(QDialog::Rejected);
        });
        dialog.exec();
    }

    static void Type(QWidget* field, const QString& text) {
        field->setFocus();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }

private slots:
    void offlineOkStillUpdatesTheDocument() {
        ScriptedPrompts prompts;
        TDocumentSession main(prompts, {});
        main.Doc.SetDefaults();
        main.Image.Encode(main.Doc);
        ScratchFolder scratch("align-offline");
        AlignmentJob job;
        job.port = (scratch / "ttyNONE").string();
        TfrmAlignment dialog(main, job);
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
        ScriptedPrompts prompts;
        TDocumentSession main(prompts, {});
        main.Doc.SetDefaults();
        main.Doc.SerialNumber = "KEEPME01";
        ScratchFolder scratch("align-cancel");
        AlignmentJob job;
        job.port = sim.Path();
        job.backupFolder = (scratch / "backups").string();
        // Opened from a main window, whose contents are greyed while the link waits.
        QMainWindow window;
        auto* contents = new QLabel(QStringLiteral("grid"));
        window.setCentralWidget(contents);
        TfrmAlignment dialog(main, job, &window);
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
            QCOMPARE(main.Doc.SerialNumber, std::string("KEEPME01"));
        });
        sim.Stop();
        QVERIFY(boxes.Texts().isEmpty());
    }

    // A repeater that answers its first command (the channel chosen at opening)
    // with bytes that are no answer: one error, and the dialog goes on offline.
    void anAnswerThatIsNoAnswerIsAnErrorAndTheLinkGoesOffline() {
        SimRadio radio = MakeSimRadio();
        SimRepeater sim(radio.image, {.faults = {.garbledAnswers = true}});
        ScriptedPrompts prompts;
        TDocumentSession main(prompts, {});
        main.Doc.SetDefaults();
        ScratchFolder scratch("align-garbled");
        AlignmentJob job;
        job.port = sim.Path();
        job.backupFolder = (scratch / "backups").string();
        TfrmAlignment dialog(main, job);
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
};

QTEST_MAIN(AlignmentDialogTest)
#include "alignment_dialog_test.moc"
