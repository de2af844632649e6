// The main window's preview: the style and font lists, and showing the page the renderer makes.
#include "document/CCVDOM.h"
#include "platform/EndSignals.h"
#include "platform/ErrorHandling.h"
#include "platform/Prompt.h"
#include "preview/CBrowserView.h"
#include "preview/CvRenderer.h"
#include "shell/frmMain.h"

#include "platform/SafeSave.h"
#include <QComboBox>

namespace {
const char* const kModule = "frmMain";
const QString kPreviewFile = QStringLiteral("cv.htm");
} // namespace

CBrowserView* frmMain::Browser() {
    auto* view = qobject_cast<CBrowserView*>(wbPreview);
    if (!view) {
        // The view itself is cheap; the web engine behind it starts when a page is shown.
        view = new CBrowserView;
        connect(view, &CBrowserView::DownloadComplete, this,
                [this](bool) { wbPreview_DownloadComplete(); });
        SetPreviewView(view);
        if (wbPreview != view) {
            delete view;
            QUILLO_RAISE(QStringLiteral("The preview has no place in the window"));
        }
    }
    return view;
}

QString frmMain::PreviewFolder() const {
    // Each window has its own, so one window never shows or exports another's page.
    return m_sPreviewFolder;
}

QString frmMain::PreviewFilePath() const {
    return PreviewFolder() + QLatin1Char('/') + kPreviewFile;
}

void frmMain::LoadTemplateList() {
    Guard(kModule, "LoadTemplateList", [&] {
        m_bStylesOn = false;
        for (const StyleEntry& style : kStyles)
            cmbStyles->addItem(QLatin1String(style.sName));
        cmbStyles->setCurrentIndex(kDefaultStylePosition);
        m_bStylesOn = true;
        LoadXSLTemplates();
        m_nCurrentSheet = kStyles[kDefaultStylePosition].nSlot;
    });
}

void frmMain::LoadXSLTemplates() {
    // A slot that cannot be read ends the loading: it and the slots after it stay empty.
    Guard(kModule, "LoadXSLTemplates", [&] { m_renderer.LoadStoredSheets(); });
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

void frmMain::cmbStyles_Click() {
    if (!m_bStylesOn)
        return;
    Guard(kModule, "cmbStyles_Click", [&] {
        const int nPos = cmbStyles->currentIndex();
        if (nPos < 0 || nPos >= kListedStyleCount)
            QUILLO_RAISE(QStringLiteral("Invalid procedure call or argument"));
        m_nCurrentSheet = kStyles[nPos].nSlot;
        // A style brings its own font back.
        m_bFontChosen = false;
        CreatePreview();
    });
}

void frmMain::cmbFonts_Click() {
    if (!m_bFontsOn)
        return;
    Guard(kModule, "cmbFonts_Click", [&] {
        m_sFontName = cmbFonts->currentText();
        m_bFontChosen = true;
        CreatePreview();
    });
}

void frmMain::SelectStyleSheet(int nSlot) {
    Guard(kModule, "SelectStyleSheet", [&] {
        if (nSlot < 0 || nSlot >= kSheetSlots)
            QUILLO_RAISE(QStringLiteral("Subscript out of range"));
        m_nCurrentSheet = nSlot;
    });
}

void frmMain::ShowBlankPreview() {
    Guard(kModule, "ShowBlankPreview", [&] { Browser()->Navigate(QStringLiteral("about:blank")); });
}

QString frmMain::TransformCV(int nSlot, const std::optional<QString>& sFontName) const {
    const RenderResult compiled = m_renderer.Compile(nSlot, sFontName);
    if (!compiled.ok)
        QUILLO_RAISE(compiled.reason);
    if (!m_oCVDOM)
        QUILLO_RAISE(QStringLiteral("Object variable or With block variable not set"));
    const RenderResult page = m_renderer.Render(*m_oCVDOM, nSlot, sFontName);
    if (!page.ok)
        QUILLO_RAISE(page.reason);
    return page.output;
}

void frmMain::CreatePreview() {
    Guard(kModule, "CreatePreview", [&] {
        // Every preview starts from the stored text; only the page gets the font.
        const int nSlot = m_nCurrentSheet;
        std::optional<QString> sFontName;
        if (m_bFontChosen)
            ApplyCurrentFont(sFontName);
        else
            ExtractTemplateFont(nSlot);
        const XmlParseError error = m_renderer.ParseError(nSlot);
        if (error.errorCode != 0)
            Prompt::MsgBox(QStringLiteral("Error loading xslDoc: ") + error.reason, Prompt::OKOnly);

        const QString sOutput = TransformCV(nSlot, sFontName);

        // A file that cannot be written is logged there; the view then shows what the file held.
        TempSave(kPreviewFile, sOutput);
        if (m_sPreviewFolder.isEmpty())
            QUILLO_RAISE(QStringLiteral("Path not found"));
        Browser()->Navigate(PreviewFilePath());
    });
    // A style or font chosen, a project opened: the print preview follows.
    PagesChanged();
}

void frmMain::ApplyCurrentFont(std::optional<QString>& sFontName) {
    Guard(kModule, "ApplyCurrentFont", [&] { sFontName = m_sFontName; });
}

void frmMain::ExtractTemplateFont(int nSlot) {
    Guard(kModule, "ExtractTemplateFont", [&] {
        const int nPos = m_renderer.TemplateFontPosition(nSlot);
        if (nPos < 0)
            return;
        m_sFontName = QLatin1String(kFonts[nPos].sName);
        // The list follows the sheet; that is not the user choosing a font.
        const bool bFontsOn = m_bFontsOn;
        m_bFontsOn = false;
        cmbFonts->setCurrentIndex(nPos);
        m_bFontsOn = bFontsOn;
    });
}

void frmMain::TempSave(const QString& sFileName, const QString& sContent) {
    Guard(kModule, "TempSave", [&] {
        // Without a temporary folder the path would fall outside the program's own folder.
        if (m_sPreviewFolder.isEmpty())
            QUILLO_RAISE(QStringLiteral("Path not found"));
        // Written whole and then put in place, so the view never reads half a page.
        const SaveOutcome saved =
            SaveWholeFile(PreviewFolder() + QLatin1Char('/') + sFileName, sContent.toUtf8());
        if (!saved.ok)
            QUILLO_RAISE(saved.reason);
    });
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
