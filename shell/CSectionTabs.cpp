// The main window's tab control with a tab strip of a set height.
#include "shell/CSectionTabs.h"

#include "platform/gui/Twips.h"

#include <QProxyStyle>
#include <QStyleOptionTab>
#include <QTabBar>

namespace {
// Ten captions share one strip as wide as the smallest window: the tabs keep a narrow margin
// around their caption instead of the style's roomier one.
class CTabStripStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_TabBarTabHSpace)
            return Twips::ToPixelsX(kTabMarginTwips);
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
    // Both sides together.
    static constexpr double kTabMarginTwips = 180;
};
} // namespace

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
        return FitCaption(index, QTabBar::tabSizeHint(index));
    }
    QSize minimumTabSizeHint(int index) const override {
        return FitCaption(index, QTabBar::minimumTabSizeHint(index));
    }

private:
    // The tab at its set height, and wide enough that the rectangle the style itself draws the
    // caption in holds the whole caption: styles take their own padding off the tab's width, more
    // than the margin the bar adds for them.
    QSize FitCaption(int index, QSize size) const {
        if (m_nTabHeight > 0)
            size.setHeight(m_nTabHeight);
        QStyleOptionTab option;
        initStyleOption(&option, index);
        option.rect = QRect(QPoint(0, 0), size);
        const int nTextWidth =
            style()->subElementRect(QStyle::SE_TabBarTabText, &option, this).width();
        const int nCaptionWidth = fontMetrics().horizontalAdvance(option.text);
        if (nTextWidth < nCaptionWidth)
            size.setWidth(size.width() + nCaptionWidth - nTextWidth);
        return size;
    }

    int m_nTabHeight = 0;
};

CSectionTabs::CSectionTabs(QWidget* parent) : QTabWidget(parent) {
    m_pBar = new CSectionTabBar(this);
    auto* style = new CTabStripStyle;
    style->setParent(m_pBar);
    m_pBar->setStyle(style);
    setTabBar(m_pBar);
    SetTabHeightTwips(m_dTabHeightTwips);
}

void CSectionTabs::SetTabHeightTwips(double twips) {
    m_dTabHeightTwips = twips;
    m_pBar->SetTabHeight(Twips::ToPixelsY(twips));
}
