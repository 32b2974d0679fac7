#pragma once
#include <cstddef>
#include <string>
#include <vector>

// The recently used data files, most recent first, at most four.
class TRecentFiles {
public:
    static constexpr std::size_t kMaxEntries = 4;

    // Takes the stored entries in order, skipping empty ones and repeats.
    void Load(const std::vector<std::string>& stored);
    // Puts path first, dropping an earlier mention of it and the oldest beyond four.
    void MoveToTop(const std::string& path);
    void Remove(std::size_t index);

    const std::vector<std::string>& Entries() const { return entries_; }
    std::size_t Count() const { return entries_.size(); }
    // The n-th entry (1-based) as stored in the settings, "" past the end.
    std::string StoredValue(std::size_t n) const;

private:
    std::vector<std::string> entries_;
};

// The name a recent-file menu entry shows: the file name alone when the file is
// in the working folder, else the full path.
std::string RecentDisplayName(const std::string& path, const std::string& workingFolder);
// "&n name" for entry n (1-based).
std::string RecentCaption(std::size_t n, const std::string& displayName);
