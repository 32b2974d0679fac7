#pragma once
// alignment/widgets/: the alignment dialog (TfrmAlignment) and its link dialog (TfrmRadio).
#include <QDialog>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "alignment/align_fields.h"
#include "image/map72.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTimer;
class TAlignLink;
class TAlignmentSession;
class TDocumentSession;
class TfrmRadio;
class TValueEdit;

// Where and how the alignment reaches the repeater.
struct AlignmentJob {
    std::string port;          // "ttyUSB0", "/dev/pts/3", "COM3"
    int radioWait = 10;        // H67WAIT
    int accessMode = 1;        // 1 dealer, 2 factory
    int channel = 1;           // the grid's current channel, 1-based
    std::string backupFolder;  // empty: the user's data folder
    int helpContext = 0;       // the dialog's help topic
};

// The dealer's live alignment dialog ("Alignment"). Opening reads the repeater
// and holds it in alignment; each value the dealer commits is sent at once, after
// the test conditions it is measured in. OK finishes: the values go into the main
// document and, online, the alignment area is written to the repeater. Offline
// it still edits and OK still updates the document.
class TfrmAlignment : public QDialog {
    Q_OBJECT
public:
    TfrmAlignment(TDocumentSession& main, AlignmentJob job, QWidget* parent = nullptr);
    ~TfrmAlignment() override;

    // Called when opening replaced the main document with the repeater's.
    std::function<void()> MainReplaced;

    bool Online() const;
    TAlignmentSession& Session() { return *session_; }
    QTabWidget* Pages() const { return pages_; }
    QLabel* HintPanel() const { return hint_; }
    bool Opened() const { return opened_; }

signals:
    void HelpRequested(int context);

public slots:
    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // alignment_pages.cpp: the controls
    void BuildPages();
    QWidget* BuildChannelPage();
    QWidget* BuildFieldPage(AlignPage page);
    QWidget* BuildAdjustPage(QWidget* page);
    TValueEdit* MakeValueEdit(const AlignField& field, QWidget* parent);
    QComboBox* MakeCombo(const char* name, const char* hint, std::initializer_list<const char*> items, QWidget* parent);
    QPushButton* MakeKeyButton(AlignPage page, QWidget* parent);
    // A reading's READ button and the value it shows.
    QGroupBox* MakeReading(const char* caption, const char* button, QWidget* parent, QLabel*& value,
                           std::function<std::optional<int>()> read);
    void Hint(QWidget* w, const std::string& text, bool select);

    // alignment_dialog.cpp: the behaviour
    void Open();
    void LoadControls();
    void ShowChannel(int position);
    void ShowFrequencies();
    void FieldEntered(const AlignField& field);
    void FieldCommitted(const AlignField& field, TValueEdit* edit);
    void StepField(const AlignField& field, TValueEdit* edit, int delta);
    void PageChanged(int index);
    void Entered(QWidget* now);
    void SetPtt(bool on);
    void SetRepeat(bool on);
    void ToggleKeying();
    void ReleaseKeying();
    void ReadRam();
    void WriteRam();
    bool Finish();

    TDocumentSession& main_;
    AlignmentJob job_;
    TfrmRadio* radio_;
    std::unique_ptr<TAlignLink> link_;
    std::unique_ptr<TAlignmentSession> session_;
    TMap72 entryImage_;       // what the repeater held when alignment began
    bool opened_ = false;
    bool loading_ = false;
    int enteredPage_ = 0;     // the page whose commands were sent last
    QPointer<QWidget> pendingEntry_;  // entered while the link was busy, entered once it is free
    const AlignField* current_ = nullptr;

    QTabWidget* pages_ = nullptr;
    QLabel* hint_ = nullptr;
    QLabel* mode_ = nullptr;
    std::map<QWidget*, std::string> hints_;        // every control's hint
    std::map<QWidget*, bool> selects_;             // combo boxes and buttons show "<SELECT>"
    std::map<QObject*, const AlignField*> fieldOf_;
    std::map<const AlignField*, TValueEdit*> edits_;
    std::vector<QWidget*> firstOfPage_;
    std::vector<std::pair<QLabel*, int>> headings_;  // column headings and their point
    QComboBox *cmbChanNo_, *cmbSAEnc_, *cmbSADec_, *cmbEncCtcss_, *cmbEncDcs_, *cmbDecCtcss_, *cmbDecDcs_;
    QComboBox *cmbTxPow_, *cmbBWide_, *cmbPTT_, *cmbFreqTyp_, *cmbDcsTyp_;
    std::vector<std::pair<QComboBox*, int>> sensors_;  // selector and its bit
    TValueEdit *edtTxFreq_, *edtRxFreq_, *edtRamLen_;
    QLineEdit *edtRamAdd_, *edtRamData_;
    QLabel *lblRssi_, *lblTxPd_, *lblDefault_, *lblRepeatTx_, *lblRepeatRx_, *pnlRepeat_;
    std::vector<QPushButton*> keyButtons_;
    std::vector<QLabel*> pttPanels_;
    QPushButton* btnRepeat_ = nullptr;
    QTimer *pttRelease_, *repeatRelease_, *repeatDetect_;
    bool ptt_ = false;
};
