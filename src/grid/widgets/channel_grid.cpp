/*
 * Implements the channel grid widget as a QTableView over GridRows. Key, mouse and clipboard
 * events become GridRows calls, and Perform carries out the CellAction they return: repaint, open
 * the delegate's editor, or show a pick list. Column visibility sets the hidden state and width of
 * each column. Those widths grow when the font is not the laid-out face. Open edits are committed
 * before anything that moves or hides cells. The ask_ and pick_ hooks, when set, take the place of
 * the message box and the pick-list dialog.
 */
#include "grid/widgets/channel_grid.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>

#include "grid/widgets/channel_grid_header.h"
#include "grid/widgets/channel_grid_model.h"
#include "grid/widgets/sel_list.h"
#include "model/qvmem.h"

namespace {

// Arial's metrics: the column widths were laid out for this face at 12 pixels.
const QStringList kGridFonts = {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")};
// Pixel size, not point size, so the widths stay fixed whatever the screen's resolution.
constexpr int kGridFontPixels = 12;

// Cell texts cross between std::string and QString as Latin-1 in both directions.
QString FromCell(const std::string& text) { return QString::fromLatin1(text); }
std::string ToCell(const QString& text) { return text.toLatin1().toStdString(); }

}  // namespace

// The model reads rows_, so rows_ must already be built when model_ is made.
TChannelGrid::TChannelGrid(TQVmem& doc, TChannels& gridChannels, QWidget* parent)
    : QTableView(parent),
      doc_(doc),
      channels_(gridChannels),
      rows_(gridChannels, doc),
      model_(new TChannelGridModel(rows_, this)),
      delegate_(new TCellDelegate(this)),
      header_(new TChannelGridHeader(visibility_, this)) {
    setObjectName("grdCh");
    setAccessibleName(QStringLiteral("Channels"));
    QFont font;
    font.setFamilies(kGridFonts);
    font.setPixelSize(kGridFontPixels);
    // Cell texts are Latin-1, which the face holds whole: no other face is ever
    // merged in, so none is looked for (that search alone costs start-up a quarter
    // of a millisecond).
    font.setStyleStrategy(QFont::NoFontMerging);
    setFont(font);
    // Measured before ApplyVisibility, which reads TextWidth.
    MeasureColumns();

    setHorizontalHeader(header_);
    setVerticalHeader(new TRowHeader(this));
    setModel(model_);
    setItemDelegate(delegate_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);  // keys and mouse are handled below
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);  // a narrow cell clips its text, as the fixed layout expects

    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(grid::kRowHeight);
    verticalHeader()->setDefaultSectionSize(grid::kRowHeight);
    // The row header is as wide as the Blank column.
    verticalHeader()->setFixedWidth(grid::ColumnAt(grid::Column::Blank).width);
    // Two rows tall, one for each heading line.
    horizontalHeader()->setFixedHeight(2 * grid::kRowHeight);
    horizontalHeader()->setMinimumSectionSize(1);

    // Edits made through the model are reported like any other change.
    model_->onEdited = [this] { emit ChannelsEdited(); };
    ApplyVisibility();
    setCurrentIndex(model_->CellIndex(0, 1));
}

TChannelGrid::~TChannelGrid() = default;

void TChannelGrid::Refill() {
    // The channels were replaced: an edit still open belongs to the old ones.
    if (TCellEditor* editor = delegate_->OpenEditor()) closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
    rows_.Fill();
    model_->AllChanged();
}

// The state alone is not enough; an editor must also be open.
bool TChannelGrid::Editing() const { return state() == QAbstractItemView::EditingState && delegate_->OpenEditor(); }

void TChannelGrid::FinishEdit() {
    TCellEditor* editor = delegate_->OpenEditor();
    if (!editor) return;
    // The editor's text is committed before it closes; without an open editor nothing happens.
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

int TChannelGrid::CurrentChannel() const {
    const QModelIndex current = currentIndex();
    // Channels are numbered from 1; without a current cell, channel 1 is assumed.
    return current.isValid() ? current.row() + 1 : 1;
}

int TChannelGrid::CurrentColumn() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? TChannelGridModel::GridColumn(current) : grid::Column::Number;
}

void TChannelGrid::SetCurrentCell(int channel, int col) { setCurrentIndex(model_->CellIndex(channel - 1, col)); }

bool TChannelGrid::ItemVisible(int item) const { return visibility_.ItemShown(item); }

void TChannelGrid::SetItemVisible(int item, bool visible) {
    visibility_.SetItem(item, visible);
    ApplyVisibility();
}

void TChannelGrid::SetVisibility(const grid::ItemVisibility& visibility) {
    visibility_ = visibility;
    ApplyVisibility();
}

// Each data column gets the wider of its widest cell text plus CellTextRoom(col) and its wider
// heading line plus 2. With cells of 40 pixels, room of 6 and a heading of 50, the width is 52.
// Columns before kFirstDataColumn stay 0.
ColumnWidths MeasureColumnTexts(const QFontMetrics& metrics) {
    constexpr int kHeadingMargins = 2;  // the section's frame
    ColumnWidths widths{};
    for (int col = grid::kFirstDataColumn; col <= grid::kLastColumn; ++col) {
        const grid::ColumnInfo& column = grid::ColumnAt(col);
        int cells = 0;
        for (const std::string& text : grid::ColumnTexts(col)) cells = std::max(cells, metrics.horizontalAdvance(FromCell(text)));
        const int heading = std::max(metrics.horizontalAdvance(QString::fromLatin1(column.line1)),
                                     metrics.horizontalAdvance(QString::fromLatin1(column.line2)));
        widths[static_cast<std::size_t>(col)] = std::max(cells + CellTextRoom(col), heading + kHeadingMargins);
    }
    return widths;
}

bool IsLaidOutFace(const QFont& font) {
    const QFontInfo face(font);
    // QFontInfo gives the face actually resolved, so a missing Arial or Liberation Sans counts as
    // another face.
    return kGridFonts.contains(face.family()) && face.pixelSize() == kGridFontPixels;
}

void TChannelGrid::MeasureColumns() {
    // Setting the font and showing the grid both announce a change; one
    // measurement per font is enough.
    if (measuredFont_ == font()) return;
    measuredFont_ = font();
    // Every text fits the laid-out widths in their own face (a test measures it),
    // so only another face is measured: that spares start-up some 500 text layouts.
    textWidths_ = IsLaidOutFace(font()) ? ColumnWidths{} : MeasureColumnTexts(QFontMetrics(font()));
}

int TChannelGrid::TextWidth(int col) const { return textWidths_.at(static_cast<std::size_t>(col)); }

void TChannelGrid::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    // Only font and style changes can alter the text widths.
    if (event->type() != QEvent::FontChange && event->type() != QEvent::StyleChange) return;
    MeasureColumns();
    if (model() == model_) ApplyVisibility();  // not while the constructor sets the font
}

void TChannelGrid::ApplyVisibility() {
    // The columns may be hidden or resized under an open editor, so it is committed first.
    FinishEdit();
    for (int col = grid::kFirstDataColumn; col <= grid::kLastColumn; ++col) {
        const int width = visibility_.ColumnWidth(col);
        // A negative width hides the column.
        setColumnHidden(grid::ViewColumn(col), width < 0);
        // A face wider than Arial's widens the column rather than cut its texts.
        if (width >= 0) setColumnWidth(grid::ViewColumn(col), std::max(width, TextWidth(col)));
    }
    // A current cell in a hidden column moves to the nearest visible column on the left, else on
    // the right.
    if (!visibility_.ColumnVisible(CurrentColumn())) {
        int col = grid::NextVisibleColumn(visibility_, CurrentColumn(), -1);
        if (col < 0) col = grid::NextVisibleColumn(visibility_, CurrentColumn(), +1);
        SetCurrentCell(CurrentChannel(), col);
    }
    header_->viewport()->update();  // group captions follow
}

QString TChannelGrid::CurrentDescription() const {
    return QString::fromLatin1(grid::ColumnAt(CurrentColumn()).description);
}

bool TChannelGrid::HasEditFocus() const { return hasFocus() || Editing(); }

void TChannelGrid::Changed(int channelIndex) {
    // Repaints the channel's row and reports the edit.
    model_->RowChanged(channelIndex);
    emit ChannelsEdited();
}

void TChannelGrid::Perform(const grid::CellAction& action, int channelIndex, int col) {
    switch (action.kind) {
        case grid::CellAction::kChanged: Changed(channelIndex); break;
        case grid::CellAction::kOpenEditor: {
            const QModelIndex cell = model_->CellIndex(channelIndex, col);
            setCurrentIndex(cell);
            // Set before edit() so the delegate creates the editor with this text.
            delegate_->SetNextStart(FromCell(action.text));
            edit(cell);
            // The view selects a new line editor's whole text; a typed key continues instead.
            if (TCellEditor* editor = delegate_->OpenEditor(); editor && !action.selectAll) editor->end(false);
            break;
        }
        case grid::CellAction::kOpenPickList: {
            // The pick list is modal. The row changes only when a choice was made and it differs
            // from the cell.
            const std::optional<QString> chosen = Pick(action.pick, FromCell(action.text));
            if (chosen && rows_.ApplyPicked(channelIndex, col, ToCell(*chosen))) Changed(channelIndex);
            break;
        }
        case grid::CellAction::kNothing: break;
    }
}

void TChannelGrid::keyPressEvent(QKeyEvent* event) {
    const int index = CurrentChannel() - 1;
    const int col = CurrentColumn();
    // Copy and paste are matched first, so their keys never reach the typing path below.
    if (event->matches(QKeySequence::Copy)) return CopyChannel();
    if (event->matches(QKeySequence::Paste)) return PasteChannel();
    switch (event->key()) {
        case Qt::Key_F1: emit HelpRequested(grid::ColumnHelpContext(col)); return;
        case Qt::Key_F2: emit HintChanged(CurrentDescription()); return;
        case Qt::Key_Space:
            // Space with a modifier falls through to the view's own handling.
            if (event->modifiers() == Qt::NoModifier) return Perform(rows_.QuickChange(index, col), index, col);
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (Editing()) {
                // A second Enter while editing hands focus back to the open editor.
                delegate_->OpenEditor()->setFocus();
                return;
            }
            return Perform(rows_.EnterKey(index, col), index, col);
        default: break;
    }
    const QString typed = event->text();
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    // Only single Latin-1 characters above space, other than DEL, open the editor; space stays the
    // quick change.
    if (plain && typed.size() == 1 && typed.at(0).unicode() > 32 && typed.at(0).unicode() < 256 &&
        typed.at(0).unicode() != 127) {
        return Perform(rows_.TypeKey(index, col, typed.at(0).toLatin1()), index, col);
    }
    // Everything else, such as navigation, is left to the view.
    QTableView::keyPressEvent(event);
}

void TChannelGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    const QModelIndex cell = indexAt(event->position().toPoint());
    // A double-click outside the cells does nothing. The base handler is never called, so the view
    // opens no editor of its own.
    if (!cell.isValid()) return;
    // Any open edit is committed before the new cell becomes current.
    FinishEdit();
    setCurrentIndex(cell);
    const int col = TChannelGridModel::GridColumn(cell);
    Perform(rows_.DoubleClick(cell.row(), col), cell.row(), col);
}

void TChannelGrid::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    // The menu gives the same copy and paste as the keys.
    connect(menu.addAction(tr("&Copy")), &QAction::triggered, this, &TChannelGrid::CopyChannel);
    connect(menu.addAction(tr("&Paste")), &QAction::triggered, this, &TChannelGrid::PasteChannel);
    menu.exec(event->globalPos());
}

QModelIndex TChannelGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    if (action != MoveLeft && action != MoveRight) return QTableView::moveCursor(action, modifiers);
    // Left and right skip hidden columns, and at the last visible one the cursor stays put.
    const int next = grid::NextVisibleColumn(visibility_, CurrentColumn(), action == MoveLeft ? -1 : +1);
    return next < 0 ? currentIndex() : model_->CellIndex(CurrentChannel() - 1, next);
}

void TChannelGrid::scrollContentsBy(int dx, int dy) {
    if (dx || dy) FinishEdit();  // scrolling commits an open edit
    QTableView::scrollContentsBy(dx, dy);
    // The heading's group captions are redrawn to follow the scroll.
    header_->viewport()->update();
}

void TChannelGrid::CopyChannel() {
    // With an editor open, only its selection is copied.
    if (TCellEditor* editor = delegate_->OpenEditor()) return editor->copy();
    const std::string text = clipboard_.CopyCell(rows_, channels_, CurrentChannel() - 1, CurrentColumn());
    QApplication::clipboard()->setText(FromCell(text));
}

void TChannelGrid::PasteChannel() {
    const QString clipboardText = QApplication::clipboard()->text();
    // An open editor takes the paste through its own character filter.
    if (TCellEditor* editor = delegate_->OpenEditor()) return editor->PasteFiltered(clipboardText);
    const int index = CurrentChannel() - 1;
    const int col = CurrentColumn();
    if (clipboard_.OffersChannelPaste(col)) {
        // A channel paste replaces several fields, so it asks first and stops on No.
        const std::string question = grid::ChannelPasteQuestion(clipboard_.SourceChannel(), index + 1);
        if (!Ask(FromCell(question))) return;
        if (!rows_.PasteChannel(index, clipboard_.Channel(), visibility_)) return;
    } else if (!rows_.PasteText(index, col, grid::FirstClipboardLine(ToCell(clipboardText)))) {
        return;
    }
    // Reached only when a paste changed something.
    Changed(index);
    emit PasteChanged();
}

bool TChannelGrid::Ask(const QString& question) {
    if (ask_) return ask_(question);
    QString shown = question;
    // The question's CRLF line breaks become plain newlines for the message box.
    shown.replace("\r\n", "\n");
    return QMessageBox::question(this, QApplication::applicationDisplayName(), shown,
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

std::optional<QString> TChannelGrid::Pick(grid::PickKind kind, const QString& current) {
    if (pick_) return pick_(kind, current);
    // Without a pick_ hook, the modal pick-list dialog chooses.
    return TfrmSelList::Choose(kind, doc_, current, this);
}
