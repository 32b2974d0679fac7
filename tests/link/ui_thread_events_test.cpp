// The worker's calls reach the window's events on the window's thread, and the
// worker waits for each, answers included.
#include <QCoreApplication>
#include <QObject>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "link/ui_thread_events.h"
#include "link_fixture.h"

namespace {

// Once any step or question arrives off the application's main thread, onUiThread stays false.
class ThreadCheckingEvents : public RecordingEvents {
public:
    void ProgressStep() override {
        onUiThread = onUiThread && QThread::currentThread() == QCoreApplication::instance()->thread();
        RecordingEvents::ProgressStep();
    }
    bool AskYesNo(const CloneMessage& m) override {
        onUiThread = onUiThread && QThread::currentThread() == QCoreApplication::instance()->thread();
        return RecordingEvents::AskYesNo(m);
    }
    bool onUiThread = true;
};

TEST(UiThreadEvents, RunsTheWorkersCallsOnTheWindowsThreadAndWaits) {
    QObject window;
    ThreadCheckingEvents target;
    target.answer = true;
    // The wrapper passes each call on to target, run through the window object's thread.
    TUiThreadEvents events(&window, target);

    std::atomic<bool> done{false};
    bool answer = false;
    int stepsSeenByWorker = -1;
    std::thread worker([&] {
        events.ProgressStep();
        events.ProgressStep();
        stepsSeenByWorker = target.steps;  // both ran before the calls returned
        answer = events.AskYesNo({"Change these parameters?", "Warning", CloneMessage::Icon::Warning});
        done = true;
    });
    while (!done) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    worker.join();

    EXPECT_TRUE(target.onUiThread);
    EXPECT_EQ(stepsSeenByWorker, 2);
    // The target's Yes answer made it back to the worker thread.
    EXPECT_TRUE(answer);
    ASSERT_EQ(target.questions.size(), 1u);
    EXPECT_EQ(target.questions[0].caption, "Warning");
}

}  // namespace
