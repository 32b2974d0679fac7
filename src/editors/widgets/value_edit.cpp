/*
 * Implements a two-mode line edit. In display mode it shows the committed value read-only; in edit
 * mode it takes filtered keystrokes. Enter, double-click, typing, Esc and focus changes move
 * between the modes. A numeric box parses through its ValueRule against the document, while a text
 * box filters and normalises its characters. value_ holds the committed value, savedText_ holds
 * the text Esc restores, and SetEditing keeps editing_, the read-only flag and the colour in step.
 */
#include "editors/widgets/value_edit.h"

#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionFrame>

// Only a pointer to the document is kept, so the document must outlive the box.
TValueEdit::TValueEdit(editors::ValueRule rule, const TQVmem& doc, QWidget* parent)
    : QLineEdit(parent), rule_(std::move(rule)), doc_(&doc) {
    setContextMenuPolicy(Qt::NoContextMenu);
    SetEditing(false);
}

// rule_ is left default-constructed; IsText treats a rule with no parse function as a text box, so
// doc_ is never read here.
TValueEdit::TValueEdit(editors::CharFilter filter, Normaliser normalise, QWidget* parent)
    : QLineEdit(parent), textFilter_(filter), normalise_(std::move(normalise)) {
    setContextMenuPolicy(Qt::NoContextMenu);
    SetEditing(false);
}

QString TValueEdit::DisplayText() const {
    return QString::fromStdString(IsText() ? value_.text : rule_.display(value_.number));
}

QString TValueEdit::BareText() const {
    return IsText() ? DisplayText() : QString::fromStdString(rule_.bare(value_.number));
}

// For text, number is 0. Only the characters the filter passes are kept, and the normaliser runs
// only when one is set.
editors::FieldValue TValueEdit::Parse(const QString& text) const {
    if (!IsText()) return {rule_.parse(text.toStdString(), *doc_), {}};
    const std::string kept = editors::Filtered(text.toStdString(), textFilter_);
    return {0, normalise_ ? normalise_(kept) : kept};
}

// Counts what would remain once typing replaces the selection. With a limit of 4, "1234" with "23"
// selected leaves 2 characters, so a key is still taken.
bool TValueEdit::Full() const {
    return typedLength_ > 0 && text().size() - selectedText().size() >= typedLength_;
}

void TValueEdit::SetTypedLength(int length) {
    typedLength_ = length;
    // setMaxLength also cuts pasted text; numeric boxes are limited only by Full.
    if (IsText() && length > 0) setMaxLength(length);  // a pasted text is cut too
}

int TValueEdit::WidthShowing(const QString& text) const {
    constexpr int kLineEditMargin = 2;  // the edit keeps this much free each side of its text
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QMargins margins = textMargins();
    // The width measures the text plus both internal margins, the text margins and one pixel; the
    // style then adds its frame.
    const QSize contents(fontMetrics().horizontalAdvance(text) + 2 * kLineEditMargin + margins.left() + margins.right() + 1,
                         fontMetrics().height());
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, this).width();
}

void TValueEdit::SetValue(double value) { SetFieldValue({value, {}}); }

void TValueEdit::SetFieldValue(const editors::FieldValue& value) {
    value_ = value;
    SetEditing(false);
    setText(DisplayText());
    savedText_ = text();
}

void TValueEdit::SetEditing(bool editing) {
    // EditingChanged fires only on a real switch, while the palette is reapplied on every call.
    const bool changed = editing != editing_;
    editing_ = editing;
    setReadOnly(!editing);
    setBackgroundRole(editing ? QPalette::ToolTipBase : QPalette::Base);
    QPalette p = palette();
    // Edit mode paints Base in the tooltip colour; display mode takes Base from a default palette,
    // not from the current one.
    p.setColor(QPalette::Base, editing ? p.color(QPalette::ToolTipBase) : QPalette().color(QPalette::Base));
    setPalette(p);
    if (changed) emit EditingChanged(editing_);
}

void TValueEdit::BeginEdit(const QString& text, bool selectAll) {
    SetEditing(true);
    setText(text);
    if (selectAll) this->selectAll();
}

void TValueEdit::Commit() {
    // The order matters: parse while the typed text is still there, then show the formatted value
    // and record it as the text Esc restores, and only then tell listeners.
    value_ = Parse(text());
    SetEditing(false);
    setText(DisplayText());
    savedText_ = text();
    emit Committed(value_);
}

void TValueEdit::keyPressEvent(QKeyEvent* e) {
    const int key = e->key();
    // Enter toggles modes: in edit mode it commits, otherwise it starts editing with the bare
    // value all selected.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (editing_)
            Commit();
        else
            BeginEdit(BareText(), true);
        return;
    }
    // Esc is consumed only in edit mode; in display mode it reaches QLineEdit.
    if (key == Qt::Key_Escape && editing_) {
        setText(savedText_);
        SetEditing(false);
        return;  // the dialog stays open
    }
    if (e->modifiers() & Qt::ControlModifier) {
        // A paste into a text box first leaves read-only mode so the paste can land.
        if (IsText() && e->matches(QKeySequence::Paste) && !editing_) SetEditing(true);
        QLineEdit::keyPressEvent(e);  // shortcuts, but no characters
        return;
    }
    const QString typed = e->text();
    const bool printable = !typed.isEmpty() && typed[0].isPrint();
    // c is set only for a single printable ASCII character. Any other printable key gives '\0' and
    // is dropped below, even when there is no filter.
    const char c = printable && typed.size() == 1 && typed[0].unicode() < 128 ? static_cast<char>(typed[0].unicode())
                                                                                : '\0';
    if (key == Qt::Key_Backspace || printable) {
        // The filter returns the character to insert, possibly changed, or '\0' to drop it.
        const char kept = key == Qt::Key_Backspace ? '\b' : (c && Filter() ? Filter()(c) : c);
        if (kept == '\0') return;  // dropped
        if (!editing_) {
            // The first key in display mode replaces the whole text: "5" starts editing with "5",
            // and Backspace starts with an empty box.
            BeginEdit(kept == '\b' ? QString() : QString(QChar(kept)), false);
            return;
        }
        if (kept == '\b') {
            QLineEdit::keyPressEvent(e);
            return;
        }
        // Once the typed length is reached, further characters are ignored without notice.
        if (!Full()) insert(QString(QChar(kept)));
        return;
    }
    QLineEdit::keyPressEvent(e);  // cursor movement, Tab and the like
}

// Double-click toggles modes the same way Enter does.
void TValueEdit::mouseDoubleClickEvent(QMouseEvent*) {
    if (editing_)
        Commit();
    else
        BeginEdit(BareText(), true);
}

void TValueEdit::focusInEvent(QFocusEvent* e) {
    // Coming into focus always shows display mode without committing, and records the text Esc
    // restores.
    SetEditing(false);
    savedText_ = text();
    QLineEdit::focusInEvent(e);
}

void TValueEdit::focusOutEvent(QFocusEvent* e) {
    // Leaving the box with an edit pending commits it.
    if (editing_) Commit();
    QLineEdit::focusOutEvent(e);
}
