// The Word document of each style's page, made by the real Writer and read back with it: text
// sizes as in the preview, cells' text at the top, gaps between fields, full-width bands.
#include "document/ProjectLook.h"
#include "export/WordExport.h"
#include "platform/XmlDocument.h"
#include "preview/CvRenderer.h"
#include "preview/StyleSheets.h"
#include "tests/common/ExportDriver.h"
#include "tests/common/OutsideTools.h"
#include "tests/common/TestFiles.h"
#include "tests/common/TestHome.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace ExportDriver;

namespace {

const QString kFull6 = QStringLiteral(QUILLO_TEST_DATA "/full6.cvp");
const QString kReadBack = QStringLiteral(QUILLO_TEST_DATA "/word/readback.py");
constexpr int kWriterTimeout = 120000;
// com.sun.star.text.VertOrientation
constexpr int kTop = 1;
constexpr int kCentre = 2;

// The page of a style as the preview makes it, in the font given ("" keeps the style's own);
// pAddress: the first address line put in its place.
QString StylePage(int nSlot, const QString& sFontKey, const QString* pAddress = nullptr) {
    XmlDocument cv;
    XmlDocument sheet;
    if (!cv.load(kFull6) || !sheet.loadXML(SheetText(nSlot)))
        return QString();
    if (pAddress)
        cv.elementByTagName(QStringLiteral("address1"), 0).setText(*pAddress);
    if (!sFontKey.isEmpty())
        sheet.selectSingleNode(QStringLiteral("//table"))
            .setAttribute(QStringLiteral("class"), sFontKey);
    XslTemplate xsl;
    if (!xsl.compile(sheet))
        return QString();
    bool bOk = false;
    const QString sOut = xsl.transform(cv, &bOk);
    return bOk ? sOut : QString();
}

// One paragraph of the document as Writer reads it back.
struct Paragraph {
    QString sTable; // "" in the body
    QString sCell;  // "" in the body
    int nVAlign = 0;
    qint64 nParaBack = -1;
    qint64 nCellBack = -1;
    int nWritingMode = 0; // com.sun.star.text.WritingMode2: 1 right to left
    QString sStyle;       // the paragraph style
    bool bKeepWithNext = false;
    QString sText;
    QList<double> sizes; // of each run, in the runs' order
    QList<double> weights;
    QList<qint64> colours; // -1: the automatic colour
    QStringList runs;
    // The paragraph's and its cell's top and bottom rules: each [outer, inner, gap] in 1/100 mm.
    QList<QJsonArray> rules;
};

// The page of full6.cvp in the style of slot nSlot as the preview draws it, with the accent colour
// named (none: the default).
QString LookPage(int nSlot, const QString& sAccent) {
    XmlDocument cv;
    if (!cv.load(kFull6))
        return QString();
    ProjectLook look = ProjectLook::Read(cv);
    look.accent = sAccent;
    ProjectLook::Write(cv, look);
    CvRenderer renderer;
    renderer.LoadStoredSheets();
    return renderer.Render(cv, nSlot, std::nullopt, ProjectLook::Read(cv).SheetParameters()).value;
}

} // namespace

class tst_WordPaper : public QObject {
    Q_OBJECT

private:
    bool m_bRealWriter = false;
    std::unique_ptr<TestHome> m_home;

    // The Word document of sHtml in sFont, as the Word export stores it; "" when it failed.
    QString MakeDocument(const QString& sHtml, const QString& sFont,
                         const WordExportRequest& extra = {}) {
        const QString sPage = m_home->tmpDir() + QStringLiteral("/cv-word.htm");
        const QString sDoc = m_home->tmpDir() + QStringLiteral("/cv.doc");
        if (!WriteAll(sPage, sHtml.toUtf8()))
            return QString();
        CWordExport exporter;
        QSignalSpy finished(&exporter, &CWordExport::Finished);
        WordExportRequest request;
        request.sPagePath = sPage;
        request.sFontName = sFont;
        request.sTargetPath = sDoc;
        request.sTitle = extra.sTitle;
        request.marginsInches = extra.marginsInches;
        if (!exporter.Start(request) || !finished.wait(kWriterTimeout))
            return QString();
        const auto result = finished.first().first().value<ResultOf<WordExportRun>>();
        if (!result.ok) {
            qWarning("%s", qPrintable(result.reason));
            return QString();
        }
        return sDoc;
    }

    QList<Paragraph> ReadBack(const QString& sDoc) {
        const QByteArray out = Run(QStringLiteral("/usr/bin/python3"),
                                   {kReadBack, FindSoffice(),
                                    m_home->cacheDir() + QStringLiteral("/readback-profile"), sDoc},
                                   kWriterTimeout);
        QList<Paragraph> paragraphs;
        for (const QByteArray& line : out.split('\n')) {
            if (line.trimmed().isEmpty())
                continue;
            const QJsonObject record = QJsonDocument::fromJson(line).object();
            Paragraph paragraph;
            paragraph.sTable = record.value(QStringLiteral("table")).toString();
            paragraph.sCell = record.value(QStringLiteral("cell")).toString();
            for (const char* sKey : {"rules", "cellRules"})
                for (const QJsonValue& rule : record.value(QLatin1String(sKey)).toArray())
                    paragraph.rules << rule.toArray();
            paragraph.nVAlign = record.value(QStringLiteral("valign")).toInt();
            paragraph.nParaBack = qint64(record.value(QStringLiteral("paraBack")).toDouble());
            paragraph.nCellBack = qint64(record.value(QStringLiteral("cellBack")).toDouble(-1));
            paragraph.nWritingMode = record.value(QStringLiteral("writingMode")).toInt();
            paragraph.sStyle = record.value(QStringLiteral("style")).toString();
            paragraph.bKeepWithNext = record.value(QStringLiteral("keep")).toBool();
            for (const QJsonValue& run : record.value(QStringLiteral("runs")).toArray()) {
                const QJsonArray parts = run.toArray();
                paragraph.runs << parts.at(0).toString();
                paragraph.sText += parts.at(0).toString();
                paragraph.sizes << parts.at(1).toDouble();
                paragraph.weights << parts.at(2).toDouble();
                paragraph.colours << qint64(parts.at(3).toDouble(-1));
            }
            paragraphs << paragraph;
        }
        return paragraphs;
    }

    // The name as Heading 1 and the sections' headings as Heading 2, each kept with what follows.
    static void CheckHeadings(const QList<Paragraph>& paragraphs, const QString& sHeading) {
        QStringList level1, level2;
        for (const Paragraph& paragraph : paragraphs) {
            if (paragraph.sStyle == QLatin1String("Heading 1"))
                level1 << paragraph.sText;
            else if (paragraph.sStyle == QLatin1String("Heading 2"))
                level2 << paragraph.sText;
            else
                continue;
            QVERIFY2(paragraph.bKeepWithNext, qPrintable(paragraph.sText));
        }
        QCOMPARE(level1.size(), 1);
        QVERIFY2(level1.first().contains(QStringLiteral("Alex Q. Sample"), Qt::CaseInsensitive),
                 qPrintable(level1.first()));
        QVERIFY2(level2.filter(sHeading, Qt::CaseInsensitive).size() == 1,
                 qPrintable(level2.join(QLatin1Char('|'))));
        for (const char* sSection : {"Skills", "Education", "Interests", "Referees"})
            QVERIFY2(!level2.filter(QLatin1String(sSection), Qt::CaseInsensitive).isEmpty(),
                     qPrintable(level2.join(QLatin1Char('|'))));
    }

    // The text of each page of the PDF, from the first.
    static QStringList PageTexts(const QString& sPdf) {
        QStringList pages;
        for (int nPage = 1; nPage <= 20; ++nPage) {
            const QByteArray text =
                Run(QStringLiteral("pdftotext"),
                    {QStringLiteral("-f"), QString::number(nPage), QStringLiteral("-l"),
                     QString::number(nPage), sPdf, QStringLiteral("-")});
            if (text.trimmed().isEmpty())
                break;
            // Lines joined: a phrase may wrap at the column's edge.
            pages << QString::fromUtf8(text).simplified();
        }
        return pages;
    }
    // The page (from 0) whose text holds sText, or -1.
    static int PageOf(const QStringList& pages, const QString& sText) {
        for (int n = 0; n < pages.size(); ++n)
            if (pages[n].contains(sText, Qt::CaseInsensitive))
                return n;
        return -1;
    }

    // The size of the run holding sText, and the paragraph it is in; 0 when there is none.
    static double SizeOf(const QList<Paragraph>& paragraphs, const QString& sText,
                         const Paragraph** ppFound = nullptr) {
        for (const Paragraph& paragraph : paragraphs) {
            for (int i = 0; i < paragraph.runs.size(); ++i) {
                if (paragraph.runs[i].contains(sText, Qt::CaseInsensitive)) {
                    if (ppFound)
                        *ppFound = &paragraph;
                    return paragraph.sizes[i];
                }
            }
        }
        return 0;
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void documentLooksLikeThePreview_data();
    void documentLooksLikeThePreview();
    void stylesForPaper_data();
    void stylesForPaper();
    void nameMarginsAndDirection_data();
    void nameMarginsAndDirection();
    void bandsAndRulesInEveryFormat_data();
    void bandsAndRulesInEveryFormat();
};

void tst_WordPaper::initTestCase() {
    m_bRealWriter = RealWriterAvailable();
}

void tst_WordPaper::init() {
    m_home = std::make_unique<TestHome>();
    QVERIFY(m_home->isValid());
}

void tst_WordPaper::cleanup() {
    m_home.reset();
}

void tst_WordPaper::documentLooksLikeThePreview_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("font"); // "" the style's own
    QTest::addColumn<double>("body");  // the preview's text size
    QTest::addColumn<QString>("heading");
    QTest::addColumn<double>("headingSize"); // 0: the style has no heading of its own size
    QTest::addColumn<QString>("gap");        // a pattern for two fields with a gap between; "" none

    QTest::newRow("Plain") << 0 << "" << 10.0 << "OBJECTIVE:" << 10.0
                           << "Work:0117 496 0123[\u00a0 ]{3}Home:0117 496 0000";
    QTest::newRow("Simple") << 1 << "" << 10.0 << "Objective" << 12.0
                            << "Work:0117 496 0123[\u00a0 ]{2,}Home:0117 496 0000";
    QTest::newRow("Elegant") << 2 << "" << 12.0 << "Alex Q. Sample" << 21.0
                             << "Home Phone:0117 496 0000[\u00a0 ]{4,}Work Phone:";
    QTest::newRow("Grey1") << 3 << "" << 10.0 << "Professional Experience" << 10.0 << "";
    // Verdana's text is smaller: the headings are not.
    QTest::newRow("Grey1 in Verdana")
        << 3 << "Verdana" << 8.0 << "Professional Experience" << 10.0 << "";
    QTest::newRow("Grey2") << 4 << "" << 10.0 << "Skills" << 12.0 << "";
    QTest::newRow("Italics") << 5 << "" << 10.0 << "Objective" << 16.0 << "";
}

void tst_WordPaper::documentLooksLikeThePreview() {
    if (!m_bRealWriter)
        QSKIP("LibreOffice Writer with Python-UNO is not installed");
    QFETCH(int, slot);
    QFETCH(QString, font);
    QFETCH(double, body);
    QFETCH(QString, heading);
    QFETCH(double, headingSize);
    QFETCH(QString, gap);
    const QString sFont = font.isEmpty() ? QLatin1String(kStyles[slot].sFontName) : font;
    WordExportRequest titled;
    titled.sTitle = QStringLiteral("Alex Q. Sample");
    const QString sDoc =
        MakeDocument(StylePage(slot, font.isEmpty() ? QString() : FontKey(font)), sFont, titled);
    QVERIFY(!sDoc.isEmpty());
    const QList<Paragraph> paragraphs = ReadBack(sDoc);
    QVERIFY2(paragraphs.size() > 20, "the document could not be read back");

    // The text is in the preview's size, the headings in theirs.
    for (const char* sBody : {"Left for the role at entry 2.", "Worked with Alex for 3 years.",
                              "References are available on request."})
        QCOMPARE(SizeOf(paragraphs, QLatin1String(sBody)), body);
    const Paragraph* pHeading = nullptr;
    QCOMPARE(SizeOf(paragraphs, heading, &pHeading), headingSize);
    QVERIFY(pHeading);

    // A heading stands at the top of its cell, beside the top of its entry, as every cell of a
    // style whose rows are top-aligned.
    if (slot != 0) {
        QCOMPARE(pHeading->nVAlign, kTop);
        for (const Paragraph& paragraph : paragraphs)
            QVERIFY2(paragraph.sCell.isEmpty() || paragraph.nVAlign != kCentre,
                     qPrintable(paragraph.sCell + QLatin1Char(' ') + paragraph.sText));
    }

    // Fields on one line keep their gap.
    if (!gap.isEmpty()) {
        const QRegularExpression gapped(gap);
        bool bFound = false;
        for (const Paragraph& paragraph : paragraphs)
            bFound = bFound || gapped.match(paragraph.sText).hasMatch();
        QVERIFY2(bFound, qPrintable(gap));
    }

    // Grey1's heading band spans its cell: a background of the paragraph, not of the letters.
    if (slot == 3) {
        QCOMPARE(pHeading->nParaBack, qint64(0xCCCCCC));
        const Paragraph* pName = nullptr;
        SizeOf(paragraphs, QStringLiteral("Alex Q. Sample"), &pName);
        QVERIFY(pName);
        QVERIFY(pName->nCellBack == 0xCCCCCC || pName->nParaBack == 0xCCCCCC);
    }

    // Real headings: the name and the sections' headings, each kept with what follows it.
    CheckHeadings(paragraphs, QStringLiteral("Objective"));
    // Plain's headings are the first lines of their entries: each becomes a paragraph of its own,
    // in the page's size and weight, and the entry's text stays out of it.
    if (slot == 0) {
        for (const Paragraph& paragraph : paragraphs) {
            if (paragraph.sStyle != QLatin1String("Heading 2"))
                continue;
            QVERIFY2(paragraph.sText.trimmed().endsWith(QLatin1Char(':')),
                     qPrintable(paragraph.sText));
            for (int i = 0; i < paragraph.runs.size(); ++i) {
                QCOMPARE(paragraph.sizes[i], body);
                QVERIFY2(paragraph.weights[i] < 150, qPrintable(paragraph.runs[i]));
            }
        }
    }

    // Laid out, the CV starts on page one and every entry is there.
    const QString sOut = m_home->cacheDir() + QStringLiteral("/pdf");
    Run(FindSoffice(),
        {QStringLiteral("-env:UserInstallation=") +
             QUrl::fromLocalFile(m_home->cacheDir() + QStringLiteral("/convert-profile"))
                 .toString(),
         QStringLiteral("--headless"), QStringLiteral("--norestore"),
         QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"), sOut,
         sDoc},
        kWriterTimeout);
    const QString sPdf = sOut + QStringLiteral("/cv.pdf");
    if (!HavePoppler())
        return;
    const QString sFirst =
        QString::fromUtf8(Run(QStringLiteral("pdftotext"),
                              {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                               QStringLiteral("1"), sPdf, QStringLiteral("-")}));
    QVERIFY2(sFirst.contains(QStringLiteral("Alex Q. Sample"), Qt::CaseInsensitive),
             qPrintable(sFirst.left(200)));
    const QString sAll = PdfText(sPdf);
    for (int i = 1; i <= 6; ++i)
        QVERIFY(sAll.contains(QStringLiteral("Referee Number %1").arg(i), Qt::CaseInsensitive));
    // No entry is split across two pages, and no heading ends a page: each section's heading
    // stands on the page of its first entry.
    if (slot != 0) {
        const QStringList pages = PageTexts(sPdf);
        static const char* const employers[] = {"Acme Ltd",     "Globex Ltd", "Initech Ltd",
                                                "Umbrella Ltd", "Hooli Ltd",  "Vandelay Ltd"};
        for (int i = 1; i <= 6; ++i) {
            const int nEmployer = PageOf(pages, QLatin1String(employers[i - 1]));
            QVERIFY(nEmployer >= 0);
            QCOMPARE(PageOf(pages, QStringLiteral("mentored %1 engineers").arg(i + 1)), nEmployer);
            const int nReferee = PageOf(pages, QStringLiteral("Referee Number %1").arg(i));
            QCOMPARE(PageOf(pages, QStringLiteral("Worked with Alex for %1 years").arg(i + 1)),
                     nReferee);
        }
        QCOMPARE(PageOf(pages, QStringLiteral("Referees")),
                 PageOf(pages, QStringLiteral("Referee Number 1")));
    }
    const QString sKeep = qEnvironmentVariable("QUILLO_PAPER_OUT");
    if (!sKeep.isEmpty()) {
        const QString sName = QStringLiteral("%1/word-%2%3").arg(sKeep, kStyles[slot].sName, font);
        QFile::remove(sName + QStringLiteral(".pdf"));
        QFile::copy(sPdf, sName + QStringLiteral(".pdf"));
    }
}

void tst_WordPaper::stylesForPaper_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("accent"); // "" the default
    QTest::addColumn<qint64>("colour");  // the name's and the headings' on the PDF's page
    QTest::addColumn<QString>("font");
    QTest::newRow("Modern") << kModernSheetSlot << "" << qint64(0x1f5c99) << "Calibri";
    QTest::newRow("Modern, teal") << kModernSheetSlot << "teal" << qint64(0x00727a) << "Calibri";
    QTest::newRow("Classic") << kClassicSheetSlot << "" << qint64(0x000000) << "Cambria";
}

// Modern's and Classic's documents: the name as Heading 1 and the sections' headings as Heading 2,
// kept with what follows, in the PDF's colour (Modern's accent, Classic's black), the name as
// the document's title and author.
void tst_WordPaper::stylesForPaper() {
    if (!m_bRealWriter)
        QSKIP("LibreOffice Writer with Python-UNO is not installed");
    QFETCH(int, slot);
    QFETCH(QString, accent);
    QFETCH(qint64, colour);
    QFETCH(QString, font);
    WordExportRequest titled;
    titled.sTitle = QStringLiteral("Alex Q. Sample");
    const QString sDoc = MakeDocument(LookPage(slot, accent), font, titled);
    QVERIFY(!sDoc.isEmpty());
    const QList<Paragraph> paragraphs = ReadBack(sDoc);
    QVERIFY2(paragraphs.size() > 20, "the document could not be read back");
    CheckHeadings(paragraphs, QStringLiteral("Objective"));
    int nHeadings = 0;
    for (const Paragraph& paragraph : paragraphs) {
        if (!paragraph.sStyle.startsWith(QLatin1String("Heading ")))
            continue;
        ++nHeadings;
        for (int i = 0; i < paragraph.runs.size(); ++i) {
            // Black may be written as the automatic colour, which draws black.
            const qint64 nColour =
                paragraph.colours[i] == -1 && colour == 0 ? 0 : paragraph.colours[i];
            QVERIFY2(
                nColour == colour,
                qPrintable(QStringLiteral("%1: %2").arg(paragraph.runs[i]).arg(nColour, 0, 16)));
        }
    }
    QVERIFY(nHeadings >= 5);
    const QJsonObject info =
        QJsonDocument::fromJson(
            Run(QStringLiteral("/usr/bin/python3"),
                {kReadBack, FindSoffice(), m_home->cacheDir() + QStringLiteral("/readback-profile"),
                 sDoc, QStringLiteral("--info")},
                kWriterTimeout))
            .object();
    QCOMPARE(info.value(QStringLiteral("title")).toString(), QStringLiteral("Alex Q. Sample"));
    QCOMPARE(info.value(QStringLiteral("author")).toString(), QStringLiteral("Alex Q. Sample"));
}

void tst_WordPaper::nameMarginsAndDirection_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("format");
    // Grey1 writes the address line as a paragraph of its own.
    QTest::newRow("Grey1, .docx") << 3 << "docx";
    QTest::newRow("Grey2, .odt") << 4 << "odt";
}

// The document is titled and authored by the CV's name, its page has the PDF's margins, and a
// paragraph typed in Arabic runs right to left.
void tst_WordPaper::nameMarginsAndDirection() {
    if (!m_bRealWriter)
        QSKIP("LibreOffice Writer with Python-UNO is not installed");
    QFETCH(int, slot);
    QFETCH(QString, format);
    const QString sArabic = QStringLiteral("شارع الملك فهد");
    WordExportRequest extra;
    extra.sTitle = QStringLiteral("Alex Q. Sample");
    extra.marginsInches = QMarginsF(1, 0.5, 1, 0.75);
    const QString sDoc = MakeDocument(StylePage(slot, QString(), &sArabic),
                                      QLatin1String(kStyles[slot].sFontName), extra);
    QVERIFY(!sDoc.isEmpty());
    // Stored in the format asked for, as the export does for that ending.
    QString sTyped = sDoc;
    if (format != QLatin1String("doc")) {
        sTyped = m_home->tmpDir() + QStringLiteral("/cv.") + format;
        WordExportRequest request = extra;
        request.sFilterName =
            QLatin1String(format == QLatin1String("docx") ? "MS Word 2007 XML" : "writer8");
        const QString sPage = m_home->tmpDir() + QStringLiteral("/cv-word.htm");
        CWordExport exporter;
        QSignalSpy finished(&exporter, &CWordExport::Finished);
        request.sPagePath = sPage;
        request.sFontName = QLatin1String(kStyles[slot].sFontName);
        request.sTargetPath = sTyped;
        QVERIFY(exporter.Start(request));
        QVERIFY(finished.wait(kWriterTimeout));
        QVERIFY(finished.first().first().value<ResultOf<WordExportRun>>().ok);
    }
    const QJsonObject info =
        QJsonDocument::fromJson(
            Run(QStringLiteral("/usr/bin/python3"),
                {kReadBack, FindSoffice(), m_home->cacheDir() + QStringLiteral("/readback-profile"),
                 sTyped, QStringLiteral("--info")},
                kWriterTimeout))
            .object();
    QCOMPARE(info.value(QStringLiteral("title")).toString(), QStringLiteral("Alex Q. Sample"));
    QCOMPARE(info.value(QStringLiteral("author")).toString(), QStringLiteral("Alex Q. Sample"));
    const QJsonArray margins = info.value(QStringLiteral("margins")).toArray();
    QCOMPARE(margins.size(), 4);
    const QList<int> expected = {2540, 1270, 2540, 1905}; // 1/100 mm
    for (int i = 0; i < 4; ++i)
        QVERIFY2(qAbs(margins.at(i).toInt() - expected[i]) <= 2,
                 qPrintable(QString::number(margins.at(i).toInt())));

    const QList<Paragraph> paragraphs = ReadBack(sTyped);
    // The headings keep their styles and their keeping with what follows in the format stored.
    CheckHeadings(paragraphs, QStringLiteral("Professional Experience"));
    bool bArabic = false, bLatin = false;
    for (const Paragraph& paragraph : paragraphs) {
        if (paragraph.sText.startsWith(sArabic.left(4))) {
            bArabic = true;
            QCOMPARE(paragraph.nWritingMode, 1);
        } else if (paragraph.sText.startsWith(QStringLiteral("Objective"), Qt::CaseInsensitive) ||
                   paragraph.sText.startsWith(QStringLiteral("OBJECTIVE"))) {
            bLatin = true;
            QVERIFY(paragraph.nWritingMode != 1);
        }
    }
    QVERIFY(bArabic);
    QVERIFY(bLatin);
}

void tst_WordPaper::bandsAndRulesInEveryFormat_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("shaded"); // paragraphs and cells with a background
    QTest::addColumn<int>("rules");  // paragraphs and cells with a rule above or below
    // Grey1: the name's cell and the seven headings' bands, and the closing rule; Grey2: a rule
    // above and below each heading and the closing one; Italics: the rules between sections.
    for (const char* sFormat : {"docx", "odt"}) {
        QTest::addRow("Grey1, .%s", sFormat) << 3 << sFormat << 8 << 1;
        QTest::addRow("Grey2, .%s", sFormat) << 4 << sFormat << 0 << 15;
        QTest::addRow("Italics, .%s", sFormat) << 5 << sFormat << 0 << 8;
    }
}

// Each format keeps the page's bands and rules alike: as many shaded paragraphs and cells, as many
// rules, and each rule's lines no thinner than Word's thinnest (a quarter point).
void tst_WordPaper::bandsAndRulesInEveryFormat() {
    if (!m_bRealWriter)
        QSKIP("LibreOffice Writer with Python-UNO is not installed");
    QFETCH(int, slot);
    QFETCH(QString, format);
    QFETCH(int, shaded);
    QFETCH(int, rules);
    const QString sPage = m_home->tmpDir() + QStringLiteral("/cv-word.htm");
    QVERIFY(WriteAll(sPage, StylePage(slot, QString()).toUtf8()));
    WordExportRequest request;
    request.sPagePath = sPage;
    request.sFontName = QLatin1String(kStyles[slot].sFontName);
    request.sTargetPath = m_home->tmpDir() + QStringLiteral("/cv.") + format;
    request.sFilterName =
        QLatin1String(format == QLatin1String("docx") ? "MS Word 2007 XML" : "writer8");
    CWordExport exporter;
    QSignalSpy finished(&exporter, &CWordExport::Finished);
    QVERIFY(exporter.Start(request));
    QVERIFY(finished.wait(kWriterTimeout));
    QVERIFY(finished.first().first().value<ResultOf<WordExportRun>>().ok);

    const QList<Paragraph> paragraphs = ReadBack(request.sTargetPath);
    QVERIFY2(paragraphs.size() > 20, "the document could not be read back");
    QSet<QString> shadedCells;
    int nShaded = 0, nRules = 0;
    for (const Paragraph& paragraph : paragraphs) {
        if (paragraph.nCellBack != -1)
            shadedCells << paragraph.sTable + QLatin1Char('.') + paragraph.sCell;
        nShaded += paragraph.nParaBack != -1;
        bool bRuled = false;
        for (const QJsonArray& rule : paragraph.rules) {
            if (rule.at(0).toInt() == 0)
                continue;
            bRuled = true;
            const QByteArray lines = QJsonDocument(rule).toJson(QJsonDocument::Compact);
            QVERIFY2(rule.at(0).toInt() >= 9, lines.constData());
            if (rule.at(1).toInt() != 0)
                QVERIFY2(rule.at(1).toInt() >= 9 && rule.at(2).toInt() >= 9, lines.constData());
        }
        nRules += bRuled;
    }
    QCOMPARE(nShaded + int(shadedCells.size()), shaded);
    QCOMPARE(nRules, rules);
}

QTEST_GUILESS_MAIN(tst_WordPaper)
#include "tst_word_paper.moc"
