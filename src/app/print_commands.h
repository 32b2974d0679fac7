#pragma once

class TfrmMain;

// Gives the main window File > Print, Print Preview, Print Setup and Export PDF.
void InstallPrintCommands(TfrmMain& window);
