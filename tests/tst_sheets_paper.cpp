// The six styles on paper, read back from their PDFs: a field's own lines, long words inside the
// page, no empty last page, links, real bold faces, each stand-in font's line pitch, emoji in bold.
#include "platform/XmlDocument.h"
#include "preview/StyleSheets.h"
#include "tests/common/ExportDriver.h"
#include "tests/common/PaperPdf.h"
#include "tests/common/TestFiles.h"
#include "tests/common/TestHome.h"
#include "tests/common/WebTest.h"

#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <memory>

using namespace ExportDriver;
using namespace PaperPdf;

namespace {

// How many pixels are clearly coloured (not black, white or grey).
int ColouredPixels(const QImage& image) {
    int nCount = 0;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb p = rgb.pixel(x, y);
            const int nMax = qMax(qRed(p), qMax(qGreen(p), qBlue(p)));
            const int nMin = qMin(qRed(p), qMin(qGreen(p), qBlue(p)));
            if (nMax - nMin > 60)
                ++nCount;
        }
    return nCount;
}

const QStringList kDuties = {"Built the order tracking page used by 40,000 customers",
                             "Wrote end-to-end tests for the checkout", "Fixed 120 bugs",
                             "Mentored two interns", "Moved the build to CI"};

} // namespace

class tst_SheetsPaper : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestHome> m_home;

    QString Pdf(int nSlot, const XmlDocument& cv, const QString& sFont = QString()) {
        const QString sHtml = StylePage(nSlot, cv, sFont);
        if (sHtml.isEmpty())
            return QString();
        const QByteArray pdf = BrowserPdf(sHtml, m_home->tmpDir(), Layout(QPageSize::A4));
        const QString sPdf = m_home->tmpDir() + QStringLiteral("/page.pdf");
        return !pdf.isEmpty() && WriteAll(sPdf, pdf) ? sPdf : QString();
    }

private slots:
    void init() {
        m_home = std::make_unique<TestHome>();
        QVERIFY(m_home->isValid());
        if (!HavePoppler())
            QSKIP("poppler-utils is not installed");
    }
    void cleanup() { m_home.reset(); }

    void linesOfAFieldOnPaper_data();
    void linesOfAFieldOnPaper();
    void longWordStaysInsideThePage_data();
    void longWordStaysInsideThePage();
    void noEmptyLastPage_data();
    void noEmptyLastPage();
    void linksInThePdf_data();
    void linksInThePdf();
    void boldIsARealBoldFace_data();
    void boldIsARealBoldFace();
    void linePitchOfTheStandIns_data();
    void linePitchOfTheStandIns();
    void emojiInBoldText_data();
    void emojiInBoldText();
    void rightToLeftValueAfterAFixedWord_data();
    void rightToLeftValueAfterAFixedWord();
};

void tst_SheetsPaper::linesOfAFieldOnPaper_data() {
    QTest::addColumn<int>("slot");
    for (int nSlot = 0; nSlot < kStyleCount; ++nSlot)
        QTest::addRow("%s", kStyles[nSlot].sName) << nSlot;
}

// The duties typed on five lines print on five lines, each starting at the same left edge.
void tst_SheetsPaper::linesOfAFieldOnPaper() {
    QFETCH(int, slot);
    const QString sPdf = Pdf(slot, LoadDataCv(QStringLiteral("sheets/junior.cvp")));
    QVERIFY(!sPdf.isEmpty());
    const QList<Word> words = PdfWords(sPdf);
    QList<const Word*> starts;
    for (const QString& sLine : kDuties) {
        const Word* first = FindWord(words, sLine.section(QLatin1Char(' '), 0, 0));
        QVERIFY2(first, qPrintable(sLine));
        starts << first;
    }
    for (int i = 1; i < starts.size(); ++i) {
        QVERIFY2(starts[i]->box.top() > starts[i - 1]->box.bottom() - 1,
                 qPrintable(kDuties[i] + QStringLiteral(" is not on a line of its own")));
        QVERIFY2(qAbs(starts[i]->box.left() - starts[0]->box.left()) < 1, qPrintable(kDuties[i]));
    }
}

void tst_SheetsPaper::longWordStaysInsideThePage_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("font");
    for (int nSlot = 0; nSlot < kStyleCount; ++nSlot) {
        QTest::addRow("%s", kStyles[nSlot].sName) << nSlot << QString();
        QTest::addRow("%s in Verdana", kStyles[nSlot].sName) << nSlot << QStringLiteral("Verdana");
    }
}

// A 147-character address in the objective breaks inside its column: the page is not scaled
// down (the name's words keep their size) and nothing runs past the right margin.
void tst_SheetsPaper::longWordStaysInsideThePage() {
    QFETCH(int, slot);
    QFETCH(QString, font);
    XmlDocument cv = LoadDataCv(QStringLiteral("sheets/junior.cvp"));
    const QString sPlainPdf = Pdf(slot, cv, font);
    QVERIFY(!sPlainPdf.isEmpty());
    const QList<Word> plainWords = PdfWords(sPlainPdf);
    const Word* before = FindWord(plainWords, QStringLiteral("Leeds"));
    QVERIFY(before);
    const double nHeight = before->box.height();

    const QString sUrl = QStringLiteral("https://example.com/") + QString(127, QLatin1Char('a'));
    QCOMPARE(sUrl.size(), 147);
    cv.elementByTagName(QStringLiteral("objective"), 0).setText(QStringLiteral("See ") + sUrl);
    const QString sPdf = Pdf(slot, cv, font);
    QVERIFY(!sPdf.isEmpty());
    const QList<Word> words = PdfWords(sPdf);
    const Word* after = FindWord(words, QStringLiteral("Leeds"));
    QVERIFY(after);
    QVERIFY2(qAbs(after->box.height() - nHeight) < 0.05,
             qPrintable(QStringLiteral("%1 against %2").arg(after->box.height()).arg(nHeight)));
    // A4 is 595.3 points wide; the default margin is three quarters of an inch.
    const double nRightMargin = 595.28 - PageSetup::kDefaultMarginInches * 72;
    QString sBroken;
    for (const Word& word : words) {
        QVERIFY2(word.box.right() <= nRightMargin + 0.5,
                 qPrintable(word.sText + QStringLiteral(" ends at ") +
                            QString::number(word.box.right())));
        if (word.sText.contains(QStringLiteral("aaaa")) ||
            word.sText.startsWith(QStringLiteral("https")))
            sBroken += word.sText;
    }
    QVERIFY2(sBroken.contains(sUrl), qPrintable(sBroken));
}

void tst_SheetsPaper::noEmptyLastPage_data() {
    QTest::addColumn<QString>("cvFile");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("change"); // "": as stored; else what is put into the CV
    QTest::newRow("Grey1, junior") << "sheets/junior.cvp" << 3 << ""
                                   << "";
    QTest::newRow("Grey1, junior in Verdana") << "sheets/junior.cvp" << 3 << "Verdana"
                                              << "";
    QTest::newRow("Italics, junior in Verdana") << "sheets/junior.cvp" << 5 << "Verdana"
                                                << "";
    QTest::newRow("Grey1, Arabic name") << "sheets/junior.cvp" << 3 << ""
                                        << "arabic";
    QTest::newRow("Italics, emoji in the name") << "sheets/junior.cvp" << 5 << ""
                                                << "emoji";
    QTest::newRow("Grey1, full6 in Times New Roman") << "full6.cvp" << 3 << "Times New Roman"
                                                     << "";
    QTest::newRow("Italics, senior in Arial") << "sheets/senior.cvp" << 5 << "Arial"
                                              << "";
    QTest::newRow("Plain, long address in Garamond") << "sheets/junior.cvp" << 0 << "Garamond"
                                                     << "url";
    QTest::newRow("Simple, long address in Garamond") << "sheets/junior.cvp" << 1 << "Garamond"
                                                      << "url";
    QTest::newRow("Grey1, long address in Verdana") << "sheets/junior.cvp" << 3 << "Verdana"
                                                    << "url";
    for (int nSlot = 0; nSlot < kStyleCount; ++nSlot)
        QTest::addRow("%s, senior", kStyles[nSlot].sName) << "sheets/senior.cvp" << nSlot << ""
                                                          << "";
}

// Every page holds text: no style ends with a page of nothing but spacing or a rule.
void tst_SheetsPaper::noEmptyLastPage() {
    QFETCH(QString, cvFile);
    QFETCH(int, slot);
    QFETCH(QString, font);
    QFETCH(QString, change);
    XmlDocument cv = LoadDataCv(cvFile);
    if (change == QLatin1String("arabic")) {
        cv.elementByTagName(QStringLiteral("name"), 0).setText(QStringLiteral("سام جونيور"));
        cv.elementByTagName(QStringLiteral("address1"), 0)
            .setText(QStringLiteral("شارع الملك فهد"));
    } else if (change == QLatin1String("emoji")) {
        cv.elementByTagName(QStringLiteral("name"), 0).setText(QStringLiteral("Sam Junior 🚀"));
    } else if (change == QLatin1String("url")) {
        cv.elementByTagName(QStringLiteral("objective"), 0)
            .setText(QStringLiteral("Portfolio: https://example.com/") +
                     QString(127, QLatin1Char('a')));
    }
    const QString sPdf = Pdf(slot, cv, font);
    QVERIFY(!sPdf.isEmpty());
    const QStringList pages = PdfPageTexts(sPdf);
    QVERIFY(!pages.isEmpty());
    for (int n = 0; n < pages.size(); ++n)
        QVERIFY2(!pages[n].simplified().remove(QChar(0x0c)).isEmpty(),
                 qPrintable(QStringLiteral("page %1 of %2 is empty").arg(n + 1).arg(pages.size())));
}

void tst_SheetsPaper::linksInThePdf_data() {
    QTest::addColumn<int>("slot");
    for (int nSlot = 0; nSlot < kStyleCount; ++nSlot)
        QTest::addRow("%s", kStyles[nSlot].sName) << nSlot;
}

// The e-mail addresses and the web addresses typed into fields are links of the PDF.
void tst_SheetsPaper::linksInThePdf() {
    QFETCH(int, slot);
    const QString sPdf = Pdf(slot, LoadDataCv(QStringLiteral("sheets/junior.cvp")));
    QVERIFY(!sPdf.isEmpty());
    const QStringList urls = PdfUrls(sPdf);
    for (const char* sUrl : {"mailto:sam.junior@example.com", "mailto:jo.manager@example.com",
                             "https://sam.example.com/portfolio", "http://www.acme.example.com/"})
        QVERIFY2(urls.contains(QLatin1String(sUrl)), qPrintable(urls.join(QLatin1Char(' '))));
    // The text reads as before: the link is the text typed.
    QVERIFY(PdfText(sPdf).contains(QStringLiteral("See www.acme.example.com for the products.")));
}

void tst_SheetsPaper::boldIsARealBoldFace_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("bold");
    QTest::newRow("Elegant: EB Garamond's own bold")
        << 2 << QString() << QStringLiteral("EBGaramond12-Bold");
    QTest::newRow("Simple: Liberation Serif Bold")
        << 1 << QString() << QStringLiteral("LiberationSerif-Bold");
    QTest::newRow("Grey1 in Tahoma: DejaVu Sans Bold")
        << 3 << QString() << QStringLiteral("DejaVuSans-Bold");
    QTest::newRow("Grey2 in Arial: Liberation Sans Bold")
        << 4 << QStringLiteral("Arial") << QStringLiteral("LiberationSans-Bold");
    QTest::newRow("Italics in Garamond: EB Garamond's own bold")
        << 5 << QStringLiteral("Garamond") << QStringLiteral("EBGaramond12-Bold");
}

// The bold headings and names are drawn in a bold face of their own, not an emboldened regular.
void tst_SheetsPaper::boldIsARealBoldFace() {
    QFETCH(int, slot);
    QFETCH(QString, font);
    QFETCH(QString, bold);
    if (bold.startsWith(QLatin1String("EBGaramond")) &&
        !QFileInfo::exists(
            QStringLiteral("/usr/share/fonts/truetype/ebgaramond/EBGaramond12-Bold.ttf")))
        QSKIP("fonts-ebgaramond-extra is not installed");
    const QString sPdf = Pdf(slot, LoadDataCv(QStringLiteral("sheets/junior.cvp")), font);
    QVERIFY(!sPdf.isEmpty());
    const QStringList fonts = PdfFonts(sPdf);
    QVERIFY2(fonts.contains(bold), qPrintable(fonts.join(QStringLiteral(", "))));
}

void tst_SheetsPaper::linePitchOfTheStandIns_data() {
    QTest::addColumn<QString>("font");
    QTest::addColumn<double>("pitch"); // the original's line height over its size
    QTest::addColumn<double>("size");  // points
    QTest::addColumn<int>("slot");
    QTest::addColumn<QStringList>("lines"); // the first words of three lines that follow each other
    const QStringList address = {"Elm", "Leeds", "LS1"};
    // Each original's ascent, descent and line gap over its em.
    QTest::newRow("Tahoma") << "Tahoma" << (2049.0 + 423) / 2048 << 10.0 << 0 << address;
    QTest::newRow("Verdana") << "Verdana" << (2059.0 + 430) / 2048 << 8.0 << 0 << address;
    QTest::newRow("Arial") << "Arial" << (1854.0 + 434 + 67) / 2048 << 10.0 << 0 << address;
    QTest::newRow("Times New Roman")
        << "Times New Roman" << (1825.0 + 443 + 87) / 2048 << 10.0 << 0 << address;
    // Garamond's ascent and descent over its em as its PDF font descriptor gives them (862 and
    // 263 thousandths; no line gap known): the classic line of 1.12 to 1.15 em.
    QTest::newRow("Garamond") << "Garamond" << (862.0 + 263) / 1000 << 12.0 << 0 << address;
    QTest::newRow("Garamond in Elegant")
        << "" << (862.0 + 263) / 1000 << 12.0 << 2 << QStringList{"Wrote", "Fixed", "Mentored"};
}

// The distance from one line to the next (the Plain page's address, Elegant's duties) is the line
// height of the font the stand-in stands for, within 5 %.
void tst_SheetsPaper::linePitchOfTheStandIns() {
    QFETCH(QString, font);
    QFETCH(double, pitch);
    QFETCH(double, size);
    QFETCH(int, slot);
    QFETCH(QStringList, lines);
    const QString sPdf = Pdf(slot, LoadDataCv(QStringLiteral("sheets/junior.cvp")), font);
    QVERIFY(!sPdf.isEmpty());
    const QList<Word> words = PdfWords(sPdf);
    QList<const Word*> starts;
    for (const QString& sWord : lines) {
        starts << FindWord(words, sWord);
        QVERIFY2(starts.last(), qPrintable(sWord));
    }
    for (int i = 1; i < starts.size(); ++i) {
        const double nStep = starts[i]->box.top() - starts[i - 1]->box.top();
        const double nRatio = nStep / (size * pitch);
        QVERIFY2(nRatio > 0.95 && nRatio < 1.05,
                 qPrintable(QStringLiteral("%1 pt from line to line, %2 of the original's")
                                .arg(nStep)
                                .arg(nRatio)));
    }
}

void tst_SheetsPaper::emojiInBoldText_data() {
    QTest::addColumn<int>("slot");
    for (int nSlot = 1; nSlot < kStyleCount; ++nSlot)
        QTest::addRow("%s", kStyles[nSlot].sName) << nSlot;
}

// An emoji in the name, which these styles print bold, is drawn (in colour), not left out.
void tst_SheetsPaper::emojiInBoldText() {
    QFETCH(int, slot);
    XmlDocument cv = LoadDataCv(QStringLiteral("sheets/junior.cvp"));
    cv.elementByTagName(QStringLiteral("name"), 0).setText(QStringLiteral("Sam Junior 🚀"));
    const QString sPdf = Pdf(slot, cv);
    QVERIFY(!sPdf.isEmpty());
    const QImage page = PdfPage(sPdf, m_home->tmpDir(), 100);
    QVERIFY(!page.isNull());
    QVERIFY2(ColouredPixels(page) > 20, qPrintable(QString::number(ColouredPixels(page))));
}

void tst_SheetsPaper::rightToLeftValueAfterAFixedWord_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("fixed"); // the fixed word before the value, as it prints
    QTest::addColumn<QString>("word");  // the value's right-to-left word
    const QString sHebrew = QStringLiteral("\u05D1\u05D9\u05E0\u05D5\u05D0\u05E8");
    for (int nSlot = 0; nSlot < kStyleCount; ++nSlot) {
        // Elegant shows no date of birth: its footer's mobile number follows a fixed word too.
        const bool bElegant = nSlot == 2;
        QTest::addRow("%s", kStyles[nSlot].sName)
            << nSlot << QString::fromLatin1(bElegant ? "mobile" : "dob")
            << QString::fromLatin1(bElegant ? "MOBILE:" : "DOB:") << sHebrew;
    }
    QTest::newRow("Grey1, Arabic") << 3 << "dob"
                                   << "DOB:" << QStringLiteral("\u064A\u0646\u0627\u064A\u0631");
}

// "DOB: 17 <month> 1990" with the month in a right-to-left script: the value reads right to left
// as a whole (1990, the month, 17 from the left) after the fixed word, which stays first.
void tst_SheetsPaper::rightToLeftValueAfterAFixedWord() {
    QFETCH(int, slot);
    QFETCH(QString, field);
    QFETCH(QString, fixed);
    QFETCH(QString, word);
    XmlDocument cv = LoadDataCv(QStringLiteral("sheets/junior.cvp"));
    cv.elementByTagName(field, 0).setText(QStringLiteral("17 %1 1990").arg(word));
    const QString sPdf = Pdf(slot, cv);
    QVERIFY(!sPdf.isEmpty());
    const QList<Word> words = PdfWords(sPdf);
    QString sReversed = word;
    std::reverse(sReversed.begin(), sReversed.end());
    const Word* month = FindWord(words, word);
    if (!month)
        month = FindWord(words, sReversed);
    QVERIFY(month);
    // The line's words from the left, as they stand on the page.
    QList<Word> line;
    for (const Word& other : words)
        if (other.nPage == month->nPage &&
            qAbs(other.box.center().y() - month->box.center().y()) < month->box.height() / 2)
            line << other;
    std::sort(line.begin(), line.end(),
              [](const Word& a, const Word& b) { return a.box.left() < b.box.left(); });
    QStringList texts;
    for (const Word& other : line)
        texts << (other.sText == sReversed ? word : other.sText);
    const QString sLine = texts.join(QLatin1Char(' '));
    const int nFixed = sLine.indexOf(fixed, 0, Qt::CaseInsensitive);
    const int nYear = sLine.indexOf(QStringLiteral("1990"));
    const int nMonth = sLine.indexOf(word);
    const int nDay = sLine.indexOf(QStringLiteral("17"), nMonth);
    QVERIFY2(nFixed >= 0 && nFixed < nYear && nYear < nMonth && nMonth < nDay, qPrintable(sLine));
}

QUILLO_WEB_TEST_MAIN(tst_SheetsPaper)
#include "tst_sheets_paper.moc"
