#pragma once
// What the radio verbs share: the Qt application the serial port needs, and the
// clone dialog's part played on a terminal.
#include <QCoreApplication>
#include <iostream>
#include <memory>

#include "cli/cli_support.h"
#include "cli/compare_verbs.h"
#include "cli/stop_signals.h"
#include "link/clone_events.h"
#include "model/decimal.h"

namespace cli {

inline constexpr const char* kTimeoutProblem = "--timeout needs a whole number of seconds above 0";

// --timeout's value: seconds above 0 (none given: 0, no limit); false for any other text.
inline bool ParseTimeout(const std::string& text, int& seconds) {
    seconds = 0;
    return text.empty() || (ParseInt(text, seconds) && seconds > 0);
}

// The serial port needs a Qt application object while a verb uses it.
class QtApplication {
public:
    QtApplication() {
        if (!QCoreApplication::instance()) app_ = std::make_unique<QCoreApplication>(argc_, argv_);
    }

private:
    static inline int argc_ = 1;
    static inline char name_[] = "qv72-cli";
    static inline char* argv_[] = {name_, nullptr};
    std::unique_ptr<QCoreApplication> app_;
};

// The clone dialog's part on a terminal: progress dots and messages on stderr,
// questions answered by --yes, a write's changes listed before it is sent (and
// only listed in a dry run).
class TerminalEvents : public TCloneEvents {
public:
    explicit TerminalEvents(bool yes, bool dryRun = false) : yes_(yes), dryRun_(dryRun) {}
    void HoldSignalsWhileWriting(StopSignals& stops) { signals_ = &stops; }
    void ProgressReset() override { EndLine(); }
    void ProgressStep() override {
        std::cerr << '.' << std::flush;
        dots_ = true;
    }
    void ProgressMax() override { EndLine(); }
    // From here blocks go to the repeater: a signal waits until they all went.
    void DisableCancel() override {
        if (signals_) signals_->Hold(true);
    }
    void ShowMessage(const CloneMessage& m) override {
        EndLine();
        std::cerr << (m.caption == "Finish" ? "" : "qv72-cli: ") << Lines(m.text) << '\n';
        shown_ = true;
    }
    bool AskYesNo(const CloneMessage& m) override {
        EndLine();
        std::cerr << "qv72-cli: " << m.caption << ": " << Lines(m.text) << "\n-> "
                  << (yes_ ? "Yes (--yes)" : "No (give --yes to answer Yes)") << '\n';
        return yes_;
    }
    bool ConfirmWrite(const TMap& held, const TMap& written) override {
        EndLine();
        const auto changes = compare::CompareImages(held, written);
        if (changes.empty()) {
            std::cerr << "The repeater already holds this data.\n";
        } else {
            std::cerr << "Changes to write:\n";
            PrintDifferences(std::cerr, changes, false);
        }
        previewed_ = true;
        return !dryRun_;
    }
    bool Shown() const { return shown_; }
    // The changes were listed: a dry run ends there.
    bool Previewed() const { return previewed_; }

private:
    void EndLine() {
        if (dots_) std::cerr << '\n';
        dots_ = false;
    }
    bool yes_;
    bool dryRun_;
    bool previewed_ = false;
    StopSignals* signals_ = nullptr;
    bool dots_ = false;
    bool shown_ = false;
};

}  // namespace cli
