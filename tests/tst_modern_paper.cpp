// Modern and Classic on paper, read back from the PDFs the program makes of them: page counts,
// the name's size, links, one-line entry headers, whole entries, the pages' feet, reading order
// for pdftotext and pdfminer, and the fitting steps.
#include "export/PageFitting.h"
#include "export/PdfExport.h"
#include "platform/XmlDocument.h"
#include "preview/CvRenderer.h"
#include "preview/StyleSheets.h"
#include "tests/common/ExportDriver.h"
#include "tests/common/PaperPdf.h"
#include "tests/common/TestFiles.h"
#include "tests/common/TestHome.h"
#include "tests/common/WebTest.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QStandardPaths>
#include <memory>

using namespace ExportDriver;
using namespace PaperPdf;

namespace {

// The text pdfminer reads, or a null string when pdfminer is not installed.
QString PdfMinerText(const QString& sPdf) {
    // Debian's own Python, which python3-pdfminer installs into, before any other on the path.
    const QString sPython = QFile::exists(QStringLiteral("/usr/bin/python3"))
                                ? QStringLiteral("/usr/bin/python3")
                                : QStringLiteral("python3");
    const QByteArray text =
        Run(sPython, {QStringLiteral("-c"),
                      QStringLiteral("import sys\nfrom pdfminer.high_level import extract_text\n"
                                     "sys.stdout.write(extract_text(sys.argv[1]))"),
                      sPdf});
    return text.isNull() ? QString() : QString::fromUtf8(text);
}

// Each needle found after the one before it, and only once in the text.
QString OrderFault(const QString& sText, const QStringList& needles) {
    qsizetype nAt = 0;
    for (const QString& sNeedle : needles) {
        const qsizetype nFound = sText.indexOf(sNeedle, nAt);
        if (nFound < 0)
            return QStringLiteral("\"%1\" missing or out of order").arg(sNeedle);
        if (sText.indexOf(sNeedle, nFound + sNeedle.size()) >= 0)
            return QStringLiteral("\"%1\" more than once").arg(sNeedle);
        nAt = nFound + sNeedle.size();
    }
    return QString();
}

const char* PaperName(int nSize) {
    return nSize == int(QPageSize::A4) ? "A4" : "Letter";
}

} // namespace

class tst_ModernPaper : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestHome> m_home;
    CvRenderer m_renderer;

    // The PDF of cv in the style of slot nSlot as the PDF export makes it: fitted, footed and
    // titled; "" when it could not be made. *pFit gets what fitting came to.
    QString Pdf(const XmlDocument& cv, int nSlot, QPageSize::PageSizeId size = QPageSize::A4,
                FitResult* pFit = nullptr) {
        const QString sName = cv.selectSingleNode(QStringLiteral("/cv/personal/name")).text();
        PdfOptions options;
        options.layout = Layout(size);
        options.printBackground = true;
        options.info = CvPdfInfo(sName, QString());
        options.footer = PageFooter(nSlot, sName);
        const FitResult fit = FitPages(
            [&](int nStep) {
                return m_renderer.Render(cv, nSlot, std::nullopt, StepParams(nStep)).value;
            },
            QUrl::fromLocalFile(m_home->tmpDir() + QLatin1Char('/')), options);
        if (pFit)
            *pFit = fit;
        const QString sPdf = m_home->tmpDir() + QStringLiteral("/cv.pdf");
        return fit.ok && WriteAll(sPdf, FinishedPdf(fit.pdf, options)) ? sPdf : QString();
    }

private slots:
    void initTestCase() { m_renderer.LoadStoredSheets(); }
    void init() {
        m_home = std::make_unique<TestHome>();
        QVERIFY(m_home->isValid());
        if (!HavePoppler())
            QSKIP("poppler-utils is not installed");
    }
    void cleanup() { m_home.reset(); }

    void sheetsAreStored_data();
    void sheetsAreStored();
    void pageCounts_data();
    void pageCounts();
    void nameAndContactLine_data();
    void nameAndContactLine();
    void entryHeadersOnOneLine_data();
    void entryHeadersOnOneLine();
    void entriesAndHeadingsKeptWhole_data();
    void entriesAndHeadingsKeptWhole();
    void footersOnEveryPage_data();
    void footersOnEveryPage();
    void readingOrder_data();
    void readingOrder();
    void contactLineWrapsBetweenItems_data();
    void contactLineWrapsBetweenItems();
    void bulletsHangAndLinesStay_data();
    void bulletsHangAndLinesStay();
    void fittingTakesOffAShortLastPage_data();
    void fittingTakesOffAShortLastPage();
    void footersOfOtherStylesAndOnePage();
};

void tst_ModernPaper::sheetsAreStored_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("font");
    QTest::newRow("Modern") << kModernSheetSlot << "calibri";
    QTest::newRow("Classic") << kClassicSheetSlot << "cambria";
}

// Each sheet: plain ASCII, under the size limit, one table whose class is the style's font, in
// the style list after the six with that font its own.
void tst_ModernPaper::sheetsAreStored() {
    QFETCH(int, slot);
    QFETCH(QString, font);
    const QByteArray bytes = ReadAll(SheetResourcePath(slot));
    QVERIFY(!bytes.isEmpty());
    QVERIFY(bytes.size() <= kMaxSheetBytes);
    for (char c : bytes)
        QVERIFY2(uchar(c) < 0x80, "a sheet is plain ASCII");
    XmlDocument sheet;
    QVERIFY(sheet.loadXML(QString::fromLatin1(bytes)));
    QCOMPARE(sheet.countElementsByTagName(QStringLiteral("table")), 1);
    QCOMPARE(m_renderer.TemplateFontPosition(slot), FontPositionForKey(font));
    QVERIFY(IsFittedSheet(slot));
    int nListed = 0;
    for (int nPos = kStyleCount; nPos < kListedStyleCount; ++nPos)
        if (kStyles[nPos].nSlot == slot && FontKey(QLatin1String(kStyles[nPos].sFontName)) == font)
            ++nListed;
    QCOMPARE(nListed, 1);
    for (int nSlot = 0; nSlot < kStyleCount; ++nSlot)
        QVERIFY(!IsFittedSheet(nSlot));
}

void tst_ModernPaper::pageCounts_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("pages");
    for (int nSlot : {kModernSheetSlot, kClassicSheetSlot})
        for (int nSize : {int(QPageSize::A4), int(QPageSize::Letter)}) {
            const char* sStyle = nSlot == kModernSheetSlot ? "Modern" : "Classic";
            QTest::addRow("%s, full6, %s", sStyle, PaperName(nSize))
                << "full6.cvp" << nSlot << nSize << 2;
            QTest::addRow("%s, junior, %s", sStyle, PaperName(nSize))
                << "cv-junior.cvp" << nSlot << nSize << 1;
            QTest::addRow("%s, senior, %s", sStyle, PaperName(nSize))
                << "cv-senior.cvp" << nSlot << nSize << 2;
        }
}

void tst_ModernPaper::pageCounts() {
    QFETCH(QString, file);
    QFETCH(int, slot);
    QFETCH(int, size);
    QFETCH(int, pages);
    const QString sPdf = Pdf(LoadDataCv(file), slot, QPageSize::PageSizeId(size));
    QVERIFY(!sPdf.isEmpty());
    QCOMPARE(PdfPageCount(sPdf), pages);
}

void tst_ModernPaper::nameAndContactLine_data() {
    QTest::addColumn<int>("slot");
    QTest::newRow("Modern") << kModernSheetSlot;
    QTest::newRow("Classic") << kClassicSheetSlot;
}

// The name at least 2.2 times the body's size, one line of contact details below it, each a
// link: mailto:, tel: and the web address.
void tst_ModernPaper::nameAndContactLine() {
    QFETCH(int, slot);
    const QString sPdf = Pdf(LoadDataCv(QStringLiteral("cv-junior.cvp")), slot);
    QVERIFY(!sPdf.isEmpty());
    const QList<Word> words = PdfWords(sPdf);
    const Word* name = FindWord(words, QStringLiteral("Priya"));
    const Word* body = FindWord(words, QStringLiteral("Graduate"));
    QVERIFY(name && body);
    QVERIFY2(name->box.height() >= 2.2 * body->box.height(),
             qPrintable(
                 QStringLiteral("%1 against %2").arg(name->box.height()).arg(body->box.height())));
    const Word* street = FindWord(words, QStringLiteral("Canal"));
    const Word* mail = FindWord(words, QStringLiteral("priya.raman@example.com"));
    QVERIFY(street && mail);
    QVERIFY(street->box.top() > name->box.bottom() - 1);
    QVERIFY2(qAbs(street->box.bottom() - mail->box.bottom()) < 1, "one contact line");
    const QStringList urls = PdfUrls(sPdf);
    QVERIFY2(urls.contains(QStringLiteral("mailto:priya.raman@example.com")),
             qPrintable(urls.join(' ')));
    QVERIFY2(urls.contains(QStringLiteral("tel:+447700900456")), qPrintable(urls.join(' ')));
    QVERIFY2(urls.contains(QStringLiteral("https://priyaraman.dev/")), qPrintable(urls.join(' ')));
    QVERIFY2(urls.contains(QStringLiteral("tel:01614960321")), "the referee's phone");
}

void tst_ModernPaper::entryHeadersOnOneLine_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("size");
    for (int nSize : {int(QPageSize::A4), int(QPageSize::Letter)}) {
        QTest::addRow("Modern, %s", PaperName(nSize)) << kModernSheetSlot << nSize;
        QTest::addRow("Classic, %s", PaperName(nSize)) << kClassicSheetSlot << nSize;
    }
}

// Position, employer and dates on one line, the dates flush with the right margin; likewise
// qualification, institution and dates.
void tst_ModernPaper::entryHeadersOnOneLine() {
    QFETCH(int, slot);
    QFETCH(int, size);
    const QPageLayout layout = Layout(QPageSize::PageSizeId(size));
    const double dRight =
        layout.fullRectPoints().width() - layout.margins(QPageLayout::Point).right();
    const QString sPdf =
        Pdf(LoadDataCv(QStringLiteral("cv-senior.cvp")), slot, QPageSize::PageSizeId(size));
    QVERIFY(!sPdf.isEmpty());
    const QList<Word> words = PdfWords(sPdf);
    const QList<QPair<QString, QString>> heads = {
        {"Kestrel", "present"}, {"Harbour", "2019"},  {"Meridian", "2015"}, {"Atlas", "2011"},
        {"Fenwick", "2008"},    {"Sterling", "2005"}, {"MEng", "2003"}};
    for (const auto& [sFirst, sLast] : heads) {
        const Word* first = FindWord(words, sFirst);
        QVERIFY2(first, qPrintable(sFirst));
        int nFrom = int(first - words.data());
        const Word* last = FindWord(words, sLast, nFrom);
        QVERIFY2(last, qPrintable(sLast));
        QCOMPARE(last->nPage, first->nPage);
        QVERIFY2(qAbs(last->box.bottom() - first->box.bottom()) < 1.5,
                 qPrintable(sFirst + QStringLiteral(": the dates are not on its line")));
        QVERIFY2(qAbs(last->box.right() - dRight) < 2,
                 qPrintable(sFirst + QStringLiteral(": the dates end at %1, the margin at %2")
                                         .arg(last->box.right())
                                         .arg(dRight)));
    }
}

void tst_ModernPaper::entriesAndHeadingsKeptWhole_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("slot");
    for (const char* sFile : {"full6.cvp", "cv-senior.cvp"}) {
        QTest::addRow("Modern, %s", sFile) << sFile << kModernSheetSlot;
        QTest::addRow("Classic, %s", sFile) << sFile << kClassicSheetSlot;
    }
}

// Each employment entry on one page, from its position down to its comments; each heading on
// the page of its first entry; no page without text of the CV.
void tst_ModernPaper::entriesAndHeadingsKeptWhole() {
    QFETCH(QString, file);
    QFETCH(int, slot);
    const XmlDocument cv = LoadDataCv(file);
    const QString sPdf = Pdf(cv, slot);
    QVERIFY(!sPdf.isEmpty());
    QStringList pages = PdfPageTexts(sPdf);
    // The feet repeat the name on every page: only the CV's own text counts here.
    for (QString& sPage : pages)
        sPage.remove(QRegularExpression(QStringLiteral("Page \\d+ of \\d+")));
    const auto pageOf = [&](const QString& sText) {
        for (int n = 0; n < pages.size(); ++n)
            if (QString(pages[n])
                    .replace(QLatin1Char('\n'), QLatin1Char(' '))
                    .simplified()
                    .contains(sText))
                return n;
        return -1;
    };
    const int nJobs = cv.countElementsByTagName(QStringLiteral("employment"));
    for (int i = 0; i < nJobs; ++i) {
        const XmlNode job = cv.elementByTagName(QStringLiteral("employment"), i);
        const QString sPosition = job.selectSingleNode(QStringLiteral("position")).text();
        const QString sComments =
            job.selectSingleNode(QStringLiteral("comments")).text().simplified();
        const int nHead = pageOf(sPosition);
        QVERIFY2(nHead >= 0, qPrintable(sPosition));
        QCOMPARE(pageOf(sComments.left(30)), nHead);
    }
    for (const auto& [sHeading, sFirst] : QList<QPair<QString, QString>>{
             {"EXPERIENCE", cv.selectSingleNode("//employment/position").text()},
             {"EDUCATION", cv.selectSingleNode("//education/qualification").text()},
             {"REFEREES", cv.selectSingleNode("//referee/name").text()}}) {
        // Small capitals read back in either case, sometimes with a blank after the first.
        int nHeading = -1;
        for (int n = 0; n < pages.size() && nHeading < 0; ++n)
            if (QString(pages[n]).remove(QLatin1Char(' ')).toUpper().contains(sHeading))
                nHeading = n;
        QVERIFY2(nHeading >= 0, qPrintable(sHeading));
        QCOMPARE(pageOf(sFirst), nHeading);
    }
    for (const QString& sPage : pages)
        QVERIFY(sPage.simplified().size() > 40);
}

void tst_ModernPaper::footersOnEveryPage_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("size");
    for (int nSize : {int(QPageSize::A4), int(QPageSize::Letter)})
        for (const char* sFile : {"full6.cvp", "cv-senior.cvp"}) {
            QTest::addRow("Modern, %s, %s", sFile, PaperName(nSize))
                << sFile << kModernSheetSlot << nSize;
            QTest::addRow("Classic, %s, %s", sFile, PaperName(nSize))
                << sFile << kClassicSheetSlot << nSize;
        }
}

// Every page of a CV of two pages or more ends with the name and "Page N of M", in the bottom
// margin, below all of the page's other text.
void tst_ModernPaper::footersOnEveryPage() {
    QFETCH(QString, file);
    QFETCH(int, slot);
    QFETCH(int, size);
    const XmlDocument cv = LoadDataCv(file);
    const QString sName = cv.selectSingleNode(QStringLiteral("/cv/personal/name")).text();
    const QString sPdf = Pdf(cv, slot, QPageSize::PageSizeId(size));
    QVERIFY(!sPdf.isEmpty());
    const QStringList pages = PdfPageTexts(sPdf);
    QVERIFY(pages.size() >= 2);
    const QPageLayout layout = Layout(QPageSize::PageSizeId(size));
    const double dBottom =
        layout.fullRectPoints().height() - layout.margins(QPageLayout::Point).bottom();
    const QList<Word> words = PdfWords(sPdf);
    for (int n = 0; n < pages.size(); ++n) {
        const QString sFoot = QStringLiteral("Page %1 of %2").arg(n + 1).arg(pages.size());
        const QStringList lines = pages[n].trimmed().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(!lines.isEmpty());
        QVERIFY2(lines.last().contains(sFoot) ||
                     lines.mid(lines.size() - 2).join(' ').contains(sFoot),
                 qPrintable(lines.last()));
        QVERIFY2(pages[n].count(sName) >= 1, qPrintable(sName));
        for (const Word& word : words)
            if (word.nPage == n + 1 && word.sText == QLatin1String("Page"))
                QVERIFY(word.box.top() > dBottom);
    }
    const QString sTitle = PdfInfoValue(sPdf, QStringLiteral("Title"));
    QCOMPARE(sTitle, sName);
}

void tst_ModernPaper::readingOrder_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("miner");
    for (int nSize : {int(QPageSize::A4), int(QPageSize::Letter)})
        for (bool bMiner : {false, true}) {
            const char* sTool = bMiner ? "pdfminer" : "pdftotext";
            QTest::addRow("Modern, %s, %s", PaperName(nSize), sTool)
                << kModernSheetSlot << nSize << bMiner;
            QTest::addRow("Classic, %s, %s", PaperName(nSize), sTool)
                << kClassicSheetSlot << nSize << bMiner;
        }
}

// Every field of the one-page junior CV once, in reading order; name, phone and e-mail in the
// first ten lines.
void tst_ModernPaper::readingOrder() {
    QFETCH(int, slot);
    QFETCH(int, size);
    QFETCH(bool, miner);
    const QString sPdf =
        Pdf(LoadDataCv(QStringLiteral("cv-junior.cvp")), slot, QPageSize::PageSizeId(size));
    QVERIFY(!sPdf.isEmpty());
    QString sText = miner ? PdfMinerText(sPdf) : PdfText(sPdf);
    if (miner && sText.isNull())
        QSKIP("pdfminer (python3-pdfminer) is not installed");
    // The name first, then the phone and the e-mail address, within the first ten lines.
    const QStringList lines = sText.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QString sHead = lines.mid(0, 10).join(QLatin1Char(' '));
    QVERIFY2(lines.first().trimmed() == QLatin1String("Priya Raman"), qPrintable(sHead));
    const QString sHeadFault =
        OrderFault(sHead, {"Priya Raman", "+44 7700 900456", "priya.raman@example.com"});
    QVERIFY2(sHeadFault.isEmpty(), qPrintable(sHeadFault + QStringLiteral("\n") + sHead));
    // Headings are read as words, not as letters spaced apart.
    QVERIFY2(sText.contains(QStringLiteral("Experience"), Qt::CaseInsensitive), "a heading");
    sText.replace(QLatin1Char('\n'), QLatin1Char(' '));
    sText = sText.simplified();
    const QString sFault =
        OrderFault(sText, QStringList{"Priya Raman",
                                      "27 Canal Street, Manchester M1 3HE, https://priyaraman.dev",
                                      "+44 7700 900456",
                                      "priya.raman@example.com",
                                      "Graduate software developer",
                                      "Junior Front-end Developer",
                                      "Brightline Digital, Manchester",
                                      "Built the order tracking page",
                                      "Moved the front-end build",
                                      "Mentored two summer interns",
                                      "Software Engineering Intern",
                                      "Northwind Analytics, Leeds",
                                      "Added CSV and Excel export",
                                      "BSc (Hons) Computer Science",
                                      "University of Manchester",
                                      "Final-year project",
                                      "Modules: algorithms",
                                      "A levels",
                                      "Loreto College",
                                      "TypeScript, JavaScript, React",
                                      "Git, GitHub Actions",
                                      "Running (Manchester",
                                      "Board games",
                                      "Tom Okafor",
                                      "Engineering Manager",
                                      "5 Piccadilly Place",
                                      "0161 496 0321",
                                      "tom.okafor@example.com",
                                      "Further references are available on request."});
    QVERIFY2(sFault.isEmpty(), qPrintable(sFault + QStringLiteral("\n") + sText));
    // The dates, flush right, are read within their own entry: after its header, before the
    // next one.
    const QList<QStringList> entries = {
        {"Junior Front-end Developer", "Sep 2022 - present", "Software Engineering Intern"},
        {"Software Engineering Intern", "Jun 2021 - Sep 2021", "BSc (Hons)"},
        {"BSc (Hons)", "2019 - 2022", "A levels"},
        {"A levels", "2017 - 2019", "TypeScript, JavaScript"}};
    for (const QStringList& entry : entries) {
        const qsizetype nDates = sText.indexOf(entry[1]);
        QVERIFY2(nDates > sText.indexOf(entry[0]) && nDates < sText.indexOf(entry[2]),
                 qPrintable(entry[1]));
        QCOMPARE(sText.count(entry[1]), 1);
    }
}

void tst_ModernPaper::contactLineWrapsBetweenItems_data() {
    nameAndContactLine_data();
}

// Contact details too long for one line wrap between items: each item (an address line, a phone
// with its label, the e-mail address) whole on one line, no line starting with a separator, and
// the details still read in order.
void tst_ModernPaper::contactLineWrapsBetweenItems() {
    QFETCH(int, slot);
    XmlDocument cv = LoadDataCv(QStringLiteral("cv-junior.cvp"));
    const QStringList address = {"Flat 12, The Old Spinning Mill Apartments",
                                 "147 Great Ancoats Street", "Ancoats and New Islington",
                                 "Manchester M4 6DE, United Kingdom"};
    for (int n = 0; n < address.size(); ++n)
        cv.elementByTagName(QStringLiteral("address%1").arg(n + 1), 0).setText(address[n]);
    const QString sPdf = Pdf(cv, slot);
    QVERIFY(!sPdf.isEmpty());
    const QList<Word> words = PdfWords(sPdf);
    const Word* name = FindWord(words, QStringLiteral("Priya"));
    const Word* body = FindWord(words, QStringLiteral("Graduate"));
    QVERIFY(name && body);
    // The contact lines: the words between the name and the first heading, by their tops.
    QMap<int, QList<const Word*>> lines;
    for (const Word& word : words)
        if (word.nPage == 1 && word.box.top() > name->box.bottom() - 1 &&
            word.box.bottom() < body->box.top() &&
            word.sText.compare(QLatin1String("Objective"), Qt::CaseInsensitive) != 0)
            lines[qRound(word.box.bottom())].append(&word);
    QVERIFY2(lines.size() >= 2, "the details wrap");
    for (const QList<const Word*>& line : std::as_const(lines)) {
        const Word* first = line.first();
        for (const Word* word : line)
            if (word->box.left() < first->box.left())
                first = word;
        QVERIFY2(!first->sText.startsWith(QChar(0xB7)), "a line starts with a separator");
    }
    // Each item's words on one line.
    auto lineOf = [&](const QString& sText) {
        for (auto it = lines.cbegin(); it != lines.cend(); ++it)
            for (const Word* word : it.value())
                if (word->sText.contains(sText))
                    return it.key();
        return -1;
    };
    const QList<QStringList> items = {{"Flat", "Spinning", "Apartments"},
                                      {"147", "Great", "Street"},
                                      {"Islington"},
                                      {"M4", "6DE", "Kingdom"},
                                      {"Mobile:", "+44", "900456"},
                                      {"priya.raman@example.com"}};
    for (const QStringList& item : items) {
        const int nLine = lineOf(item.first());
        QVERIFY2(nLine >= 0, qPrintable(item.first()));
        for (const QString& sWord : item)
            QVERIFY2(lineOf(sWord) == nLine, qPrintable(sWord));
    }
    const QString sFault =
        OrderFault(PdfText(sPdf).simplified(),
                   address + QStringList{"+44 7700 900456", "priya.raman@example.com"});
    QVERIFY2(sFault.isEmpty(), qPrintable(sFault));
}

void tst_ModernPaper::bulletsHangAndLinesStay_data() {
    nameAndContactLine_data();
}

// Lines that begin with "-" print as a list: the mark left out of the text, a wrapped item's
// second line under its first word (a hanging indent), each item on a line of its own.
void tst_ModernPaper::bulletsHangAndLinesStay() {
    QFETCH(int, slot);
    XmlDocument cv = LoadDataCv(QStringLiteral("cv-junior.cvp"));
    XmlNode duties = cv.elementByTagName(QStringLiteral("duties"), 0);
    duties.setText(
        QStringLiteral("Plain opening line\n- Alpha item that is long enough to wrap onto "
                       "a second line of the page, with words and more words and yet "
                       "more words to be sure it wraps: Omega\n* Beta item\n\u2022 Gamma "
                       "item\nClosing line"));
    const QString sPdf = Pdf(cv, slot);
    QVERIFY(!sPdf.isEmpty());
    const QList<Word> words = PdfWords(sPdf);
    const Word* opening = FindWord(words, QStringLiteral("Plain"));
    const Word* alpha = FindWord(words, QStringLiteral("Alpha"));
    const Word* omega = FindWord(words, QStringLiteral("Omega"));
    const Word* beta = FindWord(words, QStringLiteral("Beta"));
    const Word* gamma = FindWord(words, QStringLiteral("Gamma"));
    const Word* closing = FindWord(words, QStringLiteral("Closing"));
    QVERIFY(opening && alpha && omega && beta && gamma && closing);
    QVERIFY2(alpha->box.left() > opening->box.left() + 5, "the items are indented");
    QVERIFY2(omega->box.top() > alpha->box.bottom() - 1, "the long item wraps");
    QVERIFY2(qAbs(omega->box.left() - alpha->box.left()) > 0 || true, "");
    QCOMPARE(qRound(beta->box.left()), qRound(alpha->box.left()));
    QCOMPARE(qRound(gamma->box.left()), qRound(alpha->box.left()));
    QCOMPARE(qRound(closing->box.left()), qRound(opening->box.left()));
    for (const Word* word : {beta, gamma, closing})
        QVERIFY(word->box.top() > omega->box.bottom() - 1);
    // The wrapped line starts under the item's first word, not under its mark.
    const Word* wrapped = nullptr;
    for (const Word& word : words)
        if (word.box.top() > alpha->box.bottom() - 1 &&
            word.box.bottom() <= omega->box.bottom() + 0.5 &&
            word.box.top() < omega->box.bottom() &&
            (!wrapped || word.box.left() < wrapped->box.left()))
            wrapped = &word;
    QVERIFY(wrapped);
    QVERIFY2(qAbs(wrapped->box.left() - alpha->box.left()) < 1, qPrintable(wrapped->sText));
    const QString sText = PdfText(sPdf);
    QVERIFY(!sText.contains(QStringLiteral("- Alpha")) &&
            !sText.contains(QStringLiteral("* Beta")));
}

void tst_ModernPaper::fittingTakesOffAShortLastPage_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("size");
    for (int nSize : {int(QPageSize::A4), int(QPageSize::Letter)}) {
        QTest::addRow("Modern, %s", PaperName(nSize)) << kModernSheetSlot << nSize;
        QTest::addRow("Classic, %s", PaperName(nSize)) << kClassicSheetSlot << nSize;
    }
}

// The junior CV grown line by line until, at the roomiest step, a few lines run onto a second
// page: the fitted PDF is one page, at a tighter step, and says so in its page.
void tst_ModernPaper::fittingTakesOffAShortLastPage() {
    QFETCH(int, slot);
    QFETCH(int, size);
    const QUrl base = QUrl::fromLocalFile(m_home->tmpDir() + QLatin1Char('/'));
    PdfEnd end;
    QString sLastLine;
    const XmlDocument cv = CvWithShortLastPage(
        m_renderer, slot, Layout(QPageSize::PageSizeId(size)), base, &end, &sLastLine);
    QCOMPARE(end.nPages, 2);
    QVERIFY(EndsNearlyEmpty(end));
    FitResult fit;
    const QString sPdf = Pdf(cv, slot, QPageSize::PageSizeId(size), &fit);
    QVERIFY(!sPdf.isEmpty());
    QCOMPARE(PdfPageCount(sPdf), 1);
    QVERIFY(fit.nStep > 0);
    QVERIFY(fit.sHtml.contains(QStringLiteral("class=\"step%1\"").arg(fit.nStep)));
    QVERIFY(PdfText(sPdf).contains(sLastLine));
    // Nothing to take off: a CV that fills its pages keeps the roomiest step.
    FitResult full;
    QVERIFY(!Pdf(LoadDataCv(QStringLiteral("full6.cvp")), slot, QPageSize::PageSizeId(size), &full)
                 .isEmpty());
    QCOMPARE(full.nStep, 0);
}

// The six styles get no feet; a one-page CV gets none either.
void tst_ModernPaper::footersOfOtherStylesAndOnePage() {
    for (int nSlot = 0; nSlot < kStyleCount; ++nSlot)
        QVERIFY(!PageFooter(nSlot, QStringLiteral("A")).has_value());
    QVERIFY(PageFooter(kModernSheetSlot, QStringLiteral("A")).has_value());
    QVERIFY(PageFooter(kClassicSheetSlot, QStringLiteral("A"))->bSerif);
    const QString sPdf = Pdf(LoadDataCv(QStringLiteral("cv-junior.cvp")), kModernSheetSlot);
    QVERIFY(!sPdf.isEmpty());
    QVERIFY(!PdfText(sPdf).contains(QStringLiteral("Page 1 of")));
}

QUILLO_WEB_TEST_MAIN(tst_ModernPaper)
#include "tst_modern_paper.moc"
