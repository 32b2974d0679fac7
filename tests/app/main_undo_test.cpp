// Undo and redo in the main window: every kind of change is one step that undo
// takes back byte for byte, from the menus, the keys and the tool buttons.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QtTest>
#include <functional>
#include <map>

#include "../core/grid_fixture.h"
#include "app/editor_commands.h"
#include "app/main_window.h"
#include "editors/widgets/common_dialog.h"
#include "grid/grid_columns.h"
#include "grid/widgets/channel_grid.h"
#include "main_test_support.h"

namespace {

namespace Column = grid::Column;

// The document opened: a VHF repeater on the 2.5 kHz step with channels 2, 5 and
// 9 in use; channel 5 decodes the second non-standard DCS entry, which is unset.
TQVmem SiteDocument() {
    // Items() is indexed from 0, so Items(1), Items(4) and Items(8) are channels 2, 5 and 9.
    TQVmem doc = GridTestDocument();
    doc.FirmwareVersion = "1.41";
    doc.BandSelect = doc.FrequencyType = 3;
    doc.ChannelStep = 1;
    for (int n : {1, 4, 8}) doc.Channels.Items(n).InUse = 1;
    doc.Channels.Items(1).RxFrequency = TDecimal{1, 146002, 5, 1};  // on the 2.5 kHz step only
    doc.Channels.Items(1).CwId = "CH2";
    doc.Channels.Items(4).RxFrequency = doc.Channels.Items(4).TxFrequency = TDecimal{1, 150000, 0, 0};
    doc.Channels.Items(4).DecodeToneKind = 2;
    doc.Channels.Items(4).DecodeToneCode = 109;
    doc.NsDcs.Items(1).Code = "999";
    return doc;
}

// An unopenable file gives an empty array, because readAll on a closed QFile returns nothing.
QByteArray FileBytes(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// The window on the site's file, shown, with the editors installed.
struct UndoWindow {
    // The constructor writes the VHF band template under NewFile with serial "TEMPLATE", which the
    // "band template" change checks for. It then writes the site file and starts the window on it.
    // The window is shown and made active before the grid takes focus, so key clicks reach the
    // grid.
    UndoWindow() {
        TQVmem vhf = GridTestDocument();
        vhf.BandSelect = 0;
        vhf.SerialNumber = "TEMPLATE";
        TMap72 templateImage;
        SaveDataFile(folder.File("NewFile/QV72vhfa.Q72").toStdString(), vhf, templateImage);
        TQVmem doc = SiteDocument();
        TMap72 image;
        SaveDataFile(site.toStdString(), doc, image);
        TMainOptions options;
        options.parameters = {site.toStdString()};
        options.folders = folder.Folders();
        options.today = QDate(2026, 6, 1);
        options.prompts = &prompts;
        window = std::make_unique<TfrmMain>(std::move(options));
        InstallEditorCommands(*window);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        grid()->setFocus();
    }
    TChannelGrid* grid() const { return window->Grid(); }
    QAction* undo() const { return window->Action(Cmd::Undo); }
    QAction* redo() const { return window->Action(Cmd::Redo); }
    // Converts 1-based channel and column numbers to the model's 0-based row and column; channel 5
    // is row 4.
    QModelIndex Cell(int channel, int col) const { return grid()->model()->index(channel - 1, col - 1); }
    void DoubleClick(int channel, int col) const {
        grid()->SetCurrentCell(channel, col);
        QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, grid()->visualRect(Cell(channel, col)).center());
    }
    // Returns the document as a memory image, so undo and redo can be compared byte for byte.
    TMap72 Image() const { return window->Session().DocumentImage(); }

    ProgramFolder folder;
    // folder is declared first, so it exists when this initializer calls File(); reordering these
    // members would break that.
    QString site = folder.File(QStringLiteral("site.Q72"));
    ScriptedPrompts prompts;
    std::unique_ptr<TfrmMain> window;
};

// Runs act on the settings dialog of command once it is up, then OK.
void InDialog(UndoWindow& w, Cmd command, std::function<void(TEditorDialog*)> act) {
    WhenModal([act](QWidget* modal) {
        auto* dialog = qobject_cast<TEditorDialog*>(modal);
        QVERIFY(dialog);
        act(dialog);
    });
    w.window->Action(command)->trigger();
}

void ChooseNext(TEditorDialog* dialog, const char* combo) {
    auto* box = qobject_cast<QComboBox*>(dialog->Control(combo));
    QVERIFY(box);
    // Moves to the next entry and wraps: with 3 entries, index 2 goes to 0. This always changes
    // the value when the box has two or more entries.
    box->setCurrentIndex((box->currentIndex() + 1) % box->count());
}

using Change = std::function<void(UndoWindow&)>;

// The keys must equal the row tags of eachChangeIsOneStep_data, since that test looks them up with
// at(), which throws on a missing tag. The map is built once, on first use.
const std::map<QString, Change>& Changes() {
    static const std::map<QString, Change> changes = {
        {"typed cell", [](UndoWindow& w) {
             w.grid()->SetCurrentCell(5, Column::Receive);
             // The typed "1" opens the cell editor and starts its text, so "46.5" completes 146.5.
             // QTRY_COMPARE polls until the committed cell shows "146.50000".
             QTest::keyClick(w.grid(), Qt::Key_1);  // opens the cell editor
             QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("46.5"));
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
             QTRY_COMPARE(w.Cell(5, Column::Receive).data().toString(), QStringLiteral("146.50000"));
         }},
        {"quick change", [](UndoWindow& w) {
             w.grid()->SetCurrentCell(5, Column::Duplex);
             QTest::keyClick(w.grid(), Qt::Key_Space);
         }},
        {"double-click", [](UndoWindow& w) { w.DoubleClick(5, Column::Power); }},
        {"pick list", [](UndoWindow& w) {
             // The pick handler returns "2.0" for any kind and text, so the double-click always
             // picks that value.
             w.grid()->SetPickHandler([](grid::PickKind, const QString&) { return std::optional<QString>("2.0"); });
             w.DoubleClick(5, Column::Dsht);
         }},
        {"cell paste", [](UndoWindow& w) {
             w.grid()->SetCurrentCell(5, Column::Power);
             // The opposite power letter is pasted, so the paste is always a real change.
             const bool high = w.Cell(5, Column::Power).data().toString() == QStringLiteral("H");
             QApplication::clipboard()->setText(high ? QStringLiteral("L") : QStringLiteral("H"));
             QTest::keyClick(w.grid(), Qt::Key_V, Qt::ControlModifier);
         }},
        {"channel paste", [](UndoWindow& w) {
             // The handler answers yes to any question. Channel 2 is copied and pasted over
             // channel 5.
             w.grid()->SetQuestionHandler([](const QString&) { return true; });
             w.grid()->SetCurrentCell(2, Column::Number);
             w.grid()->CopyChannel();
             w.grid()->SetCurrentCell(5, Column::Number);
             w.grid()->setFocus();
             w.window->Action(Cmd::Paste)->trigger();
         }},
        {"out of use", [](UndoWindow& w) { w.DoubleClick(9, Column::Number); }},
        {"editor OK", [](UndoWindow& w) {
             InDialog(w, Cmd::Common, [](TEditorDialog* d) {
                 ChooseNext(d, "cmbEnc");
                 d->OkButton()->click();
             });
         }},
        {"emptied DCS entries", [](UndoWindow& w) {
             // Even when the NS DCS dialog is closed with Escape, the test expects a recorded step
             // and channel 5's decode tone kind reset to 0.
             InDialog(w, Cmd::NsDcs, [](TEditorDialog* d) { QTest::keyClick(d, Qt::Key_Escape); });
             QCOMPARE(w.window->Document().Channels.Items(4).DecodeToneKind, 0);
         }},
        {"channel step re-snap", [](UndoWindow& w) {
             InDialog(w, Cmd::Common, [](TEditorDialog* d) {
                 // The confirmation is answered yes. After the step change, channel 2's receive
                 // frequency must be 146005000 Hz.
                 qobject_cast<TfrmCommon*>(d)->confirm = [](const std::string&) { return true; };
                 ChooseNext(d, "cmbCStep");
                 d->OkButton()->click();
             });
             QCOMPARE(w.window->Document().Channels.Items(1).RxFrequency.ToHertz(), 146005000);
         }},
        {"band template", [](UndoWindow& w) {
             InDialog(w, Cmd::Common, [](TEditorDialog* d) {
                 qobject_cast<TfrmCommon*>(d)->confirm = [](const std::string&) { return true; };
                 // Band index 0 loads the VHF template written by UndoWindow, as the serial
                 // "TEMPLATE" shows.
                 qobject_cast<QComboBox*>(d->Control("cmbBand"))->setCurrentIndex(0);
                 d->OkButton()->click();
             });
             QCOMPARE(w.window->Document().SerialNumber, std::string("TEMPLATE"));
         }},
    };
    return changes;
}

// Builds the expected step name from the column heading, as "<heading> of channel 5".
QString Step(int col) { return QString::fromStdString(grid::ColumnHeading(col)) + QStringLiteral(" of channel 5"); }

}  // namespace

class UndoTest : public QObject {
    Q_OBJECT
private slots:
    void eachChangeIsOneStep_data();
    void eachChangeIsOneStep();
    void keysMenuAndToolButtons();
    void cellEditorTakesCtrlZFirst();
    void newAndOpenStartAfresh();
};

// channel and col give the cell that undo must make current again; 0 skips that check.
void UndoTest::eachChangeIsOneStep_data() {
    QTest::addColumn<QString>("step");     // the step's name in the menus
    QTest::addColumn<int>("channel");      // the cell undo shows, 0 for none
    QTest::addColumn<int>("col");
    QTest::addColumn<bool>("modified");    // after the change
    QTest::newRow("typed cell") << "Frequency Receive of channel 5" << 5 << int(Column::Receive) << true;
    QTest::newRow("quick change") << Step(Column::Duplex) << 5 << int(Column::Duplex) << true;
    QTest::newRow("double-click") << Step(Column::Power) << 5 << int(Column::Power) << true;
    QTest::newRow("pick list") << Step(Column::Dsht) << 5 << int(Column::Dsht) << true;
    QTest::newRow("cell paste") << "Paste" << 5 << int(Column::Power) << true;
    QTest::newRow("channel paste") << "Paste" << 5 << int(Column::Number) << true;
    QTest::newRow("out of use") << "Channel 9 out of use" << 9 << int(Column::Number) << true;
    QTest::newRow("editor OK") << "Common" << 0 << 0 << true;
    QTest::newRow("emptied DCS entries") << "Non Standard DCS" << 0 << 0 << true;
    QTest::newRow("channel step re-snap") << "Common" << 0 << 0 << true;
    // The template loaded leaves the document unmodified, as New would.
    QTest::newRow("band template") << "Common" << 0 << 0 << false;
}

// Undo must restore the image byte for byte, clear Modified, resync the grid with the document,
// and reselect the changed cell. Redo must reproduce the changed image. Undoing and then saving
// must rewrite the file exactly as opened. unscripted == 0 means no prompt came up that the script
// did not answer.
void UndoTest::eachChangeIsOneStep() {
    QFETCH(QString, step);
    QFETCH(int, channel);
    QFETCH(int, col);
    QFETCH(bool, modified);
    UndoWindow w;
    const QByteArray opened = FileBytes(w.site);
    const TMap72 before = w.Image();
    QVERIFY(!w.undo()->isEnabled());

    Changes().at(QString::fromLatin1(QTest::currentDataTag()))(w);
    const TMap72 after = w.Image();
    QVERIFY(!(after == before));
    QCOMPARE(w.undo()->text(), QStringLiteral("&Undo ") + step);
    QVERIFY(w.undo()->isEnabled());
    QCOMPARE(w.window->Modified(), modified);

    // The current cell is moved away first, so the check below proves undo reselects the changed
    // cell.
    w.grid()->SetCurrentCell(1, Column::CwId);
    w.undo()->trigger();
    QVERIFY(w.Image() == before);
    QVERIFY(!w.window->Modified());  // as opened
    QVERIFY(w.window->GridChannels() == w.window->Document().Channels);
    // Row 4 is channel 5, whose receive frequency must read as opened.
    QCOMPARE(w.grid()->model()->index(4, Column::Receive - 1).data().toString(), QStringLiteral("150.00000"));
    if (channel) {
        QCOMPARE(w.grid()->CurrentChannel(), channel);
        QCOMPARE(w.grid()->CurrentColumn(), col);
    }
    QVERIFY(!w.undo()->isEnabled());
    QCOMPARE(w.redo()->text(), QStringLiteral("&Redo ") + step);

    w.redo()->trigger();
    QVERIFY(w.Image() == after);
    QCOMPARE(w.window->Modified(), modified);
    QVERIFY(!w.redo()->isEnabled());

    // Undone, the document saves as the file it was opened from.
    w.undo()->trigger();
    w.window->Action(Cmd::Save)->trigger();
    QCOMPARE(FileBytes(w.site), opened);
    QCOMPARE(w.prompts.unscripted, 0);
}

// Undo has only Ctrl+Z, while Redo has both Ctrl+Y and Ctrl+Shift+Z. The two actions are the first
// entries of the Edit menu and have buttons on tbMain, and both buttons start disabled.
void UndoTest::keysMenuAndToolButtons() {
    UndoWindow w;
    QCOMPARE(w.undo()->text(), QStringLiteral("&Undo"));
    QCOMPARE(w.undo()->shortcuts(), QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Z"))});
    QCOMPARE(w.redo()->shortcuts(),
             (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Y")), QKeySequence(QStringLiteral("Ctrl+Shift+Z"))}));
    QMenu* edit = nullptr;
    for (QAction* a : w.window->menuBar()->actions())
        if (a->text() == QStringLiteral("&Edit")) edit = a->menu();
    QVERIFY(edit);
    QCOMPARE(edit->actions().value(0), w.undo());
    QCOMPARE(edit->actions().value(1), w.redo());
    auto* bar = w.window->findChild<QToolBar*>(QStringLiteral("tbMain"));
    QWidget* undoButton = bar->widgetForAction(w.undo());
    QWidget* redoButton = bar->widgetForAction(w.redo());
    QVERIFY(undoButton && redoButton);
    QVERIFY(!undoButton->isEnabled() && !redoButton->isEnabled());

    // Two changes of the grid, taken back and forth from the keys and the buttons.
    w.grid()->SetCurrentCell(5, Column::Duplex);
    QTest::keyClick(w.grid(), Qt::Key_Space);
    w.grid()->SetCurrentCell(5, Column::Power);
    QTest::keyClick(w.grid(), Qt::Key_Space);
    const TMap72 both = w.Image();
    QVERIFY(undoButton->isEnabled());
    // Ctrl+Z undoes the Power change, so the next undo is named after Duplex. The button then
    // undoes that, leaving the document as opened.
    QTest::keyClick(w.grid(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.undo()->text(), QStringLiteral("&Undo ") + Step(Column::Duplex));
    QTest::mouseClick(undoButton, Qt::LeftButton);
    QVERIFY(!undoButton->isEnabled());
    QVERIFY(redoButton->isEnabled());
    QVERIFY(!w.window->Modified());
    // The two redo keys bring back both changes in order.
    QTest::keyClick(w.grid(), Qt::Key_Y, Qt::ControlModifier);
    QTest::keyClick(w.grid(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(w.Image() == both);
    QTest::mouseClick(undoButton, Qt::LeftButton);
    QTest::mouseClick(redoButton, Qt::LeftButton);
    QVERIFY(w.Image() == both);

    // Undone back to the file as opened, closing asks nothing.
    w.undo()->trigger();
    w.undo()->trigger();
    QVERIFY(w.window->close());
    QCOMPARE(w.prompts.questions, 0);
}

// Typing "a" opens the cell editor, which shows uppercase text ("ABC"). Ctrl+Z inside the editor
// only reverts its own typing: Undo stays disabled and the grid still matches the document. Only
// after Return commits the cell does Ctrl+Z on the grid undo a document step.
void UndoTest::cellEditorTakesCtrlZFirst() {
    UndoWindow w;
    w.grid()->SetCurrentCell(5, Column::CwId);
    QTest::keyClicks(w.grid(), QStringLiteral("a"));
    QVERIFY(w.grid()->Editing());
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("bc"));
    QCOMPARE(editor->text(), QStringLiteral("ABC"));
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(w.grid()->Editing());  // the editor's own typing went back, nothing else
    QVERIFY(editor->text() != QStringLiteral("ABC"));
    QVERIFY(!w.undo()->isEnabled());
    QVERIFY(w.window->GridChannels() == w.window->Document().Channels);

    // Committed, the cell is a step of the document's own.
    const TMap72 before = w.Image();
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(!w.grid()->Editing());
    QVERIFY(w.undo()->isEnabled());
    QTest::keyClick(w.grid(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(w.Image() == before);
}

// Both New and Open are tried after a change, an undo and a redo. The scripted No answers the save
// question, and paths feeds Open's file dialog. Either command must leave both stacks empty, Undo
// with its bare text, and the document unmodified.
void UndoTest::newAndOpenStartAfresh() {
    UndoWindow w;
    const std::function<void()> opens[] = {
        [&w] { w.window->Action(Cmd::New)->trigger(); },
        [&w] {
            w.prompts.paths = {w.site.toStdString()};
            w.window->Action(Cmd::Open)->trigger();
        },
    };
    for (const auto& open : opens) {
        w.grid()->SetCurrentCell(1, Column::Duplex);
        QTest::keyClick(w.grid(), Qt::Key_Space);
        QVERIFY(w.undo()->isEnabled());
        w.undo()->trigger();
        QVERIFY(w.redo()->isEnabled());
        w.redo()->trigger();
        w.prompts.answers = {SaveAnswer::No};
        open();
        QVERIFY(!w.undo()->isEnabled());
        QVERIFY(!w.redo()->isEnabled());
        QCOMPARE(w.undo()->text(), QStringLiteral("&Undo"));
        QVERIFY(!w.window->Modified());
    }
    QCOMPARE(w.prompts.unscripted, 0);
}

QTEST_MAIN(UndoTest)
#include "main_undo_test.moc"
