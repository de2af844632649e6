// The main window's layout: the tab control, the page frames, the preview and the section boxes
// fitted to the window's outer size on every resize.
#include "shell/frmMain.h"

#include "platform/ErrorHandling.h"
#include "platform/gui/Twips.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLayout>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScrollBar>
#include <cmath>

namespace {
const char* const kModule = "frmMain";

// Where the tab control's content stands, in twips from the tab control's own corner.
constexpr double kFrameLeft = 175;
constexpr double kFrameTop = 400;
constexpr double kPreviewLeft = 250;
constexpr double kPreviewTop = 575;

void SetTwipsGeometry(QWidget* control, double left, double top, double width, double height) {
    control->setGeometry(Twips::ToRect(left, top, width, height));
}

} // namespace

QRect frmMain::ScaledRect(double left, double top, double width, double height) const {
    return Twips::ToRect(left * m_scale.x, top * m_scale.y, width * m_scale.x, height * m_scale.y);
}

void frmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

// The tab control lays its pages out when it gets round to it; each page's content is placed
// again whenever its page moves or changes size, so it keeps its place within the tab control.
bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    // The wheel over the referee fields moves the referee scroll bar.
    if (watched == m_sections[m_scrolled].outer.value(0) && event->type() == QEvent::Wheel &&
        vscRef->isVisible()) {
        QCoreApplication::sendEvent(vscRef, event);
        return true;
    }
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move) {
        const int nTab = m_tabPages.indexOf(static_cast<QWidget*>(watched));
        if (nTab >= 0)
            PlaceTabContent(nTab);
    }
    return QMainWindow::eventFilter(watched, event);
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
        const double dOuterWidth = Twips::FromPixelsX(outer.width());
        const double dOuterHeight = Twips::FromPixelsY(outer.height());
        const double dClientTop = ClientTopTwips();

        // The design's margins and places grow with the layout's scale; what is measured from the
        // window (its size, the client area's top) is taken as it is.
        const double dX = m_scale.x;
        const double dY = m_scale.y;
        sstEditPages->SetTabHeightTwips(300 * dY);
        for (int i = 0; i < lnUnderToolBar.size(); ++i) {
            const double dTop = (i == 0 ? 370 : 360) * dY - dClientTop;
            SetTwipsGeometry(lnUnderToolBar[i], 0, dTop, dOuterWidth, Twips::PerPixelY());
        }

        const double dTabWidth = dOuterWidth - 100 * dX;
        const double dTabHeight = dOuterHeight - 1175 * dY;
        SetTwipsGeometry(sstEditPages, 0, std::max(0.0, 500 * dY - dClientTop), dTabWidth,
                         dTabHeight);

        m_dPreviewWidth = std::min(dTabWidth - 500 * dX, 9900.0 * dX);
        m_dPreviewHeight = dTabHeight - 1100 * dY;
        m_dPageWidth = std::round(dTabWidth - 350 * dX);
        m_dPageHeight = std::round(dTabHeight - 600 * dY);
        for (int i = 0; i < m_tabPages.size(); ++i)
            PlaceTabContent(i);

        // The panels are laid out in design terms, then scaled.
        const double dDesignPageHeight = m_dPageHeight / dY;
        SetPictureBoxes(qint16(dDesignPageHeight));

        vscRef->setRange(80, 2500);
        vscRef->setValue(vscRef->minimum());
        const QRect outerBox = m_sections[m_scrolled].outer[0]->geometry();
        const int nBarWidth = vscRef->sizeHint().width();
        vscRef->setGeometry(outerBox.right() + 1 - nBarWidth, outerBox.top(), nBarWidth,
                            outerBox.height());
        vscRef->raise();
        vscRef->setVisible(dDesignPageHeight <= 7500);
        // Only the current tab's page shows: the tab control hides the others itself.
    });
    m_pClient->setUpdatesEnabled(bUpdates);
}

void frmMain::PlaceTabContent(int nTab) {
    if (nTab < 0 || nTab >= m_tabPages.size())
        return;
    // The page's corner within the tab control: the content keeps its place in tab-control
    // terms whatever the height of the tab strip and the pane's border.
    const QPoint corner = m_tabPages[nTab]->mapTo(sstEditPages, QPoint(0, 0));
    const double dCornerLeft = Twips::FromPixelsX(corner.x());
    const double dCornerTop = Twips::FromPixelsY(corner.y());
    if (nTab < fraEdit.size()) {
        SetTwipsGeometry(fraEdit[nTab], kFrameLeft * m_scale.x - dCornerLeft,
                         kFrameTop * m_scale.y - dCornerTop, m_dPageWidth, m_dPageHeight);
    } else if (wbPreview) {
        SetTwipsGeometry(wbPreview, kPreviewLeft * m_scale.x - dCornerLeft,
                         kPreviewTop * m_scale.y - dCornerTop, m_dPreviewWidth, m_dPreviewHeight);
    }
}

void frmMain::SetPictureBoxes(qint16 nPageHeight) {
    // Each statement logs its own failure and the next one runs.
    const double dFollowing = nPageHeight <= 7800 ? nPageHeight - 400 : 7400;
    for (const CVSections::Section& section : CVSections::All()) {
        const SectionControls& controls = m_sections[section.id];
        for (int k = 0; k < section.panels.size(); ++k) {
            const CVSections::Panel& panel = section.panels.at(k);
            const double dHeight =
                panel.nHeight == CVSections::kFollowsPage ? dFollowing : panel.nHeight;
            Guard(kModule, "SetPictureBoxes", [&] {
                controls.outer.at(k)->setGeometry(ScaledRect(1050, 240, 6600, dHeight));
                controls.inner.at(k)->setGeometry(
                    ScaledRect(-50, -75, 6600 + 100, dHeight + panel.nInnerExtra));
            });
        }
    }
}

void frmMain::ScrollRefereeIntoView(QWidget* focused) {
    QWidget* outer = m_sections[m_scrolled].outer[0];
    if (!focused || !vscRef->isVisible() || !m_sections[m_scrolled].inner[0]->isAncestorOf(focused))
        return;
    // The label stands 250 twips above its box.
    const int nLabel = Twips::ToPixelsY(250 * m_scale.y);
    const QRect box(focused->mapTo(outer, QPoint(0, 0)), focused->size());
    int nShift = 0;
    if (box.top() - nLabel < 0)
        nShift = box.top() - nLabel;
    else if (box.bottom() >= outer->height())
        nShift = box.bottom() + 1 - outer->height() + Twips::ToPixelsY(75 * m_scale.y);
    // The bar counts in design twips.
    if (nShift != 0)
        vscRef->setValue(vscRef->value() +
                         int(std::lround(Twips::FromPixelsY(nShift) / m_scale.y)));
}

void frmMain::SetPreviewView(QWidget* view) {
    Guard(kModule, "SetPreviewView", [&] {
        if (!view || view == wbPreview)
            return;
        view->setParent(m_tabPages[9]);
        view->setObjectName(QStringLiteral("wbPreview"));
        delete wbPreview;
        wbPreview = view;
        PlaceTabContent(9);
        view->show();
    });
}
