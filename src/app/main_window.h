#pragma once
// app/: the main window shell (TfrmMain) with its menus, status bar,
// commands of every subsystem, prompts, hand-over, single instance, icons and About.
#include <QDate>
#include <QElapsedTimer>
#include <QMainWindow>
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app_paths.h"
#include "app/main_commands.h"
#include "session/app_session.h"
#include "session/app_settings.h"
#include "files/ini_data.h"
#include "session/app_startup.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QTimer;
class QToolBar;
class TBurstPrompts;
class TChannelGrid;
class TWidgetPrompts;

// How the main window starts: the command-line parameters (after the program
// name, as the system's bytes), its folders, today's date and, for tests, who
// answers its questions.
struct TMainOptions {
    std::vector<std::string> parameters;
    AppFolders folders;
    QDate today = QDate::currentDate();
    SessionPrompts* prompts = nullptr;  // nullptr: message boxes and file dialogs
    bool exitAfterShow = false;         // close through the normal path once shown
};

// The program's main window: owns the document, its image, the grid's working
// channels, the recent files and the settings for the whole run.
class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmMain(TMainOptions options);
    ~TfrmMain() override;

    // Shows the window normal or maximised, as the settings say.
    void ShowAsStored();
    // A file a second start handed over: the window comes to the front and opens
    // it as File > Open would, once no dialog of the window is open. Files handed
    // over together are opened in turn, and their errors make one message at most.
    void OpenHandedFile(const std::string& path);

    // State other parts read.
    TAccessMode AccessMode() const { return accessMode_; }
    int NarrowbandPhase() const { return narrowbandPhase_; }
    TDocumentSession& Session() { return *session_; }
    TQVmem& Document() { return session_->Doc; }
    TMap72& Image() { return session_->Image; }
    TChannels& GridChannels() { return session_->GridChannels; }
    bool Modified() const { return session_->Modified; }
    void SetModified() { session_->Modified = true; }
    QString ComPort() const { return QString::fromStdString(settings_.comPort); }
    void SetComPort(const QString& port);
    bool ComPortConfigured() const { return settings_.comPortConfigured; }
    int RadioWait() const { return settings_.radioWait; }
    int PreviewPage() const { return settings_.previewPage; }
    void SetPreviewPage(int page) { settings_.previewPage = page; }
    void SetPrinterName(const QString& name);
    TChannelGrid* Grid() const { return grid_; }
    QAction* Action(Cmd id) const { return actions_[static_cast<std::size_t>(id)]; }

    // Gives a command whose dialog lives elsewhere its work; the command is
    // available from then on (mode rules still apply). The commit step runs first.
    void SetCommandHandler(Cmd id, std::function<void()> handler);

    // Finishes a cell edit and copies the grid into the document, marking it
    // modified when they differed; each change of the grid is one undo step.
    void CommitGrid();
    // Caption, menu enabling, system panel and grid.
    void FullRefresh();
    // The status bar's hint panel.
    QString HintText() const;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // main_menus.cpp
    void BuildMenus();
    void BuildToolBar();
    void RebuildRecentMenu();
    void ApplyMenuEnabling();
    void RefreshUndoActions();  // enabled when there is a step, named after it
    void RunCommand(Cmd id);
    void RunBuiltInCommand(Cmd id);
    // After undo or redo: the window shows the document, the grid's cursor the step's cell.
    void ShowStep(const std::optional<StepCell>& cell);
    void OpenRecent(std::size_t index);
    void ToggleItem(int item, bool visible);
    void ShowVisibleDialog();
    void TickShownItems();  // View > Items entries as the grid shows them
    // main_status.cpp
    void BuildCentral();
    void BuildStatusBar();
    void RefreshSystemPanel();
    void RefreshClock();
    void SetHint(const QString& hint);
    bool HandleKey(QEvent* e);
    void ShowFileData();
    // main_window.cpp
    void ApplySettings();
    void WriteSettings();
    void OpenHandedFiles();
    // An open started elsewhere than File > Open (a recent file, a handed file): the
    // same flag and commit step first, the same refresh after.
    void OpenOutsideTheMenu(const std::function<bool()>& open);

    TMainOptions options_;
    std::deque<std::string> handedFiles_;  // waiting for the window's dialogs to close
    QTimer* handedFilesLater_ = nullptr;  // opens them once the names that came together are in
    bool openingHandedFiles_ = false;
    QElapsedTimer sinceHandedFile_;  // since the last name came: a longer pause starts a new burst
    std::unique_ptr<TWidgetPrompts> widgetPrompts_;
    std::unique_ptr<TBurstPrompts> burstPrompts_;  // the session's prompts
    std::unique_ptr<TDocumentSession> session_;
    TAccessMode accessMode_ = TAccessMode::Normal;
    int narrowbandPhase_ = 0;
    TIniData ini_;
    TAppSettings settings_;
    bool startMaximised_ = false;
    bool shownOnce_ = false;

    std::array<QAction*, kCommandCount> actions_{};
    std::array<std::function<void()>, kCommandCount> handlers_{};
    std::array<QAction*, TRecentFiles::kMaxEntries> recentActions_{};
    std::array<QAction*, grid::kItemCount> itemActions_{};  // index 0 unused: the channel number has no entry
    QMenu* dealerMenu_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    std::optional<Cmd> helpSubject_;  // tool button whose hint is showing

    TChannelGrid* grid_ = nullptr;
    QLineEdit* edtSerialNo_ = nullptr;
    QLineEdit* edtBand_ = nullptr;
    QLineEdit* edtProductType_ = nullptr;
    QLineEdit* edtFwVersion_ = nullptr;
    QLineEdit* edtComPort_ = nullptr;
    QLineEdit* edtPrinter_ = nullptr;
    std::array<QLabel*, 5> panels_{};
    QTimer* clock_ = nullptr;
};

// The status bar's hint panel when nothing else is shown.
inline constexpr const char* kDefaultHint = "F1 for Help  F2 for Display Channel Description on StatusBar  F10 for Menus";
