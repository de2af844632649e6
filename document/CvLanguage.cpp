// The eight languages a CV can be written in, and the one a new project starts with.
#include "document/CvLanguage.h"

#include <QStringList>

namespace {
// The language part of a locale name: "de" of "de_DE.UTF-8@euro".
QString LanguagePart(const QString& sLocale) {
    QString sPart = sLocale.trimmed();
    for (const QChar cStop : {QChar('_'), QChar('.'), QChar('@'), QChar('-')}) {
        const int nAt = sPart.indexOf(cStop);
        if (nAt >= 0)
            sPart.truncate(nAt);
    }
    return sPart.toLower();
}
} // namespace

int CvLanguagePosition(const QString& sCode) {
    for (int n = 0; n < kCvLanguageCount; ++n)
        if (sCode.compare(QLatin1String(kCvLanguages[n].sCode), Qt::CaseInsensitive) == 0)
            return n;
    return -1;
}

QString CvLanguageCode(int nPos) {
    return QLatin1String(kCvLanguages[nPos >= 0 && nPos < kCvLanguageCount ? nPos : 0].sCode);
}

QString CvLanguageName(const QString& sCode) {
    const int nPos = CvLanguagePosition(sCode);
    return nPos < 0 ? QString() : QString::fromUtf8(kCvLanguages[nPos].sName);
}

QString CvLanguageFromLocale(const QString& sLanguage, const QString& sLcAll,
                             const QString& sLcMessages, const QString& sLang) {
    // The first that is set decides, as gettext reads them; LANGUAGE is a list of choices.
    QStringList choices;
    if (!sLanguage.isEmpty())
        choices = sLanguage.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    else if (!sLcAll.isEmpty())
        choices << sLcAll;
    else if (!sLcMessages.isEmpty())
        choices << sLcMessages;
    else
        choices << sLang;
    for (const QString& sChoice : choices) {
        const int nPos = CvLanguagePosition(LanguagePart(sChoice));
        if (nPos >= 0)
            return CvLanguageCode(nPos);
    }
    return CvLanguageCode(0);
}

QString CvLanguageFromEnvironment() {
    return CvLanguageFromLocale(qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"),
                                qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG"));
}
