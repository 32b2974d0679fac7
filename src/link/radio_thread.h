#pragma once
#include <memory>

class QThread;
class TClone;
class TMap72;
class TQVmem;

// The worker of a clone read or write. Run() does the whole exchange on the
// calling thread (the command line calls it directly); Start() runs it on a
// QThread of its own for a window, which connects to QThread::finished and then
// reads clone.Result. The clone, document and image must outlive the worker;
// the destructor waits for the thread.
class TthrdRadio {
public:
    // mode: kCloneRead or kCloneWrite; accessMode: 0 user, 1 dealer, 2 factory.
    TthrdRadio(TClone& clone, int mode, TQVmem& doc, TMap72& image, int accessMode);
    ~TthrdRadio();
    TthrdRadio(const TthrdRadio&) = delete;
    TthrdRadio& operator=(const TthrdRadio&) = delete;

    // Opens the port, reads or writes, closes the port; sets clone.Result and
    // then clone.Finished. Returns the result.
    int Run();

    QThread* Start();
    void Wait();

private:
    TClone& clone_;
    int mode_;
    TQVmem& doc_;
    TMap72& image_;
    int accessMode_;
    std::unique_ptr<QThread> thread_;
};
