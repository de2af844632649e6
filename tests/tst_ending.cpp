// Every way the program ends (SIGTERM, SIGINT, SIGHUP, SIGKILL, File > Exit): no process of the
// run is left 10 seconds later, nor any file of it in the temporary folders, and the orderly ends
// keep unsaved changes as a recovery copy and write the log's closing line.
#include "export/WordExport.h"
#include "platform/Settings.h"
#include "tests/common/ProcessTree.h"
#include "tests/common/TestFiles.h"
#include "tests/common/TestHome.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTest>
#include <memory>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool Alive(qint64 nPid) {
    const QByteArray stat = ReadAll(QStringLiteral("/proc/%1/stat").arg(nPid));
    if (stat.isEmpty())
        return false;
    const qsizetype nClose = stat.lastIndexOf(')');
    return nClose < 0 || stat.mid(nClose + 2, 1) != "Z";
}

// The paths of the listening sockets the processes hold (Writer's pipes in /tmp among them).
QStringList SocketPaths(const QSet<qint64>& processes) {
    QSet<QByteArray> inodes;
    for (qint64 nPid : processes) {
        const QString sFds = QStringLiteral("/proc/%1/fd").arg(nPid);
        for (const QString& sFd : QDir(sFds).entryList(QDir::System | QDir::NoDotAndDotDot)) {
            const QString sTarget = QFile::symLinkTarget(sFds + QLatin1Char('/') + sFd);
            const QString sName = QFileInfo(sTarget).fileName();
            if (sName.startsWith(QLatin1String("socket:[")))
                inodes.insert(sName.mid(8, sName.size() - 9).toUtf8());
        }
    }
    QStringList paths;
    for (const QByteArray& line : ReadAll(QStringLiteral("/proc/net/unix")).split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 8 && inodes.contains(fields[6]) && fields[7].startsWith('/'))
            paths << QString::fromUtf8(fields[7]);
    }
    paths.removeDuplicates();
    return paths;
}

QStringList Entries(const QString& sFolder) {
    return QDir(sFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                   QDir::NoDotAndDotDot);
}

// The folders a run makes in the private temporary folder: preview, exports, Writer's.
QStringList RunFolders(const QString& sFolder) {
    return QDir(sFolder).entryList({QStringLiteral("cv-*"), QStringLiteral("word-*"),
                                    QStringLiteral("lo-profile-*"), QStringLiteral("writer-*")},
                                   QDir::AllEntries | QDir::Hidden | QDir::System);
}

} // namespace

class tst_Ending : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyWayOfEnding_data();
    void everyWayOfEnding();

private:
    std::unique_ptr<TestHome> m_home;
};

void tst_Ending::init() {
    m_home = std::make_unique<TestHome>();
    // Word counts as tested and there, so no start-up test runs.
    SaveSetting(SettingsAppName(), QStringLiteral("Word"), QStringLiteral("StartTest"),
                QStringLiteral("False"));
    SaveSetting(SettingsAppName(), QStringLiteral("Word"), QStringLiteral("Installed"),
                QStringLiteral("True"));
}

void tst_Ending::cleanup() {
    m_home.reset();
}

void tst_Ending::everyWayOfEnding_data() {
    QTest::addColumn<int>("signal"); // 0: File > Exit
    QTest::addColumn<bool>("word");  // a Word export made first, so Writer is kept running
    for (bool bWord : {false, true}) {
        const char* sWord = bWord ? "after a Word export" : "on the Preview tab";
        QTest::addRow("SIGTERM, %s", sWord) << int(SIGTERM) << bWord;
        QTest::addRow("SIGINT, %s", sWord) << int(SIGINT) << bWord;
        QTest::addRow("SIGHUP, %s", sWord) << int(SIGHUP) << bWord;
        QTest::addRow("SIGKILL, %s", sWord) << int(SIGKILL) << bWord;
        QTest::addRow("File > Exit, %s", sWord) << 0 << bWord;
    }
}

void tst_Ending::everyWayOfEnding() {
    QFETCH(int, signal);
    QFETCH(bool, word);
    if (word && FindSoffice().isEmpty())
        QSKIP("LibreOffice Writer is not installed");
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList args{QStringLiteral("change"), QStringLiteral("preview")};
    const QString sDoc = m_home->path() + QStringLiteral("/cv.doc");
    if (word)
        args << QStringLiteral("word") << sDoc;
    program.start(QStringLiteral(QUILLO_BINARY_DIR "/tests/end_child"), args);
    QVERIFY(program.waitForStarted());
    const qint64 nPid = program.processId();
    QElapsedTimer clock;
    clock.start();
    while (!program.canReadLine() && clock.elapsed() < 120000 &&
           program.state() == QProcess::Running)
        program.waitForReadyRead(1000);
    QCOMPARE(program.readLine().trimmed(), QByteArray("ready"));
    if (word)
        QVERIFY(StoredDocumentIsComplete(sDoc).ok);

    const QSet<qint64> tree = ProcessTree(nPid, m_home->path());
    // The program, the web engine's processes, and with Word the kept Writer.
    QVERIFY2(tree.size() >= (word ? 4 : 3), qPrintable(QString::number(tree.size())));
    const QStringList sockets = SocketPaths(tree);
    if (word)
        QVERIFY2(!sockets.filter(QStringLiteral("OSL_PIPE")).isEmpty(),
                 qPrintable(sockets.join(' ')));

    if (signal == 0)
        program.write("exit\n");
    else
        ::kill(pid_t(nPid), signal);
    QVERIFY(program.waitForFinished(30000));

    // Nothing of the run is left 10 seconds later.
    QElapsedTimer since;
    since.start();
    QSet<qint64> left = tree;
    while (!left.isEmpty() && since.elapsed() < 10000) {
        QTest::qWait(200);
        for (auto it = left.begin(); it != left.end();)
            it = Alive(*it) ? std::next(it) : left.erase(it);
    }
    QStringList names;
    for (qint64 nLeftPid : left)
        names << QString::fromUtf8(ReadAll(QStringLiteral("/proc/%1/cmdline").arg(nLeftPid)))
                     .replace(QChar(0), QLatin1Char(' '));
    QVERIFY2(left.isEmpty(), qPrintable(names.join(QStringLiteral("; "))));
    for (const QString& sSocket : sockets)
        QVERIFY2(!QFileInfo::exists(sSocket) || !sSocket.startsWith(QLatin1String("/tmp/")),
                 qPrintable(sSocket));
    QCOMPARE(Entries(m_home->tmpDir()), QStringList());

    const QStringList log = m_home->errorLogLines();
    const QStringList recovery =
        QDir(m_home->dataDir() + QStringLiteral("/Halvern Software/Quillo CV-Resume/recovery"))
            .entryList({QStringLiteral("*.cvr")}, QDir::Files);
    if (signal == SIGKILL) {
        // Cut off: only the window's own preview folder stays, for the next start to remove.
        for (const QString& sEntry : RunFolders(m_home->runtimeDir()))
            QVERIFY2(sEntry.startsWith(QStringLiteral("cv-%1-").arg(nPid)), qPrintable(sEntry));
        return;
    }
    QCOMPARE(log.filter(QStringLiteral("Program closing")).size(), 1);
    // The window's preview folder and every folder of Writer's are gone.
    QCOMPARE(RunFolders(m_home->runtimeDir()), QStringList());
    // Ended by a signal, the unsaved change is kept; File > Exit asked (and was told No).
    QCOMPARE(recovery.size(), signal == 0 ? 0 : 1);
}

QTEST_GUILESS_MAIN(tst_Ending)
#include "tst_ending.moc"
