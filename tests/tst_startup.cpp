// The program's life on real widgets: start-up with and without a command line, the splash, the
// window title, the close question and unload, the log markers, the private temporary folder,
// and the version, size-bound and icon helpers.
#include "document/CCVDOM.h"
#include "export/PageSetup.h"
#include "platform/CRegistry.h"
#include "platform/GetWinVersion.h"
#include "platform/RegistryStore.h"
#include "platform/TempFolder.h"
#include "platform/gui/MinMax.h"
#include "platform/gui/Twips.h"
#include "platform/gui/mSetIcons.h"
#include "sections/CTextBox.h"
#include "shell/frmMain.h"
#include "shell/frmSplash.h"
#include "shell/splash.h"
#include "tests/common/MainWindowDriver.h"
#include "tests/common/MainWindowFixture.h"
#include "tests/common/TestFiles.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

using Drive::Child;

namespace {
const QString kUnsaved = QStringLiteral("Unsaved project - Quillo CV Resume");

QString Text(const frmMain* window, const QString& sBox) {
    return Drive::BoxText(window, sBox);
}

int CountLines(const QStringList& lines, const QString& sPiece) {
    int n = 0;
    for (const QString& line : lines)
        n += line.contains(sPiece) ? 1 : 0;
    return n;
}

mode_t ModeOf(const QString& sPath) {
    struct stat info;
    return ::lstat(QFile::encodeName(sPath).constData(), &info) == 0 ? (info.st_mode & 07777) : 0;
}
} // namespace

class tst_Startup : public QObject, private MainWindowFixture {
    Q_OBJECT

private:
    // Starts the program as its entry does, with this command-line text, and waits for the
    // window's first activation to have run.
    bool Start(const QString& sCommand = QString(""));
    // Closes the window as the user would and waits until it is gone (false: it stayed).
    bool CloseWindow();
    // A project file written by the program itself, holding sName.
    QString SavedProject(const QString& sFileName, const QString& sName);

private slots:
    void init();
    void cleanup();

    void startWithoutCommandLine();
    void commandLineOpensOneProject_data();
    void commandLineOpensOneProject();
    void laterActivationsDoNotOpenAgain();
    void splashClosesOnAnyKey();
    void titleForms_data();
    void titleForms();
    void titleFollowsTheProject();
    void closeQuestion_data();
    void closeQuestion();
    void everyRunLogsOneStartAndOneEnd_data();
    void everyRunLogsOneStartAndOneEnd();
    void unloadClosesTheOtherWindows();
    void previewFolderIsEmptiedAtStart();
    void privateTempFolder_data();
    void privateTempFolder();
    void versionRule_data();
    void versionRule();
    void sizeBoundsAt96Dpi();
    void iconGoesToWindowOwnerAndApplication();
};

bool tst_Startup::Start(const QString& sCommand) {
    SetCommandOverride(sCommand);
    m_window = Main();
    if (!m_window)
        return false;
    // The first activation runs on activation; without one it still runs once the loop turns.
    QTest::qWait(0);
    QCoreApplication::processEvents();
    return QTest::qWaitForWindowExposed(m_window.data());
}

bool tst_Startup::CloseWindow() {
    if (!m_window)
        return true;
    Drive::ChooseMenu(m_window, QStringLiteral("mnuExit"));
    QTest::qWait(0);
    // The window deletes itself once closed.
    for (int i = 0; i < 50 && m_window; ++i)
        QTest::qWait(10);
    return m_window.isNull();
}

QString tst_Startup::SavedProject(const QString& sFileName, const QString& sName) {
    const QString sPath = m_home->path() + QLatin1Char('/') + sFileName;
    if (!Drive::WriteProject(sPath, sName))
        qWarning("could not write %s", qPrintable(sPath));
    return sPath;
}

void tst_Startup::init() {
    initFixture();
}

void tst_Startup::cleanup() {
    // Whatever the test left: no question stops the window going.
    m_window.reset();
    SetCommandOverride(QString());
    cleanupFixture();
}

void tst_Startup::startWithoutCommandLine() {
    QVERIFY(Start());
    QCOMPARE(m_window->windowTitle(), kUnsaved);
    QCOMPARE(Child<QTabWidget>(m_window, "sstEditPages")->currentIndex(), 0);
    QTRY_COMPARE(m_window->focusWidget(), Child<QWidget>(m_window, "txtPersonal_0"));
    QVERIFY(!m_window->IsChanged());
    QVERIFY(!m_window->HasFile());
    QCOMPARE(m_window->ProjectPath(), QString());
    // The splash is gone once the main window shows.
    for (QWidget* widget : QApplication::topLevelWidgets())
        QVERIFY2(!qobject_cast<frmSplash*>(widget) || !widget->isVisible(), "splash still shown");
    // The newer-style buttons show on this platform.
    QVERIFY(!Child<QWidget>(m_window, "cmdEduAddXP")->isHidden());
    QVERIFY(Child<QWidget>(m_window, "cmdEduAdd98")->isHidden());
    QCOMPARE(m_prompt->texts(), QStringList());
}

void tst_Startup::commandLineOpensOneProject_data() {
    QTest::addColumn<QString>("command"); // %1 stands for the folder of the project
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("messages");

    const QStringList none;
    QTest::newRow("quoted path with blanks") << "\"%1/My CVs/anna.cvp\""
                                             << "anna.cvp  - Quillo CV Resume"
                                             << "Anna Example" << none;
    QTest::newRow("the same path without quotes") << "%1/My CVs/anna.cvp"
                                                  << "anna.cvp  - Quillo CV Resume"
                                                  << "Anna Example" << none;
    QTest::newRow("ending in upper case") << "%1/My CVs/ANNA.CVP"
                                          << "ANNA.CVP  - Quillo CV Resume"
                                          << "Anna Upper" << none;
    QTest::newRow("a .txt path is refused")
        << "\"%1/My CVs/anna.txt\"" << kUnsaved << ""
        << QStringList{"Please select a CV Project (*.cvp) file"};
    QTest::newRow("a missing project is not adopted")
        << "%1/My CVs/gone.cvp" << kUnsaved << ""
        << QStringList{"Unable to load document - please check name"};
    QTest::newRow("a lone quote is part of the path")
        << "\"%1/My CVs/anna.cvp" << kUnsaved << ""
        << QStringList{"Unable to load document - please check name"};
    QTest::newRow("an empty pair of quotes opens nothing") << "\"\"" << kUnsaved << "" << none;
}

void tst_Startup::commandLineOpensOneProject() {
    QFETCH(QString, command);
    QFETCH(QString, title);
    QFETCH(QString, name);
    QFETCH(QStringList, messages);
    SavedProject(QStringLiteral("My CVs/anna.cvp"), QStringLiteral("Anna Example"));
    SavedProject(QStringLiteral("My CVs/ANNA.CVP"), QStringLiteral("Anna Upper"));
    WriteAll(m_home->path() + QStringLiteral("/My CVs/anna.txt"), "<cv/>");
    for (int i = 0; i < messages.size(); ++i)
        m_prompt->queueAnswer(Prompt::OK);

    QVERIFY(Start(command.arg(m_home->path())));
    QTRY_COMPARE(m_prompt->texts(), messages);
    QTRY_COMPARE(m_window->windowTitle(), title);
    QCOMPARE(Text(m_window, "txtPersonal_0"), name);
    QCOMPARE(m_window->HasFile(), !name.isEmpty());
    if (name.isEmpty())
        QCOMPARE(m_window->ProjectPath(), QString());
    else
        QVERIFY(!m_window->IsChanged());
}

void tst_Startup::laterActivationsDoNotOpenAgain() {
    const QString sPath = SavedProject(QStringLiteral("anna.cvp"), QStringLiteral("Anna"));
    QVERIFY(Start(sPath));
    QTRY_COMPARE(Text(m_window, "txtPersonal_0"), QStringLiteral("Anna"));
    Drive::TypeInto(m_window, QStringLiteral("txtPersonal_0"), QStringLiteral(" B"));
    QVERIFY(m_window->IsChanged());

    // One of the program's own windows comes and goes: the main window is activated again.
    QDialog other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    other.close();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.data()));
    QTest::qWait(0);

    // An open would have asked to save the changes and replaced the text.
    QCOMPARE(m_prompt->texts(), QStringList());
    QCOMPARE(Text(m_window, "txtPersonal_0"), QStringLiteral("Anna B"));
}

void tst_Startup::splashClosesOnAnyKey() {
    QPointer<frmSplash> splash = new frmSplash;
    splash->show();
    QVERIFY(QTest::qWaitForWindowExposed(splash.data()));
    QCOMPARE(splash->size(), QSize(480, 270));
    QTest::keyClick(splash.data(), Qt::Key_Space);
    QTRY_VERIFY(splash.isNull());
}

void tst_Startup::titleForms_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("title");
    QTest::newRow("no path") << "" << false << kUnsaved;
    QTest::newRow("no path, changed") << "" << true << kUnsaved;
    QTest::newRow("saved: two blanks before the hyphen")
        << "/home/anna/CVs/anna.cvp" << false << "anna.cvp  - Quillo CV Resume";
    QTest::newRow("changed: the mark, then the hyphen")
        << "/home/anna/CVs/anna.cvp" << true << "anna.cvp*- Quillo CV Resume";
    QTest::newRow("a name without a folder") << "anna" << false << "anna  - Quillo CV Resume";
}

void tst_Startup::titleForms() {
    QFETCH(QString, path);
    QFETCH(bool, changed);
    QFETCH(QString, title);
    QVERIFY(Start());
    m_window->SetFormCaption(path, changed);
    QCOMPARE(m_window->windowTitle(), title);
}

void tst_Startup::titleFollowsTheProject() {
    const QString sPath = SavedProject(QStringLiteral("anna.cvp"), QStringLiteral("Anna"));
    QVERIFY(Start(sPath));
    QTRY_COMPARE(m_window->windowTitle(), QStringLiteral("anna.cvp  - Quillo CV Resume"));
    Drive::TypeInto(m_window, QStringLiteral("txtPersonal_0"), QStringLiteral("!"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("anna.cvp*- Quillo CV Resume"));
}

void tst_Startup::closeQuestion_data() {
    QTest::addColumn<bool>("hasFile");       // the project was saved before the change
    QTest::addColumn<bool>("change");        // the name is typed into before the close
    QTest::addColumn<int>("answer");         // to the close question (0: none asked)
    QTest::addColumn<QString>("saveAsFile"); // the Save As dialog's answer; "-": not shown
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QString>("onDisk"); // the name in the project file afterwards

    QTest::newRow("no changes: nothing asked") << true << false << 0 << "-" << true << "Anna";
    QTest::newRow("Cancel keeps the window and the changes")
        << true << true << int(Prompt::Cancel) << "-" << false << "Anna";
    QTest::newRow("No closes without writing")
        << true << true << int(Prompt::No) << "-" << true << "Anna";
    QTest::newRow("Yes saves, then closes")
        << true << true << int(Prompt::Yes) << "-" << true << "Anna B";
    QTest::newRow("Yes on a new project asks for a name, saves, closes")
        << false << true << int(Prompt::Yes) << "new.cvp" << true << "B";
    QTest::newRow("Yes, then a cancelled Save As keeps the window open")
        << false << true << int(Prompt::Yes) << "" << false << "";
}

void tst_Startup::closeQuestion() {
    QFETCH(bool, hasFile);
    QFETCH(bool, change);
    QFETCH(int, answer);
    QFETCH(QString, saveAsFile);
    QFETCH(bool, closed);
    QFETCH(QString, onDisk);
    const QString sPath = SavedProject(QStringLiteral("anna.cvp"), QStringLiteral("Anna"));
    QVERIFY(Start(hasFile ? sPath : QString("")));
    if (hasFile)
        QTRY_COMPARE(Text(m_window, "txtPersonal_0"), QStringLiteral("Anna"));
    if (change)
        Drive::TypeInto(m_window, QStringLiteral("txtPersonal_0"),
                        hasFile ? QStringLiteral(" B") : QStringLiteral("B"));
    if (answer)
        m_prompt->queueAnswer(answer);
    const QString sSaveAs = saveAsFile.isEmpty() ? QString("") : m_home->path() + "/" + saveAsFile;
    if (saveAsFile != QLatin1String("-"))
        m_prompt->queueFile(sSaveAs);

    QCOMPARE(CloseWindow(), closed);
    QCOMPARE(m_prompt->texts(),
             answer ? QStringList{"Do you want to save the changes to the CV Project?"}
                    : QStringList());
    if (answer)
        QCOMPARE(m_prompt->messages.first().buttons, int(Prompt::YesNoCancel));
    QVERIFY(m_prompt->allAnswersUsed());
    const QString sFile =
        saveAsFile.isEmpty() || saveAsFile == QLatin1String("-") ? sPath : sSaveAs;
    if (!onDisk.isEmpty())
        QVERIFY2(ReadText(sFile).contains("<name>" + onDisk + "</name>"),
                 qPrintable(ReadText(sFile)));
    if (!closed) {
        QVERIFY(m_window->isVisible());
        QVERIFY(m_window->IsChanged());
        QCOMPARE(Text(m_window, "txtPersonal_0"), hasFile ? QString("Anna B") : QString("B"));
    }
}

void tst_Startup::everyRunLogsOneStartAndOneEnd_data() {
    QTest::addColumn<QString>("printBackground"); // the browser's value before the start
    QTest::addColumn<QString>("afterClose");
    QTest::newRow("no value before: \"no\" after") << ""
                                                   << "no";
    QTest::newRow("the user's value comes back") << "yes"
                                                 << "yes";
}

void tst_Startup::everyRunLogsOneStartAndOneEnd() {
    QFETCH(QString, printBackground);
    QFETCH(QString, afterClose);
    if (!printBackground.isEmpty()) {
        CRegistry reg;
        reg.OpenKey(HKEY_CURRENT_USER, PageSetup::MainKey(), true);
        reg.WriteValue(QStringLiteral("Print_Background"), printBackground);
        reg.CloseKey();
    }
    QVERIFY(Start());
    QStringList lines = m_home->errorLogLines();
    QCOMPARE(CountLines(lines, "Program starting"), 1);
    QCOMPARE(CountLines(lines, "', Module:frmMain, Procedure:Form_Load, Line:"), 1);
    QVERIFY(lines.last().endsWith(", Program starting"));
    QCOMPARE(CountLines(lines, "Program closing"), 0);

    QVERIFY(CloseWindow());
    lines = m_home->errorLogLines();
    QCOMPARE(CountLines(lines, "Program starting"), 1);
    QCOMPARE(CountLines(lines, "Program closing"), 1);
    QVERIFY(lines.last().contains("', Module:frmMain, Procedure:Form_Unload, Line:"));
    QVERIFY(lines.last().endsWith(", Program closing"));
    // Shut-down failed nowhere on its way to the end marker.
    QCOMPARE(CountLines(lines, "Procedure:Form_Unload"), 1);
    QCOMPARE(RegistryStore::Default().Value(HKEY_CURRENT_USER, PageSetup::MainKey(),
                                            QStringLiteral("Print_Background")),
             afterClose);
}

void tst_Startup::unloadClosesTheOtherWindows() {
    QVERIFY(Start());
    QPointer<QWidget> help = new QWidget;
    help->setAttribute(Qt::WA_DeleteOnClose);
    help->show();
    QVERIFY(CloseWindow());
    QTRY_VERIFY(help.isNull());
}

void tst_Startup::previewFolderIsEmptiedAtStart() {
    // A window's own folder is made empty; a folder of a run that has ended goes, with what it
    // holds; the folder of a window that still runs stays as it is.
    QProcess ended;
    ended.start(QStringLiteral("true"), QStringList());
    QVERIFY(ended.waitForFinished());
    const qint64 nEnded = ended.processId() > 0 ? ended.processId() : 999999;
    const QString sOld = m_home->runtimeDir() + QStringLiteral("/cv-%1-1").arg(nEnded);
    QVERIFY(QDir().mkpath(sOld + QStringLiteral("/kept")));
    QVERIFY(WriteAll(sOld + QStringLiteral("/cv.htm"), "old page"));
    QVERIFY(WriteAll(sOld + QStringLiteral("/kept/inner.txt"), "old"));
    QProcess running;
    running.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    QVERIFY(running.waitForStarted());
    const QString sLive =
        m_home->runtimeDir() + QStringLiteral("/cv-%1-1").arg(running.processId());
    QVERIFY(QDir().mkpath(sLive));
    QVERIFY(WriteAll(sLive + QStringLiteral("/cv.htm"), "live page"));
    QVERIFY(Start());
    QCOMPARE(m_window->TempPath(), m_home->runtimeDir());
    const QString sOwn = m_window->PreviewFolder();
    QVERIFY(sOwn.startsWith(m_home->runtimeDir() + QStringLiteral("/cv-%1-").arg(getpid())));
    QCOMPARE(QDir(sOwn).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
    QVERIFY(!QFileInfo::exists(sOld));
    QCOMPARE(ReadAll(sLive + QStringLiteral("/cv.htm")), QByteArray("live page"));
    running.kill();
    running.waitForFinished();
    // The window's own folder goes with it.
    QVERIFY(CloseWindow());
    QVERIFY(!QFileInfo::exists(sOwn));
}

void tst_Startup::privateTempFolder_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<bool>("fresh"); // a new quillocv-<uid>-XXXXXX folder instead of the name
    QTest::newRow("runtime folder set") << "runtime" << false;
    QTest::newRow("no runtime folder: created private") << "none" << false;
    QTest::newRow("runtime folder missing: the named folder") << "runtime-missing" << false;
    // Others could have planted a link in it while it stood open.
    QTest::newRow("own folder left writable by others is refused") << "open" << true;
    QTest::newRow("a link in its place is refused") << "symlink" << true;
    QTest::newRow("a file in its place is refused") << "file" << true;
    QTest::newRow("another user's folder is refused") << "foreign" << true;
    QTest::newRow("TMPDIR names a missing folder: /tmp, never the root")
        << "tmpdir-missing" << false;
}

void tst_Startup::privateTempFolder() {
    QFETCH(QString, setup);
    QFETCH(bool, fresh);
    if (setup == QLatin1String("tmpdir-missing"))
        qputenv("TMPDIR", QFile::encodeName(m_home->path() + "/no-such-tmp"));
    const QString sNamed =
        (setup == QLatin1String("tmpdir-missing") ? QStringLiteral("/tmp") : m_home->tmpDir()) +
        QStringLiteral("/quillocv-") + QString::number(::geteuid());
    const QString sElsewhere = m_home->path() + QStringLiteral("/elsewhere");
    QVERIFY(QDir().mkpath(sElsewhere));
    if (setup == QLatin1String("runtime")) {
        QCOMPARE(GetUserTempFolder(), m_home->runtimeDir());
        return;
    }
    if (setup == QLatin1String("runtime-missing"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_home->path() + "/no-such-folder"));
    else
        qunsetenv("XDG_RUNTIME_DIR");
    if (setup == QLatin1String("open")) {
        QVERIFY(::mkdir(QFile::encodeName(sNamed).constData(), 0777) == 0);
        QVERIFY(::chmod(QFile::encodeName(sNamed).constData(), 0777) == 0);
    } else if (setup == QLatin1String("symlink")) {
        QVERIFY(QFile::link(sElsewhere, sNamed));
    } else if (setup == QLatin1String("file")) {
        QVERIFY(WriteAll(sNamed, "planted"));
    } else if (setup == QLatin1String("foreign")) {
        QVERIFY(::mkdir(QFile::encodeName(sNamed).constData(), 0777) == 0);
        if (::chown(QFile::encodeName(sNamed).constData(), ::geteuid() + 1, -1) != 0)
            QSKIP("a folder of another user cannot be made without root");
    }

    QString sReason;
    const QString sFolder = GetUserTempFolder(&sReason);
    QVERIFY2(!sFolder.isEmpty(), qPrintable(sReason));
    if (fresh) {
        QVERIFY(sFolder.startsWith(sNamed + QLatin1Char('-')));
        QCOMPARE(sFolder.size(), sNamed.size() + 7);
    } else {
        QCOMPARE(sFolder, sNamed);
    }
    const QFileInfo info(sFolder);
    QVERIFY(info.isDir());
    QVERIFY(!info.isSymLink());
    QCOMPARE(info.ownerId(), ::geteuid());
    QCOMPARE(ModeOf(sFolder), mode_t(0700));
    // Nothing was put where the planted link points.
    QCOMPARE(QDir(sElsewhere).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void tst_Startup::versionRule_data() {
    QTest::addColumn<int>("platformId");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("newerStyle");
    QTest::newRow("NT 4.0") << 2 << 4 << 0 << true << false;
    QTest::newRow("NT 5.0 (2000)") << 2 << 5 << 0 << true << false;
    QTest::newRow("NT 5.1 (XP)") << 2 << 5 << 1 << true << true;
    QTest::newRow("NT 5.2 (Server 2003)") << 2 << 5 << 2 << true << false;
    QTest::newRow("NT 6.0 (Vista)") << 2 << 6 << 0 << true << true;
    QTest::newRow("NT 6.1 (7)") << 2 << 6 << 1 << true << true;
    QTest::newRow("NT 6.3") << 2 << 6 << 3 << true << true;
    QTest::newRow("NT 10.0: only 5.1 and 6.x count") << 2 << 10 << 0 << true << false;
    QTest::newRow("Windows 9x platform, 5.1") << 1 << 5 << 1 << true << false;
    QTest::newRow("Win32s platform, 6.0") << 0 << 6 << 0 << true << false;
    QTest::newRow("version could not be read") << 2 << 6 << 1 << false << false;
}

void tst_Startup::versionRule() {
    QFETCH(int, platformId);
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(bool, ok);
    QFETCH(bool, newerStyle);
    OsVersionRecord version;
    version.platformId = platformId;
    version.major = major;
    version.minor = minor;
    version.ok = ok;
    QCOMPARE(IsXPOrGreater(version), newerStyle);
}

void tst_Startup::sizeBoundsAt96Dpi() {
    if (!qFuzzyCompare(Twips::PerPixelX(), 15.0) || !qFuzzyCompare(Twips::PerPixelY(), 15.0))
        QSKIP("the screen is not at 96 DPI");
    QCOMPARE(MinMax::MinTrackSize(), QSize(640, 480));
    QCOMPARE(MinMax::MaxTrackSize(), QSize(733, 740));

    // This platform's own record: the newer style.
    const OsVersionRecord version = GetVersionRecord();
    QCOMPARE(version.platformId, 2);
    QCOMPARE(version.major, 6);
    QCOMPARE(version.minor, 1);
    QVERIFY(IsXPOrGreater());

    QVERIFY(Start());
    const QSize frame = m_window->frameGeometry().size() - m_window->size();
    m_window->resize(QSize(300, 200));
    QCOMPARE(m_window->frameGeometry().size(), QSize(640, 480));
    m_window->resize(QSize(2000, 2000));
    QCOMPARE(m_window->frameGeometry().size(), QSize(733, 740));
    QCOMPARE(m_window->minimumSize(), QSize(640, 480) - frame);
    QVERIFY(CloseWindow());
    QCOMPARE(HookedWindow(), nullptr);
}

void tst_Startup::iconGoesToWindowOwnerAndApplication() {
    QVERIFY(Start());
    QVERIFY(!m_window->windowIcon().isNull());
    const QList<QSize> sizes = m_window->windowIcon().availableSizes();
    QVERIFY(sizes.contains(QSize(16, 16)));
    QVERIFY(sizes.contains(QSize(32, 32)));
    QVERIFY(sizes.contains(QSize(48, 48)));
    QCOMPARE(QApplication::windowIcon().availableSizes(), sizes);

    // A dialog gives its owner the icon as well.
    QWidget owner;
    QDialog dialog(&owner);
    owner.setWindowIcon(QIcon());
    SetIcon(&dialog, QStringLiteral("AAA"), true);
    QCOMPARE(owner.windowIcon().availableSizes(), sizes);
    QCOMPARE(dialog.windowIcon().availableSizes(), sizes);
    // Without the flag only the dialog gets it.
    QWidget owner2;
    QDialog dialog2(&owner2);
    QApplication::setWindowIcon(QIcon());
    SetIcon(&dialog2, QStringLiteral("AAA"), false);
    QCOMPARE(dialog2.windowIcon().availableSizes(), sizes);
    QVERIFY(owner2.windowIcon().isNull());
    QVERIFY(QApplication::windowIcon().isNull());
    // A name with no images gives a null icon.
    QVERIFY(LoadIconGroup(QStringLiteral("NoSuchIcon")).isNull());
}

QTEST_MAIN(tst_Startup)
#include "tst_startup.moc"
