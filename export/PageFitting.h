// Fitting a CV set in a style for paper to its pages: the step of size and spacing whose PDF
// leaves no nearly empty last page, found by making and measuring the PDFs.
#pragma once

#include "export/PdfExport.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <optional>
#include <vector>

// The page of the CV at a fitting step (0 to kFitSteps - 1); "" when it cannot be made.
using StepPage = std::function<QString(int nStep)>;

// What fitting came to: the step chosen, its page and its PDF as the browser made it (not yet
// finished with the document's information and the pages' feet).
struct FitResult {
    bool ok = false;
    int nStep = 0;
    QString sHtml;
    QByteArray pdf;
    int nPages = 0;
    QString reason;
};

// How the text of a PDF's last page sits: the page count and the share of the printable
// height its text reaches down to (0 to 1); 0 pages when pdf cannot be read or the engine
// cannot be loaded.
struct PdfEnd {
    int nPages = 0;
    double dFilled = 0;
};
PdfEnd MeasurePdfEnd(const QByteArray& pdf, const QMarginsF& marginsPoints);

// The PDF the browser makes of sHtml at options' page, without the document's information or the
// pages' feet; empty (and sReason said) on failure. Runs while the event loop keeps running.
QByteArray MakeBrowserPdf(const QString& sHtml, const QUrl& baseUrl, const PdfOptions& options,
                          QString& sReason);

// A last page is nearly empty below a quarter of the printable height, on a PDF of 2+ pages.
bool EndsNearlyEmpty(const PdfEnd& end);

// After measuring step nStep (end), with nFirstPages the page count at step 0: whether that step
// is the one chosen. Step 0 is kept unless its last page is nearly empty; a tighter step is chosen
// once it has fewer pages.
bool FitChoosesStep(int nStep, const PdfEnd& end, int nFirstPages);

// Makes the PDF at step 0; when its last page is nearly empty, the next steps, until one has
// fewer pages. The first such step is chosen, else step 0. Runs while the event loop keeps
// running.
FitResult FitPages(const StepPage& page, const QUrl& baseUrl, const PdfOptions& options);

// Fitting in the background for a window: one fit at a time, begun after a quiet spell, so
// typing never waits for it. A change made meanwhile drops the fit running (its PDF is let
// finish but no longer looked at) and begins a new one.
class PageFitter : public QObject {
    Q_OBJECT
public:
    // What a fit makes: the pages at each step, where their links lead, the paper.
    struct Job {
        StepPage page;
        QUrl baseUrl;
        PdfOptions options;
    };
    // The job of the window as it is when the fit begins; none when there is nothing to fit.
    using Ask = std::function<std::optional<Job>()>;
    // The step chosen (0 when the PDFs could not be made, with the reason).
    using Chosen = std::function<void(int nStep, const QString& sReason)>;

    PageFitter(Ask ask, Chosen chosen, QObject* parent = nullptr);

    // What the pages show changed: a fit begins after the quiet spell.
    void Changed();
    // A change is not fitted yet.
    bool IsFitting() const { return m_bFitting; }
    // Runs job once no fit is outstanding (now when none is), after the chosen step is told.
    void WhenFitted(std::function<void()> job);
    // The quiet spell after the last change (tests set it short).
    void SetDelay(int nMs) { m_quiet.setInterval(nMs); }

private:
    void Begin();
    void TryStep(int nStep);
    void Measured(int nRun, int nStep, const QByteArray& pdf, const QString& sReason);
    void Finish(int nStep, const QString& sReason = QString());

    Ask m_ask;
    Chosen m_chosen;
    QTimer m_quiet;
    PdfExporter* m_exporter; // a child
    std::optional<Job> m_job;
    int m_nChange = 0; // counts the changes
    int m_nRun = -1;   // the change the running fit fits
    int m_nFirstPages = 0;
    bool m_bFitting = false;
    std::vector<std::function<void()>> m_waiting;
};
