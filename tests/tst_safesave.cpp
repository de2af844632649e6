// Whole-file saves whose last steps fail on real files: a sync that reports an I/O error, a rename
// onto a mount point, a write in place cut short by the file-size limit. The old file stays.
#include "document/CCVDOM.h"
#include "platform/SafeSave.h"
#include "tests/common/HomePrompt.h"
#include "tests/common/ScriptedPrompt.h"
#include "tests/common/TestFiles.h"
#include "tests/common/TestHome.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <grp.h>
#include <memory>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// The error the next syncs report instead of syncing; 0 syncs as the system does.
std::atomic<int> g_nSyncError{0};
std::atomic<int> g_nSyncCalls{0};
} // namespace

// Stands in front of the C library's fdatasync for the whole test program (the program's code is
// linked into it), so a sync can fail as a dying disk makes it fail.
extern "C" int fdatasync(int fd) {
    g_nSyncCalls.fetch_add(1);
    if (const int nError = g_nSyncError.load()) {
        errno = nError;
        return -1;
    }
    using Sync = int (*)(int);
    static const Sync real = reinterpret_cast<Sync>(::dlsym(RTLD_NEXT, "fdatasync"));
    return real ? real(fd) : 0;
}

namespace {
// Every sync fails with nError while it lives.
class SyncFailure {
public:
    explicit SyncFailure(int nError) {
        g_nSyncCalls = 0;
        g_nSyncError = nError;
    }
    ~SyncFailure() { g_nSyncError = 0; }
    SyncFailure(const SyncFailure&) = delete;
    SyncFailure& operator=(const SyncFailure&) = delete;
    int calls() const { return g_nSyncCalls.load(); }
};

// The file bind-mounted onto itself (root only): it cannot be renamed over (EBUSY).
class MountPoint {
public:
    explicit MountPoint(const QString& sPath) : m_path(QFile::encodeName(sPath)) {
        m_bMounted = ::geteuid() == 0 && ::mount(m_path.constData(), m_path.constData(), nullptr,
                                                 MS_BIND, nullptr) == 0;
    }
    ~MountPoint() {
        if (m_bMounted)
            ::umount2(m_path.constData(), MNT_DETACH);
    }
    MountPoint(const MountPoint&) = delete;
    MountPoint& operator=(const MountPoint&) = delete;
    bool mounted() const { return m_bMounted; }

private:
    QByteArray m_path;
    bool m_bMounted = false;
};

const QByteArray kOldProject = "<cv><personal><name>Ann</name></personal></cv>\n";

// A project holding a name of nBytes letters.
void FillProject(CCVDOM& dom, int nBytes) {
    dom.LoadTheXML(CCVDOM::EmptyTemplate());
    dom.AddMultipleNodes(QStringLiteral("personal"), {QStringLiteral("name")});
    dom.SetNodeText(QString(nBytes, QLatin1Char('B')), QStringLiteral("personal"), 0,
                    QStringLiteral("name"));
}

// What the forked saver reports through its exit code.
enum ChildResult { Told = 0, Saved = 1, NotTold = 2, NotInPlace = 3, CannotDropRoot = 4 };

// Makes the child the unprivileged user (when it runs as root); false when it cannot.
bool DropRoot(uid_t uid, gid_t gid) {
    if (::geteuid() != 0)
        return true;
    return ::setgroups(0, nullptr) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0 &&
           ::geteuid() == uid;
}
} // namespace

class tst_SafeSave : public QObject, private HomePromptFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void syncFailureKeepsTheOldFile_data();
    void syncFailureKeepsTheOldFile();
    void renameFailureKeepsTheOldFile_data();
    void renameFailureKeepsTheOldFile();
    void inPlaceSaveFailingPartWayKeepsTheOldFile();

private:
};

void tst_SafeSave::init() {
    QVERIFY(startHome());
}

void tst_SafeSave::cleanup() {
    stopHome();
}

void tst_SafeSave::syncFailureKeepsTheOldFile_data() {
    QTest::addColumn<bool>("project"); // the project save, else the whole-file helper
    QTest::newRow("whole-file helper (pages, exports, association files)") << false;
    QTest::newRow("project save") << true;
}

void tst_SafeSave::syncFailureKeepsTheOldFile() {
    QFETCH(bool, project);
    const QString sPath = m_home->path() + QStringLiteral("/cv.cvp");
    QVERIFY(WriteAll(sPath, kOldProject));
    {
        SyncFailure failure(EIO);
        if (project) {
            CCVDOM dom;
            FillProject(dom, 100);
            m_prompt->queueAnswer(Prompt::OK);
            QVERIFY(!dom.SaveToFile(sPath));
            QCOMPARE(m_prompt->texts(),
                     QStringList{QStringLiteral("Unable to save %1: %2.")
                                     .arg(sPath, QString::fromLocal8Bit(strerror(EIO)))});
        } else {
            const Result outcome = SaveWholeFile(sPath, "<html>new page</html>");
            QVERIFY(!outcome.ok);
            QCOMPARE(outcome.osError, EIO);
            QCOMPARE(outcome.reason, QString::fromLocal8Bit(strerror(EIO)));
        }
        QVERIFY2(failure.calls() > 0, "the save never synced");
    }
    QCOMPARE(ReadAll(sPath), kOldProject);
    QCOMPARE(QDir(m_home->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"cv.cvp"});

    // With the disk well again the same save goes through.
    const Result outcome = SaveWholeFile(sPath, "<html>new page</html>");
    QVERIFY2(outcome.ok, qPrintable(outcome.reason));
    QCOMPARE(ReadAll(sPath), QByteArray("<html>new page</html>"));
}

void tst_SafeSave::renameFailureKeepsTheOldFile_data() {
    QTest::addColumn<bool>("project"); // the project save, else the whole-file helper
    QTest::newRow("whole-file helper (pages, exports, association files)") << false;
    QTest::newRow("project save") << true;
}

void tst_SafeSave::renameFailureKeepsTheOldFile() {
    QFETCH(bool, project);
    const QString sPath = m_home->path() + QStringLiteral("/cv.cvp");
    QVERIFY(WriteAll(sPath, kOldProject));
    const MountPoint mount(sPath);
    if (!mount.mounted())
        QSKIP("needs root to bind-mount over the file (the CI runs the tests as root)");
    const QString sBusy = QString::fromLocal8Bit(strerror(EBUSY));
    if (project) {
        CCVDOM dom;
        FillProject(dom, 100);
        m_prompt->queueAnswer(Prompt::OK);
        QVERIFY(!dom.SaveToFile(sPath));
        QCOMPARE(m_prompt->texts(),
                 QStringList{QStringLiteral("Unable to save %1: %2.").arg(sPath, sBusy)});
    } else {
        const Result outcome = SaveWholeFile(sPath, "<html>new page</html>");
        QVERIFY(!outcome.ok);
        QCOMPARE(outcome.osError, EBUSY);
        QCOMPARE(outcome.reason, sBusy);
    }
    QCOMPARE(ReadAll(sPath), kOldProject);
    QCOMPARE(QDir(m_home->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"cv.cvp"});
}

// The folder takes no new file, so the project is written in place; the file-size limit cuts the
// write short. The user is told and the project is put back byte for byte.
void tst_SafeSave::inPlaceSaveFailingPartWayKeepsTheOldFile() {
    // Reachable by the unprivileged user, unlike the test home below a folder of mode 0700.
    QTemporaryDir root(QStringLiteral("/tmp/quillo-inplace-XXXXXX"));
    QVERIFY(root.isValid());
    const QString sFolder = root.filePath(QStringLiteral("cvs"));
    const QString sData = root.filePath(QStringLiteral("data")); // the saver's own error log
    const QString sPath = sFolder + QStringLiteral("/cv.cvp");
    QVERIFY(QDir().mkpath(sFolder) && QDir().mkpath(sData));
    QVERIFY(WriteAll(sPath, kOldProject));
    const passwd* nobody = ::getpwnam("nobody");
    const uid_t uid = nobody ? nobody->pw_uid : 65534;
    const gid_t gid = nobody ? nobody->pw_gid : 65534;
    const auto native = [](const QString& s) { return QFile::encodeName(s); };
    if (::geteuid() == 0) {
        QCOMPARE(::chmod(native(root.path()).constData(), 0711), 0);
        for (const QString& sOwned : {sFolder, sData, sPath})
            QCOMPARE(::chown(native(sOwned).constData(), uid, gid), 0);
    }
    QCOMPARE(::chmod(native(sPath).constData(), 0600), 0);
    QCOMPARE(::chmod(native(sFolder).constData(), 0500), 0);

    // The limit and the user hold for the whole process: the save runs in a child of its own,
    // set up as the program sets itself up at start.
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        if (!DropRoot(uid, gid))
            ::_exit(CannotDropRoot);
        qputenv("XDG_DATA_HOME", native(sData));
        if (::access(native(sFolder).constData(), W_OK) == 0)
            ::_exit(NotInPlace);
        IgnoreFileSizeSignal();
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ScriptedPrompt* prompt = ScriptedPrompt::Install();
        prompt->queueAnswer(Prompt::OK);
        CCVDOM dom;
        FillProject(dom, 200 * 1024);
        const bool bSaved = dom.SaveToFile(sPath);
        const QStringList texts = prompt->texts();
        const bool bTold =
            texts == QStringList{QStringLiteral("Unable to save %1: %2.")
                                     .arg(sPath, QString::fromLocal8Bit(strerror(EFBIG)))};
        if (!bSaved && !bTold)
            fprintf(stderr, "told: %s\n", qPrintable(texts.join(QLatin1Char('|'))));
        ::_exit(bSaved ? Saved : bTold ? Told : NotTold);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    ::chmod(native(sFolder).constData(), 0700);
    QVERIFY2(WIFEXITED(status), "the save ended the process");
    QCOMPARE(WEXITSTATUS(status), int(Told));
    QCOMPARE(ReadAll(sPath), kOldProject);
    QCOMPARE(QDir(sFolder).entryList(QDir::Files | QDir::Hidden), QStringList{"cv.cvp"});
}

QTEST_GUILESS_MAIN(tst_SafeSave)
#include "tst_safesave.moc"
