// The stored style sheets: compiled-in resources read as text, and the font-key rule.
#include "preview/StyleSheets.h"

#include "platform/ErrorHandling.h"

#include <QFile>

namespace {
// In slot order; the numbers keep the order of the resources "CUSTOM" 110 to 116. Slot 7 has none.
const char* const kSheetFiles[kSheetSlots] = {
    "0-plain.xsl",   "1-simple.xsl", "2-elegant.xsl", "3-grey1.xsl",  "4-grey2.xsl",
    "5-italics.xsl", "6-text.xsl",   nullptr,         "8-modern.xsl", "9-classic.xsl",
};
} // namespace

QString FontKey(const QString& sFontName) {
    QString sKey = sFontName.toLower();
    sKey.remove(QLatin1Char(' '));
    return sKey;
}

int FontPositionForKey(const QString& sKey) {
    for (int nPos = 0; nPos < kListedFontCount; ++nPos) {
        if (sKey == QLatin1String(kFonts[nPos].sKey))
            return nPos;
    }
    return -1;
}

bool IsFittedSheet(int nSlot) {
    return nSlot == kModernSheetSlot || nSlot == kClassicSheetSlot;
}

XslParams StepParams(int nStep) {
    return {{QStringLiteral("step"), QString::number(nStep)}};
}

QString SheetResourcePath(int nSlot) {
    if (nSlot < 0 || nSlot >= kSheetSlots || !kSheetFiles[nSlot])
        return QString();
    return QStringLiteral(":/sheets/") + QLatin1String(kSheetFiles[nSlot]);
}

QString SheetText(int nSlot) {
    const QString sPath = SheetResourcePath(nSlot);
    QFile file(sPath);
    if (sPath.isEmpty() || !file.open(QIODevice::ReadOnly))
        QUILLO_RAISE_NUMBER(326, QStringLiteral("Resource with identifier '%1' not found")
                                     .arg(kFirstSheetResource + nSlot));
    const QByteArray bytes = file.readAll();
    if (bytes.size() > kMaxSheetBytes)
        QUILLO_RAISE_NUMBER(6, QStringLiteral("Overflow"));
    // The system's 8-bit code page is UTF-8 here; the sheets are plain ASCII either way.
    return QString::fromUtf8(bytes);
}
