// The command-line converter run as the program itself: each format read back, the exit codes,
// the refusal to overwrite, a failing file among good ones, and no window's start-up lines.
#include "cli/Converter.h"
#include "document/JsonResume.h"
#include "platform/XmlDocument.h"
#include "preview/CvRenderer.h"
#include "preview/StyleSheets.h"
#include "tests/common/JsonSchema.h"
#include "tests/common/TestFiles.h"
#include "tests/common/TestHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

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
    void outputBesideInput();
    void refusesToOverwrite();
    void failingFileAmongGoodOnes();
    void jsonInputAndImport();
    void standardInputAndOutput_data();
    void standardInputAndOutput();
    void quietAndVerbose();
    void paperAndMargins_data();
    void paperAndMargins();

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
        << "unknown style \"Fancy\"; the styles are Plain, Simple, Elegant, Grey1, Grey2, Italics";
    QTest::newRow("unknown font")
        << QStringList{"--export", "pdf", "--font", "Comic", "a.cvp"}
        << "unknown font \"Comic\"; the fonts are Arial, Garamond, Tahoma, Times New Roman, "
           "Verdana";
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
    QTest::newRow("margins that leave no room on letter paper")
        << QStringList{"--export", "pdf", "--paper", "letter", "--margins", "3.8", "a.cvp"}
        << "--margins 3.8 leaves less than 1 inch of the paper to print on";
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
                     m_renderer.Render(cv, kStyles[kDefaultStylePosition].nSlot).output.toUtf8());
        } else if (format == "txt") {
            QCOMPARE(bytes, m_renderer.Text(cv).output.toUtf8());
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
                 .output.toUtf8());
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

int main(int argc, char** argv) {
    // A private home for the converter's files and its error log.
    TestHome home;
    QCoreApplication app(argc, argv);
    tst_Converter test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_converter.moc"
