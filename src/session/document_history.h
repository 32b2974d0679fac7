#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "image/map.h"

// The grid cell a change is shown at after undo or redo; a step of a dialog, a
// read or an import names none.
struct StepCell {
    int channel = 0;  // 1..32; 0: no cell
    int column = 0;   // grid::Column
    bool operator==(const StepCell&) const = default;
};

// Undo and redo over the document: each step holds the bytes one change altered
// in the document's image (the 4104 bytes a save writes), before and after, so a
// step costs what its change touched. Undo writes the bytes before back into an
// image, redo the bytes after. Two marks say which states need no save question:
// the one last saved or opened, and the one last taken whole as loaded (a read
// from the repeater, a band's template); the modified flag is set in every other.
class TDocumentHistory {
public:
    static constexpr std::size_t kKeptSteps = 100;

    explicit TDocumentHistory(std::size_t keptSteps = kKeptSteps) : kept_(keptSteps) {}

    // Records the change from before to after as one step named name (as Edit >
    // Undo shows it after "Undo "); nothing when the images are equal. Steps undone
    // before are dropped, and the oldest one beyond the kept number.
    bool Push(std::string name, const TMap& before, const TMap& after, StepCell cell = {});

    bool CanUndo() const { return position_ > 0; }
    bool CanRedo() const { return position_ < steps_.size(); }
    // Names of the step the next undo and redo would take; empty when none.
    std::string UndoName() const;
    std::string RedoName() const;

    // Puts the bytes before the last step done back into image, or the bytes after
    // the next step undone; the cell that step changed. Nothing without a step.
    std::optional<StepCell> Undo(TMap& image);
    std::optional<StepCell> Redo(TMap& image);

    // The present state is the one saved; a state loaded before is no longer clean.
    void MarkSaved() {
        saved_ = position_;
        loaded_.reset();
    }
    // The present state was taken whole as loaded; the saved one stays clean too.
    void MarkLoaded() { loaded_ = position_; }
    // What was saved is no state of the history (a save in the middle of a change).
    void ForgetSaved() { saved_.reset(); }
    bool IsClean() const { return saved_ == position_ || loaded_ == position_; }
    // A fresh history whose present state is the saved one (New, Open).
    void Clear();

    std::size_t Count() const { return steps_.size(); }
    // The bytes the steps hold, for measuring what the history costs.
    std::size_t HeldBytes() const;

private:
    struct Run {
        std::uint16_t offset;
        std::uint16_t length;
    };
    struct Step {
        std::string name;
        StepCell cell;
        std::vector<Run> runs;
        std::vector<std::uint8_t> before;  // the runs' bytes one after another
        std::vector<std::uint8_t> after;
    };
    static void Apply(const Step& step, const std::vector<std::uint8_t>& bytes, TMap& image);

    std::size_t kept_;
    std::deque<Step> steps_;
    std::size_t position_ = 0;  // steps done; those from here on are undone
    // Positions of the clean states; none once a state has been dropped.
    std::optional<std::size_t> saved_ = 0;
    std::optional<std::size_t> loaded_;
};
