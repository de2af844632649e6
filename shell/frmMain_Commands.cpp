// The project commands: New, Open, Save, Save As, the save questions and the reset between
// projects.
#include "shell/frmMain.h"

#include "document/CCVDOM.h"
#include "document/ProjectFile.h"
#include "platform/ErrorHandling.h"
#include "platform/Prompt.h"
#include "preview/StyleSheets.h"
#include "sections/CTextBox.h"
#include "sections/SectionEditors.h"
#include "shell/SectionPages.h"

#include <QComboBox>
#include <QScopedValueRollback>

namespace {
const char* const kModule = "frmMain";

} // namespace

bool frmMain::AskToSaveChanges() {
    if (!m_bChanged)
        return true;
    const int nAnswer = Prompt::MsgBox(frmMain::tr("Save changes to the CV project?"),
                                       Prompt::YesNoCancel, Prompt::NoIcon, Prompt::DefaultButton1);
    if (nAnswer == Prompt::Yes)
        // A Yes whose save wrote nothing stops the command, so the changes are not dropped.
        return SaveRequested();
    return nAnswer == Prompt::No;
}

void frmMain::NewRequested() {
    Guard(kModule, "NewRequested", [&] {
        if (!AskToSaveChanges())
            return;
        BuildEmptyProject();
        // The editors' first entries raised change events; a new project holds no changes.
        m_file.Forget();
        m_bChanged = false;
        SetFormCaption(QString(), false);
        SetFocusOnActiveTab();
        PagesChanged();
    });
}

void frmMain::OpenRequested(const QString& sPath) {
    Guard(kModule, "OpenRequested", [&] {
        if (!AskToSaveChanges())
            return;
        const bool bOpened = sPath.isEmpty() ? OpenFile() : OpenNamedFile(sPath);
        if (!bOpened)
            return;
        LoadGUI();
        ApplyStoredLook();
        CreatePreview();
    });
}

bool frmMain::OpenFile() {
    bool bOpened = false;
    Guard(kModule, "OpenFile", [&] {
        const QString sChosen = m_file.AskOpenPath();
        if (sChosen.isEmpty())
            return;
        bOpened = OpenNamedFile(sChosen);
    });
    return bOpened;
}

bool frmMain::OpenNamedFile(const QString& sPath) {
    bool bOpened = false;
    Guard(kModule, "OpenNamedFile", [&] {
        if (!ProjectFile::IsProjectPath(sPath)) {
            Prompt::MsgBox(frmMain::tr("Please select a CV Project (*.cvp) file"), Prompt::OKOnly);
            return;
        }
        ResetProject();
        if (!LoadDOMDocument(sPath)) {
            // The file is not adopted, so a later Save asks for a name instead of writing over a
            // file that could not be read. The failed load left the document without a tree;
            // a fresh empty one takes its place so the sections can be typed into.
            ResetProject();
            m_file.Forget();
            SetFormCaption(QString(), m_bChanged);
            return;
        }
        m_file.Adopt(sPath);
        AddMRUItem(sPath);
        bOpened = true;
    });
    return bOpened;
}

bool frmMain::SaveRequested() {
    bool bSaved = false;
    Guard(kModule, "SaveRequested", [&] {
        if (!m_file.HasFile()) {
            bSaved = SaveFileAs();
            return;
        }
        if (!m_oCVDOM)
            QUILLO_RAISE(QStringLiteral("No document"));
        // Another program (or a second copy of this one) may have written the file meanwhile.
        if (!m_file.MayOverwrite())
            return;
        // The document shows its own message when the file is refused.
        if (!m_oCVDOM->SaveToFile(m_file.Path()))
            return;
        m_file.Restamp();
        m_bChanged = false;
        SetFormCaption(m_file.Path(), false);
        ProjectSaved();
        bSaved = true;
    });
    return bSaved;
}

bool frmMain::SaveFileAs() {
    bool bSaved = false;
    Guard(kModule, "SaveFileAs", [&] {
        const QString sChosen = m_file.AskSaveAsPath();
        if (sChosen.isEmpty())
            return;
        if (!m_oCVDOM)
            QUILLO_RAISE(QStringLiteral("No document"));
        if (!m_oCVDOM->SaveToFile(sChosen))
            return;
        m_file.Adopt(sChosen);
        m_bChanged = false;
        SetFormCaption(m_file.Path(), false);
        // The new file is the one to come back to, as after an open.
        AddMRUItem(m_file.Path());
        ProjectSaved();
        bSaved = true;
    });
    return bSaved;
}

QString frmMain::SaveFileAs(const QString& sFilter, int* pnChosenFilter) {
    QString sPath;
    Guard(kModule, "SaveFileAs", [&] { sPath = Prompt::AskSavePath(sFilter, pnChosenFilter); });
    return sPath;
}

qint16 frmMain::CloseRequested() {
    qint16 nAnswer = 0;
    Guard(kModule, "CloseRequested", [&] {
        if (m_bChanged)
            nAnswer = qint16(
                Prompt::MsgBox(frmMain::tr("Do you want to save the changes to the CV Project?"),
                               Prompt::YesNoCancel, Prompt::NoIcon, Prompt::DefaultButton1));
    });
    return nAnswer;
}

void frmMain::LoadGUI() {
    Guard(kModule, "LoadGUI", [&] {
        m_editors->LoadAll();
        SetFormCaption(m_file.Path(), false);
    });
}

void frmMain::ResetProject() {
    Guard(kModule, "ResetProject", [&] { BuildEmptyProject(); });
}

void frmMain::BuildEmptyProject() {
    ResetGUI();
    NewDOMDocument();
    SetNewProjectLanguage();
    for (CVSections::Id id : CVSections::CreationOrder())
        NewSectionCtrls(id);
}

void frmMain::ResetGUI() {
    Guard(kModule, "ResetGUI", [&] {
        for (CTextBox* box : std::as_const(m_pages->Of(CVSections::Personal).boxes))
            box->setText(QString());
        m_editors->ReleaseAll();
        m_lists->Reset();
        ShowBlankPreview();
    });
}

bool frmMain::LoadDOMDocument(const QString& sPath) {
    bool bLoaded = false;
    Guard(kModule, "LoadDOMDocument", [&] {
        if (!m_oCVDOM)
            QUILLO_RAISE(QStringLiteral("No document"));
        // Replaces the whole tree without a change event.
        if (!m_oCVDOM->m_oDomDoc.load(sPath)) {
            Prompt::MsgBox(frmMain::tr("Unable to load document - please check name"),
                           Prompt::OKOnly);
            return;
        }
        m_bChanged = false;
        bLoaded = true;
    });
    return bLoaded;
}

void frmMain::NewDOMDocument() {
    Guard(kModule, "NewDOMDocument", [&] {
        // The editors of the previous project are gone already, so none of them sees this one.
        m_oCVDOM.reset();
        m_oCVDOM = std::make_unique<CCVDOM>();
        connect(m_oCVDOM.get(), &CCVDOM::OnDOMChange, this, &frmMain::m_oCVDOM_OnDOMChange);
        StartHistory();
        // A template that does not parse ends the program with the document's own message.
        m_oCVDOM->LoadTheXML(LoadEmptyXML());
    });
}
