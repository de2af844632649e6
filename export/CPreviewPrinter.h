// Printing the preview page: the one printer of the run, its page set-up, print and PDF jobs.
#pragma once

#include "export/PdfFinish.h"
#include "export/PdfFooter.h"

#include <QObject>
#include <QPageLayout>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class PdfExporter;
class QPrinter;
class QWidget;

// The browser view prints; this object keeps what it prints with. The page set-up (margins,
// background printing) comes from the page set-up values of the registry each time a job
// starts, so a change made by the page set-up dialog or the preferences holds for the next
// job. Header and footer are never printed. One job at a time: print and PDF share the view.
class CPreviewPrinter : public QObject {
    Q_OBJECT
public:
    explicit CPreviewPrinter(QObject* parent = nullptr);
    ~CPreviewPrinter() override;

    // The printer of the run, made on first use; never null.
    QPrinter* Printer();
    // Gives the printer the margins of the page set-up values.
    void ApplyPageSetUp();
    // Keeps the printer's margins (as the page set-up dialog left them) in the page set-up
    // values; false when they could not be written.
    bool StorePageSetUp();
    // The page layout a PDF is made with: the printer's page, orientation and margins.
    QPageLayout PdfLayout();

    // A job is running (its done callback has not been called yet).
    bool IsBusy() const { return m_bBusy; }

    using Done = std::function<void(bool bOk, const QString& sReason)>;
    // Prints what view shows, once it has finished loading, on Printer() as it is set now:
    // to a PDF file as the browser makes it, to a printer as images of whole sheets. False (and
    // no callback) while another job runs.
    bool Print(QWidget* view, Done done);
    // Tests: a PDF file printer gets the sheet images a real printer would.
    static void SetRasteriseFiles(bool bRasterise);
    // The feet the next print and PDF jobs put on the pages (none: the page as the browser
    // makes it).
    void SetFooter(const std::optional<PdfFooter>& footer) { m_footer = footer; }
    // Writes what view shows to sPath as a PDF whose text stays text; the file is replaced
    // only once the whole PDF is there. False (and no callback) while another job runs.
    // info, when given, becomes the PDF's title, author and creator.
    bool PrintToPdf(QWidget* view, const QString& sPath, Done done,
                    const std::optional<PdfInfo>& info = std::nullopt);

private:
    // Runs job as soon as view has no load in progress (view is the browser view's web view).
    void WhenLoaded(QWidget* view, const std::function<void()>& job);
    // Background printing as "Print_Background" says.
    void ApplyBackgrounds(QWidget* view);
    void Finish(bool bOk, const QString& sReason);
    // The steps of a print once the browser has made the PDF.
    void PrintPdf(const QByteArray& browserPdf);
    void RasterisePdf(const QByteArray& pdf);
    void PaintPages(const QString& sFolder);
    void PrintThroughBrowser();

    std::unique_ptr<QPrinter> m_pPrinter;
    bool m_bBusy = false;
    Done m_done;
    QObject* m_pBusyCursor = nullptr;
    QPointer<QWidget> m_pView; // what the running print prints
    std::optional<PdfFooter> m_footer;
    PdfExporter* m_pPdf = nullptr; // makes the PDF files; a child, made on first use
    static bool s_bRasteriseFiles;
};
