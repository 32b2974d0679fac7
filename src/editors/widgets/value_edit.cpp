#include "editors/widgets/value_edit.h"

#include <QKeyEvent>

TValueEdit::TValueEdit(editors::ValueRule rule, const TQVmem& doc, QWidget* parent)
    : QLineEdit(parent), rule_(std::move(rule)), doc_(doc) {
    setContextMenuPolicy(Qt::NoContextMenu);
    SetEditing(false);
}

void TValueEdit::SetValue(double value) {
    value_ = value;
    SetEditing(false);
    setText(QString::fromStdString(rule_.display(value_)));
    savedText_ = text();
}

void TValueEdit::SetEditing(bool editing) {
    const bool changed = editing != editing_;
    editing_ = editing;
    setReadOnly(!editing);
    setBackgroundRole(editing ? QPalette::ToolTipBase : QPalette::Base);
    QPalette p = palette();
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
    value_ = rule_.parse(text().toStdString(), doc_);
    SetEditing(false);
    setText(QString::fromStdString(rule_.display(value_)));
    savedText_ = text();
    emit Committed(value_);
}

void TValueEdit::keyPressEvent(QKeyEvent* e) {
    const int key = e->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (editing_)
            Commit();
        else
            BeginEdit(QString::fromStdString(rule_.bare(value_)), true);
        return;
    }
    if (key == Qt::Key_Escape && editing_) {
        setText(savedText_);
        SetEditing(false);
        return;  // the dialog stays open
    }
    if (e->modifiers() & Qt::ControlModifier) {
        QLineEdit::keyPressEvent(e);  // shortcuts, but no characters
        return;
    }
    const QString typed = e->text();
    const bool printable = !typed.isEmpty() && typed[0].isPrint();
    const char c = printable && typed.size() == 1 && typed[0].unicode() < 128 ? static_cast<char>(typed[0].unicode())
                                                                                : '\0';
    if (key == Qt::Key_Backspace || printable) {
        const char kept = key == Qt::Key_Backspace ? '\b' : (c && rule_.filter ? rule_.filter(c) : c);
        if (kept == '\0') return;  // dropped
        if (!editing_) {
            BeginEdit(kept == '\b' ? QString() : QString(QChar(kept)), false);
            return;
        }
        if (kept == '\b') {
            QLineEdit::keyPressEvent(e);
            return;
        }
        insert(QString(QChar(kept)));
        return;
    }
    QLineEdit::keyPressEvent(e);  // cursor movement, Tab and the like
}

void TValueEdit::mouseDoubleClickEvent(QMouseEvent*) {
    if (editing_)
        Commit();
    else
        BeginEdit(QString::fromStdString(rule_.bare(value_)), true);
}

void TValueEdit::focusInEvent(QFocusEvent* e) {
    SetEditing(false);
    savedText_ = text();
    QLineEdit::focusInEvent(e);
}

void TValueEdit::focusOutEvent(QFocusEvent* e) {
    if (editing_) Commit();
    QLineEdit::focusOutEvent(e);
}
