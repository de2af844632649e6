// The pages' feet of a PDF, written as an incremental update over the browser's file.
#include "export/PdfFooter.h"

#include "preview/StyleSheets.h"

#include <QRegularExpression>
#include <QSizeF>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <vector>

namespace {

constexpr double kFontSize = 8;

// An object of the file: its number and the text of its dictionary.
struct PageObject {
    qint64 nNumber = 0;
    QString sDict;
};

QString ObjectDict(const QString& sPdf, qint64 nNumber) {
    // The last definition counts: an update may have replaced an earlier one.
    const QRegularExpression object(
        QStringLiteral("(?:^|\\s)%1\\s+0\\s+obj\\s*<<(.*?)>>\\s*(?:endobj|stream)").arg(nNumber),
        QRegularExpression::DotMatchesEverythingOption);
    QString sDict;
    for (auto it = object.globalMatch(sPdf); it.hasNext();)
        sDict = it.next().captured(1);
    return sDict;
}

// The page objects in the order of the page tree, from the Pages object nNumber down.
bool CollectPages(const QString& sPdf, qint64 nNumber, QList<PageObject>& pages, int nDepth) {
    if (nDepth > 16)
        return false;
    const QString sDict = ObjectDict(sPdf, nNumber);
    if (sDict.isEmpty())
        return false;
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    if (page.match(sDict).hasMatch()) {
        pages.append({nNumber, sDict});
        return true;
    }
    static const QRegularExpression kids(QStringLiteral("/Kids\\s*\\[([^\\]]*)\\]"));
    const QRegularExpressionMatch match = kids.match(sDict);
    if (!match.hasMatch())
        return false;
    static const QRegularExpression ref(QStringLiteral("(\\d+)\\s+0\\s+R"));
    for (auto it = ref.globalMatch(match.captured(1)); it.hasNext();)
        if (!CollectPages(sPdf, it.next().captured(1).toLongLong(), pages, nDepth + 1))
            return false;
    return true;
}

// The advance widths (thousandths of the size) of the characters the page numbers use, in
// Helvetica and in Times-Roman.
double TextWidth(const QString& sText, bool bSerif) {
    double dWidth = 0;
    for (const QChar c : sText) {
        const char ch = c.toLatin1();
        if (ch >= '0' && ch <= '9')
            dWidth += bSerif ? 500 : 556;
        else if (ch == ' ')
            dWidth += bSerif ? 250 : 278;
        else if (ch == 'P')
            dWidth += bSerif ? 556 : 667;
        else if (ch == 'a' || ch == 'e')
            dWidth += bSerif ? 444 : 556;
        else if (ch == 'f')
            dWidth += bSerif ? 333 : 278;
        else
            dWidth += 500; // g, o
    }
    return dWidth * kFontSize / 1000;
}

// A PDF string of WinAnsi (Latin-1) bytes; nothing when a character has no such byte.
std::optional<QByteArray> PdfString(const QString& sText) {
    QByteArray bytes("(");
    for (const QChar c : sText) {
        if (c.unicode() > 0xFF || (c.unicode() >= 0x80 && c.unicode() < 0xA0) || c.unicode() < 0x20)
            return std::nullopt;
        const char ch = char(c.unicode());
        if (ch == '(' || ch == ')' || ch == '\\')
            bytes += '\\';
        bytes += ch;
    }
    return bytes + ')';
}

// The drawing of one page's foot.
QByteArray FootStream(const QByteArray& name, const QString& sPageOf, bool bSerif, double dLeft,
                      double dRight, double dBaseline) {
    const auto number = [](double d) { return QByteArray::number(d, 'f', 2); };
    QByteArray draw = "Q q 0.35 g BT /QuilloFoot " + number(kFontSize) + " Tf ";
    if (!name.isEmpty())
        draw += "1 0 0 1 " + number(dLeft) + ' ' + number(dBaseline) + " Tm " + name + " Tj ";
    draw += "1 0 0 1 " + number(dRight - TextWidth(sPageOf, bSerif)) + ' ' + number(dBaseline) +
            " Tm " + *PdfString(sPageOf) + " Tj ET Q\n";
    return draw;
}

// The page dictionary with the foot's drawing after its own (the page's own between a save and
// a restore of the graphics state, since the browser leaves its own transformation in force)
// and the foot's font among its resources; "" when its resources or contents are not where
// this can add to them.
QString StampedDict(QString sDict, qint64 nSave, qint64 nStream, qint64 nFont) {
    static const QRegularExpression contents(
        QStringLiteral("/Contents\\s*(\\d+\\s+0\\s+R|\\[[^\\]]*\\])"));
    const QRegularExpressionMatch found = contents.match(sDict);
    if (!found.hasMatch())
        return QString();
    QString sOld = found.captured(1);
    if (sOld.startsWith(QLatin1Char('[')))
        sOld = sOld.mid(1, sOld.size() - 2);
    sDict.replace(
        found.capturedStart(), found.capturedLength(),
        QStringLiteral("/Contents [%1 0 R %2 %3 0 R]").arg(nSave).arg(sOld.trimmed()).arg(nStream));
    const QString sFont = QStringLiteral("/QuilloFoot %1 0 R ").arg(nFont);
    const qsizetype nFonts = sDict.indexOf(QLatin1String("/Font <<"));
    if (nFonts >= 0) {
        sDict.insert(nFonts + 8, sFont);
        return sDict;
    }
    const qsizetype nResources = sDict.indexOf(QLatin1String("/Resources <<"));
    if (nResources < 0)
        return QString();
    sDict.insert(nResources + 13, QStringLiteral("/Font <<%1>> ").arg(sFont));
    return sDict;
}

QString Captured(const QString& sText, const QString& sPattern) {
    const QRegularExpressionMatch match = QRegularExpression(sPattern).match(sText);
    return match.hasMatch() ? match.captured(1) : QString();
}

QSizeF MediaBox(const QString& sDict) {
    static const QRegularExpression box(QStringLiteral(
        "/MediaBox\\s*\\[\\s*([-0-9.]+)\\s+([-0-9.]+)\\s+([-0-9.]+)\\s+([-0-9.]+)\\s*\\]"));
    const QRegularExpressionMatch match = box.match(sDict);
    if (!match.hasMatch())
        return QSizeF();
    return QSizeF(match.captured(3).toDouble() - match.captured(1).toDouble(),
                  match.captured(4).toDouble() - match.captured(2).toDouble());
}

} // namespace

std::optional<PdfFooter> PageFooter(int nSlot, const QString& sName) {
    if (!IsFittedSheet(nSlot))
        return std::nullopt;
    PdfFooter footer;
    footer.sName = sName;
    footer.bSerif = nSlot == kClassicSheetSlot;
    return footer;
}

QString PageOfText(int nPage, int nPages) {
    return QStringLiteral("Page %1 of %2").arg(nPage).arg(nPages);
}

QByteArray StampFooters(const QByteArray& pdf, const PdfFooter& footer,
                        const QMarginsF& marginsPoints, bool* pOk) {
    if (pOk)
        *pOk = false;
    const QString sPdf = QString::fromLatin1(pdf);
    const qsizetype nStartXref = sPdf.lastIndexOf(QLatin1String("startxref"));
    const qsizetype nTrailer = sPdf.lastIndexOf(QLatin1String("trailer"), nStartXref);
    if (nStartXref < 0 || nTrailer < 0)
        return pdf;
    const QString sTrailer = sPdf.mid(nTrailer, nStartXref - nTrailer);
    const QString sPrev = Captured(sPdf.mid(nStartXref), QStringLiteral("^startxref\\s+(\\d+)"));
    const QString sSize = Captured(sTrailer, QStringLiteral("/Size\\s+(\\d+)"));
    const QString sRoot = Captured(sTrailer, QStringLiteral("/Root\\s+(\\d+)\\s+0\\s+R"));
    if (sPrev.isEmpty() || sSize.isEmpty() || sRoot.isEmpty())
        return pdf;
    const QString sPagesRef = Captured(ObjectDict(sPdf, sRoot.toLongLong()),
                                       QStringLiteral("/Pages\\s+(\\d+)\\s+0\\s+R"));
    QList<PageObject> pages;
    if (sPagesRef.isEmpty() || !CollectPages(sPdf, sPagesRef.toLongLong(), pages, 0))
        return pdf;
    if (pages.size() < 2) {
        if (pOk)
            *pOk = true;
        return pdf;
    }

    const std::optional<QByteArray> name = PdfString(footer.sName.simplified());
    const QByteArray nameText = name && footer.sName.simplified().size() > 0 ? *name : QByteArray();
    qint64 nNext = sSize.toLongLong();
    const qint64 nFont = nNext++;
    const qint64 nSave = nNext++;
    QByteArray out = pdf;
    if (!out.endsWith('\n'))
        out += '\n';
    std::vector<std::pair<qint64, qint64>> offsets; // object number, offset
    offsets.emplace_back(nSave, out.size());
    out += QByteArray::number(nSave) + " 0 obj\n<< /Length 2 >>\nstream\nq\nendstream\nendobj\n";
    offsets.emplace_back(nFont, out.size());
    out += QByteArray::number(nFont) + " 0 obj\n<< /Type /Font /Subtype /Type1 /BaseFont /" +
           (footer.bSerif ? "Times-Roman" : "Helvetica") +
           " /Encoding /WinAnsiEncoding >>\nendobj\n";
    for (int i = 0; i < pages.size(); ++i) {
        const QSizeF size = MediaBox(pages[i].sDict);
        if (size.isEmpty())
            return pdf;
        const double dBaseline = std::max(12.0, marginsPoints.bottom() / 2 - kFontSize / 3);
        const QByteArray draw =
            FootStream(nameText, PageOfText(i + 1, int(pages.size())), footer.bSerif,
                       marginsPoints.left(), size.width() - marginsPoints.right(), dBaseline);
        const qint64 nStream = nNext++;
        const QString sDict = StampedDict(pages[i].sDict, nSave, nStream, nFont);
        if (sDict.isEmpty())
            return pdf;
        offsets.emplace_back(nStream, out.size());
        out += QByteArray::number(nStream) + " 0 obj\n<< /Length " +
               QByteArray::number(draw.size()) + " >>\nstream\n" + draw + "endstream\nendobj\n";
        offsets.emplace_back(pages[i].nNumber, out.size());
        out +=
            QByteArray::number(pages[i].nNumber) + " 0 obj\n<<" + sDict.toLatin1() + ">>\nendobj\n";
    }
    const qint64 nXrefAt = out.size();
    out += "xref\n";
    // One subsection per object: each entry is exactly 20 bytes.
    for (const auto& [nNumber, nAt] : offsets)
        out += QByteArray::number(nNumber) + " 1\n" +
               QByteArray::number(nAt).rightJustified(10, '0') + " 00000 n \n";
    out += "trailer\n<< /Size " + QByteArray::number(nNext) + " /Root " + sRoot.toLatin1() + " 0 R";
    const QString sInfo = Captured(sTrailer, QStringLiteral("(/Info\\s+\\d+\\s+\\d+\\s+R)"));
    if (!sInfo.isEmpty())
        out += ' ' + sInfo.toLatin1();
    const QString sId = Captured(sTrailer, QStringLiteral("(/ID\\s*\\[[^\\]]*\\])"));
    if (!sId.isEmpty())
        out += ' ' + sId.toLatin1();
    out += " /Prev " + sPrev.toLatin1() + " >>\nstartxref\n" + QByteArray::number(nXrefAt) +
           "\n%%EOF\n";
    if (pOk)
        *pOk = true;
    return out;
}
