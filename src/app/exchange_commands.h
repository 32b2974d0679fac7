#pragma once

class TfrmMain;

// Gives the main window File > Import Channels and Export Channels: the channels
// as a CSV file, in QV72's own columns or in CHIRP's.
void InstallExchangeCommands(TfrmMain& window);
