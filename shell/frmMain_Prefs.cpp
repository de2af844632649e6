// Edit > Preferences: the Word test at the next start, background printing, the .cvp file
// association, recovery copies and spelling, each applied only when the user changed it.
#include "shell/frmMain.h"

#include "dialogs/frmPreferences.h"
#include "platform/CRegistry.h"
#include "platform/ErrorHandling.h"
#include "shell/FileAssociation.h"

namespace {
const char* const kModule = "frmMain";
} // namespace

void frmMain::mnPreferences_Click() {
    Guard(kModule, "mnPreferences_Click", [&] {
        if (!m_oReg)
            QUILLO_RAISE(QStringLiteral("The registry object does not exist"));
        frmPreferences::PrefArray arrPrefs = frmPreferences::ReadStored(*m_oReg);
        if (frmPreferences::ShowDlg(arrPrefs, this) != frmPreferences::ResultOK)
            return;
        const frmPreferences::Changes changed =
            frmPreferences::StoreChanged(arrPrefs, *m_oReg, [this](bool bAssociate) {
                return bAssociate ? AssociateAppFiles(m_oReg->Store())
                                  : UnAssociateAppFiles(*m_oReg);
            });
        // Switched off, the copy of the changes so far goes too.
        if (changed.bRecoveryOff)
            DiscardRecoveryCopy();
        if (changed.bSpelling)
            ApplySpellingPreference();
        if (changed.bPrintBackground)
            PagesChanged();
    });
}
