// The main window's tab control with a tab strip of a set height.
#include "shell/CSectionTabs.h"

#include "platform/gui/Twips.h"

#include <QTabBar>

class CSectionTabBar : public QTabBar {
public:
    explicit CSectionTabBar(QWidget* parent = nullptr) : QTabBar(parent) {}
    void SetTabHeight(int nPixels) {
        if (nPixels == m_nTabHeight)
            return;
        m_nTabHeight = nPixels;
        // Setting the icon size again is the bar's one public way to recompute its tab sizes.
        setIconSize(iconSize());
    }

protected:
    QSize tabSizeHint(int index) const override {
        QSize size = QTabBar::tabSizeHint(index);
        if (m_nTabHeight > 0)
            size.setHeight(m_nTabHeight);
        return size;
    }
    QSize minimumTabSizeHint(int index) const override {
        QSize size = QTabBar::minimumTabSizeHint(index);
        if (m_nTabHeight > 0)
            size.setHeight(m_nTabHeight);
        return size;
    }

private:
    int m_nTabHeight = 0;
};

CSectionTabs::CSectionTabs(QWidget* parent) : QTabWidget(parent) {
    m_pBar = new CSectionTabBar(this);
    setTabBar(m_pBar);
    SetTabHeightTwips(m_dTabHeightTwips);
}

void CSectionTabs::SetTabHeightTwips(double twips) {
    m_dTabHeightTwips = twips;
    m_pBar->SetTabHeight(Twips::ToPixelsY(twips));
}
