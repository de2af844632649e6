// Printing the preview page: the one printer of the run, its page set-up, print and PDF jobs.
#include "export/CPreviewPrinter.h"

#include "export/PageSetup.h"
#include "export/PdfExport.h"
#include "platform/TempFolder.h"
#include "platform/gui/CBusyCursor.h"
#include "preview/CBrowserView.h"
#include "preview/WebEngine.h"

#include "platform/SafeSave.h"
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <QCoreApplication>
#include <algorithm>

namespace {
// The texts of this file, in the user's language.
struct PreviewPrinterTexts {
    Q_DECLARE_TR_FUNCTIONS(CPreviewPrinter)
};
} // namespace

namespace {
// The browser draws the page into the printer at this resolution: sharp on paper, yet a page
// stays a few tens of megabytes while it is drawn.
constexpr int kPrintDpi = 300;

// A load asked for is still to end: the browser view knows of one that has not started yet.
bool IsLoading(QWidget* view) {
    if (auto* browser = qobject_cast<CBrowserView*>(view->parentWidget()))
        if (browser->IsLoadPending())
            return true;
    return Web()->IsLoading(view);
}

// The browser makes no page at all within margins that leave no room, and never says so.
QString NoRoomReason() {
    return PreviewPrinterTexts::tr("The margins leave less than %1 inch of the page to print on")
        .arg(PageSetup::kMinPrintableInches);
}
} // namespace

bool CPreviewPrinter::s_bRasteriseFiles = false;

CPreviewPrinter::CPreviewPrinter(QObject* parent) : QObject(parent) {}

CPreviewPrinter::~CPreviewPrinter() {
    delete m_pBusyCursor;
}

QPrinter* CPreviewPrinter::Printer() {
    if (!m_pPrinter) {
        m_pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_pPrinter->setResolution(kPrintDpi);
        ApplyPageSetUp();
    }
    return m_pPrinter.get();
}

void CPreviewPrinter::ApplyPageSetUp() {
    const PageSetup::Values values = PageSetup::Read();
    Printer()->setPageMargins(values.marginsInches, QPageLayout::Inch);
}

bool CPreviewPrinter::StorePageSetUp() {
    return PageSetup::StoreMargins(Printer()->pageLayout().margins(QPageLayout::Inch));
}

QPageLayout CPreviewPrinter::PdfLayout() {
    ApplyPageSetUp();
    QPageLayout layout = Printer()->pageLayout();
    // The values are kept in inches; so is the layout, so they reach the page unrounded.
    layout.setUnits(QPageLayout::Inch);
    layout.setMargins(PageSetup::Read().marginsInches);
    return layout;
}

void CPreviewPrinter::ApplyBackgrounds(QWidget* view) {
    Web()->SetPrintBackgrounds(view, PageSetup::Read().printBackground);
}

void CPreviewPrinter::WhenLoaded(QWidget* view, const std::function<void()>& job) {
    QPointer<QWidget> pView(view);
    // A changed background setting reaches the page on a zero timer of the engine's own; one of
    // these started after it runs after it (a posted call would run before it).
    auto* settled = new QTimer(this);
    settled->setSingleShot(true);
    connect(settled, &QTimer::timeout, settled, &QObject::deleteLater);
    connect(settled, &QTimer::timeout, this, [this, pView, job] {
        if (!pView || !IsLoading(pView)) {
            job();
            return;
        }
        // The page being loaded is the one the user asked to see: print that, not the one
        // before. Its end is all the wait needed: the engine lays a page out before it prints
        // it. Another load may follow at once; wait for that one too.
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = Web()->OnLoadFinished(pView, this, [this, connection, pView, job](bool) {
            QObject::disconnect(*connection);
            WhenLoaded(pView, job);
        });
    });
    settled->start(0);
}

bool CPreviewPrinter::Print(QWidget* view, Done done) {
    if (m_bBusy || !view || !Web())
        return false;
    m_bBusy = true;
    m_done = std::move(done);
    m_pBusyCursor = new CBusyCursor(this);
    m_pView = view;
    ApplyBackgrounds(view);
    WhenLoaded(view, [this] {
        if (!m_pView) {
            Finish(false, PreviewPrinterTexts::tr("The preview is gone"));
            return;
        }
        // The page is laid out by the browser on the printer's page, within its margins, as
        // for the PDF export. (The browser's own print() lays it out for the printable area
        // and then scales it past the margins; the page is made here instead.)
        QPointer<CPreviewPrinter> self(this);
        QPrinter* printer = Printer();
        if (!PageSetup::LeavesRoomToPrint(printer->pageLayout())) {
            Finish(false, NoRoomReason());
            return;
        }
        Web()->PrintToPdf(m_pView, printer->pageLayout(), printer->pageRanges(),
                          [self](const QByteArray& pdf) {
                              if (self)
                                  self->PrintPdf(pdf);
                          });
    });
    return true;
}

void CPreviewPrinter::SetRasteriseFiles(bool bRasterise) {
    s_bRasteriseFiles = bRasterise;
}

void CPreviewPrinter::PrintPdf(const QByteArray& browserPdf) {
    if (browserPdf.isEmpty()) {
        Finish(false, PreviewPrinterTexts::tr("The page could not be printed"));
        return;
    }
    QPrinter* printer = Printer();
    // The same feet as the PDF export's, on paper too.
    const QByteArray pdf =
        m_footer
            ? StampFooters(browserPdf, *m_footer, printer->pageLayout().margins(QPageLayout::Point))
            : browserPdf;
    if (printer->outputFormat() == QPrinter::PdfFormat && !s_bRasteriseFiles) {
        // Printing to a file: the browser's PDF is that file, its text kept as text.
        const QString sPath = printer->outputFileName();
        const Result saved = SaveWholeFile(sPath, pdf);
        if (!saved.ok) {
            Finish(false, QStringLiteral("%1: %2").arg(sPath, saved.reason));
            return;
        }
        Finish(true, QString());
        return;
    }
    RasterisePdf(pdf);
}

void CPreviewPrinter::RasterisePdf(const QByteArray& pdf) {
    const QString sPdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    QString sReason;
    const QString sTemp = GetUserTempFolder(&sReason);
    if (sPdftoppm.isEmpty() || sTemp.isEmpty()) {
        PrintThroughBrowser();
        return;
    }
    // The pages drawn at the printer's resolution, in a folder of this job only.
    auto folder = std::make_shared<QTemporaryDir>(sTemp + QStringLiteral("/print-XXXXXX"));
    const QString sPdf = folder->filePath(QStringLiteral("page.pdf"));
    QFile file(sPdf);
    if (!folder->isValid() || !file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size()) {
        Finish(false,
               PreviewPrinterTexts::tr("The page cannot be kept for printing in %1").arg(sTemp));
        return;
    }
    file.close();
    auto* process = new QProcess(this);
    process->setStandardInputFile(QProcess::nullDevice());
    connect(process, &QProcess::finished, this,
            [this, process, folder](int nExitCode, QProcess::ExitStatus status) {
                process->deleteLater();
                if (status != QProcess::NormalExit || nExitCode != 0) {
                    Finish(false,
                           PreviewPrinterTexts::tr("pdftoppm could not draw the pages (%1)")
                               .arg(QString::fromUtf8(process->readAllStandardError()).trimmed()));
                    return;
                }
                PaintPages(folder->path());
            });
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        process->deleteLater();
        PrintThroughBrowser();
    });
    process->start(sPdftoppm,
                   {QStringLiteral("-r"), QString::number(Printer()->resolution()),
                    QStringLiteral("-png"), sPdf, folder->filePath(QStringLiteral("page"))});
}

void CPreviewPrinter::PaintPages(const QString& sFolder) {
    // "page-1.png", "page-2.png" ... (or "page-01.png" with more pages), in page order.
    QStringList pages = QDir(sFolder).entryList({QStringLiteral("page-*.png")}, QDir::Files);
    std::sort(pages.begin(), pages.end(), [](const QString& a, const QString& b) {
        return a.section(QLatin1Char('-'), 1).section(QLatin1Char('.'), 0, 0).toInt() <
               b.section(QLatin1Char('-'), 1).section(QLatin1Char('.'), 0, 0).toInt();
    });
    if (pages.isEmpty()) {
        Finish(false, PreviewPrinterTexts::tr("No page was drawn for printing"));
        return;
    }
    QPrinter* printer = Printer();
    // Each image is a whole sheet, margins included.
    const bool bFullPage = printer->fullPage();
    printer->setFullPage(true);
    QPainter painter;
    bool bOk = painter.begin(printer);
    const QRect sheet(QPoint(0, 0),
                      printer->pageLayout().fullRectPixels(printer->resolution()).size());
    for (int i = 0; bOk && i < pages.size(); ++i) {
        const QImage image(sFolder + QLatin1Char('/') + pages[i]);
        if (image.isNull() || (i > 0 && !printer->newPage())) {
            bOk = false;
            break;
        }
        painter.drawImage(sheet, image);
    }
    if (painter.isActive())
        painter.end();
    printer->setFullPage(bFullPage);
    Finish(bOk,
           bOk ? QString() : PreviewPrinterTexts::tr("The pages could not be sent to the printer"));
}

void CPreviewPrinter::PrintThroughBrowser() {
    // Without a way to draw the pages here, the browser prints them itself.
    if (!m_pView) {
        Finish(false, PreviewPrinterTexts::tr("The preview is gone"));
        return;
    }
    QPointer<CPreviewPrinter> self(this);
    // The printer must outlive the job: it is the run's own and lives as long as this.
    Web()->Print(m_pView, Printer(), [self](bool bOk) {
        if (self)
            self->Finish(bOk, bOk ? QString()
                                  : PreviewPrinterTexts::tr("The page could not be printed"));
    });
}

bool CPreviewPrinter::PrintToPdf(QWidget* view, const QString& sPath, Done done,
                                 const std::optional<PdfInfo>& info) {
    if (m_bBusy || !view || !Web())
        return false;
    m_bBusy = true;
    m_done = std::move(done);
    m_pBusyCursor = new CBusyCursor(this);
    ApplyBackgrounds(view);
    QPointer<QWidget> pView(view);
    WhenLoaded(view, [this, pView, sPath, info] {
        if (!pView) {
            Finish(false, PreviewPrinterTexts::tr("The preview is gone"));
            return;
        }
        PdfOptions options;
        options.layout = PdfLayout();
        if (!PageSetup::LeavesRoomToPrint(options.layout)) {
            Finish(false, NoRoomReason());
            return;
        }
        options.printBackground = PageSetup::Read().printBackground;
        options.info = info;
        options.footer = m_footer;
        if (!m_pPdf)
            m_pPdf = new PdfExporter(this);
        const bool bStarted =
            m_pPdf->ExportPage(Web()->PageOf(pView), sPath, options,
                               [this](const Result& result) { Finish(result.ok, result.reason); });
        if (!bStarted)
            Finish(false, PreviewPrinterTexts::tr("The page could not be made into a PDF"));
    });
    return true;
}

void CPreviewPrinter::Finish(bool bOk, const QString& sReason) {
    delete m_pBusyCursor;
    m_pBusyCursor = nullptr;
    m_bBusy = false;
    // Taken out first: the callback may start the next job.
    Done done = std::move(m_done);
    m_done = nullptr;
    if (done)
        done(bOk, sReason);
}
