// The eight languages a CV can be written in, and the one a new project starts with.
#pragma once

#include <QString>

// One CV language: its code (as the project and the converter name it), its own name (as the
// language list shows it) and the Hunspell dictionary that checks it.
struct CvLanguageEntry {
    const char* sCode;
    const char* sName; // UTF-8
    const char* sDictionary;
};

constexpr int kCvLanguageCount = 8;
// List positions 0 to 7; the first is the default.
inline constexpr CvLanguageEntry kCvLanguages[kCvLanguageCount] = {
    {"en", "English", "en_US"},   {"de", "Deutsch", "de_DE"},  {"fr", "Français", "fr_FR"},
    {"es", "Español", "es_ES"},   {"it", "Italiano", "it_IT"}, {"nl", "Nederlands", "nl_NL"},
    {"pt", "Português", "pt_PT"}, {"pl", "Polski", "pl_PL"},
};

// The list position of the language coded sCode (case-insensitive), or -1.
int CvLanguagePosition(const QString& sCode);
// The code of the language at list position nPos; English's for a position out of the list.
QString CvLanguageCode(int nPos);
// The language's own name; "" for a code out of the list.
QString CvLanguageName(const QString& sCode);

// The CV language of the user's locale: the first of LANGUAGE (a colon-separated list),
// LC_ALL, LC_MESSAGES and LANG that is set names it ("de_DE.UTF-8" is German); English where
// that language is none of the eight. C and POSIX are English.
QString CvLanguageFromEnvironment();
// The same from given values, for the window and its tests.
QString CvLanguageFromLocale(const QString& sLanguage, const QString& sLcAll,
                             const QString& sLcMessages, const QString& sLang);
