/*
 * Turns an editor definition into a Qt dialog. The EditorSession holds the field values and rules;
 * the dialog makes one control per field and keeps controls_ and labels_ index-aligned with the
 * session's fields. User changes go from control signals to Take, which hands them to the session
 * and then repaints every control whose field changed. ShowValue goes the other way, with loading_
 * set so that the repaint is not read back as an entry. One event filter on every control and
 * button handles F1, Esc, page turning, Enter on lists, and memo typing. Memo text is committed on
 * focus-out, and accept commits pending edits before the session's Ok check.
 */
#include "editors/widgets/editor_dialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>

#include "editors/widgets/fit_scroll_area.h"
#include "editors/widgets/value_edit.h"
#include "grid/widgets/dialog_keys.h"

using editors::CheckFailure;
using editors::EntryResult;
using editors::FieldKind;
using editors::FieldValue;

namespace {

// Mode panel texts: kSelectMode for combo, radio and check fields, kEnterMode for every other
// kind.
constexpr const char* kSelectMode = "<SELECT>";
constexpr const char* kEnterMode = "<ENTER>";
// A radio field with more items than this stacks its buttons in a column.
constexpr int kMaxRadiosInARow = 3;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Message texts may carry CRLF line breaks; the message boxes get plain newlines.
QString Lines(const std::string& s) { return Q(s).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

// A caption with its accelerator letter underlined, for labels without a shortcut.
QString Underlined(const std::string& caption) {
    QString out;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // "&Port" gives "<u>P</u>ort". A '&' at the very end has no letter after it and is kept as
        // it is. Each character is HTML-escaped so that a '<' in a caption shows as text.
        if (caption[i] == '&' && i + 1 < caption.size()) {
            ++i;
            out += QStringLiteral("<u>") + QString(QChar(caption[i])).toHtmlEscaped() + QStringLiteral("</u>");
        } else {
            out += QString(QChar(caption[i])).toHtmlEscaped();
        }
    }
    return out;
}

QLabel* SunkenPanel(QWidget* parent) {
    auto* panel = new QLabel(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setMargin(2);
    return panel;
}

QStringList ItemsOf(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    return items;
}

bool IsEnter(const QKeyEvent* k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; }

// The first control of a page that takes the focus by Tab, in tab order.
QWidget* FirstOnPage(QWidget* page) {
    // Follows the focus chain from the page until it comes back round to the page. It takes the
    // first descendant that is enabled, visible within the page and takes Tab focus, or returns
    // null.
    for (QWidget* w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain())
        if (page->isAncestorOf(w) && w->isEnabled() && w->isVisibleTo(page) && (w->focusPolicy() & Qt::TabFocus))
            return w;
    return nullptr;
}

const char* ModeText(FieldKind kind) {
    switch (kind) {
    case FieldKind::Combo:
    case FieldKind::Radio:
    case FieldKind::Check: return kSelectMode;
    default: return kEnterMode;
    }
}

// One-line texts are value edits that handle their own keys; memos take typed text here.
bool TakesText(FieldKind kind) { return kind == FieldKind::Memo; }

}  // namespace

TEditorDialog::TEditorDialog(const editors::EditorDef& def, TQVmem& document, TAccessMode mode, QWidget* parent)
    : QDialog(parent), def_(def), session_(std::make_unique<editors::EditorSession>(def, document, mode)) {
    setObjectName(Q(def.dialogClass));
    setWindowTitle(Q(def.caption));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Used by the session when a rule asks a question; true only when the user answers Yes.
    confirm = [this](const std::string& question) {
        return QMessageBox::warning(this, windowTitle(), Lines(question), QMessageBox::Yes | QMessageBox::No) ==
               QMessageBox::Yes;
    };
    // Shows a check failure from the session, as an error box or as a warning according to its
    // kind.
    report = [this](const CheckFailure& failure) {
        if (failure.kind == editors::MessageKind::Error)
            QMessageBox::critical(this, windowTitle(), Lines(failure.message));
        else
            QMessageBox::warning(this, windowTitle(), Lines(failure.message));
    };

    // Fields without a control (Cell) still get a null entry in controls_ and labels_, so a
    // field's index is the same in the session, in controls_ and in labels_.
    for (std::size_t i = 0; i < session_->Count(); ++i) {
        const editors::EditorField& f = session_->Field(i);
        QWidget* control = MakeControl(i);
        controls_.push_back(control);
        QLabel* label = nullptr;
        // A check box shows its label as its own caption, so it gets no separate panel.
        if (control && !f.label.empty() && f.kind != FieldKind::Check) {
            label = SunkenPanel(this);
            label->setObjectName(QStringLiteral("lbl") + Q(f.control));
            // With altShortcuts the '&' in the caption becomes an Alt shortcut that moves focus to
            // the buddy control. Otherwise the letter is only underlined, as rich text, and has no
            // shortcut.
            if (def_.altShortcuts) {
                label->setText(Q(f.label));
                label->setBuddy(control);
            } else {
                label->setTextFormat(Qt::RichText);
                label->setText(Underlined(f.label));
            }
        }
        labels_.push_back(label);
        if (control) {
            // The object name is the field's control name, which is how Control, Label and the
            // failure focus find it.
            control->setObjectName(Q(f.control));
            Watch(control);
        }
    }

    auto* outer = new QVBoxLayout(this);
    auto* scroll = new TFitScrollArea(this);
    // Subclasses put their layouts into body_ through Body(); it sits inside the scroll area, so a
    // tall form can scroll.
    body_ = new QVBoxLayout(scroll->widget());
    body_->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btnOk_ = new QPushButton(QStringLiteral("OK"), this);
    btnCancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    for (QPushButton* b : {btnOk_, btnCancel_}) {
        b->setAutoDefault(false);  // Enter belongs to the fields
        buttons->addWidget(b);
        Watch(b);
    }
    btnOk_->setObjectName(QStringLiteral("btnOK"));
    btnCancel_->setObjectName(QStringLiteral("btnCancel"));
    outer->addLayout(buttons);
    auto* panels = new QHBoxLayout;
    hintPanel_ = SunkenPanel(this);
    hintPanel_->setObjectName(QStringLiteral("pnlHint"));
    modePanel_ = SunkenPanel(this);
    modePanel_->setObjectName(QStringLiteral("pnlMode"));
    modePanel_->setAlignment(Qt::AlignCenter);
    modePanel_->setText(QString::fromLatin1(kSelectMode));
    modePanel_->setMinimumWidth(modePanel_->fontMetrics().horizontalAdvance(QString::fromLatin1(kSelectMode)) + 16);
    int widest = 0;
    for (std::size_t i = 0; i < session_->Count(); ++i)
        widest = std::max(widest, hintPanel_->fontMetrics().horizontalAdvance(Q(session_->Hint(i))));
    // Room for the longest hint, but never more than two thirds of the screen.
    const int screenWidth = screen() ? screen()->availableGeometry().width() : widest;
    // With the widest hint at 900 px on a 1200 px screen, the minimum is min(912, 800) = 800.
    hintPanel_->setMinimumWidth(std::min(widest + 12, screenWidth * 2 / 3));
    panels->addWidget(hintPanel_, 1);
    panels->addWidget(modePanel_);
    outer->addLayout(panels);
    connect(btnOk_, &QPushButton::clicked, this, &TEditorDialog::accept);
    connect(btnCancel_, &QPushButton::clicked, this, &TEditorDialog::reject);
    // The signal is application-wide; Entered ignores focus that lands outside this dialog. The
    // destructor disconnects it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { Entered(now); });

    // Fills every control from the session and sets enabling before the dialog is shown.
    ReloadControls();
}

TEditorDialog::~TEditorDialog() {
    // Closing moves the focus: the controls must not report into a dialog going away.
    disconnect(qApp, nullptr, this, nullptr);
    // Blocking signals keeps signals the controls emit during teardown from reaching Take.
    for (QWidget* c : controls_)
        if (c) c->blockSignals(true);
}

QWidget* TEditorDialog::MakeControl(std::size_t i) {
    const editors::EditorField& f = session_->Field(i);
    switch (f.kind) {
    case FieldKind::Value: {
        auto* edit = new TValueEdit(*f.value, session_->Document(), this);
        edit->SetTypedLength(f.maxLength);
        // The value edit parses with the field's ValueRule against the document and reports only
        // committed values.
        connect(edit, &TValueEdit::Committed, this, [this, i](const FieldValue& v) { Take(i, v); });
        return edit;
    }
    case FieldKind::Combo: {
        auto* box = new QComboBox(this);
        box->addItems(ItemList(i));
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        connect(box, &QComboBox::currentIndexChanged, this, [this, i](int index) {
            // Ignored while loading_, so setting the index from ShowValue is not taken as a user
            // choice. The item index is the stored number.
            if (!loading_) Take(i, {static_cast<double>(index), {}});
        });
        return box;
    }
    case FieldKind::Radio: {
        // The buttons side by side (or in a column when many), captioned by the row's label.
        auto* group = new QWidget(this);
        group->setAccessibleName(Q(f.label.empty() ? f.hint : f.label));
        auto* buttons = new QButtonGroup(group);
        const auto items = session_->Items(i);
        // More than kMaxRadiosInARow items go in a vertical layout; up to that many sit side by
        // side.
        QBoxLayout* row = items.size() > kMaxRadiosInARow ? static_cast<QBoxLayout*>(new QVBoxLayout(group))
                                                          : new QHBoxLayout(group);
        row->setContentsMargins(0, 0, 0, 0);
        for (std::size_t n = 0; n < items.size(); ++n) {
            auto* radio = new QRadioButton(Q(items[n]), group);
            // Button ids are item indices, so the id clicked is the value stored, and ShowValue
            // can find the button by the stored number.
            buttons->addButton(radio, static_cast<int>(n));
            row->addWidget(radio);
        }
        row->addStretch(1);
        connect(buttons, &QButtonGroup::idClicked, this, [this, i](int id) {
            if (!loading_) Take(i, {static_cast<double>(id), {}});
        });
        return group;
    }
    case FieldKind::Check: {
        auto* box = new QCheckBox(Q(f.label), this);
        connect(box, &QCheckBox::toggled, this, [this, i](bool on) {
            if (!loading_) Take(i, {on ? 1.0 : 0.0, {}});
        });
        return box;
    }
    case FieldKind::Date: {
        auto* date = new QDateEdit(this);
        date->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
        date->setCalendarPopup(true);
        if (!f.minDate.empty()) date->setMinimumDate(QDate::fromString(Q(f.minDate), Qt::ISODate));
        if (!f.maxDate.empty()) date->setMaximumDate(QDate::fromString(Q(f.maxDate), Qt::ISODate));
        connect(date, &QDateEdit::dateChanged, this, [this, i](const QDate& d) {
            // Dates travel as ISO text in the value's text part, with the number left at 0.
            if (!loading_) Take(i, {0, d.toString(Qt::ISODate).toStdString()});
        });
        return date;
    }
    case FieldKind::Text: {
        auto* edit = new TValueEdit(f.textFilter, f.normalise, this);
        edit->SetTypedLength(f.maxLength);
        // Wide enough to show the widest text the field keeps without scrolling.
        if (!f.widestText.empty())
            edit->setMinimumWidth(edit->WidthShowing(Q(f.widestText)));
        else if (f.maxLength > 0)
            edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * (f.maxLength + 2));
        connect(edit, &TValueEdit::Committed, this, [this, i](const FieldValue& v) { Take(i, v); });
        return edit;
    }
    case FieldKind::Memo: {
        auto* memo = new QPlainTextEdit(this);
        // Tab leaves the memo instead of inserting a tab. No change signal is connected: the
        // memo's text reaches the session only on focus-out, in eventFilter.
        memo->setTabChangesFocus(true);
        return memo;
    }
    case FieldKind::Cell: return nullptr;  // the dialog's own grid shows cells
    }
    return nullptr;
}

void TEditorDialog::Watch(QWidget* w) {
    w->installEventFilter(this);
    // Children are collected when this runs, so radio buttons and the inner widgets of a control
    // are watched; widgets added later are not.
    for (QWidget* child : w->findChildren<QWidget*>()) child->installEventFilter(this);
}

int TEditorDialog::FieldOf(const QWidget* w) const {
    // Walks up the parents, so a key on a radio button or a combo's inner widget maps to its
    // field. OK, Cancel and anything outside the fields give -1.
    for (; w && w != this; w = w->parentWidget())
        for (std::size_t i = 0; i < controls_.size(); ++i)
            if (controls_[i] == w) return static_cast<int>(i);
    return -1;
}

QStringList TEditorDialog::ItemList(std::size_t i) const {
    QStringList items;
    for (const auto& item : session_->Items(i)) items << Q(item);
    return items;
}

QWidget* TEditorDialog::Control(const std::string& name) const {
    const int i = session_->IndexOf(name);
    // Null for an unknown name and for a field that has no control.
    return i < 0 ? nullptr : controls_[static_cast<std::size_t>(i)];
}

QLabel* TEditorDialog::Label(const std::string& name) const {
    const int i = session_->IndexOf(name);
    return i < 0 ? nullptr : labels_[static_cast<std::size_t>(i)];
}

std::string TEditorDialog::LastEntered() const {
    // Empty before any field has had focus and after focus moves to OK or Cancel, since Entered
    // stores -1 then.
    return lastEntered_ < 0 ? std::string() : session_->Field(static_cast<std::size_t>(lastEntered_)).control;
}

bool TEditorDialog::EditingValue() const {
    for (QWidget* c : controls_)
        if (auto* edit = qobject_cast<TValueEdit*>(c); edit && edit->Editing()) return true;
    return false;
}

void TEditorDialog::Take(std::size_t i, FieldValue value) {
    std::vector<FieldValue> before;
    // Every field's value is copied before the choice, so that afterwards only controls whose
    // field really changed are repainted.
    for (std::size_t n = 0; n < controls_.size(); ++n) before.push_back(session_->Get(n));
    if (session_->Choose(i, std::move(value), confirm) != EntryResult::Taken) {
        // Choose may refuse the value, or the user may decline the confirm question; either way
        // the control goes back to the field's value.
        ShowValue(i);  // declined or not allowed: the control shows what the field holds
        return;
    }
    // Rules may have changed other fields (and this one) along with it.
    for (std::size_t n = 0; n < controls_.size(); ++n)
        if (!(session_->Get(n) == before[n]) || session_->Field(n).itemsIn) ShowValue(n);
    emit FieldChanged(static_cast<int>(i));
    RefreshEnabling();
}

void TEditorDialog::ShowValue(std::size_t i) {
    QWidget* c = controls_[i];
    if (!c) return;
    const FieldValue& v = session_->Get(i);
    // Combo and radio values are item indices held in the number, truncated here.
    const int index = static_cast<int>(v.number);
    // While set, the combo, radio, check and date handlers ignore their signals.
    loading_ = true;
    switch (session_->Field(i).kind) {
    case FieldKind::Value: static_cast<TValueEdit*>(c)->SetValue(v.number); break;
    case FieldKind::Combo: {
        auto* box = static_cast<QComboBox*>(c);
        // Lists whose items follow other fields are refilled when their items change.
        if (const QStringList items = ItemList(i); ItemsOf(box) != items) {
            box->clear();
            box->addItems(items);
        }
        box->setCurrentIndex(index);
        break;
    }
    case FieldKind::Radio:
        // An index with no button leaves the buttons as they were.
        if (auto* b = c->findChild<QButtonGroup*>()->button(index)) b->setChecked(true);
        break;
    case FieldKind::Check: static_cast<QCheckBox*>(c)->setChecked(v.number != 0); break;
    case FieldKind::Date: static_cast<QDateEdit*>(c)->setDate(QDate::fromString(Q(v.text), Qt::ISODate)); break;
    case FieldKind::Text: static_cast<TValueEdit*>(c)->SetFieldValue(v); break;
    case FieldKind::Memo: static_cast<QPlainTextEdit*>(c)->setPlainText(Q(v.text)); break;
    case FieldKind::Cell: break;
    }
    loading_ = false;
}

void TEditorDialog::ReloadControls() {
    for (std::size_t i = 0; i < controls_.size(); ++i) ShowValue(i);
    RefreshEnabling();
}

void TEditorDialog::RefreshEnabling() {
    for (std::size_t i = 0; i < controls_.size(); ++i)
        if (controls_[i]) controls_[i]->setEnabled(session_->Enabled(i));
}

void TEditorDialog::Entered(QWidget* now) {
    // Focus going to a message box or another window leaves the hint and lastEntered_ as they are.
    if (!now || !isAncestorOf(now)) return;
    const int i = FieldOf(now);
    lastEntered_ = i;
    const std::string hint = i < 0 ? std::string() : session_->Hint(static_cast<std::size_t>(i));
    hintPanel_->setText(Q(hint));
    // A field with no hint also shows no mode.
    modePanel_->setText(hint.empty() ? QString()
                                     : QString::fromLatin1(ModeText(session_->Field(static_cast<std::size_t>(i)).kind)));
}

void TEditorDialog::TypeInto(QWidget* w, const editors::EditorField& f, QChar typed) {
    // Non-ASCII characters are dropped. The filter may drop a character or return a different one,
    // and that one is inserted.
    char kept = typed.unicode() < 128 ? static_cast<char>(typed.unicode()) : '\0';
    if (f.textFilter && kept != '\0') kept = f.textFilter(kept);
    if (kept == '\0') return;
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
        QTextCursor cursor = memo->textCursor();
        // Typing replaces the selection, so the selected text does not count: with a 10-character
        // limit, 10 characters and 3 selected, the length is 7 and the key is inserted.
        const int length = static_cast<int>(memo->toPlainText().size() - cursor.selectedText().size());
        if (f.maxLength == 0 || length < f.maxLength) memo->insertPlainText(QString(QChar(kept)));
    }
}

bool TEditorDialog::eventFilter(QObject* watched, QEvent* e) {
    auto* w = qobject_cast<QWidget*>(watched);
    const int i = w ? FieldOf(w) : -1;
    // f is null for keys and focus events that do not belong to a field.
    const editors::EditorField* f = i < 0 ? nullptr : &session_->Field(static_cast<std::size_t>(i));
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_F1) {
            // The field's own help context, or the dialog's when the field has none.
            emit HelpRequested(f && f->helpContext ? f->helpContext : def_.helpContext);
            return true;
        }
        // The keys of an open drop-down list are the list's own: Enter takes the item and
        // closes the list (the list does so before the key arrives here), Esc closes it.
        auto* list = i < 0 ? nullptr : qobject_cast<QComboBox*>(controls_[static_cast<std::size_t>(i)]);
        if (list && watched != list) return QDialog::eventFilter(watched, e);
        // Only with escAlwaysCancels does Esc close the dialog from here, even inside a field.
        if (k->key() == Qt::Key_Escape && def_.escAlwaysCancels) {
            reject();
            return true;
        }
        // The pages change from every control, not only from those that pass the key on.
        if (const int step = PageStep(k); step != 0 && TurnPage(step)) return true;
        if (f && f->enterOpensList && IsEnter(k)) {
            // Enter opens the list of a field marked enterOpensList.
            list->showPopup();
            return true;
        }
        // Only memos with a filter or a length limit take typed characters here. Ctrl keys go
        // through for copy and paste, and returning true stops the memo from inserting the key
        // itself.
        if (f && TakesText(f->kind) && (f->textFilter || f->maxLength > 0) && !k->text().isEmpty() &&
            k->text()[0].isPrint() && !(k->modifiers() & Qt::ControlModifier)) {
            TypeInto(w, *f, k->text()[0]);
            return true;
        }
    }
    if (e->type() == QEvent::FocusOut && f && TakesText(f->kind)) {
        const QString text = static_cast<QPlainTextEdit*>(controls_[static_cast<std::size_t>(i)])->toPlainText();
        // The session may normalise or refuse the text; ShowValue then shows what it kept.
        session_->Enter(static_cast<std::size_t>(i), text.toStdString(), confirm);
        ShowValue(static_cast<std::size_t>(i));
    }
    return QDialog::eventFilter(watched, e);
}

bool TEditorDialog::TurnPage(int step) {
    // Without pages_ set, the first tab widget below the dialog is used.
    QTabWidget* pages = pages_ ? pages_ : findChild<QTabWidget*>();
    // With fewer than two pages the key is not consumed, so it goes on to the control.
    if (!pages || pages->count() < 2) return false;
    pages->setCurrentIndex(SteppedPage(pages->currentIndex(), pages->count(), step));
    // The focus follows to the page shown, so the hint panels speak of what the user sees.
    if (QWidget* first = FirstOnPage(pages->currentWidget())) first->setFocus(Qt::TabFocusReason);
    return true;
}

void TEditorDialog::keyPressEvent(QKeyEvent* e) {
    // When PressFocusedButton takes the key, nothing else runs.
    if (PressFocusedButton(this, e)) return;
    if (e->key() == Qt::Key_F1) {
        // Reached when the key did not come through a watched control. It uses the last field that
        // had focus, or the dialog's help context.
        emit HelpRequested(lastEntered_ >= 0 && session_->Field(static_cast<std::size_t>(lastEntered_)).helpContext
                               ? session_->Field(static_cast<std::size_t>(lastEntered_)).helpContext
                               : def_.helpContext);
        return;
    }
    QDialog::keyPressEvent(e);
}

void TEditorDialog::accept() {
    for (QWidget* c : controls_)
        if (auto* edit = qobject_cast<TValueEdit*>(c); edit && edit->Editing()) edit->Commit();
    for (std::size_t i = 0; i < controls_.size(); ++i)
        if (controls_[i] && TakesText(session_->Field(i).kind) && controls_[i]->hasFocus()) {
            QEvent out(QEvent::FocusOut);
            eventFilter(controls_[i], &out);
        }
    // On failure the dialog stays open; the session names the control to focus.
    if (auto failure = session_->Ok(changed_)) {
        report(*failure);
        if (QWidget* c = Control(failure->focus)) {
            // The page holding the failing control is shown first, so that setFocus can reach it.
            for (int p = 0; pages_ && p < pages_->count(); ++p)
                if (pages_->widget(p)->isAncestorOf(c)) pages_->setCurrentIndex(p);
            c->setFocus();
        }
        return;
    }
    QDialog::accept();
}

// Runs the dialog modally; true only when it closed through accept.
bool RunEditor(TEditorDialog& dialog) { return dialog.exec() == QDialog::Accepted; }
