#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <cstdio>

#include "grid/widgets/channel_grid.h"
#include "app/first_frame.h"
#include "help/widgets/help_window.h"
#include "app/main_prompts.h"
#include "session/burst_prompts.h"
#include "app/password_dialog.h"
#include "session/app_placement.h"
#include "session/install_layout.h"
#include "grid/grid_rows.h"
#include "model/narrowband.h"

TfrmMain::TfrmMain(TMainOptions options) : options_(std::move(options)) {
    setObjectName(QStringLiteral("frmMain"));
    widgetPrompts_ = std::make_unique<TWidgetPrompts>(this);
    widgetPrompts_->HoldErrors(true);
    burstPrompts_ = std::make_unique<TBurstPrompts>(options_.prompts ? *options_.prompts : *widgetPrompts_);
    const AppFolders& folders = options_.folders;
    session_ = std::make_unique<TDocumentSession>(
        *burstPrompts_, SessionPaths{folders.TemplatesFolder().toStdString(), folders.DefaultDocument().toStdString(),
                                     folders.ShippedDefaultDocument().toStdString()});
    handedFilesLater_ = new QTimer(this);
    handedFilesLater_->setSingleShot(true);
    connect(handedFilesLater_, &QTimer::timeout, this, &TfrmMain::OpenHandedFiles);

    // The mode and the start-up file come from the first parameter only.
    const StartArguments start = ParseStartArguments(options_.parameters);
    accessMode_ = start.mode;

    if (!ini_.Load(folders.SettingsFile().toStdString()))
        std::fprintf(stderr, "qv72: the settings file %s %s; using the default settings and leaving it as it is\n",
                     qPrintable(folders.SettingsFile()), ini_.Problem().c_str());
    settings_ = ReadAppSettings(ini_, "");
    settings_.currentFolder = DocumentStartFolder(settings_.currentFolder, folders.dataFolder.toStdString(),
                                                  folders.installFolder.toStdString(), QDir::homePath().toStdString());

    // A wrong or cancelled factory password quietly gives the normal mode.
    if (accessMode_ == TAccessMode::Factory && !AskFactoryPassword(settings_.passwordHash))
        accessMode_ = TAccessMode::Normal;
    narrowbandPhase_ = ::NarrowbandPhase(options_.today.year(), options_.today.month(), options_.today.day());

    // No larger than the screen below a title bar, where a large font makes the least
    // size more than it holds.
    const QSize room = screen()->availableGeometry().size() - QSize(0, style()->pixelMetric(QStyle::PM_TitleBarHeight));
    setMinimumSize(QSize(kMainMinWidth, kMainMinHeight).boundedTo(room));
    BuildMenus();
    BuildToolBar();
    BuildCentral();
    BuildStatusBar();
    ApplySettings();

    SeedDefaultDocument(folders);
    session_->StartUp(start.fileName.empty() ? std::string() : AbsoluteFilePath(start.fileName));

    FullRefresh();
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::ApplySettings() {
    // The screens' free areas, the primary one first: the window is placed on that
    // one, and a stored size or position from another set of screens must not leave
    // it out of reach. The window manager's title bar goes above the window: the
    // window itself has the rest.
    const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    std::vector<WindowRect> screens;
    for (const QScreen* s : QGuiApplication::screens()) {
        const QRect area = s->availableGeometry().adjusted(0, 0, 0, -titleBar);
        const WindowRect r{area.x(), area.y(), area.width(), area.height()};
        if (s == QGuiApplication::primaryScreen()) screens.insert(screens.begin(), r); else screens.push_back(r);
    }
    const WindowRect desktop = screens.empty() ? WindowRect{0, 0, 1024, 768} : screens.front();
    const StartPlacement place = PlaceMainWindow(desktop, settings_.placement);
    const WindowRect kept = KeepOnScreens(place.rect, screens);
    move(kept.x, kept.y);
    resize(kept.width, kept.height);
    startMaximised_ = place.maximised;

    edtComPort_->setText(ComPort());
    session_->CurrentFolder = settings_.currentFolder;
    session_->Recent.Load(settings_.recentFiles);
    RebuildRecentMenu();
    // Only 1 shows an item; any other value hides it. The grid lays out its columns once.
    grid::ItemVisibility shown;
    for (int item = grid::kFirstTickableItem; item < grid::kItemCount; ++item) shown.SetItem(item, settings_.items[item] == 1);
    grid_->SetVisibility(shown);
    TickShownItems();
}

void TfrmMain::WriteSettings() {
    const bool normal = !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
    if (normal) settings_.placement = {x(), y(), width(), height(), settings_.placement.maximised};
    settings_.currentFolder = session_->CurrentFolder;
    settings_.recentFiles = session_->Recent.Entries();
    for (int item = 0; item < grid::kItemCount; ++item) settings_.items[item] = grid_->ItemVisible(item) ? 1 : 0;
    WriteAppSettings(ini_, settings_, normal);
    if (!ini_.Problem().empty()) return;  // refused at start-up, and left as it is, as start-up said
    const QString path = options_.folders.SettingsFile();
    if (std::string problem; !ini_.Save(path.toStdString(), &problem))
        std::fprintf(stderr, "qv72: the settings file %s %s; the settings of this run are not kept\n", qPrintable(path),
                     problem.c_str());
}

void TfrmMain::ShowAsStored() {
    if (startMaximised_)
        showMaximized();
    else
        show();
}

void TfrmMain::SetComPort(const QString& port) {
    settings_.comPort = port.toStdString();
    settings_.comPortConfigured = true;
    edtComPort_->setText(port);
}

void TfrmMain::OpenHandedFile(const std::string& path) {
    // More names than anyone opens at once are no person's doing: the rest are passed over.
    constexpr std::size_t kMaxWaiting = 16;
    // Names that follow each other closer than this are one burst, however long its message is up.
    constexpr int kBurstGapMs = 2000;
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
    if (!sinceHandedFile_.isValid() || sinceHandedFile_.hasExpired(kBurstGapMs)) burstPrompts_->NewBurst();
    sinceHandedFile_.start();
    if (handedFiles_.size() < kMaxWaiting) handedFiles_.push_back(path);
    if (!handedFilesLater_->isActive()) handedFilesLater_->start(0);
}

void TfrmMain::OpenHandedFiles() {
    // An editor, a transfer or a message holds the document until its dialog closes.
    constexpr int kDialogPollMs = 300;
    if (QApplication::activeModalWidget()) {
        handedFilesLater_->start(kDialogPollMs);
        return;
    }
    // Names that come while these are opened join them.
    if (openingHandedFiles_) return;
    openingHandedFiles_ = true;
    burstPrompts_->BeginBatch();
    while (!handedFiles_.empty()) {
        const std::string path = handedFiles_.front();
        handedFiles_.pop_front();
        OpenOutsideTheMenu([this, &path] { return session_->OpenFile(path); });
    }
    burstPrompts_->EndBatch();
    openingHandedFiles_ = false;
}

void TfrmMain::SetPrinterName(const QString& name) { edtPrinter_->setText(name); }

void TfrmMain::CommitGrid() {
    grid_->FinishEdit();  // an open edit is recorded as the cell's own step
    session_->CommitGrid(grid::kChannelChangesName);
}

void TfrmMain::FullRefresh() {
    const QString caption = QString::fromStdString(MainCaption(session_->CurrentFileName, accessMode_));
    setWindowTitle(caption);
    ApplyMenuEnabling();
    RefreshSystemPanel();
    grid_->Refill();
}

void TfrmMain::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (shownOnce_) return;
    shownOnce_ = true;
    // Messages from the start-up come once the window is there to own them.
    QTimer::singleShot(0, this, [this] { widgetPrompts_->ReleaseErrors(options_.exitAfterShow); });
    // What the first frame does not need comes once it is on screen: the printer
    // system can be slow to answer, and each lock indicator is a round trip to the
    // display. On X11 a call queued from here would run before the display has even
    // mapped the window, and hold up its first paint.
    new TFirstFrameWatch(this, [this] {
        if (options_.exitAfterShow) {
            PrintFirstFrameTime();
            close();
            return;
        }
        if (!isVisible()) return;
        RefreshClock();
        if (edtPrinter_->text().isEmpty()) edtPrinter_->setText(QPrinterInfo::defaultPrinterName());  // empty without a printer
    });
}

void TfrmMain::closeEvent(QCloseEvent* e) {
    CommitGrid();
    if (!session_->AskToSave()) {
        e->ignore();
        return;
    }
    WriteSettings();
    if (THelpWindow* help = HelpWindowIfOpen()) help->close();
    e->accept();
}
