#pragma once
#include <string>

#include "session/app_session.h"

// Passes the document commands' questions and errors on to the prompts given.
// Files handed over are opened a batch at a time; a batch's errors are kept and
// at its end only the first is shown, saying how many more there were. A burst
// (the batches of names that keep coming close together) shows one message at
// most: a flood of names cannot pile up message boxes.
class TBurstPrompts : public SessionPrompts {
public:
    explicit TBurstPrompts(SessionPrompts& shown) : shown_(shown) {}

    SaveAnswer AskSaveFile() override { return shown_.AskSaveFile(); }
    std::string AskOpenPath(const std::string& folder) override { return shown_.AskOpenPath(folder); }
    std::string AskSavePath(const std::string& folder) override { return shown_.AskSavePath(folder); }
    void ShowError(const std::string& message) override;

    // The next batch starts a new burst.
    void NewBurst() { shownInBurst_ = false; }
    void BeginBatch();
    void EndBatch();

private:
    SessionPrompts& shown_;
    bool collecting_ = false;
    bool shownInBurst_ = false;
    std::string first_;
    int more_ = 0;
};
