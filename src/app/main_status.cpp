// The main window's system panel, status bar, hints and keys.
#include <QAction>
#include <QApplication>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

#include "grid/widgets/channel_grid.h"
#include "app/file_data_dialog.h"
#include "help/help_contexts.h"
#include "help/widgets/help_window.h"
#include "app/lock_keys.h"
#include "app/main_window.h"
#include "model/code_tables.h"

namespace {

// Adds one labelled row to a panel group and returns its field. The field is read-only and takes
// no focus, so Tab never stops on it and keys typed in the window never land in it.
QLineEdit* PanelField(QFormLayout* form, const char* label, const char* name) {
    auto* field = new QLineEdit;
    field->setObjectName(QString::fromLatin1(name));
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    field->setMinimumWidth(120);
    form->addRow(QString::fromLatin1(label), field);
    return field;
}

// Each call appends one framed two-column form to the row, left to right. The frame gets its
// parent once the row is placed in a widget's layout; callers then fill the form with PanelField.
QFormLayout* PanelGroup(QHBoxLayout* row) {
    auto* frame = new QFrame;
    frame->setFrameShape(QFrame::StyledPanel);
    auto* form = new QFormLayout(frame);
    form->setContentsMargins(6, 3, 6, 3);
    form->setVerticalSpacing(2);
    row->addWidget(frame);
    return form;
}

}  // namespace

// Must run before ApplySettings, which writes edtComPort_ and grid_. The hint connection only
// writes panels_[0] when the grid emits, and by then BuildStatusBar has filled that panel.
void TfrmMain::BuildCentral() {
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(2, 2, 2, 2);
    auto* panel = new QHBoxLayout;
    QFormLayout* system = PanelGroup(panel);
    edtSerialNo_ = PanelField(system, "Serial No", "edtSerialNo");
    edtBand_ = PanelField(system, "Band", "edtBand");
    QFormLayout* product = PanelGroup(panel);
    edtProductType_ = PanelField(product, "Product Type", "edtProductType");
    edtFwVersion_ = PanelField(product, "FW Version", "edtFwVersion");
    QFormLayout* link = PanelGroup(panel);
    edtComPort_ = PanelField(link, "COM Port", "edtComPort");
    edtPrinter_ = PanelField(link, "Printer", "edtPrinter");
    layout->addLayout(panel);

    // The grid works on the session's document and working channels; CommitGrid later copies its
    // channels into the document.
    grid_ = new TChannelGrid(session_->Doc, session_->GridChannels, central);
    // Stretch 1 gives the grid all the height the panel row does not need.
    layout->addWidget(grid_, 1);
    // F2 puts the column's description into the hint panel (it is no hint: the
    // help subject stays); F1 asks for its topic.
    connect(grid_, &TChannelGrid::HintChanged, this, [this](const QString& text) { panels_[0]->setText(text); });
    connect(grid_, &TChannelGrid::HelpRequested, this, [](int context) { ShowHelpContext(context); });
    // Each change of the grid reaches the document at once, as one undo step.
    connect(grid_, &TChannelGrid::ChannelsEdited, this, [this](const QString& name, int channel, int col) {
        // Each edit is committed under the grid's step name and its {channel, column} cell. The
        // undo actions are then refreshed so they are enabled and named after the new step.
        session_->CommitGrid(name.toStdString(), {channel, col});
        RefreshUndoActions();
    });
    setCentralWidget(central);
}

void TfrmMain::BuildStatusBar() {
    // Panel 0 is the hint, 1 to 3 are CAP, NUM and SCRL, and 4 is the clock. panels_ holds five
    // labels, so each index has a width.
    const int widths[] = {650, 40, 40, 40, 50};
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        auto* label = new QLabel;
        label->setObjectName(QStringLiteral("pnlStatus%1").arg(i));
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setMinimumWidth(widths[i]);
        if (i > 0) label->setAlignment(Qt::AlignCenter);
        // Permanent widgets sit to the right of any temporary status message. Only the hint panel
        // stretches; the indicators keep their minimum widths.
        statusBar()->addPermanentWidget(label, i == 0 ? 1 : 0);
        panels_[i] = label;
    }
    SetHint({});
    // The clock and lock indicators are refreshed once a second.
    clock_ = new QTimer(this);
    connect(clock_, &QTimer::timeout, this, &TfrmMain::RefreshClock);
    clock_->start(1000);  // its first reading comes with the first frame
    // An application-wide filter sees key events before the focused widget does. eventFilter
    // passes on only those whose window is this one.
    qApp->installEventFilter(this);
}

// The printer field is not set here: SetPrinterName and the first frame fill it.
void TfrmMain::RefreshSystemPanel() {
    const TQVmem& doc = Document();
    edtSerialNo_->setText(QString::fromStdString(doc.SerialNumber));
    edtBand_->setText(QString::fromStdString(codes::BandText(doc.FrequencyType)));
    edtProductType_->setText(QString::fromStdString(doc.ModelName));
    edtFwVersion_->setText(QString::fromStdString(doc.FirmwareVersion));
    edtComPort_->setText(ComPort());
}

// Runs every second, once after the first frame and 50 ms after a lock key. Each indicator is
// empty while its key is off.
void TfrmMain::RefreshClock() {
    panels_[4]->setText(QTime::currentTime().toString(QStringLiteral("HH:mm")));
    const LockKeys keys = ReadLockKeys();
    panels_[1]->setText(keys.caps ? QStringLiteral("CAP") : QString());
    panels_[2]->setText(keys.num ? QStringLiteral("NUM") : QString());
    panels_[3]->setText(keys.scroll ? QStringLiteral("SCRL") : QString());
}

QString TfrmMain::HintText() const { return panels_[0]->text(); }

// An empty hint shows kDefaultHint. F1 finds its subject by comparing the hint with each tool
// button's status tip; if several buttons match, the last one in ToolButtons() wins.
void TfrmMain::SetHint(const QString& hint) {
    panels_[0]->setText(hint.isEmpty() ? QString::fromLatin1(kDefaultHint) : hint);
    // A tool button's hint makes it the subject of F1.
    helpSubject_.reset();
    if (hint.isEmpty()) return;
    for (const CommandEntry& b : ToolButtons())
        if (Action(b.id)->statusTip() == hint) helpSubject_ = b.id;
}

// Qt sends StatusTip events when the pointer moves over an item with a status tip. Returning true
// keeps QMainWindow from showing the tip as a temporary status bar message, so it goes into the
// hint panel instead.
bool TfrmMain::event(QEvent* e) {
    if (e->type() == QEvent::StatusTip) {
        SetHint(static_cast<QStatusTipEvent*>(e)->tip());
        return true;
    }
    return QMainWindow::event(e);
}

// Keys in dialogs pass through, because their window is the dialog. A true result from HandleKey
// swallows the key before the widget gets it.
bool TfrmMain::eventFilter(QObject* watched, QEvent* e) {
    if ((e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this)
        return HandleKey(e);
    return QMainWindow::eventFilter(watched, e);
}

// Key presses return true only when the window acted on them. Every other press, and every
// release, reaches the focused widget.
bool TfrmMain::HandleKey(QEvent* e) {
    auto* key = static_cast<QKeyEvent*>(e);
    if (e->type() == QEvent::KeyRelease) {
        // Only the panel returns to its default text; the hint, and with it the
        // tool button F1 answers for, stays until the mouse moves on.
        if (!key->isAutoRepeat()) panels_[0]->setText(QString::fromLatin1(kDefaultHint));
        return false;
    }
    switch (key->key()) {
    case Qt::Key_F1:
        if (helpSubject_) {
            ShowHelpContext(CommandOf(*helpSubject_).helpContext);
            return true;
        }
        // The grid answers with its column's topic; elsewhere the default topic.
        if (grid_->HasEditFocus()) return false;
        ShowHelpContext(help::kContents);
        return true;
    case Qt::Key_F10:
        // The menus, as the hint panel promises.
        if (key->modifiers() != Qt::NoModifier || menuBar()->actions().isEmpty()) return false;
        menuBar()->setActiveAction(menuBar()->actions().front());
        return true;
    case Qt::Key_F9:
        // Only Shift+F9 with no other modifier opens the file data dialog.
        if (key->modifiers() != Qt::ShiftModifier) return false;
        ShowFileData();
        return true;
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
        // The indicator changes once the key has been handled.
        QTimer::singleShot(50, this, &TfrmMain::RefreshClock);
        return false;
    default:
        return false;
    }
}

void TfrmMain::ShowFileData() {
    // Ends a cell still being edited, so the modal dialog shows the document with that edit
    // included.
    grid_->FinishEdit();
    TfrmFData dialog(Document(), this);
    dialog.exec();
}
