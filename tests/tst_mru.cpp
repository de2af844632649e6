// The recent-files list on the real main window: the Recent Files submenu as projects are opened,
// choosing its entries, and the list kept in the settings store between runs.
#include "document/CCVDOM.h"
#include "sections/CTextBox.h"
#include "shell/frmMain.h"
#include "tests/common/MainWindowDriver.h"
#include "tests/common/MainWindowFixture.h"
#include "tests/common/TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <QTest>
#include <memory>

using Drive::Child;

namespace {
const QString kEmpty = QStringLiteral("Empty");
const QString kNotAProject = QStringLiteral("Please select a CV Project (*.cvp) file");
const QString kCannotLoad = QStringLiteral("Unable to load document - please check name");
const QString kSaveChanges = QStringLiteral("Save changes to the CV project?");

// A menu caption as the menu draws it: "&&" is one "&", a lone "&" marks the access key.
QString AsShown(const QString& sCaption) {
    QString sShown;
    for (qsizetype i = 0; i < sCaption.size(); ++i) {
        if (sCaption.at(i) == QLatin1Char('&') && ++i >= sCaption.size())
            break;
        sShown += sCaption.at(i);
    }
    return sShown;
}

void StoreList(const QMap<QString, QString>& entries) {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("QuilloCV"));
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        settings.setValue(QStringLiteral("MRUFiles/") + it.key(), it.value());
    settings.sync();
}
} // namespace

class tst_MRU : public QObject, private MainWindowFixture {
    Q_OBJECT

private:
    void Start();
    // Closes the window as the user would; false when it stayed open.
    bool CloseWindow();
    // A project file in the test's home holding sName; the path as written.
    QString Project(const QString& sFileName, const QString& sName = QStringLiteral("A Name"));
    // Opens sPath through File > Open CV Project.
    void OpenThroughDialog(const QString& sPath);
    // What the submenu shows, top to bottom, as the user reads it.
    QStringList Shown() const;
    QString NameBox() const;

private slots:
    void init();
    void cleanup();

    void noStoredListShowsEmptyThenTheFirstPath();
    void fiveOpensKeepTheLastFourAndStoreThemOldestFirst();
    void reopeningAListedPathMovesItUp_data();
    void reopeningAListedPathMovesItUp();
    void newAndSaveLeaveTheListSaveAsPutsItsPathFirst();
    void relativeOpenIsListedAbsolute();
    void readingTheStore_data();
    void readingTheStore();
    void pathsShowAndStoreExactly_data();
    void pathsShowAndStoreExactly();
    void choosingAnEntryOpensItAndPutsItFirst();
    void choosingAnEntryThatIsNotOpened_data();
    void choosingAnEntryThatIsNotOpened();
    void choosingEmpty_data();
    void choosingEmpty();
    void theListSurvivesARestart();
};

void tst_MRU::init() {
    initFixture(Word::TestedAbsent);
}

void tst_MRU::cleanup() {
    cleanupFixture();
}

void tst_MRU::Start() {
    delete m_window.data();
    m_window = new frmMain;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.data()));
}

bool tst_MRU::CloseWindow() {
    return m_window->close();
}

QString tst_MRU::Project(const QString& sFileName, const QString& sName) {
    const QString sPath = m_home->path() + QStringLiteral("/CVs/") + sFileName;
    CCVDOM document;
    document.LoadTheXML(CCVDOM::EmptyTemplate());
    document.AddMultipleNodes(QStringLiteral("personal"), {QStringLiteral("name")});
    document.SetNodeText(sName, QStringLiteral("name"), 0);
    if (!QDir().mkpath(QFileInfo(sPath).path()) || !document.SaveToFile(sPath))
        qWarning("could not write %s", qPrintable(sPath));
    return sPath;
}

void tst_MRU::OpenThroughDialog(const QString& sPath) {
    m_prompt->queueFile(sPath);
    Drive::ChooseMenu(m_window, QStringLiteral("mnuOpenCVProject"));
}

QStringList tst_MRU::Shown() const {
    QStringList shown;
    const QMenu* menu = Child<QMenu>(m_window->menuBar(), QStringLiteral("mnuRecentFiles"));
    if (!menu)
        return {QStringLiteral("<no submenu>")};
    for (const QAction* entry : menu->actions()) {
        if (entry->isVisible())
            shown << AsShown(entry->text());
    }
    return shown;
}

QString tst_MRU::NameBox() const {
    const CTextBox* box = CTextBox::Wrap(Child<QWidget>(m_window, QStringLiteral("txtPersonal_0")));
    return box ? box->text() : QStringLiteral("<no box>");
}

void tst_MRU::noStoredListShowsEmptyThenTheFirstPath() {
    Start();
    QCOMPARE(Shown(), QStringList{kEmpty});
    const QString sPath = Project(QStringLiteral("a.cvp"), QStringLiteral("Anna"));
    OpenThroughDialog(sPath);
    QCOMPARE(NameBox(), QStringLiteral("Anna"));
    QCOMPARE(Shown(), QStringList{sPath});
    // The path took over the placeholder: no fifth entry waits anywhere.
    QCOMPARE(Child<QMenu>(m_window->menuBar(), QStringLiteral("mnuRecentFiles"))->actions().size(),
             1);
}

void tst_MRU::fiveOpensKeepTheLastFourAndStoreThemOldestFirst() {
    Start();
    QStringList paths;
    for (const char* sName : {"a.cvp", "b.cvp", "c.cvp", "d.cvp", "e.cvp"})
        paths << Project(QLatin1String(sName));
    for (const QString& sPath : std::as_const(paths))
        OpenThroughDialog(sPath);
    QCOMPARE(Shown(), (QStringList{paths[4], paths[3], paths[2], paths[1]}));
    QCOMPARE(m_window->findChild<QAction*>(QStringLiteral("mnuMRU_3"))->text(), paths[1]);

    QVERIFY(CloseWindow());
    const QMap<QString, QString> expected{
        {"0", paths[1]}, {"1", paths[2]}, {"2", paths[3]}, {"3", paths[4]}};
    QCOMPARE(StoredList(), expected);
}

void tst_MRU::reopeningAListedPathMovesItUp_data() {
    QTest::addColumn<QStringList>("files"); // opened in this order, oldest first
    QTest::addColumn<QString>("reopened");  // the file opened once more
    QTest::addColumn<QStringList>("shown"); // the submenu afterwards, file names

    QTest::newRow("the middle of three moves to the top, the count stays")
        << QStringList{"c.cvp", "b.cvp", "a.cvp"} << "b.cvp"
        << QStringList{"b.cvp", "a.cvp", "c.cvp"};
    QTest::newRow("the first stays first") << QStringList{"c.cvp", "b.cvp", "a.cvp"} << "a.cvp"
                                           << QStringList{"a.cvp", "b.cvp", "c.cvp"};
    QTest::newRow("the last of four moves up, nothing drops off")
        << QStringList{"d.cvp", "c.cvp", "b.cvp", "a.cvp"} << "d.cvp"
        << QStringList{"d.cvp", "a.cvp", "b.cvp", "c.cvp"};
    // On Linux a name in another letter case is another file.
    QTest::newRow("another letter case is another file")
        << QStringList{"c.cvp", "b.cvp", "a.cvp"} << "B.CVP"
        << QStringList{"B.CVP", "a.cvp", "b.cvp", "c.cvp"};
}

void tst_MRU::reopeningAListedPathMovesItUp() {
    QFETCH(QStringList, files);
    QFETCH(QString, reopened);
    QFETCH(QStringList, shown);
    Start();
    for (const QString& sFile : std::as_const(files))
        OpenThroughDialog(Project(sFile));
    OpenThroughDialog(Project(reopened, QStringLiteral("Reopened")));
    QCOMPARE(NameBox(), QStringLiteral("Reopened"));
    QStringList expected;
    for (const QString& sFile : std::as_const(shown))
        expected << m_home->path() + QStringLiteral("/CVs/") + sFile;
    QCOMPARE(Shown(), expected);
}

void tst_MRU::newAndSaveLeaveTheListSaveAsPutsItsPathFirst() {
    Start();
    const QString sPath = Project(QStringLiteral("a.cvp"));
    OpenThroughDialog(sPath);
    Drive::TypeInto(m_window, QStringLiteral("txtPersonal_0"), QStringLiteral("x"));
    Drive::ChooseMenu(m_window, QStringLiteral("mnuSaveCVProject"));
    const QString sOther = m_home->path() + QStringLiteral("/CVs/saved-as.cvp");
    m_prompt->queueFile(sOther);
    QCOMPARE(Shown(), QStringList{sPath});
    Drive::ChooseMenu(m_window, QStringLiteral("mnuSaveCVProjectAs"));
    QVERIFY(QFileInfo::exists(sOther));
    // The file saved as is the one to come back to, as after an open.
    QCOMPARE(Shown(), (QStringList{sOther, sPath}));
    Drive::ChooseMenu(m_window, QStringLiteral("mnuNewCVProject"));
    QCOMPARE(Shown(), (QStringList{sOther, sPath}));
}

void tst_MRU::relativeOpenIsListedAbsolute() {
    Start();
    const QString sPath = Project(QStringLiteral("a.cvp"));
    const QString sOld = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_home->path()));
    OpenThroughDialog(QStringLiteral("CVs/../CVs/a.cvp"));
    QVERIFY(QDir::setCurrent(sOld));
    QCOMPARE(Shown(),
             QStringList{QDir(m_home->path()).canonicalPath() + QStringLiteral("/CVs/a.cvp")});
    QCOMPARE(QFileInfo(Shown().first()).canonicalFilePath(), QFileInfo(sPath).canonicalFilePath());
}

void tst_MRU::readingTheStore_data() {
    QTest::addColumn<QStringList>("keys"); // "key=value"
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("keys 0 to 3: the highest first")
        << QStringList{"0=/p/a.cvp", "1=/p/b.cvp", "2=/p/c.cvp", "3=/p/d.cvp"}
        << QStringList{"/p/d.cvp", "/p/c.cvp", "/p/b.cvp", "/p/a.cvp"};
    QTest::newRow("keys 0, 1 and 3: reading stops at the missing 2")
        << QStringList{"0=/p/a.cvp", "1=/p/b.cvp", "3=/p/d.cvp"}
        << QStringList{"/p/b.cvp", "/p/a.cvp"};
    QTest::newRow("an empty key ends the list")
        << QStringList{"0=/p/a.cvp", "1=", "2=/p/c.cvp"} << QStringList{"/p/a.cvp"};
    QTest::newRow("no key 0: nothing is read")
        << QStringList{"1=/p/b.cvp", "2=/p/c.cvp"} << QStringList{kEmpty};
    QTest::newRow("six keys: the last four read remain")
        << QStringList{"0=/p/a.cvp", "1=/p/b.cvp", "2=/p/c.cvp",
                       "3=/p/d.cvp", "4=/p/e.cvp", "5=/p/f.cvp"}
        << QStringList{"/p/f.cvp", "/p/e.cvp", "/p/d.cvp", "/p/c.cvp"};
    QTest::newRow("the same path in two cases is two entries")
        << QStringList{"0=/p/b.cvp", "1=/p/a.cvp", "2=/P/B.CVP"}
        << QStringList{"/P/B.CVP", "/p/a.cvp", "/p/b.cvp"};
    QTest::newRow("the same path twice is one entry, as read last")
        << QStringList{"0=/p/b.cvp", "1=/p/a.cvp", "2=/p/b.cvp"}
        << QStringList{"/p/b.cvp", "/p/a.cvp"};
    QTest::newRow("a padded key name is not a key")
        << QStringList{"0=/p/a.cvp", "01=/p/b.cvp"} << QStringList{"/p/a.cvp"};
}

void tst_MRU::readingTheStore() {
    QFETCH(QStringList, keys);
    QFETCH(QStringList, shown);
    QMap<QString, QString> stored;
    for (const QString& sKey : std::as_const(keys))
        stored.insert(sKey.section(QLatin1Char('='), 0, 0), sKey.section(QLatin1Char('='), 1));
    StoreList(stored);
    Start();
    QCOMPARE(Shown(), shown);
    // Listed paths are never checked against the disk: none of these exists, all were listed.
    QCOMPARE(m_prompt->texts(), QStringList());
}

void tst_MRU::pathsShowAndStoreExactly_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("an ampersand is shown, not an access key") << "Smith & Jones.cvp";
    QTest::newRow("a comma and blanks") << "Smith, John  CV.cvp";
    QTest::newRow("a semicolon, quotes and a backslash") << "a;b \"c\" d\\e.cvp";
    QTest::newRow("letters beyond ASCII") << "Zoë Ångström.cvp";
}

void tst_MRU::pathsShowAndStoreExactly() {
    QFETCH(QString, file);
    Start();
    const QString sPath = Project(file);
    OpenThroughDialog(sPath);
    QCOMPARE(Shown(), QStringList{sPath});
    QVERIFY(CloseWindow());
    QCOMPARE(StoredList(), (QMap<QString, QString>{{"0", sPath}}));
    Start();
    QCOMPARE(Shown(), QStringList{sPath});
}

void tst_MRU::choosingAnEntryOpensItAndPutsItFirst() {
    Start();
    const QString sC = Project(QStringLiteral("c.cvp"), QStringLiteral("Carla"));
    const QString sB = Project(QStringLiteral("b.cvp"), QStringLiteral("Bert"));
    const QString sA = Project(QStringLiteral("a.cvp"), QStringLiteral("Anna"));
    for (const QString& sPath : {sC, sB, sA})
        OpenThroughDialog(sPath);
    QCOMPARE(Shown(), (QStringList{sA, sB, sC}));

    Drive::ChooseMenu(m_window, QStringLiteral("mnuMRU_2"));
    QCOMPARE(NameBox(), QStringLiteral("Carla"));
    QCOMPARE(m_window->ProjectPath(), sC);
    QCOMPARE(Shown(), (QStringList{sC, sA, sB}));
    QCOMPARE(m_prompt->texts(), QStringList());
}

void tst_MRU::choosingAnEntryThatIsNotOpened_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("Cancel at the save question opens nothing")
        << "cancel" << QStringList{kSaveChanges};
    QTest::newRow("a file deleted since it was listed") << "deleted" << QStringList{kCannotLoad};
    QTest::newRow("a listed path that is no project path")
        << "not a project" << QStringList{kNotAProject};
}

void tst_MRU::choosingAnEntryThatIsNotOpened() {
    QFETCH(QString, kind);
    QFETCH(QStringList, messages);
    const QString sC = m_home->path() + QStringLiteral("/CVs/c") +
                       (kind == QLatin1String("not a project") ? ".txt" : ".cvp");
    const QString sB = Project(QStringLiteral("b.cvp"), QStringLiteral("Bert"));
    const QString sA = Project(QStringLiteral("a.cvp"), QStringLiteral("Anna"));
    if (kind == QLatin1String("cancel"))
        Project(QStringLiteral("c.cvp"), QStringLiteral("Carla"));
    StoreList({{"0", sC}, {"1", sB}, {"2", sA}});
    Start();
    QCOMPARE(Shown(), (QStringList{sA, sB, sC}));
    OpenThroughDialog(sB);
    QCOMPARE(Shown(), (QStringList{sB, sA, sC}));
    if (kind == QLatin1String("cancel")) {
        Drive::TypeInto(m_window, QStringLiteral("txtPersonal_0"), QStringLiteral(" Edited"));
        m_prompt->queueAnswer(Prompt::Cancel);
    } else {
        m_prompt->queueAnswer(Prompt::OK);
    }

    Drive::ChooseMenu(m_window, QStringLiteral("mnuMRU_2"));
    QCOMPARE(m_prompt->texts(), messages);
    QCOMPARE(Shown(), (QStringList{sC, sB, sA}));
    if (kind == QLatin1String("cancel")) {
        // Nothing was opened: the edited project is still there.
        QCOMPARE(NameBox(), QStringLiteral("Bert Edited"));
        QCOMPARE(m_window->ProjectPath(), sB);
    }
}

void tst_MRU::choosingEmpty_data() {
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("a new project: no question, only the refusal")
        << false << QStringList{kNotAProject};
    QTest::newRow("a changed project: the save question, then the refusal")
        << true << QStringList{kSaveChanges, kNotAProject};
}

void tst_MRU::choosingEmpty() {
    QFETCH(bool, changed);
    QFETCH(QStringList, messages);
    Start();
    if (changed) {
        Drive::TypeInto(m_window, QStringLiteral("txtPersonal_0"), QStringLiteral("Typed"));
        m_prompt->queueAnswer(Prompt::No);
    }
    m_prompt->queueAnswer(Prompt::OK);
    Drive::ChooseMenu(m_window, QStringLiteral("mnuMRU_0"));
    QCOMPARE(m_prompt->texts(), messages);
    QCOMPARE(Shown(), QStringList{kEmpty});
    // The refused open stopped before the reset: the project is as it was.
    QCOMPARE(NameBox(), changed ? QStringLiteral("Typed") : QString());
    QCOMPARE(m_window->IsChanged(), changed);

    // An empty list writes nothing at the close.
    if (changed)
        m_prompt->queueAnswer(Prompt::No);
    QVERIFY(CloseWindow());
    QCOMPARE(StoredList(), (QMap<QString, QString>{}));
}

void tst_MRU::theListSurvivesARestart() {
    Start();
    const QString sA = Project(QStringLiteral("a.cvp"));
    const QString sB = Project(QStringLiteral("b.cvp"));
    OpenThroughDialog(sA);
    OpenThroughDialog(sB);
    QVERIFY(CloseWindow());
    Start();
    QCOMPARE(Shown(), (QStringList{sB, sA}));
    const QString sC = Project(QStringLiteral("c.cvp"));
    OpenThroughDialog(sC);
    QVERIFY(CloseWindow());
    QCOMPARE(StoredList(), (QMap<QString, QString>{{"0", sA}, {"1", sB}, {"2", sC}}));
    Start();
    QCOMPARE(Shown(), (QStringList{sC, sB, sA}));
}

QTEST_MAIN(tst_MRU)
#include "tst_mru.moc"
