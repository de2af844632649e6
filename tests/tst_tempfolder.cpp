// The private temporary folder against another local user: planted links are never followed, a
// folder others could write into is not used, and a folder made for one run goes with it.
#include "platform/TempFolder.h"
#include "shell/frmMain.h"
#include "shell/splash.h"
#include "tests/common/HomePrompt.h"
#include "tests/common/MainWindowDriver.h"
#include "tests/common/ScriptedPrompt.h"
#include "tests/common/TestFiles.h"
#include "tests/common/TestHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTest>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QStringList EntriesOf(const QString& sFolder) {
    return QDir(sFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                   QDir::NoDotAndDotDot);
}
} // namespace

class tst_TempFolder : public QObject, private HomePromptFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void previewFolderNeverFollowsALink_data();
    void previewFolderNeverFollowsALink();
    void onlyRegularFilesAreRemoved();
    void previewFoldersOfEndedRunsGo();
    void folderOpenToOthersIsNotUsed_data();
    void folderOpenToOthersIsNotUsed();
    void windowLeavesAPlantedFolderAloneAndRemovesItsOwn();

private:
    // The named folder quillocv-<uid> in the test's TMPDIR, with no runtime folder set.
    QString NamedFolder() const;
};

void tst_TempFolder::init() {
    QVERIFY(startHome());
}

void tst_TempFolder::cleanup() {
    if (m_prompt)
        QCOMPARE(m_prompt->unexpected, QStringList());
    stopHome();
}

QString tst_TempFolder::NamedFolder() const {
    return m_home->tmpDir() + QStringLiteral("/quillocv-") + QString::number(::geteuid());
}

void tst_TempFolder::previewFolderNeverFollowsALink_data() {
    QTest::addColumn<QString>("planted");
    QTest::newRow("a link to another folder") << "folder-link";
    QTest::newRow("a link to a file") << "file-link";
    QTest::newRow("a dangling link") << "dangling";
    QTest::newRow("a plain file") << "file";
}

void tst_TempFolder::previewFolderNeverFollowsALink() {
    QFETCH(QString, planted);
    const QString sDocuments = m_home->path() + QStringLiteral("/Documents");
    QVERIFY(QDir().mkpath(sDocuments));
    QVERIFY(WriteAll(sDocuments + QStringLiteral("/letter.odt"), "dear sir"));
    const QString sCv = m_home->runtimeDir() + QStringLiteral("/cv");
    if (planted == QLatin1String("folder-link"))
        QVERIFY(QFile::link(sDocuments, sCv));
    else if (planted == QLatin1String("file-link"))
        QVERIFY(QFile::link(sDocuments + QStringLiteral("/letter.odt"), sCv));
    else if (planted == QLatin1String("dangling"))
        QVERIFY(QFile::link(m_home->path() + QStringLiteral("/nowhere"), sCv));
    else
        QVERIFY(WriteAll(sCv, "planted"));

    QString sReason;
    QVERIFY2(PreparePreviewFolder(sCv, &sReason), qPrintable(sReason));
    const QFileInfo info(sCv);
    QVERIFY(info.isDir() && !info.isSymLink());
    QCOMPARE(EntriesOf(sCv), QStringList());
    QCOMPARE(EntriesOf(sDocuments), QStringList{"letter.odt"});
    QCOMPARE(ReadAll(sDocuments + QStringLiteral("/letter.odt")), QByteArray("dear sir"));
    QVERIFY(!QFile::exists(m_home->path() + QStringLiteral("/nowhere")));
}

void tst_TempFolder::onlyRegularFilesAreRemoved() {
    const QString sCv = m_home->runtimeDir() + QStringLiteral("/cv");
    const QString sDocuments = m_home->path() + QStringLiteral("/Documents");
    QVERIFY(QDir().mkpath(sCv + QStringLiteral("/kept")));
    QVERIFY(QDir().mkpath(sDocuments));
    QVERIFY(WriteAll(sDocuments + QStringLiteral("/letter.odt"), "dear sir"));
    QVERIFY(WriteAll(sCv + QStringLiteral("/cv.htm"), "old page"));
    QVERIFY(WriteAll(sCv + QStringLiteral("/.~lock.cv.doc#"), "lock"));
    QVERIFY(QFile::link(sDocuments, sCv + QStringLiteral("/docs")));
    QVERIFY(QFile::link(sDocuments + QStringLiteral("/letter.odt"), sCv + QStringLiteral("/l")));

    QString sReason;
    QVERIFY2(PreparePreviewFolder(sCv, &sReason), qPrintable(sReason));
    QCOMPARE(EntriesOf(sCv), (QStringList{"docs", "kept", "l"}));
    QCOMPARE(EntriesOf(sDocuments), QStringList{"letter.odt"});
}

void tst_TempFolder::previewFoldersOfEndedRunsGo() {
    const QString sTemp = m_home->runtimeDir();
    const QString sDocuments = m_home->path() + QStringLiteral("/Documents");
    QVERIFY(QDir().mkpath(sDocuments));
    QVERIFY(WriteAll(sDocuments + QStringLiteral("/letter.odt"), "dear sir"));
    // No process has a number this high (pid_max is at most 2^22).
    const QString sEnded = sTemp + QStringLiteral("/cv-99999999-1");
    QVERIFY(QDir().mkpath(sEnded + QStringLiteral("/inner")));
    QVERIFY(QFile::link(sDocuments, sEnded + QStringLiteral("/docs")));
    QVERIFY(QFile::link(sDocuments, sTemp + QStringLiteral("/cv-99999998-1")));
    const QString sOwn = sTemp + QStringLiteral("/cv-%1-7").arg(::getpid());
    QVERIFY(QDir().mkpath(sOwn));
    const QString sParent = sTemp + QStringLiteral("/cv-%1-1").arg(::getppid());
    QVERIFY(QDir().mkpath(sParent));
    for (const char* sOther : {"/cv", "/cv-notes", "/word-abc"})
        QVERIFY(QDir().mkpath(sTemp + QLatin1String(sOther)));

    QCOMPARE(RemoveDeadPreviewFolders(sTemp), 2);
    QStringList kept{"cv", QFileInfo(sOwn).fileName(), QFileInfo(sParent).fileName(), "cv-notes",
                     "word-abc"};
    kept.sort();
    QCOMPARE(EntriesOf(sTemp), kept);
    QCOMPARE(EntriesOf(sDocuments), QStringList{"letter.odt"});

    // Each window of one process has its own.
    const QString sFirst = MakeWindowPreviewFolder(sTemp);
    const QString sSecond = MakeWindowPreviewFolder(sTemp);
    QVERIFY(!sFirst.isEmpty() && !sSecond.isEmpty() && sFirst != sSecond);
    QVERIFY(QFileInfo(sFirst).isDir() && QFileInfo(sSecond).isDir());
    QVERIFY(RemovePreviewFolder(sFirst));
    QVERIFY(!QFileInfo::exists(sFirst) && QFileInfo(sSecond).isDir());
}

void tst_TempFolder::folderOpenToOthersIsNotUsed_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("fresh");
    QTest::newRow("writable by everyone: refused") << 0777 << true;
    QTest::newRow("writable by the group: refused") << 0770 << true;
    QTest::newRow("sticky and writable by everyone: refused") << 01777 << true;
    QTest::newRow("readable by others only: made private and used") << 0755 << false;
}

void tst_TempFolder::folderOpenToOthersIsNotUsed() {
    QFETCH(int, mode);
    QFETCH(bool, fresh);
    qunsetenv("XDG_RUNTIME_DIR");
    const QString sNamed = NamedFolder();
    const QByteArray named = QFile::encodeName(sNamed);
    QVERIFY(::mkdir(named.constData(), 0700) == 0);
    QVERIFY(::chmod(named.constData(), mode_t(mode)) == 0);
    // What another user may have planted while the folder stood open.
    const QString sElsewhere = m_home->path() + QStringLiteral("/elsewhere");
    QVERIFY(QDir().mkpath(sElsewhere));
    QVERIFY(QFile::link(sElsewhere, sNamed + QStringLiteral("/cv")));

    bool bMadeForRun = false;
    QString sReason;
    const QString sFolder = GetUserTempFolder(&sReason, &bMadeForRun);
    QVERIFY2(!sFolder.isEmpty(), qPrintable(sReason));
    QCOMPARE(bMadeForRun, fresh);
    QCOMPARE(sFolder == sNamed, !fresh);
    struct stat info;
    QVERIFY(::lstat(QFile::encodeName(sFolder).constData(), &info) == 0);
    QCOMPARE(info.st_mode & 07777, mode_t(0700));
    // The same run keeps using the folder made for it.
    QCOMPARE(GetUserTempFolder(), sFolder);
}

void tst_TempFolder::windowLeavesAPlantedFolderAloneAndRemovesItsOwn() {
    qunsetenv("XDG_RUNTIME_DIR");
    const QString sNamed = NamedFolder();
    QVERIFY(::mkdir(QFile::encodeName(sNamed).constData(), 0777) == 0);
    QVERIFY(::chmod(QFile::encodeName(sNamed).constData(), 0777) == 0);
    const QString sDocuments = m_home->path() + QStringLiteral("/Documents");
    QVERIFY(QDir().mkpath(sDocuments));
    QVERIFY(WriteAll(sDocuments + QStringLiteral("/letter.odt"), "dear sir"));
    QVERIFY(QFile::link(sDocuments, sNamed + QStringLiteral("/cv")));

    QPointer<frmMain> window = Main();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window.data()));
    const QString sTemp = window->TempPath();
    QVERIFY(sTemp.startsWith(sNamed + QLatin1Char('-')));
    QVERIFY(QFileInfo(window->PreviewFolder()).isDir());
    QVERIFY(window->PreviewFolder().startsWith(sTemp + QStringLiteral("/cv-")));
    QCOMPARE(EntriesOf(sDocuments), QStringList{"letter.odt"});

    Drive::ChooseMenu(window, QStringLiteral("mnuExit"));
    QTRY_VERIFY(window.isNull());
    QVERIFY2(!QFileInfo::exists(sTemp), "the folder made for the run was left behind");
    QCOMPARE(EntriesOf(sDocuments), QStringList{"letter.odt"});
    // The planted folder is not the program's to remove.
    QVERIFY(QFileInfo(sNamed).isDir());
}

QTEST_MAIN(tst_TempFolder)
#include "tst_tempfolder.moc"
