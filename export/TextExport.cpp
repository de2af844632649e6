// The plain-text export: the text the text sheet made, as a file.
#include "export/TextExport.h"

#include "platform/SafeSave.h"

Result SaveTextExport(const QString& sPath, const QString& sText) {
    const Result saved = SaveWholeFile(sPath, sText.toUtf8());
    if (!saved.ok)
        return Result::Failed(QStringLiteral("%1: %2").arg(sPath, saved.reason));
    return Result::Done();
}
