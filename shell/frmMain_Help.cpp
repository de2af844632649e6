// The main window's Help menu; the commands themselves are dialogs/HelpCommands.
#include "shell/frmMain.h"

#include "platform/ErrorHandling.h"

namespace {
const char* const kModule = "frmMain";
} // namespace

void frmMain::HelpRequested() {
    Guard(kModule, "HelpRequested", [&] { m_help.ShowContents(); });
}

void frmMain::mnuHelpContents_Click() {
    HelpRequested();
}

void frmMain::mnuHelpAbout_Click() {
    Guard(kModule, "mnuHelpAbout_Click", [&] { m_help.ShowAbout(this); });
}

void frmMain::mnuContactUs_Click() {
    Guard(kModule, "mnuContactUs_Click", [&] { m_help.ShowContact(this); });
}

void frmMain::CloseHelpWindows() {
    Guard(kModule, "CloseHelpWindows", [&] { m_help.CloseAll(); });
}
