/*
 * Keeps the recent-file list in order with no repeats and at most kMaxEntries entries, and forms
 * each entry's menu text. Load rebuilds the list from the settings values, MoveToTop and Remove
 * change it as files are used, and StoredValue hands the settings their FILEn values back.
 */
#include "session/recent_files.h"

#include <algorithm>
#include <filesystem>

void TRecentFiles::Load(const std::vector<std::string>& stored) {
    entries_.clear();
    for (const std::string& path : stored) {
        // Repeats are skipped before the size check, so later distinct entries can still fill the
        // list: {"a", "a", "b"} gives {"a", "b"}.
        if (path.empty() || std::find(entries_.begin(), entries_.end(), path) != entries_.end()) continue;
        if (entries_.size() < kMaxEntries) entries_.push_back(path);
    }
}

void TRecentFiles::MoveToTop(const std::string& path) {
    // Every earlier copy is erased first, so the path appears once; the cut then drops the oldest
    // beyond four.
    std::erase(entries_, path);
    entries_.insert(entries_.begin(), path);
    if (entries_.size() > kMaxEntries) entries_.resize(kMaxEntries);
}

void TRecentFiles::Remove(std::size_t index) {
    // index counts from 0, unlike StoredValue's n; one past the end is ignored.
    if (index < entries_.size()) entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
}

std::string TRecentFiles::StoredValue(std::size_t n) const {
    // n counts from 1: 0 and any n past Count give "".
    return n >= 1 && n <= entries_.size() ? entries_[n - 1] : std::string();
}

namespace {

// A folder written with exactly one trailing separator, so "/a/b" and "/a/b/" compare equal.
std::string WithTrailingSeparator(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    // Trailing slashes were stripped down to one character, so "/" stays "/" and an empty folder
    // becomes "/".
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

}  // namespace

std::string RecentDisplayName(const std::string& path, const std::string& workingFolder) {
    const std::filesystem::path p(path);
    // A bare file name has no parent folder and is shown as given.
    if (!p.has_parent_path()) return path;
    if (WithTrailingSeparator(p.parent_path().string()) == WithTrailingSeparator(workingFolder))
        return p.filename().string();
    return path;
}

std::string RecentCaption(std::size_t n, const std::string& displayName) {
    // Entry 2 with "a.Q72" gives "&2 a.Q72".
    return "&" + std::to_string(n) + " " + displayName;
}
