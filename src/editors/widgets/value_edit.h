#pragma once
#include <QLineEdit>

#include "editors/value_rules.h"

class TQVmem;

// An edit box holding a number. Display mode: read-only, window colour, the
// formatted value with its unit. Edit mode: writable, tooltip colour, the bare
// number. Enter or a double-click switches modes (leaving edit mode commits);
// typing a key the field's filter passes starts editing with that key; Esc in
// edit mode puts the text back; leaving the field commits.
class TValueEdit : public QLineEdit {
    Q_OBJECT
public:
    TValueEdit(editors::ValueRule rule, const TQVmem& doc, QWidget* parent = nullptr);

    double Value() const { return value_; }
    void SetValue(double value);  // shows it in display mode
    bool Editing() const { return editing_; }
    // Parses the text, leaves edit mode and shows the value formatted.
    void Commit();
    const editors::ValueRule& Rule() const { return rule_; }

signals:
    void Committed(double value);
    void EditingChanged(bool editing);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void SetEditing(bool editing);
    void BeginEdit(const QString& text, bool selectAll);

    editors::ValueRule rule_;
    const TQVmem& doc_;
    double value_ = 0;
    bool editing_ = false;
    QString savedText_;
};
