#pragma once
#include <string>

#include "session/app_session.h"

// Passes the document commands' questions and errors on to the prompts given.
// While a burst of handed-over files is opened it keeps the errors instead, and
// at its end shows only the first, saying how many more there were: a flood of
// names raises one message box at most.
class TBurstPrompts : public SessionPrompts {
public:
    explicit TBurstPrompts(SessionPrompts& shown) : shown_(shown) {}

    SaveAnswer AskSaveFile() override { return shown_.AskSaveFile(); }
    std::string AskOpenPath(const std::string& folder) override { return shown_.AskOpenPath(folder); }
    std::string AskSavePath(const std::string& folder) override { return shown_.AskSavePath(folder); }
    void ShowError(const std::string& message) override;

    void BeginBurst();
    void EndBurst();

private:
    SessionPrompts& shown_;
    bool collecting_ = false;
    std::string first_;
    int more_ = 0;
};
