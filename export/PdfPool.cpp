// Several PDF exporters at once, for a batch: each has a page of its own.
#include "export/PdfPool.h"

#include <QPointer>
#include <QThread>
#include <algorithm>

int PdfPool::PagesFor(int nCores) {
    return std::clamp(nCores - 1, 1, kMostPages);
}

int PdfPool::PagesHere() {
    bool bNumber = false;
    const int nGiven = qEnvironmentVariableIntValue("QUILLO_PDF_PAGES", &bNumber);
    if (bNumber)
        return std::clamp(nGiven, 1, kMostPages);
    return PagesFor(QThread::idealThreadCount());
}

PdfPool::PdfPool(int nPages, QObject* parent) : QObject(parent), m_nPages(std::max(1, nPages)) {}

PdfPool::~PdfPool() = default;

int PdfPool::Running() const {
    return int(std::count_if(m_exporters.cbegin(), m_exporters.cend(),
                             [](const auto& exporter) { return exporter->IsBusy(); }));
}

PdfExporter* PdfPool::FreeExporter() {
    for (const auto& exporter : m_exporters)
        if (!exporter->IsBusy())
            return exporter.get();
    if (int(m_exporters.size()) >= m_nPages)
        return nullptr;
    m_exporters.push_back(std::make_unique<PdfExporter>());
    m_exporters.back()->SetKeepsPage(true);
    return m_exporters.back().get();
}

bool PdfPool::Export(const QString& sHtml, const QUrl& baseUrl, const QString& sPath,
                     const PdfOptions& options, PdfExporter::Done done) {
    PdfExporter* exporter = FreeExporter();
    while (!exporter) {
        WaitForOne();
        exporter = FreeExporter();
    }
    QPointer<PdfPool> self(this);
    return exporter->ExportHtml(sHtml, baseUrl, sPath, options,
                                [self, done = std::move(done)](const Result& result) {
                                    if (done)
                                        done(result);
                                    if (self)
                                        self->m_waiter.Ended();
                                });
}

void PdfPool::WaitForOne() {
    m_waiter.WaitForOne([this] { return Running(); });
}

void PdfPool::WaitForAll() {
    m_waiter.WaitForAll([this] { return Running(); });
}
