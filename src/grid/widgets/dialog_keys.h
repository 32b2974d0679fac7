#pragma once
// Keys every dialog answers alike, whatever control has the focus.
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

// Enter or keypad Enter on a focused push button presses it. Dialogs whose buttons
// do not take Enter themselves (Enter belongs to their fields) call this from
// keyPressEvent, where the key arrives that no field used; true when it pressed one.
inline bool PressFocusedButton(const QWidget* dialog, const QKeyEvent* key) {
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || (key->modifiers() & ~Qt::KeypadModifier))
        return false;
    auto* button = qobject_cast<QPushButton*>(dialog->focusWidget());
    if (!button || !button->isEnabled()) return false;
    button->click();
    return true;
}

// Ctrl+Tab and Ctrl+PgDn show a dialog's next page, Ctrl+Shift+Tab and Ctrl+PgUp
// the previous one: +1, -1, or 0 for any other key.
inline int PageStep(const QKeyEvent* key) {
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (!(mods & Qt::ControlModifier) || (mods & (Qt::AltModifier | Qt::MetaModifier))) return 0;
    const bool shift = mods & Qt::ShiftModifier;
    switch (key->key()) {
    case Qt::Key_Tab: return shift ? -1 : +1;
    case Qt::Key_Backtab: return -1;
    case Qt::Key_PageDown: return shift ? 0 : +1;
    case Qt::Key_PageUp: return shift ? 0 : -1;
    default: return 0;
    }
}

// The page `step` pages on from the current one, round from the last to the first.
inline int SteppedPage(int current, int count, int step) { return ((current + step) % count + count) % count; }
