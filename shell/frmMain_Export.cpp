// The main window's exports (Web page, plain text, Word, PDF), printing and page set-up.
#include "shell/frmMain.h"

#include "dialogs/frmExportMsg.h"
#include "document/CCVDOM.h"
#include "export/CPreviewPrinter.h"
#include "export/ExportController.h"
#include "export/PageFitting.h"
#include "export/PageSetup.h"
#include "export/PdfFinish.h"
#include "export/PdfFooter.h"
#include "platform/CRegistry.h"
#include "platform/ErrorHandling.h"
#include "platform/Prompt.h"
#include "platform/gui/CBusyCursor.h"
#include "preview/CBrowserView.h"
#include "preview/PrintPreviewWindow.h"
#include "preview/StyleSheets.h"
#include "preview/WebEngine.h"
#include "shell/CommandBars.h"
#include "shell/LookLists.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace {
const char* const kModule = "frmMain";
} // namespace

// The commands' steps are the export controller's (export/ExportController); each procedure
// here logs its command's failure under its own name.

ExportController* frmMain::Exports() {
    if (!m_export) {
        ExportController::Source source;
        source.pagePath = [this] { return PreviewFilePath(); };
        // The font of the page: the one chosen, or the style's own, which the preview took.
        source.fontName = [this] {
            return m_preview.FontName().isEmpty() ? m_lists->FontText() : m_preview.FontName();
        };
        source.cvName = [this] {
            return m_oCVDOM ? m_oCVDOM->GetNodeText(QStringLiteral("personal"), 0,
                                                    QStringLiteral("name"))
                            : QString();
        };
        source.sheet = [this] { return m_preview.CurrentSheet(); };
        source.view = [this] { return Browser()->ViewWidget(); };
        source.textPage = [this] { return TransformCV(kTextSheetSlot, std::nullopt); };
        source.askPath = [this](const QString& sFilter, int* pnChosen) {
            return SaveFileAs(sFilter, pnChosen);
        };
        source.enableButton = [this](const QString& sKey, bool bEnabled) {
            EnableTbButton(sKey, bEnabled);
        };
        source.pagesChanged = [this] { PagesChanged(); };
        source.whenFitted = [this](std::function<void()> job) {
            Fitter()->WhenFitted(std::move(job));
        };
        m_export = new ExportController(this, std::move(source));
    }
    return m_export;
}

void frmMain::SetCanExport(bool bCanExport) {
    Guard(kModule, "SetCanExport", [&] { Exports()->SetCanExport(bCanExport); });
}

void frmMain::WebExportRequested() {
    Guard(kModule, "WebExportRequested", [&] { Exports()->ExportWeb(); });
}

void frmMain::NotepadExportRequested() {
    Guard(kModule, "NotepadExportRequested", [&] { Exports()->ExportText(); });
}

bool frmMain::TextExportSave(const QString& sPath, const QString& sText) {
    bool bSaved = false;
    Guard(kModule, "TextExportSave", [&] { bSaved = Exports()->SaveText(sPath, sText); });
    return bSaved;
}

void frmMain::WordSetup() {
    Exports()->StartWordSetup();
}

bool frmMain::WordInstalled() const {
    return m_export && m_export->WordInstalled();
}

bool frmMain::IsWordTestRunning() const {
    return m_export && m_export->IsWordTestRunning();
}

CWarmWriter* frmMain::WarmWriter() const {
    return m_export ? m_export->WarmWriter() : nullptr;
}

void frmMain::KeepWriterRunning() {
    Exports()->KeepWriterRunning();
}

bool frmMain::IsWordExportRunning() const {
    return m_export && m_export->IsWordExportRunning();
}

void frmMain::WordExportRequested() {
    Guard(kModule, "WordExportRequested", [&] {
        if (!Exports()->AskWordTarget())
            return;
        bool bOk = false;
        CreateWordDoc(bOk);
        // The rest happens in Writer; the controller takes the export over at its end.
    });
}

void frmMain::CreateWordDoc(bool& bOk) {
    bOk = false;
    Guard(kModule, "CreateWordDoc", [&] { bOk = Exports()->StartWordDocument(); });
}

void frmMain::PdfExportRequested() {
    Guard(kModule, "PdfExportRequested", [&] { Exports()->ExportPdf(); });
}

CPreviewPrinter* frmMain::PreviewPrinter() {
    return Exports()->Printer();
}

bool frmMain::IsPrintRunning() const {
    return m_export && m_export->IsPrintRunning();
}

void frmMain::SetPageSetUp() {
    Guard(kModule, "SetPageSetUp", [&] {
        if (!m_oReg)
            QUILLO_RAISE(QStringLiteral("Object variable or With block variable not set"));
        // Registry failures are CRegistry's own to report; the rest is logged under this name.
        PageSetup::SetPageSetUp(*m_oReg, m_sPrintBackground);
    });
}

void frmMain::mnuPrint_Click() {
    Guard(kModule, "mnuPrint_Click", [&] { Exports()->Print(); });
}

void frmMain::mnuPrintSetUp_Click() {
    Guard(kModule, "mnuPrintSetUp_Click", [&] { Exports()->PrintSetUp(); });
}

// ---- the print preview ----

PrintPreviewWindow* frmMain::PrintPreview() const {
    return m_pPrintPreview;
}

void frmMain::PrintPreviewRequested() {
    Guard(kModule, "PrintPreviewRequested", [&] {
        if (m_pPrintPreview) {
            m_pPrintPreview->BringUp();
            return;
        }
        if (const QString sWhy = WebLoadFailure(); !sWhy.isEmpty()) {
            // The reason stays on the menu item for the rest of the run.
            m_bars->DisableItem(QStringLiteral("mnuPrintPreview"), sWhy);
            QUILLO_RAISE(sWhy);
        }
        PrintPreviewSource source;
        source.page = [this](QString& sHtml, QUrl& baseUrl, PdfOptions& options) {
            return PrintPreviewPage(sHtml, baseUrl, options);
        };
        // The window's own commands print and export what the Preview tab shows: it is made
        // from the CV first, so they give the pages the print preview shows.
        source.print = [this] {
            CreatePreview();
            mnuPrint_Click();
        };
        source.exportPdf = [this] {
            CreatePreview();
            PdfExportRequested();
        };
        m_pPrintPreview = new PrintPreviewWindow(std::move(source), this);
        m_pPrintPreview->show();
    });
}

bool frmMain::PrintPreviewPage(QString& sHtml, QUrl& baseUrl, PdfOptions& options) {
    bool bMade = false;
    Guard(kModule, "PrintPreviewPage", [&] {
        // The page the Preview tab would show now, without touching the lists or the tab.
        sHtml = TransformCV(m_preview.CurrentSheet(), m_lists->PageFont());
        baseUrl = QUrl::fromLocalFile(PreviewFolder() + QLatin1Char('/'));
        options = Exports()->PagesOptions(m_file.Path());
        bMade = true;
    });
    return bMade;
}

void frmMain::PagesChanged() {
    Fitter()->Changed();
    if (m_pPrintPreview)
        m_pPrintPreview->Refresh();
}
