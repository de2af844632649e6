// Printing the preview page: the one printer of the run, its page set-up, print and PDF jobs.
#include "export/CPreviewPrinter.h"

#include "export/CBusyCursor.h"
#include "platform/PageSetup.h"

#include <QPrinter>
#include <QSaveFile>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {
// The browser draws the page into the printer at this resolution: sharp on paper, yet a page
// stays a few tens of megabytes while it is drawn.
constexpr int kPrintDpi = 300;
// Long enough for a load just asked for to have started, and for changed settings to reach the
// page; short enough not to be noticed.
constexpr int kSettleMs = 50;
} // namespace

CPreviewPrinter::CPreviewPrinter(QObject* parent) : QObject(parent) {}

CPreviewPrinter::~CPreviewPrinter() {
    delete m_pBusyCursor;
}

QPrinter* CPreviewPrinter::Printer() {
    if (!m_pPrinter) {
        m_pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_pPrinter->setResolution(kPrintDpi);
        ApplyPageSetUp();
    }
    return m_pPrinter.get();
}

void CPreviewPrinter::ApplyPageSetUp() {
    const PageSetup::Values values = PageSetup::Read();
    Printer()->setPageMargins(values.marginsInches, QPageLayout::Inch);
}

bool CPreviewPrinter::StorePageSetUp() {
    return PageSetup::StoreMargins(Printer()->pageLayout().margins(QPageLayout::Inch));
}

QPageLayout CPreviewPrinter::PdfLayout() {
    ApplyPageSetUp();
    QPageLayout layout = Printer()->pageLayout();
    // The values are kept in inches; so is the layout, so they reach the page unrounded.
    layout.setUnits(QPageLayout::Inch);
    layout.setMargins(PageSetup::Read().marginsInches);
    return layout;
}

void CPreviewPrinter::ApplyBackgrounds(QWebEngineView* view) {
    view->page()->settings()->setAttribute(QWebEngineSettings::PrintElementBackgrounds,
                                           PageSetup::Read().printBackground);
}

void CPreviewPrinter::WhenLoaded(QWebEngineView* view, std::function<void()> job) {
    QPointer<QWebEngineView> pView(view);
    // A page asked for a moment ago has not yet told the view that it is loading; and the
    // background setting reaches the page only from the event loop. Both are there after this.
    QTimer::singleShot(kSettleMs, this, [this, pView, job] {
        if (!pView || !pView->page()->isLoading()) {
            job();
            return;
        }
        // The page being loaded is the one the user asked to see: print that, not the one
        // before. Another load may follow at once; wait for that one too.
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = connect(pView, &QWebEngineView::loadFinished, this,
                              [this, connection, pView, job](bool) {
                                  QObject::disconnect(*connection);
                                  WhenLoaded(pView, job);
                              });
    });
}

bool CPreviewPrinter::Print(QWebEngineView* view, Done done) {
    if (m_bBusy || !view)
        return false;
    m_bBusy = true;
    m_done = std::move(done);
    m_pBusyCursor = new CBusyCursor(this);
    ApplyBackgrounds(view);
    QPointer<QWebEngineView> pView(view);
    WhenLoaded(view, [this, pView] {
        if (!pView) {
            Finish(false, QStringLiteral("The preview is gone"));
            return;
        }
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection =
            connect(pView, &QWebEngineView::printFinished, this, [this, connection](bool bOk) {
                QObject::disconnect(*connection);
                Finish(bOk, bOk ? QString() : QStringLiteral("The page could not be printed"));
            });
        // The printer must outlive the job: it is the run's own and lives as long as this.
        pView->print(Printer());
    });
    return true;
}

bool CPreviewPrinter::PrintToPdf(QWebEngineView* view, const QString& sPath, Done done) {
    if (m_bBusy || !view)
        return false;
    m_bBusy = true;
    m_done = std::move(done);
    m_pBusyCursor = new CBusyCursor(this);
    ApplyBackgrounds(view);
    QPointer<QWebEngineView> pView(view);
    WhenLoaded(view, [this, pView, sPath] {
        if (!pView) {
            Finish(false, QStringLiteral("The preview is gone"));
            return;
        }
        QPointer<CPreviewPrinter> self(this);
        pView->printToPdf(
            [self, sPath](const QByteArray& pdf) {
                if (!self)
                    return;
                if (pdf.isEmpty()) {
                    self->Finish(false, QStringLiteral("The page could not be made into a PDF"));
                    return;
                }
                // Written whole and then put in place: a failure leaves an earlier file as it was.
                QSaveFile file(sPath);
                if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size() ||
                    !file.commit()) {
                    self->Finish(false, QStringLiteral("%1: %2").arg(sPath, file.errorString()));
                    return;
                }
                self->Finish(true, QString());
            },
            PdfLayout());
    });
    return true;
}

void CPreviewPrinter::Finish(bool bOk, const QString& sReason) {
    delete m_pBusyCursor;
    m_pBusyCursor = nullptr;
    m_bBusy = false;
    // Taken out first: the callback may start the next job.
    Done done = std::move(m_done);
    m_done = nullptr;
    if (done)
        done(bOk, sReason);
}
