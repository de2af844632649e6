// Edit > Preferences on the real main window: what the boxes show, that only a changed box is
// applied after OK, and the .cvp association carried out for real in the test's own home.
#include "dialogs/frmPreferences.h"
#include "export/PageSetup.h"
#include "platform/CRegistry.h"
#include "platform/RegistryStore.h"
#include "sections/SpellUnderline.h"
#include "shell/FileAssociation.h"
#include "shell/frmMain.h"
#include "tests/common/MainWindowDriver.h"
#include "tests/common/MainWindowFixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {
const QString kPrintBackground = QStringLiteral("Print_Background");
const QString kNotOpen = QStringLiteral("Key for \"Print_Background\" is not currently open.");
const QString kRestricted = QStringLiteral(
    "Error creating file extension key. Please check you are not a Restricted User.");

enum class Leave { OK, Cancel, CloseBox };

QString SettingsFile() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("QuilloCV"))
        .fileName();
}

// A stored setting; a null string when the key is missing.
QString Setting(const QString& sSection, const QString& sKey) {
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope,
                             QStringLiteral("QuilloCV"));
    const QVariant value = settings.value(sSection + QLatin1Char('/') + sKey);
    return value.isValid() ? value.toString() : QString();
}

// Stores a setting; a null string removes the key.
void SetSetting(const QString& sSection, const QString& sKey, const QString& sValue) {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("QuilloCV"));
    if (sValue.isNull())
        settings.remove(sSection + QLatin1Char('/') + sKey);
    else
        settings.setValue(sSection + QLatin1Char('/') + sKey, sValue);
    settings.sync();
}

QByteArray ReadAll(const QString& sPath) {
    QFile file(sPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

// Everything the Preferences could write: the settings, both registry roots and the desktop's
// files of the association.
struct Snapshot {
    QByteArray settings, currentUser, classesRoot, mimePackage, desktopEntry, mimeApps;
    bool operator==(const Snapshot& other) const {
        return settings == other.settings && currentUser == other.currentUser &&
               classesRoot == other.classesRoot && mimePackage == other.mimePackage &&
               desktopEntry == other.desktopEntry && mimeApps == other.mimeApps;
    }
};

Snapshot Take() {
    RegistryStore& store = RegistryStore::Default();
    return {ReadAll(SettingsFile()),
            ReadAll(store.filePath(HKEY_CURRENT_USER)),
            ReadAll(store.filePath(HKEY_CLASSES_ROOT)),
            ReadAll(CvpMimePackagePath()),
            ReadAll(CvpDesktopEntryPath()),
            ReadAll(MimeAppsListPath())};
}

// The browser's value; a null string when the value or its key is missing.
QString PrintBackground() {
    return RegistryStore::Default().Value(HKEY_CURRENT_USER, PageSetup::MainKey(),
                                          kPrintBackground);
}

// Writes the browser's value; a null string removes it.
void SetPrintBackground(const QString& sValue) {
    RegistryStore& store = RegistryStore::Default();
    HKEY hKey = 0;
    QCOMPARE(store.CreateKey(HKEY_CURRENT_USER, PageSetup::MainKey(), QString(), &hKey),
             ERROR_SUCCESS);
    if (sValue.isNull())
        store.DeleteValue(hKey, kPrintBackground);
    else
        QCOMPARE(store.SetValue(hKey, kPrintBackground, sValue), ERROR_SUCCESS);
    store.CloseKey(hKey);
}

// A desktop tool's answer, run in the test's home as the user's desktop would run it. As a GNOME
// desktop, xdg-mime asks GIO, which reads the user's MIME database, for a file's type.
QString Query(const QString& sProgram, const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
    environment.insert(QStringLiteral("GIO_USE_VFS"), QStringLiteral("local"));
    process.setProcessEnvironment(environment);
    process.start(sProgram, arguments);
    if (!process.waitForFinished(30000))
        return QStringLiteral("<no answer>");
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}
} // namespace

class tst_Preferences : public QObject, private MainWindowFixture {
    Q_OBJECT

private:
    void Start();
    // Edit > Preferences: the user clicks the boxes of clicks in turn and leaves the dialog as
    // leave says. Returns whether each box was checked when the dialog showed.
    QList<bool> RunPreferences(const QList<int>& clicks, Leave leave);

private slots:
    void init();
    void cleanup();

    void aFirstRunShowsTheStoredStateAndOKWritesNothing();
    void onlyAChangedBoxIsApplied_data();
    void onlyAChangedBoxIsApplied();
    void cancelAndTheCloseBoxApplyNothing_data();
    void cancelAndTheCloseBoxApplyNothing();
    void wordTestBox_data();
    void wordTestBox();
    void printBox_data();
    void printBox();
    void printBoxWithoutTheBrowserKey();
    void associationForReal();
    void removingAnAbsentAssociationStoresFalse();
    void aFailedAssociationStoresNothing();
    void editingBoxes_data();
    void editingBoxes();
};

void tst_Preferences::init() {
    // Word counts as tested already, so no start-up test runs in between.
    initFixture(Word::TestedAbsent);
    Start();
}

void tst_Preferences::cleanup() {
    cleanupFixture();
}

void tst_Preferences::Start() {
    m_window = new frmMain;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.data()));
}

QList<bool> tst_Preferences::RunPreferences(const QList<int>& clicks, Leave leave) {
    QList<bool> shown;
    m_prompt->queueDialog(
        [&shown, clicks, leave](QObject* object, const std::function<int()>& exec) {
            QPointer<frmPreferences> dialog = qobject_cast<frmPreferences*>(object);
            if (!dialog)
                return 0;
            // Once the dialog runs its own loop, the user looks at it and acts.
            QTimer::singleShot(0, dialog, [dialog, &shown, clicks, leave] {
                for (int i = 0; i < 3; ++i)
                    shown << dialog->chkPref(i)->isChecked();
                for (int nBox : clicks)
                    QTest::mouseClick(dialog->chkPref(nBox), Qt::LeftButton);
                if (leave == Leave::OK)
                    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdOK")),
                                      Qt::LeftButton);
                else if (leave == Leave::Cancel)
                    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdCancel")),
                                      Qt::LeftButton);
                else
                    dialog->close();
            });
            return exec();
        });
    Drive::ChooseMenu(m_window, QStringLiteral("mnPreferences"));
    if (m_prompt->dialogNames != QStringList{QStringLiteral("frmPreferences")})
        qWarning("the Preferences dialog did not show");
    m_prompt->dialogNames.clear();
    return shown;
}

void tst_Preferences::aFirstRunShowsTheStoredStateAndOKWritesNothing() {
    SetSetting(QStringLiteral("Word"), QStringLiteral("StartTest"), QString());
    // The start has switched background printing on, so its box starts checked.
    QCOMPARE(PrintBackground(), QStringLiteral("yes"));
    const Snapshot before = Take();
    QCOMPARE(RunPreferences({}, Leave::OK), (QList<bool>{false, true, false}));
    QVERIFY(Take() == before);
    QCOMPARE(m_prompt->texts(), QStringList());
}

void tst_Preferences::onlyAChangedBoxIsApplied_data() {
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QString>("wordTest");    // Word/StartTest afterwards; null: missing
    QTest::addColumn<QString>("print");       // Print_Background afterwards
    QTest::addColumn<QString>("association"); // FileAssociation/.CVP afterwards

    QTest::newRow("Word box flipped twice") << QList<int>{0, 0} << QString() << "yes" << QString();
    QTest::newRow("print box flipped twice") << QList<int>{1, 1} << QString() << "yes" << QString();
    QTest::newRow("association box flipped twice")
        << QList<int>{2, 2} << QString() << "yes" << QString();
    QTest::newRow("Word box once") << QList<int>{0} << "True"
                                   << "yes" << QString();
    QTest::newRow("print box once") << QList<int>{1} << QString() << "no" << QString();
    QTest::newRow("Word box once, print box twice") << QList<int>{0, 1, 1} << "True"
                                                    << "yes" << QString();
    QTest::newRow("all three flipped three times")
        << QList<int>{0, 1, 2, 0, 1, 2, 0, 1, 2} << "True"
        << "no"
        << "True";
}

void tst_Preferences::onlyAChangedBoxIsApplied() {
    QFETCH(QList<int>, clicks);
    QFETCH(QString, wordTest);
    QFETCH(QString, print);
    QFETCH(QString, association);
    SetSetting(QStringLiteral("Word"), QStringLiteral("StartTest"), QString());
    SetPrintBackground(QStringLiteral("yes"));
    const Snapshot before = Take();

    RunPreferences(clicks, Leave::OK);
    QCOMPARE(Setting(QStringLiteral("Word"), QStringLiteral("StartTest")), wordTest);
    QCOMPARE(PrintBackground(), print);
    QCOMPARE(Setting(QStringLiteral("FileAssociation"), QStringLiteral(".CVP")), association);
    if (association.isNull())
        QCOMPARE(Take().classesRoot, before.classesRoot);
    if (wordTest.isNull() && print == QLatin1String("yes") && association.isNull())
        QVERIFY(Take() == before);
    QCOMPARE(m_prompt->texts(), QStringList());
}

void tst_Preferences::cancelAndTheCloseBoxApplyNothing_data() {
    QTest::addColumn<int>("leave");
    QTest::newRow("Cancel") << int(Leave::Cancel);
    QTest::newRow("the close box") << int(Leave::CloseBox);
}

void tst_Preferences::cancelAndTheCloseBoxApplyNothing() {
    QFETCH(int, leave);
    const Snapshot before = Take();
    const QList<bool> shown = RunPreferences({0, 1, 2}, Leave(leave));
    QCOMPARE(shown.size(), 3);
    QVERIFY(Take() == before);
    QCOMPARE(m_prompt->texts(), QStringList());
}

void tst_Preferences::wordTestBox_data() {
    QTest::addColumn<QString>("stored"); // null: missing
    QTest::addColumn<bool>("checked");
    QTest::newRow("True") << "True" << true;
    QTest::newRow("true") << "true" << true;
    QTest::newRow("TRUE") << "TRUE" << true;
    QTest::newRow("False") << "False" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("missing") << QString() << false;
    QTest::newRow("yes is not true") << "yes" << false;
    QTest::newRow("1 is not true") << "1" << false;
    QTest::newRow("a blank before True") << " True" << false;
}

void tst_Preferences::wordTestBox() {
    QFETCH(QString, stored);
    QFETCH(bool, checked);
    SetSetting(QStringLiteral("Word"), QStringLiteral("StartTest"), stored);
    QCOMPARE(RunPreferences({}, Leave::OK).value(0), checked);
    QCOMPARE(Setting(QStringLiteral("Word"), QStringLiteral("StartTest")), stored);
    // Flipped, it is written as the box now shows it.
    RunPreferences({0}, Leave::OK);
    QCOMPARE(Setting(QStringLiteral("Word"), QStringLiteral("StartTest")),
             checked ? QStringLiteral("False") : QStringLiteral("True"));
}

void tst_Preferences::printBox_data() {
    QTest::addColumn<QString>("stored"); // null: no value
    QTest::addColumn<bool>("checked");
    QTest::newRow("yes") << "yes" << true;
    QTest::newRow("Yes") << "Yes" << true;
    QTest::newRow("YES") << "YES" << true;
    QTest::newRow("yEs") << "yEs" << true;
    QTest::newRow("no") << "no" << false;
    QTest::newRow("No") << "No" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("no value") << QString() << false;
    QTest::newRow("another value") << "true" << false;
    QTest::newRow("a blank after yes") << "yes " << false;
}

void tst_Preferences::printBox() {
    QFETCH(QString, stored);
    QFETCH(bool, checked);
    SetPrintBackground(stored);
    QCOMPARE(RunPreferences({}, Leave::OK).value(1), checked);
    // Untouched, even a value that means neither stays as it was.
    QCOMPARE(PrintBackground(), stored);
    RunPreferences({1}, Leave::OK);
    QCOMPARE(PrintBackground(), checked ? QStringLiteral("no") : QStringLiteral("yes"));
    QCOMPARE(m_prompt->texts(), QStringList());
}

void tst_Preferences::printBoxWithoutTheBrowserKey() {
    RegistryStore& store = RegistryStore::Default();
    QCOMPARE(store.DeleteKey(HKEY_CURRENT_USER, PageSetup::MainKey()), ERROR_SUCCESS);
    QCOMPARE(RunPreferences({}, Leave::OK).value(1), false);
    m_prompt->queueAnswer(Prompt::OK);
    RunPreferences({1}, Leave::OK);
    QCOMPARE(m_prompt->texts(), QStringList{kNotOpen});
    QVERIFY(!store.KeyExists(HKEY_CURRENT_USER, PageSetup::MainKey()));
}

void tst_Preferences::associationForReal() {
    const QString sType = CvpMimeType();
    const QString sProject = m_home->path() + QStringLiteral("/anna.cvp");
    QFile project(sProject);
    QVERIFY(project.open(QIODevice::WriteOnly));
    project.write("<cv/>");
    project.close();

    QCOMPARE(RunPreferences({2}, Leave::OK).value(2), false);
    QCOMPARE(Setting(QStringLiteral("FileAssociation"), QStringLiteral(".CVP")),
             QStringLiteral("True"));
    RegistryStore& store = RegistryStore::Default();
    QCOMPARE(store.Value(HKEY_CLASSES_ROOT, QStringLiteral(".cvp"), QString()),
             QStringLiteral("cvpfile"));
    // The desktop follows: the type, the entry that opens it with this program, the default.
    QVERIFY(CvpMimePackagePath().startsWith(m_home->path()));
    QVERIFY(ReadAll(CvpMimePackagePath()).contains("*.cvp"));
    QVERIFY(ReadAll(CvpMimePackagePath()).contains(sType.toUtf8()));
    QVERIFY(CvpDesktopEntryPath().startsWith(m_home->path()));
    const QString sEntry = QString::fromUtf8(ReadAll(CvpDesktopEntryPath()));
    QVERIFY2(sEntry.contains(QStringLiteral("Exec=")) && sEntry.contains(AppExePath()) &&
                 sEntry.contains(QStringLiteral("%f")),
             qPrintable(sEntry));
    QVERIFY2(sEntry.contains(sType), qPrintable(sEntry));
    QCOMPARE(Query(QStringLiteral("xdg-mime"),
                   {QStringLiteral("query"), QStringLiteral("default"), sType}),
             CvpDesktopId());
    QCOMPARE(Query(QStringLiteral("xdg-mime"),
                   {QStringLiteral("query"), QStringLiteral("filetype"), sProject}),
             sType);

    // The next time the box shows the association; unchecked, it goes again.
    QCOMPARE(RunPreferences({2}, Leave::OK).value(2), true);
    QCOMPARE(Setting(QStringLiteral("FileAssociation"), QStringLiteral(".CVP")),
             QStringLiteral("False"));
    for (const char* sKey : {".cvp", "cvpfile"})
        QVERIFY2(!store.KeyExists(HKEY_CLASSES_ROOT, QLatin1String(sKey)), sKey);
    QVERIFY(!QFileInfo::exists(CvpMimePackagePath()));
    QVERIFY(!QFileInfo::exists(CvpDesktopEntryPath()));
    QCOMPARE(Query(QStringLiteral("xdg-mime"),
                   {QStringLiteral("query"), QStringLiteral("default"), sType}),
             QString());
    QCOMPARE(RunPreferences({}, Leave::Cancel).value(2), false);
    QCOMPARE(m_prompt->texts(), QStringList());
}

void tst_Preferences::removingAnAbsentAssociationStoresFalse() {
    SetSetting(QStringLiteral("FileAssociation"), QStringLiteral(".CVP"), QStringLiteral("true"));
    QCOMPARE(RunPreferences({2}, Leave::OK).value(2), true);
    QCOMPARE(Setting(QStringLiteral("FileAssociation"), QStringLiteral(".CVP")),
             QStringLiteral("False"));
    QVERIFY(!RegistryStore::Default().KeyExists(HKEY_CLASSES_ROOT, QStringLiteral(".cvp")));
    QCOMPARE(m_prompt->texts(), QStringList());
}

void tst_Preferences::aFailedAssociationStoresNothing() {
    // A folder where the file of the root should be: nothing below HKEY_CLASSES_ROOT can be
    // written, as for a user without the right to.
    const QString sRoot = RegistryStore::Default().filePath(HKEY_CLASSES_ROOT);
    QFile::remove(sRoot);
    QVERIFY(QDir().mkpath(sRoot));
    m_prompt->queueAnswer(Prompt::OK);
    RunPreferences({2}, Leave::OK);
    QCOMPARE(m_prompt->texts(), QStringList{kRestricted});
    QCOMPARE(Setting(QStringLiteral("FileAssociation"), QStringLiteral(".CVP")), QString());
    QVERIFY(!QFileInfo::exists(CvpDesktopEntryPath()));
    // So the box still shows the old state.
    QCOMPARE(RunPreferences({}, Leave::Cancel).value(2), false);
}

void tst_Preferences::editingBoxes_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored"); // before; null: missing (the box shows ticked)
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QString>("after"); // null: missing

    const int nRecovery = frmPreferences::RecoveryCopies;
    const int nSpelling = frmPreferences::CheckSpelling;
    QTest::newRow("recovery copies, on at first, unticked")
        << nRecovery << "RecoveryCopies" << QString() << QList<int>{nRecovery} << "False";
    QTest::newRow("recovery copies stored off, ticked")
        << nRecovery << "RecoveryCopies"
        << "False" << QList<int>{nRecovery} << "True";
    QTest::newRow("recovery copies flipped twice") << nRecovery << "RecoveryCopies" << QString()
                                                   << QList<int>{nRecovery, nRecovery} << QString();
    QTest::newRow("spelling, on at first, unticked")
        << nSpelling << "CheckSpelling" << QString() << QList<int>{nSpelling} << "False";
    QTest::newRow("spelling stored off, ticked") << nSpelling << "CheckSpelling"
                                                 << "False" << QList<int>{nSpelling} << "True";
}

void tst_Preferences::editingBoxes() {
    QFETCH(int, box);
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(QList<int>, clicks);
    QFETCH(QString, after);
    SetSetting(QStringLiteral("Editing"), key, stored);
    QCOMPARE(frmPreferences(m_window).chkPref(box)->text(),
             box == frmPreferences::RecoveryCopies
                 ? QStringLiteral("Save recovery copies of unsaved changes")
                 : QStringLiteral("Check spelling as you type"));
    // Changes not yet saved, with their recovery copy.
    Drive::TypeInto(m_window, QStringLiteral("txtObj"), QStringLiteral("To lead"));
    const bool bCopy = m_window->WriteRecoveryCopy();
    QCOMPARE(bCopy, box != frmPreferences::RecoveryCopies || stored.isNull());
    const QString sCopy = m_window->RecoveryCopyPath();

    RunPreferences(clicks, Leave::OK);
    QCOMPARE(Setting(QStringLiteral("Editing"), key), after);
    if (box == frmPreferences::RecoveryCopies && bCopy)
        QCOMPARE(QFile::exists(sCopy), after.isNull());
    if (box == frmPreferences::CheckSpelling) {
        QTRY_VERIFY(m_window->Spelling());
        SpellUnderline* underline =
            SpellUnderline::Of(m_window->findChild<QWidget*>(QStringLiteral("txtObj")));
        QVERIFY(underline);
        QCOMPARE(underline->isActive(), after != QLatin1String("False"));
    }
    QCOMPARE(m_prompt->texts(), QStringList());
    m_prompt->queueAnswer(7); // the window closes without saving the typing
    QVERIFY(m_window->close());
}

QTEST_MAIN(tst_Preferences)
#include "tst_preferences.moc"
