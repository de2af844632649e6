// The main window's JSON Resume commands: import as a new, unsaved project, and export.
#include "shell/frmMain.h"

#include "document/CCVDOM.h"
#include "document/JsonResume.h"
#include "platform/ErrorHandling.h"
#include "platform/Prompt.h"
#include "platform/SafeSave.h"

namespace {
const char* const kModule = "frmMain";
const QString kJsonFilter = frmMain::tr("JSON Resume (*.json)|*.json|All Files (*.*)|*.*");
} // namespace

void frmMain::ImportJsonResumeRequested() {
    Guard(kModule, "ImportJsonResumeRequested", [&] {
        if (!AskToSaveChanges())
            return;
        Prompt::FileRequest request;
        request.kind = Prompt::FileRequest::Open;
        request.filter = kJsonFilter;
        request.fileMustExist = true;
        const QString sPath = Prompt::FileDialog(request);
        if (sPath.isEmpty())
            return;
        const ResultOf<JsonResume::ImportedCv> read = JsonResume::ReadFile(sPath);
        if (!read.ok) {
            Prompt::MsgBox(frmMain::tr("Unable to import JSON Resume.\n\n") + read.reason,
                           Prompt::OKOnly);
            return;
        }
        ResetProject();
        if (!m_oCVDOM)
            QUILLO_RAISE(QStringLiteral("No document"));
        // Replaces the whole tree without a change event, as opening a project does.
        if (!m_oCVDOM->m_oDomDoc.loadXML(read.value.cvXml))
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
        if (!read.value.leftOut.isEmpty()) {
            Prompt::MessageRequest message;
            message.text = JsonResume::LeftOutMessage(read.value.leftOut);
            message.scrolling = true;
            Prompt::Show(message);
        }
    });
}

void frmMain::ExportJsonResumeRequested() {
    Guard(kModule, "ExportJsonResumeRequested", [&] {
        const QString sPath = SaveFileAs(kJsonFilter);
        if (sPath.isEmpty())
            return;
        if (!m_oCVDOM)
            QUILLO_RAISE(QStringLiteral("No document"));
        const Result saved = SaveWholeFile(sPath, JsonResume::Write(m_oCVDOM->m_oDomDoc));
        if (!saved.ok) {
            Prompt::MsgBox(frmMain::tr("Unable to export JSON Resume."), Prompt::OKOnly);
            QUILLO_RAISE(saved.reason);
        }
    });
}
