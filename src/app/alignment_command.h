#pragma once

class TfrmMain;

// Gives the main window Dealer > Alignment: the alignment dialog for the grid's
// current channel; afterwards the grid is reloaded from the document.
void InstallAlignmentCommand(TfrmMain& window);
