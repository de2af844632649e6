// Edit > Preferences: the Word test at the next start, background printing and the .cvp file
// association, each applied only when the user changed it.
#include "shell/frmMain.h"

#include "dialogs/frmPreferences.h"
#include "export/PageSetup.h"
#include "export/WordExport.h"
#include "platform/CRegistry.h"
#include "platform/EditingPrefs.h"
#include "platform/ErrorHandling.h"
#include "platform/Settings.h"
#include "shell/FileAssociation.h"

namespace {
const char* const kModule = "frmMain";
const char* const kAssociationSection = "FileAssociation";
const char* const kAssociationKey = ".CVP";
const char* const kPrintBackground = "Print_Background";
} // namespace

void frmMain::mnPreferences_Click() {
    Guard(kModule, "mnPreferences_Click", [&] {
        frmPreferences::PrefArray arrPrefs;
        arrPrefs[frmPreferences::WordTest] =
            GetSetting(SettingsAppName(), WordSettings::Section(), WordSettings::StartTestKey());
        if (!m_oReg)
            QUILLO_RAISE(QStringLiteral("The registry object does not exist"));
        // The key stays open while the dialog shows: a changed print box is written through it.
        m_oReg->OpenKey(HKEY_CURRENT_USER, PageSetup::MainKey(), false);
        arrPrefs[frmPreferences::PrintBackground] = frmPreferences::PrefFromPrintBackground(
            m_oReg->ReadValue(QLatin1String(kPrintBackground)));
        arrPrefs[frmPreferences::FileAssociation] = GetSetting(
            SettingsAppName(), QLatin1String(kAssociationSection), QLatin1String(kAssociationKey));
        const auto onOff = [](bool bOn) {
            return bOn ? QStringLiteral("True") : QStringLiteral("False");
        };
        arrPrefs[frmPreferences::RecoveryCopies] = onOff(EditingPrefs::RecoveryCopies());
        arrPrefs[frmPreferences::CheckSpelling] = onOff(EditingPrefs::CheckSpelling());

        if (frmPreferences::ShowDlg(arrPrefs, this) != frmPreferences::ResultOK)
            return;

        const QString& sRecovery = arrPrefs[frmPreferences::RecoveryCopies];
        if (!sRecovery.isEmpty()) {
            SaveSetting(SettingsAppName(), EditingPrefs::Section(), EditingPrefs::RecoveryKey(),
                        sRecovery);
            // Switched off, the copy of the changes so far goes too.
            if (!EditingPrefs::RecoveryCopies())
                DiscardRecoveryCopy();
        }
        const QString& sSpelling = arrPrefs[frmPreferences::CheckSpelling];
        if (!sSpelling.isEmpty()) {
            SaveSetting(SettingsAppName(), EditingPrefs::Section(), EditingPrefs::SpellCheckKey(),
                        sSpelling);
            ApplySpellingPreference();
        }

        // An entry left empty is a box the user did not change: nothing is written for it.
        const QString& sWordTest = arrPrefs[frmPreferences::WordTest];
        if (!sWordTest.isEmpty())
            SaveSetting(SettingsAppName(), WordSettings::Section(), WordSettings::StartTestKey(),
                        sWordTest);
        const QString& sPrint = arrPrefs[frmPreferences::PrintBackground];
        if (!sPrint.isEmpty()) {
            m_oReg->WriteValue(QLatin1String(kPrintBackground),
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
                SaveSetting(SettingsAppName(), QLatin1String(kAssociationSection),
                            QLatin1String(kAssociationKey), sAssociate);
        }
    });
}
