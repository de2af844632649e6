// Loading the web engine plugin on first need, from beside the program or its library folder.
#include "preview/WebEngine.h"

#include "platform/ErrorHandling.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QPluginLoader>

namespace {
// The texts of this file, in the user's language.
struct WebEngineTexts {
    Q_DECLARE_TR_FUNCTIONS(WebEngine)
};
} // namespace

// Qt's own setter of the context every GL context of the run shares with; the engine needs it
// in place before it is loaded, and making it is exactly the start-up cost kept out of the
// program until a page is shown.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace {
const char* const kModule = "WebEngine";
const char* const kPluginName = "libquillo_web.so";

WebEngine* g_pEngine = nullptr;
bool g_bTried = false;
QStringList g_pluginPaths; // set by tests only

QStringList PluginPaths() {
    if (!g_pluginPaths.isEmpty())
        return g_pluginPaths;
    const QString sDir = QCoreApplication::applicationDirPath();
    return {sDir + QLatin1Char('/') + QLatin1String(kPluginName),
            QDir::cleanPath(sDir + QStringLiteral("/../lib/quillocv/plugins/") +
                            QLatin1String(kPluginName))};
}
} // namespace

bool EnsureShareContext() {
    // The engine composites with GL when it can; its contexts share with this one.
    // Qt may have made one itself; without GL it is there but was never created.
    if (const QOpenGLContext* shared = QOpenGLContext::globalShareContext())
        return shared->isValid();
    if (!qobject_cast<QGuiApplication*>(qApp))
        return false;
    auto* context = new QOpenGLContext(qApp);
    // Without GL (a headless run) the engine draws in software; the context is then of no use.
    if (!context->create()) {
        delete context;
        return false;
    }
    qt_gl_set_global_share_context(context);
    return true;
}

WebEngine* WebIfLoaded() {
    return g_pEngine;
}

void SetWebPluginPaths(const QStringList& paths) {
    g_pluginPaths = paths;
}

QString WebUnavailableReason() {
    if (g_pEngine)
        return QString();
    if (g_bTried)
        return WebEngineTexts::tr("The web engine plugin (%1) cannot be loaded.")
            .arg(QLatin1String(kPluginName));
    for (const QString& sPath : PluginPaths())
        if (QFileInfo::exists(sPath))
            return QString();
    return WebEngineTexts::tr("The web engine plugin (%1) is not installed.")
        .arg(QLatin1String(kPluginName));
}

QString WebLoadFailure() {
    // Told as it was before the load was tried: "not installed" stays that.
    const QString sMissing = WebUnavailableReason();
    if (!sMissing.isEmpty())
        return sMissing;
    return Web() ? QString() : WebUnavailableReason();
}

WebEngine* Web() {
    if (g_pEngine || g_bTried)
        return g_pEngine;
    g_bTried = true;
    Guard(kModule, "Web", [&] {
        QString sErrors;
        for (const QString& sPath : PluginPaths()) {
            if (!QFileInfo::exists(sPath))
                continue;
            EnsureShareContext();
            // Kept loaded for the rest of the run: its objects live until the end.
            auto* loader = new QPluginLoader(sPath, qApp);
            QObject* instance = loader->instance();
            g_pEngine = qobject_cast<WebEngine*>(instance);
            if (g_pEngine)
                return;
            sErrors += QStringLiteral(" %1: %2").arg(sPath, loader->errorString());
        }
        QUILLO_RAISE(sErrors.isEmpty()
                         ? QStringLiteral("The web engine plugin is not installed (%1)")
                               .arg(PluginPaths().join(QStringLiteral(", ")))
                         : WebEngineTexts::tr("The web engine plugin cannot be loaded:") + sErrors);
    });
    return g_pEngine;
}
