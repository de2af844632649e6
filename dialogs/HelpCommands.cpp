// The Help menu's commands.
#include "dialogs/HelpCommands.h"

#include "dialogs/HtmlHelp.h"
#include "dialogs/frmAbout.h"
#include "dialogs/frmEmail.h"

void HelpCommands::ShowContents() {
    // No owner: the help window belongs to the help viewer and outlives nothing of ours.
    m_hHelpWnd = qint32(HtmlHelp_DisplayTopic(nullptr, HelpFilePath()));
}

void HelpCommands::ShowAbout(QWidget* owner) {
    frmAbout::ShowAbout(owner);
}

void HelpCommands::ShowContact(QWidget* owner) {
    frmEmail::ShowContact(owner);
}

void HelpCommands::CloseAll() {
    HtmlHelp_CloseAll();
}
