#pragma once

class TfrmMain;

// Gives the main window's menus the settings editors whose dialogs exist: each
// runs after the grid commit step, marks the document modified when OK changed
// it, and runs the editor's follow-up (band template, grid reload).
void InstallEditorCommands(TfrmMain& window);
