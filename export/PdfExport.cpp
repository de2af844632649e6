// The PDF export: a page made into a PDF file whose text stays text; needs no window.
#include "export/PdfExport.h"

#include "platform/SafeSave.h"

#include "preview/WebEngine.h"

#include <QEventLoop>

PdfOptions PdfOptionsFor(const PageSetup::Values& values, const QPageSize& pageSize) {
    PdfOptions options;
    // The values are kept in inches; so is the layout, so they reach the page unrounded.
    options.layout =
        QPageLayout(pageSize, QPageLayout::Portrait, values.marginsInches, QPageLayout::Inch);
    options.layout.setMargins(values.marginsInches);
    options.printBackground = values.printBackground;
    return options;
}

PdfExporter::PdfExporter(QObject* parent) : QObject(parent) {}

PdfExporter::~PdfExporter() = default;

void PdfExporter::Start(Done done) {
    m_bBusy = true;
    m_done = std::move(done);
}

bool PdfExporter::ExportPage(QObject* page, const QString& sPath, const PdfOptions& options,
                             Done done) {
    if (m_bBusy || !page || !Web())
        return false;
    Start(std::move(done));
    Print(page, sPath, options);
    return true;
}

bool PdfExporter::LoadOwnPage(const QString& sPath, const PdfOptions& options, Done done,
                              const std::function<void(QObject*)>& load) {
    WebEngine* engine = m_bBusy ? nullptr : Web();
    if (!engine)
        return false;
    Start(std::move(done));
    // A fresh page for every job: nothing of an earlier page is left in it.
    m_pOwnPage.reset(engine->NewPage(nullptr));
    QObject* page = m_pOwnPage.get();
    engine->SetPrintBackgrounds(page, options.printBackground);
    auto connection = std::make_shared<QMetaObject::Connection>();
    // The end of the load is enough: the engine lays the page out before it prints it.
    *connection =
        engine->OnLoadFinished(page, this, [this, connection, page, sPath, options](bool bOk) {
            QObject::disconnect(*connection);
            if (!bOk) {
                Finish(Result::Failed(QStringLiteral("The page could not be loaded")));
                return;
            }
            Print(page, sPath, options);
        });
    load(page);
    return true;
}

bool PdfExporter::ExportHtml(const QString& sHtml, const QUrl& baseUrl, const QString& sPath,
                             const PdfOptions& options, Done done) {
    return LoadOwnPage(sPath, options, std::move(done),
                       [&](QObject* page) { Web()->SetHtml(page, sHtml, baseUrl); });
}

bool PdfExporter::ExportFile(const QString& sPagePath, const QString& sPath,
                             const PdfOptions& options, Done done) {
    return LoadOwnPage(sPath, options, std::move(done),
                       [&](QObject* page) { Web()->Load(page, QUrl::fromLocalFile(sPagePath)); });
}

bool PdfExporter::MakeHtml(const QString& sHtml, const QUrl& baseUrl, const PdfOptions& options,
                           Made made) {
    if (!LoadOwnPage(QString(), options, Done(),
                     [&](QObject* page) { Web()->SetHtml(page, sHtml, baseUrl); }))
        return false;
    m_made = std::move(made);
    return true;
}

void PdfExporter::Print(QObject* page, const QString& sPath, const PdfOptions& options) {
    QPointer<PdfExporter> self(this);
    const std::optional<PdfInfo> info = options.info;
    Web()->PrintToPdf(
        page, options.layout, QPageRanges(), [self, sPath, info](const QByteArray& pdf) {
            if (!self)
                return;
            if (pdf.isEmpty()) {
                self->Finish(
                    Result::Failed(QStringLiteral("The page could not be made into a PDF")));
                return;
            }
            const QByteArray finished = info ? FinishPdf(pdf, *info) : pdf;
            if (self->m_made) {
                self->Finish(Result::Done(), finished);
                return;
            }
            // Written whole and then put in place: a failure leaves an earlier file as it was.
            const Result saved = SaveWholeFile(sPath, finished);
            if (!saved.ok) {
                self->Finish(Result::Failed(QStringLiteral("%1: %2").arg(sPath, saved.reason)));
                return;
            }
            self->Finish(Result::Done());
        });
}

void PdfExporter::Finish(const Result& result, const QByteArray& pdf) {
    m_bBusy = false;
    // The page of its own is let go from the event loop: this may be called from within it.
    if (m_pOwnPage)
        m_pOwnPage.release()->deleteLater();
    // Taken out first: the callback may start the next job.
    Done done = std::move(m_done);
    m_done = nullptr;
    Made made = std::move(m_made);
    m_made = nullptr;
    if (made)
        made(result.ok ? pdf : QByteArray(), result);
    if (done)
        done(result);
}

Result ExportPdf(const QString& sHtml, const QUrl& baseUrl, const QString& sPath,
                 const PdfOptions& options) {
    PdfExporter exporter;
    Result result;
    QEventLoop loop;
    bool bEnded = false;
    const bool bStarted =
        exporter.ExportHtml(sHtml, baseUrl, sPath, options, [&](const Result& ended) {
            result = ended;
            bEnded = true;
            loop.quit();
        });
    if (!bStarted)
        return Result::Failed(QStringLiteral("Another PDF is being made"));
    if (!bEnded)
        loop.exec();
    return result;
}
