// Pages made into PDFs as the PDF export makes them, and read back with poppler's tools: pages,
// their text, the words' places, the document's information and fonts.
#pragma once

#include "export/PageFitting.h"
#include "export/PageSetup.h"
#include "platform/XmlDocument.h"
#include "preview/CvRenderer.h"
#include "preview/StyleSheets.h"
#include "tests/common/ExportDriver.h"
#include "tests/common/TestFiles.h"
#include "tests/common/WebTest.h"

#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QRegularExpression>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <algorithm>

namespace PaperPdf {

using ExportDriver::kLoadTimeout;

// The page of a style as the preview makes it, with the style's own font.
inline QString StylePage(int nSlot, const XmlDocument& cv, const QString& sFontName = QString()) {
    XmlDocument sheet;
    if (!sheet.loadXML(SheetText(nSlot)))
        return QString();
    if (!sFontName.isEmpty())
        sheet.selectSingleNode(QStringLiteral("//table"))
            .setAttribute(QStringLiteral("class"), FontKey(sFontName));
    XslTemplate xsl;
    if (!xsl.compile(sheet))
        return QString();
    bool bOk = false;
    const QString sOut = xsl.transform(cv, &bOk);
    return bOk ? sOut : QString();
}

// The page layout of the PDF export with the default page set-up: one page size, portrait,
// margins of the page set-up values.
inline QPageLayout Layout(QPageSize::PageSizeId size) {
    const double nMargin = PageSetup::kDefaultMarginInches;
    return QPageLayout(QPageSize(size), QPageLayout::Portrait,
                       QMarginsF(nMargin, nMargin, nMargin, nMargin), QPageLayout::Inch);
}

// Loads sHtml from a file in sFolder, as the browser view loads the preview, and makes the PDF
// the browser makes of it; empty when the page or the PDF did not come.
inline QByteArray BrowserPdf(const QString& sHtml, const QString& sFolder,
                             const QPageLayout& layout) {
    const QString sPage = sFolder + QStringLiteral("/cv.htm");
    if (!WriteAll(sPage, sHtml.toUtf8()))
        return QByteArray();
    QWebEnginePage page;
    page.settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    page.settings()->setAttribute(QWebEngineSettings::PrintElementBackgrounds, true);
    bool bLoaded = false, bOk = false;
    QObject::connect(&page, &QWebEnginePage::loadFinished, [&](bool b) {
        bLoaded = true;
        bOk = b;
    });
    page.load(QUrl::fromLocalFile(sPage));
    if (!WaitUntil([&] { return bLoaded; }, kLoadTimeout) || !bOk)
        return QByteArray();
    QByteArray pdf;
    bool bPrinted = false;
    page.printToPdf(
        [&](const QByteArray& bytes) {
            pdf = bytes;
            bPrinted = true;
        },
        layout);
    WaitUntil([&] { return bPrinted; }, kLoadTimeout);
    return pdf;
}

inline int PdfPageCount(const QString& sPdf) {
    const QString sInfo = QString::fromUtf8(Run(QStringLiteral("pdfinfo"), {sPdf}));
    return QRegularExpression(QStringLiteral("\\nPages:\\s+(\\d+)"))
        .match(sInfo)
        .captured(1)
        .toInt();
}

// The text of each page, in reading order, one entry per page.
inline QStringList PdfPageTexts(const QString& sPdf) {
    QStringList pages;
    const int nPages = PdfPageCount(sPdf);
    for (int n = 1; n <= nPages; ++n) {
        const QString sPage = QString::number(n);
        pages << QString::fromUtf8(
            Run(QStringLiteral("pdftotext"),
                {QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-f"), sPage,
                 QStringLiteral("-l"), sPage, sPdf, QStringLiteral("-")}));
    }
    return pages;
}

// The links of a PDF as pdfinfo lists them.
inline QStringList PdfUrls(const QString& sPdf) {
    QStringList urls;
    const QStringList lines =
        QString::fromUtf8(Run(QStringLiteral("pdfinfo"), {QStringLiteral("-url"), sPdf}))
            .split(QLatin1Char('\n'));
    for (const QString& sLine : lines) {
        const QStringList parts = sLine.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (parts.size() == 3 && parts[1] == QLatin1String("Annotation"))
            urls << parts[2];
    }
    return urls;
}

// What pdfinfo says for one of its keys ("Title", "Author", "Creator").
inline QString PdfInfoValue(const QString& sPdf, const QString& sKey) {
    const QString sInfo = QString::fromUtf8(
        Run(QStringLiteral("pdfinfo"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), sPdf}));
    return QRegularExpression(QStringLiteral("(?:^|\\n)%1:[ \\t]*([^\\n]*)").arg(sKey))
        .match(sInfo)
        .captured(1)
        .trimmed();
}

// One row of pdffonts: name (subset prefix dropped), type, embedded.
struct PdfFont {
    QString sName;
    QString sType;
    bool bEmbedded = false;
};
inline QList<PdfFont> PdfFontTable(const QString& sPdf) {
    QList<PdfFont> fonts;
    const QStringList lines =
        QString::fromUtf8(Run(QStringLiteral("pdffonts"), {sPdf})).split(QLatin1Char('\n'));
    // The dashes under the heading give each column's width.
    if (lines.size() < 2)
        return fonts;
    const QStringList dashes = lines[1].split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QList<int> starts;
    int nAt = 0;
    for (const QString& sDash : dashes) {
        starts << nAt;
        nAt += int(sDash.size()) + 1;
    }
    if (starts.size() < 4)
        return fonts;
    for (int i = 2; i < lines.size(); ++i) {
        const QString& sLine = lines[i];
        if (sLine.trimmed().isEmpty())
            continue;
        PdfFont font;
        const QString sName = sLine.mid(starts[0], starts[1] - starts[0]).trimmed();
        font.sName = sName.mid(sName.indexOf(QLatin1Char('+')) + 1);
        font.sType = sLine.mid(starts[1], starts[2] - starts[1]).trimmed();
        font.bEmbedded = sLine.mid(starts[3], 4).trimmed() == QLatin1String("yes");
        fonts << font;
    }
    return fonts;
}

// The right edge, in points, of the first word on page 1 that is sWord (or sWord in visual
// order); 0 when there is none.
inline double WordRight(const QString& sPdf, const QString& sWord) {
    const QString sBoxes = QString::fromUtf8(
        Run(QStringLiteral("pdftotext"),
            {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
             QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
             sPdf, QStringLiteral("-")}));
    QString sReversed = sWord;
    std::reverse(sReversed.begin(), sReversed.end());
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"[0-9.]+\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\" "
                       "yMax=\"[0-9.]+\">([^<]*)</word>"));
    auto matches = word.globalMatch(sBoxes);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const QString sFound = match.captured(2).trimmed();
        if (sFound == sWord || sFound == sReversed)
            return match.captured(1).toDouble();
    }
    return 0;
}

// A CV of the tests' data folder; the test ends when it does not parse.
inline XmlDocument LoadDataCv(const QString& sName) {
    XmlDocument cv;
    if (!cv.load(QStringLiteral(QUILLO_TEST_DATA "/") + sName))
        qFatal("%s does not parse", qPrintable(sName));
    return cv;
}

// The junior CV of the tests' data grown line by line in its comments until, at the roomiest
// step of the style of nSlot, a few lines run onto a second page of layout. *pEnd gets how that
// PDF ends and *pLastLine the line added last; the CV as it then is.
inline XmlDocument CvWithShortLastPage(const CvRenderer& renderer, int nSlot,
                                       const QPageLayout& layout, const QUrl& baseUrl, PdfEnd* pEnd,
                                       QString* pLastLine = nullptr) {
    XmlDocument cv = LoadDataCv(QStringLiteral("cv-junior.cvp"));
    XmlNode comments = cv.elementByTagName(QStringLiteral("comments"), 0);
    PdfOptions options;
    options.layout = layout;
    QStringList added;
    PdfEnd end;
    for (int n = 1; n <= 40 && end.nPages < 2; ++n) {
        added << QStringLiteral("Added line %1 of the comments").arg(n);
        comments.setText(added.join(QLatin1Char('\n')));
        const QString sHtml = renderer.Render(cv, nSlot, std::nullopt, StepParams(0)).value;
        QString sReason;
        const QByteArray pdf = MakeBrowserPdf(sHtml, baseUrl, options, sReason);
        if (pdf.isEmpty())
            break;
        end = MeasurePdfEnd(pdf, layout.margins(QPageLayout::Point));
    }
    *pEnd = end;
    if (pLastLine)
        *pLastLine = added.last();
    return cv;
}

// A word of a PDF page and where it stands, in points from the page's top left.
struct Word {
    int nPage = 0;
    QRectF box;
    QString sText;
};

inline QList<Word> PdfWords(const QString& sPdf) {
    const QString sBoxes = QString::fromUtf8(
        Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"),
                                          QStringLiteral("UTF-8"), sPdf, QStringLiteral("-")}));
    static const QRegularExpression item(
        QStringLiteral("<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                       "yMax=\"([0-9.]+)\">([^<]*)</word>"));
    QList<Word> words;
    int nPage = 0;
    for (auto it = item.globalMatch(sBoxes); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.captured(0) == QLatin1String("<page ")) {
            ++nPage;
            continue;
        }
        words.append({nPage,
                      QRectF(QPointF(match.captured(1).toDouble(), match.captured(2).toDouble()),
                             QPointF(match.captured(3).toDouble(), match.captured(4).toDouble())),
                      match.captured(5)});
    }
    return words;
}

// The first word at or after nFrom that reads sText, or null.
inline const Word* FindWord(const QList<Word>& words, const QString& sText, int nFrom = 0) {
    for (int i = nFrom; i < words.size(); ++i)
        if (words[i].sText == sText)
            return &words[i];
    return nullptr;
}

} // namespace PaperPdf
