// The main window's radio commands against the simulated repeater on a real
// pseudo-terminal: what the document, image, grid copy and flags become.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QTableView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <memory>

#include "alignment/widgets/alignment_dialog.h"
#include "app/alignment_command.h"
#include "app/compare_commands.h"
#include "app/main_window.h"
#include "app/radio_commands.h"
#include "compare/widgets/compare_dialog.h"
#include "editors/widgets/value_edit.h"
#include "link/clone_protocol.h"
#include "session/app_session.h"
#include "grid/widgets/channel_grid.h"
#include "link/widgets/clone_dialog.h"
#include "link/widgets/config_dialog.h"
#include "message_box_catcher.h"
#include "model/narrowband.h"
#include "sim_repeater.h"

namespace {

// The repeater: an FCC unit with a wide channel 5 at 155 MHz.
SimRadio MakeRadio() {
    // Items is zero-based, so Items(4) is channel 5. WideNarrow 1 marks it wide, and the grid
    // later shows "W" for it.
    return MakeSimRadio([](TQVmem& doc) {
        doc.Destination = 1;
        doc.Channels.Items(4).WideNarrow = 1;
        doc.Channels.Items(4).RxFrequency = TDecimal{1, 155000, 0, 0};
    });
}

// An FCC repeater with narrow channels only (the narrowband caution stays quiet),
// its channel checksums set as a repeater keeps them.
SimRadio NarrowRadio() {
    SimRadio radio = MakeSimRadio([](TQVmem& doc) {
        doc.Destination = 1;
        // Every channel has WideNarrow 0, so no write from this radio's document raises the
        // narrowband question.
        for (TChannel& ch : doc.Channels) ch.WideNarrow = 0;
    });
    // The checksums are set in the image after it is built. A later comparison against this image
    // then shows only the field a test edits, as in writeShowsItsChangesAndCancelWritesNothing.
    clone_protocol::SetChannelChecksums(radio.image);
    return radio;
}

// These prompts never wait for a user: no save, empty paths for open and save, and errors dropped.
class NoPrompts : public SessionPrompts {
public:
    SaveAnswer AskSaveFile() override { return SaveAnswer::No; }
    std::string AskOpenPath(const std::string&) override { return {}; }
    std::string AskSavePath(const std::string&) override { return {}; }
    void ShowError(const std::string&) override {}
};

// Turns CRLF line ends into LF, because the message box texts the tests catch are compared with LF
// line ends.
QString Box(const char* text) { return QString(text).replace("\r\n", "\n"); }

// Answers every comparison dialog that comes up while it lives: remembers its
// caption, intro and rows, then presses Write (when it asks and write is set) or
// Close/Cancel.
class CompareCatcher : public QObject {
public:
    struct Shown {
        QString caption, intro;
        QStringList rows;
    };
    // Every 20 ms the timer looks at the active modal widget and handles it only when it is a
    // visible TfrmCompare. Each row is joined as four columns separated by "|", for example
    // "channel 5|W/N|W|N".
    explicit CompareCatcher(bool write) : write_(write) {
        connect(&timer_, &QTimer::timeout, this, [this] {
            auto* dialog = qobject_cast<TfrmCompare*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) return;
            Shown s{dialog->windowTitle(), dialog->lblIntro()->text(), {}};
            const QAbstractItemModel* m = dialog->grdDiff()->model();
            for (int r = 0; r < m->rowCount(); ++r)
                s.rows << m->index(r, 0).data().toString() + "|" + m->index(r, 1).data().toString() + "|" +
                              m->index(r, 2).data().toString() + "|" + m->index(r, 3).data().toString();
            shown.push_back(s);
            (write_ && dialog->btnWrite() ? dialog->btnWrite() : dialog->btnClose())->click();
        });
        // The timer starts in the constructor and fires while a modal dialog's own event loop
        // runs. The catcher must therefore exist before the command that opens the dialog.
        timer_.start(20);
    }
    std::vector<Shown> shown;

private:
    bool write_;
    QTimer timer_;
};

}  // namespace

class RadioCommandsTest : public QObject {
    Q_OBJECT

    // A session holding a document of its own, from a file, modified.
    std::unique_ptr<TDocumentSession> Session() {
        // The serial number and the channel 3 frequency differ from the simulated radio's. Image
        // is encoded from Doc so that the two agree. The file name and Modified flag let a test
        // see whether a read resets them.
        auto s = std::make_unique<TDocumentSession>(prompts_, SessionPaths{});
        s->Doc.SetDefaults();
        s->Doc.SerialNumber = "KEEPME";
        s->Doc.Channels.Items(2).RxFrequency = TDecimal{1, 440000, 0, 0};
        s->Image.Encode(s->Doc);
        s->GridChannels = s->Doc.Channels;
        s->CurrentFileName = "/somewhere/site.Q72";
        s->Modified = true;
        return s;
    }

    RadioLink Link(const std::string& port) {
        RadioLink link;
        link.port = port;
        // Backups go to the per-test folder that init() creates anew before each test function.
        link.backupFolder = backups_->path().toStdString();
        return link;
    }

    // A main window over a program folder of its own.
    std::unique_ptr<TfrmMain> Window(const QTemporaryDir& program, std::vector<std::string> parameters = {}) {
        QDir(program.path()).mkpath("NewFile");
        TMainOptions options;
        options.parameters = std::move(parameters);
        // All three folders point at the temporary program folder, and the date is fixed, so each
        // window starts from the same setup.
        options.folders = {program.path() + "/", program.path() + "/", program.path() + "/"};
        options.today = QDate(2026, 6, 1);
        options.prompts = &prompts_;
        return std::make_unique<TfrmMain>(std::move(options));
    }

    NoPrompts prompts_;
    std::unique_ptr<QTemporaryDir> backups_;

private slots:
    // QTest calls init() before every test function, so each test gets an empty backup folder.
    void init() { backups_ = std::make_unique<QTemporaryDir>(); }

    void readReplacesTheDocumentOnlyOnSuccess() {
        auto s = Session();
        const TQVmem before = s->Doc;
        const TMap72 imageBefore = s->Image;
        {
            MessageBoxCatcher boxes;
            // The port is a path in the backup folder where no file exists, so opening it fails
            // and exactly one message box reports it.
            QVERIFY(!ReadFromRadio(*s, Link(backups_->filePath("no-port").toStdString()), nullptr));
            QCOMPARE(boxes.boxes.size(), size_t(1));
        }
        // After the failure the document, image, file name and Modified flag are exactly as they
        // were.
        QVERIFY(s->Doc == before);
        QVERIFY(s->Image == imageBefore);
        QCOMPARE(s->CurrentFileName, std::string("/somewhere/site.Q72"));
        QVERIFY(s->Modified);

        const SimRadio radio = MakeRadio();
        SimRepeater sim(radio.image);
        MessageBoxCatcher boxes;
        QVERIFY(ReadFromRadio(*s, Link(sim.Path()), nullptr));
        QCOMPARE(boxes.Texts(), QStringList{"Upload is completed"});
        // A successful read replaces the document, the image and the grid copy, clears Modified
        // and sets the file name to kNoFileName.
        QVERIFY(s->Doc == radio.doc);
        QVERIFY(s->Image == radio.image);
        QVERIFY(s->GridChannels == radio.doc.Channels);
        QVERIFY(!s->Modified);
        QCOMPARE(s->CurrentFileName, std::string(kNoFileName));
    }

    void writeNarrowsWhenAskedThenWrites() {
        const SimRadio radio = MakeRadio();
        SimRepeater sim(radio.image);
        auto s = Session();
        s->Doc = radio.doc;
        s->Image.Assign(radio.image);
        s->GridChannels = s->Doc.Channels;
        s->Modified = false;
        // The caught boxes answer yes, so the narrowband question narrows channel 5 before the
        // write goes ahead.
        MessageBoxCatcher boxes(true);

        const WriteOutcome out = WriteToRadio(*s, Link(sim.Path()), 1, nullptr);
        // The simulator is stopped before its image is read, so the transfer is over.
        sim.Stop();
        QVERIFY(out.narrowed);
        QVERIFY(out.written);
        QCOMPARE(boxes.boxes.size(), size_t(2));
        QCOMPARE(boxes.boxes[0].title, QString("Download"));
        QCOMPARE(boxes.boxes[0].text, Box(kNarrowbandAskText));
        QCOMPARE(boxes.boxes[0].icon, QMessageBox::Warning);
        QVERIFY(boxes.boxes[0].yesNo);
        QCOMPARE(boxes.boxes[1].text, QString("Download is completed"));

        // Narrowing changes both the document and the grid copy, and it marks the document
        // modified.
        QCOMPARE(s->Doc.Channels.Items(4).WideNarrow, 0);
        QCOMPARE(s->GridChannels.Items(4).WideNarrow, 0);
        QVERIFY(s->Modified);
        TQVmem onRadio;
        TMap72 radioNow;
        // Decoding what the simulator now holds shows that the radio received the narrowed
        // channel.
        radioNow.Assign(sim.Sim().Image());
        QVERIFY(radioNow.Decode(onRadio));
        QCOMPARE(onRadio.Channels.Items(4).WideNarrow, 0);
        QVERIFY(s->Image == radioNow);  // the window keeps the image it sent
    }

    void writeRefusedAfterNarrowingKeepsTheNarrowChannels() {
        const SimRadio radio = MakeRadio();
        SimRepeater sim(radio.image);
        auto s = Session();
        s->Doc = radio.doc;
        s->GridChannels = s->Doc.Channels;
        s->Modified = false;
        const TMap72 imageBefore = s->Image;
        // The caught boxes answer no. The channels stay narrowed, but nothing is sent: no reads
        // served, no blocks written, and the session image unchanged.
        MessageBoxCatcher boxes(false);

        const WriteOutcome out = WriteToRadio(*s, Link(sim.Path()), 2, nullptr);
        sim.Stop();
        QVERIFY(out.narrowed);
        QVERIFY(!out.written);
        QCOMPARE(boxes.Texts(), QStringList{Box(kNarrowbandNarrowedText)});
        QCOMPARE(s->Doc.Channels.Items(4).WideNarrow, 0);
        QCOMPARE(s->GridChannels.Items(4).WideNarrow, 0);
        QVERIFY(s->Modified);
        QVERIFY(s->Image == imageBefore);
        QCOMPARE(sim.Sim().Record().readsServed, 0);
        QVERIFY(sim.Sim().Record().written.empty());
    }

    void mainWindowCommandsUseThePortChosenAndTheRadio() {
        QTemporaryDir program;
        const auto made = Window(program);
        TfrmMain& window = *made;
        // The radio commands stay disabled until InstallRadioCommands connects them.
        for (Cmd id : {Cmd::Configure, Cmd::ReadRadio, Cmd::WriteRadio}) QVERIFY(!window.Action(id)->isEnabled());
        InstallRadioCommands(window);
        for (Cmd id : {Cmd::Configure, Cmd::ReadRadio, Cmd::WriteRadio}) QVERIFY(window.Action(id)->isEnabled());

        const SimRadio radio = MakeRadio();
        SimRepeater sim(radio.image);
        // File > Configure: the simulator's line is chosen; its test open succeeds.
        QTimer::singleShot(50, &window, [&sim] {
            auto* dialog = qobject_cast<TfrmConfig*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->cmbCom()->addItem(QString::fromStdString(sim.Path()));
            dialog->cmbCom()->setCurrentIndex(dialog->cmbCom()->count() - 1);
            dialog->btnOK()->click();
        });
        window.Action(Cmd::Configure)->trigger();
        QCOMPARE(window.ComPort(), QString::fromStdString(sim.Path()));
        QCOMPARE(window.findChild<QLineEdit*>("edtComPort")->text(), QString::fromStdString(sim.Path()));

        // Backups are written under XDG_DATA_HOME, which here is the test's temporary folder, and
        // appear in its QV72/backups folder.
        qputenv("XDG_DATA_HOME", backups_->path().toUtf8());
        TQVmem startDocument = window.Document();
        // The window's document is filled from the session image and kept, to compare with once
        // every step has been undone.
        window.Session().DocumentImage().Decode(startDocument);
        {
            MessageBoxCatcher boxes;
            window.Action(Cmd::ReadRadio)->trigger();
            QCOMPARE(boxes.Texts(), QStringList{"Upload is completed"});
        }
        QVERIFY(window.Document() == radio.doc);
        QVERIFY(!window.Modified());
        QCOMPARE(window.Action(Cmd::Undo)->text(), QString("&Undo Read from Radio"));
        QVERIFY(window.windowTitle().startsWith("<none> - "));
        QVERIFY(window.findChild<QLineEdit*>("edtSerialNo")->text().contains("R7200001"));
        QVERIFY(QDir(backups_->filePath("QV72/backups")).entryList(QDir::Files).first().startsWith("read-"));

        // Write: the caution narrows channel 5, and the grid shows it before the transfer starts.
        const QModelIndex bandwidth = window.Grid()->model()->index(4, 2);
        QCOMPARE(bandwidth.data().toString(), QString("W"));
        QString shownDuringTransfer;
        QTimer watch;
        // Every 5 ms, while the clone dialog is the active modal widget, the first value seen is
        // recorded. That value shows whether the grid was already narrowed during the transfer.
        connect(&watch, &QTimer::timeout, &window, [&] {
            if (shownDuringTransfer.isEmpty() && qobject_cast<TfrmClone*>(QApplication::activeModalWidget()))
                shownDuringTransfer = bandwidth.data().toString();
        });
        watch.start(5);
        MessageBoxCatcher yes(true);
        CompareCatcher write(true);
        window.Action(Cmd::WriteRadio)->trigger();
        QCOMPARE(shownDuringTransfer, QString("N"));
        QCOMPARE(yes.Texts().back(), QString("Download is completed"));
        QVERIFY(window.Modified());
        // The changes were shown before the write: the narrowed channel among them.
        QCOMPARE(write.shown.size(), size_t(1));
        QCOMPARE(write.shown[0].caption, QString("Changes to write"));
        // The last two columns of the row hold the channel's value before narrowing, W, and after,
        // N.
        QVERIFY(write.shown[0].rows.contains("channel 5|W/N|W|N"));

        // The narrowing is a step; undone, the document is as read, and undone again as it started.
        QCOMPARE(window.Action(Cmd::Undo)->text(), QString("&Undo Narrow bandwidth"));
        // Undoing the narrowing restores W and the state as read, which is unmodified. The second
        // undo then reverts the read itself, leaving nothing to undo.
        window.Action(Cmd::Undo)->trigger();
        QCOMPARE(bandwidth.data().toString(), QString("W"));
        QVERIFY(window.Document() == radio.doc);
        QVERIFY(!window.Modified());
        window.Action(Cmd::Undo)->trigger();
        QVERIFY(!window.Action(Cmd::Undo)->isEnabled());
        // The document as it started; only the channel checksums the write set stay
        // in the image (every write sets them anew).
        startDocument.FileName = radio.doc.FileName;  // the read took the file's name away; undo leaves names
        QVERIFY(window.Document() == startDocument);
        QVERIFY(!window.Modified());
        // Redo replays the read, so the document is the radio's again and unmodified.
        window.Action(Cmd::Redo)->trigger();
        QVERIFY(window.Document() == radio.doc);
        QVERIFY(!window.Modified());  // as read
    }

    // The alignment's start takes the repeater's document, a step as a read is;
    // its finish is a step of its own.
    void alignmentStartAndFinishAreSteps() {
        QTemporaryDir program;
        const auto made = Window(program, {"-D"});
        TfrmMain& window = *made;
        InstallAlignmentCommand(window);
        const SimRadio radio = MakeRadio();
        SimRepeater sim(radio.image);
        window.SetComPort(QString::fromStdString(sim.Path()));
        qputenv("XDG_DATA_HOME", backups_->path().toUtf8());
        const TMap72 startImage = window.Session().DocumentImage();

        MessageBoxCatcher boxes(true);
        TMap72 readImage;
        // A zero-delay single shot runs once the Alignment command's modal loop is running. The
        // wait of up to 60 seconds lasts until the dialog exists, has opened, is enabled and is
        // the active modal widget.
        QTimer::singleShot(0, &window, [&window, &readImage] {
            const auto work = [&window, &readImage] {
                TfrmAlignment* dialog = nullptr;
                QTRY_VERIFY_WITH_TIMEOUT((dialog = window.findChild<TfrmAlignment*>()) && dialog->Opened() &&
                                             dialog->isEnabled() && QApplication::activeModalWidget() == dialog,
                                         60'000);
                QVERIFY(dialog->Online());
                QCOMPARE(window.Action(Cmd::Undo)->text(), QString("&Undo Read for Alignment"));
                readImage = window.Session().DocumentImage();
                // On the RxTune page, 99 is typed into edtSQLN2 and confirmed with Return before
                // OK is pressed.
                dialog->Pages()->setCurrentIndex(static_cast<int>(AlignPage::RxTune));
                auto* squelch = dialog->findChild<TValueEdit*>("edtSQLN2");
                squelch->setFocus();
                QTest::keyClicks(squelch, "99");
                QTest::keyClick(squelch, Qt::Key_Return);
                dialog->findChild<QPushButton*>("btnOK")->click();
            };
            // A failing QVERIFY or QCOMPARE returns early from work(), which is why the dialog is
            // rejected afterwards if it is still shown.
            work();
            // A failed check leaves the dialog open: it goes, so the test ends.
            if (auto* dialog = window.findChild<TfrmAlignment*>(); dialog && dialog->isVisible())
                dialog->done(QDialog::Rejected);
        });
        window.Action(Cmd::Alignment)->trigger();
        sim.Stop();
        // With the caught boxes answering yes, finishing the alignment writes to the radio.
        QCOMPARE(boxes.Texts(), (QStringList{"Finish alignment.", "Download is completed"}));
        // The value typed into edtSQLN2 lands in SquelchLevelNarrow.Items(1).
        QCOMPARE(window.Document().SquelchLevelNarrow.Items(1).Value, 99);
        QVERIFY(window.Modified());

        QCOMPARE(window.Action(Cmd::Undo)->text(), QString("&Undo Alignment"));
        // The first undo returns to the image read at the start of alignment, unmodified. The
        // second undo returns to the window's starting image, leaving nothing to undo.
        window.Action(Cmd::Undo)->trigger();
        QVERIFY(window.Session().DocumentImage() == readImage);
        QCOMPARE(window.Document().SerialNumber, radio.doc.SerialNumber);
        QVERIFY(!window.Modified());  // as read at the start
        window.Action(Cmd::Undo)->trigger();
        QVERIFY(window.Session().DocumentImage() == startImage);
        QVERIFY(!window.Action(Cmd::Undo)->isEnabled());
    }

    void writeShowsItsChangesAndCancelWritesNothing() {
        const SimRadio radio = NarrowRadio();
        SimRepeater sim(radio.image);
        auto s = Session();
        s->Doc = radio.doc;
        // This is the only change from the radio's document, so the comparison should show a
        // single row: 40 on the radio and 12 in the document.
        s->Doc.SquelchHysteresis = 12;
        s->Image.Assign(radio.image);
        RadioLink link = Link(sim.Path());
        // With confirmWrite set, the write first shows its changes. Cancelling that dialog writes
        // nothing and shows kNothingWrittenText.
        link.confirmWrite = AskChangesToWrite;
        MessageBoxCatcher boxes;
        CompareCatcher cancel(false);

        const WriteOutcome out = WriteToRadio(*s, link, 2, nullptr);
        sim.Stop();
        QVERIFY(!out.written);
        QCOMPARE(cancel.shown.size(), size_t(1));
        QCOMPARE(cancel.shown[0].rows, QStringList{"common.edtSQ|SQ Hysteresis|40|12"});
        QCOMPARE(boxes.Texts(), QStringList{compare::kNothingWrittenText});
        QVERIFY(sim.Sim().Record().written.empty());
        QVERIFY(sim.Sim().Image() == radio.image);
        // The session's Modified flag stays set after the cancelled write.
        QVERIFY(s->Modified);  // the document stays as it was: still to be saved
    }

    void compareWithRadioFindsWhatTheRepeaterHoldsWrongly() {
        const SimRadio radio = NarrowRadio();
        SimOptions options;
        // With miswriteBlock set to 3, the simulator's block 3 ends up differing from the document
        // that was written, so the later comparison has something to find.
        options.faults.miswriteBlock = 3;
        SimRepeater sim(radio.image, options);
        auto s = Session();
        s->Doc = radio.doc;
        s->Image.Assign(radio.image);
        {
            MessageBoxCatcher boxes;
            // The write reports success even with this fault set.
            QVERIFY(WriteToRadio(*s, Link(sim.Path()), 2, nullptr).written);
        }
        const TQVmem written = s->Doc;
        MessageBoxCatcher boxes;
        CompareCatcher close(false);
        QVERIFY(CompareWithRadio(*s, Link(sim.Path()), nullptr));
        QCOMPARE(boxes.Texts(), QStringList{"Upload is completed"});
        QCOMPARE(close.shown.size(), size_t(1));
        QCOMPARE(close.shown[0].caption, QString("Compare with Radio"));
        // Block 3 starts at 0x0380, the year of the entry on the message bank's page
        // "No. 2", stored inverted: the date as shown, and the byte beyond any year.
        QCOMPARE(close.shown[0].rows,
                 (QStringList{"mbank.dtpDate2|Date|2099-12-31|2003-10-23", "byte 0x0380||0xFC|0x03"}));
        // The comparison reads the radio but leaves the session document as written.
        QVERIFY(s->Doc == written);  // the document is not changed
        QCOMPARE(QDir(backups_->path()).entryList({"read-*"}, QDir::Files).size(), qsizetype(1));  // kept as any read
    }

    void theWindowOffersTheCheckAfterAWrite() {
        QTemporaryDir program;
        const auto made = Window(program);
        TfrmMain& window = *made;
        InstallRadioCommands(window);
        InstallCompareCommands(window);
        const SimRadio radio = MakeRadio();
        SimRepeater sim(radio.image);
        window.SetComPort(QString::fromStdString(sim.Path()));
        qputenv("XDG_DATA_HOME", backups_->path().toUtf8());

        MessageBoxCatcher yes(true);
        CompareCatcher write(true);
        // After a write, the window asks kCompareNowQuestion; the caught boxes answer yes, and the
        // radio is read back. That is why "Upload is completed" comes last and a Compare with
        // Radio dialog follows the Changes to write dialog.
        window.Action(Cmd::WriteRadio)->trigger();
        QVERIFY(yes.Texts().contains("Download is completed"));
        QVERIFY(yes.Texts().contains(compare::kCompareNowQuestion));
        QCOMPARE(yes.Texts().back(), QString("Upload is completed"));
        QCOMPARE(write.shown.size(), size_t(2));
        QCOMPARE(write.shown[0].caption, QString("Changes to write"));
        QCOMPARE(write.shown[1].caption, QString("Compare with Radio"));
        QCOMPARE(write.shown[1].intro, QString(compare::kHoldsDocumentText));
    }
};

QTEST_MAIN(RadioCommandsTest)
#include "radio_commands_test.moc"
