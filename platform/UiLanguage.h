// The user's interface languages from the locale, and the program's translations loaded for them.
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <functional>

// The languages the user asks the interface to speak, best first ("de_DE", "fr"), from
// LANGUAGE (a list), LC_ALL, LC_MESSAGES and LANG, the first one set deciding. Empty for C,
// POSIX or nothing set. An English entry ("en", "en_GB"), C or POSIX ends the list: what follows
// it is never wanted.
QStringList UiLanguages(const std::function<QString(const char*)>& environment);
// The same from the process's environment.
QStringList UiLanguages();

// The folder of the program's .qm files: share/quillocv/translations beside the program's bin
// folder once installed, translations/ beside the program in the build tree.
QString TranslationsFolder();

// The language of the translation installed now ("de"), "" while the texts are English.
QString InstalledUiLanguage();

// The program's translation for the first of the languages that has one, with Qt's own for the
// same language, installed into the application while this lives (the application must exist).
// Nothing is installed for English or when no translation is found: the texts stay English.
class UiTranslations {
public:
    explicit UiTranslations(const QStringList& languages = UiLanguages(),
                            const QString& sFolder = TranslationsFolder());
    ~UiTranslations();
    UiTranslations(const UiTranslations&) = delete;
    UiTranslations& operator=(const UiTranslations&) = delete;

    // The language loaded ("de"), "" for English.
    QString language() const { return m_sLanguage; }

private:
    QTranslator m_program;
    QTranslator m_qt;
    QString m_sLanguage;
    bool m_bQtInstalled = false;
};
