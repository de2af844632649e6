// The CV's language in the window: the list beside the styles, the page and the project file
// following it, a new project taking the locale's language, and the spelling in that language.
#include "dialogs/frmPreferences.h"
#include "document/CCVDOM.h"
#include "document/CvLanguage.h"
#include "sections/SpellChecker.h"
#include "sections/SpellUnderline.h"
#include "shell/frmMain.h"
#include "tests/common/MainWindowDriver.h"
#include "tests/common/MainWindowFixture.h"
#include "tests/common/SpellingTests.h"
#include "tests/common/TestFiles.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

namespace {
const QStringList& kFolders = SpellingTests::DictionaryFolders();
using SpellingTests::Underlined;
const QByteArray kSmallCv = "<cv version=\"1.0 Beta\"><personal><name>Ada</name></personal>"
                            "<edusets><education><institution>Leeds</institution></education>"
                            "</edusets><references/></cv>";

bool HasDictionary(const QString& sName) {
    return SpellChecker::InstalledDictionaries(kFolders).contains(sName);
}

// Sets the locale's variables for one test and puts the earlier values back.
class LocaleScope {
public:
    explicit LocaleScope(const QByteArray& sLanguage) {
        for (const char* sName : kNames)
            m_saved << qgetenv(sName);
        qputenv("LANGUAGE", sLanguage);
    }
    ~LocaleScope() {
        for (int n = 0; n < int(std::size(kNames)); ++n)
            qputenv(kNames[n], m_saved.at(n));
    }

private:
    static constexpr const char* kNames[] = {"LANGUAGE"};
    QList<QByteArray> m_saved;
};
} // namespace

class tst_LanguageWindow : public QObject, private MainWindowFixture {
    Q_OBJECT

private:
    QComboBox* Languages() const {
        return m_window->findChild<QComboBox*>(QStringLiteral("cmbLanguages"));
    }
    QString WriteProject(const QByteArray& bytes) const {
        const QString sPath = m_home->path() + QStringLiteral("/language.cvp");
        return WriteAll(sPath, bytes) ? sPath : QString();
    }
    QString Page() const { return QString::fromUtf8(ReadAll(m_window->PreviewFilePath())); }

private slots:
    void init() {
        initFixture(Word::TestedAbsent);
        m_window = std::make_unique<frmMain>();
    }
    void cleanup() { cleanupFixture(); }

    void listBesideTheStyles();
    void choosingChangesThePageAndTheFile();
    void earlierFileOpensUnchanged();
    void newProjectTakesTheLocalesLanguage_data();
    void newProjectTakesTheLocalesLanguage();
    void germanSpelling();
    void spellingFollowsTheLanguage();
    void preferencesListTheDictionaries();
};

void tst_LanguageWindow::listBesideTheStyles() {
    QComboBox* list = Languages();
    QVERIFY(list);
    QStringList names;
    for (int n = 0; n < list->count(); ++n)
        names << list->itemText(n);
    QCOMPARE(names, (QStringList{"English", "Deutsch", "Français", "Español", "Italiano",
                                 "Nederlands", "Português", "Polski"}));
    QCOMPARE(list->currentText(), QStringLiteral("English"));
    QCOMPARE(list->accessibleName(), QStringLiteral("CV language"));
    QCOMPARE(list->toolTip(), QStringLiteral("Change the language of the CV's headings"));
    // In the tool bar's row, after the style list.
    auto* styles = m_window->findChild<QComboBox*>(QStringLiteral("cmbStyles"));
    QCOMPARE(list->parentWidget(), styles->parentWidget());
    // The row still fits the window: the list is shown, right of the styles.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QTRY_VERIFY(list->isVisible() && styles->isVisible());
    QVERIFY(list->mapTo(m_window.get(), QPoint()).x() >
            styles->mapTo(m_window.get(), QPoint()).x());
}

void tst_LanguageWindow::choosingChangesThePageAndTheFile() {
    const QString sPath = WriteProject(kSmallCv);
    m_window->OpenRequested(sPath);
    QVERIFY(Page().contains(QStringLiteral("Education")));
    QVERIFY(!m_window->IsChanged());
    Languages()->setCurrentIndex(CvLanguagePosition(QStringLiteral("de")));
    QVERIFY(m_window->IsChanged());
    QVERIFY(Page().contains(QStringLiteral("Ausbildung")));
    QVERIFY(!Page().contains(QStringLiteral("Education")));
    QVERIFY(m_window->SaveRequested());
    QVERIFY(QString::fromUtf8(ReadAll(sPath)).contains(QStringLiteral("<look language=\"de\"/>")));

    // Opened again, the project shows its language.
    m_window->NewRequested();
    QCOMPARE(Languages()->currentText(), QStringLiteral("English"));
    m_window->OpenRequested(sPath);
    QCOMPARE(Languages()->currentText(), QStringLiteral("Deutsch"));
    QVERIFY(Page().contains(QStringLiteral("Ausbildung")));

    // Back to English: the file is as it was before.
    Languages()->setCurrentIndex(0);
    QVERIFY(m_window->SaveRequested());
    QCOMPARE(ReadAll(sPath).trimmed(), kSmallCv);
}

void tst_LanguageWindow::earlierFileOpensUnchanged() {
    const QString sPath = WriteProject(kSmallCv);
    m_window->OpenRequested(sPath);
    QCOMPARE(Languages()->currentText(), QStringLiteral("English"));
    QVERIFY(!m_window->IsChanged());
    QVERIFY(m_window->SaveRequested());
    QCOMPARE(ReadAll(sPath).trimmed(), kSmallCv);
    // A language this copy does not know shows as English and stays in the file.
    const QByteArray later = QByteArray(kSmallCv).replace("</cv>", "<look language=\"fi\"/></cv>");
    const QString sLater = WriteProject(later);
    m_window->OpenRequested(sLater);
    QCOMPARE(Languages()->currentText(), QStringLiteral("English"));
    QVERIFY(m_window->SaveRequested());
    QCOMPARE(ReadAll(sLater).trimmed(), later);
}

void tst_LanguageWindow::newProjectTakesTheLocalesLanguage_data() {
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("shown");
    QTest::newRow("German") << QByteArray("de_DE") << "Deutsch";
    QTest::newRow("Polish") << QByteArray("pl") << "Polski";
    QTest::newRow("not one of the eight") << QByteArray("ja_JP") << "English";
}

void tst_LanguageWindow::newProjectTakesTheLocalesLanguage() {
    QFETCH(QByteArray, locale);
    QFETCH(QString, shown);
    LocaleScope scope(locale);
    m_window->NewRequested();
    QCOMPARE(Languages()->currentText(), shown);
    // A new project holds no changes, its language included.
    QVERIFY(!m_window->IsChanged());
    const QString sCode = m_window->Document()->Look().language;
    QCOMPARE(CvLanguageName(sCode), shown);
}

void tst_LanguageWindow::germanSpelling() {
    if (!HasDictionary(QStringLiteral("de_DE")))
        QSKIP("the German dictionary (hunspell-de-de) is not installed");
    SpellChecker checker(QStringLiteral("de_DE"), kFolders, m_home->path() + "/words.txt");
    QCOMPARE(checker.Language(), QStringLiteral("de_DE"));
    QVERIFY(!checker.IsCorrect(QStringLiteral("Erfarung")));
    QVERIFY(checker.IsCorrect(QStringLiteral("Erfahrung")));
    // Switched to English and back, the user's own words stay.
    QVERIFY(checker.AddToDictionary(QStringLiteral("Quillowort")).ok);
    checker.SetLanguage(QStringLiteral("en_US"), kFolders);
    QCOMPARE(checker.Language(), QStringLiteral("en_US"));
    QVERIFY(!checker.IsCorrect(QStringLiteral("Erfahrung")));
    QVERIFY(checker.IsCorrect(QStringLiteral("Quillowort")));
    checker.SetLanguage(QStringLiteral("de_DE"), kFolders);
    QVERIFY(checker.IsCorrect(QStringLiteral("Erfahrung")));
    QVERIFY(checker.IsCorrect(QStringLiteral("Quillowort")));
}

void tst_LanguageWindow::spellingFollowsTheLanguage() {
    if (!HasDictionary(QStringLiteral("de_DE")) || !HasDictionary(QStringLiteral("en_US")))
        QSKIP("the German and English dictionaries are not both installed");
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTRY_VERIFY(m_window->Spelling());
    QVERIFY(m_window->Spelling()->Language().startsWith(QLatin1String("en")));
    auto* edit = Drive::Child<QPlainTextEdit>(m_window.get(), "txtObj");
    QVERIFY(edit && SpellUnderline::Of(edit));
    Drive::TypeInto(m_window.get(), QStringLiteral("txtObj"),
                    QStringLiteral("Erfahrung and Erfarung"));
    QTRY_COMPARE(Underlined(edit), (QStringList{"Erfahrung", "Erfarung"}));
    // Changing the language checks the boxes again, in German.
    Languages()->setCurrentIndex(CvLanguagePosition(QStringLiteral("de")));
    QCOMPARE(m_window->Spelling()->Language(), QStringLiteral("de_DE"));
    QTRY_COMPARE(Underlined(edit), (QStringList{"and", "Erfarung"}));
}

void tst_LanguageWindow::preferencesListTheDictionaries() {
    QCOMPARE(frmPreferences::DictionariesText({"de_AT", "en_GB", "fr", "hu_HU", "es_MX"}),
             QStringLiteral("Spelling dictionaries installed: English, Deutsch, Français, "
                            "Español. A CV in another language is checked in English."));
    QCOMPARE(frmPreferences::DictionariesText({"hu_HU"}),
             QStringLiteral("Spelling dictionaries installed: none"));
    frmPreferences dialog;
    auto* line = dialog.findChild<QLabel*>(QStringLiteral("lblDictionaries"));
    QVERIFY(line);
    QCOMPARE(line->text(), frmPreferences::DictionariesText(SpellChecker::InstalledDictionaries()));
}

QTEST_MAIN(tst_LanguageWindow)
#include "tst_language_window.moc"
