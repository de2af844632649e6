// The web engine plugin: the only code of the program that links the engine. Its views show
// local pages only; its pages are made into PDFs and printed.
#include "preview/WebEngine.h"

#include <QPrinter>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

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

} // namespace

class WebEnginePlugin : public QObject, public WebEngine {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QUILLO_WEB_ENGINE_IID)
    Q_INTERFACES(WebEngine)
public:
    QWidget* NewView(QWidget* parent) override {
        // An off-the-record profile of the view's own: no disk cache, no cookies kept, and the
        // request filter applies to this view only.
        auto* profile = new QWebEngineProfile(parent);
        profile->setUrlRequestInterceptor(new LocalOnlyInterceptor(profile));
        auto* view = new QWebEngineView(parent);
        auto* page = new PreviewPage(profile, view);
        QWebEngineSettings* settings = page->settings();
        settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
        settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
        settings->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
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
        case PageAction::Unselect:
            webView->triggerPageAction(QWebEnginePage::Unselect);
            break;
        }
    }

    QObject* NewPage(QObject* parent) override {
        auto* page = new QWebEnginePage(parent);
        // The page's own scripts have no part in what is printed.
        page->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
        return page;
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
        webPage->printToPdf(std::move(done), layout, ranges);
    }

    void Print(QWidget* view, QPrinter* printer, std::function<void(bool)> done) override {
        QWebEngineView* webView = AsView(view);
        if (!webView) {
            done(false);
            return;
        }
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = QObject::connect(webView, &QWebEngineView::printFinished, webView,
                                       [connection, done](bool bOk) {
                                           QObject::disconnect(*connection);
                                           done(bOk);
                                       });
        webView->print(printer);
    }
};

#include "WebEnginePlugin.moc"
