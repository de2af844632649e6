// The preview's browser view: a local-only web view, started when a page must be shown.
#include "preview/CBrowserView.h"

#include "platform/Launcher.h"
#include "preview/WebEngine.h"

#include <QGuiApplication>
#include <QOpenGLWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {
const QString kBlank = QStringLiteral("about:blank");
} // namespace

CBrowserView::CBrowserView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("wbPreview"));
    setContextMenuPolicy(Qt::NoContextMenu);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    PrepareWindow();
}

void CBrowserView::PrepareWindow() {
    // The engine's view draws through OpenGL where there is GL, and Qt gives a window that
    // gains such a child a new native window of the other kind: it comes back unmaximised, in
    // another place, and keys typed meanwhile are lost. A GL widget that is never shown makes
    // the window of that kind from the start; without the engine or without GL none is needed.
    const QString sPlatform = QGuiApplication::platformName();
    const bool bDesktop =
        sPlatform == QLatin1String("xcb") || sPlatform.startsWith(QLatin1String("wayland"));
    if (!bDesktop || !WebUnavailableReason().isEmpty() || !EnsureShareContext())
        return;
    auto* surface = new QOpenGLWidget(this);
    surface->setObjectName(QStringLiteral("wbPreviewSurface"));
    surface->setAttribute(Qt::WA_DontShowOnScreen);
    surface->hide();
}

CBrowserView::~CBrowserView() {
    // A view whose page is being made into a PDF or printed is kept until that is done.
    if (WebEngine* engine = WebIfLoaded(); engine && m_pView)
        engine->DeleteWhenDone(m_pView);
    m_pView = nullptr;
}

void CBrowserView::Navigate(const QString& sTarget) {
    m_sTarget = sTarget;
    // A blank page can wait for the engine; so can a real page on a tab not showing (a project
    // opened while another tab is up), until the view comes on screen.
    if (!m_pView && sTarget != kBlank && isVisibleTo(window()))
        EnsureView();
    if (m_pView)
        LoadTarget();
}

void CBrowserView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_pView && !m_sTarget.isEmpty() && m_sTarget != kBlank)
        EnsureView();
}

QWidget* CBrowserView::ViewWidget() {
    EnsureView();
    return m_pView;
}

QObject* CBrowserView::Page() const {
    WebEngine* engine = WebIfLoaded();
    return m_pView && engine ? engine->PageOf(m_pView) : nullptr;
}

void CBrowserView::EnsureView() {
    if (m_pView)
        return;
    WebEngine* engine = Web();
    if (!engine)
        return;
    m_pView = engine->NewView(this);
    m_pView->setObjectName(QStringLiteral("wbPreviewView"));
    // A link in the CV (an e-mail or web address) opens in the user's own program; the preview
    // stays on the CV.
    engine->SetLinkHandler(m_pView, [](const QUrl& url) {
        const QString sScheme = url.scheme();
        if (sScheme == QLatin1String("mailto") || sScheme == QLatin1String("http") ||
            sScheme == QLatin1String("https"))
            Launcher::OpenUrl(url);
    });
    engine->OnLoadFinished(m_pView, this, [this](bool bOk) {
        // Another navigation asked for meanwhile is still to come.
        if (!WebIfLoaded()->IsLoading(m_pView))
            m_bLoadPending = false;
        emit DownloadComplete(bOk);
    });
    layout()->addWidget(m_pView);
    setFocusProxy(m_pView);
    if (!m_sTarget.isEmpty())
        LoadTarget();
}

void CBrowserView::LoadTarget() {
    m_bLoadPending = true;
    Web()->Load(m_pView, m_sTarget == kBlank ? QUrl(kBlank) : QUrl::fromLocalFile(m_sTarget));
}

void CBrowserView::SelectAll() {
    if (QWidget* view = ViewWidget())
        Web()->Trigger(view, WebEngine::PageAction::SelectAll);
}

void CBrowserView::Copy() {
    if (QWidget* view = ViewWidget())
        Web()->Trigger(view, WebEngine::PageAction::Copy);
}
