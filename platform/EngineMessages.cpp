// The program's message filter: the web engine's information lines go to the error log or nowhere.
#include "platform/EngineMessages.h"

#include "platform/ErrorHandling.h"

#include <QString>
#include <cstdio>
#include <cstring>

namespace {
QtMessageHandler g_previous = nullptr;

void FilterMessage(QtMsgType type, const QMessageLogContext& context, const QString& sMessage) {
    switch (RouteOfMessage(type, context.category, qgetenv("QUILLO_LOG_LEVEL"))) {
    case MessageRoute::Drop:
        return;
    case MessageRoute::ErrorLog:
        LogError(QStringLiteral("WebEngine"), QLatin1String(context.category), 0,
                 sMessage.simplified());
        return;
    case MessageRoute::PassOn:
        break;
    }
    if (g_previous) {
        g_previous(type, context, sMessage);
        return;
    }
    // Qt's own handler was in place: the message as it would have written it.
    const QByteArray line = qFormatLogMessage(type, context, sMessage).toLocal8Bit() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
}
} // namespace

MessageRoute RouteOfMessage(QtMsgType type, const char* sCategory, const QByteArray& logLevel) {
    if (!sCategory || std::strcmp(sCategory, kEngineCategory) != 0)
        return MessageRoute::PassOn;
    if (type != QtInfoMsg && type != QtDebugMsg)
        return MessageRoute::PassOn;
    const QByteArray level = logLevel.trimmed().toLower();
    const bool bAsked = level == "info" || level == "debug";
    return bAsked ? MessageRoute::ErrorLog : MessageRoute::Drop;
}

void InstallEngineMessageFilter() {
    QtMessageHandler previous = qInstallMessageHandler(FilterMessage);
    // Installed twice, the filter must not call itself.
    if (previous != FilterMessage)
        g_previous = previous;
}
