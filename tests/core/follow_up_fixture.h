#pragma once
// A document session over a scratch folder whose NewFile folder holds one band
// template: the setting for the follow-up the main window runs after an editor's OK.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app_scripted_prompts.h"
#include "editor_session_support.h"
#include "session/app_session.h"
#include "files/data_file.h"
#include "scratch_folder.h"

class FollowUpFixture : public ::testing::Test {
protected:
    // Saves bandTemplate as NewFile/templateName and opens the session on doc as mine.Q72.
    void Prepare(const std::string& templateName, TQVmem bandTemplate, const TQVmem& doc) {
        std::filesystem::create_directories(dir / "NewFile");
        TMap72 image;
        ASSERT_TRUE(SaveDataFile((dir / "NewFile" / templateName).string(), bandTemplate, image).ok);
        session.Doc = doc;
        session.CurrentFileName = (dir / "mine.Q72").string();
    }

    // Types the pairs into the editor, presses OK, then runs the editor's follow-up.
    editors::Refresh TypeAndFollowUp(const editors::EditorDef& def, TAccessMode mode,
                                     const std::vector<std::pair<const char*, const char*>>& pairs, bool modifiedBefore) {
        before = session.Doc;
        session.Modified = modifiedBefore;
        editors::EditorSession s(def, session.Doc, mode);
        for (const auto& [control, text] : pairs) EXPECT_EQ(Enter(s, control, text), editors::EntryResult::Taken) << control;
        bool modified = session.Modified;
        EXPECT_FALSE(s.Ok(modified));  // no check refuses: the editor closes
        session.Modified = modified;
        return def.followUp(session, before, modifiedBefore);
    }

    const ScratchFolder scratch{"follow-up"};
    const std::filesystem::path& dir = scratch.Path();
    ScriptedPrompts prompts;
    TDocumentSession session{prompts, {(dir / "NewFile").string(), (dir / "default.Q72").string(), {}}};
    TQVmem before;
};
