// The main window's exports (Web page, plain text, Word, PDF), printing and page set-up.
#include "shell/frmMain.h"

#include "dialogs/frmExportMsg.h"
#include "document/CCVDOM.h"
#include "export/CPreviewPrinter.h"
#include "export/PageSetup.h"
#include "export/TextExport.h"
#include "export/WordExport.h"
#include "export/WordFormats.h"
#include "platform/CRegistry.h"
#include "platform/ErrorHandling.h"
#include "platform/Launcher.h"
#include "platform/Prompt.h"
#include "platform/gui/CBusyCursor.h"
#include "preview/CBrowserView.h"
#include "preview/PrintPreviewWindow.h"
#include "preview/StyleSheets.h"
#include "preview/WebEngine.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace {
const char* const kModule = "frmMain";

const QString kWebFilter =
    QStringLiteral("Web page, complete (*.htm,*.html)|*.html|All Files (*.*)|*.*");
const QString kTextFilter = QStringLiteral("Text file (*.txt)|*.txt|All Files (*.*)|*.*");
const QString kPdfFilter = QStringLiteral("PDF document (*.pdf)|*.pdf|All Files (*.*)|*.*");

const QString kPdfCaption = QStringLiteral("Export as PDF file");
const QString kPdfMessage = QStringLiteral("Open file in your PDF viewer after saving?");

// A failure that arrives after its procedure has returned (the end of a job) is logged under
// that procedure's name all the same.
void LogLate(const char* sProcedure, const QString& sReason) {
    Guard(kModule, sProcedure, [&] { QUILLO_RAISE(sReason); });
}
} // namespace

// ---- the export buttons ----

void frmMain::SetCanExport(bool bCanExport) {
    Guard(kModule, "SetCanExport", [&] {
        m_bCanExport = bCanExport;
        if (bCanExport) {
            // A Word export still running keeps its button off until it ends.
            if (m_bWordInstalled && !IsWordExportRunning())
                EnableTbButton(QStringLiteral("ExportWord"), true);
            // Writer's own start is most of an export: for a user who made Word documents
            // before it starts now, in the background, so the export finds it running. Others
            // never pay for a Writer they do not use.
            if (m_bWordInstalled && WordSettings::ExportedBefore())
                KeepWriterRunning();
            EnableTbButton(QStringLiteral("ExportWeb"), true);
        } else {
            EnableTbButton(QStringLiteral("ExportWord"), false);
            EnableTbButton(QStringLiteral("ExportWeb"), false);
        }
        EnableTbButton(QStringLiteral("ExportNotepad"), bCanExport);
        EnableTbButton(QStringLiteral("ExportPDF"), bCanExport);
    });
}

// ---- Web page and plain text ----

void frmMain::WebExportRequested() {
    Guard(kModule, "WebExportRequested", [&] {
        // Asked before the file dialog, so also when the dialog is then cancelled.
        const int nAnswer =
            frmExportMsg::Ask(frmExportMsg::WebCaption(), frmExportMsg::WebMessage(), this);
        const QString sPath = SaveFileAs(kWebFilter);
        if (sPath.isEmpty())
            return;
        if (Launcher::CopyLocalFile(PreviewFilePath(), sPath) != 0) {
            Prompt::MsgBox(QStringLiteral("Unable to export as Web page."), Prompt::OKOnly);
            return;
        }
        // Whether the browser started is not looked at.
        if (nAnswer == Prompt::Yes)
            Launcher::OpenInWebBrowser(sPath);
    });
}

void frmMain::NotepadExportRequested() {
    Guard(kModule, "NotepadExportRequested", [&] {
        const int nAnswer =
            frmExportMsg::Ask(frmExportMsg::TextCaption(), frmExportMsg::TextMessage(), this);
        const QString sPath = SaveFileAs(kTextFilter);
        if (sPath.isEmpty())
            return;
        // The plain-text sheet as stored: no font goes into it.
        const QString sOutput = TransformCV(kTextSheetSlot, std::nullopt);
        // A file that cannot be written is told there, and no editor is started on it.
        if (!TextExportSave(sPath, sOutput))
            return;
        if (nAnswer == Prompt::Yes && !Launcher::OpenInTextEditor(sPath))
            Prompt::MsgBox(QStringLiteral("Unable to open your text editor"), Prompt::OKOnly);
    });
}

bool frmMain::TextExportSave(const QString& sPath, const QString& sText) {
    bool bSaved = false;
    Guard(kModule, "TextExportSave", [&] {
        // The text as the sheet made it, line feeds included; an earlier file is replaced only
        // once the new one is complete.
        const Result saved = SaveTextExport(sPath, sText);
        if (!saved.ok) {
            // The reason names the file and what the system said.
            QString sReason = saved.reason.trimmed();
            while (sReason.endsWith(QLatin1Char('.')))
                sReason.chop(1);
            Prompt::MsgBox(QStringLiteral("Unable to save %1.").arg(sReason), Prompt::OKOnly);
            QUILLO_RAISE(saved.reason);
        }
        bSaved = true;
    });
    return bSaved;
}

// ---- Word ----

void frmMain::WordSetup() {
    // The test, its settings and its message are the Word layer's; its failures are logged
    // under this procedure's name there. soffice answers while the window goes on.
    m_bWordTestRunning = true;
    StartWordSetup(this, [this](bool bInstalled) {
        m_bWordTestRunning = false;
        m_bWordInstalled = bInstalled;
        if (m_bCanExport)
            SetCanExport(true);
    });
}

void frmMain::KeepWriterRunning() {
    if (!m_oWarmWriter)
        m_oWarmWriter = new CWarmWriter(this);
    if (!m_oWarmWriter->IsRunning())
        m_oWarmWriter->Start();
}

bool frmMain::IsWordExportRunning() const {
    return m_oWordExport && m_oWordExport->IsRunning();
}

void frmMain::WordExportRequested() {
    Guard(kModule, "WordExportRequested", [&] {
        // One document at a time: the button is off meanwhile, and so is this.
        if (IsWordExportRunning())
            return;
        const int nAnswer =
            frmExportMsg::Ask(frmExportMsg::WordCaption(), frmExportMsg::WordMessage(), this);
        // .doc, .docx or .odt: the typed ending decides what Writer stores, else the filter
        // chosen, whose ending a name typed without one gets.
        int nFilter = -1;
        const QString sTyped = SaveFileAs(WordDialogFilter(), &nFilter);
        if (sTyped.isEmpty())
            return;
        const QString sPath = WithWordEnding(sTyped, nFilter);
        // The dialog asked about the name as typed, not about this one.
        if (!ProjectFile::MayReplace(sTyped, sPath))
            return;
        m_nWordAnswer = nAnswer;
        m_nWordFilter = nFilter;
        m_sWordPath = sPath;
        bool bOk = false;
        CreateWordDoc(bOk);
        // The rest happens in Writer; WordExportFinished takes the export over at its end.
    });
}

void frmMain::CreateWordDoc(bool& bOk) {
    bOk = false;
    Guard(kModule, "CreateWordDoc", [&] {
        if (IsWordExportRunning())
            return;
        if (!m_oWordExport) {
            m_oWordExport = new CWordExport(this);
            connect(m_oWordExport, &CWordExport::Finished, this, &frmMain::WordExportFinished);
        }
        // From the first Word export on, Writer is kept running for the rest of the run; this
        // export already uses it.
        KeepWriterRunning();
        m_oWordExport->SetWarmWriter(m_oWarmWriter);
        // Writer reads the page as it is shown now (the export takes a copy of it into a
        // folder of its own); a preview made while it works changes only the page.
        if (!QFileInfo(PreviewFilePath()).isFile()) {
            // No page, no document: told as every other failure to create it is.
            Prompt::MsgBox(WordTexts::CannotCreate(), Prompt::OKOnly);
            QUILLO_RAISE(QStringLiteral("The shown page %1 cannot be read").arg(PreviewFilePath()));
        }

        WordExportRequest request;
        request.sPagePath = PreviewFilePath();
        // The font of the page: the one chosen, or the style's own, which the preview took.
        request.sFontName =
            m_sFontName.isEmpty() && cmbFonts ? cmbFonts->currentText() : m_sFontName;
        request.sTargetPath = m_sWordPath;
        request.sFilterName = QLatin1String(WordFormatForPath(m_sWordPath, m_nWordFilter).sFilter);
        // Titled by the CV's name and laid out on the margins the PDF export prints with.
        if (m_oCVDOM)
            request.sTitle =
                m_oCVDOM->GetNodeText(QStringLiteral("personal"), 0, QStringLiteral("name"))
                    .simplified();
        request.marginsInches =
            PreviewPrinter()->Printer()->pageLayout().margins(QPageLayout::Inch);
        if (!m_oWordExport->Start(request))
            return;
        bOk = true;
        EnableTbButton(QStringLiteral("ExportWord"), false);
        delete m_pWordBusy;
        m_pWordBusy = new CBusyCursor(this);
    });
}

void frmMain::WordExportFinished(const ResultOf<WordExportRun>& result) {
    Guard(kModule, "WordExportRequested", [&] {
        delete m_pWordBusy;
        m_pWordBusy = nullptr;
        // The button follows the tab again.
        if (m_bCanExport && m_bWordInstalled)
            EnableTbButton(QStringLiteral("ExportWord"), true);
        if (!result.ok) {
            // "Unable to create Word document..." when Writer or the template failed, the reason
            // when the document could not be stored or Writer took too long, else a log line.
            ReportWordExportFailure(result);
            return;
        }
        // The next run starts Writer with the Preview tab.
        WordSettings::SetExportedBefore();
        // The desktop's application for the type, as the other exports open theirs: a hidden
        // Writer (the nogui package) would show nothing.
        if (m_nWordAnswer == Prompt::Yes && !Launcher::OpenInWordProcessor(m_sWordPath))
            QUILLO_RAISE(
                QStringLiteral("LibreOffice Writer cannot be started on %1").arg(m_sWordPath));
    });
}

// ---- PDF ----

void frmMain::PdfExportRequested() {
    Guard(kModule, "PdfExportRequested", [&] {
        if (IsPrintRunning())
            return;
        const int nAnswer = frmExportMsg::Ask(kPdfCaption, kPdfMessage, this);
        const QString sPath = SaveFileAs(kPdfFilter);
        if (sPath.isEmpty())
            return;
        // With the print set-up of the run: its page, its margins, background printing.
        // Titled and authored by the CV's name, so viewers and file managers show whose it is.
        const QString sName =
            m_oCVDOM ? m_oCVDOM->GetNodeText(QStringLiteral("personal"), 0, QStringLiteral("name"))
                     : QString();
        PreviewPrinter()->SetFooter(PageFooter(m_nCurrentSheet, sName));
        PreviewPrinter()->PrintToPdf(
            Browser()->ViewWidget(), sPath,
            [nAnswer, sPath](bool bOk, const QString& sReason) {
                if (!bOk) {
                    Prompt::MsgBox(QStringLiteral("Unable to export as PDF file."), Prompt::OKOnly);
                    LogLate("PdfExportRequested", sReason);
                    return;
                }
                if (nAnswer == Prompt::Yes && !Launcher::OpenInPdfViewer(sPath))
                    LogLate("PdfExportRequested",
                            QStringLiteral("No PDF viewer could be started on %1").arg(sPath));
            },
            CvPdfInfo(sName, sPath));
    });
}

// ---- printing and page set-up ----

CPreviewPrinter* frmMain::PreviewPrinter() {
    if (!m_oPrinter)
        m_oPrinter = new CPreviewPrinter(this);
    return m_oPrinter;
}

bool frmMain::IsPrintRunning() const {
    return m_oPrinter && m_oPrinter->IsBusy();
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
    Guard(kModule, "mnuPrint_Click", [&] {
        // A job still drawing into the printer must keep it as it is.
        if (IsPrintRunning())
            return;
        CPreviewPrinter* printer = PreviewPrinter();
        // What the browser shows: the last preview, or the empty page before the first one.
        QWidget* view = Browser()->ViewWidget();
        printer->ApplyPageSetUp();
        QPrintDialog dialog(printer->Printer(), this);
        dialog.setObjectName(QStringLiteral("dlgPrint"));
        if (Prompt::ModalDialog(&dialog, [&dialog] { return dialog.exec(); }) != QDialog::Accepted)
            return;
        printer->SetFooter(
            PageFooter(m_nCurrentSheet, m_oCVDOM ? m_oCVDOM->GetNodeText(QStringLiteral("personal"),
                                                                         0, QStringLiteral("name"))
                                                 : QString()));
        printer->Print(view, [](bool bOk, const QString& sReason) {
            if (!bOk) {
                Prompt::MsgBox(QStringLiteral("Unable to print."), Prompt::OKOnly);
                LogLate("mnuPrint_Click", sReason);
            }
        });
    });
}

void frmMain::mnuPrintSetUp_Click() {
    Guard(kModule, "mnuPrintSetUp_Click", [&] {
        if (IsPrintRunning())
            return;
        CPreviewPrinter* printer = PreviewPrinter();
        printer->ApplyPageSetUp();
        QPageSetupDialog dialog(printer->Printer(), this);
        dialog.setObjectName(QStringLiteral("dlgPageSetUp"));
        if (Prompt::ModalDialog(&dialog, [&dialog] { return dialog.exec(); }) != QDialog::Accepted)
            return;
        if (!PageSetup::LeavesRoomToPrint(printer->Printer()->pageLayout())) {
            // Nothing could be printed within such margins; the ones before stay.
            Prompt::MsgBox(PageSetup::NoRoomToPrintText(), Prompt::OKOnly);
            printer->ApplyPageSetUp();
            return;
        }
        // Kept in the page set-up values, as the browser keeps them, until the next start-up.
        if (!printer->StorePageSetUp())
            QUILLO_RAISE(QStringLiteral("The page set-up values cannot be written"));
        PagesChanged();
    });
}

// ---- the print preview ----

PrintPreviewWindow* frmMain::PrintPreview() const {
    return m_pPrintPreview;
}

void frmMain::PrintPreviewRequested() {
    Guard(kModule, "PrintPreviewRequested", [&] {
        if (m_pPrintPreview) {
            m_pPrintPreview->show();
            m_pPrintPreview->raise();
            m_pPrintPreview->activateWindow();
            return;
        }
        // Told as it was before the load was tried: "not installed" stays that.
        const QString sMissing = WebUnavailableReason();
        if (!sMissing.isEmpty() || !Web()) {
            const QString sWhy = sMissing.isEmpty() ? WebUnavailableReason() : sMissing;
            // The reason stays on the menu item for the rest of the run.
            if (mnuPrintPreview) {
                mnuPrintPreview->setEnabled(false);
                mnuPrintPreview->setToolTip(sWhy);
            }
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
        sHtml = TransformCV(m_nCurrentSheet,
                            m_bFontChosen ? std::optional<QString>(m_sFontName) : std::nullopt);
        baseUrl = QUrl::fromLocalFile(PreviewFolder() + QLatin1Char('/'));
        // The PDF export's set-up: the print set-up's page and margins, background printing.
        options.layout = PreviewPrinter()->PdfLayout();
        if (!PageSetup::LeavesRoomToPrint(options.layout))
            QUILLO_RAISE(QStringLiteral("The margins leave no room to print on"));
        options.printBackground = PageSetup::Read().printBackground;
        const QString sName =
            m_oCVDOM ? m_oCVDOM->GetNodeText(QStringLiteral("personal"), 0, QStringLiteral("name"))
                     : QString();
        options.info = CvPdfInfo(sName, m_file.Path());
        options.footer = PageFooter(m_nCurrentSheet, sName);
        bMade = true;
    });
    return bMade;
}

void frmMain::PagesChanged() {
    if (m_pPrintPreview)
        m_pPrintPreview->Refresh();
}
