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
#include "shell/SectionPages.h"
#include "shell/frmMain.h"

#include "export/PageFitting.h"
#include "platform/SafeSave.h"
#include "preview/PrintPreviewWindow.h"
#include "preview/StyleSheets.h"

#include <QColor>
#include <QComboBox>
#include <QIcon>
#include <QLocale>
#include <QPixmap>
#include <QScopedValueRollback>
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
        m_bStylesOn = false;
        for (const StyleEntry& style : kStyles)
            cmbStyles->addItem(QLatin1String(style.sName));
        cmbStyles->setCurrentIndex(kDefaultStylePosition);
        m_bStylesOn = true;
        LoadXSLTemplates();
        m_preview.SelectSheet(kStyles[kDefaultStylePosition].nSlot);
    });
}

void frmMain::LoadXSLTemplates() {
    // A slot that cannot be read ends the loading: it and the slots after it stay empty.
    Guard(kModule, "LoadXSLTemplates", [&] { m_preview.Renderer().LoadStoredSheets(); });
}

void frmMain::LoadFontList() {
    Guard(kModule, "LoadFontList", [&] {
        m_bFontsOn = false;
        for (const FontEntry& font : kFonts)
            cmbFonts->addItem(QLatin1String(font.sName));
        cmbFonts->setCurrentIndex(0);
        m_bFontsOn = true;
    });
}

void frmMain::LoadAccentList() {
    Guard(kModule, "LoadAccentList", [&] {
        if (!cmbAccents)
            return;
        m_bAccentsOn = false;
        for (const AccentEntry& accent : kAccents) {
            QString sName = QLatin1String(accent.sName);
            sName[0] = sName[0].toUpper();
            QPixmap swatch(12, 12);
            swatch.fill(QColor(QLatin1String(accent.sColour)));
            cmbAccents->addItem(QIcon(swatch), sName, QLatin1String(accent.sName));
        }
        cmbAccents->setCurrentIndex(0);
        m_bAccentsOn = true;
        ShowAccentList();
    });
}

void frmMain::LoadLanguageList() {
    Guard(kModule, "LoadLanguageList", [&] {
        if (!cmbLanguages)
            return;
        m_bLanguagesOn = false;
        for (const CvLanguageEntry& language : kCvLanguages)
            cmbLanguages->addItem(QString::fromUtf8(language.sName), QLatin1String(language.sCode));
        m_bLanguagesOn = true;
        ShowLanguage();
    });
}

void frmMain::cmbLanguages_Click() {
    if (!m_bLanguagesOn || !cmbLanguages || !m_oCVDOM)
        return;
    Guard(kModule, "cmbLanguages_Click", [&] {
        ProjectLook look = m_oCVDOM->Look();
        look.language = cmbLanguages->currentData().toString();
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
        const QString sCode = m_oCVDOM ? m_oCVDOM->Look().language : CvLanguageCode(0);
        // A code this copy does not know shows as English; the project keeps it.
        const int nPos = CvLanguagePosition(sCode);
        if (cmbLanguages && cmbLanguages->count() == kCvLanguageCount) {
            m_bLanguagesOn = false;
            cmbLanguages->setCurrentIndex(nPos < 0 ? 0 : nPos);
            m_bLanguagesOn = true;
        }
        if (m_spelling)
            m_spelling->SetLanguage(SpellingLanguage());
    });
}

QString frmMain::SpellingLanguage() const {
    return BoxSpelling::DictionaryFor(m_oCVDOM ? m_oCVDOM->Look().language : QString());
}

void frmMain::cmbAccents_Click() {
    if (!m_bAccentsOn || !cmbAccents)
        return;
    Guard(kModule, "cmbAccents_Click", [&] {
        m_sAccent = cmbAccents->currentData().toString();
        StoreLook();
        CreatePreview();
    });
}

void frmMain::ShowAccentList() {
    if (cmbAccents && cmbStyles)
        cmbAccents->setVisible(StyleHasAccent(cmbStyles->currentText()));
}

void frmMain::ApplyStoredLook() {
    Guard(kModule, "ApplyStoredLook", [&] {
        // The style's own font unless the project keeps another.
        m_bFontChosen = false;
        if (!m_oCVDOM)
            return;
        const ProjectLook look = m_oCVDOM->Look();
        // A name this copy does not know leaves the list as the reset left it; the project
        // keeps the name until the user chooses another.
        const int nStyle = cmbStyles ? cmbStyles->findText(look.style) : -1;
        if (nStyle >= 0 && nStyle < kListedStyleCount) {
            m_bStylesOn = false;
            cmbStyles->setCurrentIndex(nStyle);
            SelectStyleSheet(kStyles[nStyle].nSlot);
            m_bStylesOn = true;
        }
        const int nFont = cmbFonts && !look.font.isEmpty() ? cmbFonts->findText(look.font) : -1;
        if (nFont >= 0) {
            m_bFontsOn = false;
            cmbFonts->setCurrentIndex(nFont);
            m_bFontsOn = true;
            m_preview.SetFontName(cmbFonts->currentText());
            m_bFontChosen = true;
        }
        const int nAccent = AccentPosition(look.accent);
        m_sAccent = QLatin1String(kAccents[nAccent < 0 ? 0 : nAccent].sName);
        if (cmbAccents) {
            m_bAccentsOn = false;
            cmbAccents->setCurrentIndex(nAccent < 0 ? 0 : nAccent);
            m_bAccentsOn = true;
        }
        ShowAccentList();
        ShowLanguage();
    });
}

void frmMain::StoreLook() {
    Guard(kModule, "StoreLook", [&] {
        if (!m_oCVDOM || !cmbStyles)
            return;
        ProjectLook look = m_oCVDOM->Look();
        const int nStyle = cmbStyles->currentIndex();
        if (nStyle < 0 || nStyle >= kListedStyleCount)
            return;
        look.style = QLatin1String(kStyles[nStyle].sName);
        // A font is kept only where it is not the one the style brings.
        look.font =
            m_bFontChosen && m_preview.FontName() != QLatin1String(kStyles[nStyle].sFontName)
                ? m_preview.FontName()
                : QString();
        look.accent = m_sAccent;
        if (!m_oCVDOM->SetLook(look))
            return;
        // Not a step of its own (the lists never were), but no step is the saved state any more:
        // undoing the typing must not call a project with a new look unchanged.
        m_history.MarkUnsaved();
    });
}

void frmMain::cmbStyles_Click() {
    if (!m_bStylesOn)
        return;
    Guard(kModule, "cmbStyles_Click", [&] {
        const int nPos = cmbStyles->currentIndex();
        if (nPos < 0 || nPos >= kListedStyleCount)
            QUILLO_RAISE(QStringLiteral("Invalid procedure call or argument"));
        m_preview.SelectSheet(kStyles[nPos].nSlot);
        // A style brings its own font back.
        m_bFontChosen = false;
        ShowAccentList();
        StoreLook();
        CreatePreview();
    });
}

void frmMain::cmbFonts_Click() {
    if (!m_bFontsOn)
        return;
    Guard(kModule, "cmbFonts_Click", [&] {
        m_preview.SetFontName(cmbFonts->currentText());
        m_bFontChosen = true;
        StoreLook();
        CreatePreview();
    });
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
        if (m_bFontChosen)
            ApplyCurrentFont(sFontName);
        else
            ExtractTemplateFont(nSlot);
        const XmlParseError error = m_preview.Renderer().ParseError(nSlot);
        if (error.errorCode != 0)
            Prompt::MsgBox(QStringLiteral("Error loading xslDoc: ") + error.reason, Prompt::OKOnly);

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
        const std::optional<QString> sFontName =
            m_bFontChosen ? std::optional<QString>(m_preview.FontName()) : std::nullopt;
        job.page = [this, nSlot, sFontName](int nStep) {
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
        ShowPreviewPage(m_preview.CurrentSheet(), m_bFontChosen
                                                      ? std::optional<QString>(m_preview.FontName())
                                                      : std::nullopt);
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
        m_preview.SetFontName(QLatin1String(kFonts[nPos].sName));
        // The list follows the sheet; that is not the user choosing a font.
        const QScopedValueRollback quiet(m_bFontsOn, false);
        cmbFonts->setCurrentIndex(nPos);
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
