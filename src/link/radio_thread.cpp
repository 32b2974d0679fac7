/*
 * Runs one clone read or write for a TClone, either directly or on a QThread it owns. Run opens
 * the port, then calls Download or Upload by mode. It closes the port in every case, then stores
 * Result and after it sets Finished.
 */
#include "link/radio_thread.h"

#include <QThread>

#include "link/clone.h"

TthrdRadio::TthrdRadio(TClone& clone, int mode, TQVmem& doc, TMap72& image, int accessMode)
    : clone_(clone), mode_(mode), doc_(doc), image_(image), accessMode_(accessMode) {}

// Waiting here keeps the thread from running Run on an object that has been destroyed.
TthrdRadio::~TthrdRadio() { Wait(); }

int TthrdRadio::Run() {
    int result;
    clone_.Mode = mode_;
    if (!clone_.OpenPort()) {
        clone_.Events().ShowMessage(PortProblemMessage(clone_.PortProblem()));
        result = kLinkError;
    } else if (mode_ == kCloneWrite) {
        result = clone_.Download(doc_, image_, accessMode_);
    } else {
        result = clone_.Upload(doc_, image_);
    }
    clone_.ClosePort();
    clone_.Result = result;
    clone_.Finished = true;
    return result;
}

QThread* TthrdRadio::Start() {
    if (!thread_) {
        // A second Start returns the existing thread and starts no other.
        thread_.reset(QThread::create([this] { Run(); }));
        thread_->start();
    }
    return thread_.get();
}

void TthrdRadio::Wait() {
    if (thread_) thread_->wait();
}
