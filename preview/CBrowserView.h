// The preview's browser view (wbPreview): a web view made on first need, so start-up never waits.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QWebEnginePage;
class QWebEngineProfile;
class QWebEngineView;

// Stands in the Preview tab from the start. The web engine behind it is started only when a page
// must really be shown (a file navigation, View(), or EnsureView()), or shortly after the main
// window has first painted; a navigation asked for before then is remembered and made as soon
// as the engine is there. Every page it shows is local: JavaScript is off, no context menu,
// and requests for anything but local files and about:blank are refused.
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

    // The web view, started now if it was not yet; never null. Use it to print (print,
    // printToPdf) and for the page (View()->page()).
    QWebEngineView* View();
    // The page shown, or null while the engine has not been started.
    QWebEnginePage* Page() const;
    bool HasView() const { return m_pView != nullptr; }
    // Starts the engine if it is not running yet (idempotent).
    void EnsureView();

    // The page commands that act on the displayed page (they start the engine if needed).
    void SelectAll();
    void Copy();
    void ClearSelection();
    // Gives the input focus to the displayed page.
    void FocusView();

    // Lets start-up run without the engine at all (measurements of the start-up cost only):
    // while false, the engine is not started after the first paint; View() still starts it.
    static void SetStartAfterShow(bool bStart);

signals:
    // The end of a load, the blank page included (ok is false when the load failed).
    void DownloadComplete(bool ok);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WatchWindow();
    void QueueStart(int nDelay);
    void LoadTarget();

    QWebEngineProfile* m_pProfile = nullptr;
    QWebEngineView* m_pView = nullptr;
    QPointer<QWidget> m_pWatchedWindow;
    QString m_sTarget;
    bool m_bShowSeen = false;
    bool m_bPaintSeen = false;
    static bool s_bStartAfterShow;
};
