// File > Import Channels and Export Channels in the main window, without a display.
#include <QAbstractButton>
#include <QAction>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QtTest>

#include "../core/exchange_fixture.h"
#include "app/exchange_commands.h"
#include "app/main_window.h"
#include "exchange/channel_exchange.h"
#include "main_test_support.h"

namespace {

// Writes text to path as raw bytes, so each test controls the exact file an import reads. The
// QVERIFY only ends this helper on failure, not the calling test.
void Spit(const QString& path, const std::string& text) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text.data(), static_cast<qint64>(text.size()));
}

// Returns an empty string when the file cannot be opened, so a missing export fails the comparison
// rather than throwing.
std::string Slurp(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
}

// Chooses path in the next file dialog, with the type filter when one is given,
// then runs next (to answer what follows the dialog).
void ChooseFile(const QString& path, const QString& filter = {}, std::function<void()> next = {}) {
    // The handler has to be registered before the action is triggered, as every test here does.
    WhenModal([=](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        QVERIFY(dialog);
        if (!filter.isEmpty()) dialog->selectNameFilter(filter);
        // Typed into the name field: a name only selected waits for the dialog to have read its folder.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(path);
        QMetaObject::invokeMethod(dialog, "accept");
        // A hidden dialog shows that accept took the typed name.
        QVERIFY(!dialog->isVisible());
        // Running next from inside this handler registers the following answer only after the file
        // dialog is done, ready for the message box that comes next.
        if (next) next();
    });
}

// Answers the next message box with button, keeping its text.
void Answer(QMessageBox::StandardButton button, QString& text) {
    WhenModal([button, &text](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        QVERIFY(box);
        text = box->text();
        // The text is kept before the click because the click closes the box.
        box->button(button)->click();
    });
}

// The CHIRP column heading. Rows built under it in the tests use Location as their first column.
const std::string kChirpHeading =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,Mode,TStep,Skip,Comment";

}  // namespace

class ExchangeCommandsTest : public QObject {
    Q_OBJECT

    ProgramFolder folder_;

    // Saves the plan document as plan.Q72 and opens a fresh window on it, then adds the Import and
    // Export actions. folder_ is shared by every test, so each test uses its own file names.
    std::unique_ptr<TfrmMain> Start() {
        TQVmem plan = PlanDocument();
        TMap72 image;
        const QString path = folder_.File(QStringLiteral("plan.Q72"));
        SaveDataFile(path.toStdString(), plan, image);
        TMainOptions options;
        options.parameters = {path.toStdString()};
        options.folders = folder_.Folders();
        auto window = std::make_unique<TfrmMain>(std::move(options));
        InstallExchangeCommands(*window);
        return window;
    }

private slots:
    void exportWritesTheChosenFormat() {
        const auto window = Start();
        QCOMPARE(window->Action(Cmd::ExportChannels)->text(), QStringLiteral("&Export Channels..."));
        const QString path = folder_.File(QStringLiteral("radios.csv"));
        // Picks the CHIRP filter so the export format is chosen by the dialog, not by the
        // extension.
        ChooseFile(path, QStringLiteral("CHIRP CSV (*.csv)"));
        window->Action(Cmd::ExportChannels)->trigger();
        // The written file must match, byte for byte, what the exchange layer gives for the same
        // document and format.
        QCOMPARE(Slurp(path), exchange::ExportChannels(window->Document(), exchange::Format::Chirp).text);
        QVERIFY(!window->Modified());
    }

    void importChangesTheDocumentAndRefillsTheGrid() {
        const auto window = Start();
        const TQVmem before = window->Document();
        const TMap72 imageBefore = window->Session().DocumentImage();
        const QString path = folder_.File(QStringLiteral("one.csv"));
        // A heading row and one channel row. Channel 12 is stored at index 11, and the value M
        // arrives as TxPower 1.
        Spit(path, ListText({"Channel,In use,TX Pwr", "12,v,M"}));
        ChooseFile(path);
        window->Action(Cmd::ImportChannels)->trigger();
        QVERIFY(window->Modified());
        QCOMPARE(window->Document().Channels.Items(11).InUse, 1);
        QCOMPARE(window->Document().Channels.Items(11).TxPower, 1);
        // The grid has to be refilled from the imported document, not left showing the old
        // channels.
        QVERIFY(window->GridChannels() == window->Document().Channels);
        TQVmem expected = before;
        expected.Channels.Items(11).InUse = 1;
        expected.Channels.Items(11).TxPower = 1;
        QVERIFY(window->Document() == expected);  // nothing but the channel the file names

        // The import is one step: undone, the document is as opened.
        QCOMPARE(window->Action(Cmd::Undo)->text(), QStringLiteral("&Undo Import Channels"));
        window->Action(Cmd::Undo)->trigger();
        // The image before opening is compared, so undo must restore every byte and not only the
        // changed channel.
        QVERIFY(window->Session().DocumentImage() == imageBefore);
        QVERIFY(!window->Modified());
    }

    void aRefusedFileChangesNothing() {
        const auto window = Start();
        const TQVmem before = window->Document();
        const QString path = folder_.File(QStringLiteral("bad.csv"));
        // The heading is row 1, so "7,M,C-66.6" is row 3. Row 2 is valid, yet the whole file is
        // refused.
        Spit(path, ListText({"Channel,TX Pwr,SUB AUDIO Dec", "1,L,C-67.0", "7,M,C-66.6"}));
        QString message;
        ChooseFile(path, {}, [&message] { Answer(QMessageBox::Ok, message); });
        window->Action(Cmd::ImportChannels)->trigger();
        QCOMPARE(message, QStringLiteral("bad.csv: Row 3, column SUB AUDIO Dec: \"C-66.6\" is not a tone.\n"
                                         "Nothing was imported."));
        QVERIFY(!window->Modified());
        QVERIFY(window->Document() == before);
        QVERIFY(window->GridChannels() == before.Channels);
    }

    void rowsPastTheLastChannelAreLeftOutOnlyOnYes() {
        const auto window = Start();
        const TQVmem before = window->Document();
        std::vector<std::string> lines{kChirpHeading};
        // Locations 1 to 40 against 32 channels, so 40 - 32 = 8 rows lie past the end.
        for (int location = 1; location <= 40; ++location)
            lines.push_back(std::to_string(location) + ",CH,146.520000,,0.000000,,88.5,88.5,023,NN,NFM,5.00,,");
        const QString path = folder_.File(QStringLiteral("forty.csv"));
        Spit(path, ListText(lines));

        QString question;
        // Answering No must leave the document exactly as it was opened.
        ChooseFile(path, {}, [&question] { Answer(QMessageBox::No, question); });
        window->Action(Cmd::ImportChannels)->trigger();
        QCOMPARE(question, QStringLiteral("The file has 8 rows with a Location above 32; the repeater has channels 1-32 "
                                          "only.\n\nImport channels 1-32 and leave those rows out?"));
        QVERIFY(!window->Modified());
        QVERIFY(window->Document() == before);

        ChooseFile(path, {}, [&question] { Answer(QMessageBox::Yes, question); });
        window->Action(Cmd::ImportChannels)->trigger();
        QVERIFY(window->Modified());
        // Index 0 to 31 holds locations 1 to 32. Each of them is in use after the trimmed import.
        for (int index = 0; index < 32; ++index) QCOMPARE(window->Document().Channels.Items(index).InUse, 1);
        QVERIFY(window->GridChannels() == window->Document().Channels);
    }
};

QTEST_MAIN(ExchangeCommandsTest)
#include "main_exchange_test.moc"
