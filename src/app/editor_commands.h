#pragma once
#include <memory>

#include "app/main_commands.h"
#include "session/app_startup.h"

class QWidget;
class TEditorDialog;
class TfrmMain;
class TQVmem;

// The settings dialog a menu command opens, or null for a command that opens none.
std::unique_ptr<TEditorDialog> MakeEditorDialog(Cmd command, TQVmem& doc, TAccessMode mode, QWidget* parent);

// Gives the main window's menus the settings editors whose dialogs exist: each
// runs after the grid commit step, marks the document modified when OK changed
// it, and runs the editor's follow-up (band template, grid reload).
void InstallEditorCommands(TfrmMain& window);
