// The recent-files commands of the main window; the list itself is shell/RecentFiles.
#include "shell/frmMain.h"

#include "platform/ErrorHandling.h"

namespace {
const char* const kModule = "frmMain";
} // namespace

void frmMain::GetMRUFileList() {
    m_recentFiles.Load();
}

void frmMain::AddMRUItem(const QString& sPath) {
    m_recentFiles.Add(sPath);
}

void frmMain::SaveMRUFileList() {
    m_recentFiles.Save();
}

void frmMain::mnuMRU_Click(qint16 Index) {
    Guard(kModule, "mnuMRU_Click", [&] {
        const QString sPath = m_recentFiles.Caption(Index);
        OpenRequested(sPath);
        // An open that went through has put the path first already; after a cancelled
        // question or a refused path the chosen entry still goes to the top. The placeholder
        // "Empty" stands nowhere in the list and stays as it is.
        m_recentFiles.MoveUp(sPath);
    });
}
