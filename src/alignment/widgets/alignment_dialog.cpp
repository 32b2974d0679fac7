/*
 * Drives the alignment dialog on top of TAlignmentSession. The session holds the state and sends
 * each command over TAlignLink, while the dialog turns list signals, edits, focus changes and keys
 * into session calls. After each change it redraws the controls from the session through ShowState
 * and ShowKeying. Opening waits for the first show: Open reads the repeater through TfrmRadio, may
 * replace the main document, then fills the lists and selects the job's channel. The loading_ flag
 * keeps list signals and focus handling quiet while code fills controls. Timers release PTT and
 * the repeat test after a fixed time and poll repeat detection.
 */
#include "alignment/widgets/alignment_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

#include "alignment/align_link.h"
#include "alignment/align_session.h"
#include "alignment/widgets/radio_dialog.h"
#include "editors/widgets/value_edit.h"
#include "session/app_session.h"
#include "files/radio_backups.h"
#include "grid/widgets/dialog_keys.h"
#include "link/widgets/clone_dialog.h"
#include "model/code_tables.h"

using namespace align_protocol;

namespace {

constexpr int kReleaseMs = 30'000;
constexpr int kRepeatDetectMs = 450;
constexpr const char* kSelectMode = "<SELECT>";
constexpr const char* kEnterMode = "<ENTER>";

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Red for on, green for off; on a dark desktop lighter shades, which read there.
void ShowOnOff(QLabel* panel, const char* text, bool on) {
    constexpr int kDarkBelow = 128;  // a window colour this dark is a dark desktop's
    const bool dark = panel->palette().color(QPalette::Window).lightness() < kDarkBelow;
    const QColor ink = on ? (dark ? QColor(0xef, 0x9a, 0x9a) : QColor(Qt::red))
                          : (dark ? QColor(0xa5, 0xd6, 0xa7) : QColor(0x00, 0x80, 0x00));
    panel->setText(text);
    panel->setStyleSheet(QStringLiteral("color: %1;").arg(ink.name()));
}

// Sets a list's position without it sending anything.
void Quietly(QComboBox* combo, int index) {
    const bool blocked = combo->blockSignals(true);
    combo->setCurrentIndex(index);
    combo->blockSignals(blocked);
}

// Frequency fields hold hertz while their edits show megahertz: 145500000 shows as 145.5.
double ShownValue(const TAlignmentSession& s, const AlignField& f) {
    return f.row->kind == FieldKind::Frequency ? s.FrequencyValue(f) / 1e6 : s.ByteValue(f);
}

}  // namespace

TfrmAlignment::TfrmAlignment(TDocumentSession& main, AlignmentJob job, QWidget* parent)
    : QDialog(parent), main_(main), job_(std::move(job)) {
    setWindowTitle("Alignment");
    radio_ = new TfrmRadio(this);
    // The link needs the TfrmRadio window, so radio_ is made first.
    link_ = std::make_unique<TAlignLink>(job_.port, job_.radioWait, *radio_);
    // While a command waits the window repaints and its timers run; input waits for the answer.
    link_->Pump = [](bool entering) {
        QCoreApplication::processEvents(entering ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents, 5);
    };
    // Factory mode is accessMode 2. BuildPages below reads session_->Document() for the edits'
    // rules, so the session must exist first.
    session_ = std::make_unique<TAlignmentSession>(main_.Doc, main_.Image, link_.get(), job_.accessMode == 2);

    BuildPages();
    hint_ = new QLabel(this);
    mode_ = new QLabel(kSelectMode, this);
    for (QLabel* panel : {hint_, mode_}) {
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setMargin(2);
    }
    hint_->setObjectName("pnlHint");
    mode_->setMinimumWidth(mode_->fontMetrics().horizontalAdvance(kSelectMode) + 16);
    mode_->setAlignment(Qt::AlignCenter);
    auto* ok = new QPushButton("OK", this);
    auto* cancel = new QPushButton("Cancel", this);
    ok->setObjectName("btnOK");
    cancel->setObjectName("btnCancel");
    for (QPushButton* b : {ok, cancel}) {
        // Not auto-default, so a focused OK or Cancel never becomes the dialog's default button
        // for Enter.
        b->setAutoDefault(false);
        // The empty hint leaves the mode panel blank. Hint also installs the dialog's event
        // filter, so F1, Shift+Enter and the page keys work on these buttons too.
        Hint(b, "", true);
    }
    connect(ok, &QPushButton::clicked, this, &TfrmAlignment::accept);
    connect(cancel, &QPushButton::clicked, this, &TfrmAlignment::reject);
    auto* foot = new QHBoxLayout;
    foot->addWidget(hint_, 1);
    foot->addWidget(mode_);
    foot->addWidget(ok);
    foot->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addLayout(foot);

    pttRelease_ = new QTimer(this);
    repeatRelease_ = new QTimer(this);
    // repeatDetect_ is not single-shot: it polls for as long as the repeat test is on.
    repeatDetect_ = new QTimer(this);
    pttRelease_->setSingleShot(true);
    repeatRelease_->setSingleShot(true);
    // PTT turns itself off after its timeout; ShowKeying then clears the buttons and panels.
    connect(pttRelease_, &QTimer::timeout, this, [this] {
        session_->SetPtt(false);
        ShowKeying();
    });
    connect(repeatRelease_, &QTimer::timeout, this, [this] {
        session_->SetRepeat(false);
        ShowKeying();
    });
    connect(repeatDetect_, &QTimer::timeout, this, [this] {
        if (link_->Busy()) return;  // the next tick asks again
        const bool on = session_->RepeatDetected();
        ShowOnOff(pnlRepeat_, on ? "Repeat TX On" : "Repeat TX Off", on);
    });

    for (auto [choice, list] : lists_) {
        // loading_ hides index changes made by code, and i < 0 comes from clearing a list.
        // ShowState then redraws every list, because a choice can change others: a type enables
        // its tone list, and a channel reloads everything.
        connect(list, &QComboBox::currentIndexChanged, this, [this, choice = choice](int i) {
            if (loading_ || i < 0) return;
            session_->Choose(*choice, i);
            ShowState();
        });
    }
    for (TValueEdit* edit : {edtTxFreq_, edtRxFreq_}) {
        connect(edit, &TValueEdit::Committed, this, [this, edit] {
            const bool transmit = edit == edtTxFreq_;
            session_->CommitChannelFrequency(transmit, edit->text().toStdString());
            // The edit shows the value the session stored rather than the typed text.
            edit->SetValue(session_->ChannelFrequency(transmit) / 1e6);
        });
    }
    connect(pages_, &QTabWidget::currentChanged, this, &TfrmAlignment::PageChanged);
    // Focus is watched application-wide because the dialog only learns of focus moves through this
    // signal.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { Entered(now); });
}

TfrmAlignment::~TfrmAlignment() {
    // The application-wide connection is dropped first, so no focus change during teardown reaches
    // Entered.
    disconnect(qApp, nullptr, this, nullptr);
    link_->ClosePort();
}

bool TfrmAlignment::Online() const { return link_->Online(); }

void TfrmAlignment::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A zero timer runs Open after the show has finished, so the dialog is visible before the
    // repeater is read. opened_ stops later shows from opening again.
    if (!opened_) QTimer::singleShot(0, this, &TfrmAlignment::Open);
}

void TfrmAlignment::Open() {
    if (opened_) return;
    opened_ = true;
    // The read goes into a copy of the session's document. The main document changes only if the
    // dealer accepts it.
    TQVmem read = session_->Document();
    TMap72 readImage;
    const int result = radio_->Enter(*link_, read, readImage, parentWidget() ? parentWidget()->window() : nullptr);
    if (result == kLinkOk) {
        // The repeater's image as read is kept in entryImage_; Finish backs it up before writing.
        entryImage_.Assign(readImage);
        // A modified main document is only replaced after the dealer confirms. An unmodified one
        // is replaced at once.
        const bool take = !main_.Modified || QMessageBox::question(this, "Confirm", "Overwrite original data?",
                                                                   QMessageBox::Yes | QMessageBox::No) ==
                                                 QMessageBox::Yes;
        if (take) {
            session_->TakeDocument(read, readImage);
            main_.Doc = read;
            main_.Image.Assign(readImage);
            main_.GridChannels = read.Channels;
            main_.Modified = false;
            main_.CurrentFileName = kNoFileName;
            if (MainReplaced) MainReplaced();
        }
    }
    // The controls load whatever the read's result, so a failed read still leaves a dialog that
    // edits offline.
    LoadControls();
    pages_->setCurrentIndex(0);
    // The link dialog and its message boxes had the keyboard; they are gone, so
    // the alignment takes it back (else no window has it until a click).
    activateWindow();
    raise();
    List(ChoiceKind::Channel)->setFocus();
}

void TfrmAlignment::LoadControls() {
    // The lists are refilled with loading_ set, because clearing and adding items moves their
    // index and would otherwise reach Choose.
    loading_ = true;
    for (auto [choice, list] : lists_) {
        list->clear();
        for (const std::string& item : session_->Items(*choice)) list->addItem(Q(item));
    }
    for (auto [field, edit] : edits_) edit->SetValue(ShownValue(*session_, *field));
    ShowOnOff(pnlRepeat_, "Repeat TX Off", false);
    loading_ = false;
    // Begin comes after the lists are filled. ShowState then shows the positions Begin set.
    session_->Begin(job_.channel);
    ShowState();
}

void TfrmAlignment::ShowState() {
    // loading_ keeps each setCurrentIndex from calling Choose.
    loading_ = true;
    for (auto [choice, list] : lists_) {
        list->setCurrentIndex(session_->Position(*choice));
        list->setEnabled(session_->Enabled(*choice));
    }
    loading_ = false;
    for (TValueEdit* edit : {edtTxFreq_, edtRxFreq_})
        if (!edit->Editing()) edit->SetValue(session_->ChannelFrequency(edit == edtTxFreq_) / 1e6);
    const auto& channels = session_->Channels();
    // With no channels in use, the default panel keeps its old text.
    if (!channels.empty()) {
        const TQVmem& doc = session_->Document();
        const TChannel& ch = doc.Channels.Items(channels[static_cast<size_t>(session_->SelectedChannel())].index);
        // The panel shows the channel as the document stores it, not the live values sent since.
        const double rx = ch.RxFrequency.GetValue() / 1000, tx = ch.TxFrequency.GetValue() / 1000;
        lblDefault_->setText(QString("Rx Freq. : %1\nTx Freq. : %2\nDecode : %3\nEncode : %4")
                                 .arg(QString::number(rx, 'f', 5), QString::number(tx, 'f', 5),
                                      Q(codes::ToneDisplay(doc, ch.DecodeToneKind, ch.DecodeToneCode)),
                                      Q(codes::ToneDisplay(doc, ch.EncodeToneKind, ch.EncodeToneCode))));
    }
    ShowFrequencies();
    ShowKeying();
}

void TfrmAlignment::ShowFrequencies() {
    for (auto [heading, point] : headings_)
        heading->setText(Q(session_->FieldText(*FindAlignField("edtAFreq" + std::to_string(point + 1)))));
    const RepeatFrequencies r = session_->RepeatTest();
    lblRepeatTx_->setText("Repeat TX Frequency : " + QString::number(r.tx, 'f', 1) + " (MHz)");
    lblRepeatRx_->setText("Repeat RX Frequency : " + QString::number(r.rx, 'f', 1) + " (MHz)");
}

void TfrmAlignment::ShowKeying() {
    const bool ptt = session_->Ptt(), repeat = session_->Repeat();
    for (QPushButton* b : keyButtons_) b->setChecked(ptt);
    for (QLabel* panel : pttPanels_) ShowOnOff(panel, ptt ? "PTT On" : "PTT Off", ptt);
    // The PTT list is set with its signals blocked, so showing the state never sends it.
    Quietly(List(ChoiceKind::Ptt), ptt ? 1 : 0);
    // The release timer starts only when PTT turns on, so keying again while on does not extend
    // the time.
    if (!ptt)
        pttRelease_->stop();
    else if (!pttRelease_->isActive())
        pttRelease_->start(TAlignmentSession::kReleaseMs);
    btnRepeat_->setChecked(repeat);
    // Nothing more to do while the detection timer already matches the repeat state. Only a change
    // resets the panel and starts or stops both timers.
    if (repeat == repeatDetect_->isActive()) return;
    ShowOnOff(pnlRepeat_, "Repeat TX Off", false);
    if (repeat) {
        repeatDetect_->start(TAlignmentSession::kRepeatDetectMs);
        repeatRelease_->start(TAlignmentSession::kReleaseMs);
    } else {
        repeatDetect_->stop();
        repeatRelease_->stop();
    }
}

void TfrmAlignment::Entered(QWidget* now) {
    // Focus outside the dialog, before Open, or while controls are loading is ignored.
    if (!now || !isAncestorOf(now) || !opened_ || loading_) return;
    if (link_->Busy()) {
        // The focus moved while a command waits for its answer (a page change
        // focuses its first field): the last field entered follows that answer,
        // once however often the focus moved meanwhile.
        const bool waiting = !pendingEntry_.isNull();
        pendingEntry_ = now;
        if (!waiting)
            QTimer::singleShot(TAlignLink::kPollMs, this, [this] {
                // pendingEntry_ is cleared before re-entering, so a link that is still busy can
                // queue the widget again. A widget that has lost the focus since is dropped.
                const QPointer<QWidget> field = std::exchange(pendingEntry_, nullptr);
                if (field && field->hasFocus()) Entered(field);
            });
        return;
    }
    pendingEntry_ = nullptr;
    // A new page takes the focus before it is announced: its field is entered after the page's commands.
    for (int i = 0; i < pages_->count(); ++i)
        if (i != enteredPage_ && pages_->widget(i)->isAncestorOf(now)) return;
    const auto hint = hints_.find(now);
    const std::string text = hint == hints_.end() ? std::string() : hint->second;
    hint_->setText(Q(text));
    // A control without a hint blanks the mode panel. Otherwise it shows select for lists and
    // buttons and enter for edits.
    mode_->setText(text.empty() ? QString() : selects_[now] ? kSelectMode : kEnterMode);
    if (now == edtTxFreq_ || now == edtRxFreq_)
        session_->FocusChannelFrequency(now == edtTxFreq_);
    else if (const auto f = fieldOf_.find(now); f != fieldOf_.end())
        session_->Focus(f->second);
    else
        session_->Focus(nullptr);
}

void TfrmAlignment::FieldCommitted(const AlignField& field, TValueEdit* edit) {
    // The field's text from before the commit goes to the session with the new entry.
    const std::string before = session_->FieldText(field);
    session_->CommitField(field, edit->text().toStdString(), before);
    edit->SetValue(ShownValue(*session_, field));
    // An adjustment point's value feeds the headings and the repeat test frequencies, so they are
    // redrawn.
    if (field.AdjustPoint()) ShowFrequencies();
}

void TfrmAlignment::StepField(const AlignField& field, TValueEdit* edit, int delta) {
    session_->StepField(field, delta);
    edit->SetValue(ShownValue(*session_, field));
}

void TfrmAlignment::PageChanged(int index) {
    // Tabs added during construction also emit this signal; they are ignored until Open.
    if (!opened_ || index < 0) return;
    // The tab index is taken as the page, since BuildPages adds the tabs in page order.
    session_->ShowPage(static_cast<AlignPage>(index));
    // ShowPage released keying, so the buttons and timers are brought in line.
    ShowKeying();
    enteredPage_ = index;
    QWidget* first = firstOfPage_[static_cast<size_t>(index)];
    if (!first) return;
    // A widget that already has the focus raises no focusChanged, so it is entered directly. A
    // page without fields, whose first entry is null, focuses nothing.
    if (first->hasFocus())
        Entered(first);
    else
        first->setFocus();
}

void TfrmAlignment::ReleaseKeying() {
    session_->ReleaseKeying();
    ShowKeying();
}

void TfrmAlignment::ToggleKeying() {
    QWidget* page = pages_->currentWidget();
    // On the repeat page Shift+Enter toggles the repeat test. On any other page it clicks that
    // page's PTT button, if it has one. A click toggles the check and runs the same handler as a
    // mouse press.
    if (page->isAncestorOf(btnRepeat_)) {
        btnRepeat_->click();
        return;
    }
    for (QPushButton* b : keyButtons_)
        if (page->isAncestorOf(b)) b->click();
}

void TfrmAlignment::ReadRam() {
    // An address that cannot be parsed reads from 0. The data field changes only when the read
    // returns bytes.
    const int address = ParseAddress(edtRamAdd_->text().toStdString()).value_or(0);
    const auto bytes = session_->ReadRam(address, static_cast<int>(edtRamLen_->Value()));
    if (bytes) edtRamData_->setText(Q(RamReadText(*bytes)));
}

void TfrmAlignment::WriteRam() {
    const int address = ParseAddress(edtRamAdd_->text().toStdString()).value_or(0);
    session_->WriteRam(address, edtRamData_->text().toStdString());
}

bool TfrmAlignment::eventFilter(QObject* watched, QEvent* event) {
    // Hint installs this filter on every control, so these keys work wherever the focus is.
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (key->key() == Qt::Key_F1) {
        emit HelpRequested(job_.helpContext);
        return true;
    }
    if (enter && (key->modifiers() & Qt::ShiftModifier)) {
        ToggleKeying();
        return true;
    }
    // The pages change from every control, not only from those that pass the key on.
    if (const int step = PageStep(key)) {
        pages_->setCurrentIndex(SteppedPage(pages_->currentIndex(), pages_->count(), step));
        return true;
    }
    const auto f = fieldOf_.find(watched);
    // PageUp and PageDown step only byte fields, by +1 or -1. On frequency fields they go on to
    // the dialog.
    if (f != fieldOf_.end() && f->second->row->kind == FieldKind::Byte &&
        (key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown)) {
        StepField(*f->second, edits_[f->second], key->key() == Qt::Key_PageUp ? +1 : -1);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmAlignment::keyPressEvent(QKeyEvent* event) {
    // Enter commits the fields; on a focused button it presses it.
    if (!PressFocusedButton(this, event)) QDialog::keyPressEvent(event);
}

void TfrmAlignment::accept() {
    // Keying is released before Finish asks its question, so the transmitter is not left on while
    // the box waits. If Finish declines, the dialog stays open.
    ReleaseKeying();
    if (Finish()) QDialog::accept();
}

void TfrmAlignment::reject() {
    ReleaseKeying();
    QDialog::reject();
}

bool TfrmAlignment::Finish() {
    // Cancel keeps the dialog open with nothing gathered.
    if (QMessageBox::question(this, "Confirm", "Finish alignment.", QMessageBox::Ok | QMessageBox::Cancel) !=
        QMessageBox::Ok)
        return false;
    session_->Gather();
    // Modified is only ever set here, never cleared.
    if (!(main_.Doc == session_->Document())) main_.Modified = true;
    main_.Doc = session_->Document();
    main_.Image.Assign(session_->Image());
    // Offline, the document update is the whole finish.
    if (!Online()) return true;
    // What the repeater held at entry is kept before its alignment area is overwritten.
    if (const std::string problem = KeepRadioBackup(BackupKind::BeforeWrite, entryImage_.Data(), job_.backupFolder);
        !problem.empty()) {
        ShowCloneMessage(this, {problem, "Error", CloneMessage::Icon::Error});
        // When the backup fails, the alignment area is not written, but the dialog still closes.
        return true;
    }
    // The completion message shows only when the write reports success. The dialog closes either
    // way.
    if (session_->WriteAlignmentArea()) ShowCloneMessage(this, {"Download is completed", "Finish", CloneMessage::Icon::None});
    return true;
}
