// The main window's JSON Resume commands: import as a new, unsaved project, and export.
#include "shell/frmMain.h"

#include "document/CCVDOM.h"
#include "document/JsonResumeFiles.h"
#include "platform/ErrorHandling.h"

namespace {
const char* const kModule = "frmMain";
} // namespace

void frmMain::ImportJsonResumeRequested() {
    Guard(kModule, "ImportJsonResumeRequested", [&] {
        if (!AskToSaveChanges())
            return;
        const std::optional<JsonResume::ImportedCv> read = JsonResumeFiles::AskAndRead();
        if (!read)
            return;
        ResetProject();
        if (!m_oCVDOM)
            QUILLO_RAISE(QStringLiteral("No document"));
        // Replaces the whole tree without a change event, as opening a project does.
        if (!m_oCVDOM->m_oDomDoc.loadXML(read->cvXml))
            QUILLO_RAISE(m_oCVDOM->m_oDomDoc.parseError().reason);
        // Never over a file: the import is a new project whose content is not yet saved.
        m_file.Forget();
        LoadGUI();
        // Unsaved until it is saved, whatever undo does: no step of its history is a saved one.
        m_history.MarkUnsaved();
        m_bChanged = true;
        SetFormCaption(QString(), true);
        ApplyStoredLook();
        CreatePreview();
        JsonResumeFiles::TellLeftOut(*read);
    });
}

void frmMain::ExportJsonResumeRequested() {
    Guard(kModule, "ExportJsonResumeRequested", [&] {
        const QString sPath = SaveFileAs(JsonResumeFiles::Filter());
        if (sPath.isEmpty())
            return;
        if (!m_oCVDOM)
            QUILLO_RAISE(QStringLiteral("No document"));
        JsonResumeFiles::Write(sPath, m_oCVDOM->m_oDomDoc);
    });
}
