// Fitting a CV set in a style for paper to its pages: the step of size and spacing whose PDF
// leaves no nearly empty last page, found by making and measuring the PDFs.
#pragma once

#include "export/PdfExport.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>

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

// Makes the PDF at step 0; when its last page is nearly empty, the next steps, until one has
// fewer pages. The first such step is chosen, else step 0. Runs while the event loop keeps
// running.
FitResult FitPages(const StepPage& page, const QUrl& baseUrl, const PdfOptions& options);
