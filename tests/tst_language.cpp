// The CV's language: the fixed words of every style and of the plain text in each of the eight
// languages, words that need quoting, and the language a new project takes from the locale.
#include "document/CvLanguage.h"
#include "platform/XmlDocument.h"
#include "preview/CvRenderer.h"
#include "preview/CvWords.h"
#include "preview/StyleSheets.h"

#include <QTest>

#include <iterator>

namespace {

const QString kFull = QStringLiteral(QUILLO_TEST_DATA "/full6.cvp");

// full6.cvp in the language coded sCode ("" leaves it without a look).
XmlDocument CvIn(const QString& sCode) {
    XmlDocument cv;
    if (!cv.load(kFull))
        qFatal("full6.cvp does not parse");
    if (!sCode.isEmpty()) {
        XmlNode look = cv.createElement(QStringLiteral("look"));
        look.setAttribute(QStringLiteral("language"), sCode);
        cv.documentElement().appendChild(look);
    }
    return cv;
}

// The words a style's page shows for its education and referees headings and one label.
QStringList StyleWords(const QString& sStyle, const QString& sCode) {
    const auto word = [&](const char* sKey) { return CvWord(sCode, sKey); };
    if (sStyle == QLatin1String("Plain"))
        return {word("word-education").toUpper() + word("word-colon"),
                word("word-referees").toUpper() + word("word-colon"), word("word-dob")};
    if (sStyle == QLatin1String("Elegant"))
        return {word("word-education"), word("word-referees"), word("word-home-phone")};
    if (sStyle == QLatin1String("Italics"))
        return {word("word-cv-of"), word("word-educational-qualifications"), word("word-abilities"),
                word("word-details")};
    if (sStyle.startsWith(QLatin1String("Grey")))
        return {word("word-professional-experience"), word("word-referees"),
                word("word-homephone")};
    return {word("word-education"), word("word-referees"), word("word-work")};
}

// The page's text as a browser reads it: markup and the no-break spaces the sheets write as
// entities are left out of the comparison.
QString PageText(const QString& sPage) {
    QString sText = sPage;
    sText.replace(QStringLiteral("&nbsp;"), QStringLiteral("\u00a0"));
    return sText;
}

} // namespace

class tst_Language : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { m_renderer.LoadStoredSheets(); }

    void pageHeadings_data();
    void pageHeadings();
    void textHeadings_data();
    void textHeadings();
    void englishIsUnchanged();
    void unknownLanguageIsEnglish();
    void wordsArePassedAsText();
    void everyLanguageHasEveryWord();
    void localeChoosesTheLanguage_data();
    void localeChoosesTheLanguage();
    void languageList();

private:
    CvRenderer m_renderer;
};

void tst_Language::pageHeadings_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("style");
    for (const CvLanguageEntry& language : kCvLanguages)
        for (int nStyle = 0; nStyle < int(std::size(kStyles)); ++nStyle)
            QTest::addRow("%s-%s", language.sCode, kStyles[nStyle].sName)
                << QString::fromLatin1(language.sCode) << nStyle;
}

void tst_Language::pageHeadings() {
    QFETCH(QString, code);
    QFETCH(int, style);
    const ResultOf<QString> page = m_renderer.Render(CvIn(code), kStyles[style].nSlot);
    QVERIFY2(page.ok, qPrintable(page.reason));
    const QString sText = PageText(page.value);
    for (const QString& sWord : StyleWords(QLatin1String(kStyles[style].sName), code))
        QVERIFY2(sText.contains(sWord), qPrintable(sWord));
    if (code != QLatin1String("en")) {
        // None of the English headings is left.
        for (const QString& sWord : StyleWords(QLatin1String(kStyles[style].sName), "en"))
            QVERIFY2(!sText.contains(sWord), qPrintable(sWord));
    }
}

void tst_Language::textHeadings_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("education");
    QTest::addColumn<QString>("email");
    QTest::newRow("en") << "en"
                        << "EDUCATION:"
                        << "Email:alex.sample@example.com";
    QTest::newRow("de") << "de"
                        << "AUSBILDUNG:"
                        << "E-Mail:alex.sample@example.com";
    QTest::newRow("fr") << "fr"
                        << "FORMATION\u00a0:"
                        << "E-mail\u00a0:alex.sample@example.com";
    QTest::newRow("es") << "es"
                        << "FORMACIÓN:"
                        << "Correo electrónico:alex.sample@example.com";
    QTest::newRow("it") << "it"
                        << "ISTRUZIONE:"
                        << "E-mail:alex.sample@example.com";
    QTest::newRow("nl") << "nl"
                        << "OPLEIDING:"
                        << "E-mail:alex.sample@example.com";
    QTest::newRow("pt") << "pt"
                        << "FORMAÇÃO:"
                        << "E-mail:alex.sample@example.com";
    QTest::newRow("pl") << "pl"
                        << "WYKSZTAŁCENIE:"
                        << "E-mail:alex.sample@example.com";
}

void tst_Language::textHeadings() {
    QFETCH(QString, code);
    QFETCH(QString, education);
    QFETCH(QString, email);
    const ResultOf<QString> text = m_renderer.Text(CvIn(code));
    QVERIFY2(text.ok, qPrintable(text.reason));
    const QStringList lines = text.value.split(QLatin1Char('\n'));
    QVERIFY2(lines.contains(education), qPrintable(text.value));
    QVERIFY2(text.value.contains(email), qPrintable(text.value));
}

void tst_Language::englishIsUnchanged() {
    // A project that names English reads exactly as one without a language.
    for (int nSlot = 0; nSlot < kStoredSheetCount; ++nSlot) {
        const ResultOf<QString> without = m_renderer.Render(CvIn(QString()), nSlot);
        const ResultOf<QString> english = m_renderer.Render(CvIn(QStringLiteral("en")), nSlot);
        QVERIFY(without.ok);
        QCOMPARE(english.value, without.value);
    }
}

void tst_Language::unknownLanguageIsEnglish() {
    const ResultOf<QString> english = m_renderer.Text(CvIn(QString()));
    QCOMPARE(m_renderer.Text(CvIn(QStringLiteral("xx"))).value, english.value);
    // The code is taken whatever its case.
    QCOMPARE(m_renderer.Text(CvIn(QStringLiteral("DE"))).value,
             m_renderer.Text(CvIn(QStringLiteral("de"))).value);
}

void tst_Language::wordsArePassedAsText() {
    // A word given in the caller's parameters goes before the language's, and is taken as text
    // whatever quotes or markup it holds.
    const QString sOdd = QStringLiteral("It's \"odd\" <b>&amp; Références</b> Doświadczenie");
    const ResultOf<QString> text =
        m_renderer.Render(CvIn(QStringLiteral("de")), kTextSheetSlot, std::nullopt,
                          {{QStringLiteral("word-dob"), sOdd}});
    QVERIFY2(text.ok, qPrintable(text.reason));
    QVERIFY2(text.value.contains(sOdd + QStringLiteral("29 February 1988")),
             qPrintable(text.value));
    const ResultOf<QString> page =
        m_renderer.Render(CvIn(QStringLiteral("de")), kStyles[1].nSlot, std::nullopt,
                          {{QStringLiteral("word-objective"), sOdd}});
    QVERIFY2(page.ok, qPrintable(page.reason));
    QVERIFY2(page.value.contains(QStringLiteral("&lt;b&gt;")), qPrintable(page.value));
    QVERIFY(!page.value.contains(QStringLiteral("<b>")));
    // The words with an apostrophe are written as they are.
    const ResultOf<QString> french =
        m_renderer.Render(CvIn(QStringLiteral("fr")), kStyles[1].nSlot);
    QVERIFY(PageText(french.value).contains(QStringLiteral("Centres d'intérêt")));
}

void tst_Language::everyLanguageHasEveryWord() {
    const XslParams english = CvWords(QStringLiteral("en"));
    for (const CvLanguageEntry& language : kCvLanguages) {
        const XslParams words = CvWords(QLatin1String(language.sCode));
        QCOMPARE(words.size(), english.size());
        for (const auto& [sKey, sWord] : words)
            QVERIFY2(!sWord.trimmed().isEmpty(), qPrintable(sKey));
    }
    QCOMPARE(CvWord(QStringLiteral("de"), "word-education"), QStringLiteral("Ausbildung"));
    QCOMPARE(CvWord(QStringLiteral("de"), "word-none"), QString());
}

void tst_Language::localeChoosesTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcMessages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("code");
    QTest::newRow("nothing set") << ""
                                 << ""
                                 << ""
                                 << ""
                                 << "en";
    QTest::newRow("C") << ""
                       << ""
                       << ""
                       << "C"
                       << "en";
    QTest::newRow("POSIX") << ""
                           << "POSIX"
                           << ""
                           << "de_DE.UTF-8"
                           << "en";
    QTest::newRow("LANG") << ""
                          << ""
                          << ""
                          << "de_DE.UTF-8"
                          << "de";
    QTest::newRow("LANG with modifier") << ""
                                        << ""
                                        << ""
                                        << "fr_FR.UTF-8@euro"
                                        << "fr";
    QTest::newRow("LC_MESSAGES over LANG") << ""
                                           << ""
                                           << "es_ES.UTF-8"
                                           << "de_DE.UTF-8"
                                           << "es";
    QTest::newRow("LC_ALL over both") << ""
                                      << "pl_PL"
                                      << "es_ES"
                                      << "de_DE"
                                      << "pl";
    QTest::newRow("LANGUAGE first") << "nl:de"
                                    << "it_IT"
                                    << ""
                                    << ""
                                    << "nl";
    QTest::newRow("LANGUAGE's first known") << "ja:pt_BR:de"
                                            << ""
                                            << ""
                                            << ""
                                            << "pt";
    QTest::newRow("not one of the eight") << ""
                                          << ""
                                          << ""
                                          << "ja_JP.UTF-8"
                                          << "en";
}

void tst_Language::localeChoosesTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, lcAll);
    QFETCH(QString, lcMessages);
    QFETCH(QString, lang);
    QFETCH(QString, code);
    QCOMPARE(CvLanguageFromLocale(language, lcAll, lcMessages, lang), code);
}

void tst_Language::languageList() {
    QCOMPARE(CvLanguagePosition(QStringLiteral("PL")), 7);
    QCOMPARE(CvLanguagePosition(QStringLiteral("xx")), -1);
    QCOMPARE(CvLanguageCode(-1), QStringLiteral("en"));
    QCOMPARE(CvLanguageName(QStringLiteral("fr")), QStringLiteral("Français"));
    QCOMPARE(CvLanguageName(QStringLiteral("xx")), QString());
}

QTEST_GUILESS_MAIN(tst_Language)
#include "tst_language.moc"
