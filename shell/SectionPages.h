// The window's tab control and its ten pages: the section panels, boxes, labels and list buttons
// built from the sections table, the referee scroll bar, and their places for the window's size.
#pragma once

#include "document/CVSections.h"
#include "sections/SectionControls.h"
#include "sections/SectionLayout.h"

#include <QList>
#include <QObject>
#include <QRect>

class CSectionTabs;
class CTextBox;
class QFrame;
class QMainWindow;
class QScrollBar;
class QWidget;

class SectionPages : public QObject {
    Q_OBJECT
public:
    // Builds the lines under the toolbar, the tab control and every page into client, at the
    // layout's scale.
    SectionPages(QWidget* client, LayoutScale scale);

    CSectionTabs* Tabs() const { return m_tabs; }
    const SectionControls& Of(CVSections::Id id) const { return m_sections[id]; }
    // Every section's controls, in CVSections::Id order.
    const SectionControls* All() const { return m_sections; }
    // The boxes of prose, whose spelling is checked (the rows' bSpelled fields).
    QList<CTextBox*> SpelledBoxes() const;
    // Shows the tab of section id's box nBox (its second panel's where it stands there) and
    // puts the focus at the end of the box (the first box for -1).
    void ShowBox(CVSections::Id id, int nBox);
    // The preview's place on the last tab: a placeholder until the browser view takes it.
    QWidget* PreviewView() const { return m_preview; }
    // Puts view in place of the preview (the pages own it then).
    void SetPreviewView(QWidget* view);

    // Fits everything to the window's outer size, in twips, with the client area's top
    // dClientTop twips under the menu bar.
    void Fit(double dOuterWidth, double dOuterHeight, double dClientTop);
    // Fits everything to window, whose central widget client holds the pages. Nothing is
    // painted until all is in place (hiding the tab control would take the focus away from the
    // box being typed in); painting resumes whatever fails.
    void FitWindow(QMainWindow* window, QWidget* client);
    // The section panels for a page of nPageHeight design twips.
    void SetPictureBoxes(qint16 nPageHeight);
    // The scrolled section's fields stand at the scroll bar's top again.
    void ResetScroll();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildTabs(QWidget* client);
    void BuildSectionPage(const CVSections::Section& section);
    void BuildSetButtons(const CVSections::Section& section);
    void BuildScrollBar(const CVSections::Section& section);
    // Places tab nTab's frame (or the preview) at its position within the tab control.
    void PlaceTabContent(int nTab);
    // The scrolled fields move up as the bar moves down (vscRef_Change).
    void ScrollFields();
    // Scrolls the scrolled fields so that the box taking the focus, with its label, shows.
    void ScrollIntoView(QWidget* focused);
    // A design rectangle in twips at the layout's scale, in pixels.
    QRect ScaledRect(double left, double top, double width, double height) const;

    LayoutScale m_scale;
    QList<QFrame*> m_lines;         // lnUnderToolBar 0 and 1
    CSectionTabs* m_tabs = nullptr; // sstEditPages
    QList<QFrame*> m_frames;        // fraEdit 0 to 8
    QWidget* m_preview = nullptr;
    QList<QWidget*> m_pages; // the page widget of each of the ten tabs
    // Sizes that Fit last gave the frames and the preview, in twips.
    double m_dPageWidth = 0, m_dPageHeight = 0, m_dPreviewWidth = 0, m_dPreviewHeight = 0;
    QScrollBar* m_bar =
        nullptr; // vscRef: scrolls the fields of the section whose row says bScrolled
    CVSections::Id m_scrolled = CVSections::Referees;
    SectionControls m_sections[CVSections::kCount];
};
