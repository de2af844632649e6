// The main window's construction: the tab control, its ten pages and every section control.
#include "shell/frmMain.h"

#include "document/CCVDOM.h"
#include "document/RecoveryStore.h"
#include "platform/ErrorHandling.h"
#include "platform/gui/MinMax.h"
#include "platform/gui/Twips.h"
#include "sections/BoxSpelling.h"
#include "sections/CJewelButton.h"
#include "sections/HistoryCommands.h"
#include "sections/SpellChecker.h"
// The editors' full type: the constructor must be able to release them if it fails.
#include "sections/CTextBox.h"
#include "sections/SectionEditor.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <limits>

namespace {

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

QString Indexed(const QString& sName, int nIndex) {
    return QStringLiteral("%1_%2").arg(sName).arg(nIndex);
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

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmMain"));
    // The pages take the application's font; the layout grows from its design to hold it.
    m_scale = ScaleFor(font());
    MinMax::SetScale(m_scale.x, m_scale.y);
    BuildPages();
    BuildCommandBars();
    BuildHistoryCommands();
    ConnectSectionHandlers();
    SetUpFileDrop();
    Form_Resize();
    // Loading the window: its initialisation, then its load, which starts the first new
    // project. The button kind is chosen on the first activation.
    Form_Initialize();
    Form_Load();
}

void frmMain::BuildPages() {
    m_pClient = new QWidget(this);
    m_pClient->setObjectName(QStringLiteral("frmMainClient"));
    setCentralWidget(m_pClient);

    for (int i = 0; i < 2; ++i) {
        auto* line = new QFrame(m_pClient);
        line->setObjectName(Indexed(QStringLiteral("lnUnderToolBar"), i));
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(i == 0 ? QFrame::Plain : QFrame::Sunken);
        lnUnderToolBar.append(line);
    }

    sstEditPages = new CSectionTabs(m_pClient);
    sstEditPages->setObjectName(QStringLiteral("sstEditPages"));
    QStringList captions;
    for (const CVSections::Section& section : CVSections::All())
        captions << section.tabCaptions;
    captions << QStringLiteral("Preview");
    for (int i = 0; i < captions.size(); ++i) {
        auto* page = new QWidget;
        page->setObjectName(Indexed(QStringLiteral("tabPage"), i));
        page->installEventFilter(this);
        sstEditPages->addTab(page, captions[i]);
        m_tabPages.append(page);
        if (i < captions.size() - 1) {
            auto* frame = new QFrame(page);
            frame->setObjectName(Indexed(QStringLiteral("fraEdit"), i));
            frame->setFrameShape(QFrame::NoFrame);
            fraEdit.append(frame);
        }
    }
    // The browser view takes this place later (SetPreviewView).
    wbPreview = new QWidget(m_tabPages.last());
    wbPreview->setObjectName(QStringLiteral("wbPreview"));

    for (const CVSections::Section& section : CVSections::All()) {
        BuildSectionPage(section);
        if (section.isList())
            BuildSetButtons(section);
        if (section.bScrolled)
            BuildRefereeScrollBar(section);
    }
}

void frmMain::BuildSectionPage(const CVSections::Section& section) {
    SectionControls& controls = m_sections[section.id];
    // A section over two tabs (the contact details) has a panel pair on each, named with the
    // panel's index.
    const int nPanels = section.nSecondPanelFrom < 0 ? 1 : 2;
    for (int nPanel = 0; nPanel < nPanels; ++nPanel) {
        const QString sOuter = QStringLiteral("pb%1Outer").arg(section.sStem);
        const QString sInner = QStringLiteral("pb%1Inner").arg(section.sStem);
        QWidget* outer = NewPanel(fraEdit[section.nTab + nPanel],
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

void frmMain::BuildSetButtons(const CVSections::Section& section) {
    SectionControls& controls = m_sections[section.id];
    QFrame* frame = fraEdit[section.nTab];
    for (int i = 1; i <= CVSections::kMaxSets; ++i) {
        auto* button = new QRadioButton(QString::number(i), frame);
        button->setObjectName(section.OptionName(i));
        SetButtonTip(button, section.OptionTip(i));
        button->setGeometry(
            ScaledRect(kOptLeft, kOptTop + kOptStep * (i - 1), kOptWidth, kOptHeight));
        controls.options.append(button);
    }
    controls.add98 = new QPushButton(QStringLiteral("Add"), frame);
    controls.add98->setObjectName(section.AddName(false));
    SetButtonTip(controls.add98, section.AddTip(false));
    controls.remove98 = new QPushButton(QStringLiteral("Remove"), frame);
    controls.remove98->setObjectName(section.RemoveName(false));
    SetButtonTip(controls.remove98, section.RemoveTip());
    controls.addXP = new CJewelButton(QStringLiteral("Add"), frame);
    controls.addXP->setObjectName(section.AddName(true));
    SetButtonTip(controls.addXP, section.AddTip(true));
    controls.removeXP = new CJewelButton(QStringLiteral("Remove"), frame);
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

void frmMain::BuildRefereeScrollBar(const CVSections::Section& section) {
    m_scrolled = section.id;
    // Lies over the right edge of the referee box, so it is created after it.
    vscRef = new QScrollBar(Qt::Vertical, fraEdit[section.nTab]);
    vscRef->setObjectName(QStringLiteral("vscRef"));
    vscRef->setAccessibleName(QStringLiteral("Scroll the referee fields"));
    vscRef->setSingleStep(150);
    vscRef->setPageStep(750);
    vscRef->setRange(80, 2500);
    m_sections[m_scrolled].outer[0]->installEventFilter(this);
    // A box reached with the Tab key below or above the visible part scrolls into view.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { ScrollRefereeIntoView(now); });
}

void frmMain::m_oCVDOM_OnDOMChange() {
    Guard("frmMain", "m_oCVDOM_OnDOMChange", [&] {
        m_bChanged = true;
        SetFormCaption(m_file.Path(), true);
        // The recovery copy follows the last change by a quiet spell.
        m_recovery.ChangeMade();
        PagesChanged();
    });
}

// "Unsaved project" for a project without a file; the changed mark only for a named one.
void frmMain::SetFormCaption(const QString& sPath, bool bChanged) {
    Guard("frmMain", "SetFormCaption", [&] {
        const QString sName = ProjectFile::ShownName(sPath);
        const QString sProgram = QStringLiteral("Quillo CV Resume");
        if (sName.isEmpty())
            setWindowTitle(QStringLiteral("Unsaved project - ") + sProgram);
        else if (bChanged)
            setWindowTitle(sName + QStringLiteral("*- ") + sProgram);
        else
            setWindowTitle(sName + QStringLiteral("  - ") + sProgram);
    });
}
