// The command-line converter run as the program itself: each format read back, the exit codes,
// the refusal to overwrite, a failing file among good ones, and no window's start-up lines.
#include "cli/Converter.h"
#include "document/JsonResume.h"
#include "document/ProjectLook.h"
#include "export/WordPool.h"
#include "platform/XmlDocument.h"
#include "preview/CvRenderer.h"
#include "preview/StyleSheets.h"
#include "tests/common/JsonSchema.h"
#include "tests/common/LargeCv.h"
#include "tests/common/TestFiles.h"
#include "tests/common/TestHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <algorithm>
#include <functional>
#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

QString DataPath(const QString& sFile) {
    return QStringLiteral(QUILLO_TEST_DATA "/") + sFile;
}

struct Run {
    int nExit = -1;
    QString sOut;
    QStringList errLines;
};

Run Convert(const QStringList& args, const QString& sFolder, const QString& sInputFile = QString(),
            QByteArray* pOut = nullptr) {
    QProcess process;
    process.setWorkingDirectory(sFolder);
    process.setStandardInputFile(sInputFile.isEmpty() ? QProcess::nullDevice() : sInputFile);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // As on a machine without a display: the converter picks the offscreen platform itself.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(QUILLO_BINARY_DIR "/quillocv"), args);
    Run run;
    if (!process.waitForFinished(300000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.nExit = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    const QByteArray out = process.readAllStandardOutput();
    run.sOut = QString::fromLocal8Bit(out);
    if (pOut)
        *pOut = out;
    for (const QString& sLine : QString::fromLocal8Bit(process.readAllStandardError()).split('\n'))
        if (sLine.startsWith(QLatin1String("quillocv: ")))
            run.errLines << sLine;
    return run;
}

QString Tool(const char* sName) {
    return QStandardPaths::findExecutable(QLatin1String(sName));
}

QString RunTool(const QString& sTool, const QStringList& args) {
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(sTool, args);
    if (!process.waitForFinished(240000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A Writer document's text, as LibreOffice reads it back; "" when it cannot.
QString WriterText(const QString& sPath, const QString& sWork) {
    const QString sProfile = QUrl::fromLocalFile(sWork + QStringLiteral("/lo-profile")).toString();
    const QString sOut = sWork + QStringLiteral("/text");
    RunTool(Tool("soffice"),
            {QStringLiteral("-env:UserInstallation=") + sProfile, QStringLiteral("--headless"),
             QStringLiteral("--convert-to"), QStringLiteral("txt:Text (encoded):UTF8"),
             QStringLiteral("--outdir"), sOut, sPath});
    return ReadText(sOut + QLatin1Char('/') + QFileInfo(sPath).completeBaseName() +
                    QStringLiteral(".txt"));
}

XmlDocument LoadCv(const QString& sPath) {
    XmlDocument cv;
    if (!cv.load(sPath))
        qFatal("%s does not parse", qPrintable(sPath));
    return cv;
}

// Runs the program with arguments as raw bytes (QProcess passes only text), in sFolder; the exit
// code, -1 when it could not run. pError, when given, gets what it wrote on standard error.
int ConvertRaw(const QList<QByteArray>& args, const QString& sFolder,
               QByteArray* pError = nullptr) {
    QTemporaryDir errors;
    const QByteArray errorFile = QFile::encodeName(errors.filePath(QStringLiteral("stderr")));
    QList<QByteArray> all{QByteArrayLiteral(QUILLO_BINARY_DIR "/quillocv")};
    all += args;
    std::vector<char*> argv;
    for (QByteArray& arg : all)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    const QString sOld = QDir::currentPath();
    QDir::setCurrent(sFolder);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, pError ? errorFile.constData() : "/dev/null",
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    QDir::setCurrent(sOld);
    int status = 0;
    if (rc != 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    if (pError)
        *pError = ReadAll(errors.filePath(QStringLiteral("stderr")));
    return WEXITSTATUS(status);
}

bool IsFifo(const QString& sPath) {
    struct stat st {};
    return ::lstat(QFile::encodeName(sPath).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}

bool MakeFifo(const QString& sPath) {
    return ::mkfifo(QFile::encodeName(sPath).constData(), 0600) == 0;
}

} // namespace

class tst_Converter : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void commandLines_data();
    void commandLines();
    void usageErrors_data();
    void usageErrors();
    void helpAndVersion();
    void formats_data();
    void formats();
    void styleAndFont();
    void accentNames_data();
    void accentNames();
    void projectLookUnlessGiven_data();
    void projectLookUnlessGiven();
    void language_data();
    void language();
    void languageKeptByImport();
    void outputBesideInput();
    void refusesToOverwrite();
    void failingFileAmongGoodOnes();
    void jsonInputAndImport();
    void standardInputAndOutput_data();
    void standardInputAndOutput();
    void quietAndVerbose();
    void paperAndMargins_data();
    void paperAndMargins();
    void marginsThatLeaveNoRoom_data();
    void marginsThatLeaveNoRoom();
    void nodesAsOutput_data();
    void nodesAsOutput();
    void nodesAsInput_data();
    void nodesAsInput();
    void outputThatIsTheInput_data();
    void outputThatIsTheInput();
    void twoConvertersOneNewOutput();
    void twoInputsOfOneBaseName_data();
    void twoInputsOfOneBaseName();
    void nonUtf8Names_data();
    void nonUtf8Names();
    void pageOfThreeMegabytes();
    void batchWritesWhatOneAtATimeWrites();
    void wordBatchWritesWhatOneAtATimeWrites();
    void wordWritersForTheMachine_data();
    void wordWritersForTheMachine();

private:
    QString m_sFolder;
    QTemporaryDir m_dir;
    CvRenderer m_renderer;
};

void tst_Converter::initTestCase() {
    QVERIFY(m_dir.isValid());
    QVERIFY2(QFileInfo(QStringLiteral(QUILLO_BINARY_DIR "/quillocv")).isExecutable(),
             "the program is not built");
    m_renderer.LoadStoredSheets();
}

void tst_Converter::commandLines_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("converter");
    QTest::newRow("a project") << QStringList{"cv.cvp"} << false;
    QTest::newRow("nothing") << QStringList{} << false;
    QTest::newRow("an export") << QStringList{"--export", "pdf", "cv.cvp"} << true;
    QTest::newRow("an export with its value joined") << QStringList{"--export=txt", "a"} << true;
    QTest::newRow("an import") << QStringList{"--import", "a.json"} << true;
    QTest::newRow("help") << QStringList{"--help"} << true;
    QTest::newRow("version") << QStringList{"--version"} << true;
    QTest::newRow("-h") << QStringList{"-h"} << true;
    QTest::newRow("-v") << QStringList{"-v"} << true;
    QTest::newRow("a file named like an option") << QStringList{"--", "--export"} << false;
}

void tst_Converter::commandLines() {
    QFETCH(QStringList, args);
    QFETCH(bool, converter);
    QCOMPARE(IsConverterCommandLine(args), converter);
}

void tst_Converter::usageErrors_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("error");
    QTest::newRow("no format") << QStringList{"--export"} << "--export needs a value";
    QTest::newRow("unknown format")
        << QStringList{"--export", "rtf", "a.cvp"}
        << "unknown format \"rtf\"; the formats are html, txt, pdf, doc, docx, odt and json";
    QTest::newRow("no input") << QStringList{"--export", "pdf"} << "no input file";
    QTest::newRow("unknown style")
        << QStringList{"--export", "pdf", "--style", "Fancy", "a.cvp"}
        << "unknown style \"Fancy\"; the styles are Plain, Simple, Elegant, Grey1, Grey2, Italics, "
           "Modern, Classic";
    QTest::newRow("unknown font")
        << QStringList{"--export", "pdf", "--font", "Comic", "a.cvp"}
        << "unknown font \"Comic\"; the fonts are Arial, Garamond, Tahoma, Times New Roman, "
           "Verdana, Calibri, Cambria";
    QTest::newRow("unknown accent colour")
        << QStringList{"--export", "pdf", "--accent", "pink", "a.cvp"}
        << "unknown accent colour \"pink\"; the accent colours are blue, teal, green, burgundy, "
           "grey, black";
    QTest::newRow("an accent colour without its name")
        << QStringList{"--export", "pdf", "a.cvp", "--accent"} << "--accent needs a value";
    QTest::newRow("unknown language")
        << QStringList{"--export", "txt", "--language", "xx", "a.cvp"}
        << "unknown language \"xx\"; the languages are en, de, fr, es, it, nl, pt, pl";
    QTest::newRow("a language's name for its code")
        << QStringList{"--export", "txt", "--language=Deutsch", "a.cvp"}
        << "unknown language \"Deutsch\"; the languages are en, de, fr, es, it, nl, pt, pl";
    QTest::newRow("no language") << QStringList{"--export", "txt", "a.cvp", "--language"}
                                 << "--language needs a value";
    QTest::newRow("unknown option")
        << QStringList{"--export", "pdf", "--fast", "a.cvp"} << "unknown option --fast";
    QTest::newRow("two modes") << QStringList{"--export", "pdf", "--import", "a.json"}
                               << "--import and --export may be given only once";
    QTest::newRow("two outputs") << QStringList{"--export", "pdf", "-o", "x", "-o", "y", "a"}
                                 << "-o may be given only once";
    QTest::newRow("margins that are no number")
        << QStringList{"--export", "pdf", "--margins", "wide", "a.cvp"}
        << "--margins needs a number of inches, 0 or more, not \"wide\"";
    QTest::newRow("negative margins")
        << QStringList{"--export", "pdf", "--margins=-1", "a.cvp"}
        << "--margins needs a number of inches, 0 or more, not \"-1\"";
    QTest::newRow("unknown paper") << QStringList{"--export", "pdf", "--paper", "b5", "a.cvp"}
                                   << "unknown paper \"b5\"; the papers are a4 and letter";
    QTest::newRow("standard input twice") << QStringList{"--export", "txt", "-o", "out", "-", "-"}
                                          << "standard input (-) can be read only once";
    QTest::newRow("standard output for two inputs")
        << QStringList{"--export", "txt", "-o", "-", "a.cvp", "b.cvp"}
        << "-o - (standard output) takes one input only";
    QTest::newRow("standard input with no output named")
        << QStringList{"--export", "txt", "-"}
        << "standard input (-) needs -o PATH, or -o - for standard output";
    QTest::newRow("quiet and verbose")
        << QStringList{"--export", "txt", "--quiet", "--verbose", "a.cvp"}
        << "--quiet and --verbose do not go together";
    QTest::newRow("unknown input format")
        << QStringList{"--export", "txt", "--from", "xml", "-o", "-", "-"}
        << "unknown input format \"xml\"; --from takes cvp or json";
    QTest::newRow("an import from a project")
        << QStringList{"--import", "--from", "cvp", "-o", "-", "-"}
        << "--import reads JSON Resume: --from cvp does not go with it";
}

void tst_Converter::usageErrors() {
    QFETCH(QStringList, args);
    QFETCH(QString, error);
    const ParsedCommandLine parsed = ParseConverterCommandLine(args);
    QVERIFY(!parsed.ok);
    QCOMPARE(parsed.error, error);
    const Run run = Convert(args, m_dir.path());
    QCOMPARE(run.nExit, 2);
    QCOMPARE(run.errLines, QStringList{QStringLiteral("quillocv: ") + error});
}

void tst_Converter::helpAndVersion() {
    const Run help = Convert({QStringLiteral("--help")}, m_dir.path());
    QCOMPARE(help.nExit, 0);
    QCOMPARE(help.sOut, ConverterUsage());
    QVERIFY(help.sOut.contains(QLatin1String("--export FORMAT")));
    const Run version = Convert({QStringLiteral("--version")}, m_dir.path());
    QCOMPARE(version.nExit, 0);
    QCOMPARE(version.sOut, QStringLiteral("quillocv (Quillo CV - Resume) " QUILLO_VERSION "\n"));
    // The short forms say the same.
    QCOMPARE(Convert({QStringLiteral("-h")}, m_dir.path()).sOut, help.sOut);
    QCOMPARE(Convert({QStringLiteral("-v")}, m_dir.path()).sOut, version.sOut);
    // Neither is taken for a file: nothing was written beside it.
    QVERIFY(QDir(m_dir.path()).entryList(QDir::Files).isEmpty());
}

void tst_Converter::formats_data() {
    QTest::addColumn<QString>("format");
    for (const char* sFormat : {"html", "txt", "json", "pdf", "doc", "docx", "odt"})
        QTest::newRow(sFormat) << QString::fromLatin1(sFormat);
}

void tst_Converter::formats() {
    QFETCH(QString, format);
    const bool bWriter = format == "doc" || format == "docx" || format == "odt";
    if (bWriter && Tool("soffice").isEmpty())
        QSKIP("LibreOffice Writer is not installed");
    if (format == "pdf" && Tool("pdftotext").isEmpty())
        QSKIP("pdftotext is not installed");
    const QString sOut = m_dir.filePath(QStringLiteral("formats-") + format);
    // Two inputs in one run, into one folder.
    const Run run = Convert({QStringLiteral("--export"), format, QStringLiteral("-o"), sOut,
                             DataPath("full6.cvp"), DataPath("sample.cvp")},
                            m_dir.path());
    QCOMPARE(run.errLines, QStringList());
    QCOMPARE(run.nExit, 0);
    const struct {
        const char* sBase;
        const char* sName;
    } files[] = {{"full6", "Alex Q. Sample"}, {"sample", "Richard Hendriks"}};
    for (const auto& file : files) {
        const QString sInput = DataPath(QLatin1String(file.sBase) + QStringLiteral(".cvp"));
        const QString sPath = sOut + QLatin1Char('/') + file.sBase + QLatin1Char('.') + format;
        QVERIFY2(QFileInfo::exists(sPath), qPrintable(sPath));
        const QByteArray bytes = ReadAll(sPath);
        const XmlDocument cv = LoadCv(sInput);
        if (format == "html") {
            // The window's Web export copies the page the preview wrote: this one, byte for byte.
            QCOMPARE(bytes,
                     m_renderer.Render(cv, kStyles[kDefaultStylePosition].nSlot).value.toUtf8());
        } else if (format == "txt") {
            QCOMPARE(bytes, m_renderer.Text(cv).value.toUtf8());
        } else if (format == "json") {
            const QString sMissing = JsonSchemaMissing();
            if (sMissing.isEmpty()) {
                const QString sErrors = JsonSchemaErrors(sPath);
                QVERIFY2(sErrors.isEmpty(), qPrintable(sErrors));
            }
            QCOMPARE(bytes, JsonResume::Write(cv));
        } else if (format == "pdf") {
            QVERIFY(bytes.startsWith("%PDF"));
            const QString sText =
                RunTool(Tool("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), sPath,
                                            QStringLiteral("-")});
            QVERIFY2(sText.simplified().contains(QLatin1String(file.sName)), qPrintable(sText));
        } else {
            // Each in its own container: OLE for .doc, a zip for the other two.
            if (format == "doc")
                QVERIFY(bytes.startsWith(QByteArray::fromHex("d0cf11e0a1b11ae1")));
            else
                QVERIFY(bytes.startsWith("PK"));
            if (format == "odt")
                QVERIFY(bytes.contains("application/vnd.oasis.opendocument.text"));
            if (format == "docx")
                QVERIFY(bytes.contains("word/document.xml"));
            const QString sText =
                WriterText(sPath, m_dir.filePath(QStringLiteral("read-") + format));
            QVERIFY2(sText.simplified().contains(QLatin1String(file.sName), Qt::CaseInsensitive),
                     qPrintable(sText.left(400)));
        }
    }
}

void tst_Converter::styleAndFont() {
    const QString sTarget = m_dir.filePath(QStringLiteral("elegant-arial.html"));
    const Run run =
        Convert({QStringLiteral("--export"), QStringLiteral("html"), QStringLiteral("--style"),
                 QStringLiteral("elegant"), QStringLiteral("--font=Arial"), QStringLiteral("-o"),
                 sTarget, DataPath("full6.cvp")},
                m_dir.path());
    QCOMPARE(run.nExit, 0);
    QCOMPARE(ReadAll(sTarget),
             m_renderer.Render(LoadCv(DataPath("full6.cvp")), 2, QStringLiteral("Arial"))
                 .value.toUtf8());
}

void tst_Converter::accentNames_data() {
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("accent");
    QTest::newRow("none: the project's") << ""
                                         << "";
    for (const char* sName : {"blue", "teal", "green", "burgundy", "grey", "black"})
        QTest::newRow(sName) << QString::fromLatin1(sName) << QString::fromLatin1(sName);
    QTest::newRow("in other letter case") << "--accent=Teal"
                                          << "teal";
}

void tst_Converter::accentNames() {
    QFETCH(QString, given);
    QFETCH(QString, accent);
    QStringList args{QStringLiteral("--export"), QStringLiteral("pdf")};
    if (given.startsWith(QLatin1String("--")))
        args << given;
    else if (!given.isEmpty())
        args << QStringLiteral("--accent") << given;
    args << QStringLiteral("a.cvp");
    const ParsedCommandLine parsed = ParseConverterCommandLine(args);
    QVERIFY2(parsed.ok, qPrintable(parsed.error));
    QCOMPARE(parsed.options.sAccent, accent);
}

void tst_Converter::projectLookUnlessGiven_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("font"); // "": the style's own
    QTest::addColumn<QString>("accent");
    QTest::newRow("the project's own look") << QStringList{} << 3 << "Verdana"
                                            << "teal";
    QTest::newRow("a style given drops the project's font")
        << QStringList{"--style", "Elegant"} << 2 << ""
        << "teal";
    QTest::newRow("a font given") << QStringList{"--font", "Arial"} << 3 << "Arial"
                                  << "teal";
    QTest::newRow("an accent given") << QStringList{"--accent", "black"} << 3 << "Verdana"
                                     << "black";
}

void tst_Converter::projectLookUnlessGiven() {
    QFETCH(QStringList, options);
    QFETCH(int, slot);
    QFETCH(QString, font);
    QFETCH(QString, accent);
    QByteArray project = ReadAll(DataPath("sample.cvp"));
    const qsizetype nEnd = project.lastIndexOf("</cv>");
    QVERIFY(nEnd > 0);
    project.insert(nEnd, "<look style=\"Grey1\" font=\"Verdana\" accent=\"teal\"/>");
    const QString sInput = m_dir.filePath(QStringLiteral("looked.cvp"));
    QVERIFY(WriteAll(sInput, project));
    const QString sTarget = m_dir.filePath(QStringLiteral("looked.html"));
    const Run run = Convert(QStringList{QStringLiteral("--export"), QStringLiteral("html"),
                                        QStringLiteral("--force"), QStringLiteral("-o"), sTarget} +
                                options + QStringList{sInput},
                            m_dir.path());
    QCOMPARE(run.nExit, 0);
    ProjectLook look;
    look.accent = accent;
    const std::optional<QString> chosen =
        font.isEmpty() ? std::nullopt : std::optional<QString>(font);
    QCOMPARE(QString::fromUtf8(ReadAll(sTarget)),
             m_renderer.Render(LoadCv(sInput), slot, chosen, look.SheetParameters()).value);
}

void tst_Converter::language_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("heading");
    QTest::newRow("txt de") << "txt"
                            << "DE"
                            << "AUSBILDUNG:";
    QTest::newRow("html pl") << "html"
                             << "pl"
                             << "Wykształcenie";
    QTest::newRow("html en") << "html"
                             << "en"
                             << "Education";
    QTest::newRow("docx fr") << "docx"
                             << "fr"
                             << "Références";
    QTest::newRow("odt de") << "odt"
                            << "de"
                            << "Ausbildung";
}

// The headings of every output are in the language asked for, whatever the project keeps.
void tst_Converter::language() {
    QFETCH(QString, format);
    QFETCH(QString, code);
    QFETCH(QString, heading);
    const bool bWriter = format == "docx" || format == "odt";
    if (bWriter && Tool("soffice").isEmpty())
        QSKIP("LibreOffice Writer is not installed");
    const QString sTarget = m_dir.filePath(QStringLiteral("language-%1.%2").arg(code, format));
    const Run run =
        Convert({QStringLiteral("--export"), format, QStringLiteral("--language"), code,
                 QStringLiteral("-o"), sTarget, QStringLiteral("--force"), DataPath("full6.cvp")},
                m_dir.path());
    QCOMPARE(run.errLines, QStringList());
    QCOMPARE(run.nExit, 0);
    const QString sText = bWriter ? WriterText(sTarget, m_dir.filePath("read-language-" + format))
                                  : ReadText(sTarget);
    QVERIFY2(sText.contains(heading), qPrintable(sText.left(600)));
    if (code != QLatin1String("en"))
        QVERIFY2(!sText.contains(QLatin1String("Education"), Qt::CaseInsensitive),
                 qPrintable(sText.left(600)));
    if (format == "html") {
        // The page the renderer makes of the project in that language.
        XmlDocument cv = LoadCv(DataPath("full6.cvp"));
        if (code != QLatin1String("en")) {
            XmlNode look = cv.createElement(QStringLiteral("look"));
            look.setAttribute(QStringLiteral("language"), code);
            cv.documentElement().appendChild(look);
        }
        QCOMPARE(ReadAll(sTarget),
                 m_renderer.Render(cv, kStyles[kDefaultStylePosition].nSlot).value.toUtf8());
    }
}

// A project made of a JSON Resume keeps the language asked for; English is not written.
void tst_Converter::languageKeptByImport() {
    const QString sJson = m_dir.filePath(QStringLiteral("language.json"));
    QVERIFY(WriteAll(sJson, R"({"basics": {"name": "Ana Nowak"}})"));
    for (const char* sCode : {"pl", "en"}) {
        const QString sTarget = m_dir.filePath(QStringLiteral("language-%1.cvp").arg(sCode));
        const Run run = Convert({QStringLiteral("--import"), QStringLiteral("--language"),
                                 QLatin1String(sCode), QStringLiteral("-o"), sTarget, sJson},
                                m_dir.path());
        QCOMPARE(run.nExit, 0);
        const XmlDocument cv = LoadCv(sTarget);
        const XmlNode look = cv.selectSingleNode(QStringLiteral("/cv/look"));
        if (QLatin1String(sCode) == QLatin1String("en"))
            QVERIFY(!look);
        else
            QCOMPARE(look.attribute(QStringLiteral("language")), QLatin1String(sCode));
    }
}

void tst_Converter::outputBesideInput() {
    QTemporaryDir dir;
    const QString sInput = dir.filePath(QStringLiteral("my cv.cvp"));
    QVERIFY(QFile::copy(DataPath("sample.cvp"), sInput));
    const Run run =
        Convert({QStringLiteral("--export"), QStringLiteral("txt"), sInput}, dir.path());
    QCOMPARE(run.nExit, 0);
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("my cv.txt"))));
    // The window's start-up and closing lines belong to the window.
    QVERIFY(!ReadLog().contains(QLatin1String("Program starting")));
    QVERIFY(!ReadLog().contains(QLatin1String("Program closing")));
}

void tst_Converter::refusesToOverwrite() {
    QTemporaryDir dir;
    const QString sInput = dir.filePath(QStringLiteral("cv.cvp"));
    const QString sTarget = dir.filePath(QStringLiteral("cv.html"));
    QVERIFY(QFile::copy(DataPath("sample.cvp"), sInput));
    QVERIFY(WriteAll(sTarget, "an earlier page"));
    const QStringList args = {QStringLiteral("--export"), QStringLiteral("html"), sInput};
    const Run refused = Convert(args, dir.path());
    QCOMPARE(refused.nExit, 1);
    QCOMPARE(
        refused.errLines,
        QStringList{
            QStringLiteral("quillocv: %1: %2 exists; --force replaces it").arg(sInput, sTarget)});
    QCOMPARE(ReadAll(sTarget), QByteArray("an earlier page"));
    const Run forced = Convert(QStringList(args) << QStringLiteral("--force"), dir.path());
    QCOMPARE(forced.nExit, 0);
    QVERIFY(ReadAll(sTarget).startsWith("<!DOCTYPE html"));
    // An output that would be its own input is never written, forced or not.
    const QString sJson = dir.filePath(QStringLiteral("cv.json"));
    QVERIFY(WriteAll(sJson, JsonResume::Write(LoadCv(sInput))));
    const Run self = Convert(
        {QStringLiteral("--export"), QStringLiteral("json"), QStringLiteral("--force"), sJson},
        dir.path());
    QCOMPARE(self.nExit, 1);
    QCOMPARE(self.errLines.size(), 1);
    QVERIFY(self.errLines.first().endsWith(QLatin1String("would replace the input")));
}

void tst_Converter::failingFileAmongGoodOnes() {
    QTemporaryDir dir;
    const QString sGood1 = dir.filePath(QStringLiteral("a.cvp"));
    const QString sBroken = dir.filePath(QStringLiteral("b.cvp"));
    const QString sMissing = dir.filePath(QStringLiteral("c.cvp"));
    const QString sNotResume = dir.filePath(QStringLiteral("d.json"));
    const QString sGood2 = dir.filePath(QStringLiteral("e.cvp"));
    QVERIFY(QFile::copy(DataPath("sample.cvp"), sGood1));
    QVERIFY(QFile::copy(DataPath("full6.cvp"), sGood2));
    QVERIFY(WriteAll(sBroken, "<cv><personal>"));
    QVERIFY(WriteAll(sNotResume, "[1, 2, 3]"));
    const QString sOut = dir.filePath(QStringLiteral("out"));
    const Run run =
        Convert({QStringLiteral("--export"), QStringLiteral("txt"), QStringLiteral("-o"), sOut,
                 sGood1, sBroken, sMissing, sNotResume, sGood2},
                dir.path());
    QCOMPARE(run.nExit, 1);
    QCOMPARE(run.errLines.size(), 3);
    QVERIFY(run.errLines[0].startsWith(
        QStringLiteral("quillocv: %1: not a CV project: ").arg(sBroken)));
    QCOMPARE(run.errLines[1],
             QStringLiteral("quillocv: %1: the file does not exist").arg(sMissing));
    QCOMPARE(
        run.errLines[2],
        QStringLiteral("quillocv: %1: It is not a JSON Resume: its top level is not an object.")
            .arg(sNotResume));
    QCOMPARE(QDir(sOut).entryList(QDir::Files), QStringList({"a.txt", "e.txt"}));
}

void tst_Converter::jsonInputAndImport() {
    QTemporaryDir dir;
    const QString sJson = DataPath("json/sample.resume.json");
    const QString sText = dir.filePath(QStringLiteral("cv.txt"));
    const Run text = Convert(
        {QStringLiteral("--export"), QStringLiteral("txt"), QStringLiteral("-o"), sText, sJson},
        dir.path());
    QCOMPARE(text.nExit, 0);
    // What had no place is told, once, as a note and not as a failure.
    QCOMPARE(text.errLines.size(), 1);
    QVERIFY(text.errLines.first().startsWith(
        QStringLiteral("quillocv: %1: note: not imported: ").arg(sJson)));
    // Each part in words, as the window names them, not by its JSON path.
    QVERIFY2(
        text.errLines.first().contains(QStringLiteral("the web address of the personal details, ")),
        qPrintable(text.errLines.first()));
    QVERIFY2(!text.errLines.first().contains(QStringLiteral("basics.url")),
             qPrintable(text.errLines.first()));
    QVERIFY(ReadText(sText).contains(QLatin1String("Richard Hendriks"), Qt::CaseInsensitive));

    const QString sProject = dir.filePath(QStringLiteral("imported.cvp"));
    const Run import =
        Convert({QStringLiteral("--import"), QStringLiteral("-o"), sProject, sJson}, dir.path());
    QCOMPARE(import.nExit, 0);
    const XmlDocument cv = LoadCv(sProject);
    QCOMPARE(cv.documentElement().selectSingleNode(QStringLiteral("personal/name")).text(),
             QStringLiteral("Richard Hendriks"));
    QCOMPARE(cv.countElementsByTagName(QStringLiteral("skill")), 2);
}

void tst_Converter::standardInputAndOutput_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("input");  // the file given as standard input; "": none
    QTest::addColumn<QString>("output"); // the file written; "": standard output
    QTest::addColumn<QString>("expect"); // what the output holds
    const QString sProject = DataPath("sample.cvp");
    const QString sJson = DataPath("json/sample.resume.json");
    QTest::newRow("project in, text out")
        << QStringList{"--export", "txt", "-o", "-", "-"} << sProject << ""
        << "RICHARD HENDRIKS";
    QTest::newRow("project file, PDF to standard output")
        << QStringList{"--export", "pdf", "-o", "-", sProject} << ""
        << ""
        << "%PDF-";
    QTest::newRow("JSON Resume in (--from json), page to a file")
        << QStringList{"--export", "html", "--from", "json", "-o", "page.html", "-"} << sJson
        << "page.html"
        << "Richard Hendriks";
    QTest::newRow("an import from standard input to standard output")
        << QStringList{"--import", "-o", "-", "-"} << sJson << ""
        << "<name>Richard Hendriks</name>";
    QTest::newRow("into a folder: named stdin")
        << QStringList{"--export", "json", "-o", "out/", "-", sProject} << sProject
        << "out/stdin.json"
        << "\"name\": \"Richard Hendriks\"";
}

void tst_Converter::standardInputAndOutput() {
    QFETCH(QStringList, args);
    QFETCH(QString, input);
    QFETCH(QString, output);
    QFETCH(QString, expect);
    QTemporaryDir dir;
    QByteArray out;
    const Run run = Convert(args, dir.path(), input, &out);
    QCOMPARE(run.nExit, 0);
    if (output.isEmpty()) {
        QVERIFY2(out.contains(expect.toUtf8()) ||
                     QString::fromUtf8(out).contains(expect, Qt::CaseInsensitive),
                 out.left(200).constData());
        // Nothing else was written: no file named "-", no file beside the input.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
        return;
    }
    QVERIFY2(out.isEmpty(), out.left(200).constData());
    QVERIFY2(ReadText(dir.filePath(output)).contains(expect, Qt::CaseInsensitive),
             qPrintable(output));
}

// --quiet keeps failures and drops notes; --verbose adds one line for each file converted.
void tst_Converter::quietAndVerbose() {
    QTemporaryDir dir;
    const QString sJson = DataPath("json/sample.resume.json");
    const QString sMissing = dir.filePath(QStringLiteral("missing.cvp"));
    const QStringList base{QStringLiteral("--export"), QStringLiteral("txt"), QStringLiteral("-o"),
                           dir.filePath(QStringLiteral("out")) + QLatin1Char('/'),
                           QStringLiteral("--force")};
    const Run quiet =
        Convert(base + QStringList{QStringLiteral("--quiet"), sJson, sMissing}, dir.path());
    QCOMPARE(quiet.nExit, 1);
    QCOMPARE(quiet.errLines,
             QStringList{QStringLiteral("quillocv: %1: the file does not exist").arg(sMissing)});

    const Run verbose =
        Convert(base + QStringList{QStringLiteral("--verbose"), sJson, sMissing}, dir.path());
    QCOMPARE(verbose.nExit, 1);
    QCOMPARE(verbose.errLines.size(), 3);
    QVERIFY(verbose.errLines[0].startsWith(
        QStringLiteral("quillocv: %1: note: not imported: ").arg(sJson)));
    const QRegularExpression done(
        QStringLiteral("^quillocv: %1 -> %2 \\([0-9]+\\.[0-9]{2} s\\)$")
            .arg(QRegularExpression::escape(sJson), QRegularExpression::escape(dir.filePath(
                                                        QStringLiteral("out/sample.resume.txt")))));
    QVERIFY2(done.match(verbose.errLines[1]).hasMatch(), qPrintable(verbose.errLines[1]));
    QCOMPARE(verbose.errLines[2],
             QStringLiteral("quillocv: %1: the file does not exist").arg(sMissing));
}

void tst_Converter::paperAndMargins_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("size"); // pdfinfo's page size, in points
    QTest::newRow("A4") << QStringList{"--paper", "a4"} << "594.96 x 841.92 pts (A4)";
    QTest::newRow("letter, upper case")
        << QStringList{"--paper=LETTER"} << "612 x 792 pts (letter)";
    // 3.6 in leaves 1.07 in of A4's width: allowed on A4 only.
    QTest::newRow("wide margins on A4")
        << QStringList{"--paper", "a4", "--margins", "3.6"} << "594.96 x 841.92 pts (A4)";
}

void tst_Converter::paperAndMargins() {
    QFETCH(QStringList, options);
    QFETCH(QString, size);
    if (Tool("pdfinfo").isEmpty())
        QSKIP("pdfinfo is not installed");
    const QString sPdf = m_dir.filePath(QStringLiteral("paper.pdf"));
    const Run run = Convert(QStringList{"--export", "pdf", "--force", "-o", sPdf} + options +
                                QStringList{DataPath(QStringLiteral("full6.cvp"))},
                            m_dir.path());
    QCOMPARE(run.nExit, 0);
    const QString sInfo = RunTool(Tool("pdfinfo"), {sPdf});
    QVERIFY2(sInfo.contains(QStringLiteral("Page size:       ") + size), qPrintable(sInfo));
}

void tst_Converter::marginsThatLeaveNoRoom_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("refused");
    // A4 is 8.27 in wide, Letter 11 in high.
    QTest::newRow("4 + 4 in on A4") << QStringList{"--paper", "a4", "--margins", "4"} << true;
    QTest::newRow("6 in on Letter") << QStringList{"--paper", "letter", "--margins", "6"} << true;
    QTest::newRow("3.8 in on Letter")
        << QStringList{"--paper", "letter", "--margins", "3.8"} << true;
    QTest::newRow("3.6 in on A4") << QStringList{"--paper", "a4", "--margins", "3.6"} << false;
    QTest::newRow("0.5 in") << QStringList{"--margins", "0.5"} << false;
    QTest::newRow("the page set-up's own") << QStringList{"--paper", "a4"} << false;
}

void tst_Converter::marginsThatLeaveNoRoom() {
    QFETCH(QStringList, options);
    QFETCH(bool, refused);
    const QString sPdf = m_dir.filePath(QStringLiteral("margins.pdf"));
    QFile::remove(sPdf);
    const Run run = Convert(QStringList{"--export", "pdf", "-o", sPdf} + options +
                                QStringList{DataPath(QStringLiteral("full6.cvp"))},
                            m_dir.path());
    if (refused) {
        QCOMPARE(run.nExit, 1);
        QCOMPARE(run.errLines,
                 QStringList{"quillocv: the margins leave less than 1 inch of the page to print "
                             "on; choose smaller margins with --margins"});
        QVERIFY(!QFile::exists(sPdf));
    } else {
        QCOMPARE(run.nExit, 0);
        QVERIFY(QFileInfo(sPdf).size() > 0);
    }
}

void tst_Converter::nodesAsOutput_data() {
    QTest::addColumn<bool>("viaLink");
    QTest::addColumn<bool>("force");
    QTest::newRow("-o a FIFO") << false << false;
    QTest::newRow("-o a FIFO --force") << false << true;
    QTest::newRow("-o a link to a FIFO (a device's stand-in) --force") << true << true;
}

void tst_Converter::nodesAsOutput() {
    QFETCH(bool, viaLink);
    QFETCH(bool, force);
    QTemporaryDir dir;
    const QString sInput = dir.filePath(QStringLiteral("cv.cvp"));
    QVERIFY(QFile::copy(DataPath("sample.cvp"), sInput));
    const QString sFifo = dir.filePath(QStringLiteral("fifo"));
    QVERIFY(MakeFifo(sFifo));
    const QString sOutput = viaLink ? dir.filePath(QStringLiteral("link")) : sFifo;
    if (viaLink)
        QVERIFY(QFile::link(sFifo, sOutput));
    QStringList args{QStringLiteral("--export"), QStringLiteral("txt"), QStringLiteral("-o"),
                     sOutput, sInput};
    if (force)
        args << QStringLiteral("--force");
    const Run run = Convert(args, dir.path());
    QCOMPARE(run.nExit, 1);
    QCOMPARE(run.errLines,
             QStringList{QStringLiteral("quillocv: %1: %2: %3")
                             .arg(sInput, sOutput,
                                  viaLink ? QStringLiteral("it is a link to a FIFO, not to a "
                                                           "regular file")
                                          : QStringLiteral("it is a FIFO, not a regular file"))});
    QVERIFY2(IsFifo(sFifo), "the FIFO was replaced");
}

void tst_Converter::nodesAsInput_data() {
    QTest::addColumn<QString>("input"); // "fifo", "folder.cvp": made by the test
    QTest::addColumn<QString>("reason");
    QTest::newRow("a FIFO") << QStringLiteral("fifo")
                            << QStringLiteral("it is a FIFO, not a regular file");
    QTest::newRow("/dev/stdin") << QStringLiteral("/dev/stdin") << QString();
    QTest::newRow("a folder") << QStringLiteral("folder.cvp")
                              << QStringLiteral("it is a folder, not a regular file");
}

void tst_Converter::nodesAsInput() {
    QFETCH(QString, input);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QString sInput = input;
    if (input == QLatin1String("fifo")) {
        sInput = dir.filePath(QStringLiteral("cv.cvp"));
        QVERIFY(MakeFifo(sInput));
    } else if (input == QLatin1String("folder.cvp")) {
        sInput = dir.filePath(input);
        QVERIFY(QDir().mkpath(sInput));
    }
    const QString sOut = dir.filePath(QStringLiteral("out.txt"));
    const Run run = Convert(
        {QStringLiteral("--export"), QStringLiteral("txt"), QStringLiteral("-o"), sOut, sInput},
        dir.path());
    QCOMPARE(run.nExit, 1);
    QCOMPARE(run.errLines.size(), 1);
    QVERIFY2(
        run.errLines.first().startsWith(QStringLiteral("quillocv: %1: ").arg(sInput)) &&
            run.errLines.first().endsWith(QLatin1String("regular file (- reads standard input)")) &&
            run.errLines.first().contains(reason),
        qPrintable(run.errLines.first()));
    QVERIFY(!QFileInfo::exists(sOut));
}

void tst_Converter::outputThatIsTheInput_data() {
    QTest::addColumn<bool>("hardLink");
    QTest::newRow("a link to the input") << false;
    QTest::newRow("a hard link to the input") << true;
}

void tst_Converter::outputThatIsTheInput() {
    QFETCH(bool, hardLink);
    QTemporaryDir dir;
    const QString sInput = dir.filePath(QStringLiteral("cv.json"));
    const QByteArray json = JsonResume::Write(LoadCv(DataPath("sample.cvp")));
    QVERIFY(WriteAll(sInput, json));
    const QString sOutput = dir.filePath(QStringLiteral("other.json"));
    if (hardLink)
        QCOMPARE(
            ::link(QFile::encodeName(sInput).constData(), QFile::encodeName(sOutput).constData()),
            0);
    else
        QVERIFY(QFile::link(sInput, sOutput));
    const Run run = Convert({QStringLiteral("--export"), QStringLiteral("json"),
                             QStringLiteral("--force"), QStringLiteral("-o"), sOutput, sInput},
                            dir.path());
    QCOMPARE(run.nExit, 1);
    QCOMPARE(run.errLines, QStringList{QStringLiteral("quillocv: %1: the output %2 would replace "
                                                      "the input")
                                           .arg(sInput, sOutput)});
    QCOMPARE(ReadAll(sInput), json);
}

void tst_Converter::twoConvertersOneNewOutput() {
    // Without --force, of two converters making one new file, one makes it and the other is
    // refused: neither replaces the other's.
    QTemporaryDir dir;
    const QString sOne = dir.filePath(QStringLiteral("one.cvp"));
    const QString sTwo = dir.filePath(QStringLiteral("two.cvp"));
    QVERIFY(QFile::copy(DataPath("sample.cvp"), sOne));
    QVERIFY(QFile::copy(DataPath("full6.cvp"), sTwo));
    const QString sOut = dir.filePath(QStringLiteral("cv.txt"));
    QList<std::shared_ptr<QProcess>> runs;
    for (const QString& sInput : {sOne, sTwo}) {
        auto process = std::make_shared<QProcess>();
        process->setStandardInputFile(QProcess::nullDevice());
        process->start(QStringLiteral(QUILLO_BINARY_DIR "/quillocv"),
                       {QStringLiteral("--export"), QStringLiteral("txt"), QStringLiteral("-o"),
                        sOut, sInput});
        runs << process;
    }
    QList<int> codes;
    for (const auto& process : runs) {
        QVERIFY(process->waitForFinished(120000));
        codes << process->exitCode();
    }
    std::sort(codes.begin(), codes.end());
    QCOMPARE(codes, (QList<int>{0, 1}));
    const int nLoser = runs[0]->exitCode() == 1 ? 0 : 1;
    QVERIFY(QString::fromLocal8Bit(runs[nLoser]->readAllStandardError())
                .contains(QStringLiteral("%1 exists; --force replaces it").arg(sOut)));
    QVERIFY(ReadAll(sOut).size() > 0);
}

void tst_Converter::twoInputsOfOneBaseName_data() {
    QTest::addColumn<bool>("force");
    QTest::newRow("without --force") << false;
    QTest::newRow("with --force") << true;
}

void tst_Converter::twoInputsOfOneBaseName() {
    QFETCH(bool, force);
    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("a"))));
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("b"))));
    const QString sFirst = dir.filePath(QStringLiteral("a/cv.cvp"));
    const QString sSecond = dir.filePath(QStringLiteral("b/cv.cvp"));
    QVERIFY(QFile::copy(DataPath("sample.cvp"), sFirst));
    QVERIFY(QFile::copy(DataPath("full6.cvp"), sSecond));
    const QString sOut = dir.filePath(QStringLiteral("out"));
    const QString sTarget = sOut + QStringLiteral("/cv.txt");
    QStringList args{QStringLiteral("--export"),
                     QStringLiteral("txt"),
                     QStringLiteral("-o"),
                     sOut,
                     sFirst,
                     sSecond};
    if (force)
        args << QStringLiteral("--force");
    const Run run = Convert(args, dir.path());
    QCOMPARE(run.nExit, 1);
    QCOMPARE(run.errLines,
             QStringList{QStringLiteral("quillocv: %1: the output %2 was already written from "
                                        "another input")
                             .arg(sSecond, sTarget)});
    // The first input's output is kept: the text the first input alone makes.
    const QString sAlone = dir.filePath(QStringLiteral("alone.txt"));
    QCOMPARE(Convert({QStringLiteral("--export"), QStringLiteral("txt"), QStringLiteral("-o"),
                      sAlone, sFirst},
                     dir.path())
                 .nExit,
             0);
    QCOMPARE(ReadAll(sTarget), ReadAll(sAlone));
    QCOMPARE(QDir(sOut).entryList(QDir::Files), QStringList{QStringLiteral("cv.txt")});
}

void tst_Converter::pageOfThreeMegabytes() {
    if (Tool("pdftotext").isEmpty())
        QSKIP("pdftotext is not installed");
    QTemporaryDir dir;
    const QString sProject = dir.filePath(QStringLiteral("large.cvp"));
    int nFields = 0;
    QVERIFY(WriteAll(sProject, LargeCv::Project(DataPath("sample.cvp"), 68000, &nFields)));
    const QString sHtml = dir.filePath(QStringLiteral("large.html"));
    QCOMPARE(Convert({"--export", "html", "-o", sHtml, sProject}, dir.path()).nExit, 0);
    QVERIFY(QFileInfo(sHtml).size() > 3 * 1000 * 1000);
    const QString sPdf = dir.filePath(QStringLiteral("large.pdf"));
    const Run run = Convert({"--export", "pdf", "-o", sPdf, sProject}, dir.path());
    QCOMPARE(run.errLines, QStringList());
    QCOMPARE(run.nExit, 0);
    const QString sText = RunTool(Tool("pdftotext"), {"-enc", "UTF-8", sPdf, "-"});
    for (int n = 1; n <= nFields; ++n)
        QVERIFY2(sText.contains(LargeCv::EndMark(n)), qPrintable(LargeCv::EndMark(n)));
}

// A copy of a data CV under another name, in dir as sAs.
bool CopyRenamed(const QTemporaryDir& dir, const char* sSource, const QString& sName,
                 const QString& sAs) {
    XmlDocument cv = LoadCv(DataPath(QLatin1String(sSource)));
    cv.selectSingleNode(QStringLiteral("/cv/personal/name")).setText(sName);
    return cv.save(dir.filePath(sAs)).ok;
}

// Converts the inputs in one call into batch/ and one at a time into alone/, and checks both
// say the same lines in the same order, but for the times they took; inputs named b... and
// m... fail. sPdfPages, when given, is the batch's QUILLO_PDF_PAGES.
void ConvertBatchAndAlone(const QTemporaryDir& dir, const QStringList& base,
                          const QStringList& inputs, const char* sPdfPages = nullptr) {
    if (sPdfPages)
        qputenv("QUILLO_PDF_PAGES", sPdfPages);
    const Run batch = Convert(base + QStringList{"-o", "batch/"} + inputs, dir.path());
    if (sPdfPages)
        qunsetenv("QUILLO_PDF_PAGES");
    QStringList aloneLines;
    for (const QString& sInput : inputs) {
        const Run alone = Convert(base + QStringList{"-o", "alone/", sInput}, dir.path());
        QCOMPARE(alone.nExit, sInput.startsWith('b') || sInput.startsWith('m') ? 1 : 0);
        aloneLines += alone.errLines;
    }
    QCOMPARE(batch.nExit, 1);
    static const QRegularExpression time(QStringLiteral("\\([0-9.]+ s\\)$"));
    QStringList batchLines;
    for (QString sLine : batch.errLines)
        batchLines << sLine.replace(QStringLiteral(" -> batch/"), QStringLiteral(" -> alone/"))
                          .replace(time, QStringLiteral("(s)"));
    for (QString& sLine : aloneLines)
        sLine.replace(time, QStringLiteral("(s)"));
    QCOMPARE(batchLines, aloneLines);
}

void tst_Converter::batchWritesWhatOneAtATimeWrites() {
    QTemporaryDir dir;
    // Other CVs side by side, so that a page left over from the one before shows; a broken one
    // and a missing one among them.
    QVERIFY(CopyRenamed(dir, "sample.cvp", "Ann First", "a.cvp"));
    QVERIFY(WriteAll(dir.filePath("b.cvp"), "<cv><personal>"));
    QVERIFY(CopyRenamed(dir, "full6.cvp", "Cem Second", "c.cvp"));
    QVERIFY(QFile::copy(DataPath("json/sample.resume.json"), dir.filePath("d.json")));
    QVERIFY(CopyRenamed(dir, "sample.cvp", "Eve Fifth", "e.cvp"));
    QVERIFY(CopyRenamed(dir, "full6.cvp", "Fay Sixth", "f.cvp"));
    QVERIFY(CopyRenamed(dir, "sample.cvp", "Gil Seventh", "g.cvp"));
    const QStringList inputs{"a.cvp",       "b.cvp", "c.cvp", "d.json",
                             "missing.cvp", "e.cvp", "f.cvp", "g.cvp"};
    const QStringList base{"--export", "pdf", "--verbose", "--style", "Grey1"};
    // More pages at once than the inputs before the first failure, whatever the machine.
    ConvertBatchAndAlone(dir, base, inputs, "3");
    if (QTest::currentTestFailed())
        return;
    // The same files, byte for byte but for the moment each was made.
    const QStringList names = QDir(dir.filePath("batch")).entryList(QDir::Files, QDir::Name);
    QCOMPARE(names, QStringList({"a.pdf", "c.pdf", "d.pdf", "e.pdf", "f.pdf", "g.pdf"}));
    QCOMPARE(QDir(dir.filePath("alone")).entryList(QDir::Files, QDir::Name), names);
    static const QRegularExpression date(QStringLiteral("\\(D:[0-9+\\-']+\\)"));
    for (const QString& sName : names) {
        const QString sBatch =
            QString::fromLatin1(ReadAll(dir.filePath("batch/" + sName))).replace(date, "(D:)");
        const QString sAlone =
            QString::fromLatin1(ReadAll(dir.filePath("alone/" + sName))).replace(date, "(D:)");
        QVERIFY2(sBatch.startsWith(QStringLiteral("%PDF")), qPrintable(sName));
        QVERIFY2(sBatch == sAlone, qPrintable(sName));
    }
}

// One member of a zip package (a DOCX), as Python's zipfile reads it; "" when it cannot.
QByteArray ZipMember(const QString& sPath, const QString& sMember) {
    QProcess python;
    python.setStandardInputFile(QProcess::nullDevice());
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-I"), QStringLiteral("-c"),
                  QStringLiteral("import sys, zipfile\n"
                                 "sys.stdout.buffer.write(zipfile.ZipFile(sys.argv[1]).read("
                                 "sys.argv[2]))"),
                  sPath, sMember});
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        return QByteArray();
    return python.readAllStandardOutput();
}

void tst_Converter::wordBatchWritesWhatOneAtATimeWrites() {
    if (Tool("soffice").isEmpty())
        QSKIP("LibreOffice Writer is not installed");
    QTemporaryDir dir;
    // Different CVs one after another in one Writer, so that anything one document leaves for
    // the next shows; a broken and a missing one among them.
    QVERIFY(CopyRenamed(dir, "sample.cvp", "Ann First", "a.cvp"));
    QVERIFY(WriteAll(dir.filePath("b.cvp"), "<cv><personal>"));
    QVERIFY(CopyRenamed(dir, "full6.cvp", "Cem Second", "c.cvp"));
    QVERIFY(CopyRenamed(dir, "sample.cvp", "Eve Fifth", "e.cvp"));
    const QStringList inputs{"a.cvp", "b.cvp", "c.cvp", "missing.cvp", "e.cvp"};
    const QStringList base{"--export", "docx", "--verbose"};
    ConvertBatchAndAlone(dir, base, inputs);
    if (QTest::currentTestFailed())
        return;
    const QStringList names = QDir(dir.filePath("batch")).entryList(QDir::Files, QDir::Name);
    QCOMPARE(names, QStringList({"a.docx", "c.docx", "e.docx"}));
    QCOMPARE(QDir(dir.filePath("alone")).entryList(QDir::Files, QDir::Name), names);
    // Each document's text and styles as its own run makes them.
    for (const QString& sName : names)
        for (const char* sMember : {"word/document.xml", "word/styles.xml"}) {
            const QByteArray inBatch =
                ZipMember(dir.filePath("batch/" + sName), QLatin1String(sMember));
            QVERIFY2(!inBatch.isEmpty(), qPrintable(sName));
            QVERIFY2(inBatch == ZipMember(dir.filePath("alone/" + sName), QLatin1String(sMember)),
                     qPrintable(sName + QLatin1Char(' ') + QLatin1String(sMember)));
        }
    QVERIFY(ZipMember(dir.filePath("batch/c.docx"), "word/document.xml").contains("Cem Second"));
}

void tst_Converter::wordWritersForTheMachine_data() {
    QTest::addColumn<int>("cores");
    QTest::addColumn<int>("documents");
    QTest::addColumn<int>("writers");
    const int nMost = WordPool::kMostWriters;
    QTest::newRow("one core") << 1 << 10 << 1;
    QTest::newRow("two cores: one left for the program") << 2 << 10 << 1;
    QTest::newRow("four cores") << 4 << 10 << std::min(3, nMost);
    QTest::newRow("many cores, bounded") << 15 << 10 << nMost;
    QTest::newRow("no more than the documents") << 15 << 2 << std::min(2, nMost);
    QTest::newRow("one document") << 15 << 1 << 1;
    QTest::newRow("none counted") << 0 << 0 << 1;
}

void tst_Converter::wordWritersForTheMachine() {
    QFETCH(int, cores);
    QFETCH(int, documents);
    QFETCH(int, writers);
    QCOMPARE(WordPool::WritersFor(cores, documents), writers);
}

void tst_Converter::nonUtf8Names_data() {
    // Names relative to the test's folder, as bytes; "" for no -o.
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QByteArray>("made");
    QTest::newRow("text, a Latin-1 byte in -o")
        << QByteArray("txt") << QByteArray("cv.cvp") << QByteArray("caf\xe9.txt")
        << QByteArray("caf\xe9.txt");
    QTest::newRow("text, a Latin-1 byte in the input's name, the output beside it")
        << QByteArray("txt") << QByteArray("caf\xe9.cvp") << QByteArray()
        << QByteArray("caf\xe9.txt");
    QTest::newRow("text, Latin-1 bytes in both")
        << QByteArray("txt") << QByteArray("caf\xe9.cvp") << QByteArray("r\xe9sum\xe9.txt")
        << QByteArray("r\xe9sum\xe9.txt");
    QTest::newRow("text, into a folder with a Latin-1 byte")
        << QByteArray("txt") << QByteArray("caf\xe9.cvp") << QByteArray("d\xe9/")
        << QByteArray("d\xe9/caf\xe9.txt");
    QTest::newRow("text, a stray byte inside a UTF-8 name")
        << QByteArray("txt") << QByteArray("na\xc3\xafve\xff.cvp") << QByteArray()
        << QByteArray("na\xc3\xafve\xff.txt");
    QTest::newRow("PDF, a Latin-1 byte in -o")
        << QByteArray("pdf") << QByteArray("cv.cvp") << QByteArray("caf\xe9.pdf")
        << QByteArray("caf\xe9.pdf");
    QTest::newRow("PDF, a Latin-1 byte in the input's name, the output beside it")
        << QByteArray("pdf") << QByteArray("caf\xe9.cvp") << QByteArray()
        << QByteArray("caf\xe9.pdf");
}

// Every name under folder, byte for byte (QDir cannot list such a name); folders end in /.
QSet<QByteArray> NamesUnder(const QByteArray& folder) {
    QSet<QByteArray> names;
    const std::function<void(const QByteArray&)> list = [&](const QByteArray& sub) {
        if (DIR* each = ::opendir((folder + sub).constData())) {
            while (const dirent* entry = ::readdir(each)) {
                const QByteArray name(entry->d_name);
                if (name == "." || name == "..")
                    continue;
                names << sub + name + (entry->d_type == DT_DIR ? "/" : "");
                if (entry->d_type == DT_DIR)
                    list(sub + name + '/');
            }
            ::closedir(each);
        }
    };
    list(QByteArray());
    return names;
}

// The file's bytes, past QString; "" when it cannot be read.
QByteArray ReadRaw(const QByteArray& path) {
    QByteArray bytes;
    if (FILE* file = std::fopen(path.constData(), "rb")) {
        char buffer[4096];
        size_t nRead = 0;
        while ((nRead = std::fread(buffer, 1, sizeof buffer, file)) > 0)
            bytes.append(buffer, qsizetype(nRead));
        std::fclose(file);
    }
    return bytes;
}

// Removes what is under a folder byte for byte when it goes, which QTemporaryDir cannot do for
// such names.
struct RawNamesRemoved {
    QByteArray folder;
    ~RawNamesRemoved() {
        QList<QByteArray> names = NamesUnder(folder).values();
        // The longest first: a folder's files before the folder.
        std::sort(names.begin(), names.end(),
                  [](const QByteArray& a, const QByteArray& b) { return a.size() > b.size(); });
        for (const QByteArray& name : names)
            name.endsWith('/') ? ::rmdir((folder + name).constData())
                               : ::unlink((folder + name).constData());
    }
};

void tst_Converter::nonUtf8Names() {
    QFETCH(QByteArray, format);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, output);
    QFETCH(QByteArray, made);
    if (format == "pdf" && Tool("pdftotext").isEmpty())
        QSKIP("pdftotext is not installed");
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path()) + '/';
    const RawNamesRemoved removed{folder};
    const QByteArray sample = ReadAll(DataPath("sample.cvp"));
    {
        // Made byte for byte, past QString.
        FILE* file = std::fopen((folder + input).constData(), "wb");
        QVERIFY(file);
        QCOMPARE(std::fwrite(sample.constData(), 1, size_t(sample.size()), file),
                 size_t(sample.size()));
        std::fclose(file);
    }
    QList<QByteArray> args{"--export", format, "--verbose"};
    if (!output.isEmpty())
        args << "-o" << folder + output;
    args << folder + input;
    QByteArray told;
    QCOMPARE(ConvertRaw(args, dir.path(), &told), 0);
    // Told under the names as given.
    QVERIFY2(told.contains(folder + input + " -> " + folder + made), told.constData());
    // Made under the very name, and nothing under another.
    const QByteArray written = ReadRaw(folder + made);
    QVERIFY2(!written.isEmpty(), made.constData());
    if (format == "txt") {
        // What the same input under a plain name makes.
        QTemporaryDir plain;
        QVERIFY(WriteAll(plain.filePath(QStringLiteral("cv.cvp")), sample));
        QCOMPARE(Convert({QStringLiteral("--export"), QStringLiteral("txt"),
                          plain.filePath(QStringLiteral("cv.cvp"))},
                         plain.path())
                     .nExit,
                 0);
        QCOMPARE(written, ReadAll(plain.filePath(QStringLiteral("cv.txt"))));
    } else {
        QVERIFY(written.startsWith("%PDF-"));
        QTemporaryDir plain;
        const QString sCopy = plain.filePath(QStringLiteral("copy.pdf"));
        QVERIFY(WriteAll(sCopy, written));
        QVERIFY(RunTool(Tool("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), sCopy,
                                            QStringLiteral("-")})
                    .contains(QStringLiteral("Richard Hendriks")));
    }
    QSet<QByteArray> expectedNames{input, made};
    if (made.contains('/'))
        expectedNames << made.left(made.indexOf('/') + 1);
    QCOMPARE(NamesUnder(folder), expectedNames);

    // Again without --force: refused, told under the name as given, and the file kept.
    QByteArray error;
    QCOMPARE(ConvertRaw(args, dir.path(), &error), 1);
    QVERIFY2(error.contains(made + " exists; --force replaces it"), error.constData());
    QCOMPARE(ReadRaw(folder + made), written);
    args.insert(2, "--force");
    QCOMPARE(ConvertRaw(args, dir.path()), 0);
    QCOMPARE(NamesUnder(folder), expectedNames);
}

int main(int argc, char** argv) {
    // A private home for the converter's files and its error log.
    TestHome home;
    QCoreApplication app(argc, argv);
    tst_Converter test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_converter.moc"
