// Commands that other parts of the program carry out, standing in until each one's own file
// takes it over: a command moves out of this file (its definition deleted here) when its file
// defines it. Each does nothing yet unless a line below says otherwise.
#include "shell/frmMain.h"

// ---- registry ----
void frmMain::CreateRegistryObject() {}
void frmMain::RestorePrintBackground() {}
