// Where the programs look for the band templates and the start-up document.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "session/install_layout.h"
#include "scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// ScratchFolder gives a scratch tree for three program folders: a build beside its own NewFile, an
// installed bin whose shipped files are under usr/share, and a bare folder with neither.
TEST(InstallLayout, ShippedFilesBesideTheProgramOrInShare) {
    const ScratchFolder root("layout");
    const std::string build = (root / "build/bin").string();
    const std::string installed = (root / "usr/bin").string();
    const std::string bare = (root / "opt/qv72").string();
    fs::create_directories(root / "build/bin/NewFile");
    fs::create_directories(root / "build/share/qv72/NewFile");  // a build's own files come first
    fs::create_directories(root / "usr/bin");
    fs::create_directories(root / "usr/share/qv72/NewFile");
    fs::create_directories(root / "opt/qv72");

    // The folder beside the program wins when it holds NewFile; otherwise the installed share
    // folder is used, and failing both the program's own folder. The results always end in "/",
    // and a trailing slash on the input makes no difference.
    EXPECT_EQ(ShippedFilesFolder(build), build + "/");
    EXPECT_EQ(ShippedFilesFolder(installed + "/"), (root / "usr/share/qv72/").string());
    EXPECT_EQ(ShippedFilesFolder(bare), bare + "/");

    // The settings live beside a build or a bare copy that may write there, else with the user.
    struct Case { std::string program; bool writable; std::string data; };
    const std::string user = (root / "home/.config/QV72").string();
    const Case kCases[] = {
        {build, true, build + "/"}, {build, false, user + "/"}, {bare, true, bare + "/"},
        {installed, true, user + "/"},  // an installed program keeps its share/ apart from the user's files
    };
    // Settings go beside the program only when that folder is writable and not an installed bin;
    // otherwise they go to the user folder given as the third argument.
    for (const Case& c : kCases) EXPECT_EQ(DataFolder(c.program, c.writable, user), c.data) << c.program;
}

TEST(InstallLayout, DialogsStartInAFolderForDocuments) {
    struct Case { const char* name; std::string stored, data, program, start; };
    // A stored folder is used unless it equals the settings folder, which counts as never chosen.
    // Without one, an installed program starts in the home folder and a build starts in its own
    // folder.
    const std::string home = "/home/ann", config = "/home/ann/.config/QV72/", build = "/src/qv72/build/bin/";
    const Case kCases[] = {
        {"installed, nothing stored", "", config, "/usr/bin/", "/home/ann/"},
        {"installed, the settings folder stored unchosen", config, config, "/usr/bin/", "/home/ann/"},
        {"installed, a chosen folder", "/srv/sites/", config, "/usr/bin/", "/srv/sites/"},
        {"build, nothing stored", "", build, build, build},
        {"build, its own folder stored", build, build, build, build},
        {"build, a chosen folder", "/srv/sites/", build, build, "/srv/sites/"},
    };
    for (const Case& c : kCases) EXPECT_EQ(DocumentStartFolder(c.stored, c.data, c.program, home), c.start) << c.name;
}

TEST(InstallLayout, UserDataFolderFollowsTheDesktopsConfigurationFolder) {
    const auto saved = [](const char* name) -> std::optional<std::string> {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    // HOME and XDG_CONFIG_HOME are saved first and restored at the end, so later tests see the
    // environment as it was.
    const auto home = saved("HOME"), config = saved("XDG_CONFIG_HOME");
    ::setenv("HOME", "/home/ann", 1);
    struct Case { const char* config; const char* folder; };
    for (const Case& c : {Case{nullptr, "/home/ann/.config/QV72/"}, Case{"/srv/conf", "/srv/conf/QV72/"},
                          Case{"relative/conf", "/home/ann/.config/QV72/"}}) {
        if (c.config) ::setenv("XDG_CONFIG_HOME", c.config, 1); else ::unsetenv("XDG_CONFIG_HOME");
        EXPECT_EQ(UserDataFolder(), c.folder) << (c.config ? c.config : "(unset)");
    }
    const auto restore = [](const char* name, const std::optional<std::string>& v) {
        if (v) ::setenv(name, v->c_str(), 1); else ::unsetenv(name);
    };
    restore("HOME", home);
    restore("XDG_CONFIG_HOME", config);
}

}  // namespace
