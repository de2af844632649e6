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

bool FitChoosesStep(int nStep, const PdfEnd& end, int nFirstPages) {
    // Step 0 is kept unless its last page is nearly empty and a tighter step takes it off.
    return nStep == 0 ? !EndsNearlyEmpty(end) : end.nPages < nFirstPages;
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
        if (FitChoosesStep(nStep, end, first.nPages))
            return tried;
    }
    return first;
}

namespace {
// Long enough for a word typed on, short enough that the preview follows at once.
constexpr int kQuietSpellMs = 400;
} // namespace

PageFitter::PageFitter(Ask ask, Chosen chosen, QObject* parent)
    : QObject(parent), m_ask(std::move(ask)), m_chosen(std::move(chosen)),
      m_exporter(new PdfExporter(this)) {
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(kQuietSpellMs);
    connect(&m_quiet, &QTimer::timeout, this, &PageFitter::Begin);
}

void PageFitter::Changed() {
    ++m_nChange;
    m_bFitting = true;
    m_quiet.start();
}

void PageFitter::WhenFitted(std::function<void()> job) {
    if (!m_bFitting) {
        job();
        return;
    }
    m_waiting.push_back(std::move(job));
    // A job waits for no quiet spell.
    if (m_quiet.isActive()) {
        m_quiet.stop();
        Begin();
    }
}

void PageFitter::Begin() {
    // The PDF still being made for an older change begins this one when it ends.
    if (m_exporter->IsBusy())
        return;
    m_nRun = m_nChange;
    m_job = m_ask();
    if (!m_job) {
        Finish(-1);
        return;
    }
    TryStep(0);
}

void PageFitter::TryStep(int nStep) {
    const QString sHtml = m_job->page(nStep);
    if (sHtml.isEmpty()) {
        Finish(0, PageFittingTexts::tr("The page could not be made"));
        return;
    }
    PdfOptions bare = m_job->options;
    bare.info.reset();
    bare.footer.reset();
    const int nRun = m_nRun;
    const bool bStarted = m_exporter->MakeHtml(
        sHtml, m_job->baseUrl, bare, [this, nRun, nStep](const QByteArray& pdf, const Result& r) {
            // Measured from the event loop, where the exporter has let its page go.
            QTimer::singleShot(0, this, [this, nRun, nStep, pdf, sReason = r.reason] {
                Measured(nRun, nStep, pdf, sReason);
            });
        });
    if (!bStarted)
        Finish(0, PageFittingTexts::tr("The PDF could not be started"));
}

void PageFitter::Measured(int nRun, int nStep, const QByteArray& pdf, const QString& sReason) {
    if (nRun != m_nChange) {
        // A newer change came: its fit begins now unless its quiet spell is still running.
        if (m_bFitting && !m_quiet.isActive())
            Begin();
        return;
    }
    if (pdf.isEmpty()) {
        Finish(0, sReason.isEmpty() ? PageFittingTexts::tr("The PDF could not be made") : sReason);
        return;
    }
    const PdfEnd end = MeasurePdfEnd(pdf, m_job->options.layout.margins(QPageLayout::Point));
    if (nStep == 0)
        m_nFirstPages = end.nPages;
    if (FitChoosesStep(nStep, end, m_nFirstPages)) {
        Finish(nStep);
        return;
    }
    if (nStep + 1 < kFitSteps)
        TryStep(nStep + 1);
    else
        Finish(0);
}

void PageFitter::Finish(int nStep, const QString& sReason) {
    m_bFitting = false;
    m_job.reset();
    if (nStep >= 0 && m_chosen)
        m_chosen(nStep, sReason);
    // The jobs run after the chosen step is in place; one may change the pages again.
    std::vector<std::function<void()>> waiting;
    waiting.swap(m_waiting);
    for (const std::function<void()>& job : waiting)
        job();
}
