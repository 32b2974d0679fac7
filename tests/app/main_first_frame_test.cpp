// The work deferred past the first frame runs once, and only after the window
// has been painted.
#include <QApplication>
#include <QPaintEvent>
#include <QTest>
#include <QVBoxLayout>

#include "app/first_frame.h"

namespace {

class CountingPaints : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// Starts the watch from its show event, as the main window does.
class WatchedWindow : public QWidget {
public:
    CountingPaints* content = new CountingPaints;
    int calls = 0;
    int paintsAtCall = -1;

    WatchedWindow() {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(content);
        resize(200, 100);
    }

protected:
    void showEvent(QShowEvent* e) override {
        QWidget::showEvent(e);
        if (watching_) return;
        watching_ = true;
        new TFirstFrameWatch(this, [this] {
            ++calls;
            paintsAtCall = content->paints;
        });
    }

private:
    bool watching_ = false;
};

}  // namespace

class FirstFrameTest : public QObject {
    Q_OBJECT

private slots:
    void CallsOnceAfterTheFirstPaint() {
        WatchedWindow window;
        QCOMPARE(window.calls, 0);
        window.show();
        QTRY_COMPARE(window.calls, 1);
        QVERIFY(window.paintsAtCall > 0);
        // Another expose (hidden and shown again) does not call a second time.
        window.hide();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(50);
        QCOMPARE(window.calls, 1);
    }
};

QTEST_MAIN(FirstFrameTest)
#include "main_first_frame_test.moc"
