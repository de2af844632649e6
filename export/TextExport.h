// The plain-text export: the text the text sheet made, as a file.
#pragma once

#include "platform/Result.h"

#include <QString>

// Writes sText to sPath as UTF-8, line feeds as they are. An earlier file is replaced only once
// the new one is complete; on failure it stays as it was and the reason names the path.
Result SaveTextExport(const QString& sPath, const QString& sText);
