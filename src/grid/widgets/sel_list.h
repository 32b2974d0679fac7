#pragma once
#include <QDialog>
#include <optional>

#include "grid/grid_pick_lists.h"

class QTableWidget;
class TQVmem;

// TfrmSelList: the pick list of CTCSS tones, DCS codes, 2-tone groups or DSHT
// steps, laid out in columns. Returns the chosen entry's text, or nothing.
class TfrmSelList : public QDialog {
    Q_OBJECT
public:
    TfrmSelList(grid::PickKind kind, const TQVmem& doc, const QString& current, QWidget* parent = nullptr);

    // The selected entry as the cell takes it ("Def(1.2)" gives "Def"); empty when none.
    QString Selected() const;
    static std::optional<QString> Choose(grid::PickKind kind, const TQVmem& doc, const QString& current,
                                         QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FitToEntries();  // no entry hidden, no scroll bar
    void Select(grid::PickCell cell);
    void ChooseIfEntry(int row, int column);

    grid::PickList list_;
    QTableWidget* grdList_;
};
