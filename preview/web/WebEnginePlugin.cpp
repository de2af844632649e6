// The web engine plugin: the only code of the program that links the engine (and Qt PDF). Its
// views show local pages only; its pages are made into PDFs and printed; its PDF views show them.
#include "preview/WebEngine.h"

#include <QBuffer>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfSelection>
#include <QPdfView>
#include <QPointer>
#include <QPrinter>
#include <QScrollBar>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

#include <algorithm>

namespace {

// The preview shows pages the program wrote itself; nothing it shows may reach the network.
class LocalOnlyInterceptor : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        const QString sScheme = info.requestUrl().scheme();
        const bool bLocal = sScheme == QLatin1String("file") || sScheme == QLatin1String("about") ||
                            sScheme == QLatin1String("data") || sScheme == QLatin1String("qrc");
        if (!bLocal)
            info.block(true);
    }
};

// The preview's page: it shows the CV and nothing else. A link clicked in it is handed on (to
// the desktop) instead of being followed; no other navigation away from the page is taken.
class PreviewPage : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;
    std::function<void(const QUrl&)> onLink;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool bMainFrame) override {
        if (type == NavigationTypeLinkClicked) {
            if (onLink)
                onLink(url);
            return false;
        }
        // The program's own loads: its page file and the blank page.
        const bool bOwn = type == NavigationTypeTyped || type == NavigationTypeOther ||
                          type == NavigationTypeReload;
        return bOwn && bMainFrame &&
               (url.isLocalFile() || url == QUrl(QStringLiteral("about:blank")));
    }
};

QWebEnginePage* AsPage(QObject* page) {
    auto* webPage = qobject_cast<QWebEnginePage*>(page);
    if (!webPage)
        if (auto* view = qobject_cast<QWebEngineView*>(page))
            webPage = view->page();
    return webPage;
}

QWebEngineView* AsView(QWidget* view) {
    return qobject_cast<QWebEngineView*>(view);
}

// A page counts the PDFs and prints of it under way; one let go meanwhile is kept until the
// last is done, under this property with what is to be deleted then (the page or its view).
const char* const kPrintsRunning = "quilloPrintsRunning";
const char* const kDeleteWhenDone = "quilloDeleteWhenDone";

int PrintsRunning(const QWebEnginePage* page) {
    return page->property(kPrintsRunning).toInt();
}

void PrintStarted(QWebEnginePage* page) {
    if (page)
        page->setProperty(kPrintsRunning, PrintsRunning(page) + 1);
}

void PrintEnded(QWebEnginePage* page) {
    if (!page)
        return;
    const int nLeft = std::max(0, PrintsRunning(page) - 1);
    page->setProperty(kPrintsRunning, nLeft);
    if (nLeft > 0)
        return;
    // From the event loop: the engine is still within the page's call.
    if (QObject* object = page->property(kDeleteWhenDone).value<QObject*>())
        object->deleteLater();
}

// The bytes a document reads from must outlive it: each view keeps the PDF it shows.
class PdfSource : public QObject {
    Q_OBJECT
public:
    explicit PdfSource(QObject* parent) : QObject(parent), document(this) {}
    QPdfDocument document;
    QByteArray bytes;
    QBuffer buffer;
};

// The document goes before the view: its closing tells the view, which must still be whole.
class PdfPagesView : public QPdfView {
    Q_OBJECT
public:
    using QPdfView::QPdfView;
    ~PdfPagesView() override {
        QObject* source = document() ? document()->parent() : nullptr;
        setDocument(nullptr);
        delete source;
    }
};

QPdfView* AsPdfView(QAbstractScrollArea* view) {
    return qobject_cast<QPdfView*>(view);
}

// The source of the document view shows.
PdfSource* SourceOf(QAbstractScrollArea* area) {
    QPdfView* view = AsPdfView(area);
    return view && view->document() ? qobject_cast<PdfSource*>(view->document()->parent())
                                    : nullptr;
}

} // namespace

class WebEnginePlugin : public QObject, public WebEngine {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QUILLO_WEB_ENGINE_IID)
    Q_INTERFACES(WebEngine)
public:
    QWidget* NewView(QWidget* parent) override {
        // An off-the-record profile of the view's own: no disk cache, no cookies kept, and the
        // request filter applies to this view only.
        auto* profile = new QWebEngineProfile();
        profile->setUrlRequestInterceptor(new LocalOnlyInterceptor(profile));
        auto* view = new QWebEngineView(parent);
        auto* page = new PreviewPage(profile, view);
        // Made the view's child after the page, it goes after the page too, wherever the view
        // is deleted from.
        profile->setParent(view);
        QWebEngineSettings* settings = page->settings();
        settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
        settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
        settings->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
        // The preview is paper: white under a dark theme too.
        page->setBackgroundColor(Qt::white);
        view->setPage(page);
        view->setContextMenuPolicy(Qt::NoContextMenu);
        // A file dropped on the preview goes to the window, which opens a project; the view
        // would show the file in place of the CV.
        view->setAcceptDrops(false);
        return view;
    }

    void SetLinkHandler(QWidget* view, std::function<void(const QUrl&)> handler) override {
        QWebEngineView* webView = AsView(view);
        if (auto* page = webView ? dynamic_cast<PreviewPage*>(webView->page()) : nullptr)
            page->onLink = std::move(handler);
    }

    QObject* PageOf(QWidget* view) override {
        QWebEngineView* webView = AsView(view);
        return webView ? webView->page() : nullptr;
    }

    void Trigger(QWidget* view, PageAction action) override {
        QWebEngineView* webView = AsView(view);
        if (!webView)
            return;
        switch (action) {
        case PageAction::SelectAll:
            webView->triggerPageAction(QWebEnginePage::SelectAll);
            break;
        case PageAction::Copy:
            webView->triggerPageAction(QWebEnginePage::Copy);
            break;
        }
    }

    QObject* NewPage(QObject* parent) override {
        auto* page = new QWebEnginePage(parent);
        // The page's own scripts have no part in what is printed.
        page->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
        return page;
    }

    void DeleteWhenDone(QObject* object) override {
        QWebEnginePage* page = AsPage(object);
        if (!page || PrintsRunning(page) == 0) {
            delete object;
            return;
        }
        if (auto* widget = qobject_cast<QWidget*>(object))
            widget->hide();
        object->setParent(nullptr);
        page->setProperty(kDeleteWhenDone, QVariant::fromValue(object));
    }

    void Load(QObject* page, const QUrl& url) override {
        if (QWebEnginePage* webPage = AsPage(page))
            webPage->load(url);
    }

    void SetHtml(QObject* page, const QString& sHtml, const QUrl& baseUrl) override {
        if (QWebEnginePage* webPage = AsPage(page))
            webPage->setHtml(sHtml, baseUrl);
    }

    bool IsLoading(QObject* page) override {
        QWebEnginePage* webPage = AsPage(page);
        return webPage && webPage->isLoading();
    }

    QMetaObject::Connection OnLoadFinished(QObject* page, QObject* context,
                                           std::function<void(bool)> done) override {
        QWebEnginePage* webPage = AsPage(page);
        if (!webPage)
            return {};
        return QObject::connect(webPage, &QWebEnginePage::loadFinished, context, std::move(done));
    }

    void SetPrintBackgrounds(QObject* page, bool bPrint) override {
        if (QWebEnginePage* webPage = AsPage(page))
            webPage->settings()->setAttribute(QWebEngineSettings::PrintElementBackgrounds, bPrint);
    }

    void PrintToPdf(QObject* page, const QPageLayout& layout, const QPageRanges& ranges,
                    std::function<void(const QByteArray&)> done) override {
        QWebEnginePage* webPage = AsPage(page);
        if (!webPage) {
            done(QByteArray());
            return;
        }
        PrintStarted(webPage);
        webPage->printToPdf(
            [page = QPointer<QWebEnginePage>(webPage), done](const QByteArray& pdf) {
                done(pdf);
                PrintEnded(page);
            },
            layout, ranges);
    }

    void Print(QWidget* view, QPrinter* printer, std::function<void(bool)> done) override {
        QWebEngineView* webView = AsView(view);
        if (!webView) {
            done(false);
            return;
        }
        auto connection = std::make_shared<QMetaObject::Connection>();
        QPointer<QWebEnginePage> page(webView->page());
        *connection = QObject::connect(webView, &QWebEngineView::printFinished, webView,
                                       [connection, page, done](bool bOk) {
                                           QObject::disconnect(*connection);
                                           done(bOk);
                                           PrintEnded(page);
                                       });
        PrintStarted(page);
        webView->print(printer);
    }

    QAbstractScrollArea* NewPdfView(QWidget* parent) override {
        auto* view = new PdfPagesView(parent);
        auto* source = new PdfSource(view);
        view->setPageMode(QPdfView::PageMode::MultiPage);
        view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
        view->setDocument(&source->document);
        return view;
    }

    bool ShowPdf(QAbstractScrollArea* area, const QByteArray& pdf) override {
        QPdfView* view = AsPdfView(area);
        PdfSource* old = SourceOf(area);
        if (!view || !old)
            return false;
        // Read whole into a document of its own first: a PDF that cannot be read leaves the
        // pages shown as they were.
        auto* source = new PdfSource(view);
        source->bytes = pdf;
        source->buffer.setBuffer(&source->bytes);
        source->buffer.open(QIODevice::ReadOnly);
        source->document.load(&source->buffer);
        if (source->document.status() != QPdfDocument::Status::Ready ||
            source->document.pageCount() < 1) {
            delete source;
            return false;
        }
        const int nHorizontal = view->horizontalScrollBar()->value();
        const int nVertical = view->verticalScrollBar()->value();
        view->setDocument(&source->document);
        delete old;
        view->horizontalScrollBar()->setValue(nHorizontal);
        view->verticalScrollBar()->setValue(nVertical);
        return true;
    }

    int PdfPageCount(QAbstractScrollArea* view) override {
        PdfSource* source = SourceOf(view);
        return source ? source->document.pageCount() : 0;
    }

    int PdfCurrentPage(QAbstractScrollArea* area) override {
        QPdfView* view = AsPdfView(area);
        PdfSource* source = SourceOf(area);
        if (!view || !source || source->document.pageCount() < 1)
            return 0;
        // The pages stand one below the other, each as high as its size at the zoom shown,
        // with the view's spacing between them and its margins around them.
        const double dPixelsPerPoint = PdfZoom(area) * view->logicalDpiY() / 72.0;
        const double dMiddle =
            view->verticalScrollBar()->value() + view->viewport()->height() / 2.0;
        double dTop = view->documentMargins().top();
        const int nCount = source->document.pageCount();
        for (int i = 0; i < nCount; ++i) {
            dTop += source->document.pagePointSize(i).height() * dPixelsPerPoint;
            if (dMiddle < dTop + view->pageSpacing() / 2.0)
                return i;
            dTop += view->pageSpacing();
        }
        return nCount - 1;
    }

    void SetPdfZoom(QAbstractScrollArea* area, Zoom mode, double factor) override {
        QPdfView* view = AsPdfView(area);
        if (!view)
            return;
        switch (mode) {
        case Zoom::FitWidth:
            view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
            break;
        case Zoom::FitPage:
            view->setZoomMode(QPdfView::ZoomMode::FitInView);
            break;
        case Zoom::Custom:
            view->setZoomMode(QPdfView::ZoomMode::Custom);
            view->setZoomFactor(factor);
            break;
        }
    }

    double PdfZoom(QAbstractScrollArea* area) override {
        QPdfView* view = AsPdfView(area);
        PdfSource* source = SourceOf(area);
        if (!view)
            return 1.0;
        if (view->zoomMode() == QPdfView::ZoomMode::Custom || !source ||
            source->document.pageCount() < 1)
            return view->zoomFactor();
        // A fitted zoom is the view's own reckoning: the widest page fits the width (and, for
        // a whole page, the tallest its height).
        QSizeF largest;
        for (int i = 0; i < source->document.pageCount(); ++i)
            largest = largest.expandedTo(source->document.pagePointSize(i));
        const double dPointsToPixels = view->logicalDpiX() / 72.0;
        const QMargins margins = view->documentMargins();
        const QSize room = view->viewport()->size() - QSize(margins.left() + margins.right(),
                                                            margins.top() + margins.bottom());
        double dFactor = room.width() / (largest.width() * dPointsToPixels);
        if (view->zoomMode() == QPdfView::ZoomMode::FitInView)
            dFactor = std::min(dFactor, room.height() / (largest.height() * dPointsToPixels));
        return dFactor > 0 ? dFactor : 1.0;
    }

    QList<QRectF> PdfTextBoxes(QAbstractScrollArea* view, int page) override {
        QList<QRectF> boxes;
        PdfSource* source = SourceOf(view);
        if (!source || page < 0 || page >= source->document.pageCount())
            return boxes;
        const QList<QPolygonF> bounds = source->document.getAllText(page).bounds();
        for (const QPolygonF& polygon : bounds)
            boxes.append(polygon.boundingRect());
        return boxes;
    }

    PdfLastPage ReadLastPage(const QByteArray& pdf) override {
        PdfLastPage last;
        QByteArray bytes = pdf;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QPdfDocument document;
        document.load(&buffer);
        if (document.status() != QPdfDocument::Status::Ready || document.pageCount() < 1)
            return last;
        last.nPages = document.pageCount();
        const int nLast = last.nPages - 1;
        last.size = document.pagePointSize(nLast);
        const QList<QPolygonF> bounds = document.getAllText(nLast).bounds();
        for (const QPolygonF& polygon : bounds)
            last.boxes.append(polygon.boundingRect());
        return last;
    }

    QSizeF PdfPageSize(QAbstractScrollArea* view, int page) override {
        PdfSource* source = SourceOf(view);
        return source ? source->document.pagePointSize(page) : QSizeF();
    }
};

#include "WebEnginePlugin.moc"
