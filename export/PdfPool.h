// Several PDF exporters at once, for a batch: each has a page of its own, so several pages are
// laid out and printed at the same time where the machine has cores to spare.
#pragma once

#include "export/JobWaiter.h"
#include "export/PdfExport.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <memory>
#include <vector>

class PdfPool : public QObject {
    Q_OBJECT
public:
    // The most pages at once: each one is a renderer of the engine with its own memory.
    static constexpr int kMostPages = 4;
    // The pages for a machine of nCores: one core is left for the program and the engine's
    // own process; at least one page, at most kMostPages.
    static int PagesFor(int nCores);
    // The pages for this machine, or as many as QUILLO_PDF_PAGES says (1 to kMostPages).
    static int PagesHere();

    // nPages exporters (at least one), made as they are first needed; each keeps its page.
    explicit PdfPool(int nPages, QObject* parent = nullptr);
    ~PdfPool() override;

    int Size() const { return m_nPages; }
    // Jobs started whose done callback has not been called yet.
    int Running() const;

    // sHtml into sPath on an exporter that is free, waiting for one first when all are busy;
    // done is called once, from the event loop. False (and no callback) without the engine.
    bool Export(const QString& sHtml, const QUrl& baseUrl, const QString& sPath,
                const PdfOptions& options, PdfExporter::Done done);
    // Runs the event loop until a job that runs ends; at once when none runs.
    void WaitForOne();
    // Runs the event loop until no job runs.
    void WaitForAll();

private:
    PdfExporter* FreeExporter();

    int m_nPages;
    std::vector<std::unique_ptr<PdfExporter>> m_exporters;
    JobWaiter m_waiter;
};
