// The program's message filter: the web engine's start-up information stays off standard error.
#pragma once

#include <QByteArray>
#include <QtGlobal>

// What becomes of one Qt message.
enum class MessageRoute {
    PassOn,   // to the handler that was there before (standard error)
    ErrorLog, // one line in Errors.log
    Drop,
};

// The category whose information lines (the GL type, the engine's start parameters) the web
// engine prints at its start.
inline constexpr const char* kEngineCategory = "qt.webenginecontext";

// Where a message goes. The engine's information and debug lines go to the error log when
// logLevel (QUILLO_LOG_LEVEL) is "info" or "debug", and nowhere otherwise; its warnings and
// every other message go on as before.
MessageRoute RouteOfMessage(QtMsgType type, const char* sCategory, const QByteArray& logLevel);

// Installs the filter for the whole program, in front of the handler that is there now.
void InstallEngineMessageFilter();
