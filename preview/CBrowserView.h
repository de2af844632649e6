// The preview's browser view (wbPreview): a web view made on first need, so start-up never waits.
#pragma once

#include <QString>
#include <QWidget>

class QWebEngineView;

// Stands in the Preview tab from the start. The web engine behind it (a plugin, see WebEngine.h)
// is loaded and started only when a page must really be shown: a file navigated to while the
// view's tab is the current one, the view coming on screen with such a file to show, View() or
// EnsureView(). Until then the last page asked for is remembered and shown as soon as the engine is
// there. Every page it shows is local: JavaScript is off, no context menu, and requests for
// anything but local files and about:blank are refused.
class CBrowserView : public QWidget {
    Q_OBJECT
public:
    explicit CBrowserView(QWidget* parent = nullptr);
    ~CBrowserView() override;

    // "about:blank" shows an empty page; anything else is a local file path (not a URL). Returns
    // at once; DownloadComplete follows when the page is loaded.
    void Navigate(const QString& sTarget);
    // The target of the last navigation ("about:blank" or a path), pending or done; "" if none.
    QString CurrentTarget() const { return m_sTarget; }

    // The web view, started now if it was not yet; null only when the engine cannot be loaded.
    // Use it to print and for its page (WebEngine::PageOf).
    QWidget* ViewWidget();
    // The same as the engine's own view class, for code that links the engine (the tests).
    template <class T = QWebEngineView> T* View() { return qobject_cast<T*>(ViewWidget()); }
    // The page shown, or null while the engine has not been started.
    QObject* Page() const;
    // A navigation has been asked for and its load has not finished yet.
    bool IsLoadPending() const { return m_bLoadPending; }
    bool HasView() const { return m_pView != nullptr; }
    // Starts the engine if it is not running yet (idempotent).
    void EnsureView();

    // The page commands that act on the displayed page (they start the engine if needed).
    void SelectAll();
    void Copy();

protected:
    void showEvent(QShowEvent* event) override;

signals:
    // The end of a load, the blank page included (ok is false when the load failed).
    void DownloadComplete(bool ok);

private:
    void LoadTarget();
    // The window this view stands in is made ready for the engine's view before it is first
    // shown, so that the view joining it later does not make the window anew.
    void PrepareWindow();

    QWidget* m_pView = nullptr;
    QString m_sTarget;
    bool m_bLoadPending = false;
};
