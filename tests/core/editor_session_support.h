#pragma once
// Drives an editor session by control name, as a user types into the dialog.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "editors/editor_session.h"

inline std::size_t At(const editors::EditorSession& s, std::string_view control) {
    const int i = s.IndexOf(control);
    EXPECT_GE(i, 0) << control;
    return static_cast<std::size_t>(i);
}

inline std::string Shown(const editors::EditorSession& s, const char* control) { return s.DisplayText(At(s, control)); }

inline editors::EntryResult Enter(editors::EditorSession& s, const char* control, const std::string& text) {
    return s.Enter(At(s, control), text);
}

// Types text into the control as a user would (the field takes it) and gives what it then shows.
inline std::string Type(editors::EditorSession& s, std::string_view control, const std::string& text) {
    EXPECT_EQ(s.Enter(At(s, control), text), editors::EntryResult::Taken) << control << " " << text;
    return s.DisplayText(At(s, control));
}
