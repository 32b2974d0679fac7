// The main window's menus, tool bar and the commands they start.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

#include "app/about_dialog.h"
#include "grid/widgets/channel_grid.h"
#include "help/widgets/help_window.h"
#include "app/main_window.h"
#include "app/recent_file_accessible.h"
#include "app/tool_pictures.h"
#include "grid/widgets/visible_dialog.h"
#include "session/recent_files.h"
#include "grid/grid_columns.h"

namespace {

// Commands that work from the start; the others wait for SetCommandHandler.
bool IsBuiltIn(Cmd id) {
    // These are the commands that RunBuiltInCommand runs without a handler. Every other command
    // starts disabled until SetCommandHandler installs a handler and enables it. Recent is listed
    // here, but BuildMenus disables its action again because it is only a label.
    switch (id) {
    case Cmd::New: case Cmd::Open: case Cmd::Save: case Cmd::SaveAs: case Cmd::Recent: case Cmd::Exit:
    case Cmd::Copy: case Cmd::Paste: case Cmd::Toolbar: case Cmd::StatusBar: case Cmd::Visible:
    case Cmd::HelpTopics: case Cmd::GetStarted: case Cmd::CommonProblems: case Cmd::About:
        return true;
    default:
        return false;
    }
}

}  // namespace

// Makes one action per table row and stores it by enum value before any menu is filled, because
// the menus and BuildToolBar add these same actions by id. A command on both the menu and the tool
// bar is therefore one action, so enabling or checking it shows in both places.
void TfrmMain::BuildMenus() {
    for (const CommandInfo& c : Commands()) {
        auto* a = new QAction(QString::fromLatin1(c.caption), this);
        a->setObjectName(QString::fromLatin1(c.objectName));
        a->setStatusTip(QString::fromLatin1(c.hint));
        if (*c.shortcut) a->setShortcut(QKeySequence(QString::fromLatin1(c.shortcut)));
        a->setIcon(ToolIcon(c.id));
        a->setEnabled(IsBuiltIn(c.id));
        // The id is captured by value, so each action runs its own command through RunCommand,
        // which sets the radio-data flag and runs the commit step before the handler.
        connect(a, &QAction::triggered, this, [this, id = c.id] { RunCommand(id); });
        actions_[static_cast<std::size_t>(c.id)] = a;
    }
    Action(Cmd::Recent)->setEnabled(false);  // the "Recent File" label
    // Both bars are shown at first, so these two actions start checked; RunBuiltInCommand reads
    // the check state to show or hide the bars.
    Action(Cmd::Toolbar)->setCheckable(true);
    Action(Cmd::Toolbar)->setChecked(true);
    Action(Cmd::StatusBar)->setCheckable(true);
    Action(Cmd::StatusBar)->setChecked(true);

    auto addMenu = [this](const char* title, std::initializer_list<CommandEntry> entries) {
        QMenu* menu = menuBar()->addMenu(QString::fromLatin1(title));
        for (const CommandEntry& e : entries) {
            if (e.separatorBefore) menu->addSeparator();
            menu->addAction(Action(e.id));
        }
        return menu;
    };
    QMenu* file = addMenu("&File", {{Cmd::New, false}, {Cmd::Open, false}, {Cmd::Save, false}, {Cmd::SaveAs, false},
                                    {Cmd::Print, true}, {Cmd::Preview, false}, {Cmd::PrintSetup, false}, {Cmd::ExportPdf, false},
                                    {Cmd::Configure, true}, {Cmd::Recent, true}});
    // The recent-file slots go right after the Recent label and start with no file.
    // RebuildRecentMenu later gives them captions and hides those beyond the list. Object names
    // count from 1: miRecent1, miRecent2 and so on.
    for (std::size_t n = 0; n < recentActions_.size(); ++n) {
        auto* a = new QAction(this);
        a->setObjectName(QStringLiteral("miRecent%1").arg(n + 1));
        a->setStatusTip(QString::fromLatin1(CommandOf(Cmd::Recent).hint));
        connect(a, &QAction::triggered, this, [this, n] { OpenRecent(n); });
        NameRecentFileEntry(a, {});
        file->addAction(a);
        recentActions_[n] = a;
    }
    file->addSeparator();
    file->addAction(Action(Cmd::Exit));

    addMenu("&Edit", {{Cmd::Copy, false}, {Cmd::Paste, false}});
    QMenu* view = addMenu("&View", {{Cmd::Toolbar, false}, {Cmd::StatusBar, false}});
    QMenu* items = view->addMenu(QStringLiteral("&Items"));
    items->setObjectName(QStringLiteral("miItems"));
    items->addAction(Action(Cmd::Visible));
    items->addSeparator();
    // Makes one checkable, ticked action per grid item from kFirstTickableItem on, named by item
    // number, as miItem5 for item 5. itemActions_ is filled only in this range, the same range
    // that TickShownItems reads back.
    for (int item = grid::kFirstTickableItem; item < grid::kItemCount; ++item) {
        const QString name = QString::fromUtf8(grid::ItemAt(item).menuCaption);
        auto* a = items->addAction(name);
        a->setObjectName(QStringLiteral("miItem%1").arg(item));
        a->setStatusTip(QStringLiteral("Show or Hide ") + name);
        a->setCheckable(true);
        a->setChecked(true);
        connect(a, &QAction::triggered, this, [this, item](bool checked) { ToggleItem(item, checked); });
        itemActions_[static_cast<std::size_t>(item)] = a;
    }

    addMenu("&Common", {{Cmd::Common, false}, {Cmd::FunctionKey, false}, {Cmd::ProgrammableIo, false},
                        {Cmd::CwMessage, false}, {Cmd::MultitoneTable, false}, {Cmd::Scanning, false},
                        {Cmd::MessageBank, false}});
    // Kept in a member so that its aboutToShow handler can set the standby offset entry's
    // visibility from the current document's firmware each time the menu opens.
    dealerMenu_ = addMenu("&Dealer", {{Cmd::Alignment, false}, {Cmd::Compensation, false}, {Cmd::StandbyOffset, false}});
    // The standby offset editor exists only for firmware 1.41 and later.
    connect(dealerMenu_, &QMenu::aboutToShow, this,
            [this] { Action(Cmd::StandbyOffset)->setVisible(StandbyOffsetShown(Document().FirmwareVersionNumber)); });
    addMenu("&Factory", {{Cmd::Management, false}, {Cmd::Pll, false}});
    addMenu("&Signal", {{Cmd::TwoTone, false}, {Cmd::NsCtcss, false}, {Cmd::NsDcs, false}});
    addMenu("&Radio", {{Cmd::ReadRadio, false}, {Cmd::WriteRadio, false}});
    addMenu("&Help", {{Cmd::HelpTopics, false}, {Cmd::GetStarted, false}, {Cmd::CommonProblems, false},
                      {Cmd::About, true}});
}

// Must run after BuildMenus, because it adds the actions already made there rather than making new
// ones.
void TfrmMain::BuildToolBar() {
    toolBar_ = new QToolBar(QStringLiteral("Toolbar"), this);
    toolBar_->setObjectName(QStringLiteral("tbMain"));
    toolBar_->setMovable(true);
    toolBar_->setFloatable(true);
    for (const CommandEntry& b : ToolButtons()) {
        if (b.separatorBefore) toolBar_->addSeparator();
        toolBar_->addAction(Action(b.id));
        Action(b.id)->setToolTip(Action(b.id)->statusTip());  // the hint, also where no status bar shows it
    }
    addToolBar(Qt::TopToolBarArea, toolBar_);
    // Hiding the tool bar any other way (closing it while it floats) clears the check mark.
    connect(toolBar_, &QToolBar::visibilityChanged, this, [this](bool visible) {
        // A change in the bar's visibility reaches the check mark only while the window is shown
        // and not minimised, so hiding or minimising the window itself leaves the user's choice as
        // it was.
        if (isVisible() && !isMinimized()) Action(Cmd::Toolbar)->setChecked(visible);
    });
}

// The Recent label shows only when the list is empty. Slot n shows entry n, so with two entries,
// slots 0 and 1 get captions numbered 1 and 2 and every later slot is hidden.
void TfrmMain::RebuildRecentMenu() {
    const auto& entries = session_->Recent.Entries();
    Action(Cmd::Recent)->setVisible(entries.empty());
    const std::string workingFolder = QDir::currentPath().toStdString();
    // A long path keeps its start and its file name; "&" in a name is no mnemonic.
    constexpr int kRecentNameWidth = 420;
    const QFontMetrics menuFont(QApplication::font("QMenu"));
    for (std::size_t n = 0; n < recentActions_.size(); ++n) {
        const bool shown = n < entries.size();
        recentActions_[n]->setVisible(shown);
        if (!shown) continue;
        const QString name = QString::fromStdString(RecentDisplayName(entries[n], workingFolder));
        // Elides before doubling any '&', so the width is measured on the text as the menu draws
        // it and the ellipsis cannot split an escaped pair.
        QString elided = menuFont.elidedText(name, Qt::ElideMiddle, kRecentNameWidth);
        elided.replace(QLatin1Char('&'), QStringLiteral("&&"));
        recentActions_[n]->setText(QString::fromStdString(RecentCaption(n + 1, elided.toStdString())));
        NameRecentFileEntry(recentActions_[n], QString::fromStdString(entries[n]));
    }
}

// Save follows the radio-data flag. Each dealer and factory command needs both an access mode that
// allows it and an installed handler; either one alone leaves it disabled.
void TfrmMain::ApplyMenuEnabling() {
    Action(Cmd::Save)->setEnabled(session_->RadioData);
    const ModeCommands mode = CommandsForMode(accessMode_);
    auto available = [this](Cmd id) { return static_cast<bool>(handlers_[static_cast<std::size_t>(id)]); };
    for (Cmd id : {Cmd::Alignment, Cmd::Compensation, Cmd::StandbyOffset})
        Action(id)->setEnabled(mode.dealer && available(id));
    for (Cmd id : {Cmd::Management, Cmd::Pll}) Action(id)->setEnabled(mode.factory && available(id));
}

void TfrmMain::SetCommandHandler(Cmd id, std::function<void()> handler) {
    handlers_[static_cast<std::size_t>(id)] = std::move(handler);
    // Enabled here first, then passed through ApplyMenuEnabling, which may disable a dealer or
    // factory command again when the access mode does not allow it.
    Action(id)->setEnabled(true);
    ApplyMenuEnabling();
}

void TfrmMain::RunCommand(Cmd id) {
    // The radio-data flag that enables Save is set again by every file and radio command.
    if (IsFileMenuCommand(id) || id == Cmd::ReadRadio || id == Cmd::WriteRadio) session_->RadioData = true;
    // Commands outside SkipsCommitStep commit the grid before their handler runs. An installed
    // handler takes precedence over the built-in case, even for a built-in command.
    if (!SkipsCommitStep(id)) CommitGrid();
    if (const auto& handler = handlers_[static_cast<std::size_t>(id)])
        handler();
    else
        RunBuiltInCommand(id);
}

void TfrmMain::RunBuiltInCommand(Cmd id) {
    TDocumentSession& s = *session_;
    switch (id) {
    case Cmd::New:
        if (s.NewDocument()) FullRefresh();
        break;
    case Cmd::Open:
        if (s.Open()) FullRefresh();
        // Runs whether or not the open succeeded, so the list is redrawn after a cancelled or
        // failed open too.
        RebuildRecentMenu();
        break;
    case Cmd::Save:
        if (s.Save()) FullRefresh();
        break;
    case Cmd::SaveAs:
        if (s.SaveAs()) FullRefresh();
        break;
    case Cmd::Exit:
        close();
        break;
    case Cmd::Copy:
        // Without edit focus in the grid, Copy and Paste do nothing.
        if (grid_->HasEditFocus()) grid_->CopyChannel();
        break;
    case Cmd::Paste:
        if (grid_->HasEditFocus()) grid_->PasteChannel();
        break;
    case Cmd::Toolbar:
        // A checkable action has already flipped its check when triggered fires, so the bar
        // follows the new state.
        toolBar_->setVisible(Action(Cmd::Toolbar)->isChecked());
        break;
    case Cmd::StatusBar:
        statusBar()->setVisible(Action(Cmd::StatusBar)->isChecked());
        break;
    case Cmd::Visible:
        ShowVisibleDialog();
        break;
    case Cmd::HelpTopics:
        ShowHelpContents();
        break;
    case Cmd::GetStarted:
    case Cmd::CommonProblems:
        ShowHelpContext(CommandOf(id).helpContext);
        break;
    case Cmd::About: {
        TfrmAbout about(this);
        about.exec();
        break;
    }
    default:
        break;
    }
}

void TfrmMain::OpenRecent(std::size_t index) {
    OpenOutsideTheMenu([this, index] { return session_->OpenRecent(index); });
}

void TfrmMain::OpenOutsideTheMenu(const std::function<bool()>& open) {
    // What RunCommand does for File > Open before the open itself.
    session_->RadioData = true;
    CommitGrid();
    if (open()) FullRefresh();
    RebuildRecentMenu();
}

void TfrmMain::ToggleItem(int item, bool visible) {
    // Commits before the column changes, as RunCommand does for menu commands.
    CommitGrid();
    grid_->SetItemVisible(item, visible);
}

void TfrmMain::ShowVisibleDialog() {
    TfrmVisible dialog(grid_->Visibility(), this);
    connect(&dialog, &TfrmVisible::HelpRequested, this, [](int context) { ShowHelpContext(context); });
    // Cancelling changes nothing. On OK the grid takes the ticked items, then the Items menu's
    // checks are set from what the grid actually shows rather than from the dialog.
    if (dialog.exec() != QDialog::Accepted) return;
    grid_->SetVisibility(dialog.Ticked());
    TickShownItems();
}

void TfrmMain::TickShownItems() {
    for (int item = grid::kFirstTickableItem; item < grid::kItemCount; ++item)
        itemActions_[static_cast<std::size_t>(item)]->setChecked(grid_->ItemVisible(item));
}
