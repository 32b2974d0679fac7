/*
 * Records each change as runs of the bytes that differ between two images, and undoes or redoes it
 * by copying a run's saved bytes back. Push is the only way steps enter; Undo and Redo move
 * position_ and write into the image passed. The saved and loaded marks are positions compared
 * with position_ by IsClean, so every step that shifts or drops positions adjusts them too.
 */
#include "session/document_history.h"

#include <algorithm>

namespace {

// Bytes that differ with gaps up to this long between them make one run: a run's
// own record costs as much.
constexpr std::size_t kJoinedGap = 4;

}  // namespace

bool TDocumentHistory::Push(std::string name, const TMap& before, const TMap& after, StepCell cell) {
    const TMap::Bytes& a = before.Data();
    const TMap::Bytes& b = after.Data();
    Step step{std::move(name), cell, {}, {}, {}};
    std::size_t i = 0;
    while (i < a.size()) {
        // before and after are compared byte by byte at the same index, over before's length.
        if (a[i] == b[i]) {
            ++i;
            continue;
        }
        // A run ends once kJoinedGap equal bytes follow its last difference.
        std::size_t end = i + 1;
        // With kJoinedGap 4: differences at 10 and 13 give end 11, then 14, as 13 lies before 11 +
        // 4; a difference at 20 is not reached (j stops before 18), so the runs are {10, 4} and
        // {20, 1}.
        for (std::size_t j = end; j < a.size() && j < end + kJoinedGap; ++j)
            if (a[j] != b[j]) end = j + 1;
        // A 16-bit offset and length hold any position of the 4104-byte image.
        step.runs.push_back({static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(end - i)});
        step.before.insert(step.before.end(), a.begin() + i, a.begin() + end);
        step.after.insert(step.after.end(), b.begin() + i, b.begin() + end);
        i = end;
    }
    if (step.runs.empty()) return false;

    // A new change ends the road of what was undone; a clean state may go with it.
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(position_), steps_.end());
    for (std::optional<std::size_t>* mark : {&saved_, &loaded_})
        if (*mark && **mark > position_) mark->reset();
    steps_.push_back(std::move(step));
    ++position_;
    // Beyond kept_ the oldest step goes and every position shifts down by one; a mark at 0 named
    // the state before that step, now out of reach, so it is cleared. With kept_ 100 and a 101st
    // step, saved_ 0 becomes none, saved_ 5 becomes 4.
    if (steps_.size() > kept_) {
        steps_.pop_front();
        --position_;
        for (std::optional<std::size_t>* mark : {&saved_, &loaded_})
            if (*mark) *mark = **mark == 0 ? std::nullopt : std::optional<std::size_t>(**mark - 1);
    }
    return true;
}

std::string TDocumentHistory::UndoName() const { return CanUndo() ? steps_[position_ - 1].name : std::string(); }

std::string TDocumentHistory::RedoName() const { return CanRedo() ? steps_[position_].name : std::string(); }

void TDocumentHistory::Apply(const Step& step, const std::vector<std::uint8_t>& bytes, TMap& image) {
    auto from = bytes.begin();
    for (const Run& run : step.runs) {
        // The runs' bytes lie back to back in run order, so one iterator walks them while each
        // run's offset places them.
        std::copy(from, from + run.length, image.Data().begin() + run.offset);
        from += run.length;
    }
}

std::optional<StepCell> TDocumentHistory::Undo(TMap& image) {
    if (!CanUndo()) return std::nullopt;
    // Undo takes the last step done (decrement first); Redo takes the first undone one (increment
    // after).
    const Step& step = steps_[--position_];
    Apply(step, step.before, image);
    return step.cell;
}

std::optional<StepCell> TDocumentHistory::Redo(TMap& image) {
    if (!CanRedo()) return std::nullopt;
    const Step& step = steps_[position_++];
    Apply(step, step.after, image);
    return step.cell;
}

void TDocumentHistory::Clear() {
    steps_.clear();
    position_ = 0;
    // Set to 0, not cleared: the empty history's state is the saved one, so IsClean holds right
    // after Clear.
    saved_ = 0;
    loaded_.reset();
}

std::size_t TDocumentHistory::HeldBytes() const {
    std::size_t bytes = 0;
    // Capacities, not sizes, so the total counts what the strings and vectors have reserved.
    for (const Step& s : steps_)
        bytes += sizeof(Step) + s.name.capacity() + s.runs.capacity() * sizeof(Run) + s.before.capacity() +
                 s.after.capacity();
    return bytes;
}
