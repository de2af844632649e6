// The Help menu's commands: the help file at its first page, the About and Contact windows, and
// closing the help windows.
#pragma once

#include <QtGlobal>

class QWidget;

class HelpCommands {
public:
    // Shows the help file's first page and keeps the viewer's handle (0 when it could not open).
    void ShowContents();
    // Both windows are modeless: owner stays usable while they show.
    void ShowAbout(QWidget* owner);
    void ShowContact(QWidget* owner);
    // Closes every help window.
    void CloseAll();
    // The handle of the viewer the last ShowContents opened; 0 before any.
    qint32 HelpWindow() const { return m_hHelpWnd; }

private:
    qint32 m_hHelpWnd = 0;
};
