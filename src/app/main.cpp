// qv72: the HLM-7200 programming program.
#include <QApplication>
#include <iostream>

#include "app/alignment_command.h"
#include "app/app_identity.h"
#include "app/compare_commands.h"
#include "app/app_paths.h"
#include "app/app_style.h"
#include "app/main_window.h"
#include "app/radio_commands.h"
#include "app/single_instance.h"
#include "app/editor_commands.h"
#include "app/exchange_commands.h"
#include "app/print_commands.h"
#include "session/app_startup.h"

namespace {

// The parameters after the program's name as the system gave them: a file name
// keeps its bytes even where they are no text in the system's encoding.
std::vector<std::string> Parameters(int argc, char** argv) { return {argv + std::min(argc, 1), argv + argc}; }

// A second start ends at once, showing nothing; a data file it was given goes to
// the running window. A file that could not be handed over is said on stderr.
int HandOverStartFile(const TSingleInstance& instance, int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const std::string file = ParseStartArguments(Parameters(argc, argv)).fileName;
    if (file.empty()) return 0;
    const std::string path = AbsoluteFilePath(file);
    constexpr int kHandOverMs = 3000;
    if (QString problem; !instance.HandOver(path, kHandOverMs, &problem)) {
        std::cerr << "qv72: QV72 is already running, and " << path
                  << " was not handed over to it: " << problem.toStdString() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Answered before anything of the window, and whether or not QV72 runs already.
    switch (StartAnswerOf(Parameters(argc, argv))) {
        case StartAnswer::Help: std::cout << StartHelpText(); return 0;
        case StartAnswer::Version: std::cout << "qv72 " << QV72_VERSION << '\n'; return 0;
        case StartAnswer::Window: break;
    }
    TSingleInstance instance;
    if (!instance.Acquire()) return HandOverStartFile(instance, argc, argv);

    QApplication app(argc, argv);
    // Over the style chosen for this run (-style, QT_STYLE_OVERRIDE or the desktop's),
    // which the proxy takes over rather than making it a second time.
    QApplication::setStyle(new TAppStyle(QApplication::style()));
    SetApplicationIdentity();

    TMainOptions options;
    options.parameters = Parameters(argc, argv);
    options.folders = LocateAppFolders();
    options.exitAfterShow = qEnvironmentVariable("QV72_EXIT_AFTER_SHOW") == QStringLiteral("1");

    TfrmMain window(std::move(options));
    InstallRadioCommands(window);
    instance.Listen([&window](const std::string& path) { window.OpenHandedFile(path); });
    InstallEditorCommands(window);
    InstallPrintCommands(window);
    InstallExchangeCommands(window);
    InstallAlignmentCommand(window);
    InstallCompareCommands(window);
    window.ShowAsStored();
    return QApplication::exec();
}
