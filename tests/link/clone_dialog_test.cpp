// The clone dialog against the simulated repeater on a real pseudo-terminal.
#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "link/clone.h"
#include "link/widgets/clone_dialog.h"
#include "message_box_catcher.h"
#include "sim_repeater.h"

namespace {

SimRadio MakeRadio() {
    // MakeSimRadio's callback sets the receive frequency of the first channel before the simulated
    // radio is built.
    return MakeSimRadio([](TQVmem& doc) { doc.Channels.Items(0).RxFrequency = TDecimal{1, 146520, 0, 0}; });
}

// Cancels a transfer that hangs, so a fault fails the test instead of stalling it.
void CancelAfter(TfrmClone& dialog, int ms) {
    // The dialog is the timer's context object, so the click is dropped if the dialog is destroyed
    // first.
    QTimer::singleShot(ms, &dialog, [&dialog] { dialog.btnCancel()->click(); });
}

QStringList FilesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files); }

// Copies the image into a QByteArray so it can be compared with a backup file's contents.
QByteArray Bytes(const TMap& image) {
    return QByteArray(reinterpret_cast<const char*>(image.Data().data()), static_cast<int>(image.Data().size()));
}

}  // namespace

// Qt Test calls init before every test slot, so each test gets a fresh, empty temporary folder for
// backups.
class CloneDialogTest : public QObject {
    Q_OBJECT

    CloneJob Job(int mode, const std::string& port) {
        CloneJob job;
        job.mode = mode;
        job.port = port;
        job.backupFolder = backups_->path().toStdString();
        return job;
    }

    // The one backup kept, when its name starts as it should; empty otherwise.
    QByteArray OnlyKeptFile(const QString& prefix) {
        const QStringList kept = FilesIn(backups_->path());
        // The backup list is logged on a mismatch. An empty result can never equal an image's
        // bytes, so the calling comparison fails.
        if (kept.size() != 1 || !kept[0].startsWith(prefix)) {
            qWarning() << "backups:" << kept;
            return {};
        }
        QFile file(backups_->filePath(kept[0]));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    std::unique_ptr<QTemporaryDir> backups_;

private slots:
    void init() { backups_ = std::make_unique<QTemporaryDir>(); }

    // A read titles the dialog "Upload Function" with a progress range of 33 and ends Accepted
    // with the repeater's document and image. It shows one "Finish" box, leaves progress at 33,
    // and keeps a read backup. The 60 s cancel only guards against a hang.
    void readHandsOverDocumentAndImageAndKeepsThem() {
        const SimRadio radio = MakeRadio();
        SimRepeater sim(radio.image);
        TfrmClone dialog(Job(kCloneRead, sim.Path()));
        QCOMPARE(dialog.windowTitle(), QString("Upload Function"));
        QCOMPARE(dialog.progressBar()->maximum(), 33);
        MessageBoxCatcher boxes;
        CancelAfter(dialog, 60000);

        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(dialog.Result(), int(kLinkOk));
        QVERIFY(dialog.Document() == radio.doc);
        QVERIFY(dialog.Image() == radio.image);
        QCOMPARE(boxes.Texts(), QStringList{"Upload is completed"});
        QCOMPARE(boxes.boxes[0].title, QString("Finish"));
        QCOMPARE(dialog.progressBar()->value(), 33);

        QCOMPARE(OnlyKeptFile("read-"), Bytes(radio.image));
    }

    // Each row runs the cancel test once: once through the Cancel button and once through Esc.
    void cancelWhileWaitingClosesWithoutMessage_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Cancel button") << false;
        QTest::newRow("Esc") << true;
    }

    // The simulator never answers. At 400 ms, close, Return and Space must all leave the wait
    // running; at 1200 ms the test records that the dialog is still open and unfinished, then
    // cancels. The dialog must end Rejected and Cancelled, with no box, an unchanged document and
    // no backup.
    void cancelWhileWaitingClosesWithoutMessage() {
        QFETCH(bool, escape);
        SimOptions silent;
        silent.faults.silent = true;  // the radio is never switched on
        SimRepeater sim(MakeRadio().image, silent);
        TfrmClone dialog(Job(kCloneRead, sim.Path()));
        const TQVmem before = dialog.Document();
        MessageBoxCatcher boxes;
        bool stayedOpen = false;
        QTimer::singleShot(400, &dialog, [&] {
            // Closing is refused and Enter does not cancel while the radio is awaited.
            dialog.close();
            QTest::keyClick(&dialog, Qt::Key_Return);
            QTest::keyClick(&dialog, Qt::Key_Space);
        });
        QTimer::singleShot(1200, &dialog, [&] {
            stayedOpen = dialog.isVisible() && !dialog.Finished();
            if (escape)
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                QTest::mouseClick(dialog.btnCancel(), Qt::LeftButton);
        });
        CancelAfter(dialog, 30000);

        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QVERIFY(stayedOpen);
        QCOMPARE(dialog.Result(), int(kLinkCancelled));
        QVERIFY(boxes.boxes.empty());
        QVERIFY(dialog.Document() == before);
        QVERIFY(FilesIn(backups_->path()).isEmpty());
    }

    // A write titles the dialog "Download Function" with a progress range of 66. It sends 27
    // blocks, disables Cancel at the end, and leaves the repeater holding the edited channels. The
    // before-write backup must hold the original image.
    void writeKeepsTheRadiosDataThenWrites() {
        const SimRadio radio = MakeRadio();
        SimRepeater sim(radio.image);
        TQVmem doc = radio.doc;
        doc.Channels.Items(3).RxFrequency = TDecimal{1, 147500, 0, 0};
        TfrmClone dialog(Job(kCloneWrite, sim.Path()));
        dialog.SetData(doc, radio.image);
        QCOMPARE(dialog.windowTitle(), QString("Download Function"));
        QCOMPARE(dialog.progressBar()->maximum(), 66);
        MessageBoxCatcher boxes;
        CancelAfter(dialog, 60000);

        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        // The simulator is stopped before its record and image are examined.
        sim.Stop();
        QCOMPARE(boxes.Texts(), QStringList{"Download is completed"});
        QVERIFY(!dialog.btnCancel()->isEnabled());
        QCOMPARE(dialog.progressBar()->value(), 66);
        QCOMPARE(sim.Sim().Record().written.size(), size_t(27));
        QVERIFY(dialog.Document() == doc);

        TQVmem written;
        TMap72 radioNow;
        radioNow.Assign(sim.Sim().Image());
        QVERIFY(radioNow.Decode(written));
        QVERIFY(written.Channels == doc.Channels);

        QCOMPARE(OnlyKeptFile("before-write-"), Bytes(radio.image));
    }

    // A plain file is given as the backup folder, so the backup cannot be made. The dialog ends
    // Rejected with one Error box saying nothing was written, and the simulator receives no block
    // and keeps its image.
    void writeStopsWhenTheRadiosDataCannotBeKept() {
        const SimRadio radio = MakeRadio();
        SimRepeater sim(radio.image);
        QFile blocker(backups_->filePath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        CloneJob job = Job(kCloneWrite, sim.Path());
        job.backupFolder = blocker.fileName().toStdString();
        TfrmClone dialog(job);
        dialog.SetData(radio.doc, radio.image);
        MessageBoxCatcher boxes;
        CancelAfter(dialog, 60000);

        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        sim.Stop();
        QCOMPARE(boxes.boxes.size(), size_t(1));
        QVERIFY2(boxes.boxes[0].text.contains("nothing was written"), qPrintable(boxes.boxes[0].text));
        QCOMPARE(boxes.boxes[0].title, QString("Error"));
        QVERIFY(sim.Sim().Record().written.empty());
        QVERIFY(sim.Sim().Image() == radio.image);
    }

    void aPortThatCannotBeOpenedIsReported() {
        // The port named is a path in the empty temporary folder, so it cannot be opened.
        const QString missing = backups_->filePath("no-such-port");
        TfrmClone dialog(Job(kCloneRead, missing.toStdString()));
        MessageBoxCatcher boxes;
        CancelAfter(dialog, 30000);

        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QCOMPARE(dialog.Result(), int(kLinkError));
        QCOMPARE(boxes.boxes.size(), size_t(1));
        // The box text has exactly two lines: the fixed heading, then the system's reason.
        const QStringList lines = boxes.boxes[0].text.split('\n');
        QCOMPARE(lines[0], QString("Problem on COM port"));
        QCOMPARE(lines.size(), 2);  // and what the system said
        QCOMPARE(boxes.boxes[0].title, QString("Error"));
    }
};

// QTEST_MAIN supplies main. The moc file is included because this Q_OBJECT class is defined in a
// .cpp file.
QTEST_MAIN(CloneDialogTest)
#include "clone_dialog_test.moc"
