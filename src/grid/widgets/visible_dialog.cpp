/*
 * Shows one check box per tickable grid item, each set from the visibility passed in. Ticked reads
 * the boxes back into a new visibility set, and F1 on a focused box emits HelpRequested with that
 * item's help context.
 */
#include "grid/widgets/visible_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "grid/widgets/grid_dialog_buttons.h"

namespace {

constexpr int kFirstColumnBoxes = 14;  // then 13 in the second column

}  // namespace

TfrmVisible::TfrmVisible(const grid::ItemVisibility& shown, QWidget* parent) : QDialog(parent) {
    setObjectName("frmVisible");
    setWindowTitle(tr("Visible"));
    auto* boxes = new QGridLayout;
    for (int item = grid::kFirstTickableItem; item < grid::kItemCount; ++item) {
        auto* box = new QCheckBox(QString::fromLatin1(grid::ItemAt(item).dialogCaption), this);
        box->setObjectName(QString("chkItem%1").arg(item));
        box->setChecked(shown.ItemShown(item));
        const int place = item - grid::kFirstTickableItem;
        // The boxes fill column by column: places 0-13 go down the first column, and place 14
        // lands at row 0 of column 1.
        boxes->addWidget(box, place % kFirstColumnBoxes, place / kFirstColumnBoxes);
        // Slots below kFirstTickableItem stay null, which is harmless because every loop here
        // starts at that index.
        boxes_[item] = box;
    }

    QDialogButtonBox* buttons = MakeOkCancelButtons(this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addWidget(buttons);
}

grid::ItemVisibility TfrmVisible::Ticked() const {
    grid::ItemVisibility ticked;
    for (int item = grid::kFirstTickableItem; item < grid::kItemCount; ++item) ticked.SetItem(item, boxes_[item]->isChecked());
    return ticked;
}

void TfrmVisible::keyPressEvent(QKeyEvent* event) {
    // Other keys keep QDialog's handling; F1 pressed while no box has focus is swallowed without a
    // signal.
    if (event->key() != Qt::Key_F1) return QDialog::keyPressEvent(event);
    for (int item = grid::kFirstTickableItem; item < grid::kItemCount; ++item)
        if (boxes_[item]->hasFocus()) emit HelpRequested(grid::ItemHelpContext(item));
}
