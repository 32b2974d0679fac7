#pragma once
// grid/widgets/: the grid view (grdCh), its model and two-line header, the
// cell text painter, the pick lists (TfrmSelList) and the item visibility dialog.
#include <QTableView>
#include <array>
#include <functional>
#include <optional>

#include "grid/channel_clipboard.h"
#include "grid/grid_columns.h"
#include "grid/grid_rows.h"

class TQVmem;
class TCellDelegate;
class TChannelGridModel;
class TChannelGridHeader;
class QFontMetrics;

using ColumnWidths = std::array<int, grid::kColumnCount>;
// The width each column's widest text and header need in metrics.
ColumnWidths MeasureColumnTexts(const QFontMetrics& metrics);
// True for the face the columns were laid out in: Arial, or Liberation Sans with its metrics.
bool IsLaidOutFace(const QFont& font);

// The main window's channel grid (grdCh): one row per channel of GridChannels,
// one column per channel setting. Every accepted change is written into
// GridChannels at once; the main window copies them into the document.
class TChannelGrid : public QTableView {
    Q_OBJECT
public:
    TChannelGrid(TQVmem& doc, TChannels& gridChannels, QWidget* parent = nullptr);
    ~TChannelGrid() override;

    void Refill();              // after the document or GridChannels changed wholesale
    void FinishEdit();          // commits a cell edit in progress into GridChannels
    bool Editing() const;
    int CurrentChannel() const; // 1..32
    int CurrentColumn() const;  // grid column 1..46
    void SetCurrentCell(int channel, int col);

    bool ItemVisible(int item) const;  // items 0..27 (0 = channel number, always visible)
    void SetItemVisible(int item, bool visible);
    const grid::ItemVisibility& Visibility() const { return visibility_; }
    void SetVisibility(const grid::ItemVisibility& visibility);

    void CopyChannel();   // Edit > Copy
    void PasteChannel();  // Edit > Paste
    // Edit > Copy and Paste act while the grid or its cell editor has the focus.
    bool HasEditFocus() const;

    QString CurrentDescription() const;  // F2 text of the current column
    // The width the column's texts need in the grid's font; 0 in the face the columns
    // were laid out for, whose texts fit the laid-out widths.
    int TextWidth(int col) const;

    // The Yes/No question before a whole channel is pasted, and the pick list;
    // both default to the dialogs and can be replaced (tests, scripted use).
    using QuestionHandler = std::function<bool(const QString& question)>;
    using PickHandler = std::function<std::optional<QString>(grid::PickKind kind, const QString& current)>;
    void SetQuestionHandler(QuestionHandler handler) { ask_ = std::move(handler); }
    void SetPickHandler(PickHandler handler) { pick_ = std::move(handler); }

signals:
    void ChannelsEdited();                  // a paste or cell change altered GridChannels
    void PasteChanged();                    // a paste altered GridChannels: the document is modified at once
    void HintChanged(const QString& hint);  // F2 description / hint text for the status bar
    void HelpRequested(int context);        // F1: the help topic of the current column

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void scrollContentsBy(int dx, int dy) override;
    void changeEvent(QEvent* event) override;

private:
    void Perform(const grid::CellAction& action, int channelIndex, int col);
    void Changed(int channelIndex);
    void ApplyVisibility();
    void MeasureColumns();
    bool Ask(const QString& question);
    std::optional<QString> Pick(grid::PickKind kind, const QString& current);

    TQVmem& doc_;
    TChannels& channels_;
    grid::GridRows rows_;
    grid::ItemVisibility visibility_;
    grid::ChannelClipboard clipboard_;
    TChannelGridModel* model_;
    TCellDelegate* delegate_;
    TChannelGridHeader* header_;
    ColumnWidths textWidths_{};
    std::optional<QFont> measuredFont_;  // the font textWidths_ were measured in
    QuestionHandler ask_;
    PickHandler pick_;
};
