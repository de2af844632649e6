// The main window's life: initialisation, load, first activation, the close request and unload.
#include "shell/frmMain.h"

#include "shell/CSectionTabs.h"

#include "document/CCVDOM.h"
#include "export/ExportController.h"
#include "export/PageSetup.h"
#include "export/WordExport.h"
#include "platform/CRegistry.h"
#include "platform/ErrorHandling.h"
#include "platform/GetWinVersion.h"
#include "platform/Prompt.h"
#include "platform/gui/MinMax.h"
#include "platform/gui/mSetIcons.h"
#include "sections/CTextBox.h"
#include "sections/SectionEditors.h"
#include "shell/CommandLine.h"
#include "shell/WindowPlace.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>

namespace {
const char* const kModule = "frmMain";
} // namespace

void frmMain::Form_Initialize() {
    // Each step logs its own failure and the next one runs: one failing step never stops the
    // start.
    Guard(kModule, "Form_Initialize", [&] { m_bIsXP = IsXPOrGreater(); });
    Guard(kModule, "Form_Initialize", [&] { sstEditPages->setCurrentIndex(0); });
    Guard(kModule, "Form_Initialize", [&] { SetUpTempFolder(); });
    Guard(kModule, "Form_Initialize", [&] { m_editors->SetLoadingGUI(false); });
    Guard(kModule, "Form_Initialize", [&] { LoadTemplateList(); });
    Guard(kModule, "Form_Initialize", [&] { LoadFontList(); });
    Guard(kModule, "Form_Initialize", [&] { LoadAccentList(); });
    Guard(kModule, "Form_Initialize", [&] { LoadLanguageList(); });
    Guard(kModule, "Form_Initialize", [&] { CreateRegistryObject(); });
    Guard(kModule, "Form_Initialize", [&] { SetPageSetUp(); });
    Guard(kModule, "Form_Initialize", [&] { WordSetup(); });
}

void frmMain::Form_Load() {
    // The start marker goes through the failure path on purpose, so every run logs it.
    Guard(kModule, "Form_Load",
          [&] { QUILLO_RAISE_NUMBER(2000, QStringLiteral("Program starting")); });
    Guard(kModule, "Form_Load", [&] {
        SetHookedWindow(this);
        Hook();
    });
    Guard(kModule, "Form_Load", [&] { RestoreWindowPlace(); });
    Guard(kModule, "Form_Load", [&] { SetIcon(this, QStringLiteral("AAA"), true); });
    Guard(kModule, "Form_Load", [&] { NewRequested(); });
    Guard(kModule, "Form_Load", [&] {
        m_recentFiles.Forget();
        GetMRUFileList();
    });
    Guard(kModule, "Form_Load", [&] { ShowBlankPreview(); });
}

void frmMain::Form_Activate() {
    // Later activations (a dialog of the program closing, the user switching back) do nothing.
    if (m_bActivated || m_bUnloaded)
        return;
    m_bActivated = true;
    Guard(kModule, "Form_Activate", [&] { SetAddRemoveBtns(); });
    Guard(kModule, "Form_Activate", [&] { SetCtrlFocus(TabFocusControl(0)); });
    // Copies of unsaved changes that ended windows left are offered before anything is opened;
    // the spelling dictionary loads once the window shows.
    Guard(kModule, "Form_Activate",
          [&] { QTimer::singleShot(0, this, [this] { StartEditingAids(); }); });
    Guard(kModule, "Form_Activate", [&] {
        // Opened once the activation has been delivered, so that its questions and messages do
        // not run inside it.
        if (const QString sPath = WindowCommandPath(m_sCommandLine); !sPath.isEmpty())
            QTimer::singleShot(0, this, [this, sPath] { OpenRequested(sPath); });
    });
}

void frmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
    // A resize while minimised did nothing; restoring lays the window out for its size again.
    if (event->type() == QEvent::WindowStateChange && !isMinimized() &&
        (static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized))
        Form_Resize();
}

void frmMain::closeEvent(QCloseEvent* event) {
    if (m_bUnloaded) {
        event->accept();
        return;
    }
    qint16 nCancel = 0;
    Form_QueryUnload(nCancel, 0);
    if (nCancel) {
        event->ignore();
        return;
    }
    qint16 nUnloadCancel = 0;
    Form_Unload(nUnloadCancel);
    event->accept();
}

void frmMain::Form_QueryUnload(qint16& Cancel, qint16) {
    Guard(kModule, "Form_QueryUnload", [&] {
        const qint16 nAnswer = CloseRequested();
        if (nAnswer == Prompt::Yes) {
            // A save that wrote nothing (its dialog cancelled, the file refused) keeps the
            // window open: closing now would lose the changes the user just chose to keep.
            if (!SaveRequested())
                Cancel = true;
        } else if (nAnswer == Prompt::Cancel) {
            Cancel = true;
        }
        if (m_help.HelpWindow() > 0)
            CloseHelpWindows();
    });
}

void frmMain::Form_Unload(qint16&) {
    m_bUnloaded = true;
    Guard(kModule, "Form_Unload",
          [&] { QUILLO_RAISE_NUMBER(2001, QStringLiteral("Program closing")); });
    Guard(kModule, "Form_Unload", [&] { SaveMRUFileList(); });
    Guard(kModule, "Form_Unload", [&] { SaveWindowPlace(); });
    // A clean close: the changes were saved or declined, so no recovery copy stays. Ended by a
    // signal, nobody was asked: the copy stays for the next start to offer.
    if (!m_bEndingOnSignal)
        Guard(kModule, "Form_Unload", [&] { DiscardRecoveryCopy(); });
    // Writer goes now, not whenever the window is deleted: the program may end first.
    Guard(kModule, "Form_Unload", [&] {
        if (m_export)
            m_export->StopWriter();
    });
    Guard(kModule, "Form_Unload", [&] { m_editors->ReleaseAll(); });
    Guard(kModule, "Form_Unload", [&] { m_oCVDOM.reset(); });
    Guard(kModule, "Form_Unload", [&] { RestorePrintBackground(); });
    Guard(kModule, "Form_Unload", [&] { WindowPlace::CloseTheOthers(this); });
    Guard(kModule, "Form_Unload", [&] { Unhook(); });
    Guard(kModule, "Form_Unload", [&] { RemoveRunFolders(); });
}

void frmMain::EndOnSignal(int) {
    if (m_bUnloaded)
        return;
    m_bEndingOnSignal = true;
    // As at the end of a session: the unsaved changes are kept as a recovery copy.
    Guard(kModule, "EndOnSignal", [&] {
        if (m_bChanged)
            WriteRecoveryCopy();
    });
    // A question or dialog open now is left unanswered.
    Guard(kModule, "EndOnSignal", [&] {
        while (QWidget* modal = QApplication::activeModalWidget()) {
            if (!modal->close())
                break;
        }
    });
    qint16 nCancel = 0;
    Form_Unload(nCancel);
    close();
}

void frmMain::RemoveRunFolders() {
    m_preview.RemoveFolder();
}

void frmMain::CreateRegistryObject() {
    delete m_oReg;
    m_oReg = new CRegistry;
}

void frmMain::RestorePrintBackground() {
    if (!m_oReg)
        QUILLO_RAISE(QStringLiteral("Object variable or With block variable not set"));
    // The browser's own setting as it was found at start ("no" when there was none).
    PageSetup::RestorePrintBackground(*m_oReg, m_sPrintBackground);
    delete m_oReg;
    m_oReg = nullptr;
}

void frmMain::SetUpTempFolder() {
    Guard(kModule, "SetUpTempFolder", [&] { m_preview.OpenFolder(); });
}

QString frmMain::LoadEmptyXML() {
    QString sXML;
    Guard(kModule, "LoadEmptyXML", [&] {
        sXML = CCVDOM::EmptyTemplate();
        if (sXML.isEmpty())
            QUILLO_RAISE(QStringLiteral("The empty CV template is missing"));
    });
    return sXML;
}
