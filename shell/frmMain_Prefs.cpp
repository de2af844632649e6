// Edit > Preferences: the Word test at the next start, background printing and the .cvp file
// association, each applied only when the user changed it.
#include "shell/frmMain.h"

#include "dialogs/frmPreferences.h"
#include "platform/CRegistry.h"
#include "platform/ErrorHandling.h"
#include "platform/Preferences.h"
#include "shell/FileAssociation.h"

namespace {
const char* const kModule = "frmMain";

QString OnOff(bool bOn) {
    return bOn ? QStringLiteral("True") : QStringLiteral("False");
}
} // namespace

void frmMain::mnPreferences_Click() {
    Guard(kModule, "mnPreferences_Click", [&] {
        frmPreferences::PrefArray arrPrefs;
        arrPrefs[frmPreferences::WordTest] = Preferences::kWordStartTest.Read();
        if (!m_oReg)
            QUILLO_RAISE(QStringLiteral("The registry object does not exist"));
        // The key stays open while the dialog shows: a changed print box is written through it.
        m_oReg->OpenKey(HKEY_CURRENT_USER, Preferences::BrowserMainKey(), false);
        arrPrefs[frmPreferences::PrintBackground] = frmPreferences::PrefFromPrintBackground(
            m_oReg->ReadValue(QLatin1String(Preferences::kPrintBackground)));
        arrPrefs[frmPreferences::FileAssociation] = Preferences::kFileAssociation.Read();
        arrPrefs[frmPreferences::RecoveryCopies] = OnOff(Preferences::RecoveryCopies());
        arrPrefs[frmPreferences::CheckSpelling] = OnOff(Preferences::CheckSpelling());

        if (frmPreferences::ShowDlg(arrPrefs, this) != frmPreferences::ResultOK)
            return;

        const QString& sRecovery = arrPrefs[frmPreferences::RecoveryCopies];
        if (!sRecovery.isEmpty()) {
            Preferences::kRecoveryCopies.Write(sRecovery);
            // Switched off, the copy of the changes so far goes too.
            if (!Preferences::RecoveryCopies())
                DiscardRecoveryCopy();
        }
        const QString& sSpelling = arrPrefs[frmPreferences::CheckSpelling];
        if (!sSpelling.isEmpty()) {
            Preferences::kCheckSpelling.Write(sSpelling);
            ApplySpellingPreference();
        }

        // An entry left empty is a box the user did not change: nothing is written for it.
        const QString& sWordTest = arrPrefs[frmPreferences::WordTest];
        if (!sWordTest.isEmpty())
            Preferences::kWordStartTest.Write(sWordTest);
        const QString& sPrint = arrPrefs[frmPreferences::PrintBackground];
        if (!sPrint.isEmpty()) {
            m_oReg->WriteValue(QLatin1String(Preferences::kPrintBackground),
                               frmPreferences::PrintBackgroundFromPref(sPrint));
            PagesChanged();
        }
        const QString& sAssociate = arrPrefs[frmPreferences::FileAssociation];
        if (!sAssociate.isEmpty()) {
            // Stored only once the change took effect, so the box shows the real state next time.
            const bool bDone = sAssociate == QLatin1String("True")
                                   ? AssociateAppFiles(m_oReg->Store())
                                   : UnAssociateAppFiles(*m_oReg);
            if (bDone)
                Preferences::kFileAssociation.Write(sAssociate);
        }
    });
}
