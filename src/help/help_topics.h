#pragma once
// help/: context numbers (help_contexts.h), topics and contents as data; the
// pages are in pages/, the help window in widgets/.
#include <string>
#include <vector>

// One help topic: its context number, its page (with an anchor for a section)
// and where it sits in the contents.
struct HelpTopic {
    int context;
    std::string page;  // relative to the help folder, e.g. "channel_grid.html#col4"
    std::string title;
    std::string group;
};

// Every topic in contents order: fixed pages, then one per grid item and column.
const std::vector<HelpTopic>& HelpTopics();

// The page of a context number; the default topic for an unknown number.
std::string HelpPageFor(int context);

// Where the help pages are stored.
inline constexpr const char* kHelpRoot = "qrc:/help/";
