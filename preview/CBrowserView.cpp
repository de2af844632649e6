// The preview's browser view: a local-only web view, started when a page must be shown.
#include "preview/CBrowserView.h"

#include "platform/Launcher.h"
#include "preview/WebEngine.h"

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
}

CBrowserView::~CBrowserView() {
    // The page must go before the profile it was made from (a child of this).
    delete m_pView;
    m_pView = nullptr;
}

void CBrowserView::Navigate(const QString& sTarget) {
    m_sTarget = sTarget;
    // A blank page can wait for the engine; a real page is the first need of it.
    if (!m_pView && sTarget != kBlank)
        EnsureView();
    if (m_pView)
        LoadTarget();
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
