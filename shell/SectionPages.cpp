// The window's tab control and its ten pages: the section panels, boxes, labels and list buttons
// built from the sections table, the referee scroll bar, and their places for the window's size.
#include "shell/SectionPages.h"

#include "platform/ErrorHandling.h"
#include "platform/gui/Twips.h"
#include "sections/CJewelButton.h"
#include "sections/CTextBox.h"
#include "shell/CSectionTabs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <cmath>
#include <limits>

namespace {
// The layout's failures are logged under the window's procedures.
const char* const kModule = "frmMain";

// Design places of the controls the section editors do not arrange, in twips within a page
// frame: the option buttons in a column left of the section box, Add and Remove to its right.
constexpr int kOptLeft = 330;
constexpr int kOptTop = 300;
constexpr int kOptStep = 375;
constexpr int kOptWidth = 600;
constexpr int kOptHeight = 330;
constexpr int kCmdLeft = 7850;
constexpr int kCmdTop = 330;
constexpr int kCmdStep = 525;
constexpr int kCmdWidth = 1150;
constexpr int kCmdHeight = 375;
// Boxes whose width the editors leave as designed, and the labels' design height.
constexpr int kBoxWidth = 5900;
constexpr int kLabelHeight = 200;
// Boxes at least this tall hold several lines.
constexpr int kTallBox = 725;
// Where the tab control's content stands, in twips from the tab control's own corner.
constexpr double kFrameLeft = 175;
constexpr double kFrameTop = 400;
constexpr double kPreviewLeft = 250;
constexpr double kPreviewTop = 575;

QString Indexed(const QString& sName, int nIndex) {
    return QStringLiteral("%1_%2").arg(sName).arg(nIndex);
}

void SetTwipsGeometry(QWidget* control, double left, double top, double width, double height) {
    control->setGeometry(Twips::ToRect(left, top, width, height));
}

// A panel: clips its children and draws nothing of its own.
QWidget* NewPanel(QWidget* parent, const QString& sName) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(sName);
    return panel;
}

// A text box of the page: one line, or several when it is tall. It keeps no length limit of its
// own and carries its field name in its tag.
CTextBox* NewTextBox(QWidget* parent, const QString& sName, const QString& sTag, int nHeight,
                     LayoutScale scale) {
    QWidget* widget;
    CTextBox* box;
    if (nHeight >= kTallBox) {
        auto* plain = new QPlainTextEdit(parent);
        widget = plain;
        box = new CTextBox(plain);
    } else {
        auto* line = new QLineEdit(parent);
        line->setMaxLength(std::numeric_limits<int>::max());
        widget = line;
        box = new CTextBox(line);
    }
    widget->setObjectName(sName);
    box->setTag(sTag);
    widget->resize(Twips::ToPixelsX(kBoxWidth * scale.x), Twips::ToPixelsY(nHeight * scale.y));
    return box;
}

// A label above its box; the box is its buddy and takes its caption as its accessible name.
QLabel* NewLabel(QWidget* parent, const QString& sName, const QString& sCaption, CTextBox* box,
                 int nWidth, LayoutScale scale) {
    auto* label = new QLabel(sCaption, parent);
    label->setObjectName(sName);
    label->setBuddy(box->widget());
    label->resize(Twips::ToPixelsX(nWidth * scale.x), Twips::ToPixelsY(kLabelHeight * scale.y));
    // "&&" shows one ampersand on a label with a buddy; the name is the caption as shown.
    QString sShown = sCaption;
    sShown.replace(QStringLiteral("&&"), QStringLiteral("&"));
    box->widget()->setAccessibleName(sShown);
    return label;
}

void SetButtonTip(QAbstractButton* button, const QString& sTip) {
    button->setToolTip(sTip);
    button->setAccessibleName(sTip);
}

} // namespace

SectionPages::SectionPages(QWidget* client, LayoutScale scale) : m_scale(scale) {
    BuildTabs(client);
    for (const CVSections::Section& section : CVSections::All()) {
        BuildSectionPage(section);
        if (section.isList())
            BuildSetButtons(section);
        if (section.bScrolled)
            BuildScrollBar(section);
    }
    // Both the finished move and every step while dragging (tracking is on).
    connect(m_bar, &QScrollBar::valueChanged, this, &SectionPages::ScrollFields);
}

void SectionPages::BuildTabs(QWidget* client) {
    for (int i = 0; i < 2; ++i) {
        auto* line = new QFrame(client);
        line->setObjectName(Indexed(QStringLiteral("lnUnderToolBar"), i));
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(i == 0 ? QFrame::Plain : QFrame::Sunken);
        m_lines.append(line);
    }

    m_tabs = new CSectionTabs(client);
    m_tabs->setObjectName(QStringLiteral("sstEditPages"));
    QStringList captions;
    for (const CVSections::Section& section : CVSections::All())
        captions << section.tabCaptions;
    captions << QCoreApplication::translate("frmMain", "Preview");
    for (int i = 0; i < captions.size(); ++i) {
        auto* page = new QWidget;
        page->setObjectName(Indexed(QStringLiteral("tabPage"), i));
        page->installEventFilter(this);
        m_tabs->addTab(page, captions[i]);
        m_pages.append(page);
        if (i < captions.size() - 1) {
            auto* frame = new QFrame(page);
            frame->setObjectName(Indexed(QStringLiteral("fraEdit"), i));
            frame->setFrameShape(QFrame::NoFrame);
            m_frames.append(frame);
        }
    }
    // The browser view takes this place later (SetPreviewView).
    m_preview = new QWidget(m_pages.last());
    m_preview->setObjectName(QStringLiteral("wbPreview"));
}

void SectionPages::BuildSectionPage(const CVSections::Section& section) {
    SectionControls& controls = m_sections[section.id];
    // A section over two tabs (the contact details) has a panel pair on each, named with the
    // panel's index.
    const int nPanels = section.nSecondPanelFrom < 0 ? 1 : 2;
    for (int nPanel = 0; nPanel < nPanels; ++nPanel) {
        const QString sOuter = QStringLiteral("pb%1Outer").arg(section.sStem);
        const QString sInner = QStringLiteral("pb%1Inner").arg(section.sStem);
        QWidget* outer = NewPanel(m_frames[section.nTab + nPanel],
                                  nPanels == 1 ? sOuter : Indexed(sOuter, nPanel));
        controls.outer.append(outer);
        controls.inner.append(NewPanel(outer, nPanels == 1 ? sInner : Indexed(sInner, nPanel)));
    }
    for (int i = 0; i < section.fields.size(); ++i) {
        const CVSections::Field& field = section.fields.at(i);
        QWidget* inner =
            controls.inner[section.nSecondPanelFrom >= 0 && i >= section.nSecondPanelFrom ? 1 : 0];
        CTextBox* box = NewTextBox(inner, section.BoxName(i), field.sTag, field.nHeight, m_scale);
        controls.boxes.append(box);
        controls.labels.append(NewLabel(inner, section.LabelName(i), field.sCaption, box,
                                        section.nLabelWidth, m_scale));
    }
}

void SectionPages::BuildSetButtons(const CVSections::Section& section) {
    SectionControls& controls = m_sections[section.id];
    QFrame* frame = m_frames[section.nTab];
    for (int i = 1; i <= CVSections::kMaxSets; ++i) {
        auto* button = new QRadioButton(QString::number(i), frame);
        button->setObjectName(section.OptionName(i));
        SetButtonTip(button, section.OptionTip(i));
        button->setGeometry(
            ScaledRect(kOptLeft, kOptTop + kOptStep * (i - 1), kOptWidth, kOptHeight));
        controls.options.append(button);
    }
    controls.add98 = new QPushButton(QCoreApplication::translate("frmMain", "Add"), frame);
    controls.add98->setObjectName(section.AddName(false));
    SetButtonTip(controls.add98, section.AddTip(false));
    controls.remove98 = new QPushButton(QCoreApplication::translate("frmMain", "Remove"), frame);
    controls.remove98->setObjectName(section.RemoveName(false));
    SetButtonTip(controls.remove98, section.RemoveTip());
    controls.addXP = new CJewelButton(QCoreApplication::translate("frmMain", "Add"), frame);
    controls.addXP->setObjectName(section.AddName(true));
    SetButtonTip(controls.addXP, section.AddTip(true));
    controls.removeXP = new CJewelButton(QCoreApplication::translate("frmMain", "Remove"), frame);
    controls.removeXP->setObjectName(section.RemoveName(true));
    SetButtonTip(controls.removeXP, section.RemoveTip());
    // Both kinds stand in the same place; SetAddRemoveBtns shows one of them.
    for (QPushButton* button :
         {static_cast<QPushButton*>(controls.add98), static_cast<QPushButton*>(controls.addXP)})
        button->setGeometry(ScaledRect(kCmdLeft, kCmdTop, kCmdWidth, kCmdHeight));
    for (QPushButton* button : {static_cast<QPushButton*>(controls.remove98),
                                static_cast<QPushButton*>(controls.removeXP)})
        button->setGeometry(ScaledRect(kCmdLeft, kCmdTop + kCmdStep, kCmdWidth, kCmdHeight));
}

void SectionPages::BuildScrollBar(const CVSections::Section& section) {
    m_scrolled = section.id;
    // Lies over the right edge of the referee box, so it is created after it.
    m_bar = new QScrollBar(Qt::Vertical, m_frames[section.nTab]);
    m_bar->setObjectName(QStringLiteral("vscRef"));
    m_bar->setAccessibleName(QCoreApplication::translate("frmMain", "Scroll the referee fields"));
    m_bar->setSingleStep(150);
    m_bar->setPageStep(750);
    m_bar->setRange(80, 2500);
    m_sections[m_scrolled].outer[0]->installEventFilter(this);
    // A box reached with the Tab key below or above the visible part scrolls into view.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { ScrollIntoView(now); });
}

QRect SectionPages::ScaledRect(double left, double top, double width, double height) const {
    return Twips::ToRect(left * m_scale.x, top * m_scale.y, width * m_scale.x, height * m_scale.y);
}

// The tab control lays its pages out when it gets round to it; each page's content is placed
// again whenever its page moves or changes size, so it keeps its place within the tab control.
bool SectionPages::eventFilter(QObject* watched, QEvent* event) {
    // The wheel over the referee fields moves the referee scroll bar.
    if (watched == m_sections[m_scrolled].outer.value(0) && event->type() == QEvent::Wheel &&
        m_bar->isVisible()) {
        QCoreApplication::sendEvent(m_bar, event);
        return true;
    }
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move) {
        const int nTab = m_pages.indexOf(static_cast<QWidget*>(watched));
        if (nTab >= 0)
            PlaceTabContent(nTab);
    }
    return false;
}

void SectionPages::Fit(double dOuterWidth, double dOuterHeight, double dClientTop) {
    // The design's margins and places grow with the layout's scale; what is measured from the
    // window (its size, the client area's top) is taken as it is.
    const double dX = m_scale.x;
    const double dY = m_scale.y;
    m_tabs->SetTabHeightTwips(300 * dY);
    for (int i = 0; i < m_lines.size(); ++i) {
        const double dTop = (i == 0 ? 370 : 360) * dY - dClientTop;
        SetTwipsGeometry(m_lines[i], 0, dTop, dOuterWidth, Twips::PerPixelY());
    }

    const double dTabWidth = dOuterWidth - 100 * dX;
    const double dTabHeight = dOuterHeight - 1175 * dY;
    SetTwipsGeometry(m_tabs, 0, std::max(0.0, 500 * dY - dClientTop), dTabWidth, dTabHeight);

    m_dPreviewWidth = std::min(dTabWidth - 500 * dX, 9900.0 * dX);
    m_dPreviewHeight = dTabHeight - 1100 * dY;
    m_dPageWidth = std::round(dTabWidth - 350 * dX);
    m_dPageHeight = std::round(dTabHeight - 600 * dY);
    for (int i = 0; i < m_pages.size(); ++i)
        PlaceTabContent(i);

    // The panels are laid out in design terms, then scaled.
    const double dDesignPageHeight = m_dPageHeight / dY;
    SetPictureBoxes(qint16(dDesignPageHeight));

    m_bar->setRange(80, 2500);
    m_bar->setValue(m_bar->minimum());
    const QRect outerBox = m_sections[m_scrolled].outer[0]->geometry();
    const int nBarWidth = m_bar->sizeHint().width();
    m_bar->setGeometry(outerBox.right() + 1 - nBarWidth, outerBox.top(), nBarWidth,
                       outerBox.height());
    m_bar->raise();
    m_bar->setVisible(dDesignPageHeight <= 7500);
    // Only the current tab's page shows: the tab control hides the others itself.
}

void SectionPages::PlaceTabContent(int nTab) {
    if (nTab < 0 || nTab >= m_pages.size())
        return;
    // The page's corner within the tab control: the content keeps its place in tab-control
    // terms whatever the height of the tab strip and the pane's border.
    const QPoint corner = m_pages[nTab]->mapTo(m_tabs, QPoint(0, 0));
    const double dCornerLeft = Twips::FromPixelsX(corner.x());
    const double dCornerTop = Twips::FromPixelsY(corner.y());
    if (nTab < m_frames.size()) {
        SetTwipsGeometry(m_frames[nTab], kFrameLeft * m_scale.x - dCornerLeft,
                         kFrameTop * m_scale.y - dCornerTop, m_dPageWidth, m_dPageHeight);
    } else if (m_preview) {
        SetTwipsGeometry(m_preview, kPreviewLeft * m_scale.x - dCornerLeft,
                         kPreviewTop * m_scale.y - dCornerTop, m_dPreviewWidth, m_dPreviewHeight);
    }
}

void SectionPages::SetPictureBoxes(qint16 nPageHeight) {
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

void SectionPages::ResetScroll() {
    m_bar->setValue(m_bar->minimum());
}

void SectionPages::ScrollFields() {
    Guard(kModule, "vscRef_Change", [&] {
        QWidget* inner = m_sections[m_scrolled].inner[0];
        inner->move(inner->x(), -Twips::ToPixelsY(m_bar->value() * m_scale.y));
    });
}

void SectionPages::ScrollIntoView(QWidget* focused) {
    QWidget* outer = m_sections[m_scrolled].outer[0];
    if (!focused || !m_bar->isVisible() || !m_sections[m_scrolled].inner[0]->isAncestorOf(focused))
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
        m_bar->setValue(m_bar->value() + int(std::lround(Twips::FromPixelsY(nShift) / m_scale.y)));
}

void SectionPages::SetPreviewView(QWidget* view) {
    Guard(kModule, "SetPreviewView", [&] {
        if (!view || view == m_preview)
            return;
        view->setParent(m_pages[9]);
        view->setObjectName(QStringLiteral("wbPreview"));
        delete m_preview;
        m_preview = view;
        PlaceTabContent(9);
        view->show();
    });
}

QList<CTextBox*> SectionPages::SpelledBoxes() const {
    QList<CTextBox*> prose;
    for (const CVSections::Section& section : CVSections::All())
        for (int i = 0; i < Of(section.id).boxes.size(); ++i)
            if (section.fields.value(i).bSpelled)
                prose << Of(section.id).boxes.at(i);
    return prose;
}

void SectionPages::ShowBox(CVSections::Id id, int nBox) {
    const CVSections::Section& section = CVSections::Of(id);
    int nTab = section.nTab;
    if (section.nSecondPanelFrom >= 0 && nBox >= section.nSecondPanelFrom)
        ++nTab;
    m_tabs->setCurrentIndex(nTab);
    if (CTextBox* box = Of(id).boxes.value(nBox < 0 ? 0 : nBox)) {
        box->setFocus();
        box->setSelStart(int(box->text().size()));
    }
}

void SectionPages::FitWindow(QMainWindow* window, QWidget* client) {
    const bool bUpdates = client->updatesEnabled();
    const auto resume = qScopeGuard([&] { client->setUpdatesEnabled(bUpdates); });
    // The window's own layout places the central widget; make sure it has before measuring.
    if (window->layout())
        window->layout()->activate();
    client->setUpdatesEnabled(false);
    // The layout measures from the top of the area under the menu bar; the toolbar may stand
    // in that area outside the central widget.
    int nMenuBottom = 0;
    if (QWidget* menu = window->menuWidget(); menu && !menu->isHidden())
        nMenuBottom = menu->geometry().bottom() + 1;
    const QSize outer = window->frameGeometry().size();
    Fit(Twips::FromPixelsX(outer.width()), Twips::FromPixelsY(outer.height()),
        Twips::FromPixelsY(client->geometry().top() - nMenuBottom));
}
