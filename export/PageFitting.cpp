// The fitting steps of the styles set for paper, chosen by measuring the rendered pages.
#include "export/PageFitting.h"

#include "preview/PrintPreviewWindow.h"
#include "preview/StyleSheets.h"
#include "preview/WebEngine.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace {
// The texts of this file, in the user's language.
struct PageFittingTexts {
    Q_DECLARE_TR_FUNCTIONS(PageFitting)
};
} // namespace

QByteArray MakeBrowserPdf(const QString& sHtml, const QUrl& baseUrl, const PdfOptions& options,
                          QString& sReason) {
    PdfOptions bare = options;
    bare.info.reset();
    bare.footer.reset();
    PdfExporter exporter;
    QByteArray made;
    QEventLoop loop;
    bool bEnded = false;
    const bool bStarted =
        exporter.MakeHtml(sHtml, baseUrl, bare, [&](const QByteArray& pdf, const Result& r) {
            made = pdf;
            sReason = r.reason;
            bEnded = true;
            loop.quit();
        });
    if (!bStarted) {
        sReason = PageFittingTexts::tr("The PDF could not be started");
        return QByteArray();
    }
    if (!bEnded)
        loop.exec();
    return made;
}

PdfEnd MeasurePdfEnd(const QByteArray& pdf, const QMarginsF& marginsPoints) {
    PdfEnd end;
    WebEngine* engine = Web();
    if (!engine)
        return end;
    const WebEngine::PdfLastPage last = engine->ReadLastPage(pdf);
    end.nPages = last.nPages;
    if (last.nPages > 0)
        end.dFilled = MeasurePage(last.boxes, last.size, marginsPoints).dFilled;
    return end;
}

bool EndsNearlyEmpty(const PdfEnd& end) {
    return end.nPages >= 2 && end.dFilled < 0.25;
}

FitResult FitPages(const StepPage& page, const QUrl& baseUrl, const PdfOptions& options) {
    const QMarginsF margins = options.layout.margins(QPageLayout::Point);
    FitResult first;
    for (int nStep = 0; nStep < kFitSteps; ++nStep) {
        FitResult tried;
        tried.nStep = nStep;
        tried.sHtml = page(nStep);
        if (tried.sHtml.isEmpty()) {
            tried.reason = PageFittingTexts::tr("The page could not be made");
            return nStep == 0 ? tried : first;
        }
        tried.pdf = MakeBrowserPdf(tried.sHtml, baseUrl, options, tried.reason);
        if (tried.pdf.isEmpty())
            return nStep == 0 ? tried : first;
        const PdfEnd end = MeasurePdfEnd(tried.pdf, margins);
        tried.nPages = end.nPages;
        tried.ok = true;
        if (nStep == 0)
            first = tried;
        // Step 0 is kept unless its last page is nearly empty and a tighter step takes it off.
        if (nStep == 0 ? !EndsNearlyEmpty(end) : end.nPages < first.nPages)
            return tried;
    }
    return first;
}
