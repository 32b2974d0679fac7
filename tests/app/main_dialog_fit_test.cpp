// Every dialog and window fits a 1366 x 768 screen at a large font (144 dpi: the
// test runs with QT_FONT_DPI=144, which scales each logical pixel to 1.5 screen pixels).
#include <QApplication>
#include <QLayout>
#include <QScrollBar>
#include <QScreen>
#include <QStyle>
#include <QtTest>
#include <functional>
#include <memory>

#include "../core/app_scripted_prompts.h"
#include "alignment/widgets/alignment_dialog.h"
#include "app/about_dialog.h"
#include "app/editor_commands.h"
#include "app/file_data_dialog.h"
#include "app/main_commands.h"
#include "app/password_dialog.h"
#include "editors/widgets/editor_dialog.h"
#include "grid/widgets/sel_list.h"
#include "editors/widgets/fit_scroll_area.h"
#include "grid/widgets/visible_dialog.h"
#include "link/widgets/config_dialog.h"
#include "print/widgets/preview_window.h"
#include "print/widgets/print_setup_dialog.h"
#include "session/app_session.h"

namespace {

constexpr int kScreenWidth = 1366;
constexpr int kScreenHeight = 768;
constexpr int kTitleBar = 32;  // a window manager's frame above the window, in screen pixels

// The size a window takes on the screen, in screen pixels, its title bar included.
QSize OnScreen(QWidget& window) {
    if (QLayout* layout = window.layout()) layout->activate();
    const qreal scale = window.devicePixelRatioF();
    QSize logical = window.sizeHint().expandedTo(window.minimumSize());
    if (window.testAttribute(Qt::WA_Resized)) logical = logical.expandedTo(window.size());  // a size it opens at
    return {qRound(logical.width() * scale), qRound(logical.height() * scale) + kTitleBar};
}

}  // namespace

class DialogFitTest : public QObject {
    Q_OBJECT

    TQVmem doc_;

    void Fits(QWidget& window, const QString& name) {
        const QSize size = OnScreen(window);
        QVERIFY2(size.height() <= kScreenHeight,
                 qPrintable(QStringLiteral("%1 is %2 screen pixels tall").arg(name).arg(size.height())));
        QVERIFY2(size.width() <= kScreenWidth,
                 qPrintable(QStringLiteral("%1 is %2 screen pixels wide").arg(name).arg(size.width())));
    }

private slots:
    void initTestCase() {
        doc_.SetDefaults();
        // The large font the test is about: every logical pixel is 1.5 screen pixels.
        QCOMPARE(QApplication::primaryScreen()->devicePixelRatio(), 1.5);
    }

    void everySettingsEditorFits() {
        int editors = 0;
        for (const CommandInfo& c : Commands()) {
            const std::unique_ptr<TEditorDialog> dialog = MakeEditorDialog(c.id, doc_, TAccessMode::Factory, nullptr);
            if (!dialog) continue;
            ++editors;
            Fits(*dialog, dialog->windowTitle());
        }
        QCOMPARE(editors, 14);
    }

    // On a screen too small for a dialog (here the test's small screen at the large
    // font) the dialog opens no larger than the screen and its body scrolls; one
    // that fits opens whole, without scroll bars.
    void aSettingsEditorLargerThanTheScreenScrollsWithin() {
        const QSize room = QApplication::primaryScreen()->availableGeometry().size();
        bool someScrolled = false, someWhole = false;
        for (const CommandInfo& c : Commands()) {
            const std::unique_ptr<TEditorDialog> dialog = MakeEditorDialog(c.id, doc_, TAccessMode::Factory, nullptr);
            if (!dialog) continue;
            const QSize natural = dialog->sizeHint();
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
            const QString name = dialog->windowTitle();
            QVERIFY2(dialog->width() <= room.width() && dialog->height() <= room.height(),
                     qPrintable(QStringLiteral("%1 opens at %2 x %3").arg(name).arg(dialog->width()).arg(dialog->height())));
            const auto* body = dialog->findChild<TFitScrollArea*>();
            QVERIFY(body);
            const bool scrolls = body->horizontalScrollBar()->isVisible() || body->verticalScrollBar()->isVisible();
            const int title = dialog->style()->pixelMetric(QStyle::PM_TitleBarHeight);
            if (natural.width() <= room.width() && natural.height() + title <= room.height()) {
                QVERIFY2(!scrolls, qPrintable(name));
                someWhole = true;
            } else {
                QVERIFY2(scrolls, qPrintable(name));
                someScrolled = true;
            }
        }
        QVERIFY(someScrolled && someWhole);  // the screen is small enough to show both
    }

    void theOtherDialogsFit() {
        const std::vector<std::pair<QString, std::function<std::unique_ptr<QWidget>()>>> dialogs = {
            {"Visible", [] { return std::make_unique<TfrmVisible>(grid::ItemVisibility()); }},
            {"CTCSS pick list", [this] { return std::make_unique<TfrmSelList>(grid::PickKind::Ctcss, doc_, "C-67.0"); }},
            {"DCS pick list", [this] { return std::make_unique<TfrmSelList>(grid::PickKind::Dcs, doc_, "D-017"); }},
            {"Configure", [] { return std::make_unique<TfrmConfig>("COM1", std::vector<std::string>{"COM1", "COM2"}); }},
            {"Print without a printer", [] { return std::make_unique<TfrmPrintSetup>("Print", std::vector<PrinterEntry>{}, ""); }},
            {"About", [] { return std::make_unique<TfrmAbout>(); }},
            {"Password", [] { return std::make_unique<TfrmPass>(); }},
            {"File Data", [this] { return std::make_unique<TfrmFData>(doc_); }},
        };
        for (const auto& [name, make] : dialogs) {
            const std::unique_ptr<QWidget> dialog = make();
            Fits(*dialog, name);
        }
    }

    void alignmentFits() {
        ScriptedPrompts prompts;
        TDocumentSession main(prompts, {});
        main.Doc = doc_;
        TfrmAlignment dialog(main, AlignmentJob{});
        Fits(dialog, QStringLiteral("Alignment"));
    }

    // The preview's least size is the main window's; on a small screen it leaves room
    // for the title bar above it.
    void previewFitsTheScreen() {
        TfrmPreview preview({}, 0, {}, {});
        const QSize room = preview.screen()->availableGeometry().size();
        QVERIFY(preview.minimumSize().width() <= room.width());
        QVERIFY(preview.minimumSize().height() + preview.style()->pixelMetric(QStyle::PM_TitleBarHeight) <= room.height());
    }
};

QTEST_MAIN(DialogFitTest)
#include "main_dialog_fit_test.moc"
