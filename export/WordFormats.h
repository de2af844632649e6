// The three formats the Writer route stores: the file ending, the file dialog's label and the
// name of Writer's filter for it. The .doc comes first: it is the dialog's default.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

struct WordFormat {
    const char* sEnding; // without the dot
    const char* sLabel;  // the file dialog's filter label
    const char* sFilter; // Writer's filter name
};

inline constexpr WordFormat kWordFormats[] = {
    {"doc", QT_TRANSLATE_NOOP("WordExport", "Word 97-2003 document (*.doc)"), "MS Word 97"},
    {"docx", QT_TRANSLATE_NOOP("WordExport", "Word document (*.docx)"), "MS Word 2007 XML"},
    {"odt", QT_TRANSLATE_NOOP("WordExport", "OpenDocument text (*.odt)"), "writer8"},
};
inline constexpr int kWordFormatCount = 3;

// The format of an ending ("docx", any letter case), or nullptr.
inline const WordFormat* WordFormatOf(const QString& sEnding) {
    for (const WordFormat& format : kWordFormats)
        if (sEnding.compare(QLatin1String(format.sEnding), Qt::CaseInsensitive) == 0)
            return &format;
    return nullptr;
}

// The format a saved path stands for: its own ending when it is one of the three, else the
// filter chosen in the dialog (nChosen, -1 when unknown), else the .doc.
inline const WordFormat& WordFormatForPath(const QString& sPath, int nChosen = -1) {
    const int nDot = sPath.lastIndexOf(QLatin1Char('.'));
    const int nSlash = sPath.lastIndexOf(QLatin1Char('/'));
    if (nDot > nSlash + 1)
        if (const WordFormat* format = WordFormatOf(sPath.mid(nDot + 1)))
            return *format;
    if (nChosen >= 0 && nChosen < kWordFormatCount)
        return kWordFormats[nChosen];
    return kWordFormats[0];
}

// The path to store into: a name typed without an ending takes the chosen format's ending.
inline QString WithWordEnding(const QString& sPath, int nChosen) {
    const int nDot = sPath.lastIndexOf(QLatin1Char('.'));
    const int nSlash = sPath.lastIndexOf(QLatin1Char('/'));
    if (nDot > nSlash || nChosen < 0 || nChosen >= kWordFormatCount)
        return sPath;
    return sPath + QLatin1Char('.') + QLatin1String(kWordFormats[nChosen].sEnding);
}

// The file dialog's filter: the three formats, then all files.
inline QString WordDialogFilter() {
    QStringList parts;
    for (const WordFormat& format : kWordFormats)
        parts << QCoreApplication::translate("WordExport", format.sLabel)
              << QStringLiteral("*.") + QLatin1String(format.sEnding);
    parts << QCoreApplication::translate("WordExport", "All Files (*.*)") << QStringLiteral("*.*");
    return parts.join(QLatin1Char('|'));
}
