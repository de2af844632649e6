// The CV on paper: the styles' pages made into PDFs as the PDF export and printing make them,
// read back with poppler's tools: blocks kept whole on a page, the document's information, named
// fonts, every script's glyphs, upper-casing beyond a to z.
#include "export/PageSetup.h"
#include "export/PdfFinish.h"
#include "platform/Launcher.h"
#include "platform/XmlDocument.h"
#include "preview/StyleSheets.h"
#include "tests/common/ExportDriver.h"
#include "tests/common/FakeLauncher.h"
#include "tests/common/PaperPdf.h"
#include "tests/common/TestFiles.h"
#include "tests/common/TestHome.h"
#include "tests/common/WebTest.h"

#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QRegularExpression>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <memory>

using namespace ExportDriver;
using namespace PaperPdf;

namespace {

const QString kFull6 = QStringLiteral(QUILLO_TEST_DATA "/full6.cvp");

XmlDocument LoadCv(const QString& sPath) {
    XmlDocument cv;
    if (!cv.load(sPath))
        qFatal("%s does not parse", qPrintable(sPath));
    return cv;
}

// Lower case with every run of blanks and line breaks made one blank: how a value is found in
// a page's text whatever the style's capitalisation and line wrapping.
QString Plain(const QString& s) {
    return s.simplified().toLower();
}

// The texts of each entry of the CV that should stay on one page: the personal details, every
// education, employment and referee entry.
QList<QStringList> EntryTexts(const XmlDocument& cv) {
    QList<QStringList> entries;
    for (const char* sEntry : {"personal", "education", "employment", "referee"}) {
        for (int i = 0;; ++i) {
            const XmlNode entry = cv.elementByTagName(QLatin1String(sEntry), i);
            if (!entry)
                break;
            QStringList texts;
            for (XmlNode field = entry.firstChild(); field; field = field.nextSibling()) {
                // The name heads the page; the other details may be a block of their own.
                if (field.nodeName() == QLatin1String("name") &&
                    entry.nodeName() == QLatin1String("personal"))
                    continue;
                if (!field.text().trimmed().isEmpty())
                    texts << field.text();
            }
            entries << texts;
        }
    }
    return entries;
}

// Where a style writes its section headings (what a page must not end with).
QStringList Headings(int nSlot) {
    switch (nSlot) {
    case 0:
        return {"OBJECTIVE:", "SKILLS:",   "EDUCATION:", "EXPERIENCE:",
                "INTERESTS:", "REFEREES:", "REFERENCES:"};
    case 1:
        return {"Objective", "Skills",   "Education", "Experience",
                "Interests", "Referees", "References"};
    case 2:
        return {"Objective", "Skills",   "Experience", "Education",
                "Interests", "Referees", "References"};
    case 3:
    case 4:
        return {"Objective", "Skills",    "Professional Experience", "Education", "Interests",
                "Referees",  "References"};
    default:
        return {"Personal Details",
                "Objective",
                "Skills & Abilities",
                "Professional Experience",
                "Educational Qualifications",
                "Personal Interests",
                "Referees",
                "References"};
    }
}

} // namespace

class tst_Paper : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestHome> m_home;

    // The PDF of a style's page as the PDF export writes it, kept in the test home.
    QString StylePdf(int nSlot, const XmlDocument& cv, const QPageLayout& layout,
                     const QString& sName) {
        const QString sHtml = StylePage(nSlot, cv);
        if (sHtml.isEmpty())
            return QString();
        const QByteArray pdf = BrowserPdf(sHtml, m_home->tmpDir(), layout);
        if (pdf.isEmpty())
            return QString();
        const QString sPdf = m_home->tmpDir() + QLatin1Char('/') + sName;
        if (!WriteAll(
                sPdf,
                FinishPdf(pdf,
                          CvPdfInfo(cv.elementByTagName(QStringLiteral("name"), 0).text(), sPdf))))
            return QString();
        // For a reader who wants to look at the pages.
        const QString sKeep = qEnvironmentVariable("QUILLO_PAPER_OUT");
        if (!sKeep.isEmpty()) {
            QDir().mkpath(sKeep);
            QFile::remove(sKeep + QLatin1Char('/') + sName);
            QFile::copy(sPdf, sKeep + QLatin1Char('/') + sName);
            WriteAll(sKeep + QLatin1Char('/') + sName + QStringLiteral(".htm"), sHtml.toUtf8());
        }
        return sPdf;
    }

private slots:
    void init();
    void cleanup();

    void blocksStayOnOnePage_data();
    void blocksStayOnOnePage();
    void blockTallerThanAPageStillBreaks_data();
    void blockTallerThanAPageStillBreaks();
    void documentInformation_data();
    void documentInformation();
    void fontsAreNamedAndEmbedded_data();
    void fontsAreNamedAndEmbedded();
    void everyScriptPrintsAsGlyphs_data();
    void everyScriptPrintsAsGlyphs();
    void plainNameIsUpperCasedOnPaper();
    void finishingKeepsTheBrowsersBytes();
    void finishingLeavesAnUnreadableEndAlone_data();
    void finishingLeavesAnUnreadableEndAlone();
    void printRulesAreForPaperOnly_data();
    void printRulesAreForPaperOnly();
    void wordDocumentOpensWithTheDesktopsProgram();
};

void tst_Paper::init() {
    m_home = std::make_unique<TestHome>();
    QVERIFY(m_home->isValid());
}

void tst_Paper::cleanup() {
    m_home.reset();
}

void tst_Paper::blocksStayOnOnePage_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("size");
    for (int nSlot = 0; nSlot < kStyleCount; ++nSlot) {
        QTest::addRow("%s on A4", kStyles[nSlot].sName) << nSlot << int(QPageSize::A4);
        QTest::addRow("%s on Letter", kStyles[nSlot].sName) << nSlot << int(QPageSize::Letter);
    }
}

// No entry, heading or contact block of the six-entries CV is split across pages, and the
// pages hold the sections in the page's order.
void tst_Paper::blocksStayOnOnePage() {
    if (!HavePoppler())
        QSKIP("poppler-utils is not installed");
    QFETCH(int, slot);
    QFETCH(int, size);
    const XmlDocument cv = LoadCv(kFull6);
    const QString sPdf =
        StylePdf(slot, cv, Layout(QPageSize::PageSizeId(size)),
                 QStringLiteral("%1-%2.pdf").arg(QLatin1String(kStyles[slot].sName)).arg(size));
    QVERIFY(!sPdf.isEmpty());
    const QStringList pages = PdfPageTexts(sPdf);
    QVERIFY2(pages.size() > 1, "the six-entries CV fills more than one page");

    QStringList plainPages;
    for (const QString& sPage : pages)
        plainPages << Plain(sPage);
    const QString sAll = plainPages.join(QLatin1Char(' '));

    // Each entry: every one of its texts that the style shows, and that is found once in the
    // whole document, is on the same page as the others.
    int nChecked = 0;
    for (const QStringList& entry : EntryTexts(cv)) {
        QSet<int> onPages;
        QStringList found;
        for (const QString& sText : entry) {
            const QString sFind = Plain(sText);
            if (sAll.count(sFind) != 1)
                continue;
            for (int n = 0; n < plainPages.size(); ++n) {
                if (plainPages[n].contains(sFind))
                    onPages.insert(n + 1);
            }
            found << sText.simplified();
        }
        if (found.isEmpty())
            continue;
        ++nChecked;
        QStringList pageNumbers;
        for (int n : onPages)
            pageNumbers << QString::number(n);
        QVERIFY2(onPages.size() == 1, qPrintable(QStringLiteral("split over pages %1: %2")
                                                     .arg(pageNumbers.join(QLatin1Char(',')),
                                                          found.join(QStringLiteral(" | ")))));
    }
    QVERIFY(nChecked > 0);

    // The text reads in the page's order: section by section.
    qsizetype nFrom = 0;
    for (const QString& sHeading : Headings(slot)) {
        const qsizetype nAt = sAll.indexOf(Plain(sHeading), nFrom);
        QVERIFY2(nAt >= 0, qPrintable(sHeading));
        nFrom = nAt + sHeading.size();
    }

    // No page but the last ends with a heading.
    const QStringList headings = Headings(slot);
    for (int n = 0; n + 1 < pages.size(); ++n) {
        QStringList lines = pages[n].split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        while (!lines.isEmpty() && lines.last().trimmed().remove(QChar(0x0c)).isEmpty())
            lines.removeLast();
        QVERIFY(!lines.isEmpty());
        const QString sLast = lines.last().simplified();
        for (const QString& sHeading : headings)
            QVERIFY2(Plain(sLast) != Plain(sHeading) &&
                         !Plain(sHeading).endsWith(Plain(sLast) + QLatin1Char(' ')),
                     qPrintable(
                         QStringLiteral("page %1 ends with the heading %2").arg(n + 1).arg(sLast)));
    }
}

void tst_Paper::blockTallerThanAPageStillBreaks_data() {
    QTest::addColumn<int>("slot");
    for (int nSlot = 0; nSlot < kStyleCount; ++nSlot)
        QTest::addRow("%s", kStyles[nSlot].sName) << nSlot;
}

// An entry longer than a page cannot move whole: it runs on over the pages, none of it lost,
// and the pages before it are not left empty.
void tst_Paper::blockTallerThanAPageStillBreaks() {
    if (!HavePoppler())
        QSKIP("poppler-utils is not installed");
    QFETCH(int, slot);
    XmlDocument cv = LoadCv(kFull6);
    QStringList duties;
    for (int i = 1; i <= 400; ++i)
        duties << QStringLiteral("Duty line %1 of the long entry.").arg(i);
    cv.elementByTagName(QStringLiteral("duties"), 1).setText(duties.join(QLatin1Char('\n')));
    const QString sPdf =
        StylePdf(slot, cv, Layout(QPageSize::A4),
                 QStringLiteral("tall-%1.pdf").arg(QLatin1String(kStyles[slot].sName)));
    QVERIFY(!sPdf.isEmpty());
    const QStringList pages = PdfPageTexts(sPdf);
    QVERIFY(pages.size() > 2);
    for (int n = 0; n < pages.size(); ++n)
        QVERIFY2(pages[n].simplified().size() > 40, qPrintable(QString::number(n + 1)));
    const QString sAll = Plain(pages.join(QLatin1Char(' ')));
    for (int i = 1; i <= 400; ++i)
        QVERIFY2(sAll.contains(Plain(QStringLiteral("Duty line %1 of the long entry.").arg(i))),
                 qPrintable(QString::number(i)));
    int nFirst = -1, nLast = -1;
    for (int n = 0; n < pages.size(); ++n) {
        if (Plain(pages[n]).contains(QStringLiteral("duty line 1 of")))
            nFirst = n;
        if (Plain(pages[n]).contains(QStringLiteral("duty line 400 of")))
            nLast = n;
    }
    QVERIFY2(nLast > nFirst && nFirst >= 0,
             qPrintable(QStringLiteral("%1 %2").arg(nFirst).arg(nLast)));
}

void tst_Paper::documentInformation_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("author");
    QTest::addColumn<QString>("file");
    QTest::newRow("the CV's name") << "Alex Q. Sample"
                                   << "Alex Q. Sample"
                                   << "Alex Q. Sample"
                                   << "info.pdf";
    QTest::newRow("beyond Latin-1 and brackets") << "Zoë (Ζωή) Łukasz 山田"
                                                 << "Zoë (Ζωή) Łukasz 山田"
                                                 << "Zoë (Ζωή) Łukasz 山田"
                                                 << "info.pdf";
    QTest::newRow("no name: the file's name") << ""
                                              << "info"
                                              << ""
                                              << "info.pdf";
    // Only the last ending goes: the dots are part of the name.
    QTest::newRow("no name: a file name holding dots") << ""
                                                       << "Ann.Lee.2024"
                                                       << ""
                                                       << "Ann.Lee.2024.pdf";
}

// The PDF's title, author and creator, and its text in the page's order.
void tst_Paper::documentInformation() {
    if (!HavePoppler())
        QSKIP("poppler-utils is not installed");
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QString, author);
    QFETCH(QString, file);
    XmlDocument cv = LoadCv(kFull6);
    cv.elementByTagName(QStringLiteral("name"), 0).setText(name);
    const QString sPdf = StylePdf(kStyles[2].nSlot, cv, Layout(QPageSize::A4), file);
    QVERIFY(!sPdf.isEmpty());
    QCOMPARE(PdfInfoValue(sPdf, QStringLiteral("Title")), title);
    QCOMPARE(PdfInfoValue(sPdf, QStringLiteral("Author")), author);
    QCOMPARE(PdfInfoValue(sPdf, QStringLiteral("Creator")), QStringLiteral("Quillo CV - Resume"));
    // The browser's own entries are kept.
    QVERIFY(!PdfInfoValue(sPdf, QStringLiteral("Producer")).isEmpty());
    QVERIFY(!PdfInfoValue(sPdf, QStringLiteral("CreationDate")).isEmpty());
    QCOMPARE(PdfPageCount(sPdf), PdfPageTexts(sPdf).size());

    // The sections in the page's order.
    const QString sText = Plain(PdfText(sPdf));
    qsizetype nFrom = 0;
    for (const QString& sHeading : Headings(2)) {
        const qsizetype nAt = sText.indexOf(Plain(sHeading), nFrom);
        QVERIFY2(nAt >= 0, qPrintable(sHeading));
        nFrom = nAt + sHeading.size();
    }
}

void tst_Paper::fontsAreNamedAndEmbedded_data() {
    QTest::addColumn<int>("slot");
    for (int nSlot = 0; nSlot < kStyleCount; ++nSlot)
        QTest::addRow("%s", kStyles[nSlot].sName) << nSlot;
}

// Every font is embedded as a real font with its own name: no unnamed Type 3 outlines.
void tst_Paper::fontsAreNamedAndEmbedded() {
    if (!HavePoppler())
        QSKIP("poppler-utils is not installed");
    QFETCH(int, slot);
    const QString sPdf =
        StylePdf(slot, LoadCv(kFull6), Layout(QPageSize::A4), QStringLiteral("fonts.pdf"));
    QVERIFY(!sPdf.isEmpty());
    const QList<PdfFont> fonts = PdfFontTable(sPdf);
    QVERIFY(!fonts.isEmpty());
    for (const PdfFont& font : fonts) {
        const QString sWhat = font.sName + QStringLiteral(" (") + font.sType + QLatin1Char(')');
        QVERIFY2(font.bEmbedded, qPrintable(sWhat));
        QVERIFY2(font.sType != QLatin1String("Type 3"), qPrintable(sWhat));
        QVERIFY2(!font.sName.isEmpty() && font.sName != QLatin1String("[none]"), qPrintable(sWhat));
    }
}

void tst_Paper::everyScriptPrintsAsGlyphs_data() {
    QTest::addColumn<int>("slot");
    for (int nSlot = 0; nSlot < kStyleCount; ++nSlot)
        QTest::addRow("%s", kStyles[nSlot].sName) << nSlot;
}

// Chinese, Japanese, Korean, Arabic and Hebrew typed into fields print as text of a font that
// has them, not as gaps; a right-to-left line runs from the right of its cell.
void tst_Paper::everyScriptPrintsAsGlyphs() {
    if (!HavePoppler())
        QSKIP("poppler-utils is not installed");
    QFETCH(int, slot);
    XmlDocument cv = LoadCv(kFull6);
    const QString sJapanese = QStringLiteral("東京都千代田区");
    const QString sChinese = QStringLiteral("北京市海淀区");
    const QString sKorean = QStringLiteral("서울특별시");
    const QString sArabic = QStringLiteral("شارع الملك فهد");
    const QString sHebrew = QStringLiteral("רחוב הרצל");
    cv.elementByTagName(QStringLiteral("address1"), 0).setText(sJapanese);
    cv.elementByTagName(QStringLiteral("address2"), 0).setText(sArabic);
    cv.elementByTagName(QStringLiteral("address3"), 0).setText(sHebrew);
    cv.elementByTagName(QStringLiteral("institution"), 0).setText(sChinese);
    cv.elementByTagName(QStringLiteral("employer"), 0).setText(sKorean);
    const QString sPdf = StylePdf(slot, cv, Layout(QPageSize::A4), QStringLiteral("scripts.pdf"));
    QVERIFY(!sPdf.isEmpty());

    const QString sText = PdfText(sPdf);
    for (const QString& sWords : {sJapanese, sChinese, sKorean})
        QVERIFY2(sText.contains(sWords), qPrintable(sWords + QStringLiteral(" in ") + sText));
    // A right-to-left run may be given in reading or in visual order; its letters are there.
    for (const QString& sWords : {sArabic, sHebrew}) {
        for (const QString& sWord : sWords.split(QLatin1Char(' '))) {
            QString sReversed = sWord;
            std::reverse(sReversed.begin(), sReversed.end());
            QVERIFY2(sText.contains(sWord) || sText.contains(sReversed), qPrintable(sWord));
        }
    }
    QStringList names;
    for (const PdfFont& font : PdfFontTable(sPdf)) {
        QVERIFY2(font.sType != QLatin1String("Type 3"), qPrintable(font.sName));
        names << font.sName;
    }
    QVERIFY2(names.contains(QStringLiteral("WenQuanYiMicroHei")), qPrintable(names.join(", ")));
    QVERIFY2(names.contains(QStringLiteral("DejaVuSans")), qPrintable(names.join(", ")));

    // Where the address lines stand on lines of their own, left-aligned, the Arabic one ends at
    // the right of its cell, past the end of the longest Latin one.
    if (slot == 0 || slot == 3 || slot == 4 || slot == 5) {
        const double nArabicRight = WordRight(sPdf, sArabic.split(QLatin1Char(' ')).last());
        const double nLatinRight = WordRight(sPdf, QStringLiteral("Kingdom"));
        QVERIFY(nArabicRight > 0 && nLatinRight > 0);
        QVERIFY2(nArabicRight > nLatinRight + 20,
                 qPrintable(QStringLiteral("%1 %2").arg(nArabicRight).arg(nLatinRight)));
    }
}

// "Müller" prints as "MÜLLER" in the Plain style's name.
void tst_Paper::plainNameIsUpperCasedOnPaper() {
    if (!HavePoppler())
        QSKIP("poppler-utils is not installed");
    XmlDocument cv = LoadCv(kFull6);
    cv.elementByTagName(QStringLiteral("name"), 0).setText(QStringLiteral("Jörg Müller-Łęcka"));
    const QString sPdf = StylePdf(0, cv, Layout(QPageSize::A4), QStringLiteral("plain.pdf"));
    QVERIFY(!sPdf.isEmpty());
    const QString sText = PdfText(sPdf);
    QVERIFY2(sText.startsWith(QStringLiteral("JÖRG MÜLLER-ŁĘCKA")), qPrintable(sText.left(80)));
    // The document's title is the name as typed.
    QCOMPARE(PdfInfoValue(sPdf, QStringLiteral("Title")), QStringLiteral("Jörg Müller-Łęcka"));
}

// The update goes after the browser's file, which is kept byte for byte before it.
void tst_Paper::finishingKeepsTheBrowsersBytes() {
    const QByteArray pdf =
        BrowserPdf(StylePage(1, LoadCv(kFull6)), m_home->tmpDir(), Layout(QPageSize::A4));
    QVERIFY(pdf.startsWith("%PDF-"));
    bool bOk = false;
    const QByteArray finished = FinishPdf(pdf, CvPdfInfo(QStringLiteral("A"), QString()), &bOk);
    QVERIFY(bOk);
    QVERIFY(finished.startsWith(pdf));
    QVERIFY(finished.endsWith("%%EOF\n"));
    // Finished twice: the second update builds on the first.
    const QByteArray twice = FinishPdf(finished, CvPdfInfo(QStringLiteral("B"), QString()), &bOk);
    QVERIFY(bOk);
    const QString sPdf = m_home->tmpDir() + QStringLiteral("/twice.pdf");
    QVERIFY(WriteAll(sPdf, twice));
    if (!HavePoppler())
        return;
    QCOMPARE(PdfInfoValue(sPdf, QStringLiteral("Title")), QStringLiteral("B"));
    QVERIFY(PdfPageCount(sPdf) > 1);
    QVERIFY(PdfText(sPdf).contains(QStringLiteral("Alex Q. Sample")));
}

void tst_Paper::finishingLeavesAnUnreadableEndAlone_data() {
    QTest::addColumn<QByteArray>("pdf");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not a PDF") << QByteArray("hello, world\n");
    QTest::newRow("no trailer (a cross-reference stream)") << QByteArray(
        "%PDF-1.5\n1 0 obj\n<< /Type /XRef /Size 2 /Root 2 0 R >>\nstream\nendstream\n"
        "endobj\nstartxref\n9\n%%EOF\n");
    QTest::newRow("no root") << QByteArray(
        "%PDF-1.4\ntrailer\n<< /Size 3 >>\nstartxref\n9\n%%EOF\n");
    QTest::newRow("no offset") << QByteArray("%PDF-1.4\ntrailer\n<< /Size 3 /Root 1 0 R >>\n"
                                             "startxref\n%%EOF\n");
}

void tst_Paper::finishingLeavesAnUnreadableEndAlone() {
    QFETCH(QByteArray, pdf);
    bool bOk = true;
    QCOMPARE(FinishPdf(pdf, CvPdfInfo(QStringLiteral("A"), QString()), &bOk), pdf);
    QVERIFY(!bOk);
}

void tst_Paper::printRulesAreForPaperOnly_data() {
    QTest::addColumn<int>("slot");
    for (int nSlot = 0; nSlot < kStyleCount; ++nSlot)
        QTest::addRow("%s", kStyles[nSlot].sName) << nSlot;
}

// The rules that keep blocks whole and lay row groups out as tables stand inside @media print:
// the screen page (and the Web page export) is laid out as before.
void tst_Paper::printRulesAreForPaperOnly() {
    QFETCH(int, slot);
    const QString sPage = StylePage(slot, LoadCv(kFull6));
    const QRegularExpressionMatch style =
        QRegularExpression(QStringLiteral("<style type=\"text/css\">(.*?)</style>"),
                           QRegularExpression::DotMatchesEverythingOption)
            .match(sPage);
    QVERIFY(style.hasMatch());
    const QString sStyle = style.captured(1);
    const qsizetype nPrint = sStyle.indexOf(QStringLiteral("@media print {"));
    QVERIFY(nPrint > 0);
    // Nothing follows the print block but its own closing brace.
    QVERIFY(sStyle.trimmed().endsWith(QLatin1Char('}')));
    const QString sScreen = sStyle.left(nPrint);
    for (const char* sPaperOnly : {"break-inside", "break-after", "display:", "display :"})
        QVERIFY2(!sScreen.contains(QLatin1String(sPaperOnly)), sPaperOnly);
    QVERIFY(sStyle.mid(nPrint).contains(QStringLiteral("break-inside: avoid")));
}

// The stored Word document is handed to the desktop's program for its type, not to a soffice
// that may have no window to show it in.
void tst_Paper::wordDocumentOpensWithTheDesktopsProgram() {
    FakeLauncher* launcher = FakeLauncher::Install();
    QDir::setCurrent(m_home->path());
    QVERIFY(Launcher::OpenInWordProcessor(QStringLiteral("cv.doc")));
    QCOMPARE(launcher->launches.size(), 1);
    QCOMPARE(launcher->launches.first().kind, FakeLauncher::Launch::Open);
    QCOMPARE(launcher->launches.first().viewer, Launcher::Viewer::WordProcessor);
    QCOMPARE(launcher->launches.first().arguments,
             QStringList{QDir(m_home->path()).absoluteFilePath(QStringLiteral("cv.doc"))});
    launcher->openResult = false;
    QVERIFY(!Launcher::OpenInWordProcessor(QStringLiteral("/tmp/cv.doc")));
    QVERIFY(!Launcher::OpenInWordProcessor(QString()));
    QCOMPARE(launcher->launches.size(), 2);
    Launcher::SetBackend(nullptr);
}

QUILLO_WEB_TEST_MAIN(tst_Paper)
#include "tst_paper.moc"
