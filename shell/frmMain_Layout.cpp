// The main window's layout: the section pages fitted to the window's outer size on every resize.
#include "shell/frmMain.h"

#include "platform/ErrorHandling.h"
#include "shell/SectionPages.h"

#include <QResizeEvent>

namespace {
const char* const kModule = "frmMain";
} // namespace

void frmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void frmMain::Form_Resize() {
    if (!isMinimized())
        Guard(kModule, "Form_Resize", [&] { m_pages->FitWindow(this, m_pClient); });
}
