// The main window's construction: the tab control, its ten pages and every section control.
#include "shell/frmMain.h"

#include "document/CCVDOM.h"
#include "platform/ErrorHandling.h"
#include "platform/gui/Twips.h"
// The editors' full types: the constructor must be able to release them if it fails.
#include "sections/CEduCtrls.h"
#include "sections/CEmpCtrls.h"
#include "sections/CIntCtrls.h"
#include "sections/CJewelButton.h"
#include "sections/CObjCtrls.h"
#include "sections/CPersonalCtrls.h"
#include "sections/CRefCtrls.h"
#include "sections/CRfenceCtrls.h"
#include "sections/CSkillCtrls.h"
#include "sections/CTextBox.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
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
// Boxes whose width the editors leave as designed, and the labels' design size.
constexpr int kBoxWidth = 5900;
constexpr int kLabelWidth = 2500;
constexpr int kLabelHeight = 200;
constexpr int kLineHeight = 325;
// Boxes at least this tall hold several lines.
constexpr int kTallBox = 725;

const char* const kOrdinals[] = {"first", "second", "third", "fourth", "fifth", "sixth"};

QString Indexed(const char* sName, int nIndex) {
    return QStringLiteral("%1_%2").arg(QLatin1String(sName)).arg(nIndex);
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
                     int nWidth = kBoxWidth) {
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
    widget->resize(Twips::ToPixelsX(nWidth), Twips::ToPixelsY(nHeight));
    return box;
}

// A label above its box; the box is its buddy and takes its caption as its accessible name.
QLabel* NewLabel(QWidget* parent, const QString& sName, const QString& sCaption, CTextBox* box,
                 int nWidth = kLabelWidth) {
    auto* label = new QLabel(sCaption, parent);
    label->setObjectName(sName);
    label->setBuddy(box->widget());
    label->resize(Twips::ToPixelsX(nWidth), Twips::ToPixelsY(kLabelHeight));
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
    BuildPages();
    BuildCommandBars();
    ConnectSectionHandlers();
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
        line->setObjectName(Indexed("lnUnderToolBar", i));
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(i == 0 ? QFrame::Plain : QFrame::Sunken);
        lnUnderToolBar.append(line);
    }

    sstEditPages = new CSectionTabs(m_pClient);
    sstEditPages->setObjectName(QStringLiteral("sstEditPages"));
    // The pages are measured in twips for the classic 8-point dialog font; a sans face of that
    // visual size keeps every caption inside its 2500-twip label and all ten tabs in one strip.
    QFont pageFont(QStringLiteral("Liberation Sans"));
    pageFont.setStyleHint(QFont::SansSerif);
    pageFont.setPointSizeF(7.5);
    sstEditPages->setFont(pageFont);
    const QString captions[] = {
        QStringLiteral("Name, DOB, Address"), QStringLiteral("Contact Details"),
        QStringLiteral("Objective"),          QStringLiteral("Education"),
        QStringLiteral("Employment"),         QStringLiteral("Skills"),
        QStringLiteral("Interests"),          QStringLiteral("Referees"),
        QStringLiteral("References"),         QStringLiteral("Preview")};
    for (int i = 0; i < 10; ++i) {
        auto* page = new QWidget;
        page->setObjectName(Indexed("tabPage", i));
        page->installEventFilter(this);
        sstEditPages->addTab(page, captions[i]);
        m_tabPages.append(page);
        if (i < 9) {
            auto* frame = new QFrame(page);
            frame->setObjectName(Indexed("fraEdit", i));
            frame->setFrameShape(QFrame::NoFrame);
            fraEdit.append(frame);
        }
    }
    // The browser view takes this place later (SetPreviewView).
    wbPreview = new QWidget(m_tabPages[9]);
    wbPreview->setObjectName(QStringLiteral("wbPreview"));

    BuildPersonalPages();
    BuildObjPage();
    BuildEduPage();
    BuildEmpPage();
    BuildSkillPage();
    BuildIntPage();
    BuildRefPage();
    BuildRfencePage();
}

void frmMain::BuildPersonalPages() {
    static const char* const tags[] = {"name",     "dob",       "address1",  "address2", "address3",
                                       "address4", "homephone", "workphone", "mobile",   "email"};
    static const char* const captions[] = {
        "Name:",           "Date of Birth:",  "Address Line 1:", "Address Line 2:",
        "Address Line 3:", "Address Line 4:", "Home Phone No:",  "Work Phone No:",
        "Mobile:",         "Email Address:"};
    for (int nPanel = 0; nPanel < 2; ++nPanel) {
        pbPersonalOuter.append(NewPanel(fraEdit[nPanel], Indexed("pbPersonalOuter", nPanel)));
        pbPersonalInner.append(
            NewPanel(pbPersonalOuter[nPanel], Indexed("pbPersonalInner", nPanel)));
    }
    // Name, date of birth and the address lines on tab 0; phones, mobile and e-mail on tab 1.
    for (int i = 0; i < 10; ++i) {
        QWidget* inner = pbPersonalInner[i < 6 ? 0 : 1];
        CTextBox* box =
            NewTextBox(inner, Indexed("txtPersonal", i), QLatin1String(tags[i]), kLineHeight);
        txtPersonal.append(box);
        lblPersonal.append(
            NewLabel(inner, Indexed("lblPersonal", i), QLatin1String(captions[i]), box));
    }
}

void frmMain::BuildObjPage() {
    pbObjOuter = NewPanel(fraEdit[2], QStringLiteral("pbObjOuter"));
    pbObjInner = NewPanel(pbObjOuter, QStringLiteral("pbObjInner"));
    txtObj = NewTextBox(pbObjInner, QStringLiteral("txtObj"), QStringLiteral("objective"), 725);
    lblObj =
        NewLabel(pbObjInner, QStringLiteral("lblObj"), QStringLiteral("Career Objective:"), txtObj);
}

void frmMain::BuildSetButtons(QFrame* frame, const QString& sShort, const QString& sItem,
                              const QString& sAdd98Tip, QList<QRadioButton*>& opt,
                              QPushButton*& add98, QPushButton*& remove98, CJewelButton*& addXP,
                              CJewelButton*& removeXP) {
    for (int i = 1; i <= 6; ++i) {
        auto* button = new QRadioButton(QString::number(i), frame);
        button->setObjectName(QStringLiteral("opt%1Set_%2").arg(sShort).arg(i));
        QString sTip = QStringLiteral("View %1 %2").arg(QLatin1String(kOrdinals[i - 1]), sItem);
        // The second education button's tooltip ends with a full stop, as designed.
        if (sShort == QLatin1String("Edu") && i == 2)
            sTip += QLatin1Char('.');
        SetButtonTip(button, sTip);
        SetTwipsGeometry(button, kOptLeft, kOptTop + kOptStep * (i - 1), kOptWidth, kOptHeight);
        opt.append(button);
    }
    const QString sAddTip = QStringLiteral("Add %1").arg(sItem);
    const QString sRemoveTip = QStringLiteral("Remove last %1").arg(sItem);

    add98 = new QPushButton(QStringLiteral("Add"), frame);
    add98->setObjectName(QStringLiteral("cmd%1Add98").arg(sShort));
    SetButtonTip(add98, sAdd98Tip.isEmpty() ? sAddTip : sAdd98Tip);
    remove98 = new QPushButton(QStringLiteral("Remove"), frame);
    remove98->setObjectName(QStringLiteral("cmd%1Remove98").arg(sShort));
    SetButtonTip(remove98, sRemoveTip);
    addXP = new CJewelButton(QStringLiteral("Add"), frame);
    addXP->setObjectName(QStringLiteral("cmd%1AddXP").arg(sShort));
    SetButtonTip(addXP, sAddTip);
    removeXP = new CJewelButton(QStringLiteral("Remove"), frame);
    removeXP->setObjectName(QStringLiteral("cmd%1RemoveXP").arg(sShort));
    SetButtonTip(removeXP, sRemoveTip);
    // Both kinds stand in the same place; SetAddRemoveBtns shows one of them.
    for (QPushButton* button : {static_cast<QPushButton*>(add98), static_cast<QPushButton*>(addXP)})
        SetTwipsGeometry(button, kCmdLeft, kCmdTop, kCmdWidth, kCmdHeight);
    for (QPushButton* button :
         {static_cast<QPushButton*>(remove98), static_cast<QPushButton*>(removeXP)})
        SetTwipsGeometry(button, kCmdLeft, kCmdTop + kCmdStep, kCmdWidth, kCmdHeight);
}

void frmMain::BuildEduPage() {
    static const char* const tags[] = {"qualification", "institution", "dates", "comments"};
    static const char* const captions[] = {
        "Qualification gained:", "University or Educational Institution:",
        "Dates Attended - eg. 1996 -1999:", "Comments:"};
    pbEduOuter = NewPanel(fraEdit[3], QStringLiteral("pbEduOuter"));
    pbEduInner = NewPanel(pbEduOuter, QStringLiteral("pbEduInner"));
    for (int i = 0; i < 4; ++i) {
        CTextBox* box = NewTextBox(pbEduInner, Indexed("txtEdu", i), QLatin1String(tags[i]),
                                   i == 3 ? 725 : kLineHeight);
        txtEdu.append(box);
        lblEdu.append(NewLabel(pbEduInner, Indexed("lblEdu", i), QLatin1String(captions[i]), box));
    }
    BuildSetButtons(fraEdit[3], QStringLiteral("Edu"), QStringLiteral("'Education' set"),
                    QStringLiteral("Add an 'Education' set"), optEduSet, cmdEduAdd98,
                    cmdEduRemove98, cmdEduAddXP, cmdEduRemoveXP);
}

void frmMain::BuildEmpPage() {
    static const char* const tags[] = {"position", "employer", "dates", "duties", "comments"};
    static const char* const captions[] = {
        "Position:", "Employer's Name:", "Dates Employed: - eg. 1996 - 1999",
        "Duties && Responsibilities:", "Comments:"};
    static const int heights[] = {kLineHeight, kLineHeight, kLineHeight, 1075, 725};
    pbEmpOuter = NewPanel(fraEdit[4], QStringLiteral("pbEmpOuter"));
    pbEmpInner = NewPanel(pbEmpOuter, QStringLiteral("pbEmpInner"));
    for (int i = 0; i < 5; ++i) {
        CTextBox* box =
            NewTextBox(pbEmpInner, Indexed("txtEmp", i), QLatin1String(tags[i]), heights[i]);
        txtEmp.append(box);
        lblEmp.append(NewLabel(pbEmpInner, Indexed("lblEmp", i), QLatin1String(captions[i]), box));
    }
    BuildSetButtons(fraEdit[4], QStringLiteral("Emp"), QStringLiteral("'Employment' set"),
                    QString(), optEmpSet, cmdEmpAdd98, cmdEmpRemove98, cmdEmpAddXP, cmdEmpRemoveXP);
}

void frmMain::BuildSkillPage() {
    pbSkillOuter = NewPanel(fraEdit[5], QStringLiteral("pbSkillOuter"));
    pbSkillInner = NewPanel(pbSkillOuter, QStringLiteral("pbSkillInner"));
    // Childless entries: the editor ignores the tag; it names the element all the same.
    txtSkill =
        NewTextBox(pbSkillInner, QStringLiteral("txtSkill"), QStringLiteral("skill"), kLineHeight);
    lblSkill =
        NewLabel(pbSkillInner, QStringLiteral("lblSkill"), QStringLiteral("Skill:"), txtSkill);
    BuildSetButtons(fraEdit[5], QStringLiteral("Skill"), QStringLiteral("'Skill'"), QString(),
                    optSkillSet, cmdSkillAdd98, cmdSkillRemove98, cmdSkillAddXP, cmdSkillRemoveXP);
}

void frmMain::BuildIntPage() {
    pbIntOuter = NewPanel(fraEdit[6], QStringLiteral("pbIntOuter"));
    pbIntInner = NewPanel(pbIntOuter, QStringLiteral("pbIntInner"));
    txtInt =
        NewTextBox(pbIntInner, QStringLiteral("txtInt"), QStringLiteral("interest"), kLineHeight);
    lblInt = NewLabel(pbIntInner, QStringLiteral("lblInt"), QStringLiteral("Interest:"), txtInt);
    BuildSetButtons(fraEdit[6], QStringLiteral("Int"), QStringLiteral("'Interest'"), QString(),
                    optIntSet, cmdIntAdd98, cmdIntRemove98, cmdIntAddXP, cmdIntRemoveXP);
}

void frmMain::BuildRefPage() {
    static const char* const tags[] = {"name",     "title", "organization", "address1", "address2",
                                       "address3", "phone", "email",        "comments"};
    static const char* const captions[] = {
        "Name:",           "Title:",     "Organization:", "Address Line 1:", "Address Line 2:",
        "Address Line 3:", "Phone/Fax:", "Email:",        "Comments:"};
    pbRefOuter = NewPanel(fraEdit[7], QStringLiteral("pbRefOuter"));
    pbRefInner = NewPanel(pbRefOuter, QStringLiteral("pbRefInner"));
    for (int i = 0; i < 9; ++i) {
        CTextBox* box = NewTextBox(pbRefInner, Indexed("txtRef", i), QLatin1String(tags[i]),
                                   i == 8 ? 725 : kLineHeight);
        txtRef.append(box);
        lblRef.append(NewLabel(pbRefInner, Indexed("lblRef", i), QLatin1String(captions[i]), box));
    }
    BuildSetButtons(fraEdit[7], QStringLiteral("Ref"), QStringLiteral("'Reference' set"), QString(),
                    optRefSet, cmdRefAdd98, cmdRefRemove98, cmdRefAddXP, cmdRefRemoveXP);
    // Lies over the right edge of the referee box, so it is created after it.
    vscRef = new QScrollBar(Qt::Vertical, fraEdit[7]);
    vscRef->setObjectName(QStringLiteral("vscRef"));
    vscRef->setAccessibleName(QStringLiteral("Scroll the referee fields"));
    vscRef->setSingleStep(150);
    vscRef->setPageStep(750);
    vscRef->setRange(80, 2500);
    pbRefOuter->installEventFilter(this);
    // A box reached with the Tab key below or above the visible part scrolls into view.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { ScrollRefereeIntoView(now); });
}

void frmMain::BuildRfencePage() {
    pbRfenceOuter = NewPanel(fraEdit[8], QStringLiteral("pbRfenceOuter"));
    pbRfenceInner = NewPanel(pbRfenceOuter, QStringLiteral("pbRfenceInner"));
    txtRfence = NewTextBox(pbRfenceInner, QStringLiteral("txtRfence"), QStringLiteral("references"),
                           kLineHeight);
    lblRfence = NewLabel(
        pbRfenceInner, QStringLiteral("lblRfence"),
        QStringLiteral("Reference message - eg. Written references are available on request."),
        txtRfence, 5500);
}

void frmMain::m_oCVDOM_OnDOMChange() {
    Guard("frmMain", "m_oCVDOM_OnDOMChange", [&] {
        m_bChanged = true;
        SetFormCaption(m_sProjectPath, true);
    });
}

// "Unsaved project" for a project without a file; the changed mark only for a named one.
void frmMain::SetFormCaption(const QString& sPath, bool bChanged) {
    Guard("frmMain", "SetFormCaption", [&] {
        const int nSlash =
            std::max(sPath.lastIndexOf(QLatin1Char('/')), sPath.lastIndexOf(QLatin1Char('\\')));
        const QString sName = sPath.mid(nSlash + 1);
        const QString sProgram = QStringLiteral("Quillo CV Resume");
        if (sName.isEmpty())
            setWindowTitle(QStringLiteral("Unsaved project - ") + sProgram);
        else if (bChanged)
            setWindowTitle(sName + QStringLiteral("*- ") + sProgram);
        else
            setWindowTitle(sName + QStringLiteral("  - ") + sProgram);
    });
}
