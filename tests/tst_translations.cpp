// The window and the converter in the user's language: the languages read from the locale, the
// menus, a message and the converter's usage line in each, and translation files that are
// complete and agree with the sources.
#include "document/ProjectFile.h"
#include "platform/UiLanguage.h"
#include "shell/frmMain.h"
#include "tests/common/MainWindowFixture.h"
#include "tests/common/TestFiles.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <map>

namespace {

const char* const kLocaleNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

// Sets the locale's variables for one test (the others unset) and puts the earlier values back.
class LocaleScope {
public:
    explicit LocaleScope(const QByteArray& sName, const QByteArray& sValue) {
        for (const char* name : kLocaleNames) {
            m_saved.push_back({name, qgetenv(name)});
            qunsetenv(name);
        }
        qputenv(sName.constData(), sValue);
    }
    ~LocaleScope() {
        for (const auto& [name, value] : m_saved)
            value.isEmpty() ? qunsetenv(name) : qputenv(name, value);
    }

private:
    std::vector<std::pair<const char*, QByteArray>> m_saved;
};

QString SourceFile(const QString& sRelative) {
    return QStringLiteral(QUILLO_SOURCE_DIR "/") + sRelative;
}

// The converter's first line of --help in the locale given.
QString UsageLine(const QByteArray& sName, const QByteArray& sValue) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : kLocaleNames)
        env.remove(QLatin1String(name));
    env.insert(QLatin1String(sName), QString::fromLatin1(sValue));
    process.setProcessEnvironment(env);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(QStringLiteral(QUILLO_BINARY_DIR "/quillocv"), {QStringLiteral("--help")});
    if (!process.waitForFinished(60000))
        return QStringLiteral("(did not end)");
    return QString::fromLocal8Bit(process.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0);
}

// The shortcut letters of a menu's entries, lower case, in their order.
QStringList Accelerators(const QMenu* menu) {
    QStringList letters;
    for (const QAction* action : menu->actions()) {
        const QRegularExpressionMatch found =
            QRegularExpression(QStringLiteral("&([^&])")).match(action->text());
        if (found.hasMatch())
            letters << found.captured(1).toLower();
    }
    return letters;
}

// The text of an XML character string as the program has it.
QString Unescaped(QString sText) {
    for (const auto& [entity, plain] :
         {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}})
        sText.replace(QLatin1String(entity), QLatin1String(plain));
    return sText;
}

// The messages of a .ts file: source and translation.
std::vector<std::pair<QString, QString>> Messages(const QString& sTs) {
    std::vector<std::pair<QString, QString>> messages;
    const QRegularExpression message(
        QStringLiteral("<source>(.*?)</source>.*?<translation[^>]*>(.*?)</translation>"),
        QRegularExpression::DotMatchesEverythingOption);
    for (auto it = message.globalMatch(QString::fromUtf8(ReadAll(sTs))); it.hasNext();) {
        const QRegularExpressionMatch found = it.next();
        messages.push_back({Unescaped(found.captured(1)), Unescaped(found.captured(2))});
    }
    return messages;
}

QStringList Placeholders(const QString& sText) {
    QStringList found;
    for (auto it = QRegularExpression(QStringLiteral("%\\d")).globalMatch(sText); it.hasNext();)
        found << it.next().captured(0);
    found.sort();
    found.removeDuplicates();
    return found;
}

} // namespace

class tst_Translations : public QObject, private MainWindowFixture {
    Q_OBJECT

private slots:
    void init() { initFixture(Word::TestedAbsent); }
    void cleanup() { cleanupFixture(); }

    void languagesFromTheLocale_data();
    void languagesFromTheLocale();
    void windowAndConverterSpeakTheLocale_data();
    void windowAndConverterSpeakTheLocale();
    void missingTranslationIsEnglish();
    void translationsComplete_data();
    void translationsComplete();
    void translationsAgreeWithTheSources();
};

void tst_Translations::languagesFromTheLocale_data() {
    QTest::addColumn<QStringList>("environment"); // NAME=value each
    QTest::addColumn<QStringList>("languages");

    QTest::newRow("nothing set: English") << QStringList{} << QStringList{};
    QTest::newRow("C.UTF-8: English") << QStringList{"LANG=C.UTF-8"} << QStringList{};
    QTest::newRow("POSIX: English") << QStringList{"LC_ALL=POSIX"} << QStringList{};
    QTest::newRow("LANG with code set and modifier")
        << QStringList{"LANG=de_DE.UTF-8@euro"} << QStringList{"de_DE"};
    QTest::newRow("LC_MESSAGES before LANG")
        << QStringList{"LANG=de_DE.UTF-8", "LC_MESSAGES=fr_FR.UTF-8"} << QStringList{"fr_FR"};
    QTest::newRow("LC_ALL before LC_MESSAGES")
        << QStringList{"LC_MESSAGES=fr_FR.UTF-8", "LC_ALL=es_ES.UTF-8"} << QStringList{"es_ES"};
    QTest::newRow("LANGUAGE before all, a list")
        << QStringList{"LC_ALL=es_ES.UTF-8", "LANGUAGE=fr_CA:de"} << QStringList{"fr_CA", "de"};
    QTest::newRow("English in LANGUAGE ends the list")
        << QStringList{"LANGUAGE=en_GB:de"} << QStringList{};
    QTest::newRow("an English locale") << QStringList{"LANG=en_US.UTF-8"} << QStringList{};
    QTest::newRow("an empty LANGUAGE counts as unset")
        << QStringList{"LANGUAGE=", "LANG=es_MX.UTF-8"} << QStringList{"es_MX"};
}

void tst_Translations::languagesFromTheLocale() {
    QFETCH(QStringList, environment);
    QFETCH(QStringList, languages);
    std::map<QString, QString> values;
    for (const QString& sPair : environment)
        values[sPair.section(QLatin1Char('='), 0, 0)] = sPair.section(QLatin1Char('='), 1);
    QCOMPARE(UiLanguages([&values](const char* name) { return values[QLatin1String(name)]; }),
             languages);
}

void tst_Translations::windowAndConverterSpeakTheLocale_data() {
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QStringList>("menus");
    QTest::addColumn<QString>("replaceQuestion"); // %1: the file's name
    QTest::addColumn<QString>("usageLine");
    QTest::addColumn<QString>("helpNote"); // the Help menu's line on the help's language

    const QStringList englishMenus{"&File", "&Edit", "&Help"};
    const QString englishQuestion = QStringLiteral("%1 already exists. Do you want to replace it?");
    const QString englishUsage = QStringLiteral("Usage: quillocv [FILE...]");
    QTest::newRow("C") << QByteArray("LANG") << QByteArray("C.UTF-8") << englishMenus
                       << englishQuestion << englishUsage << QString();
    QTest::newRow("en") << QByteArray("LANG") << QByteArray("en_GB.UTF-8") << englishMenus
                        << englishQuestion << englishUsage << QString();
    QTest::newRow("a language with no translation")
        << QByteArray("LANG") << QByteArray("fi_FI.UTF-8") << englishMenus << englishQuestion
        << englishUsage << QString();
    QTest::newRow("de") << QByteArray("LANG") << QByteArray("de_DE.UTF-8")
                        << QStringList{"&Datei", "&Bearbeiten", "&Hilfe"}
                        << QStringLiteral("%1 existiert bereits. Möchten Sie die Datei ersetzen?")
                        << QStringLiteral("Aufruf: quillocv [DATEI...]")
                        << QStringLiteral("Die Hilfeseiten sind auf Englisch");
    QTest::newRow("de, from LANGUAGE")
        << QByteArray("LANGUAGE") << QByteArray("de_AT:fr")
        << QStringList{"&Datei", "&Bearbeiten", "&Hilfe"}
        << QStringLiteral("%1 existiert bereits. Möchten Sie die Datei "
                          "ersetzen?")
        << QStringLiteral("Aufruf: quillocv [DATEI...]")
        << QStringLiteral("Die Hilfeseiten sind auf Englisch");
    QTest::newRow("es") << QByteArray("LANG") << QByteArray("es_ES.UTF-8")
                        << QStringList{"&Archivo", "&Edición", "Ay&uda"}
                        << QStringLiteral("%1 ya existe. ¿Desea reemplazarlo?")
                        << QStringLiteral("Uso: quillocv [ARCHIVO...]")
                        << QStringLiteral("Las páginas de ayuda están en inglés");
}

void tst_Translations::windowAndConverterSpeakTheLocale() {
    QFETCH(QByteArray, variable);
    QFETCH(QByteArray, value);
    QFETCH(QStringList, menus);
    QFETCH(QString, replaceQuestion);
    QFETCH(QString, usageLine);
    QFETCH(QString, helpNote);

    const LocaleScope locale(variable, value);
    const UiTranslations translations;
    m_window = std::make_unique<frmMain>();
    QStringList shown;
    for (const QAction* action : m_window->menuBar()->actions())
        shown << action->text();
    QCOMPARE(shown, menus);
    // A translated window says that the help is English; an English one has no such line.
    const auto* note = m_window->findChild<QAction*>(QStringLiteral("mnuHelpLanguage"));
    QCOMPARE(note ? note->text() : QString(), helpNote);
    QVERIFY(!note || !note->isEnabled());
    // Each menu's shortcut letters are its own.
    for (const QAction* action : m_window->menuBar()->actions()) {
        QStringList letters = Accelerators(action->menu());
        const int nCount = int(letters.size());
        letters.removeDuplicates();
        QVERIFY2(letters.size() == nCount, qPrintable(action->text() + QLatin1String(": ") +
                                                      Accelerators(action->menu()).join(',')));
    }

    // A message through the prompt: replacing a file that exists.
    const QString sPath = m_home->path() + QStringLiteral("/there.cvp");
    QVERIFY(WriteAll(sPath, "<cv/>"));
    m_prompt->queueAnswer(Prompt::No);
    QVERIFY(!ProjectFile::MayReplace(QStringLiteral("there"), sPath));
    QCOMPARE(m_prompt->texts(), QStringList{replaceQuestion.arg(QStringLiteral("there.cvp"))});
    m_window.reset();

    QCOMPARE(UsageLine(variable, value), usageLine);
}

void tst_Translations::missingTranslationIsEnglish() {
    const QTemporaryDir empty;
    const UiTranslations translations(QStringList{QStringLiteral("de")}, empty.path());
    QCOMPARE(translations.language(), QString());
    m_window = std::make_unique<frmMain>();
    QCOMPARE(m_window->menuBar()->actions().value(0)->text(), QStringLiteral("&File"));
}

// One row for each translation once it is complete.
void tst_Translations::translationsComplete_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("de") << QStringLiteral("de");
    QTest::newRow("es") << QStringLiteral("es");
}

void tst_Translations::translationsComplete() {
    if (!QTest::currentDataTag())
        QSKIP("no translation is complete yet");
    QFETCH(QString, language);
    const QString sTs = SourceFile(QStringLiteral("translations/quillocv_%1.ts").arg(language));
    const QString sText = QString::fromUtf8(ReadAll(sTs));
    QVERIFY(!sText.isEmpty());
    QVERIFY2(!sText.contains(QLatin1String("type=\"unfinished\"")), "an unfinished entry");
    QVERIFY2(!sText.contains(QLatin1String("type=\"vanished\"")) &&
                 !sText.contains(QLatin1String("type=\"obsolete\"")),
             "an entry the sources no longer have");
    for (const auto& [sSource, sTranslation] : Messages(sTs)) {
        QVERIFY2(!sTranslation.trimmed().isEmpty(), qPrintable(sSource));
        // The same placeholders, and a shortcut letter where the English has one.
        QCOMPARE(Placeholders(sTranslation), Placeholders(sSource));
        if (QRegularExpression(QStringLiteral("&[^&; ]")).match(sSource).hasMatch())
            QVERIFY2(QRegularExpression(QStringLiteral("&[^&; ]")).match(sTranslation).hasMatch(),
                     qPrintable(sSource + QLatin1String(" -> ") + sTranslation));
    }
    // lrelease agrees: nothing unfinished, nothing untranslated.
    const QTemporaryDir temp;
    QProcess lrelease;
    lrelease.start(QStringLiteral("/usr/lib/qt6/bin/lrelease"),
                   {sTs, QStringLiteral("-qm"), temp.filePath(QStringLiteral("out.qm"))});
    QVERIFY(lrelease.waitForFinished(60000));
    const QString sReport =
        QString::fromLocal8Bit(lrelease.readAllStandardOutput() + lrelease.readAllStandardError());
    QCOMPARE(lrelease.exitCode(), 0);
    QVERIFY2(sReport.contains(QLatin1String(" and 0 unfinished)")), qPrintable(sReport));
    QVERIFY2(!sReport.contains(QLatin1String("untranslated")), qPrintable(sReport));
}

// The update script over the sources changes none of the files: every text of the sources is in
// them, and nothing else.
void tst_Translations::translationsAgreeWithTheSources() {
    const QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QStringList files =
        QDir(SourceFile(QStringLiteral("translations"))).entryList({QStringLiteral("*.ts")});
    QCOMPARE(files.size(), 3);
    for (const QString& sFile : files)
        QVERIFY(
            QFile::copy(SourceFile(QStringLiteral("translations/") + sFile), temp.filePath(sFile)));
    QProcess update;
    update.start(QStringLiteral("bash"),
                 {SourceFile(QStringLiteral("scripts/update-translations.sh")), temp.path()});
    QVERIFY(update.waitForFinished(120000));
    QVERIFY2(update.exitCode() == 0, update.readAllStandardError().constData());
    for (const QString& sFile : files)
        QVERIFY2(ReadAll(temp.filePath(sFile)) ==
                     ReadAll(SourceFile(QStringLiteral("translations/") + sFile)),
                 qPrintable(sFile + QLatin1String(" differs from the sources: run "
                                                  "scripts/update-translations.sh")));
}

QTEST_MAIN(tst_Translations)
#include "tst_translations.moc"
