// qv72: the HLM-7200 programming program.
#include <QApplication>
#include <QFileInfo>
#include <cstdio>

#include "app/alignment_command.h"
#include "app/app_paths.h"
#include "app/app_style.h"
#include "app/main_window.h"
#include "app/radio_commands.h"
#include "app/single_instance.h"
#include "app/editor_commands.h"
#include "app/print_commands.h"

namespace {

// A second start ends at once, showing nothing; a data file it was given goes to
// the running window. A file that could not be handed over is said on stderr.
int HandOverStartFile(const TSingleInstance& instance, int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::vector<std::string> parameters;
    for (const QString& p : QCoreApplication::arguments().mid(1)) parameters.push_back(p.toStdString());
    const std::string file = ParseStartArguments(parameters).fileName;
    if (file.empty()) return 0;
    const QString path = QFileInfo(QString::fromStdString(file)).absoluteFilePath();
    constexpr int kHandOverMs = 3000;
    if (QString problem; !instance.HandOver(path, kHandOverMs, &problem)) {
        std::fprintf(stderr, "qv72: QV72 is already running, and %s was not handed over to it: %s\n",
                     qPrintable(path), qPrintable(problem));
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    TSingleInstance instance;
    if (!instance.Acquire()) return HandOverStartFile(instance, argc, argv);

    QApplication app(argc, argv);
    // Over the style chosen for this run (-style, QT_STYLE_OVERRIDE or the desktop's),
    // which the proxy takes over rather than making it a second time.
    QApplication::setStyle(new TAppStyle(QApplication::style()));
    QApplication::setApplicationName(QStringLiteral("QV72"));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.qv72.QV72"));

    TMainOptions options;
    options.parameters = QApplication::arguments().mid(1);
    options.folders = LocateAppFolders();
    options.exitAfterShow = qEnvironmentVariable("QV72_EXIT_AFTER_SHOW") == QStringLiteral("1");

    TfrmMain window(std::move(options));
    InstallRadioCommands(window);
    instance.Listen([&window](const QString& path) { window.OpenHandedFile(path); });
    InstallEditorCommands(window);
    InstallPrintCommands(window);
    InstallAlignmentCommand(window);
    window.ShowAsStored();
    return QApplication::exec();
}
