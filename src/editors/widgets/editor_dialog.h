#pragma once
// The editors' widgets: the shared editor frame (TEditorDialog) and one dialog per
// field table.
#include <QDialog>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "editors/editor_session.h"

class QLabel;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class TValueEdit;

// The frame every settings dialog shares. It builds one control per field of the
// editor's table (named as the table says), loads it through an EditorSession,
// shows the field's hint and input mode in the two panels along the foot, and
// handles the keys: Esc (cancel, or restore a value field in edit mode), F1
// (help for the last entered control), Enter on lists that open on Enter. OK runs
// the session's OK; a failed check is shown and the dialog stays open.
//
// A dialog subclass only places the controls: UseFormLayout() puts them in form
// rows on the table's pages and groups; a dialog with another layout takes the
// controls with Control() and Label() and lays them out itself in Body().
class TEditorDialog : public QDialog {
    Q_OBJECT
public:
    TEditorDialog(const editors::EditorDef& def, TQVmem& document, TAccessMode mode, QWidget* parent = nullptr);
    ~TEditorDialog() override;

    editors::EditorSession& Session() { return *session_; }
    // True after OK when the document now differs from the snapshot.
    bool ChangedDocument() const { return changed_; }

    QWidget* Control(const std::string& name) const;
    QLabel* Label(const std::string& name) const;  // nullptr for check boxes and radio groups
    QLabel* HintPanel() const { return hintPanel_; }
    QLabel* ModePanel() const { return modePanel_; }
    QPushButton* OkButton() const { return btnOk_; }
    QPushButton* CancelButton() const { return btnCancel_; }
    QTabWidget* Pages() const { return pages_; }
    std::string LastEntered() const;
    bool EditingValue() const;

    // Who answers confirmation questions and shows failed checks (message boxes
    // unless replaced, as tests do).
    std::function<bool(const std::string& question)> confirm;
    std::function<void(const editors::CheckFailure& failure)> report;

    // Shows every control's value again from the session (after a rule changed several).
    void ReloadControls();

signals:
    void HelpRequested(int context);
    // A field's value changed (after its confirmation).
    void FieldChanged(int index);

protected:
    // Form rows on tab pages and group boxes, in table order.
    void UseFormLayout();
    QVBoxLayout* Body() const { return body_; }
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void accept() override;

private:
    QWidget* MakeControl(std::size_t i);
    void Watch(QWidget* w);
    void Take(std::size_t i, editors::FieldValue value);
    void ShowValue(std::size_t i);
    void RefreshEnabling();
    void Entered(QWidget* now);
    void TypeInto(QWidget* w, const editors::EditorField& f, QChar typed);  // a key, filtered and within length
    int FieldOf(const QWidget* w) const;
    QStringList ItemList(std::size_t i) const;

    const editors::EditorDef& def_;
    std::unique_ptr<editors::EditorSession> session_;
    std::vector<QWidget*> controls_;
    std::vector<QLabel*> labels_;
    int lastEntered_ = -1;
    bool changed_ = false;
    bool loading_ = false;
    QVBoxLayout* body_ = nullptr;
    QTabWidget* pages_ = nullptr;
    QLabel* hintPanel_ = nullptr;
    QLabel* modePanel_ = nullptr;
    QPushButton* btnOk_ = nullptr;
    QPushButton* btnCancel_ = nullptr;
};

// Runs a dialog modally; true when it closed with OK.
bool RunEditor(TEditorDialog& dialog);
