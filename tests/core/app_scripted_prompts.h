#pragma once
// Answers the document session's questions from a script and records what it was
// asked and shown. Shared by the core and the widget tests.
#include <deque>
#include <string>
#include <vector>

#include "session/app_session.h"

class ScriptedPrompts : public SessionPrompts {
public:
    std::deque<SaveAnswer> answers;  // Cancel once used up
    std::deque<std::string> paths;   // "" (cancelled) once used up
    std::vector<std::string> errors;
    int questions = 0;
    int unscripted = 0;  // questions and dialogs the script had no answer for

    SaveAnswer AskSaveFile() override {
        ++questions;
        if (answers.empty()) {
            ++unscripted;
            return SaveAnswer::Cancel;
        }
        const SaveAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
    std::string AskOpenPath(const std::string&) override { return NextPath(); }
    std::string AskSavePath(const std::string&) override { return NextPath(); }
    void ShowError(const std::string& message) override { errors.push_back(message); }

private:
    std::string NextPath() {
        if (paths.empty()) {
            ++unscripted;
            return {};
        }
        const std::string p = paths.front();
        paths.pop_front();
        return p;
    }
};
