// What a benchmark that shows pages sets up before its application exists: no display unless
// one is given, the web engine's sandbox off for root (it refuses to start otherwise), and the
// program's own font configuration, as its entry does.
#pragma once

#include "platform/FontConfig.h"

#include <QtGlobal>

#include <unistd.h>

namespace Bench {

inline void PrepareWebEnvironment() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    SetUpFontConfig();
}

} // namespace Bench
