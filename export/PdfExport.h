// The PDF export: a page made into a PDF file whose text stays text; needs no window.
#pragma once

#include "export/PageSetup.h"
#include "export/PdfFinish.h"
#include "export/PdfFooter.h"
#include "platform/Result.h"

#include <QByteArray>
#include <QObject>
#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

class QTemporaryDir;

// How the page goes onto paper.
struct PdfOptions {
    QPageLayout layout;
    bool printBackground = false; // backgrounds and background colours printed
    // The document's title, author and creator; none given, the PDF keeps the browser's.
    std::optional<PdfInfo> info;
    // The name and "Page N of M" at the foot of each page of a PDF of two pages or more.
    std::optional<PdfFooter> footer;
};

// The browser's PDF finished as options say: the pages' feet, then the document's information.
QByteArray FinishedPdf(const QByteArray& pdf, const PdfOptions& options);

// The page set-up values (margins in inches, background printing) on a page of pageSize.
PdfOptions PdfOptionsFor(const PageSetup::Values& values,
                         const QPageSize& pageSize = QPageSize(QPageSize::A4));

// One PDF at a time. Done is called exactly once for every job that was started, also when it
// fails; the target file is replaced only once the whole PDF is there.
class PdfExporter : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void(const Result& result)>;
    // The PDF's bytes, exactly as an export would write them; empty when it failed.
    using Made = std::function<void(const QByteArray& pdf, const Result& result)>;

    explicit PdfExporter(QObject* parent = nullptr);
    ~PdfExporter() override;

    // A job is running (its done callback has not been called yet).
    bool IsBusy() const { return m_bBusy; }
    // Keeps the page of its own from one job to the next, instead of a fresh page for each
    // (a batch then spends no time on starting pages); off unless set.
    void SetKeepsPage(bool bKeep) { m_bKeepsPage = bKeep; }

    // page (a web page of the engine) as it is now (its load is over) into sPath. False (and no
    // callback) while another job runs, without a page, or without the engine.
    bool ExportPage(QObject* page, const QString& sPath, const PdfOptions& options, Done done);
    // sHtml, loaded into a page of the exporter's own (links relative to baseUrl), into sPath.
    bool ExportHtml(const QString& sHtml, const QUrl& baseUrl, const QString& sPath,
                    const PdfOptions& options, Done done);
    // The page file sPagePath, loaded into a page of the exporter's own, into sPath.
    bool ExportFile(const QString& sPagePath, const QString& sPath, const PdfOptions& options,
                    Done done);
    // sHtml made into a PDF as ExportHtml makes it, handed over instead of written to a file.
    bool MakeHtml(const QString& sHtml, const QUrl& baseUrl, const PdfOptions& options, Made made);

private:
    QString WritePageFile(const QString& sHtml, const QUrl& baseUrl, QString& sReason);
    bool LoadText(const QString& sHtml, const QUrl& baseUrl, const QString& sPath,
                  const PdfOptions& options, Done done);
    void Start(Done done);
    bool LoadOwnPage(const QString& sPath, const PdfOptions& options, Done done,
                     const std::function<void(QObject*)>& load);
    void Print(QObject* page, const QString& sPath, const PdfOptions& options);
    void Finish(const Result& result, const QByteArray& pdf = QByteArray());

    // The page of its own goes through the engine, which keeps it while its PDF is made.
    struct PageDeleter {
        void operator()(QObject* page) const;
    };

    bool m_bBusy = false;
    bool m_bKeepsPage = false;
    Done m_done;
    Made m_made; // set for a job whose PDF is handed over rather than written
    std::unique_ptr<QObject, PageDeleter> m_pOwnPage;
    std::unique_ptr<QTemporaryDir> m_pPageFolder; // the page file of a job given as text
};

// The file a page given as text is loaded from: sHtml in UTF-8 (marked so), its links
// relative to baseUrl (a base put into its head) unless baseUrl is empty.
QByteArray PdfPageFileBytes(const QString& sHtml, const QUrl& baseUrl);

// Runs one export of sHtml to its end while the event loop keeps running.
Result ExportPdf(const QString& sHtml, const QUrl& baseUrl, const QString& sPath,
                 const PdfOptions& options);
