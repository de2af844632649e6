// The web engine as the program sees it: a small interface to a plugin loaded on first need, so
// that the program itself never links the engine and starts without it.
#pragma once

#include <QByteArray>
#include <QMetaObject>
#include <QObject>
#include <QPageLayout>
#include <QPageRanges>
#include <QString>
#include <QUrl>
#include <QtPlugin>
#include <functional>

class QPrinter;
class QWidget;

// Views are the engine's web views (QWidgets), pages its web pages (QObjects); both are passed
// as their Qt base so that nothing here needs the engine's headers.
class WebEngine {
public:
    virtual ~WebEngine() = default;

    enum class PageAction { SelectAll, Copy, Unselect };

    // A local-only view (no scripts, no plugins, nothing but local files and about:blank) with
    // a profile of its own, both children of parent. The view must be deleted before parent
    // goes: its page must go before the profile.
    virtual QWidget* NewView(QWidget* parent) = 0;
    // What a link clicked in a view made by NewView does: handler gets its address. The view
    // itself never follows a link nor goes to any page but the ones it is sent to.
    virtual void SetLinkHandler(QWidget* view, std::function<void(const QUrl&)> handler) = 0;
    // The page a view shows.
    virtual QObject* PageOf(QWidget* view) = 0;
    virtual void Trigger(QWidget* view, PageAction action) = 0;

    // A page of its own, not shown, without scripts, in the default profile.
    virtual QObject* NewPage(QObject* parent) = 0;
    virtual void Load(QObject* page, const QUrl& url) = 0;
    virtual void SetHtml(QObject* page, const QString& sHtml, const QUrl& baseUrl) = 0;
    virtual bool IsLoading(QObject* page) = 0;
    // Calls done(ok) on the end of each load of page while context lives.
    virtual QMetaObject::Connection OnLoadFinished(QObject* page, QObject* context,
                                                   std::function<void(bool)> done) = 0;
    virtual void SetPrintBackgrounds(QObject* page, bool bPrint) = 0;

    // The page as a PDF whose text stays text; an empty array when it could not be made.
    virtual void PrintToPdf(QObject* page, const QPageLayout& layout, const QPageRanges& ranges,
                            std::function<void(const QByteArray&)> done) = 0;
    // The browser's own printing of what view shows onto printer.
    virtual void Print(QWidget* view, QPrinter* printer, std::function<void(bool)> done) = 0;
};

#define QUILLO_WEB_ENGINE_IID "net.quillocv.WebEngine/1.0"
Q_DECLARE_INTERFACE(WebEngine, QUILLO_WEB_ENGINE_IID)

// The engine, loaded now if it was not yet; null (and the reason logged) when the plugin cannot
// be found or loaded.
WebEngine* Web();
// The engine if it is loaded already, else null; never loads it.
WebEngine* WebIfLoaded();
