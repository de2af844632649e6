// Export to Word through LibreOffice Writer: the start-up test, its settings, the conversion and
// its failures, and the launcher seam that opens the results.
#include "export/WordExport.h"
#include "platform/ErrorHandling.h"
#include "platform/Launcher.h"
#include "platform/Settings.h"
#include "platform/XmlDocument.h"
#include "preview/StyleSheets.h"
#include "tests/common/FakeLauncher.h"
#include "tests/common/HomePrompt.h"
#include "tests/common/OutsideTools.h"
#include "tests/common/ScriptedPrompt.h"
#include "tests/common/TestFiles.h"
#include "tests/common/TestHome.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

#include <csignal>
#include <memory>
#include <sys/mount.h>
#include <unistd.h>

namespace {

// A tmpfs of 256 KB at a fresh folder (root only); unmounted when it goes.
class SmallDisk {
public:
    SmallDisk() {
        if (::geteuid() != 0 || !m_dir.isValid())
            return;
        m_bMounted = ::mount("quillo-test", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0,
                             "size=256k") == 0;
    }
    ~SmallDisk() {
        if (m_bMounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    bool mounted() const { return m_bMounted; }
    QString path(const QString& sName) const { return m_dir.path() + QLatin1Char('/') + sName; }
    // Writes a filler until the disk refuses.
    bool fill() {
        QFile filler(path(QStringLiteral(".filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        return true;
    }
    bool makeReadOnly() {
        return ::mount("quillo-test", QFile::encodeName(m_dir.path()).constData(), "tmpfs",
                       MS_REMOUNT | MS_RDONLY, "size=256k") == 0;
    }

private:
    QTemporaryDir m_dir;
    bool m_bMounted = false;
};

const QString kWordData = QStringLiteral(QUILLO_TEST_DATA "/word");

// A shell script standing in for a program on the search path.
bool WriteScript(const QString& path, const QByteArray& body) {
    if (!WriteAll(path, "#!/bin/sh\n" + body))
        return false;
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ExeOwner);
}

// Single-quoted for sh.
QByteArray ShellQuoted(const QString& text) {
    QByteArray bytes = text.toUtf8();
    bytes.replace('\'', "'\\''");
    return '\'' + bytes + '\'';
}

// Live (not zombie) processes whose command line mentions needle.
QStringList ProcessesMentioning(const QString& needle) {
    QStringList found;
    const QByteArray want = needle.toUtf8();
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& pid : entries) {
        bool isPid = false;
        pid.toInt(&isPid);
        if (!isPid || pid.toLongLong() == QCoreApplication::applicationPid())
            continue;
        const QByteArray stat = ReadAll(QStringLiteral("/proc/%1/stat").arg(pid));
        const int close = stat.lastIndexOf(')');
        if (close < 0 || stat.mid(close + 2, 1) == "Z")
            continue;
        QByteArray cmdline = ReadAll(QStringLiteral("/proc/%1/cmdline").arg(pid));
        cmdline.replace('\0', ' ');
        if (cmdline.contains(want))
            found << pid + QLatin1Char(' ') + QString::fromUtf8(cmdline);
    }
    return found;
}

bool ProcessIsGone(qint64 pid) {
    const QByteArray stat = ReadAll(QStringLiteral("/proc/%1/stat").arg(pid));
    const int close = stat.lastIndexOf(')');
    return stat.isEmpty() || (close >= 0 && stat.mid(close + 2, 1) == "Z");
}

// What a flat ODF text (LibreOffice's reading of the .doc) holds: its text runs with their
// effective font and weight, and the layout of its first table.
class FlatOdt {
public:
    struct Run {
        QString text;
        QString paragraphStyle;
        QString spanStyle;
    };

    bool load(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        QXmlStreamReader xml(&file);
        QString styleKey;
        QStringList paragraphs; // open paragraph styles
        QStringList spans;      // open span styles
        int nTableDepth = 0;
        bool bInFirstTable = false;
        const auto appendText = [&](const QString& text) {
            if (paragraphs.isEmpty())
                return;
            m_text += text;
            m_runs.append(Run{text, paragraphs.last(), spans.isEmpty() ? QString() : spans.last()});
        };
        while (!xml.atEnd()) {
            xml.readNext();
            const QString name = xml.qualifiedName().toString();
            const QXmlStreamAttributes attributes = xml.attributes();
            if (xml.isStartElement()) {
                if (name == QLatin1String("style:style") ||
                    name == QLatin1String("style:default-style")) {
                    const QString family =
                        attributes.value(QLatin1String("style:family")).toString();
                    styleKey = family + QLatin1Char(':') +
                               (name == QLatin1String("style:default-style")
                                    ? QStringLiteral("*default*")
                                    : attributes.value(QLatin1String("style:name")).toString());
                    Style& style = m_styles[styleKey];
                    style.family = family;
                    style.parent =
                        attributes.value(QLatin1String("style:parent-style-name")).toString();
                } else if (name.startsWith(QLatin1String("style:")) &&
                           name.endsWith(QLatin1String("-properties")) && !styleKey.isEmpty()) {
                    for (const QXmlStreamAttribute& a : attributes)
                        m_styles[styleKey].properties[a.qualifiedName().toString()] =
                            a.value().toString();
                } else if (name == QLatin1String("style:font-face")) {
                    QString family = attributes.value(QLatin1String("svg:font-family")).toString();
                    family.remove(QLatin1Char('\''));
                    m_fontFamilies[attributes.value(QLatin1String("style:name")).toString()] =
                        family;
                } else if (name == QLatin1String("text:p") || name == QLatin1String("text:h")) {
                    paragraphs << attributes.value(QLatin1String("text:style-name")).toString();
                } else if (name == QLatin1String("text:span")) {
                    spans << attributes.value(QLatin1String("text:style-name")).toString();
                } else if (name == QLatin1String("text:s")) {
                    const int n = attributes.value(QLatin1String("text:c")).toInt();
                    appendText(QString(qMax(1, n), QLatin1Char(' ')));
                } else if (name == QLatin1String("text:line-break")) {
                    appendText(QStringLiteral("\n"));
                } else if (name == QLatin1String("draw:frame")) {
                    ++m_nFrames;
                } else if (name == QLatin1String("table:table")) {
                    ++nTableDepth;
                    ++m_nTables;
                    if (m_nTables == 1) {
                        bInFirstTable = true;
                        m_firstTableStyle =
                            attributes.value(QLatin1String("table:style-name")).toString();
                    }
                } else if (name == QLatin1String("table:table-row") && bInFirstTable &&
                           nTableDepth == 1) {
                    m_firstTableRowStyles
                        << attributes.value(QLatin1String("table:style-name")).toString();
                }
            } else if (xml.isEndElement()) {
                if (name == QLatin1String("style:style") ||
                    name == QLatin1String("style:default-style")) {
                    styleKey.clear();
                } else if (name == QLatin1String("text:p") || name == QLatin1String("text:h")) {
                    paragraphs.removeLast();
                    m_text += QLatin1Char('\n');
                } else if (name == QLatin1String("text:span")) {
                    spans.removeLast();
                } else if (name == QLatin1String("table:table")) {
                    if (--nTableDepth == 0)
                        bInFirstTable = false;
                }
            } else if (xml.isCharacters()) {
                appendText(xml.text().toString());
            }
        }
        return !xml.hasError();
    }

    const QString& text() const { return m_text; }
    const QList<Run>& runs() const { return m_runs; }
    int tableCount() const { return m_nTables; }
    int frameCount() const { return m_nFrames; }

    // A character property of a run: its span's, else its paragraph style chain's, else the
    // paragraph default.
    QString runProperty(const Run& run, const QString& property) const {
        if (!run.spanStyle.isEmpty()) {
            const QString value = styleProperty(QStringLiteral("text"), run.spanStyle, property);
            if (!value.isEmpty())
                return value;
        }
        return styleProperty(QStringLiteral("paragraph"), run.paragraphStyle, property);
    }
    QString runFont(const Run& run) const {
        const QString face = runProperty(run, QStringLiteral("style:font-name"));
        return m_fontFamilies.value(face, face);
    }
    QString firstTableProperty(const QString& property) const {
        return styleProperty(QStringLiteral("table"), m_firstTableStyle, property);
    }
    QStringList firstTableRowProperty(const QString& property) const {
        QStringList values;
        for (const QString& row : m_firstTableRowStyles)
            values << styleProperty(QStringLiteral("table-row"), row, property);
        return values;
    }

private:
    struct Style {
        QString family;
        QString parent;
        QHash<QString, QString> properties;
    };

    QString styleProperty(const QString& family, QString name, const QString& property) const {
        for (int guard = 0; guard < 32 && !name.isEmpty(); ++guard) {
            const auto it = m_styles.constFind(family + QLatin1Char(':') + name);
            if (it == m_styles.constEnd())
                break;
            const QString value = it->properties.value(property);
            if (!value.isEmpty())
                return value;
            name = it->parent;
        }
        return m_styles.value(family + QStringLiteral(":*default*")).properties.value(property);
    }

    QHash<QString, Style> m_styles;
    QHash<QString, QString> m_fontFamilies;
    QList<Run> m_runs;
    QString m_text;
    int m_nTables = 0;
    int m_nFrames = 0;
    QString m_firstTableStyle;
    QStringList m_firstTableRowStyles;
};

} // namespace

class TestWord : public QObject, private HomePromptFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void wordIsInstalledReadsTheVersion_data();
    void wordIsInstalledReadsTheVersion();
    void wordIsInstalledWithoutSoffice();

    void wordSetup_data();
    void wordSetup();
    void wordSetupTellsOnlyOnce();

    void exportStoresTheShownPage_data();
    void exportStoresTheShownPage();
    void exportEveryStyle_data();
    void exportEveryStyle();
    void exportKeepsLongTextsWhole_data();
    void exportKeepsLongTextsWhole();
    void exportFailsAfterTheDocumentWasMade_data();
    void exportFailsAfterTheDocumentWasMade();
    void exportFailsBeforeAnythingRuns_data();
    void exportFailsBeforeAnythingRuns();
    void exportWithoutPythonUno();
    void unoPythonIsWritersOwn_data();
    void unoPythonIsWritersOwn();
    void exportIgnoresAnotherPython3OnThePath();
    void exportStopsAWriterThatHangs();
    void storeFailureKeepsTheOldFile_data();
    void storeFailureKeepsTheOldFile();
    void standInWritersDocumentIsChecked_data();
    void standInWritersDocumentIsChecked();
    void storedDocumentIsComplete_data();
    void storedDocumentIsComplete();
    void warmWriterIsReused();
    void killedWriterDoesNotBreakTheNextExport();
    void exportKeepsTheEventLoopRunning();
    void abortStopsWriter();
    void reportShowsOneMessageAndLogsOneLine_data();
    void reportShowsOneMessageAndLogsOneLine();

    void openInWriterStartsSofficeOnTheFile();
    void copyLocalFile_data();
    void copyLocalFile();

private:
    // PATH = the fake bin folder only (plus where sh finds its own tools).
    QString useFakePath();
    void installFakeSoffice(const QByteArray& body);
    void setWordSettings(const QString& sStartTest, const QString& sInstalled);
    QString wordSetting(const QString& sKey) const;
    // The .doc read back by LibreOffice as flat ODF text; "" on failure.
    QString readBack(const QString& docPath);
    QStringList logLinesFor(const QString& sProcedure) const;

    bool m_bRealWriter = false;
    FakeLauncher* m_launcher = nullptr;
    QByteArray m_savedPath;
    QString m_binDir;
};

void TestWord::initTestCase() {
    m_bRealWriter = RealWriterAvailable();
}

void TestWord::init() {
    QVERIFY(startHome());
    m_launcher = FakeLauncher::Install();
    m_savedPath = qgetenv("PATH");
    m_binDir = m_home->path() + QStringLiteral("/bin");
    QVERIFY(QDir().mkpath(m_binDir));
}

void TestWord::cleanup() {
    qputenv("PATH", m_savedPath);
    Launcher::SetBackend(nullptr);
    m_launcher = nullptr;
    stopHome();
}

QString TestWord::useFakePath() {
    const QString path = m_binDir + QStringLiteral(":/usr/bin:/bin");
    // /usr/bin holds the real soffice: the fake folder must shadow it, or tests that want none
    // use the fake folder alone.
    qputenv("PATH", path.toUtf8());
    return path;
}

void TestWord::installFakeSoffice(const QByteArray& body) {
    QVERIFY(WriteScript(m_binDir + QStringLiteral("/soffice"), body));
    useFakePath();
}

void TestWord::setWordSettings(const QString& sStartTest, const QString& sInstalled) {
    const auto put = [](const QString& key, const QString& value) {
        if (value.isNull())
            DeleteSetting(SettingsAppName(), QStringLiteral("Word"), key);
        else
            SaveSetting(SettingsAppName(), QStringLiteral("Word"), key, value);
    };
    put(QStringLiteral("StartTest"), sStartTest);
    put(QStringLiteral("Installed"), sInstalled);
}

QString TestWord::wordSetting(const QString& sKey) const {
    return GetSetting(SettingsAppName(), QStringLiteral("Word"), sKey, QStringLiteral("<missing>"));
}

QStringList TestWord::logLinesFor(const QString& sProcedure) const {
    return m_home->errorLogLines().filter(QStringLiteral("Procedure:") + sProcedure +
                                          QLatin1Char(','));
}

QString TestWord::readBack(const QString& docPath) {
    const QString outDir = m_home->tmpDir() + QStringLiteral("/readback");
    QDir().mkpath(outDir);
    QProcess office;
    office.setStandardInputFile(QProcess::nullDevice());
    office.start(
        FindSoffice(),
        {QStringLiteral("-env:UserInstallation=") +
             QUrl::fromLocalFile(m_home->tmpDir() + QStringLiteral("/readback-profile")).toString(),
         QStringLiteral("--headless"), QStringLiteral("--norestore"),
         QStringLiteral("--convert-to"), QStringLiteral("fodt"), QStringLiteral("--outdir"), outDir,
         docPath});
    if (!office.waitForFinished(120000))
        return QString();
    const QString fodt =
        outDir + QLatin1Char('/') + QFileInfo(docPath).completeBaseName() + QStringLiteral(".fodt");
    return QFileInfo(fodt).isFile() ? fodt : QString();
}

// --- The Word test ---------------------------------------------------------------------------

void TestWord::wordIsInstalledReadsTheVersion_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("logged");

    QTest::newRow("Debian's 7.4 counts") << "LibreOffice 7.4.7.2 40(Build:2)" << true << false;
    QTest::newRow("6.0 is the oldest that counts")
        << "LibreOffice 6.0.7.3 00(Build:3)" << true << false;
    QTest::newRow("5.4 is too old, without a log line") << "LibreOffice 5.4" << false << false;
    QTest::newRow("a product word before the number")
        << "LibreOffice Community 7.5.0.3 c21113d0" << true << false;
    QTest::newRow("a two-digit year version")
        << "LibreOffice 24.2.1.2 420(Build:2)" << true << false;
    QTest::newRow("a warning line before the version")
        << "Warning: failed to launch javaldx - java may not function correctly\n"
           "LibreOffice 7.4.7.2 40(Build:2)"
        << true << false;
    QTest::newRow("another office is not LibreOffice") << "OpenOffice 4.1.14" << false << true;
    QTest::newRow("garbage is logged") << "soffice: command not understood" << false << true;
    QTest::newRow("no answer at all is logged") << "" << false << true;
}

void TestWord::wordIsInstalledReadsTheVersion() {
    QFETCH(QString, answer);
    QFETCH(bool, installed);
    QFETCH(bool, logged);
    installFakeSoffice("echo \"$@\" > \"$(dirname \"$0\")/args\"\n" +
                       (answer.isEmpty() ? QByteArray() : "printf '%s\\n' " + ShellQuoted(answer)) +
                       "\n");

    QCOMPARE(WordIsInstalled(), installed);
    QCOMPARE(ReadAll(m_binDir + QStringLiteral("/args")), QByteArray("--version\n"));
    QCOMPARE(logLinesFor(QStringLiteral("WordIsInstalled")).size(), logged ? 1 : 0);
    QCOMPARE(m_home->errorLogLines().size(), logged ? 1 : 0);
    QVERIFY(m_launcher->launches.isEmpty());
}

void TestWord::wordIsInstalledWithoutSoffice() {
    qputenv("PATH", m_binDir.toUtf8()); // an empty folder: no soffice anywhere
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(WordIsInstalled(), false);
    QVERIFY(clock.elapsed() < 5000);
    const QStringList lines = logLinesFor(QStringLiteral("WordIsInstalled"));
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains(QStringLiteral("Module:frmMain")), qPrintable(lines.first()));
    QVERIFY2(lines.first().contains(QStringLiteral("soffice")), qPrintable(lines.first()));
}

// --- The start-up step -----------------------------------------------------------------------

void TestWord::wordSetup_data() {
    QTest::addColumn<QString>("startTest"); // a null string: the key is missing
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QString>("soffice"); // "none", or the version it answers
    QTest::addColumn<bool>("expected");
    QTest::addColumn<QString>("installedAfter");
    QTest::addColumn<QString>("startTestAfter");
    QTest::addColumn<bool>("tested");  // soffice was asked
    QTest::addColumn<bool>("message"); // the not-installed message was shown
    QTest::addColumn<int>("setupLogLines");

    const QString none = QStringLiteral("none");
    const QString v7 = QStringLiteral("LibreOffice 7.4.7.2 40(Build:2)");
    const QString v5 = QStringLiteral("LibreOffice 5.4.7.2");
    const QString missing;
    const QString t = QStringLiteral("True"), f = QStringLiteral("False");

    QTest::newRow("first start without Writer: told, both stored")
        << missing << missing << none << false << f << f << false << true << 0;
    QTest::newRow("first start with Writer 7: stored, nothing told")
        << missing << missing << v7 << true << t << f << true << false << 0;
    QTest::newRow("first start with Writer 5: treated as missing")
        << missing << missing << v5 << false << f << f << true << true << 0;
    QTest::newRow("a scheduled test finds Writer installed since")
        << t << f << v7 << true << t << f << true << false << 0;
    QTest::newRow("a scheduled test finds Writer gone")
        << t << t << none << false << f << f << false << true << 0;
    QTest::newRow("no test scheduled: the stored True is used without asking")
        << f << t << none << true << t << f << false << false << 0;
    QTest::newRow("no test scheduled: the stored False is used without asking")
        << f << f << v7 << false << f << f << false << false << 0;
    QTest::newRow("an Installed in another case counts as never tested")
        << f << QStringLiteral("true") << v7 << true << t << f << true << false << 0;
    QTest::newRow("StartTest in lower case still schedules the test")
        << QStringLiteral("true") << f << v7 << true << t << f << true << false << 0;
    QTest::newRow("StartTest 1 reads as true")
        << QStringLiteral("1") << f << v7 << true << t << f << true << false << 0;
    QTest::newRow("StartTest 0 reads as false") << QStringLiteral("0") << t << none << true << t
                                                << QStringLiteral("0") << false << false << 0;
    QTest::newRow("unreadable StartTest with a stored outcome: logged, export off")
        << QStringLiteral("maybe") << t << v7 << false << t << QStringLiteral("maybe") << false
        << false << 1;
    QTest::newRow("missing StartTest with a stored outcome: logged, export off")
        << missing << t << v7 << false << t << QStringLiteral("<missing>") << false << false << 1;
}

void TestWord::wordSetup() {
    QFETCH(QString, startTest);
    QFETCH(QString, installed);
    QFETCH(QString, soffice);
    QFETCH(bool, expected);
    QFETCH(QString, installedAfter);
    QFETCH(QString, startTestAfter);
    QFETCH(bool, tested);
    QFETCH(bool, message);
    QFETCH(int, setupLogLines);

    setWordSettings(startTest, installed);
    if (soffice == QLatin1String("none")) {
        qputenv("PATH", m_binDir.toUtf8());
    } else {
        installFakeSoffice("echo asked > \"$(dirname \"$0\")/asked\"\nprintf '%s\\n' " +
                           ShellQuoted(soffice) + "\n");
    }
    if (message)
        m_prompt->queueAnswer(Prompt::OK);

    QCOMPARE(WordSetup(), expected);

    QCOMPARE(wordSetting(QStringLiteral("Installed")), installedAfter);
    QCOMPARE(wordSetting(QStringLiteral("StartTest")), startTestAfter);
    QCOMPARE(QFileInfo::exists(m_binDir + QStringLiteral("/asked")), tested);
    QCOMPARE(m_prompt->texts(), message ? QStringList{WordTexts::NotInstalled()} : QStringList());
    if (message) {
        QCOMPARE(m_prompt->messages.first().buttons, int(Prompt::OKOnly));
        QCOMPARE(m_prompt->messages.first().icon, int(Prompt::NoIcon));
        QCOMPARE(m_prompt->messages.first().title, QStringLiteral("Quillo CV - Resume"));
    }
    QVERIFY2(m_prompt->unexpected.isEmpty(), qPrintable(m_prompt->unexpected.join('\n')));
    const QStringList setupLines = logLinesFor(QStringLiteral("WordSetup"));
    QCOMPARE(setupLines.size(), setupLogLines);
    if (setupLogLines > 0)
        QVERIFY2(setupLines.first().contains(QStringLiteral("Type mismatch")),
                 qPrintable(setupLines.first()));
}

void TestWord::wordSetupTellsOnlyOnce() {
    qputenv("PATH", m_binDir.toUtf8());
    m_prompt->queueAnswer(Prompt::OK);
    QCOMPARE(WordSetup(), false);
    QCOMPARE(m_prompt->texts(), QStringList{WordTexts::NotInstalled()});

    // The next start-ups use the stored outcome: no message, no test.
    QCOMPARE(WordSetup(), false);
    QCOMPARE(WordSetup(), false);
    QCOMPARE(m_prompt->messages.size(), 1);
    QVERIFY(m_prompt->unexpected.isEmpty());

    // Once the preferences schedule the test again, Writer installed since is found.
    setWordSettings(QStringLiteral("True"), QStringLiteral("False"));
    installFakeSoffice("printf '%s\\n' 'LibreOffice 7.4.7.2 40(Build:2)'\n");
    QCOMPARE(WordSetup(), true);
    QCOMPARE(m_prompt->messages.size(), 1);
    QCOMPARE(wordSetting(QStringLiteral("StartTest")), QStringLiteral("False"));
}

// --- The conversion --------------------------------------------------------------------------

void TestWord::exportStoresTheShownPage_data() {
    QTest::addColumn<QString>("font");
    QTest::addColumn<bool>("replaceExisting");

    QTest::newRow("a font other than the page's class") << "Verdana" << false;
    QTest::newRow("a font name with blanks, over an existing file") << "Times New Roman" << true;
}

void TestWord::exportStoresTheShownPage() {
    if (!m_bRealWriter)
        QSKIP("LibreOffice Writer with Python-UNO is not installed");
    QFETCH(QString, font);
    QFETCH(bool, replaceExisting);

    const QString target = m_home->path() + QStringLiteral("/My CV.doc");
    if (replaceExisting)
        QVERIFY(WriteAll(target, "an old file that the export replaces"));

    WordExportRequest request;
    request.sPagePath = kWordData + QStringLiteral("/preview.htm");
    request.sFontName = font;
    request.sTargetPath = target;
    const ResultOf<WordExportRun> result = RunWordExport(request);
    QVERIFY2(result.ok, qPrintable(result.reason));
    QCOMPARE(result.reason, QString());

    // The Word 97 format: an OLE compound file.
    QVERIFY(ReadAll(target).startsWith(QByteArray::fromHex("D0CF11E0A1B11AE1")));
    // The throw-away profile is gone with its Writer.
    QCOMPARE(QDir(m_home->runtimeDir())
                 .entryList(QStringList{QStringLiteral("lo-profile-*")}, QDir::AllEntries),
             QStringList());
    QCOMPARE(ProcessesMentioning(m_home->runtimeDir()), QStringList());

    const QString fodt = readBack(target);
    QVERIFY2(!fodt.isEmpty(), "LibreOffice could not read the exported document back");
    FlatOdt doc;
    QVERIFY(doc.load(fodt));

    for (const char* expected :
         {"Ada Quillfeather", "12 Harbour Row", "Porthkennack", "Email:ada@example.org",
          "Objective", "To build engines that compute with care", "Analytical engines",
          "Punched-card programming", "Mathematics", "University of Porthkennack", "1833 - 1836",
          "Difference Works Ltd", "Senior analyst",
          "Überlegungen zu Maschinen, naïve café notes"}) {
        QVERIFY2(doc.text().contains(QString::fromUtf8(expected)), expected);
    }

    QVERIFY(doc.tableCount() >= 1);
    QCOMPARE(doc.firstTableProperty(QStringLiteral("style:rel-width")), QStringLiteral("100%"));
    const QStringList keep = doc.firstTableRowProperty(QStringLiteral("fo:keep-together"));
    QCOMPARE(keep.size(), 7);
    QCOMPARE(keep, QStringList(7, QStringLiteral("always")));

    int nRuns = 0;
    for (const FlatOdt::Run& run : doc.runs()) {
        if (run.text.trimmed().isEmpty())
            continue;
        ++nRuns;
        QVERIFY2(doc.runFont(run) == font,
                 qPrintable(QStringLiteral("\"%1\" is in %2").arg(run.text, doc.runFont(run))));
    }
    QVERIFY(nRuns >= 10);

    // The page's own formatting comes across with it: the headings stay bold.
    bool bHeadingBold = false;
    for (const FlatOdt::Run& run : doc.runs()) {
        if (run.text == QLatin1String("Objective"))
            bHeadingBold =
                doc.runProperty(run, QStringLiteral("fo:font-weight")) == QLatin1String("bold");
    }
    QVERIFY(bHeadingBold);

    QVERIFY(m_prompt->messages.isEmpty());
    QVERIFY(m_launcher->launches.isEmpty());
}

void TestWord::exportEveryStyle_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("font");
    // Each style with a font other than its own, as after a choice in the font list.
    for (const StyleEntry& style : kStyles) {
        const QString font = QLatin1String(style.sFontName) == QLatin1String("Verdana")
                                 ? QStringLiteral("Arial")
                                 : QStringLiteral("Verdana");
        QTest::newRow(style.sName) << style.nSlot << font;
    }
}

void TestWord::exportEveryStyle() {
    if (!m_bRealWriter)
        QSKIP("LibreOffice Writer with Python-UNO is not installed");
    QFETCH(int, slot);
    QFETCH(QString, font);

    // The page as the preview writes it: the style's sheet applied to a full CV.
    XmlDocument cv;
    QVERIFY(cv.load(QStringLiteral(QUILLO_TEST_DATA "/sheets/full.cvp")));
    XmlDocument sheet;
    QVERIFY(sheet.loadXML(SheetText(slot)));
    XslTemplate xsl;
    QVERIFY(xsl.compile(sheet));
    bool bOk = false;
    const QString html = xsl.transform(cv, &bOk);
    QVERIFY(bOk);
    const QString page = m_home->path() + QStringLiteral("/cv.htm");
    QVERIFY(WriteAll(page, html.toUtf8()));

    const QString target = m_home->path() + QStringLiteral("/cv.doc");
    const ResultOf<WordExportRun> result = RunWordExport({page, font, target});
    QVERIFY2(result.ok, qPrintable(result.reason));

    const QString fodt = readBack(target);
    QVERIFY(!fodt.isEmpty());
    FlatOdt doc;
    QVERIFY(doc.load(fodt));
    // Plain writes the name in capitals.
    QVERIFY(doc.text().contains(QStringLiteral("Catherine M. Holloway"), Qt::CaseInsensitive));
    // A floating frame would keep the page from breaking across pages.
    QCOMPARE(doc.frameCount(), 0);
    QVERIFY(doc.text().contains(QStringLiteral("University of Warwick")));
    QCOMPARE(doc.firstTableProperty(QStringLiteral("style:rel-width")), QStringLiteral("100%"));
    const QStringList keep = doc.firstTableRowProperty(QStringLiteral("fo:keep-together"));
    QVERIFY(!keep.isEmpty()); // Plain puts the whole page in one row
    QCOMPARE(keep, QStringList(keep.size(), QStringLiteral("always")));
    for (const FlatOdt::Run& run : doc.runs()) {
        if (!run.text.trimmed().isEmpty())
            QVERIFY2(doc.runFont(run) == font,
                     qPrintable(QStringLiteral("\"%1\" is in %2").arg(run.text, doc.runFont(run))));
    }
}

// The weight property Writer reads for a run of text: of its script (runs change with it);
// "" for a run without letters, which takes the script of the letters before it.
QString WeightFor(const QString& sRun) {
    for (const QChar c : sRun) {
        switch (c.script()) {
        case QChar::Script_Han:
        case QChar::Script_Hiragana:
        case QChar::Script_Katakana:
        case QChar::Script_Hangul:
            return QStringLiteral("style:font-weight-asian");
        case QChar::Script_Hebrew:
        case QChar::Script_Arabic:
            return QStringLiteral("style:font-weight-complex");
        case QChar::Script_Latin:
            return QStringLiteral("fo:font-weight");
        default:
            break;
        }
    }
    return QString();
}

// Words repeated as often as the page's words must be for nLength characters.
QString Repeated(const QString& sWords, const QString& sPageWords, int nLength) {
    return sWords.repeated((nLength + sPageWords.size() - 1) / sPageWords.size());
}

void TestWord::exportKeepsLongTextsWhole_data() {
    QTest::addColumn<QString>("words"); // as the page writes them
    QTest::addColumn<QString>("text");  // as the document must hold them
    QTest::addColumn<QString>("extra"); // a short text of the page, "" none
    QTest::addColumn<bool>("framed");   // one long text more, in a frame of its own

    QTest::newRow("plain words") << "punched cards and engines "
                                 << "punched cards and engines "
                                 << "" << false;
    QTest::newRow("references, hard blanks and HTML's blanks")
        << QString::fromUtf8("Ada &amp; Babbage&nbsp;met   at\n  the &#233;cole &lt;8&gt; in "
                             "\u0141\u00f3d\u017a \u2013 \u201cq\u201d \u20ac ")
        << QString::fromUtf8("Ada & Babbage\u00a0met at the \u00e9cole <8> in "
                             "\u0141\u00f3d\u017a \u2013 \u201cq\u201d \u20ac ")
        << "" << false;
    QTest::newRow("letters outside Latin-1, emoji, right to left")
        << QString::fromUtf8("caf\u00e9 \u4f1a\u8bae \U0001F600 \u05e9\u05dc\u05d5\u05dd ")
        << QString::fromUtf8("caf\u00e9 \u4f1a\u8bae \U0001F600 \u05e9\u05dc\u05d5\u05dd ") << ""
        << false;
    QTest::newRow("a page that holds the program's mark word itself")
        << "punched cards and engines "
        << "punched cards and engines "
        << "qlcvmarkaq here" << false;
    QTest::newRow("a long text outside the table and its cells") << "punched cards and engines "
                                                                 << "punched cards and engines "
                                                                 << "" << true;
}

void TestWord::exportKeepsLongTextsWhole() {
    if (!m_bRealWriter)
        QSKIP("LibreOffice Writer with Python-UNO is not installed");
    QFETCH(QString, words);
    QFETCH(QString, text);
    QFETCH(QString, extra);
    QFETCH(bool, framed);

    // Long texts in a heading cell, in bold with a short tail, and as two lines of one cell;
    // each must come whole, where it stood, in its formatting.
    const int nLength = 3000;
    const QString sPage =
        QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\n<html><head>"
                       "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">"
                       "<style type=\"text/css\">.head1 { font-weight: bold; }</style></head>"
                       "<body><table width=\"620\"><tr><td class=\"head1\">Heading %1</td>"
                       "<td><b>Bold %1</b> tail %3</td></tr>\n<tr><td></td><td>First %2<br>"
                       "Second %2</td></tr></table>%4</body></html>\n")
            .arg(Repeated(words, words, nLength), Repeated(words, words, nLength / 2), extra,
                 framed ? QStringLiteral("<div style=\"position: absolute; left: 10px; top: 300px; "
                                         "width: 200px; height: 100px\">Framed ") +
                              Repeated(words, words, nLength) + QStringLiteral("</div>")
                        : QString());
    const QString page = m_home->path() + QStringLiteral("/cv.htm");
    QVERIFY(WriteAll(page, sPage.toUtf8()));
    // The Word 97 format keeps no positioned frame (with or without long texts): the framed
    // text is looked for in an OpenDocument text.
    const QString target =
        m_home->path() + (framed ? QStringLiteral("/cv.odt") : QStringLiteral("/cv.doc"));
    const ResultOf<WordExportRun> result = RunWordExport(
        {page, QStringLiteral("Arial"), target, framed ? QStringLiteral("writer8") : QString()});
    QVERIFY2(result.ok, qPrintable(result.reason));

    FlatOdt doc;
    QVERIFY(doc.load(readBack(target)));
    const QString sLong = Repeated(text, words, nLength).trimmed();
    const QString sHalf = Repeated(text, words, nLength / 2).trimmed();
    for (const QString& sExpected :
         {QStringLiteral("Heading ") + sLong, QStringLiteral("Bold ") + sLong,
          QStringLiteral("First ") + sHalf, QStringLiteral("Second ") + sHalf})
        QVERIFY2(doc.text().count(sExpected) == 1, qPrintable(sExpected.left(80)));
    if (framed)
        QCOMPARE(doc.text().count(QStringLiteral("Framed ") + sLong), 1);
    if (!extra.isEmpty())
        QVERIFY(doc.text().contains(extra));
    else
        QVERIFY(!doc.text().contains(QStringLiteral("qlcvmark")));

    // The bold text is bold to its end, in every script, and the tail is not.
    QString sBold;
    QString sWeight = QStringLiteral("fo:font-weight");
    for (const FlatOdt::Run& run : doc.runs()) {
        if (!WeightFor(run.text).isEmpty())
            sWeight = WeightFor(run.text);
        const bool bBold = doc.runProperty(run, sWeight) == QLatin1String("bold");
        if (bBold)
            sBold += run.text;
        QVERIFY2(!bBold || !run.text.contains(QStringLiteral("tail")), qPrintable(run.text));
    }
    QVERIFY(sBold.contains(QStringLiteral("Bold ") + sLong));
    QVERIFY(sBold.contains(QStringLiteral("Heading ") + sLong));
}

void TestWord::exportFailsAfterTheDocumentWasMade_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("reason");

    QTest::newRow("a page without a table is not stored") << kWordData + "/notable.htm"
                                                          << "the page has no table";
    QTest::newRow("a page that is not there") << kWordData + "/no-such-page.htm"
                                              << "";
}

void TestWord::exportFailsAfterTheDocumentWasMade() {
    if (!m_bRealWriter)
        QSKIP("LibreOffice Writer with Python-UNO is not installed");
    QFETCH(QString, page);
    QFETCH(QString, reason);

    const QString target = m_home->path() + QStringLiteral("/cv.doc");
    WordExportRequest request{page, QStringLiteral("Arial"), target};
    const ResultOf<WordExportRun> result = RunWordExport(request);
    QCOMPARE(result.value.outcome, WordExportRun::ExportFailed);
    QVERIFY2(result.reason.contains(reason), qPrintable(result.reason));
    QVERIFY(!result.reason.isEmpty());
    QVERIFY(!QFileInfo::exists(target));
    QCOMPARE(ProcessesMentioning(m_home->runtimeDir()), QStringList());
}

void TestWord::exportFailsBeforeAnythingRuns_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("reason");

    QTest::newRow("no soffice on the search path")
        << "no soffice" << int(WordExportRun::CreateFailed) << "not on the search path";
    QTest::newRow("the template is missing")
        << "no template" << int(WordExportRun::CreateFailed) << "qlcv.ott";
    QTest::newRow("the script is missing")
        << "no script" << int(WordExportRun::CreateFailed) << "qlcv_word.py";
    QTest::newRow("no python3 where Debian keeps it")
        << "no python" << int(WordExportRun::CreateFailed) << "cannot be run";
    QTest::newRow("a soffice that ends at once")
        << "soffice quits" << int(WordExportRun::CreateFailed) << "ended before";
    QTest::newRow("no file name") << "no target" << int(WordExportRun::ExportFailed)
                                  << "No file name";
}

void TestWord::exportFailsBeforeAnythingRuns() {
    QFETCH(QString, what);
    QFETCH(int, outcome);
    QFETCH(QString, reason);

    WordTools tools = WordTools::Defaults();
    QVERIFY2(!tools.sScript.isEmpty() && !tools.sTemplate.isEmpty(),
             "the script and the template are beside the test in the build tree");
    WordExportRequest request{kWordData + QStringLiteral("/preview.htm"), QStringLiteral("Arial"),
                              m_home->path() + QStringLiteral("/cv.doc")};
    if (what == QLatin1String("no soffice")) {
        qputenv("PATH", m_binDir.toUtf8());
        tools = WordTools::Defaults();
    } else if (what == QLatin1String("no template")) {
        tools.sTemplate = m_home->path() + QStringLiteral("/qlcv.ott");
    } else if (what == QLatin1String("no script")) {
        tools.sScript = QString();
    } else if (what == QLatin1String("no python")) {
        tools.sPython = m_home->path() + QStringLiteral("/python3");
    } else if (what == QLatin1String("soffice quits")) {
        if (!m_bRealWriter)
            QSKIP("Python-UNO is not installed");
        installFakeSoffice("exit 1\n");
        tools.sSoffice = m_binDir + QStringLiteral("/soffice");
    } else if (what == QLatin1String("no target")) {
        request.sTargetPath.clear();
    }

    QElapsedTimer clock;
    clock.start();
    const ResultOf<WordExportRun> result = RunWordExport(request, tools);
    QCOMPARE(int(result.value.outcome), outcome);
    QVERIFY2(result.reason.contains(reason), qPrintable(result.reason));
    QVERIFY2(clock.elapsed() < 15000, "a failure that is known at once is told at once");
    QVERIFY(!QFileInfo::exists(m_home->path() + QStringLiteral("/cv.doc")));
    QVERIFY(m_prompt->messages.isEmpty()); // the caller reports it
}

void TestWord::exportWithoutPythonUno() {
    // The pyenv python3 on the search path has no uno module: it stands for a system without
    // python3-uno.
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty() || QFileInfo(python).canonicalFilePath() ==
                                QFileInfo(QStringLiteral("/usr/bin/python3")).canonicalFilePath())
        QSKIP("no python3 without uno on the search path");
    QProcess probe;
    probe.start(python, {QStringLiteral("-I"), QStringLiteral("-c"), QStringLiteral("import uno")});
    if (!probe.waitForFinished(30000) || probe.exitCode() == 0)
        QSKIP("the python3 on the search path has uno");

    WordTools tools = WordTools::Defaults();
    tools.sPython = python;
    tools.sSoffice = QStringLiteral("/usr/bin/soffice");
    WordExportRequest request{kWordData + QStringLiteral("/preview.htm"), QStringLiteral("Arial"),
                              m_home->path() + QStringLiteral("/cv.doc")};
    const ResultOf<WordExportRun> result = RunWordExport(request, tools);
    QCOMPARE(result.value.outcome, WordExportRun::CreateFailed);
    QVERIFY2(result.reason.contains(QStringLiteral("Python-UNO")), qPrintable(result.reason));
}

void TestWord::unoPythonIsWritersOwn_data() {
    QTest::addColumn<QString>("layout"); // where soffice is and what its program folder holds
    QTest::addColumn<QString>("chosen"); // relative to the test's home, or an absolute path
    QTest::newRow("LibreOffice's own packages: its program/python") << "own"
                                                                    << "lo/program/python";
    QTest::newRow("soffice as a link into that program folder") << "link"
                                                                << "lo/program/python";
    QTest::newRow("Debian's packages: the system's Python") << "debian"
                                                            << "/usr/bin/python3";
    QTest::newRow("a python in the program folder that cannot run") << "not executable"
                                                                    << "/usr/bin/python3";
    QTest::newRow("no soffice") << "none"
                                << "/usr/bin/python3";
}

void TestWord::unoPythonIsWritersOwn() {
    QFETCH(QString, layout);
    QFETCH(QString, chosen);
    const QString sProgram = m_home->path() + QStringLiteral("/lo/program");
    QVERIFY(QDir().mkpath(sProgram));
    QVERIFY(WriteScript(sProgram + QStringLiteral("/soffice"), "exit 0\n"));
    QString sSoffice = sProgram + QStringLiteral("/soffice");
    if (layout == QLatin1String("own") || layout == QLatin1String("link"))
        QVERIFY(WriteScript(sProgram + QStringLiteral("/python"), "exit 0\n"));
    if (layout == QLatin1String("not executable"))
        QVERIFY(WriteAll(sProgram + QStringLiteral("/python"), "#!/bin/sh\n"));
    if (layout == QLatin1String("link")) {
        sSoffice = m_binDir + QStringLiteral("/soffice");
        QVERIFY(QFile::link(sProgram + QStringLiteral("/soffice"), sSoffice));
    }
    if (layout == QLatin1String("none"))
        sSoffice.clear();
    // A stand-in python3 first on the search path is never the one.
    QVERIFY(WriteScript(m_binDir + QStringLiteral("/python3"), "exit 3\n"));
    useFakePath();
    const QString sExpected =
        chosen.startsWith(QLatin1Char('/')) ? chosen : m_home->path() + QLatin1Char('/') + chosen;
    QCOMPARE(UnoPython(sSoffice), sExpected);
}

void TestWord::exportIgnoresAnotherPython3OnThePath() {
    if (!m_bRealWriter)
        QSKIP("LibreOffice Writer with Python-UNO is not installed");
    // A python3 without uno first on the search path (as pyenv's shims are) that tells when it
    // is run.
    const QString sMarker = m_home->path() + QStringLiteral("/stand-in-ran");
    QVERIFY(WriteScript(m_binDir + QStringLiteral("/python3"),
                        "touch " + ShellQuoted(sMarker) + "\nexit 1\n"));
    useFakePath();
    QCOMPARE(QStandardPaths::findExecutable(QStringLiteral("python3")),
             m_binDir + QStringLiteral("/python3"));
    const WordTools tools = WordTools::Defaults();
    QVERIFY(tools.sPython != m_binDir + QStringLiteral("/python3"));
    WordExportRequest request{kWordData + QStringLiteral("/preview.htm"), QStringLiteral("Arial"),
                              m_home->path() + QStringLiteral("/cv.doc")};
    const ResultOf<WordExportRun> result = RunWordExport(request, tools);
    QVERIFY2(result.ok, qPrintable(result.reason));
    QVERIFY(ReadAll(request.sTargetPath).startsWith(QByteArray::fromHex("D0CF11E0A1B11AE1")));
    QVERIFY(!QFileInfo::exists(sMarker));
}

void TestWord::exportStopsAWriterThatHangs() {
    if (!m_bRealWriter)
        QSKIP("Python-UNO is not installed");
    // A Writer that never opens its pipe: it writes its process id and sleeps.
    const QString pidFile = m_home->path() + QStringLiteral("/writer.pid");
    installFakeSoffice("echo $$ > " + ShellQuoted(pidFile) + "\nexec sleep 600\n");
    WordTools tools = WordTools::Defaults();
    tools.sSoffice = m_binDir + QStringLiteral("/soffice");
    tools.nTimeoutMs = 3000;
    WordExportRequest request{kWordData + QStringLiteral("/preview.htm"), QStringLiteral("Arial"),
                              m_home->path() + QStringLiteral("/cv.doc")};

    QElapsedTimer clock;
    clock.start();
    const ResultOf<WordExportRun> result = RunWordExport(request, tools);
    QCOMPARE(result.value.outcome, WordExportRun::CreateFailed);
    QVERIFY2(result.reason.contains(QStringLiteral("did not finish")), qPrintable(result.reason));
    QVERIFY(clock.elapsed() >= 2500); // a coarse timer may fire a little early
    QVERIFY(clock.elapsed() < 15000);
    // The user hears that it took too long, not only that something failed.
    QVERIFY(result.value.bTimedOut);
    m_prompt->queueAnswer(Prompt::OK);
    ReportWordExportFailure(result);
    QCOMPARE(m_prompt->texts(), QStringList{WordTexts::TimedOut(3)});
    QCOMPARE(logLinesFor(QStringLiteral("CreateWordDoc")).size(), 1);

    const qint64 pid = ReadAll(pidFile).trimmed().toLongLong();
    QVERIFY(pid > 0);
    QTRY_VERIFY_WITH_TIMEOUT(ProcessIsGone(pid), 5000);
    QCOMPARE(ProcessesMentioning(m_home->runtimeDir()), QStringList());
}

void TestWord::exportKeepsTheEventLoopRunning() {
    if (!m_bRealWriter)
        QSKIP("LibreOffice Writer with Python-UNO is not installed");
    CWordExport job;
    QSignalSpy finished(&job, &CWordExport::Finished);
    int nTicks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, [&] { ++nTicks; });
    ticker.start(20);

    WordExportRequest request{kWordData + QStringLiteral("/preview.htm"), QStringLiteral("Arial"),
                              m_home->path() + QStringLiteral("/cv.doc")};
    QElapsedTimer clock;
    clock.start();
    QVERIFY(job.Start(request));
    QVERIFY2(clock.elapsed() < 500, "Start returns while Writer works");
    QVERIFY(job.IsRunning());
    QVERIFY2(!job.Start(request), "one conversion at a time");

    QVERIFY(finished.wait(120000));
    QVERIFY2(nTicks >= 5, qPrintable(QStringLiteral("%1 ticks").arg(nTicks)));
    QCOMPARE(finished.size(), 1);
    const ResultOf<WordExportRun> result =
        finished.first().first().value<ResultOf<WordExportRun>>();
    QVERIFY2(result.ok, qPrintable(result.reason));
    QVERIFY(!job.IsRunning());
    QVERIFY(result.value.nElapsedMs > 0);

    // Finished comes once per start, also when the export fails at once.
    job.SetTools([] {
        WordTools tools = WordTools::Defaults();
        tools.sSoffice.clear();
        return tools;
    }());
    QVERIFY(job.Start(request));
    QCOMPARE(finished.size(), 1); // not yet: after Start has returned
    QTRY_COMPARE(finished.size(), 2);
    QTest::qWait(50);
    QCOMPARE(finished.size(), 2);
}

void TestWord::abortStopsWriter() {
    if (!m_bRealWriter)
        QSKIP("LibreOffice Writer with Python-UNO is not installed");
    const QString target = m_home->path() + QStringLiteral("/cv.doc");
    // Writer itself runs: its command line names its profile below the private folder.
    const auto writerRunning = [this] {
        return !ProcessesMentioning(m_home->runtimeDir())
                    .filter(QStringLiteral("-env:UserInstallation="))
                    .isEmpty();
    };
    {
        CWordExport job;
        QSignalSpy finished(&job, &CWordExport::Finished);
        QVERIFY(job.Start(
            {kWordData + QStringLiteral("/preview.htm"), QStringLiteral("Arial"), target}));
        QTRY_VERIFY_WITH_TIMEOUT(writerRunning(), 30000);
        job.Abort();
        QVERIFY(finished.wait(10000));
        const ResultOf<WordExportRun> result =
            finished.first().first().value<ResultOf<WordExportRun>>();
        QVERIFY(!result.ok);
        QVERIFY2(result.reason.contains(QStringLiteral("stopped")), qPrintable(result.reason));
    }
    QTRY_COMPARE_WITH_TIMEOUT(ProcessesMentioning(m_home->runtimeDir()), QStringList(), 5000);

    // A job destroyed while it runs takes its Writer with it.
    {
        CWordExport job;
        QVERIFY(job.Start(
            {kWordData + QStringLiteral("/preview.htm"), QStringLiteral("Arial"), target}));
        QTRY_VERIFY_WITH_TIMEOUT(writerRunning(), 30000);
    }
    QTRY_COMPARE_WITH_TIMEOUT(ProcessesMentioning(m_home->runtimeDir()), QStringList(), 5000);
}

void TestWord::storeFailureKeepsTheOldFile_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("reason"); // what the user is told

    QTest::newRow("a full disk keeps the old file") << "full"
                                                    << "No space left on device";
    QTest::newRow("a read-only disk keeps the old file") << "read-only"
                                                         << "Read-only file system";
    QTest::newRow("a folder that is gone") << "gone"
                                           << "No such file or directory";
}

void TestWord::storeFailureKeepsTheOldFile() {
    QFETCH(QString, where);
    QFETCH(QString, reason);
    SmallDisk disk;
    const QByteArray old = "the CV exported last week";
    QString target = m_home->path() + QStringLiteral("/gone/cv.doc");
    if (where != QLatin1String("gone")) {
        if (!disk.mounted())
            QSKIP("needs root to mount a small tmpfs (run the tests as root to cover full disks)");
        if (!m_bRealWriter)
            QSKIP("LibreOffice Writer with Python-UNO is not installed");
        target = disk.path(QStringLiteral("cv.doc"));
        QVERIFY(WriteAll(target, old));
        if (where == QLatin1String("full"))
            QVERIFY(disk.fill());
        else
            QVERIFY(disk.makeReadOnly());
    }

    const ResultOf<WordExportRun> result = RunWordExport(
        {kWordData + QStringLiteral("/preview.htm"), QStringLiteral("Arial"), target});
    QCOMPARE(result.value.outcome, WordExportRun::ExportFailed);
    QCOMPARE(result.value.sStoreFailure, reason);
    QVERIFY(!result.reason.isEmpty());
    // The old file as it was, and nothing Writer began beside it.
    QStringList left =
        QDir(QFileInfo(target).absolutePath()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    left.removeAll(QStringLiteral(".filler"));
    if (where == QLatin1String("gone")) {
        QVERIFY(!QFileInfo::exists(target));
        QCOMPARE(left, QStringList());
    } else {
        QCOMPARE(ReadAll(target), old);
        QCOMPARE(left.join(QLatin1Char(',')), QStringLiteral("cv.doc"));
    }
    // Nothing of the export is left in the private folder either.
    QCOMPARE(QDir(m_home->runtimeDir()).entryList(QStringList{QStringLiteral("word-*")}),
             QStringList());
    QTRY_COMPARE_WITH_TIMEOUT(ProcessesMentioning(m_home->runtimeDir()), QStringList(), 5000);

    // The user hears which file and why.
    m_prompt->queueAnswer(Prompt::OK);
    ReportWordExportFailure(result);
    QCOMPARE(m_prompt->texts(), QStringList{WordTexts::CannotStore(target, reason)});
    QCOMPARE(logLinesFor(QStringLiteral("WordExportRequested")).size(), 1);
}

void TestWord::standInWritersDocumentIsChecked_data() {
    QTest::addColumn<bool>("half");    // it writes only the first half of the document
    QTest::addColumn<int>("exitCode"); // and then ends with this code
    QTest::addColumn<bool>("stored");
    QTest::newRow("a whole document and 0: it replaces the earlier file") << false << 0 << true;
    // Each of the two checks alone stops the swap.
    QTest::newRow("a whole document, then a failure: the earlier file stays")
        << false << 1 << false;
    QTest::newRow("half a document and 0: the earlier file stays") << true << 0 << false;
}

// The Word script is replaced by a stand-in that says what Writer says and stores what it is
// told to; what it leaves is swapped in only when it ended well and the document is whole.
void TestWord::standInWritersDocumentIsChecked() {
    QFETCH(bool, half);
    QFETCH(int, exitCode);
    QFETCH(bool, stored);
    WordTools tools = WordTools::Defaults();
    tools.sPython = QStringLiteral("/usr/bin/python3");
    if (!QFileInfo(tools.sPython).isExecutable() || tools.sTemplate.isEmpty())
        QSKIP("needs Debian's python3 and the template");
    // A soffice of its own that the stand-in never starts: no real Writer is needed.
    tools.sSoffice = m_binDir + QStringLiteral("/soffice");
    QVERIFY(WriteScript(tools.sSoffice, "exit 1\n"));
    tools.sScript = m_home->path() + QStringLiteral("/standin_word.py");
    const QByteArray script =
        "import sys, zipfile\n"
        "out = [a for a in sys.argv if a.startswith('--output=')][0][len('--output='):]\n"
        "print('created', flush=True)\n"
        "print('storing', flush=True)\n"
        "with zipfile.ZipFile(out, 'w') as z:\n"
        "    z.writestr('mimetype', 'application/vnd.oasis.opendocument.text')\n"
        "    z.writestr('content.xml', '<a>' + 'x' * 20000 + '</a>')\n"
        "if " +
        QByteArray(half ? "True" : "False") +
        ":\n"
        "    with open(out, 'rb') as f:\n"
        "        data = f.read()\n"
        "    with open(out, 'wb') as f:\n"
        "        f.write(data[:len(data) // 2])\n"
        "if " +
        QByteArray::number(exitCode) +
        ":\n"
        "    print('error: the stand-in failed after storing', file=sys.stderr)\n"
        "sys.exit(" +
        QByteArray::number(exitCode) + ")\n";
    QVERIFY(WriteAll(tools.sScript, script));
    const QString target = m_home->path() + QStringLiteral("/out/cv.odt");
    QVERIFY(QDir().mkpath(QFileInfo(target).path()));
    const QByteArray old = "the CV exported last week";
    QVERIFY(WriteAll(target, old));

    const ResultOf<WordExportRun> result = RunWordExport(
        {kWordData + QStringLiteral("/preview.htm"), QStringLiteral("Arial"), target}, tools);
    QCOMPARE(result.ok, stored);
    const QStringList left =
        QDir(QFileInfo(target).path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    QCOMPARE(left, QStringList{QStringLiteral("cv.odt")});
    if (stored) {
        QVERIFY(StoredDocumentIsComplete(target).ok);
        return;
    }
    QCOMPARE(result.value.outcome, WordExportRun::ExportFailed);
    QCOMPARE(ReadAll(target), old);
    // The user hears which file could not be written.
    QVERIFY(!result.value.sStoreFailure.isEmpty());
    m_prompt->queueAnswer(Prompt::OK);
    ReportWordExportFailure(result);
    QCOMPARE(m_prompt->texts(),
             QStringList{WordTexts::CannotStore(target, result.value.sStoreFailure)});
    QCOMPARE(logLinesFor(QStringLiteral("WordExportRequested")).size(), 1);
}

void TestWord::storedDocumentIsComplete_data() {
    QTest::addColumn<QString>("make");
    QTest::addColumn<bool>("complete");

    QTest::newRow("a Word 97 file as Writer stored it") << "doc" << true;
    QTest::newRow("the same cut in half") << "doc half" << false;
    QTest::newRow("the same without its last 4 KB, cut at a sector") << "doc sectors" << false;
    QTest::newRow("only its header") << "doc header" << false;
    QTest::newRow("an empty file") << "empty" << false;
    QTest::newRow("a text file") << "text" << false;
    QTest::newRow("a zip package (.docx, .odt)") << "zip" << true;
    QTest::newRow("a zip package cut off") << "zip cut" << false;
    QTest::newRow("no file at all") << "none" << false;
}

void TestWord::storedDocumentIsComplete() {
    QFETCH(QString, make);
    QFETCH(bool, complete);
    const QString path = m_home->path() + QStringLiteral("/stored");
    if (make.startsWith(QLatin1String("doc"))) {
        if (!m_bRealWriter)
            QSKIP("LibreOffice Writer with Python-UNO is not installed");
        const QString whole = m_home->path() + QStringLiteral("/whole.doc");
        QVERIFY(RunWordExport(
                    {kWordData + QStringLiteral("/preview.htm"), QStringLiteral("Arial"), whole})
                    .ok);
        QByteArray bytes = ReadAll(whole);
        QVERIFY(bytes.size() > 8192 && bytes.size() % 512 == 0);
        if (make == QLatin1String("doc half"))
            bytes.truncate(bytes.size() / 2 + 100);
        else if (make == QLatin1String("doc sectors"))
            bytes.truncate(bytes.size() - 4096);
        else if (make == QLatin1String("doc header"))
            bytes.truncate(512);
        QVERIFY(WriteAll(path, bytes));
    } else if (make == QLatin1String("empty")) {
        QVERIFY(WriteAll(path, QByteArray()));
    } else if (make == QLatin1String("text")) {
        QVERIFY(WriteAll(path, "Ada Quillfeather, 12 Harbour Row\n"));
    } else if (make.startsWith(QLatin1String("zip"))) {
        QProcess python;
        python.start(
            QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import sys, zipfile\n"
                            "with zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
                            "    z.writestr('mimetype', 'application/x')\n"
                            "    z.writestr('content.xml', '<a>' + 'x' * 5000 + '</a>')\n"),
             path});
        QVERIFY(python.waitForFinished(30000) && python.exitCode() == 0);
        if (make == QLatin1String("zip cut")) {
            QByteArray bytes = ReadAll(path);
            QVERIFY(WriteAll(path, bytes.left(bytes.size() - 30)));
        }
    }
    const Result whole = StoredDocumentIsComplete(path);
    QCOMPARE(whole.ok, complete);
    QCOMPARE(whole.reason.isEmpty(), complete);
}

void TestWord::warmWriterIsReused() {
    if (!m_bRealWriter)
        QSKIP("LibreOffice Writer with Python-UNO is not installed");
    // Writer's own process, not its launcher.
    const auto writers = [this] {
        return ProcessesMentioning(m_home->runtimeDir()).filter(QStringLiteral("soffice.bin"));
    };
    const QString target = m_home->path() + QStringLiteral("/cv.doc");
    {
        CWarmWriter warm;
        QVERIFY(warm.Start());
        const qint64 pid = warm.ProcessId();
        QVERIFY(warm.Start()); // the one running is kept
        QCOMPARE(warm.ProcessId(), pid);
        QTRY_COMPARE_WITH_TIMEOUT(writers().size(), 1, 30000);

        // Writer restarts itself once on a fresh profile; those are the kept Writer's own.
        const QString sWarmPipe = QStringLiteral("name=") + warm.PipeName();
        for (int i = 0; i < 2; ++i) {
            QFile::remove(target);
            // No Writer of the export's own at any time of it.
            int nMost = 0;
            QTimer sampler;
            connect(&sampler, &QTimer::timeout, [&] {
                const QStringList running = writers();
                nMost = qMax(nMost, int(running.size() - running.filter(sWarmPipe).size()));
            });
            sampler.start(50);
            const ResultOf<WordExportRun> result = RunWordExport(
                {kWordData + QStringLiteral("/preview.htm"), QStringLiteral("Arial"), target},
                WordTools::Defaults(), &warm);
            sampler.stop();
            QVERIFY2(result.ok, qPrintable(result.reason));
            QVERIFY(ReadAll(target).startsWith(QByteArray::fromHex("D0CF11E0A1B11AE1")));
            QCOMPARE(nMost, 0);
            QVERIFY(warm.IsRunning());
            QCOMPARE(warm.ProcessId(), pid);
        }
        // Each export's folder is gone; the kept Writer's profile stays while it runs.
        QCOMPARE(QDir(m_home->runtimeDir()).entryList(QStringList{QStringLiteral("word-*")}),
                 QStringList());
        QCOMPARE(QDir(m_home->runtimeDir())
                     .entryList(QStringList{QStringLiteral("lo-profile-*")}, QDir::Dirs)
                     .size(),
                 1);
    }
    // Gone with it: Writer and its profile.
    QTRY_COMPARE_WITH_TIMEOUT(ProcessesMentioning(m_home->runtimeDir()), QStringList(), 10000);
    QCOMPARE(QDir(m_home->runtimeDir())
                 .entryList(QStringList{QStringLiteral("lo-profile-*")}, QDir::AllEntries),
             QStringList());
}

void TestWord::killedWriterDoesNotBreakTheNextExport() {
    if (!m_bRealWriter)
        QSKIP("LibreOffice Writer with Python-UNO is not installed");
    // A page long enough that Writer is still at it when it is killed, beside the lock file an
    // earlier killed Writer left for it.
    QString page = QString::fromUtf8(ReadAll(kWordData + QStringLiteral("/preview.htm")));
    QString longer;
    for (int i = 0; i < 2000; ++i)
        longer += QStringLiteral("To build engines that compute with care, part %1. ").arg(i);
    page.replace(QStringLiteral("To build engines that compute with care"), longer);
    const QString pagePath = m_home->path() + QStringLiteral("/cv.htm");
    QVERIFY(WriteAll(pagePath, page.toUtf8()));
    QVERIFY(WriteAll(m_home->path() + QStringLiteral("/.~lock.cv.htm#"),
                     "ada,host,host,24.12.2026 08:00,file:///tmp/lo;\n"));
    const QString target = m_home->path() + QStringLiteral("/cv.doc");
    const WordExportRequest request{pagePath, QStringLiteral("Arial"), target};

    CWarmWriter warm;
    QVERIFY(warm.Start());
    {
        CWordExport job;
        job.SetWarmWriter(&warm);
        QSignalSpy finished(&job, &CWordExport::Finished);
        QVERIFY(job.Start(request));
        // Writer has the page open once its lock file is in the export's folder.
        const auto pageOpen = [this] {
            const QStringList folders =
                QDir(m_home->runtimeDir())
                    .entryList(QStringList{QStringLiteral("word-*")}, QDir::Dirs);
            for (const QString& folder : folders)
                if (!QDir(m_home->runtimeDir() + QLatin1Char('/') + folder)
                         .entryList(QStringList{QStringLiteral(".~lock.*")},
                                    QDir::Files | QDir::Hidden)
                         .isEmpty())
                    return true;
            return false;
        };
        // (Killed sooner when no lock file shows: the case is the same.)
        const bool bOpen = QTest::qWaitFor(pageOpen, 60000);
        Q_UNUSED(bOpen);
        QVERIFY(::kill(-pid_t(warm.ProcessId()), SIGKILL) == 0);
        QVERIFY(finished.wait(30000));
        const ResultOf<WordExportRun> result =
            finished.first().first().value<ResultOf<WordExportRun>>();
        QVERIFY(!result.ok);
        QVERIFY2(result.reason.contains(QStringLiteral("ended")), qPrintable(result.reason));
        QVERIFY(!QFileInfo::exists(target));
    }
    // Its folder went with it, lock files and all.
    QCOMPARE(QDir(m_home->runtimeDir()).entryList(QStringList{QStringLiteral("word-*")}),
             QStringList());

    // The next exports store the document: on a Writer started again, and on one of their own.
    QVERIFY(warm.Start());
    ResultOf<WordExportRun> result = RunWordExport(request, WordTools::Defaults(), &warm);
    QVERIFY2(result.ok, qPrintable(result.reason));
    QVERIFY(StoredDocumentIsComplete(target).ok);
    QVERIFY(QFile::remove(target));
    result = RunWordExport(request);
    QVERIFY2(result.ok, qPrintable(result.reason));
    QVERIFY(StoredDocumentIsComplete(target).ok);
}

void TestWord::reportShowsOneMessageAndLogsOneLine_data() {
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("procedure");
    QTest::addColumn<bool>("timedOut");
    QTest::addColumn<QString>("storeFailure");

    QTest::newRow("no document: the re-install message, logged under CreateWordDoc")
        << int(WordExportRun::CreateFailed) << QStringList{WordTexts::CannotCreate()}
        << "CreateWordDoc" << false << "";
    QTest::newRow("a later step: logged under WordExportRequested, nothing shown")
        << int(WordExportRun::ExportFailed) << QStringList() << "WordExportRequested" << false
        << "";
    QTest::newRow("stored: nothing at all")
        << int(WordExportRun::Stored) << QStringList() << "" << false << "";
    QTest::newRow("not stored: the file and the reason, logged under WordExportRequested")
        << int(WordExportRun::ExportFailed)
        << QStringList{QStringLiteral(
               "Unable to export as Word document. /data/cv.doc could not be written: No space "
               "left on device. Any earlier file of that name is kept as it was.")}
        << "WordExportRequested" << false << "No space left on device";
    QTest::newRow("timed out before the document was made: told so, logged under CreateWordDoc")
        << int(WordExportRun::CreateFailed)
        << QStringList{QStringLiteral("LibreOffice Writer did not finish the Word document within "
                                      "120 seconds and was stopped. Nothing was stored; please "
                                      "try again.")}
        << "CreateWordDoc" << true << "";
    QTest::newRow("timed out later: told so, logged under WordExportRequested")
        << int(WordExportRun::ExportFailed) << QStringList{WordTexts::TimedOut(120)}
        << "WordExportRequested" << true << "";
}

void TestWord::reportShowsOneMessageAndLogsOneLine() {
    QFETCH(int, outcome);
    QFETCH(QStringList, messages);
    QFETCH(QString, procedure);
    QFETCH(bool, timedOut);
    QFETCH(QString, storeFailure);
    if (!messages.isEmpty())
        m_prompt->queueAnswer(Prompt::OK);

    ResultOf<WordExportRun> result;
    result.value.outcome = WordExportRun::Outcome(outcome);
    result.value.bTimedOut = timedOut;
    result.value.nTimeoutSeconds = 120;
    result.value.sStoreFailure = storeFailure;
    result.value.sTargetPath = QStringLiteral("/data/cv.doc");
    result.reason =
        outcome == WordExportRun::Stored ? QString() : QStringLiteral("Writer went away");
    ReportWordExportFailure(result);

    QCOMPARE(m_prompt->texts(), messages);
    QVERIFY(m_prompt->unexpected.isEmpty());
    const QStringList lines = m_home->errorLogLines();
    if (procedure.isEmpty()) {
        QCOMPARE(lines, QStringList());
    } else {
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(QStringLiteral("Module:frmMain, Procedure:") + procedure +
                                        QStringLiteral(",")),
                 qPrintable(lines.first()));
        QVERIFY(lines.first().endsWith(QStringLiteral(", Writer went away")));
    }
}

// --- The launcher ----------------------------------------------------------------------------

void TestWord::openInWriterStartsSofficeOnTheFile() {
    installFakeSoffice("exit 0\n");
    QDir::setCurrent(m_home->path());
    QCOMPARE(OpenInWriter(QStringLiteral("cv.doc")), qint64(4242));
    QCOMPARE(m_launcher->launches.size(), 1);
    const FakeLauncher::Launch& launch = m_launcher->launches.first();
    QCOMPARE(launch.kind, FakeLauncher::Launch::Start);
    QCOMPARE(launch.program, m_binDir + QStringLiteral("/soffice"));
    QCOMPARE(launch.arguments, QStringList{m_home->path() + QStringLiteral("/cv.doc")});

    m_launcher->startPid = 0;
    QCOMPARE(OpenInWriter(m_home->path() + QStringLiteral("/cv.doc")), qint64(0));

    qputenv("PATH", m_binDir.toUtf8() + "/none");
    QCOMPARE(OpenInWriter(m_home->path() + QStringLiteral("/cv.doc")), qint64(0));
    QCOMPARE(m_launcher->launches.size(), 2); // nothing to start without soffice

    QVERIFY(Launcher::OpenInTextEditor(QStringLiteral("/tmp/cv.txt")));
    QCOMPARE(m_launcher->launches.last().kind, FakeLauncher::Launch::Open);
    QCOMPARE(m_launcher->launches.last().viewer, Launcher::Viewer::TextEditor);
    QCOMPARE(m_launcher->launches.last().arguments, QStringList{QStringLiteral("/tmp/cv.txt")});
}

void TestWord::copyLocalFile_data() {
    QTest::addColumn<QString>("source"); // below the home; "" for a missing one
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("targetExists");
    QTest::addColumn<bool>("succeeds");

    QTest::newRow("a new file") << "cv.htm"
                                << "export.html" << false << true;
    QTest::newRow("an existing file is replaced") << "cv.htm"
                                                  << "export.html" << true << true;
    QTest::newRow("a name without an extension") << "cv.htm"
                                                 << "export" << false << true;
    QTest::newRow("a missing source leaves the target") << ""
                                                        << "export.html" << true << false;
    QTest::newRow("into a folder that does not exist") << "cv.htm"
                                                       << "no/such/export.html" << false << false;
    QTest::newRow("onto a folder") << "cv.htm"
                                   << "folder" << false << false;
}

void TestWord::copyLocalFile() {
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(bool, targetExists);
    QFETCH(bool, succeeds);

    const QByteArray page = "<html><body><table class=\"arial\"><tr><td>\xc3\x9c</td></tr></table>"
                            "</body></html>\n";
    const QString home = m_home->path() + QLatin1Char('/');
    QVERIFY(WriteAll(home + QStringLiteral("cv.htm"), page));
    QVERIFY(QDir().mkpath(home + QStringLiteral("folder")));
    if (targetExists)
        QVERIFY(WriteAll(home + target, "the old export"));
    const QString from = source.isEmpty() ? home + QStringLiteral("missing.htm") : home + source;

    const int result = Launcher::CopyLocalFile(from, home + target);
    QCOMPARE(result == 0, succeeds);
    if (succeeds)
        QCOMPARE(ReadAll(home + target), page);
    else if (targetExists)
        QCOMPARE(ReadAll(home + target), QByteArray("the old export"));
    QCOMPARE(m_launcher->copies.size(), 1);

    // Through the real backend too.
    Launcher::SetBackend(nullptr);
    QCOMPARE(Launcher::CopyLocalFile(from, home + target) == 0, succeeds);
    // No temporary copy is left beside the target.
    QStringList left = QDir(home).entryList(QDir::Files);
    left.removeAll(QStringLiteral("cv.htm"));
    left.removeAll(target);
    QCOMPARE(left, QStringList());
}

QTEST_GUILESS_MAIN(TestWord)
#include "tst_word.moc"
