#include "help/widgets/help_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QTextBrowser>
#include <QTreeWidget>

#include "help/help_topics.h"

namespace {

QPointer<THelpWindow> gHelpWindow;

// The one help window, created on first use and brought to the front.
// A modal dialog blocks every window outside it, so help asked for from one
// becomes a window of that dialog and can be read and scrolled while it waits.
THelpWindow* RaisedHelpWindow() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!gHelpWindow) {
        gHelpWindow = new THelpWindow(modal);
        gHelpWindow->setAttribute(Qt::WA_DeleteOnClose);
    } else if (modal && gHelpWindow->parentWidget() != modal && gHelpWindow != modal) {
        gHelpWindow->setParent(modal, Qt::Window);
    }
    gHelpWindow->show();
    gHelpWindow->raise();
    gHelpWindow->activateWindow();
    return gHelpWindow;
}

}  // namespace

THelpWindow::THelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QStringLiteral("QV72 Help"));
    resize(900, 600);
    // No larger than the screen it opens on: a large font scales every window up.
    if (const QScreen* s = screen()) resize(size().boundedTo(s->availableGeometry().size()));

    contents_ = new QTreeWidget;
    contents_->setObjectName(QStringLiteral("tvContents"));
    contents_->header()->hide();
    QTreeWidgetItem* group = nullptr;
    for (const HelpTopic& t : HelpTopics()) {
        const QString groupName = QString::fromStdString(t.group);
        if (!group || group->text(0) != groupName) {
            group = new QTreeWidgetItem(contents_, {groupName});
            group->setFlags(Qt::ItemIsEnabled);
        }
        auto* item = new QTreeWidgetItem(group, {QString::fromStdString(t.title)});
        item->setData(0, Qt::UserRole, QString::fromStdString(t.page));
    }
    contents_->expandToDepth(0);

    browser_ = new QTextBrowser;
    browser_->setObjectName(QStringLiteral("tbTopic"));
    browser_->setOpenExternalLinks(true);
    browser_->setSearchPaths({QStringLiteral(":/help")});

    auto* splitter = new QSplitter;
    splitter->addWidget(contents_);
    splitter->addWidget(browser_);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({250, 650});
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);

    // An entry's page, unless it is already shown (group entries have none): on
    // Enter, a click, and when the arrow keys move to the entry.
    const auto showPage = [this](QTreeWidgetItem* item) {
        const QString page = item ? item->data(0, Qt::UserRole).toString() : QString();
        const QUrl url(QLatin1String(kHelpRoot) + page);
        if (!page.isEmpty() && browser_->source() != url) browser_->setSource(url);
    };
    connect(contents_, &QTreeWidget::itemActivated, this, showPage);
    connect(contents_, &QTreeWidget::itemClicked, this, showPage);
    connect(contents_, &QTreeWidget::currentItemChanged, this, showPage);
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Escape), QKeySequence(QKeySequence::Close)})
        connect(new QShortcut(key, this), &QShortcut::activated, this, &QWidget::close);
}

void THelpWindow::ShowTopic(int context) {
    const QString page = QString::fromStdString(HelpPageFor(context));
    browser_->setSource(QUrl(QLatin1String(kHelpRoot) + page));
    SelectInContents(page);
}

void THelpWindow::ShowContents() {
    ShowTopic(0);
    contents_->setFocus();
}

void THelpWindow::SelectInContents(const QString& page) {
    for (QTreeWidgetItemIterator it(contents_); *it; ++it) {
        if ((*it)->data(0, Qt::UserRole).toString() == page) {
            contents_->setCurrentItem(*it);
            return;
        }
    }
}

void ShowHelpContext(int context) { RaisedHelpWindow()->ShowTopic(context); }

void ShowHelpContents() { RaisedHelpWindow()->ShowContents(); }

void AddHelpKey(QWidget* widget, int context) {
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), widget);
    key->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(key, &QShortcut::activated, widget, [context] { ShowHelpContext(context); });
}

THelpWindow* HelpWindowIfOpen() { return gHelpWindow; }
