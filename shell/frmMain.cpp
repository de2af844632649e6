// The main window's construction: the client area with the section pages, the command bars and
// the handlers, then the window's initialisation and load.
#include "shell/frmMain.h"

#include "shell/CSectionTabs.h"

#include "document/CCVDOM.h"
#include "platform/ErrorHandling.h"
#include "platform/gui/MinMax.h"
#include "preview/PrintPreviewWindow.h"
#include "sections/BoxSpelling.h"
#include "sections/HistoryCommands.h"
#include "sections/SectionEditors.h"
#include "shell/SectionPages.h"

#include <QApplication>

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmMain"));
    // The pages take the application's font; the layout grows from its design to hold it.
    m_scale = ScaleFor(font());
    MinMax::SetScale(m_scale.x, m_scale.y);
    BuildPages();
    BuildCommandBars();
    BuildHistoryCommands();
    ConnectSectionHandlers();
    SetUpFileDrop();
    Form_Resize();
    // Loading the window: its initialisation, then its load, which starts the first new
    // project. The button kind is chosen on the first activation.
    Form_Initialize();
    Form_Load();
}

frmMain::~frmMain() {
    // The widgets are destroyed after this body, and losing the focus then raises the
    // application's focusChanged: its handlers must not reach a window that is half gone.
    disconnect(qApp, nullptr, this, nullptr);
    if (m_pages)
        disconnect(qApp, nullptr, m_pages.get(), nullptr);
    // The print preview asks this window for its pages; it goes while the window is whole.
    delete m_pPrintPreview;
    // The window goes in order: its changes are not a crash's to recover (ended by a signal,
    // nobody was asked about them: the copy stays).
    if (!m_bEndingOnSignal)
        DiscardRecoveryCopy();
    // Editors first, while their boxes and the document still exist; each reference is emptied
    // before its editor goes, so no handler reaches a half-destroyed editor.
    if (m_editors)
        m_editors->ReleaseAll();
    m_oCVDOM.reset();
}

void frmMain::BuildPages() {
    m_pClient = new QWidget(this);
    m_pClient->setObjectName(QStringLiteral("frmMainClient"));
    setCentralWidget(m_pClient);
    m_pages = std::make_unique<SectionPages>(m_pClient, m_scale);
    sstEditPages = m_pages->Tabs();
}

void frmMain::m_oCVDOM_OnDOMChange() {
    Guard("frmMain", "m_oCVDOM_OnDOMChange", [&] {
        // The mark is set by the first change, not again at every key.
        if (!m_bChanged) {
            m_bChanged = true;
            SetFormCaption(m_file.Path(), true);
        }
        // The recovery copy follows the last change by a quiet spell.
        m_recovery.ChangeMade();
        PagesChanged();
    });
}

// "Unsaved project" for a project without a file; the changed mark only for a named one.
void frmMain::SetFormCaption(const QString& sPath, bool bChanged) {
    Guard("frmMain", "SetFormCaption", [&] {
        const QString sName = ProjectFile::ShownName(sPath);
        const QString sProgram = QStringLiteral("Quillo CV Resume");
        if (sName.isEmpty())
            setWindowTitle(frmMain::tr("Unsaved project - ") + sProgram);
        else if (bChanged)
            setWindowTitle(sName + QStringLiteral("*- ") + sProgram);
        else
            setWindowTitle(sName + QStringLiteral("  - ") + sProgram);
    });
}
