// The plain-text export: the text the text sheet made, as a file.
#include "export/TextExport.h"

#include "platform/SafeSave.h"

ExportResult SaveTextExport(const QString& sPath, const QString& sText) {
    const SaveOutcome saved = SaveWholeFile(sPath, sText.toUtf8());
    if (!saved.ok)
        return ExportResult::Failed(QStringLiteral("%1: %2").arg(sPath, saved.reason));
    return ExportResult::Done();
}
