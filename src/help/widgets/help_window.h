#pragma once
// help/widgets/: the help window with contents and pages.
#include <QWidget>

class QTextBrowser;
class QTreeWidget;

// The help viewer: contents on the left, the topic on the right. One window
// serves the whole program; it is created on first use.
class THelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit THelpWindow(QWidget* parent = nullptr);

    void ShowTopic(int context);
    void ShowContents();
    QTextBrowser* Browser() const { return browser_; }

private:
    void SelectInContents(const QString& page);

    QTreeWidget* contents_;
    QTextBrowser* browser_;
};

// The program's help entry points: the topic of a context number (the default
// topic for an unknown one) and the contents.
void ShowHelpContext(int context);
void ShowHelpContents();
// F1 anywhere in widget shows the topic of context.
void AddHelpKey(QWidget* widget, int context);
// The shared help window, or nullptr before help was first shown.
THelpWindow* HelpWindowIfOpen();
