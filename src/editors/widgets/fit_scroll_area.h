#pragma once
#include <QScrollArea>

// A dialog's body that scrolls only where the screen is too small for it (a very
// large desktop font): it asks for the whole size of what it holds, and for no
// less than what still fits the screen beside the rest of its window, so the
// dialog opens whole wherever it fits and never larger than the screen.
class TFitScrollArea : public QScrollArea {
public:
    explicit TFitScrollArea(QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Keys go on to the dialog, whose fields and pages own them; Tab brings a
    // field into view.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QSize Whole() const;
};
