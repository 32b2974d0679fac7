#pragma once
// When a window's first frame is on screen. A show event comes before the display
// has mapped the window; its first expose comes after, and the paint and flush it
// starts are done by the time a call queued from it runs. The start-up measurement
// times qv72 and its reference windows to that point, with this one watch, so it
// stays header-only: the reference windows are built from bench/ with Qt alone.
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <functional>
#include <utility>

class TFirstFrameWatch : public QObject {
public:
    // Calls `then` once, after the first expose of `window`; give it from the
    // window's show event on, when the native window exists.
    TFirstFrameWatch(QWidget* window, std::function<void()> then) : QObject(window), then_(std::move(then)) {
        if (QWindow* native = window->windowHandle())
            native->installEventFilter(this);
        else
            CallSoon();  // not a window of its own: nothing to wait for
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            CallSoon();
        }
        return false;
    }

private:
    void CallSoon() {
        QTimer::singleShot(0, this, [this] {
            then_();
            deleteLater();
        });
    }

    std::function<void()> then_;
};

// What the measurement reads from standard output: the wall clock, in
// nanoseconds since the epoch, at the first frame.
inline void PrintFirstFrameTime() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::printf("first frame %lld\n", static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    std::fflush(stdout);
}
