// The toolkit's own floor for start-up: an empty main window of qv72's size,
// shown once and closed the same way qv72 is when QV72_EXIT_AFTER_SHOW=1, at its
// first frame, whose time it prints as qv72 does.
// Built with QV72_WITH_TEXT it also shows one line of text: the floor for any
// window that shows text, which pays for the fonts.
#include <QApplication>
#include <QMainWindow>
#ifdef QV72_WITH_TEXT
#include <QLabel>
#endif

#include "app/first_frame.h"

namespace {

class EmptyWindow : public QMainWindow {
protected:
    void showEvent(QShowEvent* e) override {
        QMainWindow::showEvent(e);
        if (qEnvironmentVariable("QV72_EXIT_AFTER_SHOW") == QStringLiteral("1") && !watched_) {
            watched_ = true;
            new TFirstFrameWatch(this, [this] {
                PrintFirstFrameTime();
                close();
            });
        }
    }

private:
    bool watched_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    EmptyWindow window;
#ifdef QV72_WITH_TEXT
    window.setCentralWidget(new QLabel(QStringLiteral("Channel 1")));
#endif
    window.resize(835, 540);  // qv72's smallest window, which it starts at by default
    window.show();
    return QApplication::exec();
}
