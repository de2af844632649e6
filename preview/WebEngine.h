// The web engine as the program sees it: a small interface to a plugin loaded on first need, so
// that the program itself never links the engine and starts without it.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPageLayout>
#include <QPageRanges>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtPlugin>
#include <functional>

class QAbstractScrollArea;
class QPrinter;
class QWidget;

// Views are the engine's web views (QWidgets), pages its web pages (QObjects); both are passed
// as their Qt base so that nothing here needs the engine's headers.
class WebEngine {
public:
    virtual ~WebEngine() = default;

    enum class PageAction { SelectAll, Copy };

    // A local-only view (no scripts, no plugins, nothing but local files and about:blank) with
    // a profile of its own, a child of parent; the view owns its page and then its profile.
    virtual QWidget* NewView(QWidget* parent) = 0;
    // What a link clicked in a view made by NewView does: handler gets its address. The view
    // itself never follows a link nor goes to any page but the ones it is sent to.
    virtual void SetLinkHandler(QWidget* view, std::function<void(const QUrl&)> handler) = 0;
    // The page a view shows.
    virtual QObject* PageOf(QWidget* view) = 0;
    virtual void Trigger(QWidget* view, PageAction action) = 0;

    // A page of its own, not shown, without scripts, in the default profile.
    virtual QObject* NewPage(QObject* parent) = 0;
    // Lets go of a page made by NewPage or a view made by NewView: deleted at once, or, while a
    // PDF or a print of it is being made, taken from its parent and deleted once that is done.
    // (The engine calls into the page when the PDF comes, and crashed on one deleted meanwhile.)
    virtual void DeleteWhenDone(QObject* pageOrView) = 0;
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

    // ---- PDF pages, for the print preview (Qt PDF lives in the plugin too, so that it is no
    // cost of a start either) ----
    enum class Zoom { Custom, FitWidth, FitPage };
    // A view of a PDF's pages one below the other, each whole with its margins; a child of
    // parent. It owns the document it shows.
    virtual QAbstractScrollArea* NewPdfView(QWidget* parent) = 0;
    // Shows pdf in view in place of what it showed; the zoom and the scroll position stay.
    // False (and the view as it was) when pdf cannot be read.
    virtual bool ShowPdf(QAbstractScrollArea* view, const QByteArray& pdf) = 0;
    virtual int PdfPageCount(QAbstractScrollArea* view) = 0;
    // The page at the middle of what view shows, from 0.
    virtual int PdfCurrentPage(QAbstractScrollArea* view) = 0;
    // factor (1 = 100 %) counts for Zoom::Custom only.
    virtual void SetPdfZoom(QAbstractScrollArea* view, Zoom mode, double factor) = 0;
    // The factor the pages are shown at now, whichever the mode.
    virtual double PdfZoom(QAbstractScrollArea* view) = 0;
    // The boxes of page's text (from 0), in points from the page's top left corner.
    virtual QList<QRectF> PdfTextBoxes(QAbstractScrollArea* view, int page) = 0;
    virtual QSizeF PdfPageSize(QAbstractScrollArea* view, int page) = 0;
    // A PDF's page count and its last page's size and text boxes (in points from the page's top
    // left corner); 0 pages when pdf cannot be read. For measuring pages without a view.
    struct PdfLastPage {
        int nPages = 0;
        QSizeF size;
        QList<QRectF> boxes;
    };
    virtual PdfLastPage ReadLastPage(const QByteArray& pdf) = 0;
};

#define QUILLO_WEB_ENGINE_IID "net.quillocv.WebEngine/1.3"
Q_DECLARE_INTERFACE(WebEngine, QUILLO_WEB_ENGINE_IID)

// The engine, loaded now if it was not yet; null (and the reason logged) when the plugin cannot
// be found or loaded.
WebEngine* Web();
// The engine if it is loaded already, else null; never loads it.
WebEngine* WebIfLoaded();
// "" while the plugin is there to be loaded (or is loaded); else why it is not, for the commands
// that need it to tell the user. Never loads it.
QString WebUnavailableReason();
// "" once the engine is loaded (loading it now if need be); else why it is not, as
// WebUnavailableReason said before the load was tried.
QString WebLoadFailure();
// The GL context the engine's views share, made now if it is not there yet; false without GL
// (the engine then draws in software). Loads no part of the engine.
bool EnsureShareContext();
// Tests: where the plugin is looked for (empty: beside the program and in its library folder).
void SetWebPluginPaths(const QStringList& paths);
