// The export and print commands' steps and the Word export's state.
#include "export/ExportController.h"

#include "dialogs/frmExportMsg.h"
#include "document/ProjectFile.h"
#include "export/CPreviewPrinter.h"
#include "export/PageSetup.h"
#include "export/PdfExport.h"
#include "export/PdfFinish.h"
#include "export/PdfFooter.h"
#include "export/TextExport.h"
#include "export/WordExport.h"
#include "export/WordFormats.h"
#include "platform/ErrorHandling.h"
#include "platform/Launcher.h"
#include "platform/Prompt.h"
#include "platform/gui/CBusyCursor.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

namespace {
// The texts of this file, in the user's language.
struct ExportControllerTexts {
    Q_DECLARE_TR_FUNCTIONS(ExportController)
};
} // namespace

namespace {
// The commands are the window's: their failures are logged under its name and procedures.
const char* const kModule = "frmMain";

const QString kWebFilter =
    ExportControllerTexts::tr("Web page, complete (*.htm,*.html)|*.html|All Files (*.*)|*.*");
const QString kTextFilter =
    ExportControllerTexts::tr("Text file (*.txt)|*.txt|All Files (*.*)|*.*");
const QString kPdfFilter =
    ExportControllerTexts::tr("PDF document (*.pdf)|*.pdf|All Files (*.*)|*.*");

const QString kPdfCaption = ExportControllerTexts::tr("Export as PDF file");
const QString kPdfMessage = ExportControllerTexts::tr("Open file in your PDF viewer after saving?");

// A failure that arrives after its procedure has returned (the end of a job) is logged under
// that procedure's name all the same.
void LogLate(const char* sProcedure, const QString& sReason) {
    Guard(kModule, sProcedure, [&] { QUILLO_RAISE(sReason); });
}
} // namespace

ExportController::ExportController(QWidget* window, Source source)
    : QObject(window), m_window(window), m_source(std::move(source)) {}

// ---- the export buttons ----

void ExportController::SetCanExport(bool bCanExport) {
    m_bCanExport = bCanExport;
    if (bCanExport) {
        // A Word export still running keeps its button off until it ends.
        if (m_bWordInstalled && !IsWordExportRunning())
            m_source.enableButton(QStringLiteral("ExportWord"), true);
        // Writer's own start is most of an export: for a user who made Word documents before it
        // starts now, in the background, so the export finds it running. Others never pay for a
        // Writer they do not use.
        if (m_bWordInstalled && Preferences::WordExportedBefore())
            KeepWriterRunning();
        m_source.enableButton(QStringLiteral("ExportWeb"), true);
    } else {
        m_source.enableButton(QStringLiteral("ExportWord"), false);
        m_source.enableButton(QStringLiteral("ExportWeb"), false);
    }
    m_source.enableButton(QStringLiteral("ExportNotepad"), bCanExport);
    m_source.enableButton(QStringLiteral("ExportPDF"), bCanExport);
}

// ---- Web page and plain text ----

void ExportController::ExportWeb() {
    // Asked before the file dialog, so also when the dialog is then cancelled.
    const int nAnswer =
        frmExportMsg::Ask(frmExportMsg::WebCaption(), frmExportMsg::WebMessage(), m_window);
    const QString sPath = m_source.askPath(kWebFilter, nullptr);
    if (sPath.isEmpty())
        return;
    if (Launcher::CopyLocalFile(m_source.pagePath(), sPath) != 0) {
        Prompt::MsgBox(ExportControllerTexts::tr("Unable to export as Web page."), Prompt::OKOnly);
        return;
    }
    // Whether the browser started is not looked at.
    if (nAnswer == Prompt::Yes)
        Launcher::OpenInWebBrowser(sPath);
}

void ExportController::ExportText() {
    const int nAnswer =
        frmExportMsg::Ask(frmExportMsg::TextCaption(), frmExportMsg::TextMessage(), m_window);
    const QString sPath = m_source.askPath(kTextFilter, nullptr);
    if (sPath.isEmpty())
        return;
    // The plain-text sheet as stored: no font goes into it.
    const QString sOutput = m_source.textPage();
    // A file that cannot be written is told there, and no editor is started on it.
    bool bSaved = false;
    Guard(kModule, "TextExportSave", [&] { bSaved = SaveText(sPath, sOutput); });
    if (!bSaved)
        return;
    if (nAnswer == Prompt::Yes && !Launcher::OpenInTextEditor(sPath))
        Prompt::MsgBox(ExportControllerTexts::tr("Unable to open your text editor"),
                       Prompt::OKOnly);
}

bool ExportController::SaveText(const QString& sPath, const QString& sText) {
    // The text as the sheet made it, line feeds included; an earlier file is replaced only once
    // the new one is complete.
    const Result saved = SaveTextExport(sPath, sText);
    if (!saved.ok) {
        // The reason names the file and what the system said.
        QString sReason = saved.reason.trimmed();
        while (sReason.endsWith(QLatin1Char('.')))
            sReason.chop(1);
        Prompt::MsgBox(ExportControllerTexts::tr("Unable to save %1.").arg(sReason),
                       Prompt::OKOnly);
        QUILLO_RAISE(saved.reason);
    }
    return true;
}

// ---- Word ----

void ExportController::StartWordSetup() {
    // The test, its settings and its message are the Word layer's; its failures are logged
    // under WordSetup there.
    m_bWordTestRunning = true;
    ::StartWordSetup(m_window, [this](bool bInstalled) {
        m_bWordTestRunning = false;
        m_bWordInstalled = bInstalled;
        if (m_bCanExport)
            Guard(kModule, "SetCanExport", [&] { SetCanExport(true); });
    });
}

void ExportController::KeepWriterRunning() {
    if (!m_oWarmWriter)
        m_oWarmWriter = new CWarmWriter(m_window);
    if (!m_oWarmWriter->IsRunning())
        m_oWarmWriter->Start();
}

bool ExportController::IsWordExportRunning() const {
    return m_oWordExport && m_oWordExport->IsRunning();
}

bool ExportController::AskWordTarget() {
    // One document at a time: the button is off meanwhile, and so is this.
    if (IsWordExportRunning())
        return false;
    const int nAnswer =
        frmExportMsg::Ask(frmExportMsg::WordCaption(), frmExportMsg::WordMessage(), m_window);
    // .doc, .docx or .odt: the typed ending decides what Writer stores, else the filter chosen,
    // whose ending a name typed without one gets.
    int nFilter = -1;
    const QString sTyped = m_source.askPath(WordDialogFilter(), &nFilter);
    if (sTyped.isEmpty())
        return false;
    const QString sPath = WithWordEnding(sTyped, nFilter);
    if (!ProjectFile::MayReplace(sTyped, sPath))
        return false;
    m_nWordAnswer = nAnswer;
    m_nWordFilter = nFilter;
    m_sWordPath = sPath;
    return true;
}

bool ExportController::StartWordDocument() {
    if (IsWordExportRunning())
        return false;
    if (!m_oWordExport) {
        m_oWordExport = new CWordExport(m_window);
        connect(m_oWordExport, &CWordExport::Finished, this, &ExportController::WordFinished);
    }
    // From the first Word export on, Writer is kept running for the rest of the run; this
    // export already uses it.
    KeepWriterRunning();
    m_oWordExport->SetWarmWriter(m_oWarmWriter);
    // Writer reads the page as it is shown now (the export takes a copy of it into a folder of
    // its own); a preview made while it works changes only the page.
    const QString sPage = m_source.pagePath();
    if (!QFileInfo(sPage).isFile()) {
        // No page, no document: told as every other failure to create it is.
        Prompt::MsgBox(WordTexts::CannotCreate(), Prompt::OKOnly);
        QUILLO_RAISE(QStringLiteral("The shown page %1 cannot be read").arg(sPage));
    }
    WordExportRequest request;
    request.sPagePath = sPage;
    request.sFontName = m_source.fontName();
    request.sTargetPath = m_sWordPath;
    request.sFilterName = QLatin1String(WordFormatForPath(m_sWordPath, m_nWordFilter).sFilter);
    // Titled by the CV's name and laid out on the margins the PDF export prints with.
    request.sTitle = m_source.cvName().simplified();
    request.marginsInches = Printer()->Printer()->pageLayout().margins(QPageLayout::Inch);
    if (!m_oWordExport->Start(request))
        return false;
    m_source.enableButton(QStringLiteral("ExportWord"), false);
    delete m_pWordBusy.data();
    m_pWordBusy = new CBusyCursor(m_window);
    return true;
}

void ExportController::WordFinished(const ResultOf<WordExportRun>& result) {
    Guard(kModule, "WordExportRequested", [&] {
        delete m_pWordBusy.data();
        m_pWordBusy = nullptr;
        // The button follows the tab again.
        if (m_bCanExport && m_bWordInstalled)
            m_source.enableButton(QStringLiteral("ExportWord"), true);
        if (!result.ok) {
            // "Unable to create Word document..." when Writer or the template failed, the reason
            // when the document could not be stored or Writer took too long, else a log line.
            ReportWordExportFailure(result);
            return;
        }
        // The next run starts Writer with the Preview tab.
        Preferences::SetWordExportedBefore();
        // The desktop's application for the type, as the other exports open theirs: a hidden
        // Writer (the nogui package) would show nothing.
        if (m_nWordAnswer == Prompt::Yes && !Launcher::OpenInWordProcessor(m_sWordPath))
            QUILLO_RAISE(
                QStringLiteral("LibreOffice Writer cannot be started on %1").arg(m_sWordPath));
    });
}

void ExportController::StopWriter() {
    delete m_oWordExport;
    m_oWordExport = nullptr;
    if (m_oWarmWriter)
        m_oWarmWriter->Stop();
}

// ---- PDF ----

void ExportController::ExportPdf() {
    if (IsPrintRunning())
        return;
    const int nAnswer = frmExportMsg::Ask(kPdfCaption, kPdfMessage, m_window);
    const QString sPath = m_source.askPath(kPdfFilter, nullptr);
    if (sPath.isEmpty())
        return;
    // With the print set-up of the run: its page, its margins, background printing. Titled and
    // authored by the CV's name, so viewers and file managers show whose it is.
    // A style set for paper puts the name and page numbers at the foot, as the converter does.
    // A style set for paper prints at the step its pages are fitted to.
    AfterFitting("PdfExportRequested", [this, nAnswer, sPath] {
        SetPageFeet();
        Printer()->PrintToPdf(
            m_source.view(), sPath,
            [nAnswer, sPath](bool bOk, const QString& sReason) {
                if (!bOk) {
                    Prompt::MsgBox(ExportControllerTexts::tr("Unable to export as PDF file."),
                                   Prompt::OKOnly);
                    LogLate("PdfExportRequested", sReason);
                    return;
                }
                if (nAnswer == Prompt::Yes && !Launcher::OpenInPdfViewer(sPath))
                    LogLate("PdfExportRequested",
                            ExportControllerTexts::tr("No PDF viewer could be started on %1")
                                .arg(sPath));
            },
            CvPdfInfo(m_source.cvName(), sPath));
    });
}

void ExportController::AfterFitting(const char* sProcedure, const std::function<void()>& job) {
    if (!m_source.whenFitted) {
        job();
        return;
    }
    m_bWaitingForFit = true;
    QPointer<ExportController> self(this);
    m_source.whenFitted([self, sProcedure, job] {
        if (!self)
            return;
        self->m_bWaitingForFit = false;
        Guard(kModule, sProcedure, job);
    });
}

// ---- printing and page set-up ----

void ExportController::SetPageFeet() {
    Printer()->SetFooter(PageFeet(m_source.cvName()));
}

std::optional<PdfFooter> ExportController::PageFeet(const QString& sName) const {
    return PageFooter(m_source.sheet ? m_source.sheet() : -1, sName);
}

PdfOptions ExportController::PagesOptions(const QString& sProjectPath) {
    PdfOptions options;
    options.layout = Printer()->PdfLayout();
    if (!PageSetup::LeavesRoomToPrint(options.layout))
        QUILLO_RAISE(QStringLiteral("The margins leave no room to print on"));
    options.printBackground = PageSetup::Read().printBackground;
    const QString sName = m_source.cvName();
    options.info = CvPdfInfo(sName, sProjectPath);
    options.footer = PageFeet(sName);
    return options;
}

CPreviewPrinter* ExportController::Printer() {
    if (!m_oPrinter)
        m_oPrinter = new CPreviewPrinter(m_window);
    return m_oPrinter;
}

bool ExportController::IsPrintRunning() const {
    return m_bWaitingForFit || (m_oPrinter && m_oPrinter->IsBusy());
}

void ExportController::Print() {
    // A job still drawing into the printer must keep it as it is.
    if (IsPrintRunning())
        return;
    CPreviewPrinter* printer = Printer();
    printer->ApplyPageSetUp();
    QPrintDialog dialog(printer->Printer(), m_window);
    dialog.setObjectName(QStringLiteral("dlgPrint"));
    if (Prompt::ModalDialog(&dialog, [&dialog] { return dialog.exec(); }) != QDialog::Accepted)
        return;
    // What the browser shows once fitted: the last preview, or the empty page before the first.
    AfterFitting("mnuPrint_Click", [this, printer] {
        SetPageFeet();
        printer->Print(m_source.view(), [](bool bOk, const QString& sReason) {
            if (!bOk) {
                Prompt::MsgBox(ExportControllerTexts::tr("Unable to print."), Prompt::OKOnly);
                LogLate("mnuPrint_Click", sReason);
            }
        });
    });
}

void ExportController::PrintSetUp() {
    if (IsPrintRunning())
        return;
    CPreviewPrinter* printer = Printer();
    printer->ApplyPageSetUp();
    QPageSetupDialog dialog(printer->Printer(), m_window);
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
    m_source.pagesChanged();
}
