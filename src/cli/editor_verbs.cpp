// qv72-cli fields, get and set: the settings editors' tables from the command
// line. `set` types values into an editor as a user would, then runs its OK and
// the main window's follow-up, so a file changed here equals one changed in the
// dialog.
#include "cli/editor_verbs.h"

#include <iostream>
#include <map>

#include "cli/password_entry.h"
#include "cli/terminal_text.h"
#include "editors/editor_registry.h"
#include "editors/editor_session.h"
#include "session/app_session.h"
#include "files/data_file.h"
#include "session/install_layout.h"

namespace cli {
namespace {

using editors::EditorDef;
using editors::EditorSession;
using editors::EntryResult;
using editors::FieldKind;

const char* const kModeNames[] = {"user", "dealer", "factory"};

std::string Key(const EditorDef& def, const editors::EditorField& f) { return def.key + "." + f.control; }

// "common.edtVol" to its editor and the field's index; false when either is unknown.
bool FindKey(const std::string& key, const EditorDef*& def, int& index, const TQVmem& doc) {
    const auto dot = key.find('.');
    def = dot == std::string::npos ? nullptr : editors::FindEditor(key.substr(0, dot));
    if (!def) return false;
    TQVmem scratch = doc;
    index = EditorSession(*def, scratch).IndexOf(key.substr(dot + 1));
    return index >= 0;
}

const char* KindName(FieldKind kind) {
    switch (kind) {
    case FieldKind::Value: return "value";
    case FieldKind::Combo: return "combo";
    case FieldKind::Radio: return "radio";
    case FieldKind::Check: return "check";
    case FieldKind::Date: return "date";
    case FieldKind::Text: return "text";
    case FieldKind::Memo: return "memo";
    case FieldKind::Cell: return "cell";
    }
    return "";
}

std::string Joined(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& item : items) out += (out.empty() ? "" : " | ") + item;
    return out;
}

// What a field takes: its range, its items, or the form of its text.
std::string Accepts(const EditorSession& s, std::size_t i) {
    const editors::EditorField& f = s.Field(i);
    switch (f.kind) {
    case FieldKind::Value: return f.value->display(f.value->min) + " to " + f.value->display(f.value->max);
    case FieldKind::Combo:
    case FieldKind::Radio:
        return Joined(s.Items(i)) + (f.itemsFor || f.itemsIn ? "  (as the document allows)" : "");
    case FieldKind::Check: return "1 | 0";
    case FieldKind::Date:
        return "YYYY-MM-DD" + (f.minDate.empty() ? "" : ", " + f.minDate + " to " + f.maxDate);
    default:
        if (!f.form.empty()) return f.form;
        if (!s.Items(i).empty()) return Joined(s.Items(i));
        return f.maxLength > 0 ? "text, at most " + std::to_string(f.maxLength) + " characters" : "text";
    }
}

int Fields(const Args& args) {
    if (args.size() > 1) return UsageError(kFieldsVerb, "expected at most one editor");
    if (args.size() == 1 && !editors::FindEditor(args[0]))
        return UsageError(kFieldsVerb, "unknown editor \"" + args[0] + "\"");
    TQVmem doc;
    doc.SetDefaults();
    for (const EditorDef* def : editors::Editors()) {
        if (args.size() == 1 && def->key != args[0]) continue;
        TQVmem scratch = doc;
        const EditorSession s(*def, scratch, TAccessMode::Factory);
        for (std::size_t i = 0; i < s.Count(); ++i)
            std::cout << Key(*def, s.Field(i)) << '\t' << KindName(s.Field(i).kind) << '\t' << editors::PlainLabel(s.Field(i))
                      << '\t' << Accepts(s, i) << '\n';
    }
    return kOk;
}

bool Load(const std::string& path, TQVmem& doc, TMap72& image) {
    const FileResult opened = OpenDataFile(path, doc, image);
    if (!opened) Fail(opened.message);
    return opened.ok;
}

int Get(const Args& args) {
    if (args.empty()) return UsageError(kGetVerb, "expected a data file");
    TQVmem doc;
    TMap72 image;
    if (!Load(args[0], doc, image)) return kFailed;
    // Check every key first: a wrong one prints nothing.
    std::vector<std::pair<const EditorDef*, int>> wanted;
    for (std::size_t n = 1; n < args.size(); ++n) {
        const EditorDef* def = nullptr;
        int index = -1;
        if (!FindKey(args[n], def, index, doc)) return UsageError(kGetVerb, "unknown key \"" + args[n] + "\"");
        wanted.emplace_back(def, index);
    }
    if (wanted.empty())
        for (const EditorDef* def : editors::Editors())
            for (std::size_t i = 0; i < def->fields.size(); ++i) wanted.emplace_back(def, static_cast<int>(i));
    for (const auto& [def, index] : wanted) {
        TQVmem scratch = doc;
        const EditorSession s(*def, scratch, TAccessMode::Factory);
        const auto i = static_cast<std::size_t>(index);
        std::cout << Key(*def, s.Field(i)) << '=' << VisibleText(s.DisplayText(i)) << '\n';
    }
    return kOk;
}

// The command line has no one to ask: the save question (asked only when an
// earlier editor of the same run changed the document) is answered No, as the
// result is written to OUT anyway; errors are kept for the exit message.
class CliPrompts : public SessionPrompts {
public:
    SaveAnswer AskSaveFile() override { return SaveAnswer::No; }
    std::string AskOpenPath(const std::string&) override { return {}; }
    std::string AskSavePath(const std::string&) override { return {}; }
    void ShowError(const std::string& message) override { errors.push_back(message); }
    std::vector<std::string> errors;
};

// The band templates and the start-up document the programs ship with.
SessionPaths PathsBesideProgram() {
    const std::string folder = ShippedFilesFolder(RunningProgramFolder());
    return {folder + "NewFile", folder + "default.Q72", {}};
}

struct Assignment {
    std::string key;
    std::string value;
    int index = -1;
};

std::string ModeName(TAccessMode mode) { return kModeNames[static_cast<int>(mode)]; }

// Types the pairs into one editor and runs its OK and follow-up. kOk, or the exit code.
int RunEditor(const EditorDef& def, const std::vector<Assignment>& pairs, TDocumentSession& session,
              TAccessMode mode, CliPrompts& prompts) {
    if (!editors::OpensIn(def, mode))
        return UsageError(kSetVerb, "the " + def.key + " editor does not open in " + ModeName(mode) + " mode");
    const TQVmem before = session.Doc;
    const bool modifiedBefore = session.Modified;
    EditorSession s(def, session.Doc, mode);
    for (const Assignment& a : pairs) {
        const auto i = static_cast<std::size_t>(a.index);
        switch (s.Enter(i, a.value)) {
        case EntryResult::Taken:
        case EntryResult::Declined: break;
        case EntryResult::Disabled:
            return UsageError(kSetVerb, a.key + " cannot be changed in " + ModeName(mode) +
                                            " mode with these settings (the dialog greys it out)");
        case EntryResult::UnknownItem:
            return UsageError(kSetVerb, "\"" + a.value + "\" is not a value of " + a.key + " (" + Accepts(s, i) + ")");
        }
    }
    bool modified = session.Modified;
    if (auto failure = s.Ok(modified)) return Fail(failure->message);
    session.Modified = modified;
    if (def.followUp) {
        def.followUp(session, before, modifiedBefore);
        if (!prompts.errors.empty()) return Fail(prompts.errors.front());
    }
    return kOk;
}

int Set(const Args& given) {
    Args args = given;
    std::string out, modeName, problem;
    if (!TakeOption(args, "-o", out, problem) || !TakeOption(args, "--mode", modeName, problem))
        return UsageError(kSetVerb, problem);
    if (args.empty() || out.empty()) return UsageError(kSetVerb, "expected FILE.Q72 and -o OUT.Q72");
    const int modeIndex = AccessModeOf(modeName);
    if (modeIndex < 0) return UsageError(kSetVerb, "--mode is user, dealer or factory");
    auto mode = static_cast<TAccessMode>(modeIndex);
    // As at the window's start-up, a wrong or missing factory password gives user mode.
    if (mode == TAccessMode::Factory && !FactoryPasswordGiven()) {
        std::cerr << "qv72-cli: the factory password was not accepted; working in user mode\n";
        mode = TAccessMode::Normal;
    }

    CliPrompts prompts;
    TDocumentSession session(prompts, PathsBesideProgram());
    if (!Load(args[0], session.Doc, session.Image)) return kFailed;
    session.GridChannels = session.Doc.Channels;
    const TQVmem loaded = session.Doc;
    const TMap72 loadedImage = session.Image;

    // The pairs of each editor, editors in the order they first appear.
    std::vector<const EditorDef*> order;
    std::map<const EditorDef*, std::vector<Assignment>> pairs;
    for (std::size_t n = 1; n < args.size(); ++n) {
        const auto eq = args[n].find('=');
        if (eq == std::string::npos) return UsageError(kSetVerb, "expected KEY=VALUE, not \"" + args[n] + "\"");
        Assignment a{args[n].substr(0, eq), args[n].substr(eq + 1)};
        const EditorDef* def = nullptr;
        if (!FindKey(a.key, def, a.index, session.Doc)) return UsageError(kSetVerb, "unknown key \"" + a.key + "\"");
        if (!pairs.count(def)) order.push_back(def);
        pairs[def].push_back(a);
    }
    for (const EditorDef* def : order)
        if (const int code = RunEditor(*def, pairs[def], session, mode, prompts); code != kOk) return code;

    if (session.Doc == loaded) {
        // Nothing changed: the very image that came in (a data file is its first 4104 bytes).
        const FileResult saved = SaveFileBytes(out, loadedImage.Data());
        return saved ? kOk : Fail(saved.message);
    }
    const FileResult saved = SaveDataFile(out, session.Doc, session.Image);
    return saved ? kOk : Fail(saved.message);
}

}  // namespace

const Verb kFieldsVerb{"fields", "[EDITOR]", "the editors' fields: KEY, kind, label, range or items", Fields};
const Verb kGetVerb{"get", "FILE.Q72 [KEY ...]", "KEY=value as the editors show it; no KEY: every field", Get};
const Verb kSetVerb{"set", "FILE.Q72 -o OUT.Q72 [--mode user|dealer|factory] KEY=VALUE ...",
                    "type values into the editors and press OK; KEY is EDITOR.FIELD", Set};

}  // namespace cli
