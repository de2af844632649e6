// The main window's preview: the style and font lists, and showing the page the renderer makes.
#include "document/CCVDOM.h"
#include "export/CPreviewPrinter.h"
#include "export/PageFitting.h"
#include "export/PageSetup.h"
#include "platform/EndSignals.h"
#include "platform/ErrorHandling.h"
#include "platform/Prompt.h"
#include "preview/CBrowserView.h"
#include "preview/CvRenderer.h"
#include "preview/WebEngine.h"
#include "shell/frmMain.h"

#include "platform/SafeSave.h"
#include <QColor>
#include <QComboBox>
#include <QIcon>
#include <QPixmap>
#include <QScopedValueRollback>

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
        if (nStyle >= 0 && nStyle < kStyleCount) {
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
            m_sFontName = cmbFonts->currentText();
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
    });
}

void frmMain::StoreLook() {
    Guard(kModule, "StoreLook", [&] {
        if (!m_oCVDOM || !cmbStyles)
            return;
        ProjectLook look = m_oCVDOM->Look();
        const int nStyle = cmbStyles->currentIndex();
        if (nStyle < 0 || nStyle >= kStyleCount)
            return;
        look.style = QLatin1String(kStyles[nStyle].sName);
        // A font is kept only where it is not the one the style brings.
        look.font = m_bFontChosen && m_sFontName != QLatin1String(kStyles[nStyle].sFontName)
                        ? m_sFontName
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
        m_nCurrentSheet = kStyles[nPos].nSlot;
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
        m_sFontName = cmbFonts->currentText();
        m_bFontChosen = true;
        StoreLook();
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
    const ResultOf<QString> compiled = m_renderer.Compile(nSlot, sFontName);
    if (!compiled.ok)
        QUILLO_RAISE(compiled.reason);
    if (!m_oCVDOM)
        QUILLO_RAISE(QStringLiteral("Object variable or With block variable not set"));
    // The sheets draw with what the project keeps of its look (the accent colour), a style set
    // for paper at the fitting step its pages were measured to need.
    XslParams parameters = m_oCVDOM->Look().SheetParameters();
    if (IsFittedSheet(nSlot))
        parameters.merge(StepParams(m_nFitStep));
    const ResultOf<QString> page = m_renderer.Render(*m_oCVDOM, nSlot, sFontName, parameters);
    if (!page.ok)
        QUILLO_RAISE(page.reason);
    return page.value;
}

void frmMain::FitPreview(int nSlot, const std::optional<QString>& sFontName) {
    static bool s_bFitting = false;
    // A preview asked for while the pages are being measured keeps the step it had.
    if (!IsFittedSheet(nSlot) || !m_oCVDOM || s_bFitting) {
        if (!IsFittedSheet(nSlot))
            m_nFitStep = 0;
        return;
    }
    if (!Web())
        return;
    s_bFitting = true;
    // Measured as the PDF export makes the pages: the print set-up's page and margins.
    PdfOptions options;
    options.layout = PreviewPrinter()->PdfLayout();
    options.printBackground = PageSetup::Read().printBackground;
    const FitResult fit = FitPages(
        [&](int nStep) {
            if (!m_oCVDOM)
                return QString();
            XslParams parameters = m_oCVDOM->Look().SheetParameters();
            parameters.merge(StepParams(nStep));
            return m_renderer.Render(*m_oCVDOM, nSlot, sFontName, parameters).value;
        },
        QUrl::fromLocalFile(PreviewFolder() + QLatin1Char('/')), options);
    s_bFitting = false;
    m_nFitStep = fit.ok ? fit.nStep : 0;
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

        FitPreview(nSlot, sFontName);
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
        const QScopedValueRollback quiet(m_bFontsOn, false);
        cmbFonts->setCurrentIndex(nPos);
    });
}

void frmMain::TempSave(const QString& sFileName, const QString& sContent) {
    Guard(kModule, "TempSave", [&] {
        // Without a temporary folder the path would fall outside the program's own folder.
        if (m_sPreviewFolder.isEmpty())
            QUILLO_RAISE(QStringLiteral("Path not found"));
        // Written whole and then put in place, so the view never reads half a page.
        const Result saved =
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
