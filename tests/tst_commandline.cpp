// The window program's command line: its files and options, the display it needs, and the real
// program's answers to an unknown option and to a missing or unreachable display; several files
// on the real start-up open one window here and one more window for each further file.
#include "shell/CommandLine.h"
#include "shell/frmMain.h"
#include "shell/splash.h"
#include "tests/common/FakeLauncher.h"
#include "tests/common/MainWindowDriver.h"
#include "tests/common/MainWindowFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

namespace {
struct Run {
    int nExit = -1; // -2: the program crashed (an abort)
    QString sErr;
    bool bFinished = false;
};

// The real program with these arguments and the environment changed as given ("" removes a
// variable).
Run RunProgram(const QStringList& args, const QMap<QString, QString>& changes) {
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (auto it = changes.cbegin(); it != changes.cend(); ++it) {
        if (it.value().isEmpty())
            env.remove(it.key());
        else
            env.insert(it.key(), it.value());
    }
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(QUILLO_BINARY_DIR "/quillocv"), args);
    Run run;
    run.bFinished = process.waitForFinished(60000);
    if (!run.bFinished) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.nExit = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.sErr = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

using Environment = QMap<QString, QString>;
} // namespace

class tst_CommandLine : public QObject, private MainWindowFixture {
    Q_OBJECT

private slots:
    void init() { initFixture(Word::TestedAbsent); }
    void cleanup() {
        SetArgumentsOverride(std::nullopt);
        SetCommandOverride(QString());
        Launcher::SetBackend(nullptr);
        cleanupFixture();
    }

    void parse_data();
    void parse();
    void pathSplitIntoWordsStaysOnePath();
    void missingDisplay_data();
    void missingDisplay();
    void programRefusesWithoutAWindow_data();
    void programRefusesWithoutAWindow();
    void severalFilesOpenAWindowEach();
};

void tst_CommandLine::parse_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("error");
    QTest::newRow("nothing") << QStringList{} << QStringList{} << "";
    QTest::newRow("one file") << QStringList{"a.cvp"} << QStringList{"a.cvp"} << "";
    QTest::newRow("several files, in order")
        << QStringList{"a.cvp", "b.cvp", "c.cvp"} << QStringList{"a.cvp", "b.cvp", "c.cvp"} << "";
    QTest::newRow("Qt's options are passed over")
        << QStringList{"-style", "fusion", "a.cvp", "--reverse", "-platform=offscreen", "b.cvp"}
        << QStringList{"a.cvp", "b.cvp"} << "";
    QTest::newRow("after --, a name with a dash is a file")
        << QStringList{"--", "-cv.cvp", "--bogus"} << QStringList{"-cv.cvp", "--bogus"} << "";
    QTest::newRow("unknown long option")
        << QStringList{"a.cvp", "--bogus"} << QStringList{} << "unknown option --bogus";
    QTest::newRow("unknown short option")
        << QStringList{"-x", "a.cvp"} << QStringList{} << "unknown option -x";
    QTest::newRow("a lone dash") << QStringList{"-"} << QStringList{} << "unknown option -";
    QTest::newRow("Qt's option without its value")
        << QStringList{"a.cvp", "-style"} << QStringList{"a.cvp"} << "-style needs a value";
}

void tst_CommandLine::parse() {
    QFETCH(QStringList, args);
    QFETCH(QStringList, files);
    QFETCH(QString, error);
    const WindowCommandLine line = ParseWindowCommandLine(args);
    QCOMPARE(line.ok, error.isEmpty());
    QCOMPARE(line.error, error);
    if (line.ok)
        QCOMPARE(line.files, files);
}

void tst_CommandLine::pathSplitIntoWordsStaysOnePath() {
    const QString sPath = m_home->path() + QStringLiteral("/My CVs/anna.cvp");
    QVERIFY(QDir().mkpath(QFileInfo(sPath).path()));
    QVERIFY(Drive::WriteProject(sPath, QStringLiteral("Anna")));
    const QStringList words = sPath.split(QLatin1Char(' '));
    QCOMPARE(ParseWindowCommandLine(words).files, QStringList{sPath});
    // Two files that exist on their own stay two.
    const QString sOther = m_home->path() + QStringLiteral("/My");
    QVERIFY(Drive::WriteProject(sOther, QStringLiteral("Other")));
    QCOMPARE(ParseWindowCommandLine(words).files, words);
}

void tst_CommandLine::missingDisplay_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("wayland");
    QTest::addColumn<bool>("missing");
    QTest::newRow("nothing named") << ""
                                   << ""
                                   << ""
                                   << "" << true;
    QTest::newRow("X display") << ""
                               << ""
                               << ":0"
                               << "" << false;
    QTest::newRow("Wayland display") << ""
                                     << ""
                                     << ""
                                     << "wayland-0" << false;
    QTest::newRow("xcb without X") << "xcb"
                                   << ""
                                   << ""
                                   << "wayland-0" << true;
    QTest::newRow("wayland without Wayland") << "wayland"
                                             << ""
                                             << ":0"
                                             << "" << true;
    QTest::newRow("a list: the second can start") << "wayland;xcb"
                                                  << ""
                                                  << ":0"
                                                  << "" << false;
    QTest::newRow("offscreen needs none") << "offscreen"
                                          << ""
                                          << ""
                                          << "" << false;
    QTest::newRow("-platform wins over the variable") << "offscreen"
                                                      << "xcb"
                                                      << ""
                                                      << "" << true;
}

void tst_CommandLine::missingDisplay() {
    QFETCH(QString, platform);
    QFETCH(QString, argument);
    QFETCH(QString, display);
    QFETCH(QString, wayland);
    QFETCH(bool, missing);
    const QByteArray oldPlatform = qgetenv("QT_QPA_PLATFORM");
    const QByteArray oldDisplay = qgetenv("DISPLAY");
    const QByteArray oldWayland = qgetenv("WAYLAND_DISPLAY");
    qputenv("QT_QPA_PLATFORM", platform.toLocal8Bit());
    qputenv("DISPLAY", display.toLocal8Bit());
    qputenv("WAYLAND_DISPLAY", wayland.toLocal8Bit());
    const QString sReason = MissingDisplay(argument);
    qputenv("QT_QPA_PLATFORM", oldPlatform);
    qputenv("DISPLAY", oldDisplay);
    qputenv("WAYLAND_DISPLAY", oldWayland);
    QCOMPARE(!sReason.isEmpty(), missing);
}

void tst_CommandLine::programRefusesWithoutAWindow_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<Environment>("environment");
    QTest::addColumn<int>("exit");
    QTest::addColumn<QString>("message");
    const Environment offscreen{{"QT_QPA_PLATFORM", "offscreen"}};
    const Environment none{{"QT_QPA_PLATFORM", ""}, {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}};
    // An X display nobody serves: a name of its own in the test's home.
    const Environment unreachable{
        {"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":97.0"}, {"WAYLAND_DISPLAY", ""}};
    QTest::newRow("unknown option: usage error, no window")
        << QStringList{"--bogus"} << offscreen << 2
        << "quillocv: unknown option --bogus\nTry 'quillocv --help' for more information.\n";
    QTest::newRow("unknown option among files")
        << QStringList{"a.cvp", "-q", "b.cvp"} << offscreen << 2
        << "quillocv: unknown option -q\nTry 'quillocv --help' for more information.\n";
    QTest::newRow("no display named") << QStringList{"a.cvp"} << none << 1
                                      << "quillocv: no display to show the window on (DISPLAY "
                                         "and WAYLAND_DISPLAY are not set); --export converts "
                                         "without a window\n";
    QTest::newRow("a display that cannot be reached: no abort")
        << QStringList{} << unreachable << 1
        << "quillocv: the window cannot be shown: the display cannot be reached (DISPLAY=:97.0, "
           "WAYLAND_DISPLAY=)\n";
}

void tst_CommandLine::programRefusesWithoutAWindow() {
    QFETCH(QStringList, args);
    QFETCH(Environment, environment);
    QFETCH(int, exit);
    QFETCH(QString, message);
    const Run run = RunProgram(args, environment);
    QVERIFY2(run.bFinished, "the program showed a window");
    QCOMPARE(run.nExit, exit);
    QVERIFY2(run.sErr.endsWith(message), qPrintable(run.sErr));
}

// The real start-up on three files: the first opens here, the two others are handed to windows
// of their own (the program started again on each, through the launcher).
void tst_CommandLine::severalFilesOpenAWindowEach() {
    FakeLauncher* launcher = FakeLauncher::Install();
    const QString sFirst = m_home->path() + QStringLiteral("/anna.cvp");
    QVERIFY(Drive::WriteProject(sFirst, QStringLiteral("Anna Example")));
    const QString sSecond = m_home->path() + QStringLiteral("/bob.cvp");
    QVERIFY(Drive::WriteProject(sSecond, QStringLiteral("Bob Example")));
    const QString sThird = QStringLiteral("-dash.cvp");
    SetArgumentsOverride(QStringList{sFirst, sSecond, QStringLiteral("--"), sThird});
    m_window = Main();
    QVERIFY(m_window);
    QTRY_COMPARE(m_window->ProjectPath(), sFirst);
    QCOMPARE(Drive::BoxText(m_window, QStringLiteral("txtPersonal_0")),
             QStringLiteral("Anna Example"));
    QCOMPARE(launcher->launches.size(), 2);
    const QString sProgram = QCoreApplication::applicationFilePath();
    for (const FakeLauncher::Launch& launch : std::as_const(launcher->launches)) {
        QCOMPARE(launch.kind, FakeLauncher::Launch::Start);
        QCOMPARE(launch.program, sProgram);
    }
    QCOMPARE(launcher->launches[0].arguments, (QStringList{QStringLiteral("--"), sSecond}));
    QCOMPARE(launcher->launches[1].arguments,
             (QStringList{QStringLiteral("--"), QDir::current().absoluteFilePath(sThird)}));
}

QTEST_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
