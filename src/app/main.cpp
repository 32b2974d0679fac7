// qv72: the HLM-7200 programming program.
#include <QApplication>

#include "app/app_paths.h"
#include "app/main_window.h"
#include "app/radio_commands.h"
#include "app/single_instance.h"
#include "editors/widgets/editor_commands.h"

int main(int argc, char** argv) {
    // A second start ends at once, showing nothing.
    TSingleInstance instance;
    if (!instance.Acquire()) return 0;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QV72"));

    TMainOptions options;
    options.parameters = QApplication::arguments().mid(1);
    options.folders = LocateAppFolders();
    options.exitAfterShow = qEnvironmentVariable("QV72_EXIT_AFTER_SHOW") == QStringLiteral("1");

    TfrmMain window(std::move(options));
    InstallRadioCommands(window);
    InstallEditorCommands(window);
    window.ShowAsStored();
    return QApplication::exec();
}
