// The document information of the program's PDFs, written as an incremental update.
#include "export/PdfFinish.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

// A PDF text string: UTF-16BE with its byte-order mark, as hex, so that any script and any
// bracket in a name is carried without escapes.
QByteArray TextString(const QString& sText) {
    QByteArray bytes("<FEFF");
    for (const QChar c : sText)
        bytes += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return bytes + '>';
}

// The last trailer dictionary before nEnd and the offset of the xref section it closes.
struct Trailer {
    QByteArray sDict;
    qint64 nPrevXref = -1;
};

Trailer LastTrailer(const QByteArray& pdf) {
    Trailer trailer;
    const qsizetype nStart = pdf.lastIndexOf("startxref");
    if (nStart < 0)
        return trailer;
    static const QRegularExpression offset(QStringLiteral("^startxref\\s+(\\d+)"));
    const QRegularExpressionMatch match = offset.match(QString::fromLatin1(pdf.mid(nStart, 40)));
    if (!match.hasMatch())
        return trailer;
    // A cross-reference stream has no trailer keyword; such files are left alone.
    const qsizetype nTrailer = pdf.lastIndexOf("trailer", nStart);
    if (nTrailer < 0)
        return trailer;
    const qsizetype nOpen = pdf.indexOf("<<", nTrailer);
    const qsizetype nClose = pdf.lastIndexOf(">>", nStart);
    if (nOpen < 0 || nClose < nOpen)
        return trailer;
    trailer.sDict = pdf.mid(nOpen + 2, nClose - nOpen - 2);
    trailer.nPrevXref = match.captured(1).toLongLong();
    return trailer;
}

QString Captured(const QString& sText, const QString& sPattern) {
    const QRegularExpressionMatch match = QRegularExpression(sPattern).match(sText);
    return match.hasMatch() ? match.captured(1) : QString();
}

// The entries of the old information dictionary that say how and when the file was made.
QByteArray KeptInfo(const QByteArray& pdf, const QString& sInfoRef) {
    QByteArray kept;
    if (sInfoRef.isEmpty())
        return kept;
    const QStringList parts = sInfoRef.split(QLatin1Char(' '));
    const QString sObject = QStringLiteral("(?s)(?:^|\\s)%1\\s+%2\\s+obj\\s*<<(.*?)>>\\s*endobj")
                                .arg(parts[0], parts[1]);
    const QString sDict = Captured(QString::fromLatin1(pdf), sObject);
    static const QRegularExpression entry(
        QStringLiteral("/(Producer|CreationDate|ModDate)\\s*(\\([^()\\\\]*\\)|<[0-9A-Fa-f\\s]*>)"));
    auto matches = entry.globalMatch(sDict);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        kept += " /" + match.captured(1).toLatin1() + ' ' + match.captured(2).toLatin1();
    }
    return kept;
}

} // namespace

QString PdfCreatorName() {
    return QStringLiteral("Quillo CV - Resume");
}

PdfInfo CvPdfInfo(const QString& sCvName, const QString& sFilePath) {
    PdfInfo info;
    const QString sName = sCvName.simplified();
    info.sTitle = sName.isEmpty() ? QFileInfo(sFilePath).completeBaseName() : sName;
    info.sAuthor = sName;
    info.sCreator = PdfCreatorName();
    return info;
}

QByteArray FinishPdf(const QByteArray& pdf, const PdfInfo& info, bool* pOk) {
    if (pOk)
        *pOk = false;
    const Trailer trailer = LastTrailer(pdf);
    if (trailer.nPrevXref < 0)
        return pdf;
    const QString sDict = QString::fromLatin1(trailer.sDict);
    const QString sSize = Captured(sDict, QStringLiteral("/Size\\s+(\\d+)"));
    const QString sRoot = Captured(sDict, QStringLiteral("/Root\\s+(\\d+\\s+\\d+)\\s+R"));
    if (sSize.isEmpty() || sRoot.isEmpty())
        return pdf;
    const QString sOldInfo =
        Captured(sDict, QStringLiteral("/Info\\s+(\\d+\\s+\\d+)\\s+R")).simplified();
    const QString sId = Captured(sDict, QStringLiteral("(/ID\\s*\\[[^\\]]*\\])"));

    const qint64 nObject = sSize.toLongLong();
    QByteArray out = pdf;
    if (!out.endsWith('\n'))
        out += '\n';
    const qint64 nObjectAt = out.size();
    out += QByteArray::number(nObject) + " 0 obj\n<<";
    if (!info.sTitle.isEmpty())
        out += " /Title " + TextString(info.sTitle);
    if (!info.sAuthor.isEmpty())
        out += " /Author " + TextString(info.sAuthor);
    if (!info.sCreator.isEmpty())
        out += " /Creator " + TextString(info.sCreator);
    out += KeptInfo(pdf, sOldInfo);
    out += " >>\nendobj\n";
    const qint64 nXrefAt = out.size();
    // Each entry is exactly 20 bytes: offset, generation, type, blank, line feed.
    out += "xref\n" + QByteArray::number(nObject) + " 1\n" +
           QByteArray::number(nObjectAt).rightJustified(10, '0') + " 00000 n \n";
    out += "trailer\n<< /Size " + QByteArray::number(nObject + 1) + " /Root " + sRoot.toLatin1() +
           " R /Info " + QByteArray::number(nObject) + " 0 R /Prev " +
           QByteArray::number(trailer.nPrevXref);
    if (!sId.isEmpty())
        out += ' ' + sId.toLatin1();
    out += " >>\nstartxref\n" + QByteArray::number(nXrefAt) + "\n%%EOF\n";
    if (pOk)
        *pOk = true;
    return out;
}
