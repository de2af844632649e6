// A CV turned into its pages, its text and a PDF by the renderer and the exporters alone: no
// window and no widget anywhere in the run.
#include "export/PdfExport.h"
#include "export/TextExport.h"
#include "platform/XmlDocument.h"
#include "preview/CvRenderer.h"
#include "preview/StyleSheets.h"
#include "tests/common/LargeCv.h"
#include "tests/common/OutsideTools.h"
#include "tests/common/TestFiles.h"
#include "tests/common/TestHome.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>

#include <csignal>
#include <sys/resource.h>

namespace {

const char* const kDoctype = "<!DOCTYPE html";

struct CvFile {
    const char* sFile;
    const char* sName;
};
const CvFile kFiles[] = {
    {"full6.cvp", "Alex Q. Sample"},
    {"sample.cvp", "Richard Hendriks"},
};

QString DataPath(const QString& sFile) {
    return QStringLiteral(QUILLO_TEST_DATA "/") + sFile;
}

XmlDocument LoadCv(const QString& sFile) {
    XmlDocument cv;
    if (!cv.load(DataPath(sFile)))
        qFatal("%s does not parse", qPrintable(sFile));
    return cv;
}

// The smallest left of any word on the first page, in points; -1 without pdftotext.
double PdfTextLeft(const QString& sPdf) {
    const QString sTool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (sTool.isEmpty())
        return -1;
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(sTool, {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                          QStringLiteral("-l"), QStringLiteral("1"), sPdf, QStringLiteral("-")});
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return -1;
    static const QRegularExpression word(QStringLiteral("<word xMin=\"([0-9.]+)\""));
    double nLeft = 1e9;
    auto matches = word.globalMatch(QString::fromUtf8(process.readAllStandardOutput()));
    while (matches.hasNext())
        nLeft = qMin(nLeft, matches.next().captured(1).toDouble());
    return nLeft;
}

// Files may grow no larger than nBytes while it lives, so that a save fails part-way, as on a
// full disk (permissions do not stop the root user the tests may run as).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t nBytes) {
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = nBytes;
        m_bSet = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() {
        if (m_bSet)
            setrlimit(RLIMIT_FSIZE, &m_old);
    }
    bool isSet() const { return m_bSet; }

private:
    rlimit m_old{};
    bool m_bSet = false;
};

} // namespace

class tst_Convert : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void everySheet_data();
    void everySheet();
    void textOfFullCv();
    void fontGoesOntoTheFirstTableOnly_data();
    void fontGoesOntoTheFirstTableOnly();
    void replacedSheetIsUsed();
    void sheetsThatCannotRun_data();
    void sheetsThatCannotRun();
    void templateFonts();

    void pdf_data();
    void pdf();
    void pdfOfMissingPage();
    void pdfOneJobAtATime();
    void pdfOfAPageOfThreeMegabytes_data();
    void pdfOfAPageOfThreeMegabytes();
    void pageFileOfAText_data();
    void pageFileOfAText();
    void pdfLinksKeepTheirBase();
    void textFile();
    void exportFailures_data();
    void exportFailures();

private:
    CvRenderer m_renderer;
    QTemporaryDir m_out;
};

void tst_Convert::initTestCase() {
    QVERIFY(!qobject_cast<QApplication*>(QCoreApplication::instance()));
    QVERIFY(m_out.isValid());
    m_renderer.LoadStoredSheets();
    for (int nSlot = 0; nSlot < kStoredSheetCount; ++nSlot)
        QVERIFY(!m_renderer.Sheet(nSlot).isEmpty());
    // A failed save would end the run with SIGXFSZ instead of failing the write.
    std::signal(SIGXFSZ, SIG_IGN);
}

void tst_Convert::cleanup() {
    // Nothing here may make a widget.
    QVERIFY(!qobject_cast<QApplication*>(QCoreApplication::instance()));
}

void tst_Convert::everySheet_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("slot");
    for (const CvFile& file : kFiles) {
        for (int nSlot = 0; nSlot < kStoredSheetCount; ++nSlot) {
            const QString sSheet = nSlot == kTextSheetSlot ? QStringLiteral("Text")
                                                           : QLatin1String(kStyles[nSlot].sName);
            QTest::addRow("%s %s", file.sFile, qPrintable(sSheet))
                << QString::fromLatin1(file.sFile) << QString::fromUtf8(file.sName) << nSlot;
        }
    }
}

void tst_Convert::everySheet() {
    QFETCH(QString, file);
    QFETCH(QString, name);
    QFETCH(int, slot);
    const XmlDocument cv = LoadCv(file);
    const ResultOf<QString> result = m_renderer.Render(cv, slot);
    QVERIFY2(result.ok, qPrintable(result.reason));
    QVERIFY(result.reason.isEmpty());
    // Some sheets write the name in capitals.
    QVERIFY(result.value.contains(name, Qt::CaseInsensitive));
    if (slot == kTextSheetSlot) {
        QVERIFY(!result.value.contains(QLatin1String("<table")));
        QCOMPARE(m_renderer.Text(cv).value, result.value);
    } else {
        QVERIFY2(result.value.startsWith(QLatin1String(kDoctype)),
                 qPrintable(result.value.left(100)));
        QVERIFY(result.value.contains(
            QStringLiteral("<table class=\"%1\"").arg(QLatin1String(kStyles[slot].sFontKey))));
    }
    // The compiled sheet is used again and gives the same page.
    QCOMPARE(m_renderer.Render(cv, slot).value, result.value);
}

void tst_Convert::textOfFullCv() {
    const ResultOf<QString> result = m_renderer.Text(LoadCv(QStringLiteral("full6.cvp")));
    QVERIFY2(result.ok, qPrintable(result.reason));
    const QString sExpected = ReadText(DataPath(QStringLiteral("sheets/full6.txt")));
    QVERIFY(!sExpected.isEmpty());
    QCOMPARE(result.value, sExpected);
}

void tst_Convert::fontGoesOntoTheFirstTableOnly_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("key");
    QTest::newRow("Simple in Arial") << 1 << QStringLiteral("Arial") << QStringLiteral("arial");
    QTest::newRow("Elegant in Times New Roman")
        << 2 << QStringLiteral("Times New Roman") << QStringLiteral("timesnewroman");
    QTest::newRow("Grey2 in Verdana")
        << 4 << QStringLiteral("Verdana") << QStringLiteral("verdana");
}

void tst_Convert::fontGoesOntoTheFirstTableOnly() {
    QFETCH(int, slot);
    QFETCH(QString, font);
    QFETCH(QString, key);
    const XmlDocument cv = LoadCv(QStringLiteral("full6.cvp"));
    const QString sOwn = m_renderer.Render(cv, slot).value;
    const ResultOf<QString> withFont = m_renderer.Render(cv, slot, font);
    QVERIFY2(withFont.ok, qPrintable(withFont.reason));
    QString sExpected = sOwn;
    sExpected.replace(QStringLiteral("<table class=\"%1\"").arg(kStyles[slot].sFontKey),
                      QStringLiteral("<table class=\"%1\"").arg(key));
    QCOMPARE(withFont.value, sExpected);
    // The font went onto that rendering only; the sheet's own font is still there.
    QCOMPARE(m_renderer.Render(cv, slot).value, sOwn);
    QCOMPARE(m_renderer.TemplateFontPosition(slot),
             FontPositionForKey(QLatin1String(kStyles[slot].sFontKey)));
}

void tst_Convert::replacedSheetIsUsed() {
    CvRenderer renderer;
    renderer.LoadStoredSheets();
    const XmlDocument cv = LoadCv(QStringLiteral("sample.cvp"));
    QVERIFY(renderer.Render(cv, 0).ok);
    renderer.SetSheetText(
        0, QStringLiteral("<xsl:stylesheet version=\"1.0\" "
                          "xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
                          "<xsl:output method=\"text\"/><xsl:template match=\"/\">Own: "
                          "<xsl:value-of select=\"cv/personal/name\"/></xsl:template>"
                          "</xsl:stylesheet>"));
    QCOMPARE(renderer.Render(cv, 0).value, QStringLiteral("Own: Richard Hendriks"));
    QCOMPARE(renderer.Render(cv, 0, QStringLiteral("Arial")).value,
             QStringLiteral("Own: Richard Hendriks"));
    QCOMPARE(renderer.TemplateFontPosition(0), -1);
    // The other slots are as they were.
    QCOMPARE(renderer.Render(cv, 1).value, m_renderer.Render(cv, 1).value);
}

void tst_Convert::sheetsThatCannotRun_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("text"); // null: the slot is left as it is
    QTest::addColumn<bool>("parses");
    QTest::newRow("unclosed element")
        << 2 << QStringLiteral("<xsl:stylesheet version=\"1.0\">") << false;
    QTest::newRow("emptied slot") << 3 << QStringLiteral("") << false;
    QTest::newRow("XML that is no sheet") << 4 << QStringLiteral("<cv/>") << true;
    QTest::newRow("the empty slot 7") << 7 << QString() << false;
    QTest::newRow("no such slot") << kSheetSlots << QString() << false;
}

void tst_Convert::sheetsThatCannotRun() {
    QFETCH(int, slot);
    QFETCH(QString, text);
    QFETCH(bool, parses);
    CvRenderer renderer;
    renderer.LoadStoredSheets();
    if (!text.isNull())
        renderer.SetSheetText(slot, text);
    QCOMPARE(renderer.ParseError(slot).errorCode == 0, parses);
    const ResultOf<QString> compiled = renderer.Compile(slot);
    QVERIFY(!compiled.ok);
    QVERIFY(!compiled.reason.isEmpty());
    const ResultOf<QString> result = renderer.Render(LoadCv(QStringLiteral("full6.cvp")), slot);
    QVERIFY(!result.ok);
    QCOMPARE(result.reason, compiled.reason);
    QVERIFY(result.value.isEmpty());
}

void tst_Convert::templateFonts() {
    for (int nPos = 0; nPos < kStyleCount; ++nPos) {
        const int nFont = m_renderer.TemplateFontPosition(kStyles[nPos].nSlot);
        QVERIFY(nFont >= 0);
        QCOMPARE(QLatin1String(kFonts[nFont].sName), QLatin1String(kStyles[nPos].sFontName));
    }
    QCOMPARE(m_renderer.TemplateFontPosition(kTextSheetSlot), -1);
}

void tst_Convert::pdf_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fromPageFile"); // else from the page's text
    for (const CvFile& file : kFiles) {
        for (const bool bFromFile : {false, true})
            QTest::addRow("%s from its %s", file.sFile, bFromFile ? "page file" : "page text")
                << QString::fromLatin1(file.sFile) << QString::fromUtf8(file.sName) << bFromFile;
    }
}

void tst_Convert::pdf() {
    QFETCH(QString, file);
    QFETCH(QString, name);
    QFETCH(bool, fromPageFile);
    const ResultOf<QString> page =
        m_renderer.Render(LoadCv(file), kStyles[kDefaultStylePosition].nSlot);
    QVERIFY2(page.ok, qPrintable(page.reason));
    const QString sPath = m_out.filePath(file + QStringLiteral(".pdf"));
    PageSetup::Values values;
    // Margins other than the default, so that the layout given is seen to be the one used.
    const double nMargin = fromPageFile ? 1.5 : 1.0;
    values.marginsInches = QMarginsF(nMargin, nMargin, nMargin, nMargin);
    values.printBackground = true;
    Result result;
    if (fromPageFile) {
        const QString sPage = m_out.filePath(file + QStringLiteral(".htm"));
        QVERIFY(WriteAll(sPage, page.value.toUtf8()));
        PdfExporter exporter;
        QEventLoop loop;
        QVERIFY(exporter.ExportFile(sPage, sPath, PdfOptionsFor(values), [&](const Result& done) {
            result = done;
            loop.quit();
        }));
        QVERIFY(exporter.IsBusy());
        loop.exec();
        QVERIFY(!exporter.IsBusy());
    } else {
        result = ExportPdf(page.value, QUrl::fromLocalFile(m_out.path() + "/"), sPath,
                           PdfOptionsFor(values));
    }
    QVERIFY2(result.ok, qPrintable(result.reason));
    QVERIFY(result.reason.isEmpty());
    QVERIFY(ReadAll(sPath).startsWith("%PDF"));
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext is not installed");
    QVERIFY(PdfText(sPath).simplified().contains(name));
    // The text starts at the left margin, give or take the page's own small indent.
    const double nLeft = PdfTextLeft(sPath);
    QVERIFY2(nLeft >= nMargin * 72 - 1 && nLeft < nMargin * 72 + 30,
             qPrintable(QString::number(nLeft)));
}

void tst_Convert::pdfOfMissingPage() {
    const QString sPath = m_out.filePath(QStringLiteral("missing.pdf"));
    PdfExporter exporter;
    Result result;
    result.ok = true;
    QEventLoop loop;
    QVERIFY(exporter.ExportFile(m_out.filePath(QStringLiteral("no such page.htm")), sPath,
                                PdfOptionsFor(PageSetup::Values()), [&](const Result& done) {
                                    result = done;
                                    loop.quit();
                                }));
    loop.exec();
    QVERIFY(!result.ok);
    QCOMPARE(result.reason, QStringLiteral("The page could not be loaded"));
    QVERIFY(!QFileInfo::exists(sPath));
}

void tst_Convert::pdfOneJobAtATime() {
    const QString sHtml = m_renderer.Render(LoadCv(QStringLiteral("sample.cvp")), 0).value;
    const QString sFirst = m_out.filePath(QStringLiteral("first.pdf"));
    const QString sSecond = m_out.filePath(QStringLiteral("second.pdf"));
    PdfExporter exporter;
    QWebEnginePage page;
    int nDone = 0;
    Result result;
    QEventLoop loop;
    const auto done = [&](const Result& ended) {
        ++nDone;
        result = ended;
        loop.quit();
    };
    const PdfOptions options = PdfOptionsFor(PageSetup::Values());
    QVERIFY(exporter.ExportHtml(sHtml, QUrl(), sFirst, options, done));
    // A second job while the first runs is refused and never reported.
    QVERIFY(!exporter.ExportHtml(sHtml, QUrl(), sSecond, options, done));
    QVERIFY(!exporter.ExportPage(&page, sSecond, options, done));
    QVERIFY(!exporter.ExportFile(sFirst, sSecond, options, done));
    loop.exec();
    QTest::qWait(100);
    QCOMPARE(nDone, 1);
    QVERIFY2(result.ok, qPrintable(result.reason));
    QVERIFY(ReadAll(sFirst).startsWith("%PDF"));
    QVERIFY(!QFileInfo::exists(sSecond));
    // And without a page there is nothing to start.
    QVERIFY(!exporter.ExportPage(nullptr, sSecond, options, done));
}

void tst_Convert::pdfOfAPageOfThreeMegabytes_data() {
    QTest::addColumn<bool>("handedOver"); // else written to a file
    QTest::newRow("exported into a file") << false;
    QTest::newRow("made and handed over, as the print preview takes it") << true;
}

void tst_Convert::pdfOfAPageOfThreeMegabytes() {
    QFETCH(bool, handedOver);
    int nFields = 0;
    XmlDocument cv;
    QVERIFY(cv.loadXML(LargeCv::Project(DataPath(QStringLiteral("sample.cvp")), 68000, &nFields)));
    const ResultOf<QString> page = m_renderer.Render(cv, kStyles[kDefaultStylePosition].nSlot);
    QVERIFY2(page.ok, qPrintable(page.reason));
    // Beyond what the engine takes as a text.
    QVERIFY(page.value.toUtf8().size() > 3 * 1000 * 1000);
    const QString sPath = m_out.filePath(QStringLiteral("large.pdf"));
    const PdfOptions options = PdfOptionsFor(PageSetup::Values());
    Result result;
    if (handedOver) {
        PdfExporter exporter;
        QEventLoop loop;
        QByteArray made;
        QVERIFY(exporter.MakeHtml(page.value, QUrl(), options,
                                  [&](const QByteArray& pdf, const Result& ended) {
                                      made = pdf;
                                      result = ended;
                                      loop.quit();
                                  }));
        loop.exec();
        QVERIFY(WriteAll(sPath, made));
    } else {
        result = ExportPdf(page.value, QUrl::fromLocalFile(m_out.path() + "/"), sPath, options);
    }
    QVERIFY2(result.ok, qPrintable(result.reason));
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext is not installed");
    // All of the page is there, to the end of its last field.
    const QString sText = PdfText(sPath);
    for (int n = 1; n <= nFields; ++n)
        QVERIFY2(sText.contains(LargeCv::EndMark(n)), qPrintable(LargeCv::EndMark(n)));
}

void tst_Convert::pageFileOfAText_data() {
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("page"); // the file's text after its mark of UTF-8

    const QString sBase = QStringLiteral("<base href=\"file:///cv/my%20folder/\">");
    QTest::newRow("the base goes into the head")
        << "<!DOCTYPE html><html><HEAD lang=\"en\"><title>t</title></head></html>"
        << "file:///cv/my folder/"
        << "<!DOCTYPE html><html><HEAD lang=\"en\">" + sBase + "<title>t</title></head></html>";
    QTest::newRow("without a head, after the document type")
        << "<!DOCTYPE html><p>é</p>"
        << "file:///cv/my folder/"
        << "<!DOCTYPE html>" + sBase + "<p>é</p>";
    QTest::newRow("without either, at the start") << "<p>x</p>"
                                                  << "file:///cv/my folder/" << sBase + "<p>x</p>";
    QTest::newRow("no base given, none put in") << "<html><head></head></html>"
                                                << ""
                                                << "<html><head></head></html>";
    QTest::newRow("a mark of its own is not doubled") << QString(QChar(0xFEFF)) + "<p>x</p>"
                                                      << ""
                                                      << "<p>x</p>";
    QTest::newRow("quotes in the base stay inside it") << "<p>x</p>"
                                                       << "file:///a\"b/"
                                                       << "<base href=\"file:///a%22b/\"><p>x</p>";
}

void tst_Convert::pageFileOfAText() {
    QFETCH(QString, html);
    QFETCH(QString, base);
    QFETCH(QString, page);
    const QByteArray bytes = PdfPageFileBytes(html, base.isEmpty() ? QUrl() : QUrl(base));
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    QCOMPARE(QString::fromUtf8(bytes.mid(3)), page);
}

void tst_Convert::pdfLinksKeepTheirBase() {
    // A link relative to the page goes where it would from the CV's own folder.
    const QString sHtml = QStringLiteral("<html><head></head><body><p><a href=\"other.html\">"
                                         "the other page</a></p></body></html>");
    const QString sPath = m_out.filePath(QStringLiteral("link.pdf"));
    const QUrl base = QUrl::fromLocalFile(m_out.path() + QStringLiteral("/"));
    const Result result = ExportPdf(sHtml, base, sPath, PdfOptionsFor(PageSetup::Values()));
    QVERIFY2(result.ok, qPrintable(result.reason));
    QVERIFY(ReadAll(sPath).contains(
        base.resolved(QUrl(QStringLiteral("other.html"))).toString(QUrl::FullyEncoded).toUtf8()));
}

void tst_Convert::textFile() {
    const ResultOf<QString> text = m_renderer.Text(LoadCv(QStringLiteral("full6.cvp")));
    QVERIFY(text.ok);
    const QString sPath = m_out.filePath(QStringLiteral("full6.txt"));
    QVERIFY(WriteAll(sPath, "an earlier export"));
    const Result result = SaveTextExport(sPath, text.value);
    QVERIFY2(result.ok, qPrintable(result.reason));
    QCOMPARE(ReadAll(sPath), ReadAll(DataPath(QStringLiteral("sheets/full6.txt"))));
}

void tst_Convert::exportFailures_data() {
    QTest::addColumn<bool>("pdf");
    QTest::addColumn<bool>("missingFolder"); // else: the disk fills part-way
    QTest::newRow("text into a missing folder") << false << true;
    QTest::newRow("text onto a full disk") << false << false;
    QTest::newRow("PDF into a missing folder") << true << true;
    QTest::newRow("PDF onto a full disk") << true << false;
}

void tst_Convert::exportFailures() {
    QFETCH(bool, pdf);
    QFETCH(bool, missingFolder);
    const XmlDocument cv = LoadCv(QStringLiteral("full6.cvp"));
    const QString sOutput = pdf ? m_renderer.Render(cv, 1).value : m_renderer.Text(cv).value;
    const QString sName = pdf ? QStringLiteral("cv.pdf") : QStringLiteral("cv.txt");
    const QString sPath = missingFolder ? m_out.filePath(QStringLiteral("no such folder/") + sName)
                                        : m_out.filePath(QStringLiteral("kept-") + sName);
    const QByteArray old("the earlier file");
    if (!missingFolder)
        QVERIFY(WriteAll(sPath, old));

    // The page is loaded first: the limit below is for the export's own file only.
    QWebEnginePage page;
    if (pdf) {
        QSignalSpy loaded(&page, &QWebEnginePage::loadFinished);
        page.setHtml(sOutput);
        QVERIFY(loaded.wait(30000));
        QVERIFY(loaded.first().first().toBool());
    }
    const auto exportNow = [&] {
        if (!pdf)
            return SaveTextExport(sPath, sOutput);
        PdfExporter exporter;
        Result ended;
        QEventLoop loop;
        const bool bStarted = exporter.ExportPage(&page, sPath, PdfOptionsFor(PageSetup::Values()),
                                                  [&](const Result& done) {
                                                      ended = done;
                                                      loop.quit();
                                                  });
        if (bStarted)
            loop.exec();
        return ended;
    };
    Result result;
    if (missingFolder) {
        result = exportNow();
    } else {
        // Room for the earlier file but not for the new one (a PDF of a page is far larger).
        FileSizeLimit limit(old.size() + 64);
        QVERIFY(limit.isSet());
        QVERIFY(pdf || sOutput.toUtf8().size() > old.size() + 64);
        result = exportNow();
    }
    QVERIFY(!result.ok);
    QVERIFY2(result.reason.startsWith(sPath + QStringLiteral(": ")), qPrintable(result.reason));
    QVERIFY(result.reason.size() > sPath.size() + 2);
    if (missingFolder) {
        QVERIFY(!QFileInfo::exists(sPath));
    } else {
        QCOMPARE(ReadAll(sPath), old);
        // No half-written copy is left beside it.
        QCOMPARE(QDir(m_out.path())
                     .entryList({QStringLiteral("kept-") + sName + QLatin1Char('*')}, QDir::Files),
                 QStringList{QStringLiteral("kept-") + sName});
    }
}

int main(int argc, char** argv) {
    // A private home for the web engine's files, made before anything reads the environment.
    TestHome home;
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // A GUI application without widgets: the web engine needs no more.
    QGuiApplication app(argc, argv);
    tst_Convert test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_convert.moc"
