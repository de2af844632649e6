// The error log: its place, its line format, the guard that writes it, and failures that lose
// the line quietly.
#include "platform/EngineMessages.h"
#include "platform/ErrorHandling.h"
#include "tests/common/TestFiles.h"
#include "tests/common/TestHome.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <memory>
#include <new>
#include <unistd.h>

namespace {
using Body = std::function<void()>;
int g_nRaiseLine = 0;
// What reached the handler in front of which the engine's filter was installed.
QStringList g_passedOn;
void CapturePassedOn(QtMsgType, const QMessageLogContext&, const QString& sMessage) {
    g_passedOn << sMessage;
}
Q_LOGGING_CATEGORY(lcEngine, "qt.webenginecontext")
Q_LOGGING_CATEGORY(lcOther, "qt.other")
} // namespace

Q_DECLARE_METATYPE(Body)

class TestErrorLog : public QObject {
    Q_OBJECT

private slots:
    void init() { m_home = std::make_unique<TestHome>(); }
    void cleanup() { m_home.reset(); }

    void folderAndPath();
    void linePieces();
    void foldersCreatedThenAppended();
    void nonAsciiDescription();
    void lineLostQuietly_data();
    void lineLostQuietly();
    void freshAccountCreatesDataFolder();
    void guard_data();
    void guard();
    void engineMessageRoute_data();
    void engineMessageRoute();
    void engineLinesStayOffStandardError_data();
    void engineLinesStayOffStandardError();

private:
    std::unique_ptr<TestHome> m_home;
};

void TestErrorLog::folderAndPath() {
    QCOMPARE(GetSpecialFolder(CSIDL_LOCAL_APPDATA), m_home->dataDir());
    QCOMPARE(GetSpecialFolder(0x1A), QString()); // an id the program never asks for
    QCOMPARE(ErrorLogPath(),
             m_home->dataDir() + QStringLiteral("/Halvern Software/Quillo CV-Resume/Errors.log"));
}

void TestErrorLog::linePieces() {
    const QString today = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    LogError(QStringLiteral("frmMain"), QStringLiteral("LoadTemplateList"), 0,
             QStringLiteral("File not found"));
    const QByteArray bytes = ReadAll(ErrorLogPath());
    QVERIFY(bytes.endsWith("\r\n"));
    QCOMPARE(bytes.count("\r\n"), 1);
    const QString line = QString::fromUtf8(bytes.chopped(2));
    const QRegularExpression form(QStringLiteral(
        "^(.+), ThreadID:(\\d+)', Module:frmMain, Procedure:LoadTemplateList, Line:0, "
        "File not found$"));
    const QRegularExpressionMatch match = form.match(line);
    QVERIFY2(match.hasMatch(), qPrintable(line));
    QCOMPARE(match.captured(2), QString::number(gettid()));
    // Short date, a blank, the time (unless the test ran across midnight).
    const QString stamp = match.captured(1);
    if (QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat) == today)
        QVERIFY2(stamp.startsWith(today + QLatin1Char(' ')) || stamp == today, qPrintable(stamp));
}

void TestErrorLog::foldersCreatedThenAppended() {
    const QString company = m_home->dataDir() + QStringLiteral("/Halvern Software");
    QVERIFY(!QFileInfo::exists(company));
    LogError(QStringLiteral("CCVDOM"), QStringLiteral("SetNodeText"), 12, QStringLiteral("first"));
    QVERIFY(QFileInfo(company).isDir());
    QVERIFY(QFileInfo(company + QStringLiteral("/Quillo CV-Resume")).isDir());
    const QByteArray first = ReadAll(ErrorLogPath());
    LogError(QStringLiteral("CRegistry"), QStringLiteral("OpenKey"), 3, QStringLiteral("second"));
    const QByteArray both = ReadAll(ErrorLogPath());
    QVERIFY(both.startsWith(first));
    const QStringList lines = m_home->errorLogLines();
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines[0].endsWith(
        QStringLiteral("', Module:CCVDOM, Procedure:SetNodeText, Line:12, first")));
    QVERIFY(lines[1].endsWith(
        QStringLiteral("', Module:CRegistry, Procedure:OpenKey, Line:3, second")));
}

void TestErrorLog::nonAsciiDescription() {
    const QString description = QString::fromUtf8("Datei \xc2\xbb"
                                                  "M\xc3\xbcller.cvp\xc2\xab fehlt");
    LogError(QStringLiteral("frmMain"), QStringLiteral("OpenRequested"), 0, description);
    QVERIFY(m_home->errorLogLines().value(0).endsWith(QStringLiteral(", ") + description));
}

void TestErrorLog::lineLostQuietly_data() {
    QTest::addColumn<QString>("blocker");
    QTest::newRow("company folder is a file") << "Halvern Software";
    QTest::newRow("product folder is a file") << "Halvern Software/Quillo CV-Resume";
    QTest::newRow("Errors.log is a folder") << "Halvern Software/Quillo CV-Resume/Errors.log/";
    QTest::newRow("read-only Errors.log") << "readonly";
}

void TestErrorLog::lineLostQuietly() {
    QFETCH(QString, blocker);
    const QString data = m_home->dataDir();
    const QString product = data + QStringLiteral("/Halvern Software/Quillo CV-Resume");
    QByteArray before;
    if (blocker == QLatin1String("readonly")) {
        if (::geteuid() == 0)
            QSKIP("file permissions do not hold for root");
        QVERIFY(QDir().mkpath(product));
        LogError(QStringLiteral("frmMain"), QStringLiteral("Form_Load"), 0, QStringLiteral("kept"));
        QFile::setPermissions(ErrorLogPath(), QFileDevice::ReadOwner);
        before = ReadAll(ErrorLogPath());
    } else if (blocker.endsWith(QLatin1Char('/'))) {
        QVERIFY(QDir().mkpath(data + QLatin1Char('/') + blocker));
    } else {
        QVERIFY(QDir().mkpath(QFileInfo(data + QLatin1Char('/') + blocker).path()));
        QFile file(data + QLatin1Char('/') + blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    LogError(QStringLiteral("frmMain"), QStringLiteral("Form_Resize"), 0, QStringLiteral("lost"));
    QVERIFY(Guard("frmMain", "Form_Resize", [] { QUILLO_RAISE(QStringLiteral("lost too")); }) ==
            false);
    QCOMPARE(ReadAll(ErrorLogPath()), before);
}

void TestErrorLog::freshAccountCreatesDataFolder() {
    // A new account has no ~/.local/share yet; its failures must still reach the log.
    const QString data = m_home->dataDir();
    QVERIFY(QDir(data).removeRecursively());
    LogError(QStringLiteral("frmMain"), QStringLiteral("Form_Load"), 0,
             QStringLiteral("Program starting"));
    QCOMPARE(m_home->errorLogLines().size(), 1);
    QVERIFY(m_home->errorLogLines().constFirst().endsWith(QStringLiteral(", Program starting")));
}

void TestErrorLog::guard_data() {
    QTest::addColumn<Body>("body");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("tail"); // what the log line ends with; empty: no line

    QTest::newRow("no failure") << Body([] {}) << true << QString();
    QTest::newRow("raised failure carries its line") << Body([] {
        g_nRaiseLine = __LINE__ + 1;
        QUILLO_RAISE(QStringLiteral("Invalid procedure call"));
    }) << false << QStringLiteral("Line:%1, Invalid procedure call");
    QTest::newRow("raised failure with a number") << Body([] {
        g_nRaiseLine = __LINE__ + 1;
        QUILLO_RAISE_NUMBER(2000, QStringLiteral("Program starting"));
    }) << false << QStringLiteral("Line:%1, Program starting");
    QTest::newRow("standard exception") << Body([] { throw std::runtime_error("disk full"); })
                                        << false << QStringLiteral("Line:0, disk full");
    QTest::newRow("out of memory")
        << Body([] { throw std::bad_alloc(); }) << false << QStringLiteral("Line:0, Out of memory");
    QTest::newRow("anything else")
        << Body([] { throw 42; }) << false << QStringLiteral("Line:0, Unknown failure");
}

void TestErrorLog::guard() {
    QFETCH(Body, body);
    QFETCH(bool, result);
    QFETCH(QString, tail);
    g_nRaiseLine = 0;
    QCOMPARE(Guard("CRegistry", "ReadValue", body), result);
    const QStringList lines = m_home->errorLogLines();
    if (tail.isEmpty()) {
        QVERIFY(lines.isEmpty());
        return;
    }
    if (tail.contains(QStringLiteral("%1")))
        tail = tail.arg(g_nRaiseLine);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(
        lines.first().endsWith(QStringLiteral("', Module:CRegistry, Procedure:ReadValue, ") + tail),
        qPrintable(lines.first()));
}

void TestErrorLog::engineMessageRoute_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("category");
    QTest::addColumn<QByteArray>("level");
    QTest::addColumn<int>("route");
    const QByteArray engine = kEngineCategory;
    const int drop = int(MessageRoute::Drop), log = int(MessageRoute::ErrorLog),
              pass = int(MessageRoute::PassOn);
    QTest::newRow("engine info, no level") << int(QtInfoMsg) << engine << QByteArray() << drop;
    QTest::newRow("engine info, level warning")
        << int(QtInfoMsg) << engine << QByteArray("warning") << drop;
    QTest::newRow("engine info, level info")
        << int(QtInfoMsg) << engine << QByteArray("info") << log;
    QTest::newRow("engine debug, level DEBUG")
        << int(QtDebugMsg) << engine << QByteArray(" DEBUG ") << log;
    QTest::newRow("engine warning stays") << int(QtWarningMsg) << engine << QByteArray() << pass;
    QTest::newRow("engine critical stays") << int(QtCriticalMsg) << engine << QByteArray() << pass;
    QTest::newRow("another category's info")
        << int(QtInfoMsg) << QByteArray("qt.webengine.x") << QByteArray() << pass;
    QTest::newRow("the default category")
        << int(QtInfoMsg) << QByteArray("default") << QByteArray() << pass;
}

void TestErrorLog::engineMessageRoute() {
    QFETCH(int, type);
    QFETCH(QByteArray, category);
    QFETCH(QByteArray, level);
    QFETCH(int, route);
    QCOMPARE(int(RouteOfMessage(QtMsgType(type), category.constData(), level)), route);
    QCOMPARE(int(RouteOfMessage(QtMsgType(type), nullptr, level)), int(MessageRoute::PassOn));
}

void TestErrorLog::engineLinesStayOffStandardError_data() {
    QTest::addColumn<QByteArray>("level");
    QTest::addColumn<bool>("logged");
    QTest::newRow("no level: nowhere") << QByteArray() << false;
    QTest::newRow("level info: the error log") << QByteArray("info") << true;
}

// Real messages through the installed filter: the engine's GL lines never reach the handler in
// front of it (standard error); other messages do.
void TestErrorLog::engineLinesStayOffStandardError() {
    QFETCH(QByteArray, level);
    QFETCH(bool, logged);
    if (level.isEmpty())
        qunsetenv("QUILLO_LOG_LEVEL");
    else
        qputenv("QUILLO_LOG_LEVEL", level);
    g_passedOn.clear();
    const QtMessageHandler testHandler = qInstallMessageHandler(CapturePassedOn);
    InstallEngineMessageFilter();
    qCInfo(lcEngine, "GL Type: disabled\nSurface Type: DefaultRenderableType");
    qCInfo(lcOther, "another line");
    qInstallMessageHandler(testHandler);
    qunsetenv("QUILLO_LOG_LEVEL");
    QCOMPARE(g_passedOn, QStringList{QStringLiteral("another line")});
    const QStringList lines = m_home->errorLogLines();
    if (!logged) {
        QVERIFY(lines.isEmpty());
        return;
    }
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().endsWith(QStringLiteral(
                 "Module:WebEngine, Procedure:qt.webenginecontext, Line:0, GL Type: disabled "
                 "Surface Type: DefaultRenderableType")),
             qPrintable(lines.first()));
}

QTEST_GUILESS_MAIN(TestErrorLog)
#include "tst_errorlog.moc"
