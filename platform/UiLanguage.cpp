// The user's interface languages from the locale, and the program's translations loaded for them.
#include "platform/UiLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>

namespace {

// "de_DE.UTF-8@euro" -> "de_DE".
QString LanguageOfLocale(const QString& sLocale) {
    QString s = sLocale.trimmed();
    s = s.left(s.indexOf(QLatin1Char('@')));
    s = s.left(s.indexOf(QLatin1Char('.')));
    return s;
}

bool IsPlainLocale(const QString& sLanguage) {
    return sLanguage.isEmpty() || sLanguage == QLatin1String("C") ||
           sLanguage == QLatin1String("POSIX");
}

QString g_sInstalled;

bool IsEnglish(const QString& sLanguage) {
    return sLanguage == QLatin1String("en") || sLanguage.startsWith(QLatin1String("en_"));
}

} // namespace

QStringList UiLanguages(const std::function<QString(const char*)>& environment) {
    // The first that is set decides, as gettext reads them (and as the CV language's default
    // does); LANGUAGE is a list of choices.
    QStringList choices;
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        choices = environment(name).split(QLatin1Char(':'), Qt::SkipEmptyParts);
        if (!choices.isEmpty())
            break;
    }
    QStringList languages;
    for (const QString& sChoice : std::as_const(choices)) {
        const QString sLanguage = LanguageOfLocale(sChoice);
        if (IsEnglish(sLanguage) || IsPlainLocale(sLanguage))
            break;
        if (!languages.contains(sLanguage))
            languages << sLanguage;
    }
    return languages;
}

QStringList UiLanguages() {
    return UiLanguages([](const char* name) { return qEnvironmentVariable(name); });
}

QString InstalledUiLanguage() {
    return g_sInstalled;
}

QString TranslationsFolder() {
    const QString sProgramFolder = QCoreApplication::applicationDirPath();
    const QString installed =
        QDir::cleanPath(sProgramFolder + QStringLiteral("/../share/quillocv/translations"));
    if (QFileInfo(installed).isDir())
        return installed;
    return QDir::cleanPath(sProgramFolder + QStringLiteral("/translations"));
}

UiTranslations::UiTranslations(const QStringList& languages, const QString& sFolder) {
    for (const QString& sLanguage : languages) {
        // "de_DE" finds quillocv_de_DE.qm, else quillocv_de.qm.
        if (!m_program.load(QStringLiteral("quillocv_") + sLanguage, sFolder, QStringLiteral("_")))
            continue;
        m_sLanguage = m_program.language().isEmpty() ? sLanguage : m_program.language();
        QCoreApplication::installTranslator(&m_program);
        g_sInstalled = m_sLanguage;
        // Qt's own dialogs and buttons in the same language, where the system has them.
        if (m_qt.load(QStringLiteral("qtbase_") + sLanguage,
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath), QStringLiteral("_")))
            m_bQtInstalled = QCoreApplication::installTranslator(&m_qt);
        return;
    }
}

UiTranslations::~UiTranslations() {
    if (!m_sLanguage.isEmpty()) {
        QCoreApplication::removeTranslator(&m_program);
        g_sInstalled.clear();
    }
    if (m_bQtInstalled)
        QCoreApplication::removeTranslator(&m_qt);
}
