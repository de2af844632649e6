// The PDF export: a page made into a PDF file whose text stays text; needs no window.
#include "export/PdfExport.h"

#include "platform/SafeSave.h"

#include "preview/WebEngine.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {
// The texts of this file, in the user's language.
struct PdfExportTexts {
    Q_DECLARE_TR_FUNCTIONS(PdfExport)
};
} // namespace

PdfOptions PdfOptionsFor(const PageSetup::Values& values, const QPageSize& pageSize) {
    PdfOptions options;
    // The values are kept in inches; so is the layout, so they reach the page unrounded.
    options.layout =
        QPageLayout(pageSize, QPageLayout::Portrait, values.marginsInches, QPageLayout::Inch);
    options.layout.setMargins(values.marginsInches);
    options.printBackground = values.printBackground;
    return options;
}

namespace {
// Where the base of a page's links goes: into its head, else after its document type (before it
// the page would be drawn in quirks mode), else at its start.
int BasePosition(const QString& sHtml) {
    static const QRegularExpression head(QStringLiteral("<head(\\s[^>]*)?>"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression doctype(QStringLiteral("^\\s*<!doctype[^>]*>"),
                                            QRegularExpression::CaseInsensitiveOption);
    QRegularExpressionMatch found = head.match(sHtml);
    if (!found.hasMatch())
        found = doctype.match(sHtml);
    return found.hasMatch() ? int(found.capturedEnd()) : 0;
}
} // namespace

QByteArray PdfPageFileBytes(const QString& sHtml, const QUrl& baseUrl) {
    QString sPage = sHtml.startsWith(QChar(0xFEFF)) ? sHtml.mid(1) : sHtml;
    if (!baseUrl.isEmpty())
        sPage.insert(BasePosition(sPage),
                     QStringLiteral("<base href=\"%1\">")
                         .arg(baseUrl.toString(QUrl::FullyEncoded).toHtmlEscaped()));
    // The mark of UTF-8 goes before anything the page says of its own encoding.
    return QByteArrayLiteral("\xEF\xBB\xBF") + sPage.toUtf8();
}

QByteArray FinishedPdf(const QByteArray& pdf, const PdfOptions& options) {
    const QByteArray stamped =
        options.footer
            ? StampFooters(pdf, *options.footer, options.layout.margins(QPageLayout::Point))
            : pdf;
    return options.info ? FinishPdf(stamped, *options.info) : stamped;
}

void PdfExporter::PageDeleter::operator()(QObject* page) const {
    if (WebEngine* engine = WebIfLoaded())
        engine->DeleteWhenDone(page);
    else
        delete page;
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
    // A fresh page for every job, unless kept: nothing of an earlier page is left in it but
    // the engine's process that draws it (the load replaces the document).
    if (!m_pOwnPage || !m_bKeepsPage)
        m_pOwnPage.reset(engine->NewPage(nullptr));
    QObject* page = m_pOwnPage.get();
    engine->SetPrintBackgrounds(page, options.printBackground);
    auto connection = std::make_shared<QMetaObject::Connection>();
    // The end of the load is enough: the engine lays the page out before it prints it.
    *connection =
        engine->OnLoadFinished(page, this, [this, connection, page, sPath, options](bool bOk) {
            QObject::disconnect(*connection);
            if (!bOk) {
                Finish(Result::Failed(PdfExportTexts::tr("The page could not be loaded")));
                return;
            }
            Print(page, sPath, options);
        });
    load(page);
    return true;
}

QString PdfExporter::WritePageFile(const QString& sHtml, const QUrl& baseUrl, QString& sReason) {
    if (!m_pPageFolder)
        m_pPageFolder = std::make_unique<QTemporaryDir>();
    if (!m_pPageFolder->isValid()) {
        sReason = m_pPageFolder->errorString();
        return QString();
    }
    const QString sPagePath = m_pPageFolder->filePath(QStringLiteral("page.htm"));
    // A private file read once at once: written plainly, without the sync to disk a saved file
    // gets, which in a batch stalled the thread every page's events go through.
    QFile page(sPagePath);
    const QByteArray bytes = PdfPageFileBytes(sHtml, baseUrl);
    if (!page.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        page.write(bytes) != bytes.size() || !page.flush()) {
        sReason = page.errorString();
        return QString();
    }
    return sPagePath;
}

bool PdfExporter::LoadText(const QString& sHtml, const QUrl& baseUrl, const QString& sPath,
                           const PdfOptions& options, Done done) {
    if (m_bBusy || !Web())
        return false;
    // Loaded from a file rather than handed over as text: the engine takes a text of no more
    // than 2 MB, a file of any size.
    QString sReason;
    const QString sPagePath = WritePageFile(sHtml, baseUrl, sReason);
    if (sPagePath.isEmpty()) {
        // Told from the event loop, as a load that fails is.
        Start(std::move(done));
        const Result failed = Result::Failed(
            PdfExportTexts::tr("The page could not be written for the PDF: %1").arg(sReason));
        QMetaObject::invokeMethod(
            this, [this, failed] { Finish(failed); }, Qt::QueuedConnection);
        return true;
    }
    return LoadOwnPage(sPath, options, std::move(done),
                       [&](QObject* page) { Web()->Load(page, QUrl::fromLocalFile(sPagePath)); });
}

bool PdfExporter::ExportHtml(const QString& sHtml, const QUrl& baseUrl, const QString& sPath,
                             const PdfOptions& options, Done done) {
    return LoadText(sHtml, baseUrl, sPath, options, std::move(done));
}

bool PdfExporter::ExportFile(const QString& sPagePath, const QString& sPath,
                             const PdfOptions& options, Done done) {
    return LoadOwnPage(sPath, options, std::move(done),
                       [&](QObject* page) { Web()->Load(page, QUrl::fromLocalFile(sPagePath)); });
}

bool PdfExporter::MakeHtml(const QString& sHtml, const QUrl& baseUrl, const PdfOptions& options,
                           Made made) {
    if (!LoadText(sHtml, baseUrl, QString(), options, Done()))
        return false;
    m_made = std::move(made);
    return true;
}

void PdfExporter::Print(QObject* page, const QString& sPath, const PdfOptions& options) {
    QPointer<PdfExporter> self(this);
    Web()->PrintToPdf(
        page, options.layout, QPageRanges(), [self, sPath, options](const QByteArray& pdf) {
            if (!self)
                return;
            if (pdf.isEmpty()) {
                self->Finish(
                    Result::Failed(PdfExportTexts::tr("The page could not be made into a PDF")));
                return;
            }
            const QByteArray finished = FinishedPdf(pdf, options);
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
    if (m_pOwnPage && !m_bKeepsPage)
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
        return Result::Failed(PdfExportTexts::tr("Another PDF is being made"));
    if (!bEnded)
        loop.exec();
    return result;
}
