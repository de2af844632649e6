// The main window: the tab pages of the CV sections and the preview, and the project's state.
#pragma once

#include "shell/CSectionTabs.h"

#include <QList>
#include <QMainWindow>
#include <QString>
#include <memory>

class CCVDOM;
class CEduCtrls;
class CEmpCtrls;
class CIntCtrls;
class CJewelButton;
class CObjCtrls;
class CPersonalCtrls;
class CRefCtrls;
class CRegistry;
class CRfenceCtrls;
class CSkillCtrls;
class CTextBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

// The window is split over several files: frmMain.cpp (construction of the pages),
// frmMain_Sections.cpp (the section editors and their controls' handlers),
// frmMain_Layout.cpp (resizing), and the start-up, project-command and menu files.
class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // What tests and the other windows may read.
    CCVDOM* Document() const { return m_oCVDOM.get(); }
    bool IsChanged() const { return m_bChanged; }
    // The newer-style flag; takes effect for editors created after it is set.
    void SetXPStyle(bool bIsXP) { m_bIsXP = bIsXP; }

    // ---- section wiring ----
    // One procedure per section: a fresh editor bound to the section's controls.
    void NewPersonalCtrls();
    void NewObjCtrls();
    void NewEduCtrls();
    void NewEmpCtrls();
    void NewSkillCtrls();
    void NewIntCtrls();
    void NewRefCtrls();
    void NewRfenceCtrls();
    // Shows the newer-style or the plain Add and Remove buttons, as m_bIsXP says.
    void SetAddRemoveBtns();
    // A new document from the empty template and the eight editors in the order the New
    // command uses. Stands in until the project commands take over project set-up.
    void SetUpNewProject();

    // ---- layout ----
    void Form_Resize();
    void SetPictureBoxes(qint16 nPageHeight);
    // Puts the browser view in place of the preview placeholder (the window owns it then).
    void SetPreviewView(QWidget* view);

    // The document's change event: the project now holds unsaved changes.
    void m_oCVDOM_OnDOMChange();
    // The window title (path, changed). The commands engineer owns its final form.
    void SetFormCaption(const QString& sPath, bool bChanged);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Construction of the pages (frmMain.cpp).
    void BuildPages();
    void BuildPersonalPages();
    void BuildObjPage();
    void BuildEduPage();
    void BuildEmpPage();
    void BuildSkillPage();
    void BuildIntPage();
    void BuildRefPage();
    void BuildRfencePage();
    void ConnectSectionHandlers();
    void BuildSetButtons(QFrame* frame, const QString& sShort, const QString& sItem,
                         const QString& sAdd98Tip, QList<QRadioButton*>& opt, QPushButton*& add98,
                         QPushButton*& remove98, CJewelButton*& addXP, CJewelButton*& removeXP);

    // Layout helpers (frmMain_Layout.cpp).
    // Places tab nTab's frame (or the preview) at its position within the tab control.
    void PlaceTabContent(int nTab);
    // Twips from the top of the window's area under the menu bar to the top of m_pClient.
    double ClientTopTwips() const;
    // Scrolls the referee fields so that the box taking the focus, with its label, shows.
    void ScrollRefereeIntoView(QWidget* focused);

    // Handlers of the section controls (frmMain_Sections.cpp).
    void cmdEduAdd98_Click();
    void cmdEduAddXP_Click();
    void cmdEmpAdd98_Click();
    void cmdEmpAddXP_Click();
    void cmdSkillAdd98_Click();
    void cmdSkillAddXP_Click();
    void cmdIntAdd98_Click();
    void cmdIntAddXP_Click();
    void cmdRefAdd98_Click();
    void cmdRefAddXP_Click();
    void cmdEduRemove98_Click();
    void cmdEduRemoveXP_Click();
    void cmdEmpRemove98_Click();
    void cmdEmpRemoveXP_Click();
    void cmdSkillRemove98_Click();
    void cmdSkillRemoveXP_Click();
    void cmdIntRemove98_Click();
    void cmdIntRemoveXP_Click();
    void cmdRefRemove98_Click();
    void cmdRefRemoveXP_Click();
    void optEduSet_Click(int Index);
    void optEmpSet_Click(int Index);
    void optSkillSet_Click(int Index);
    void optIntSet_Click(int Index);
    void optRefSet_Click(int Index);
    void txtPersonal_Change(int Index);
    void txtEdu_Change(int Index);
    void txtEmp_Change(int Index);
    void txtRef_Change(int Index);
    void txtSkill_Change();
    void txtInt_Change();
    void txtObj_Change();
    void txtRfence_Change();
    void vscRef_Change();

    // ---- project state ----
    bool m_bChanged = false;
    bool m_bHasFile = false;
    QString m_sProjectPath;
    QString m_sTempPath;
    bool m_bLoadingGUI = false;
    bool m_bLoadingSet = false;
    bool m_bIsXP = true;
    bool m_bWordInstalled = false;
    bool m_bStylesOn = false;
    bool m_bFontsOn = false;
    bool m_bFontChosen = false;
    qint16 m_nMRULast = -1;
    qint32 m_hHelpWnd = 0;
    QString m_sPrintBackground;
    // Created and released by start-up and shut-down; may be null.
    CRegistry* m_oReg = nullptr;
    std::unique_ptr<CCVDOM> m_oCVDOM;
    std::unique_ptr<CPersonalCtrls> m_oPersonalCtrls;
    std::unique_ptr<CObjCtrls> m_oObjCtrls;
    std::unique_ptr<CEduCtrls> m_oEduCtrls;
    std::unique_ptr<CEmpCtrls> m_oEmpCtrls;
    std::unique_ptr<CSkillCtrls> m_oSkillCtrls;
    std::unique_ptr<CIntCtrls> m_oIntCtrls;
    std::unique_ptr<CRefCtrls> m_oRefCtrls;
    std::unique_ptr<CRfenceCtrls> m_oRfenceCtrls;

    // ---- controls (object names as in the window's design, e.g. "txtEdu_2") ----
    QWidget* m_pClient = nullptr;         // the central widget; the tab control stands in it
    QList<QFrame*> lnUnderToolBar;        // 0 and 1
    CSectionTabs* sstEditPages = nullptr; // a QTabWidget
    QList<QFrame*> fraEdit;               // 0 to 8
    QWidget* wbPreview = nullptr;
    QList<QWidget*> m_tabPages; // the page widget of each of the ten tabs
    // Sizes that Form_Resize last gave the frames and the preview, in twips.
    double m_dPageWidth = 0, m_dPageHeight = 0, m_dPreviewWidth = 0, m_dPreviewHeight = 0;

    QList<QWidget*> pbPersonalOuter, pbPersonalInner; // 0 and 1
    QWidget *pbObjOuter = nullptr, *pbObjInner = nullptr;
    QWidget *pbEduOuter = nullptr, *pbEduInner = nullptr;
    QWidget *pbEmpOuter = nullptr, *pbEmpInner = nullptr;
    QWidget *pbSkillOuter = nullptr, *pbSkillInner = nullptr;
    QWidget *pbIntOuter = nullptr, *pbIntInner = nullptr;
    QWidget *pbRefOuter = nullptr, *pbRefInner = nullptr;
    QWidget *pbRfenceOuter = nullptr, *pbRfenceInner = nullptr;
    QScrollBar* vscRef = nullptr;

    QList<CTextBox*> txtPersonal, txtEdu, txtEmp, txtRef;
    CTextBox *txtObj = nullptr, *txtSkill = nullptr, *txtInt = nullptr, *txtRfence = nullptr;
    QList<QLabel*> lblPersonal, lblEdu, lblEmp, lblRef;
    QLabel *lblObj = nullptr, *lblSkill = nullptr, *lblInt = nullptr, *lblRfence = nullptr;
    // Element 0 is option button 1.
    QList<QRadioButton*> optEduSet, optEmpSet, optSkillSet, optIntSet, optRefSet;
    QPushButton *cmdEduAdd98 = nullptr, *cmdEduRemove98 = nullptr;
    QPushButton *cmdEmpAdd98 = nullptr, *cmdEmpRemove98 = nullptr;
    QPushButton *cmdSkillAdd98 = nullptr, *cmdSkillRemove98 = nullptr;
    QPushButton *cmdIntAdd98 = nullptr, *cmdIntRemove98 = nullptr;
    QPushButton *cmdRefAdd98 = nullptr, *cmdRefRemove98 = nullptr;
    CJewelButton *cmdEduAddXP = nullptr, *cmdEduRemoveXP = nullptr;
    CJewelButton *cmdEmpAddXP = nullptr, *cmdEmpRemoveXP = nullptr;
    CJewelButton *cmdSkillAddXP = nullptr, *cmdSkillRemoveXP = nullptr;
    CJewelButton *cmdIntAddXP = nullptr, *cmdIntRemoveXP = nullptr;
    CJewelButton *cmdRefAddXP = nullptr, *cmdRefRemoveXP = nullptr;

    // ---- commands engineer: start-up, project commands, menus, toolbar ----
    // (Give every declaration here its own access specifier; this block ends the class.)
    // ---- end of commands engineer's block ----
};
