#pragma once
#include <QDialog>
#include <array>

#include "grid/grid_columns.h"

class QCheckBox;

// TfrmVisible ("Visible"): one check box per grid item 1-27, in two columns.
class TfrmVisible : public QDialog {
    Q_OBJECT
public:
    explicit TfrmVisible(const grid::ItemVisibility& shown, QWidget* parent = nullptr);
    // The items as ticked now (item 0 always shown).
    grid::ItemVisibility Ticked() const;

signals:
    void HelpRequested(int context);  // F1: the topic of the focused box

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::array<QCheckBox*, grid::kItemCount> boxes_{};
};
