// A save past the file-size limit (ulimit -f): the program lives on, the save is reported as
// failed and the old file stays as it was.
#include "document/CCVDOM.h"
#include "platform/SafeSave.h"
#include "tests/common/ScriptedPrompt.h"
#include "tests/common/TestFiles.h"
#include "tests/common/TestHome.h"

#include <QDir>
#include <QTest>

#include <cstdio>
#include <memory>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// What the child process reports through its exit code.
enum ChildResult { Reported = 0, SavedPastTheLimit = 1, NotTold = 2 };
} // namespace

class tst_FileSizeLimit : public QObject {
    Q_OBJECT
private slots:
    void init() { m_home = std::make_unique<TestHome>(); }
    void cleanup() { m_home.reset(); }
    void saveBeyondTheLimitIsReported_data();
    void saveBeyondTheLimitIsReported();

private:
    std::unique_ptr<TestHome> m_home;
};

void tst_FileSizeLimit::saveBeyondTheLimitIsReported_data() {
    QTest::addColumn<int>("nFieldBytes");
    QTest::addColumn<bool>("existing"); // a smaller project is there before
    QTest::newRow("new file past the limit") << 200 * 1024 << false;
    QTest::newRow("replacing a project, past the limit") << 200 * 1024 << true;
    QTest::newRow("past the limit only in the final flush") << 40 * 1024 << true;
}

void tst_FileSizeLimit::saveBeyondTheLimitIsReported() {
    QFETCH(int, nFieldBytes);
    QFETCH(bool, existing);
    const QString sPath = m_home->path() + QStringLiteral("/big.cvp");
    const QByteArray old = "<cv><personal><name>Ann</name></personal></cv>";
    if (existing)
        QVERIFY(WriteAll(sPath, old));

    // The limit holds for the whole process, so the save runs in a child of its own, set up
    // as the program's start-up sets itself up.
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        IgnoreFileSizeSignal();
        const rlimit limit{32 * 1024, 32 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ScriptedPrompt* prompt = ScriptedPrompt::Install();
        prompt->queueAnswer(Prompt::OK);
        CCVDOM dom;
        dom.LoadTheXML(CCVDOM::EmptyTemplate());
        dom.AddMultipleNodes(QStringLiteral("personal"), {QStringLiteral("name")});
        dom.SetNodeText(QString(nFieldBytes, QLatin1Char('B')), QStringLiteral("personal"), 0,
                        QStringLiteral("name"));
        const bool bSaved = dom.SaveToFile(sPath);
        const QStringList texts = prompt->texts();
        const bool bTold = texts.size() == 1 &&
                           texts.first().startsWith(QStringLiteral("Unable to save ") + sPath) &&
                           texts.first().contains(QLatin1String("File too large"));
        if (!bSaved && !bTold)
            fprintf(stderr, "told: %s\n", qPrintable(texts.join(QLatin1Char('|'))));
        ::_exit(bSaved ? SavedPastTheLimit : bTold ? Reported : NotTold);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY2(!WIFSIGNALED(status),
             qPrintable(QStringLiteral("the save ended the process with signal %1")
                            .arg(WIFSIGNALED(status) ? WTERMSIG(status) : 0)));
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), int(Reported));
    if (existing)
        QCOMPARE(ReadAll(sPath), old);
    else
        QVERIFY(!QFile::exists(sPath));
    // No temporary file is left beside it.
    QCOMPARE(QDir(m_home->path()).entryList({QStringLiteral("big.cvp*")}, QDir::Files),
             existing ? QStringList{QStringLiteral("big.cvp")} : QStringList());
}

QTEST_GUILESS_MAIN(tst_FileSizeLimit)
#include "tst_filesizelimit.moc"
