// The preview's sheets, font, folder and page.
#include "preview/PreviewController.h"

#include "document/CCVDOM.h"
#include "platform/ErrorHandling.h"
#include "platform/SafeSave.h"
#include "platform/TempFolder.h"

#include <QDir>

const QString& PreviewController::PageFileName() {
    static const QString name = QStringLiteral("cv.htm");
    return name;
}

void PreviewController::SelectSheet(int nSlot) {
    if (nSlot < 0 || nSlot >= kSheetSlots)
        QUILLO_RAISE(QStringLiteral("Subscript out of range"));
    m_nCurrentSheet = nSlot;
}

void PreviewController::OpenFolder() {
    QString sReason;
    m_sTempPath = GetUserTempFolder(&sReason, &m_bTempMadeForRun);
    if (m_sTempPath.isEmpty())
        QUILLO_RAISE(sReason);
    // Folders that ended runs left go; a live window's stay.
    RemoveDeadPreviewFolders(m_sTempPath);
    m_sFolder = MakeWindowPreviewFolder(m_sTempPath, &sReason);
    if (m_sFolder.isEmpty())
        QUILLO_RAISE(sReason);
}

void PreviewController::RemoveFolder() {
    // No one reads the folder once the window has gone.
    if (!m_sFolder.isEmpty() && !RemovePreviewFolder(m_sFolder))
        QUILLO_RAISE(QStringLiteral("Cannot remove the preview folder ") + m_sFolder);
    m_sFolder.clear();
    // Only a folder made for this run goes (a link inside is removed, never followed); the
    // shared runtime folder and the named one stay for the next start.
    if (m_bTempMadeForRun && !m_sTempPath.isEmpty() && !QDir(m_sTempPath).removeRecursively())
        QUILLO_RAISE(QStringLiteral("Cannot remove the temporary folder ") + m_sTempPath);
}

QString PreviewController::PagePath() const {
    return m_sFolder + QLatin1Char('/') + PageFileName();
}

QString PreviewController::Transform(const CCVDOM* document, int nSlot,
                                     const std::optional<QString>& sFontName,
                                     std::optional<int> nStep) const {
    const ResultOf<QString> compiled = m_renderer.Compile(nSlot, sFontName);
    if (!compiled.ok)
        QUILLO_RAISE(compiled.reason);
    if (!document)
        QUILLO_RAISE(QStringLiteral("Object variable or With block variable not set"));
    // The sheets draw with what the project keeps of its look (the accent colour).
    XslParams parameters = document->Look().SheetParameters();
    if (IsFittedSheet(nSlot)) {
        const XslParams step = StepParams(nStep.value_or(m_nStep));
        parameters.insert(step.begin(), step.end());
    }
    const ResultOf<QString> page = m_renderer.Render(*document, nSlot, sFontName, parameters);
    if (!page.ok)
        QUILLO_RAISE(page.reason);
    return page.value;
}

void PreviewController::WriteFile(const QString& sFileName, const QString& sContent) const {
    // Without a folder the path would fall outside the program's own folder.
    if (m_sFolder.isEmpty())
        QUILLO_RAISE(QStringLiteral("Path not found"));
    const Result saved = SaveWholeFile(m_sFolder + QLatin1Char('/') + sFileName, sContent.toUtf8());
    if (!saved.ok)
        QUILLO_RAISE(saved.reason);
}
