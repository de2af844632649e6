// The preview's browser view: a local-only web view that is started after the window first paints.
#include "preview/CBrowserView.h"

#include <QEvent>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

namespace {

const QString kBlank = QStringLiteral("about:blank");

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

} // namespace

bool CBrowserView::s_bStartAfterShow = true;

void CBrowserView::SetStartAfterShow(bool bStart) {
    s_bStartAfterShow = bStart;
}

CBrowserView::CBrowserView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("wbPreview"));
    setContextMenuPolicy(Qt::NoContextMenu);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    WatchWindow();
}

CBrowserView::~CBrowserView() {
    // The page must go before the profile it was made from.
    delete m_pView;
    m_pView = nullptr;
    delete m_pProfile;
}

void CBrowserView::Navigate(const QString& sTarget) {
    m_sTarget = sTarget;
    // A blank page can wait for the engine; a real page is the first need of it.
    if (!m_pView && sTarget != kBlank)
        EnsureView();
    if (m_pView)
        LoadTarget();
}

QWebEngineView* CBrowserView::View() {
    EnsureView();
    return m_pView;
}

QWebEnginePage* CBrowserView::Page() const {
    return m_pView ? m_pView->page() : nullptr;
}

void CBrowserView::EnsureView() {
    if (m_pView)
        return;
    // An off-the-record profile of the view's own: no disk cache, no cookies kept, and the
    // request filter applies to this view only.
    m_pProfile = new QWebEngineProfile(this);
    m_pProfile->setUrlRequestInterceptor(new LocalOnlyInterceptor(m_pProfile));

    m_pView = new QWebEngineView(this);
    m_pView->setObjectName(QStringLiteral("wbPreviewView"));
    auto* page = new QWebEnginePage(m_pProfile, m_pView);
    QWebEngineSettings* settings = page->settings();
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
    m_pView->setPage(page);
    m_pView->setContextMenuPolicy(Qt::NoContextMenu);
    connect(m_pView, &QWebEngineView::loadFinished, this, &CBrowserView::DownloadComplete);

    layout()->addWidget(m_pView);
    setFocusProxy(m_pView);
    if (!m_sTarget.isEmpty())
        LoadTarget();
}

void CBrowserView::LoadTarget() {
    m_pView->load(m_sTarget == kBlank ? QUrl(kBlank) : QUrl::fromLocalFile(m_sTarget));
}

void CBrowserView::SelectAll() {
    View()->triggerPageAction(QWebEnginePage::SelectAll);
}

void CBrowserView::Copy() {
    View()->triggerPageAction(QWebEnginePage::Copy);
}

void CBrowserView::ClearSelection() {
    View()->triggerPageAction(QWebEnginePage::Unselect);
}

void CBrowserView::FocusView() {
    View()->setFocus(Qt::OtherFocusReason);
}

bool CBrowserView::event(QEvent* event) {
    // Re-parented (into the Preview tab): the window to wait for may have changed.
    if (event->type() == QEvent::ParentChange)
        WatchWindow();
    return QWidget::event(event);
}

// The engine starts once the window that holds the view has painted for the first time, so the
// window appears first; the start itself then runs from the event loop.
void CBrowserView::WatchWindow() {
    QWidget* pWindow = window();
    if (pWindow == m_pWatchedWindow)
        return;
    if (m_pWatchedWindow)
        m_pWatchedWindow->removeEventFilter(this);
    m_pWatchedWindow = pWindow;
    if (pWindow != this) {
        pWindow->installEventFilter(this);
        if (pWindow->isVisible())
            QueueStart(250);
    }
}

void CBrowserView::QueueStart(int nDelay) {
    QTimer::singleShot(nDelay, this, [this] {
        if (s_bStartAfterShow)
            EnsureView();
    });
}

bool CBrowserView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_pWatchedWindow && !m_pView && s_bStartAfterShow) {
        if (event->type() == QEvent::Paint && !m_bPaintSeen) {
            m_bPaintSeen = true;
            QueueStart(0);
        } else if (event->type() == QEvent::Show && !m_bShowSeen) {
            // A window that is shown but never exposed still gets its engine soon.
            m_bShowSeen = true;
            QueueStart(250);
        }
    }
    return QWidget::eventFilter(watched, event);
}
