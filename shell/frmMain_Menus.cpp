// The main window's commands: what each menu item and toolbar button calls, and the tabs.
#include "shell/frmMain.h"

#include "shell/CSectionTabs.h"

#include "platform/ErrorHandling.h"
#include "sections/BoxClipboard.h"
#include "sections/CTextBox.h"
#include "shell/CommandBars.h"
#include "shell/LookLists.h"
#include "shell/SectionPages.h"

#include <QComboBox>

namespace {
const char* const kModule = "frmMain";
} // namespace

void frmMain::BuildCommandBars() {
    const CommandBars::Slots commands = {
        {QStringLiteral("mnuOpenCVProject"), [this] { mnuOpenCVProject_Click(); }},
        {QStringLiteral("mnuNewCVProject"), [this] { mnuNewCVProject_Click(); }},
        {QStringLiteral("mnuSaveCVProjectAs"), [this] { mnuSaveCVProjectAs_Click(); }},
        {QStringLiteral("mnuSaveCVProject"), [this] { mnuSaveCVProject_Click(); }},
        {QStringLiteral("mnuImportJsonResume"), [this] { ImportJsonResumeRequested(); }},
        {QStringLiteral("mnuExportJsonResume"), [this] { ExportJsonResumeRequested(); }},
        {QStringLiteral("mnuPrint"), [this] { mnuPrint_Click(); }},
        {QStringLiteral("mnuPrintSetUp"), [this] { mnuPrintSetUp_Click(); }},
        {QStringLiteral("mnuPrintPreview"), [this] { PrintPreviewRequested(); }},
        {QStringLiteral("mnuExit"), [this] { mnuExit_Click(); }},
        {QStringLiteral("mnCut"), [this] { mnCut_Click(); }},
        {QStringLiteral("mnCopy"), [this] { mnCopy_Click(); }},
        {QStringLiteral("mnPaste"), [this] { mnPaste_Click(); }},
        {QStringLiteral("mnPreferences"), [this] { mnPreferences_Click(); }},
        {QStringLiteral("mnuHelpContents"), [this] { mnuHelpContents_Click(); }},
        {QStringLiteral("mnuContactUs"), [this] { mnuContactUs_Click(); }},
        {QStringLiteral("mnuHelpAbout"), [this] { mnuHelpAbout_Click(); }},
        {QStringLiteral("ExportWeb"), [this] { WebExportRequested(); }},
        {QStringLiteral("ExportNotepad"), [this] { NotepadExportRequested(); }},
        {QStringLiteral("ExportWord"), [this] { WordExportRequested(); }},
        {QStringLiteral("ExportPDF"), [this] { PdfExportRequested(); }},
    };
    m_bars = new CommandBars(this, commands, m_scale.x);
    m_bars->KeepSelections(m_pClient);
    m_recentFiles.Attach(m_bars->RecentFilesMenu(), m_bars->Item(QStringLiteral("mnuMRU_0")));
    connect(&m_recentFiles, &RecentFiles::chosen, this, &frmMain::mnuMRU_Click);
    m_lists = std::make_unique<LookLists>(
        LookLists::Lists{m_bars->Styles(), m_bars->Fonts(), m_bars->Accents(), m_bars->Languages()},
        m_preview);
    const auto changed = &QComboBox::currentIndexChanged;
    connect(m_bars->Styles(), changed, this, [this] { cmbStyles_Click(); });
    connect(m_bars->Fonts(), changed, this, [this] { cmbFonts_Click(); });
    connect(m_bars->Accents(), changed, this, [this] { cmbAccents_Click(); });
    connect(m_bars->Languages(), changed, this, [this] { cmbLanguages_Click(); });
    connect(sstEditPages, &QTabWidget::currentChanged, this, [this](int nIndex) {
        const int nPrevious = m_nShownTab;
        m_nShownTab = nIndex;
        sstEditPages_Click(qint16(nPrevious));
    });
}

void frmMain::tlbMain_ButtonClick(QAction* Button) {
    Guard(kModule, "tlbMain_ButtonClick", [&] { m_bars->PressButton(Button); });
}

void frmMain::CutCopyPaste(qint16 nAction) {
    Guard(kModule, "CutCopyPaste", [&] { BoxClipboard::Apply(focusWidget(), nAction); });
}

QWidget* frmMain::TabFocusControl(int nTab) const {
    if (nTab == sstEditPages->count() - 1)
        return m_bars->Styles();
    for (const CVSections::Section& section : CVSections::All()) {
        const int nPanel = nTab - section.nTab;
        if (nPanel < 0 || nPanel >= section.panels.size())
            continue;
        const CTextBox* box =
            m_pages->Of(section.id).boxes.value(section.panels.at(nPanel).nFocusBox);
        return box ? box->widget() : nullptr;
    }
    return nullptr;
}

void frmMain::sstEditPages_Click(qint16) {
    Guard(kModule, "sstEditPages_Click", [&] {
        const int nTab = sstEditPages->currentIndex();
        if (nTab >= 0 && nTab <= 8) {
            SetCtrlFocus(TabFocusControl(nTab));
            SetCanExport(false);
        } else if (nTab == 9) {
            // Every visit of the Preview tab makes the preview anew from the document.
            CreatePreview();
            SetCtrlFocus(m_bars->Styles());
            SetCanExport(true);
        }
    });
}

void frmMain::SetFocusOnActiveTab() {
    Guard(kModule, "SetFocusOnActiveTab",
          [&] { sstEditPages_Click(qint16(sstEditPages->currentIndex())); });
}

void frmMain::SetCtrlFocus(QWidget* ctrl) {
    Guard(kModule, "SetCtrlFocus", [&] {
        // Its own visibility flag: a control on a page not yet shown still takes the focus.
        if (ctrl && !ctrl->isHidden() && ctrl->isEnabled())
            ctrl->setFocus(Qt::OtherFocusReason);
    });
}

void frmMain::EnableTbButton(const QString& sKey, bool bEnabled) {
    Guard(kModule, "EnableTbButton", [&] { m_bars->EnableButton(sKey, bEnabled); });
}

void frmMain::mnuOpenCVProject_Click() {
    OpenRequested(QString());
}
void frmMain::mnuNewCVProject_Click() {
    NewRequested();
}
void frmMain::mnuSaveCVProjectAs_Click() {
    SaveFileAs();
}
void frmMain::mnuSaveCVProject_Click() {
    SaveRequested();
}
// Closing runs the close question and the unload.
void frmMain::mnuExit_Click() {
    close();
}
void frmMain::mnCut_Click() {
    CutCopyPaste(BoxClipboard::Cut);
}
void frmMain::mnCopy_Click() {
    CutCopyPaste(BoxClipboard::Copy);
}
void frmMain::mnPaste_Click() {
    CutCopyPaste(BoxClipboard::Paste);
}
