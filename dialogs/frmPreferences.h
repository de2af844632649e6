// The Preferences dialog: five check boxes whose changes, and only those, are handed back.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class CRegistry;
class QCheckBox;
class QLabel;
class QPushButton;

class frmPreferences : public QDialog {
    Q_OBJECT
public:
    // The preferences, one per check box, each "True", "False" or "".
    enum PrefIndex {
        WordTest = 0,
        PrintBackground = 1,
        FileAssociation = 2,
        RecoveryCopies = 3,
        CheckSpelling = 4
    };
    static constexpr int kPrefCount = 5;
    using PrefArray = std::array<QString, kPrefCount>;
    // The result codes: no button pressed (the close box), OK, Cancel.
    enum Result { NoButton = 0, ResultOK = 1, ResultCancel = 2 };

    explicit frmPreferences(QWidget* owner = nullptr);

    // Shows the dialog modally over owner with the boxes set from arrPrefs and returns the result
    // code. Afterwards each entry is "True" or "False" for a box the user changed and "" for one
    // left as it was (flipped twice counts as left), so that only real changes are applied.
    // Cancel and the close box leave every entry "".
    static int ShowDlg(PrefArray& arrPrefs, QWidget* owner = nullptr);

    // The preference for the browser's "Print_Background" value: "True" for yes, "False" for
    // no, in any letter case; "" for anything else.
    static QString PrefFromPrintBackground(const QString& sValue);
    // The "Print_Background" value for a changed preference: "yes", "no", or "" for "".
    static QString PrintBackgroundFromPref(const QString& sPref);

    // What the dialog starts from: the stored preferences. The browser's key is left open in
    // reg while the dialog shows: a changed print box is written through it.
    static PrefArray ReadStored(CRegistry& reg);
    // What the stored changes ask of the window.
    struct Changes {
        bool bRecoveryOff = false; // the recovery copies were switched off
        bool bSpelling = false;
        bool bPrintBackground = false;
    };
    // Writes each preference the user changed (an empty entry was left alone). associate(bOn)
    // makes or removes the file association; it is stored only once that took effect, so the
    // box shows the real state next time.
    static Changes StoreChanged(const PrefArray& arrPrefs, CRegistry& reg,
                                const std::function<bool(bool)>& associate);

    void SetChkBox(QCheckBox* box, const QString& sValue);
    void GetChkBox(QCheckBox* box, QString& sValue) const;
    void chkPref_Click(int nIndex);
    void cmdOK_Click();
    void cmdCancel_Click();

    // The line under the spelling box: the CV languages the dictionaries (as
    // SpellChecker::InstalledDictionaries names them) can check.
    static QString DictionariesText(const QStringList& dictionaries);

    QCheckBox* chkPref(int nIndex) const;
    // "Unchanged", or "Changed" after an odd number of flips.
    QString ChangeMark(int nIndex) const;
    int ResultCode() const { return m_nResult; }

private:
    void Form_Load();
    void Form_Activate();

    std::array<QCheckBox*, kPrefCount> m_chkPref{};
    std::array<QString, kPrefCount> m_sChangeMark;
    QPushButton* m_cmdOK;
    QPushButton* m_cmdCancel;
    QLabel* m_lblDictionaries;
    int m_nResult = NoButton;
    bool m_bLoading = false;
};
