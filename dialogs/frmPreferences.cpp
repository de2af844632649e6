// The Preferences dialog.
#include "dialogs/frmPreferences.h"

#include "dialogs/FixedDialog.h"
#include "document/CvLanguage.h"
#include "platform/CRegistry.h"
#include "platform/ErrorHandling.h"
#include "platform/Preferences.h"
#include "platform/Prompt.h"
#include "sections/SpellChecker.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {
const char* const kUnchanged = "Unchanged";
const char* const kChanged = "Changed";

struct BoxDesign {
    const char* caption;
    const char* accessibleName;
    double left, top, width, height;
};
const BoxDesign kBoxes[frmPreferences::kPrefCount] = {
    {QT_TRANSLATE_NOOP("frmPreferences", "Test for LibreOffice Writer at next startup"),
     QT_TRANSLATE_NOOP("frmPreferences", "Test for LibreOffice Writer at next startup"), 120, 120,
     3360, 255},
    {QT_TRANSLATE_NOOP("frmPreferences", "Print background shading"),
     QT_TRANSLATE_NOOP("frmPreferences", "Print background shading"), 120, 465, 2775, 255},
    {QT_TRANSLATE_NOOP("frmPreferences", "Associate .cvp files with this program"),
     QT_TRANSLATE_NOOP("frmPreferences", "Associate .cvp files with this program"), 120, 825, 3135,
     255},
    {QT_TRANSLATE_NOOP("frmPreferences", "Save recovery copies of unsaved changes"),
     QT_TRANSLATE_NOOP("frmPreferences", "Save recovery copies of unsaved changes"), 120, 1185,
     3255, 255},
    {QT_TRANSLATE_NOOP("frmPreferences", "Check spelling as you type"),
     QT_TRANSLATE_NOOP("frmPreferences", "Check spelling as you type"), 120, 1545, 2775, 255},
};

// A preference's stored form of a flag.
QString OnOff(bool bOn) {
    return bOn ? QStringLiteral("True") : QStringLiteral("False");
}
} // namespace

QString frmPreferences::DictionariesText(const QStringList& dictionaries) {
    QStringList names;
    for (const CvLanguageEntry& language : kCvLanguages) {
        const QString sCode = QLatin1String(language.sCode);
        for (const QString& sDictionary : dictionaries)
            if (sDictionary == sCode || sDictionary.startsWith(sCode + QLatin1Char('_'))) {
                names << QString::fromUtf8(language.sName);
                break;
            }
    }
    if (names.isEmpty())
        return tr("Spelling dictionaries installed: none");
    return tr("Spelling dictionaries installed: %1. A CV in another language is "
              "checked in English.")
        .arg(names.join(QStringLiteral(", ")));
}

frmPreferences::frmPreferences(QWidget* owner)
    : QDialog(owner), m_cmdOK(new QPushButton(tr("OK"), this)),
      m_cmdCancel(new QPushButton(tr("Cancel"), this)), m_lblDictionaries(new QLabel(this)) {
    setObjectName(QStringLiteral("frmPreferences"));
    FixedDialog::MakeFixed(this);
    setWindowTitle(tr("Preferences"));
    for (int nIndex = 0; nIndex < kPrefCount; ++nIndex) {
        auto* box = new QCheckBox(tr(kBoxes[nIndex].caption), this);
        // One name per box, as in a control array: chkPref_0, chkPref_1, ...
        box->setObjectName(QStringLiteral("chkPref_%1").arg(nIndex));
        box->setProperty("Index", nIndex);
        box->setAccessibleName(tr(kBoxes[nIndex].accessibleName));
        // Only the user's own clicks count; the dialog's setting of a box is no change.
        connect(box, &QCheckBox::clicked, this, [this, nIndex] { chkPref_Click(nIndex); });
        m_chkPref[nIndex] = box;
    }
    // Which CV languages the spelling can check: read only, from the system's dictionaries.
    m_lblDictionaries->setObjectName(QStringLiteral("lblDictionaries"));
    m_lblDictionaries->setWordWrap(true);
    m_lblDictionaries->setAccessibleName(tr("Spelling dictionaries"));
    m_lblDictionaries->setText(DictionariesText(SpellChecker::InstalledDictionaries()));
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setAccessibleName(tr("OK"));
    m_cmdOK->setDefault(true);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cmdCancel->setAccessibleName(tr("Cancel"));
    connect(m_cmdOK, &QPushButton::clicked, this, &frmPreferences::cmdOK_Click);
    connect(m_cmdCancel, &QPushButton::clicked, this, &frmPreferences::cmdCancel_Click);
    Form_Load();
}

void frmPreferences::Form_Load() {
    Guard("frmPreferences", "Form_Load", [&] {
        m_bLoading = true;
        m_sChangeMark.fill(QString::fromUtf8(kUnchanged));
        FixedDialog::ApplyProgramIcon(this);
        for (int nIndex = 0; nIndex < kPrefCount; ++nIndex) {
            const BoxDesign& design = kBoxes[nIndex];
            FixedDialog::Place(m_chkPref[nIndex], design.left, design.top, design.width,
                               design.height);
        }
        FixedDialog::Place(m_lblDictionaries, 360, 1830, 2985, 600);
        FixedDialog::Place(m_cmdOK, 510, 2550, 1095, 325);
        FixedDialog::Place(m_cmdCancel, 1710, 2550, 1095, 325);
        FixedDialog::FixClientSize(this, 3465, 3105);
    });
}

void frmPreferences::Form_Activate() {
    m_bLoading = false;
}

QCheckBox* frmPreferences::chkPref(int nIndex) const {
    return nIndex >= 0 && nIndex < kPrefCount ? m_chkPref[nIndex] : nullptr;
}

QString frmPreferences::ChangeMark(int nIndex) const {
    return nIndex >= 0 && nIndex < kPrefCount ? m_sChangeMark[nIndex] : QString();
}

void frmPreferences::SetChkBox(QCheckBox* box, const QString& sValue) {
    Guard("frmPreferences", "SetChkBox", [&] {
        if (!box)
            QUILLO_RAISE(QStringLiteral("No check box given"));
        box->setChecked(sValue.toUpper() == QStringLiteral("TRUE"));
    });
}

void frmPreferences::GetChkBox(QCheckBox* box, QString& sValue) const {
    Guard("frmPreferences", "GetChkBox", [&] {
        if (!box)
            QUILLO_RAISE(QStringLiteral("No check box given"));
        const int nIndex = box->property("Index").toInt();
        if (ChangeMark(nIndex) == QString::fromUtf8(kChanged))
            sValue = box->isChecked() ? QStringLiteral("True") : QStringLiteral("False");
        else
            sValue = QString();
    });
}

void frmPreferences::chkPref_Click(int nIndex) {
    Guard("frmPreferences", "chkPref_Click", [&] {
        if (m_bLoading || nIndex < 0 || nIndex >= kPrefCount)
            return;
        // A second flip undoes the first: the box is back as it was and is not applied.
        QString& sMark = m_sChangeMark[nIndex];
        sMark = QString::fromUtf8(sMark == QString::fromUtf8(kUnchanged) ? kChanged : kUnchanged);
    });
}

void frmPreferences::cmdOK_Click() {
    Guard("frmPreferences", "cmdOK_Click", [&] {
        m_nResult = ResultOK;
        done(ResultOK);
    });
}

void frmPreferences::cmdCancel_Click() {
    Guard("frmPreferences", "cmdCancel_Click", [&] {
        m_nResult = ResultCancel;
        done(ResultCancel);
    });
}

int frmPreferences::ShowDlg(PrefArray& arrPrefs, QWidget* owner) {
    int nResult = NoButton;
    Guard("frmPreferences", "ShowDlg", [&] {
        frmPreferences dialog(owner);
        for (int nIndex = 0; nIndex < kPrefCount; ++nIndex)
            dialog.SetChkBox(dialog.chkPref(nIndex), arrPrefs[nIndex]);
        // From here the dialog is the user's: the boxes as set above are where changes count from.
        dialog.Form_Activate();
        const int nShown = Prompt::ModalDialog(&dialog, [&dialog] { return dialog.exec(); });
        for (int nIndex = 0; nIndex < kPrefCount; ++nIndex)
            dialog.GetChkBox(dialog.chkPref(nIndex), arrPrefs[nIndex]);
        // A pressed button decides; the close box presses none, so nothing is applied.
        nResult = dialog.ResultCode() != NoButton
                      ? dialog.ResultCode()
                      : (nShown == ResultOK || nShown == ResultCancel ? nShown : NoButton);
        // Only an OK hands changes back, so a caller cannot apply a cancelled choice.
        if (nResult != ResultOK)
            arrPrefs.fill(QString());
    });
    return nResult;
}

QString frmPreferences::PrefFromPrintBackground(const QString& sValue) {
    const QString sUpper = sValue.toUpper();
    if (sUpper == QStringLiteral("YES"))
        return QStringLiteral("True");
    if (sUpper == QStringLiteral("NO"))
        return QStringLiteral("False");
    return QString();
}

QString frmPreferences::PrintBackgroundFromPref(const QString& sPref) {
    if (sPref == QStringLiteral("True"))
        return QStringLiteral("yes");
    if (sPref == QStringLiteral("False"))
        return QStringLiteral("no");
    return QString();
}

frmPreferences::PrefArray frmPreferences::ReadStored(CRegistry& reg) {
    PrefArray arrPrefs;
    arrPrefs[WordTest] = Preferences::kWordStartTest.Read();
    reg.OpenKey(HKEY_CURRENT_USER, Preferences::BrowserMainKey(), false);
    arrPrefs[PrintBackground] =
        PrefFromPrintBackground(reg.ReadValue(QLatin1String(Preferences::kPrintBackground)));
    arrPrefs[FileAssociation] = Preferences::kFileAssociation.Read();
    arrPrefs[RecoveryCopies] = OnOff(Preferences::RecoveryCopies());
    arrPrefs[CheckSpelling] = OnOff(Preferences::CheckSpelling());
    return arrPrefs;
}

frmPreferences::Changes frmPreferences::StoreChanged(const PrefArray& arrPrefs, CRegistry& reg,
                                                     const std::function<bool(bool)>& associate) {
    Changes changes;
    if (const QString& sRecovery = arrPrefs[RecoveryCopies]; !sRecovery.isEmpty()) {
        Preferences::kRecoveryCopies.Write(sRecovery);
        changes.bRecoveryOff = !Preferences::RecoveryCopies();
    }
    if (const QString& sSpelling = arrPrefs[CheckSpelling]; !sSpelling.isEmpty()) {
        Preferences::kCheckSpelling.Write(sSpelling);
        changes.bSpelling = true;
    }
    if (const QString& sWordTest = arrPrefs[WordTest]; !sWordTest.isEmpty())
        Preferences::kWordStartTest.Write(sWordTest);
    if (const QString& sPrint = arrPrefs[PrintBackground]; !sPrint.isEmpty()) {
        reg.WriteValue(QLatin1String(Preferences::kPrintBackground),
                       PrintBackgroundFromPref(sPrint));
        changes.bPrintBackground = true;
    }
    if (const QString& sAssociate = arrPrefs[FileAssociation];
        !sAssociate.isEmpty() && associate(sAssociate == QLatin1String("True")))
        Preferences::kFileAssociation.Write(sAssociate);
    return changes;
}
