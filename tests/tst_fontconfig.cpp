// The program's font configuration: the file it writes, the variable it sets, what each name finds.
#include "platform/FontConfig.h"
#include "tests/common/TestFiles.h"
#include "tests/common/TestHome.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <memory>

class TestFontConfig : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void text();
    void writesAndPoints();
    void keepsAnEarlierConfiguration_data();
    void keepsAnEarlierConfiguration();
    void failureLeavesTheVariable();
    void namesFindTheirLookAlikes_data();
    void namesFindTheirLookAlikes();

private:
    std::unique_ptr<TestHome> m_pHome;
    QByteArray m_oldFontConfig;
    bool m_bHadFontConfig = false;
};

void TestFontConfig::init() {
    m_bHadFontConfig = qEnvironmentVariableIsSet("FONTCONFIG_FILE");
    m_oldFontConfig = qgetenv("FONTCONFIG_FILE");
    qunsetenv("FONTCONFIG_FILE");
    m_pHome = std::make_unique<TestHome>();
    QVERIFY(m_pHome->isValid());
}

void TestFontConfig::cleanup() {
    m_pHome.reset();
    if (m_bHadFontConfig)
        qputenv("FONTCONFIG_FILE", m_oldFontConfig);
    else
        qunsetenv("FONTCONFIG_FILE");
}

void TestFontConfig::text() {
    const QString sText = FontConfigText(QStringLiteral("/opt/a&b/fonts.conf"));
    QVERIFY(sText.startsWith(QStringLiteral("<?xml version=\"1.0\"?>\n")));
    QVERIFY(sText.contains(
        QStringLiteral("<include ignore_missing=\"yes\">/opt/a&amp;b/fonts.conf</include>")));
    QVERIFY(sText.contains(QStringLiteral("<dir>/usr/share/wine/fonts</dir>")));
    for (const char* sName : {"Arial", "Times New Roman", "Garamond", "Tahoma", "Verdana"}) {
        QVERIFY2(sText.contains(QStringLiteral("<alias binding=\"strong\"><family>%1</family>")
                                    .arg(QLatin1String(sName))),
                 sName);
    }
    // Each name keeps its look-alike first; the faces for other scripts come after it.
    QVERIFY(sText.contains(QStringLiteral(
        "<family>Arial</family><prefer><family>Liberation Sans</family><family>WenQuanYi Micro "
        "Hei</family><family>Noto Color Emoji</family><family>DejaVu Sans</family></prefer>")));
}

void TestFontConfig::writesAndPoints() {
    SetUpFontConfig();
    const QString sPath = m_pHome->runtimeDir() + QStringLiteral("/quillocv-fonts.conf");
    QCOMPARE(FontConfigPath(), sPath);
    QCOMPARE(qEnvironmentVariable("FONTCONFIG_FILE"), sPath);
    QCOMPARE(ReadAll(sPath), FontConfigText(QStringLiteral("/etc/fonts/fonts.conf")).toUtf8());
    QCOMPARE(m_pHome->errorLogLines(), QStringList());

    // A second start finds its own file in the variable and still builds on the system's.
    SetUpFontConfig();
    QCOMPARE(qEnvironmentVariable("FONTCONFIG_FILE"), sPath);
    QCOMPARE(ReadAll(sPath), FontConfigText(QStringLiteral("/etc/fonts/fonts.conf")).toUtf8());
}

void TestFontConfig::keepsAnEarlierConfiguration_data() {
    QTest::addColumn<QString>("inherited"); // "<home>" stands for the test home
    QTest::addColumn<bool>("kept");
    QTest::newRow("an existing file becomes the base") << "<home>/mine.conf" << true;
    QTest::newRow("a missing file is ignored") << "<home>/missing.conf" << false;
    QTest::newRow("a relative name is ignored") << "mine.conf" << false;
}

void TestFontConfig::keepsAnEarlierConfiguration() {
    QFETCH(QString, inherited);
    QFETCH(bool, kept);
    inherited.replace(QStringLiteral("<home>"), m_pHome->path());
    QFile mine(m_pHome->path() + QStringLiteral("/mine.conf"));
    QVERIFY(mine.open(QIODevice::WriteOnly));
    mine.write("<fontconfig/>\n");
    mine.close();
    qputenv("FONTCONFIG_FILE", QFile::encodeName(inherited));
    SetUpFontConfig();
    QCOMPARE(ReadAll(qEnvironmentVariable("FONTCONFIG_FILE")),
             FontConfigText(kept ? inherited : QStringLiteral("/etc/fonts/fonts.conf")).toUtf8());
}

void TestFontConfig::failureLeavesTheVariable() {
    // Something that is not a file stands where the configuration goes: it cannot be written.
    QVERIFY(QDir(m_pHome->runtimeDir()).mkdir(QStringLiteral("quillocv-fonts.conf")));
    SetUpFontConfig();
    QVERIFY(!qEnvironmentVariableIsSet("FONTCONFIG_FILE"));
    const QStringList lines = m_pHome->errorLogLines();
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains(QStringLiteral("FontConfig")), qPrintable(lines.first()));
    QVERIFY2(lines.first().contains(QStringLiteral("SetUpFontConfig")), qPrintable(lines.first()));
}

void TestFontConfig::namesFindTheirLookAlikes_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("file");
    QTest::newRow("Arial") << "Arial"
                           << "/LiberationSans-Regular.ttf";
    QTest::newRow("Times New Roman") << "Times New Roman"
                                     << "/LiberationSerif-Regular.ttf";
    // The TrueType files: a PDF embeds them as named fonts.
    QTest::newRow("Garamond, the cut for text sizes")
        << "Garamond"
        << "/truetype/ebgaramond/EBGaramond12-Regular.ttf";
    QTest::newRow("Garamond italic") << "Garamond:italic"
                                     << "/truetype/ebgaramond/EBGaramond12-Italic.ttf";
    QTest::newRow("Tahoma, Wine's") << "Tahoma"
                                    << "/usr/share/wine/fonts/tahoma.ttf";
    // Wine's bold Tahoma only has the regular outlines; a real bold face stands in.
    QTest::newRow("Tahoma bold") << "Tahoma:bold"
                                 << "/DejaVuSans-Bold.ttf";
    QTest::newRow("Tahoma heavy") << "Tahoma:weight=205"
                                  << "/DejaVuSans-Bold.ttf";
    QTest::newRow("Verdana") << "Verdana"
                             << "/DejaVuSans.ttf";
    // Text the look-alike cannot show falls back to a face that can.
    QTest::newRow("Japanese in Arial") << "Arial:charset=65e5 672c"
                                       << "/wqy-microhei.ttc";
    QTest::newRow("Korean in Times New Roman") << "Times New Roman:charset=d55c"
                                               << "/wqy-microhei.ttc";
    QTest::newRow("Arabic in Times New Roman") << "Times New Roman:charset=627 644"
                                               << "/DejaVuSans.ttf";
    QTest::newRow("Hebrew in Arial") << "Arial:charset=5d0"
                                     << "/DejaVuSans.ttf";
    QTest::newRow("emoji in Garamond") << "Garamond:charset=1f600"
                                       << "/NotoColorEmoji.ttf";
}

// What fontconfig itself answers under the written file, as the web view will ask it.
void TestFontConfig::namesFindTheirLookAlikes() {
    QFETCH(QString, pattern);
    QFETCH(QString, file);
    const QString sFcMatch = QStandardPaths::findExecutable(QStringLiteral("fc-match"));
    if (sFcMatch.isEmpty())
        QSKIP("fc-match is not installed");
    SetUpFontConfig();
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("FONTCONFIG_FILE"), FontConfigPath());
    process.setProcessEnvironment(environment);
    process.start(sFcMatch, {QStringLiteral("--format=%{file}"), pattern});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);
    const QString sFound = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    QVERIFY2(sFound.endsWith(file), qPrintable(sFound));
}

QTEST_GUILESS_MAIN(TestFontConfig)
#include "tst_fontconfig.moc"
