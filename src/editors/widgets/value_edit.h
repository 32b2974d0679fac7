#pragma once
#include <QLineEdit>
#include <functional>
#include <string>

#include "editors/editor_field.h"
#include "editors/value_rules.h"

class TQVmem;

// An edit box holding a number. Display mode: read-only, window colour, the
// formatted value with its unit. Edit mode: writable, tooltip colour, the bare
// number. Enter or a double-click switches modes (leaving edit mode commits);
// typing a key the field's filter passes starts editing with that key; Esc in
// edit mode puts the text back; leaving the field commits.
//
// A text field (a CW message, a comment) has the same two modes; it shows its
// text in both and keeps what its normaliser makes of the typed text. Ctrl+V
// there also starts editing.
class TValueEdit : public QLineEdit {
    Q_OBJECT
public:
    using Normaliser = std::function<std::string(const std::string&)>;

    TValueEdit(editors::ValueRule rule, const TQVmem& doc, QWidget* parent = nullptr);
    TValueEdit(editors::CharFilter filter, Normaliser normalise, QWidget* parent = nullptr);

    double Value() const { return value_.number; }
    void SetValue(double value);  // shows it in display mode
    void SetFieldValue(const editors::FieldValue& value);
    bool Editing() const { return editing_; }
    // Parses the text, leaves edit mode and shows the value formatted.
    void Commit();
    const editors::ValueRule& Rule() const { return rule_; }
    // Characters that can be typed in edit mode (0: no limit).
    void SetTypedLength(int length);
    // The width at which the box shows `text` whole, in its font and style.
    int WidthShowing(const QString& text) const;

signals:
    void Committed(const editors::FieldValue& value);
    void EditingChanged(bool editing);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    bool IsText() const { return !rule_.parse; }
    QString DisplayText() const;
    QString BareText() const;
    editors::FieldValue Parse(const QString& text) const;
    editors::CharFilter Filter() const { return IsText() ? textFilter_ : rule_.filter; }
    bool Full() const;
    void SetEditing(bool editing);
    void BeginEdit(const QString& text, bool selectAll);

    editors::ValueRule rule_;
    const TQVmem* doc_ = nullptr;
    editors::CharFilter textFilter_ = nullptr;
    Normaliser normalise_;
    editors::FieldValue value_;
    int typedLength_ = 0;
    bool editing_ = false;
    QString savedText_;
};
