// The main window's layout: the section pages fitted to the window's outer size on every resize.
#include "shell/frmMain.h"

#include "platform/ErrorHandling.h"
#include "platform/gui/Twips.h"
#include "shell/SectionPages.h"

#include <QLayout>
#include <QResizeEvent>

namespace {
const char* const kModule = "frmMain";
} // namespace

void frmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

double frmMain::ClientTopTwips() const {
    // The layout measures from the top of the area under the menu bar; the toolbar may stand
    // in that area outside the central widget.
    int nMenuBottom = 0;
    if (QWidget* menu = menuWidget(); menu && !menu->isHidden())
        nMenuBottom = menu->geometry().bottom() + 1;
    return Twips::FromPixelsY(m_pClient->geometry().top() - nMenuBottom);
}

void frmMain::Form_Resize() {
    if (isMinimized())
        return;
    // Instead of hiding the tab control (which would take the focus away from the box being
    // typed in), its painting waits until everything is in place, and resumes whatever fails.
    const bool bUpdates = m_pClient->updatesEnabled();
    Guard(kModule, "Form_Resize", [&] {
        // The window's own layout places the central widget; make sure it has before measuring.
        if (layout())
            layout()->activate();
        m_pClient->setUpdatesEnabled(false);
        const QSize outer = frameGeometry().size();
        m_pages->Fit(Twips::FromPixelsX(outer.width()), Twips::FromPixelsY(outer.height()),
                     ClientTopTwips());
    });
    m_pClient->setUpdatesEnabled(bUpdates);
}
