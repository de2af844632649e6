// Spelling with the installed en_US dictionary: the words flagged and those left alone, the
// suggestions, the user's word list kept for the next start, Ignore All for the run; and on the
// real window, the underline and the box's menu.
#include "document/CCVDOM.h"
#include "document/CVSections.h"
#include "sections/SpellChecker.h"
#include "sections/SpellUnderline.h"
#include "shell/frmMain.h"
#include "tests/common/MainWindowDriver.h"
#include "tests/common/MainWindowFixture.h"
#include "tests/common/SpellingTests.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPair>
#include <QPlainTextEdit>
#include <QSet>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>

namespace {
const QStringList& kFolders = SpellingTests::DictionaryFolders();
using SpellingTests::Underlined;

QStringList Flagged(SpellChecker& checker, const QString& sText) {
    QStringList words;
    for (const SpellChecker::Word& word : checker.Misspelt(sText))
        words << sText.mid(word.nStart, word.nLength);
    return words;
}

// A word list of nWords made-up words ("qzwab", "qzwac", ...), none of them in a dictionary.
QStringList MadeUpWords(int nWords) {
    QStringList words;
    words.reserve(nWords);
    for (int i = 0; i < nWords; ++i) {
        QString sWord = QStringLiteral("qzw");
        for (int n = i + 26; n > 0; n /= 26)
            sWord += QLatin1Char(char('a' + n % 26));
        words << sWord;
    }
    return words;
}

bool WriteWordList(const QString& sPath, const QStringList& words) {
    QDir().mkpath(QFileInfo(sPath).path());
    QFile file(sPath);
    return file.open(QIODevice::WriteOnly) &&
           file.write((words.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8()) > 0;
}

QSet<QString> WordsIn(const QString& sPath) {
    QFile file(sPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QSet<QString> words;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.trimmed().isEmpty())
            words.insert(QString::fromUtf8(line.trimmed()));
    return words;
}

// Whether the box shows the red of the spelling underline anywhere.
bool ShowsRed(QWidget* widget) {
    const QImage image = widget->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (colour.red() > 150 && colour.red() > colour.green() + 60 &&
                colour.red() > colour.blue() + 60)
                return true;
        }
    return false;
}
} // namespace

namespace {
// The wavy line as the tall box is painted now: its red pixels under the text from nStart to
// nEnd, and those anywhere else in the box.
QPair<int, int> RedPixels(QPlainTextEdit* edit, int nStart, int nEnd) {
    const QImage image = edit->grab().toImage();
    QTextCursor cursor(edit->document());
    cursor.setPosition(nStart);
    const QRect first = edit->cursorRect(cursor);
    cursor.setPosition(nEnd);
    const QRect last = edit->cursorRect(cursor);
    const QRect band = QRect(first.topLeft(), QPoint(last.left(), first.bottom() + 3))
                           .translated(edit->viewport()->mapTo(edit, QPoint()))
                           .adjusted(-1, 0, 1, 1); // the smoothing's half pixels
    QPair<int, int> red;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (colour.red() > 150 && colour.red() - colour.green() > 70 &&
                colour.red() - colour.blue() > 70)
                ++(band.contains(x, y) ? red.first : red.second);
        }
    return red;
}
} // namespace

class tst_Spelling : public QObject, private MainWindowFixture {
    Q_OBJECT

private slots:
    void init() { initFixture(Word::TestedAbsent); }
    void cleanup() { cleanupFixture(); }

    void flaggedWords_data();
    void flaggedWords();
    void suggestions();
    void addedWordsAreKeptForTheNextStart();
    void ignoreAllLastsForTheRun();
    void aMissingLanguageFallsBackToEnglish();
    void theWindowUnderlinesAndOffersTheMenu();
    void onlyTheProseBoxesAreChecked();
    void addToDictionaryThatCannotWriteIsTold();
    void thePreferenceTurnsCheckingOff();
    void lineBoxesAreUnderlinedWithoutDisturbingTheText();
    void underliningAnOpenedProjectChangesNothing();
    void aLongBoxUnderlinesTheLinesInView();
    void aWordAddedWhileTheListLoadsKeepsTheOthers();
    void aLongWordListLoadsAfterTheWindowAnswers();
};

void tst_Spelling::flaggedWords_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("flagged");
    QTest::newRow("correct prose") << "Managed a team of five engineers." << QStringList();
    QTest::newRow("misspelt words")
        << "I have experiance in managment." << QStringList{"experiance", "managment"};
    QTest::newRow("a misspelt word starting a sentence")
        << "Speling is hard. Recieved awards." << QStringList{"Speling", "Recieved"};
    QTest::newRow("a misspelt word starting a line")
        << "Led a team\nRecieved awards" << QStringList{"Recieved"};
    QTest::newRow("a colon starts a sentence")
        << "Awards: Recieved two prizes" << QStringList{"Recieved"};
    QTest::newRow("misspelt capitalised words inside a sentence")
        << "Worked in Markting and Finanse" << QStringList{"Markting", "Finanse"};
    QTest::newRow("correct capitalised words inside a sentence")
        << "Worked in Marketing and Finance for London" << QStringList();
    QTest::newRow("names inside a sentence, as a word processor checks them")
        << "Worked for Halvern and Qwertyco daily" << QStringList{"Halvern", "Qwertyco"};
    QTest::newRow("e-mail addresses and links")
        << "Write to ann@exampel.com or see www.exampel.com and https://exampel.org/x"
        << QStringList();
    QTest::newRow("phone numbers") << "Call 01234 567890 or +44-7700-900123" << QStringList();
    QTest::newRow("words in capitals") << "Used XYZZY and QWERTZ tools" << QStringList();
    QTest::newRow("apostrophes and quotes")
        << "The team's \"best\" year, don’t worry" << QStringList();
    QTest::newRow("hyphenated words") << "A well-known self-startr" << QStringList{"startr"};
}

void tst_Spelling::flaggedWords() {
    QFETCH(QString, text);
    QFETCH(QStringList, flagged);
    SpellChecker checker(QStringLiteral("en_US"), kFolders, m_home->path() + "/words.txt");
    QVERIFY(checker.IsReady());
    QCOMPARE(checker.Language(), QStringLiteral("en_US"));
    QCOMPARE(Flagged(checker, text), flagged);
}

void tst_Spelling::suggestions() {
    SpellChecker checker(QStringLiteral("en_US"), kFolders, m_home->path() + "/words.txt");
    const QStringList found = checker.Suggestions(QStringLiteral("experiance"));
    QVERIFY(found.contains(QStringLiteral("experience")));
    QVERIFY(found.size() <= 5);
    QVERIFY(checker.Suggestions(QStringLiteral("managment"), 2).size() <= 2);
}

void tst_Spelling::addedWordsAreKeptForTheNextStart() {
    const QString sList = m_home->path() + QStringLiteral("/data/words.txt");
    {
        SpellChecker checker(QStringLiteral("en_US"), kFolders, sList);
        QVERIFY(!checker.IsCorrect(QStringLiteral("Quillofy")));
        checker.AddToDictionary(QStringLiteral("Quillofy"));
        QVERIFY(checker.IsCorrect(QStringLiteral("Quillofy")));
        QCOMPARE(Flagged(checker, QStringLiteral("Quillofy it")), QStringList());
    }
    SpellChecker next(QStringLiteral("en_US"), kFolders, sList);
    QVERIFY(next.IsCorrect(QStringLiteral("Quillofy")));
    SpellChecker other(QStringLiteral("en_US"), kFolders, m_home->path() + "/other.txt");
    QVERIFY(!other.IsCorrect(QStringLiteral("Quillofy")));
}

void tst_Spelling::ignoreAllLastsForTheRun() {
    const QString sList = m_home->path() + QStringLiteral("/words.txt");
    SpellChecker checker(QStringLiteral("en_US"), kFolders, sList);
    QCOMPARE(Flagged(checker, QStringLiteral("zorbing")), QStringList{"zorbing"});
    checker.IgnoreAll(QStringLiteral("zorbing"));
    QCOMPARE(Flagged(checker, QStringLiteral("zorbing again")), QStringList());
    SpellChecker next(QStringLiteral("en_US"), kFolders, sList);
    QCOMPARE(Flagged(next, QStringLiteral("zorbing")), QStringList{"zorbing"});
}

void tst_Spelling::aMissingLanguageFallsBackToEnglish() {
    SpellChecker checker(QStringLiteral("xx_YY"), kFolders, m_home->path() + "/words.txt");
    QVERIFY(checker.IsReady());
    QVERIFY(checker.Language().startsWith(QLatin1String("en_")));
    SpellChecker british(QStringLiteral("en_GB"), kFolders, m_home->path() + "/words.txt");
    QCOMPARE(british.Language(), QStringLiteral("en_GB"));
    QVERIFY(british.IsCorrect(QStringLiteral("colour")));
}

void tst_Spelling::theWindowUnderlinesAndOffersTheMenu() {
    m_window = new frmMain;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTRY_VERIFY(m_window->Spelling());
    // The name box holds a name: it has no checking at all.
    QVERIFY(!SpellUnderline::Of(Drive::Child<QWidget>(m_window.get(), "txtPersonal_0")));
    auto* edit = Drive::Child<QPlainTextEdit>(m_window.get(), "txtObj");
    SpellUnderline* underline = SpellUnderline::Of(edit);
    QVERIFY(underline);
    if (!m_window->Spelling()->Language().startsWith(QLatin1String("en")))
        QSKIP("the locale's dictionary is not English");
    Drive::TypeInto(m_window.get(), QStringLiteral("txtObj"), QStringLiteral("To lead experiance"));
    QTRY_COMPARE(Underlined(edit), QStringList{"experiance"});
    // Drawn under the word and nowhere else.
    QPair<int, int> red = RedPixels(edit, 8, 18);
    QVERIFY2(red.first > 10 && red.second == 0,
             qPrintable(QStringLiteral("%1 under, %2 elsewhere").arg(red.first).arg(red.second)));

    QTextCursor cursor(edit->document());
    cursor.setPosition(12);
    const QPoint at = edit->viewport()->mapTo(edit, edit->cursorRect(cursor).center());
    std::unique_ptr<QMenu> menu(underline->BuildMenu(at));
    QStringList captions;
    for (QAction* action : menu->actions())
        captions << action->text();
    QVERIFY(captions.contains(QStringLiteral("experience")));
    QVERIFY(captions.contains(QStringLiteral("Add to Dictionary")));
    QVERIFY(captions.contains(QStringLiteral("Ignore All")));
    QVERIFY(captions.indexOf(QStringLiteral("Ignore All")) < captions.size() - 1);
    // A suggestion takes the word's place, as typing would.
    for (QAction* action : menu->actions())
        if (action->text() == QLatin1String("experience"))
            action->trigger();
    QCOMPARE(Drive::BoxText(m_window.get(), QStringLiteral("txtObj")),
             QStringLiteral("To lead experience"));
    QTRY_COMPARE(Underlined(edit), QStringList());
    red = RedPixels(edit, 8, 18);
    QCOMPARE(red.first + red.second, 0);
    QVERIFY(m_window->IsChanged());

    // Add to Dictionary: gone from every box at once, and kept in the user's word list.
    Drive::TypeInto(m_window.get(), QStringLiteral("txtObj"), QStringLiteral(" flurbish"));
    QTRY_COMPARE(Underlined(edit), QStringList{"flurbish"});
    cursor.setPosition(21);
    menu.reset(
        underline->BuildMenu(edit->viewport()->mapTo(edit, edit->cursorRect(cursor).center())));
    for (QAction* action : menu->actions())
        if (action->text() == QLatin1String("Add to Dictionary"))
            action->trigger();
    QTRY_COMPARE(Underlined(edit), QStringList());
    SpellChecker next;
    QVERIFY(next.IsCorrect(QStringLiteral("flurbish")));
    QVERIFY(QFile::exists(m_home->dataDir() +
                          QStringLiteral("/Halvern Software/Quillo CV-Resume/dictionary.txt")));
    QCOMPARE(m_prompt->texts(), QStringList());
}

void tst_Spelling::onlyTheProseBoxesAreChecked() {
    m_window = new frmMain;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTRY_VERIFY(m_window->Spelling());
    // The boxes of prose; those of names, places, dates and numbers are left alone.
    static const QStringList prose = {QStringLiteral("objective"), QStringLiteral("qualification"),
                                      QStringLiteral("position"),  QStringLiteral("duties"),
                                      QStringLiteral("comments"),  QStringLiteral("skill"),
                                      QStringLiteral("interest"),  QStringLiteral("references")};
    QStringList checked, unchecked;
    for (const CVSections::Section& section : CVSections::All()) {
        for (int i = 0; i < section.fields.size(); ++i) {
            const QString sName = section.fields.size() == 1
                                      ? QStringLiteral("txt%1").arg(section.sStem)
                                      : QStringLiteral("txt%1_%2").arg(section.sStem).arg(i);
            auto* box = m_window->findChild<QWidget*>(sName);
            QVERIFY2(box, qPrintable(sName));
            const QString sWhat = section.sStem + QLatin1Char(' ') + section.fields[i].sTag;
            (SpellUnderline::Of(box) ? checked : unchecked) << sWhat;
            QCOMPARE(bool(SpellUnderline::Of(box)), prose.contains(section.fields[i].sTag));
        }
    }
    for (const char* sBox : {"Personal address1", "Personal address4", "Emp employer",
                             "Edu institution", "Ref title", "Ref organization", "Ref address1"})
        QVERIFY2(unchecked.contains(QLatin1String(sBox)), sBox);
    for (const char* sBox : {"Obj objective", "Emp duties", "Emp comments", "Edu comments",
                             "Skill skill", "Int interest", "Ref comments"})
        QVERIFY2(checked.contains(QLatin1String(sBox)), sBox);
}

void tst_Spelling::addToDictionaryThatCannotWriteIsTold() {
    m_window = new frmMain;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTRY_VERIFY(m_window->Spelling());
    if (!m_window->Spelling()->Language().startsWith(QLatin1String("en")))
        QSKIP("the locale's dictionary is not English");
    // The word list's place is taken by a folder: it cannot be written.
    const QString sList =
        m_home->dataDir() + QStringLiteral("/Halvern Software/Quillo CV-Resume/dictionary.txt");
    QVERIFY(QDir().mkpath(sList + QStringLiteral("/in-the-way")));
    auto* edit = Drive::Child<QPlainTextEdit>(m_window.get(), "txtObj");
    Drive::TypeInto(m_window.get(), QStringLiteral("txtObj"), QStringLiteral("To flurbish"));
    QTRY_COMPARE(Underlined(edit), QStringList{"flurbish"});
    QTextCursor cursor(edit->document());
    cursor.setPosition(5);
    std::unique_ptr<QMenu> menu(SpellUnderline::Of(edit)->BuildMenu(
        edit->viewport()->mapTo(edit, edit->cursorRect(cursor).center())));
    m_prompt->queueAnswer(Prompt::OK);
    for (QAction* action : menu->actions())
        if (action->objectName() == QLatin1String("spellAdd"))
            action->trigger();
    QCOMPARE(m_prompt->texts().size(), 1);
    const QString sText = m_prompt->texts().first();
    QVERIFY2(sText.startsWith(QStringLiteral("Unable to add flurbish to the dictionary: ")),
             qPrintable(sText));
    QVERIFY2(sText.endsWith(QLatin1Char('.')) && !sText.endsWith(QLatin1String("..")),
             qPrintable(sText));
    // Left alone for the run, but not kept for the next start.
    QTRY_COMPARE(Underlined(edit), QStringList());
    QVERIFY(QFileInfo(sList).isDir());
}

void tst_Spelling::thePreferenceTurnsCheckingOff() {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("QuilloCV"));
    settings.setValue(QStringLiteral("Editing/CheckSpelling"), QStringLiteral("False"));
    settings.sync();
    m_window = new frmMain;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTRY_VERIFY(m_window->Spelling());
    auto* edit = Drive::Child<QPlainTextEdit>(m_window.get(), "txtObj");
    QVERIFY(!SpellUnderline::Of(edit)->isActive());
    Drive::TypeInto(m_window.get(), QStringLiteral("txtObj"), QStringLiteral("experiance"));
    QTest::qWait(50);
    QCOMPARE(Underlined(edit), QStringList());
}

void tst_Spelling::lineBoxesAreUnderlinedWithoutDisturbingTheText() {
    m_window = new frmMain;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTRY_VERIFY(m_window->Spelling());
    if (!m_window->Spelling()->Language().startsWith(QLatin1String("en")))
        QSKIP("the locale's dictionary is not English");
    auto* line = Drive::Child<QLineEdit>(m_window.get(), "txtEdu_0"); // the qualification
    QVERIFY(SpellUnderline::Of(line));
    Drive::Child<QTabWidget>(m_window.get(), "sstEditPages")
        ->setCurrentIndex(CVSections::Of(CVSections::Education).nTab);
    Drive::TypeInto(m_window.get(), QStringLiteral("txtEdu_0"), QStringLiteral("Bachelr degree"));
    QTRY_VERIFY(ShowsRed(line));
    // The underline is no edit: the text, the cursor and the history stay as typed.
    QCOMPARE(line->text(), QStringLiteral("Bachelr degree"));
    QCOMPARE(line->cursorPosition(), 14);
    QCOMPARE(m_window->History().Stack().count(), 1);
    line->selectAll();
    SpellUnderline::Of(line)->Recheck();
    QTest::qWait(20);
    QCOMPARE(line->selectedText(), QStringLiteral("Bachelr degree"));
    QTest::keyClicks(line, QStringLiteral("Bachelor degree"));
    QTRY_VERIFY(!ShowsRed(line));
    QCOMPARE(Drive::BoxText(m_window.get(), QStringLiteral("txtEdu_0")),
             QStringLiteral("Bachelor degree"));
}

void tst_Spelling::underliningAnOpenedProjectChangesNothing() {
    // A tall box reports the underline as a change of its content; that must not count as an
    // edit, or every opened CV would ask to be saved.
    const QString sPath = m_home->path() + QStringLiteral("/typo.cvp");
    {
        CCVDOM document;
        document.LoadTheXML(CCVDOM::EmptyTemplate());
        document.SetNodeText(QStringLiteral("To lead experiance"), QStringLiteral("cv"), 0,
                             QStringLiteral("objective"));
        QVERIFY(document.SaveToFile(sPath));
    }
    // Opened before the window's first activation, which sets the checking up over the text
    // already in the boxes.
    m_window = new frmMain;
    m_window->OpenRequested(sPath);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTRY_VERIFY(m_window->Spelling());
    if (!m_window->Spelling()->Language().startsWith(QLatin1String("en")))
        QSKIP("the locale's dictionary is not English");
    auto* edit = Drive::Child<QPlainTextEdit>(m_window.get(), "txtObj");
    QTRY_COMPARE(Underlined(edit), QStringList{"experiance"});
    QTest::qWait(50);
    QVERIFY(!m_window->IsChanged());
    QCOMPARE(m_window->History().Stack().count(), 0);
}

// A key costs the check of the lines in view, however long the text: words further down are
// underlined once they are scrolled into view, and every key there is seen at once.
void tst_Spelling::aLongBoxUnderlinesTheLinesInView() {
    m_window = new frmMain;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTRY_VERIFY(m_window->Spelling());
    if (!m_window->Spelling()->Language().startsWith(QLatin1String("en")))
        QSKIP("the locale's dictionary is not English");
    auto* edit = Drive::Child<QPlainTextEdit>(m_window.get(), "txtObj");
    auto* tabs = Drive::Child<QTabWidget>(m_window.get(), "sstEditPages");
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->widget(i)->isAncestorOf(edit))
            tabs->setCurrentIndex(i);
    QString sText = QStringLiteral("To lead experiance\n");
    for (int i = 0; i < 400; ++i)
        sText += QStringLiteral("Managed a team of five engineers\n");
    sText += QStringLiteral("Recieved awards");
    edit->setPlainText(sText);
    edit->moveCursor(QTextCursor::Start);
    QTRY_COMPARE(Underlined(edit), QStringList{"experiance"});
    edit->moveCursor(QTextCursor::End);
    QTRY_COMPARE(Underlined(edit), QStringList{"Recieved"});
    // The line follows the text scrolled into view.
    const int nRecieved = int(sText.size()) - 15;
    QTRY_VERIFY(RedPixels(edit, nRecieved, nRecieved + 8).first > 10);
    QCOMPARE(RedPixels(edit, nRecieved, nRecieved + 8).second, 0);
    QTest::keyClicks(edit, QStringLiteral(" flurbish"));
    QTRY_COMPARE(Underlined(edit), (QStringList{"Recieved", "flurbish"}));
    edit->moveCursor(QTextCursor::Start);
    QTRY_COMPARE(Underlined(edit), QStringList{"experiance"});
    QTRY_VERIFY(RedPixels(edit, 8, 18).first > 10);
    QCOMPARE(RedPixels(edit, 8, 18).second, 0);
}

void tst_Spelling::aWordAddedWhileTheListLoadsKeepsTheOthers() {
    const QString sList = m_home->path() + QStringLiteral("/data/words.txt");
    const QStringList listed = MadeUpWords(300000);
    QVERIFY(WriteWordList(sList, listed));
    {
        SpellChecker checker(QStringLiteral("en_US"), kFolders, sList,
                             SpellChecker::Loading::InBackground);
        // Reading 300,000 words takes far longer than getting here.
        QVERIFY(!checker.IsLoaded());
        QVERIFY(checker.IsCorrect(QStringLiteral("Quillofy")));
        QVERIFY(checker.AddToDictionary(QStringLiteral("Quillofy")).ok);
        QTRY_VERIFY_WITH_TIMEOUT(checker.IsLoaded(), 120000);
        QVERIFY(checker.IsReady());
        QVERIFY(checker.IsCorrect(QStringLiteral("Quillofy")));
        QVERIFY(checker.IsCorrect(listed.last()));
        QVERIFY(!checker.IsCorrect(QStringLiteral("Zorbified")));
        // Once loaded, a word added rewrites the list from what was read and added.
        QVERIFY(checker.AddToDictionary(QStringLiteral("Zorbified")).ok);
    }
    const QSet<QString> kept = WordsIn(sList);
    QCOMPARE(kept.size(), listed.size() + 2);
    QVERIFY(kept.contains(QStringLiteral("Quillofy")));
    QVERIFY(kept.contains(QStringLiteral("Zorbified")));
    for (const QString& sWord : listed)
        QVERIFY2(kept.contains(sWord), qPrintable(sWord));

    // A checker closed while it still loads ends at once and leaves the list alone.
    {
        SpellChecker closed(QStringLiteral("en_US"), kFolders, sList,
                            SpellChecker::Loading::InBackground);
    }
    QCOMPARE(WordsIn(sList), kept);
}

void tst_Spelling::aLongWordListLoadsAfterTheWindowAnswers() {
    // About 10 MB: 1.2 million words, with one real-looking word among them.
    const QString sList =
        m_home->dataDir() + QStringLiteral("/Halvern Software/Quillo CV-Resume/dictionary.txt");
    QStringList listed = MadeUpWords(1200000);
    listed.insert(600000, QStringLiteral("flurbish"));
    QVERIFY(WriteWordList(sList, listed));
    listed.clear();
    m_window = new frmMain;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTRY_VERIFY(m_window->SpellingEvenWhileLoading());
    // The window answers while the list is read: its events go on, and typing is taken.
    QVERIFY(!m_window->SpellingEvenWhileLoading()->IsLoaded());
    bool bAnswered = false;
    QTimer::singleShot(0, m_window.get(), [&bAnswered] { bAnswered = true; });
    QTRY_VERIFY(bAnswered);
    auto* edit = Drive::Child<QPlainTextEdit>(m_window.get(), "txtObj");
    Drive::TypeInto(m_window.get(), QStringLiteral("txtObj"),
                    QStringLiteral("To lead experiance and flurbish"));
    QVERIFY(!m_window->SpellingEvenWhileLoading()->IsLoaded());
    QCOMPARE(m_window->Spelling(), nullptr);
    QCOMPARE(Underlined(edit), QStringList());
    // Once it is in, the boxes are underlined without another keystroke.
    QTRY_VERIFY_WITH_TIMEOUT(m_window->Spelling(), 120000);
    if (!m_window->Spelling()->Language().startsWith(QLatin1String("en")))
        QSKIP("the locale's dictionary is not English");
    QTRY_COMPARE(Underlined(edit), QStringList{"experiance"});
    QCOMPARE(m_prompt->texts(), QStringList());
}

QTEST_MAIN(tst_Spelling)
#include "tst_spelling.moc"
