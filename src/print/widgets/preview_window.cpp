/*
 * Builds the preview dialog: a row of buttons above a TPreviewView, both working on the one
 * PreviewState the dialog owns. Each button runs its action on that state, then Changed enables
 * the buttons from the state's Can queries and lays the view out again. A click in the view
 * changes the state itself and signals StateChanged, which only updates the buttons. state_ is
 * built from pages_.size(), which works because pages_ is declared before state_; the view keeps
 * references to both.
 */
#include "print/widgets/preview_window.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "grid/widgets/dialog_keys.h"
#include "print/widgets/preview_view.h"

namespace {

// The dialog's least size, the same numbers as the main window's minimum; the constructor shrinks
// it to fit the screen.
constexpr int kMinimumWidth = 835;
constexpr int kMinimumHeight = 540;

}  // namespace

TfrmPreview::TfrmPreview(std::vector<QImage> pages, int pageMode, std::function<bool()> print,
                         std::function<void()> exportPdf, QWidget* parent)
    : QDialog(parent), pages_(std::move(pages)), state_(static_cast<int>(pages_.size()), pageMode) {
    setObjectName(QStringLiteral("TfrmPreview"));
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    // No larger than the screen below a title bar, where a large font makes the least
    // size more than it holds.
    const QSize room = screen()->availableGeometry().size() - QSize(0, style()->pixelMetric(QStyle::PM_TitleBarHeight));
    // For example, an 800×600 available area with a 30-pixel title bar gives room 800×570, so the
    // minimum becomes 800×540; on a larger screen it stays 835×540.
    setMinimumSize(QSize(kMinimumWidth, kMinimumHeight).boundedTo(room));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buttonRow_ = new QHBoxLayout;
    buttonRow_->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(buttonRow_);
    // The preview closes only when the callback reports it printed; with no callback the button
    // does nothing.
    AddButton("btnPrint", "&Print", [this, print] {
        if (print && print()) accept();
    });
    AddButton("btnPdf", "Export P&DF...", [exportPdf] {
        if (exportPdf) exportPdf();
    });
    btnNext_ = AddButton("btnNext", "&Next Page", [this] { state_.Next(); });
    btnPrev_ = AddButton("btnPrev", "Pre&vious Page", [this] { state_.Previous(); });
    // The caption starts empty; UpdateButtons fills it from PageModeCaption before the dialog is
    // shown.
    btnPages_ = AddButton("btnPages", "", [this] { state_.SwitchPageMode(); });
    btnZoomIn_ = AddButton("btnZoomIn", "Zoom &In", [this] { state_.ZoomIn(); });
    btnZoomOut_ = AddButton("btnZoomOut", "Zoom &Out", [this] { state_.ZoomOut(); });
    AddButton("btnClose", "&Close", [this] { reject(); });
    buttonRow_->addStretch();

    view_ = new TPreviewView(pages_, state_, this);
    layout->addWidget(view_, 1);
    // A click has laid the view out around the clicked point already.
    connect(view_, &TPreviewView::StateChanged, this, &TfrmPreview::UpdateButtons);
    // Sets the enabled states and the page-mode caption for the starting state.
    UpdateButtons();
}

QPushButton* TfrmPreview::AddButton(const char* name, const char* caption, std::function<void()> action) {
    auto* button = new QPushButton(QString::fromLatin1(caption), this);
    button->setObjectName(QString::fromLatin1(name));
    // Without this, a QPushButton in a QDialog becomes the default once it has focus and Enter
    // would press it.
    button->setAutoDefault(false);
    // The action runs before Changed, so the buttons and the layout show the state after the
    // action; this holds for every button, Print and Close included.
    connect(button, &QPushButton::clicked, this, [this, action = std::move(action)] {
        action();
        Changed();
    });
    buttonRow_->addWidget(button);
    return button;
}

void TfrmPreview::keyPressEvent(QKeyEvent* event) {
    // The buttons leave Enter alone, so that it never prints by surprise; on a focused one it presses it.
    if (!PressFocusedButton(this, event)) QDialog::keyPressEvent(event);
}

void TfrmPreview::Changed() {
    UpdateButtons();
    // Uses the default startOver, so a move made with a button gives the new view its starting
    // scroll position.
    view_->Relayout();
}

// Only reads the state, so it is safe to call both after a button action and from the view's
// StateChanged.
void TfrmPreview::UpdateButtons() {
    btnZoomIn_->setEnabled(state_.CanZoomIn());
    btnZoomOut_->setEnabled(state_.CanZoomOut());
    btnNext_->setEnabled(state_.CanNext());
    btnPrev_->setEnabled(state_.CanPrevious());
    btnPages_->setEnabled(state_.CanSwitchPageMode());
    btnPages_->setText(QString::fromStdString(state_.PageModeCaption()));
}
