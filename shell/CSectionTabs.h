// The tab control of the main window: a QTabWidget whose tab strip has a height the layout sets.
#pragma once

#include <QTabWidget>

class CSectionTabBar;

class CSectionTabs : public QTabWidget {
public:
    explicit CSectionTabs(QWidget* parent = nullptr);
    // The height of the tab strip in twips (the layout sets it on every resize).
    void SetTabHeightTwips(double twips);

private:
    CSectionTabBar* m_pBar = nullptr;
    double m_dTabHeightTwips = 300;
};
