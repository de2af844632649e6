// The main window's Help menu: the help file, the About and Contact windows, and closing the
// help windows when the main window is asked to close.
#include "shell/frmMain.h"

#include "dialogs/HtmlHelp.h"
#include "dialogs/frmAbout.h"
#include "dialogs/frmEmail.h"
#include "platform/ErrorHandling.h"

namespace {
const char* const kModule = "frmMain";
} // namespace

void frmMain::HelpRequested() {
    Guard(kModule, "HelpRequested", [&] {
        // No owner: the help window belongs to the help viewer and outlives nothing of ours.
        m_hHelpWnd = qint32(HtmlHelp_DisplayTopic(nullptr, HelpFilePath()));
    });
}

void frmMain::mnuHelpContents_Click() {
    HelpRequested();
}

// Both windows are modeless: the main window stays usable while they show.
void frmMain::mnuHelpAbout_Click() {
    Guard(kModule, "mnuHelpAbout_Click", [&] { frmAbout::ShowAbout(this); });
}

void frmMain::mnuContactUs_Click() {
    Guard(kModule, "mnuContactUs_Click", [&] { frmEmail::ShowContact(this); });
}

void frmMain::CloseHelpWindows() {
    Guard(kModule, "CloseHelpWindows", [&] { HtmlHelp_CloseAll(); });
}
