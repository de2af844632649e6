// The main window's preview: the style and font lists, and showing the page the renderer makes.
#include "document/CCVDOM.h"
#include "document/CvLanguage.h"
#include "platform/EndSignals.h"
#include "platform/ErrorHandling.h"
#include "platform/Prompt.h"
#include "preview/CBrowserView.h"
#include "preview/CvRenderer.h"
#include "sections/BoxSpelling.h"
#include "sections/CTextBox.h"
#include "shell/LookLists.h"
#include "shell/SectionPages.h"
#include "shell/frmMain.h"

#include "shell/CSectionTabs.h"

#include "export/PageFitting.h"
#include "platform/SafeSave.h"
#include "preview/PrintPreviewWindow.h"
#include "preview/StyleSheets.h"

#include <QTabWidget>

namespace {
const char* const kModule = "frmMain";
} // namespace

CBrowserView* frmMain::Browser() {
    auto* view = qobject_cast<CBrowserView*>(m_pages->PreviewView());
    if (!view) {
        // The view itself is cheap; the web engine behind it starts when a page is shown.
        view = new CBrowserView;
        connect(view, &CBrowserView::DownloadComplete, this,
                [this](bool) { wbPreview_DownloadComplete(); });
        m_pages->SetPreviewView(view);
        if (m_pages->PreviewView() != view) {
            delete view;
            QUILLO_RAISE(QStringLiteral("The preview has no place in the window"));
        }
    }
    return view;
}

// Each window has its own, so one window never shows or exports another's page.
QString frmMain::PreviewFolder() const {
    return m_preview.Folder();
}

QString frmMain::PreviewFilePath() const {
    return m_preview.PagePath();
}

void frmMain::LoadTemplateList() {
    Guard(kModule, "LoadTemplateList", [&] {
        m_lists->FillStyles();
        LoadXSLTemplates();
        m_preview.SelectSheet(kStyles[kDefaultStylePosition].nSlot);
    });
}

void frmMain::LoadXSLTemplates() {
    // A slot that cannot be read ends the loading: it and the slots after it stay empty.
    Guard(kModule, "LoadXSLTemplates", [&] { m_preview.Renderer().LoadStoredSheets(); });
}

void frmMain::LoadFontList() {
    Guard(kModule, "LoadFontList", [&] { m_lists->FillFonts(); });
}

void frmMain::LoadAccentList() {
    Guard(kModule, "LoadAccentList", [&] { m_lists->FillAccents(); });
}

void frmMain::LoadLanguageList() {
    Guard(kModule, "LoadLanguageList", [&] {
        m_lists->FillLanguages();
        ShowLanguage();
    });
}

void frmMain::cmbLanguages_Click() {
    if (!m_lists->LanguagesOn() || !m_oCVDOM)
        return;
    Guard(kModule, "cmbLanguages_Click", [&] {
        ProjectLook look = m_oCVDOM->Look();
        look.language = m_lists->ChosenLanguage();
        // A change of the project, as a change of style is.
        if (m_oCVDOM->SetLook(look))
            m_history.MarkUnsaved();
        ShowLanguage();
        CreatePreview();
    });
}

void frmMain::SetNewProjectLanguage() {
    Guard(kModule, "SetNewProjectLanguage", [&] {
        if (!m_oCVDOM)
            return;
        ProjectLook look = m_oCVDOM->Look();
        look.language = CvLanguageFromEnvironment();
        m_oCVDOM->SetLook(look);
        ShowLanguage();
    });
}

void frmMain::ShowLanguage() {
    Guard(kModule, "ShowLanguage", [&] {
        m_lists->ShowLanguage(m_oCVDOM ? m_oCVDOM->Look().language : CvLanguageCode(0));
        if (m_spelling)
            m_spelling->SetLanguage(SpellingLanguage());
    });
}

QString frmMain::SpellingLanguage() const {
    return BoxSpelling::DictionaryFor(m_oCVDOM ? m_oCVDOM->Look().language : QString());
}

void frmMain::cmbAccents_Click() {
    if (m_lists->AccentsOn())
        LookChosen("cmbAccents_Click", [this] { m_lists->AccentChosen(); });
}

void frmMain::LookChosen(const char* sProcedure, const std::function<void()>& chosen) {
    Guard(kModule, sProcedure, [&] {
        chosen();
        StoreLook();
        CreatePreview();
    });
}

void frmMain::ApplyStoredLook() {
    Guard(kModule, "ApplyStoredLook", [&] {
        if (!m_oCVDOM) {
            m_lists->ForgetFontChoice();
            return;
        }
        m_lists->Show(m_oCVDOM->Look());
        ShowLanguage();
    });
}

void frmMain::StoreLook() {
    Guard(kModule, "StoreLook", [&] {
        if (!m_oCVDOM)
            return;
        ProjectLook look = m_oCVDOM->Look();
        if (!m_lists->ReadLook(look) || !m_oCVDOM->SetLook(look))
            return;
        // Not a step of its own (the lists never were), but no step is the saved state any more:
        // undoing the typing must not call a project with a new look unchanged.
        m_history.MarkUnsaved();
    });
}

void frmMain::cmbStyles_Click() {
    if (m_lists->StylesOn())
        LookChosen("cmbStyles_Click", [this] { m_lists->StyleChosen(); });
}

void frmMain::cmbFonts_Click() {
    if (m_lists->FontsOn())
        LookChosen("cmbFonts_Click", [this] { m_lists->FontChosen(); });
}

void frmMain::SelectStyleSheet(int nSlot) {
    Guard(kModule, "SelectStyleSheet", [&] { m_preview.SelectSheet(nSlot); });
}

void frmMain::ShowBlankPreview() {
    Guard(kModule, "ShowBlankPreview", [&] { Browser()->Navigate(QStringLiteral("about:blank")); });
}

QString frmMain::TransformCV(int nSlot, const std::optional<QString>& sFontName) const {
    return m_preview.Transform(m_oCVDOM.get(), nSlot, sFontName);
}

void frmMain::CreatePreview() {
    Guard(kModule, "CreatePreview", [&] {
        // Every preview starts from the stored text; only the page gets the font.
        const int nSlot = m_preview.CurrentSheet();
        std::optional<QString> sFontName;
        if (m_lists->IsFontChosen())
            ApplyCurrentFont(sFontName);
        else
            ExtractTemplateFont(nSlot);
        const XmlParseError error = m_preview.Renderer().ParseError(nSlot);
        if (error.errorCode != 0)
            Prompt::MsgBox(frmMain::tr("Error loading xslDoc: ") + error.reason, Prompt::OKOnly);

        ShowPreviewPage(nSlot, sFontName);
    });
    // A style or font chosen, a project opened: the print preview follows.
    PagesChanged();
}

void frmMain::ShowPreviewPage(int nSlot, const std::optional<QString>& sFontName) {
    const QString sOutput = TransformCV(nSlot, sFontName);
    // A file that cannot be written is logged there; the view then shows what the file held.
    TempSave(PreviewController::PageFileName(), sOutput);
    if (PreviewFolder().isEmpty())
        QUILLO_RAISE(QStringLiteral("Path not found"));
    Browser()->Navigate(PreviewFilePath());
}

PageFitter* frmMain::Fitter() {
    if (m_fitter)
        return m_fitter;
    auto ask = [this]() -> std::optional<PageFitter::Job> {
        const int nSlot = m_preview.CurrentSheet();
        // Fitted while someone looks at the pages: the Preview tab or the print preview. The
        // engine is not started for pages no one sees; visiting the tab fits them.
        const bool bSeen = (sstEditPages && sstEditPages->currentIndex() == 9) || m_pPrintPreview;
        if (!IsFittedSheet(nSlot) || !m_oCVDOM || !bSeen)
            return std::nullopt;
        PageFitter::Job job;
        QString sHtml;
        if (!PrintPreviewPage(sHtml, job.baseUrl, job.options))
            return std::nullopt;
        job.page = [this, nSlot, sFontName = m_lists->PageFont()](int nStep) {
            QString sPage;
            Guard(kModule, "FitPages",
                  [&] { sPage = m_preview.Transform(m_oCVDOM.get(), nSlot, sFontName, nStep); });
            return sPage;
        };
        return job;
    };
    m_fitter = new PageFitter(
        ask, [this](int nStep, const QString& sReason) { StepChosen(nStep, sReason); }, this);
    return m_fitter;
}

void frmMain::StepChosen(int nStep, const QString& sReason) {
    Guard(kModule, "StepChosen", [&] {
        if (!sReason.isEmpty())
            QUILLO_RAISE(sReason);
        if (nStep == m_preview.Step())
            return;
        m_preview.SetStep(nStep);
        ShowPreviewPage(m_preview.CurrentSheet(), m_lists->PageFont());
        if (m_pPrintPreview)
            m_pPrintPreview->Refresh();
    });
}

void frmMain::ApplyCurrentFont(std::optional<QString>& sFontName) {
    Guard(kModule, "ApplyCurrentFont", [&] { sFontName = m_preview.FontName(); });
}

void frmMain::ExtractTemplateFont(int nSlot) {
    Guard(kModule, "ExtractTemplateFont", [&] {
        const int nPos = m_preview.Renderer().TemplateFontPosition(nSlot);
        if (nPos < 0)
            return;
        m_lists->FollowSheetFont(nPos);
    });
}

void frmMain::TempSave(const QString& sFileName, const QString& sContent) {
    Guard(kModule, "TempSave", [&] { m_preview.WriteFile(sFileName, sContent); });
}

void frmMain::wbPreview_DownloadComplete() {
    // The web engine resets the signal handlers when it starts: the end signals are caught again.
    RestoreEndSignals();
    Guard(kModule, "wbPreview_DownloadComplete", [&] {
        CBrowserView* view = Browser();
        m_oDoc = view->Page();
        // The page's own context menu is refused (see m_oDoc_oncontextmenu).
        if (view->HasView())
            view->ViewWidget()->setContextMenuPolicy(m_oDoc_oncontextmenu() ? Qt::DefaultContextMenu
                                                                            : Qt::NoContextMenu);
    });
}

bool frmMain::m_oDoc_oncontextmenu() {
    return false;
}
