// The recent-files list on its own, without a main window: the entries it keeps in a submenu,
// the store it reads and writes, and the entry it reports as chosen.
#include "shell/RecentFiles.h"
#include "tests/common/TestFiles.h"
#include "tests/common/TestHome.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {} // namespace

class tst_RecentFiles : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestHome> m_home;
    std::unique_ptr<QMenu> m_menu;
    std::unique_ptr<RecentFiles> m_list;

    // The captions of the entries in use, top to bottom, as the list reports them.
    QStringList Captions(int nCount) const;
    // The object names and texts of the submenu's entries, top to bottom.
    QStringList Entries() const;

private slots:
    void init();
    void cleanup();

    void addsKeepTheNewestFour_data();
    void addsKeepTheNewestFour();
    void moveUpOnlyMovesAListedPath_data();
    void moveUpOnlyMovesAListedPath();
    void savedListReadsBackInTheSameOrder();
    void forgettingReusesTheEntries();
    void relativePathIsListedAbsolute();
    void twoRunningCopiesKeepEachOthersPaths();
    void choosingAnEntryReportsItsIndex();
};

void tst_RecentFiles::init() {
    m_home = std::make_unique<TestHome>();
    QVERIFY(m_home->isValid());
    m_menu = std::make_unique<QMenu>();
    QAction* placeholder = m_menu->addAction(QStringLiteral("Empty"));
    placeholder->setObjectName(QStringLiteral("mnuMRU_0"));
    m_list = std::make_unique<RecentFiles>();
    m_list->Attach(m_menu.get(), placeholder);
}

void tst_RecentFiles::cleanup() {
    m_list.reset();
    m_menu.reset();
    // Nothing here may fail: the log stays empty.
    if (m_home)
        QCOMPARE(m_home->errorLogLines(), QStringList());
    m_home.reset();
}

QStringList tst_RecentFiles::Captions(int nCount) const {
    QStringList captions;
    for (int i = 0; i < nCount; ++i)
        captions << m_list->Caption(i);
    return captions;
}

QStringList tst_RecentFiles::Entries() const {
    QStringList entries;
    for (const QAction* entry : m_menu->actions())
        entries << entry->objectName() + QLatin1Char('=') + entry->text();
    return entries;
}

void tst_RecentFiles::addsKeepTheNewestFour_data() {
    QTest::addColumn<QStringList>("added"); // oldest first
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("one path takes over the placeholder")
        << QStringList{"/p/a.cvp"} << QStringList{"/p/a.cvp"} << QStringList{"mnuMRU_0=/p/a.cvp"};
    QTest::newRow("five paths: the oldest drops off")
        << QStringList{"/p/a.cvp", "/p/b.cvp", "/p/c.cvp", "/p/d.cvp", "/p/e.cvp"}
        << QStringList{"/p/e.cvp", "/p/d.cvp", "/p/c.cvp", "/p/b.cvp"}
        << QStringList{"mnuMRU_0=/p/e.cvp", "mnuMRU_1=/p/d.cvp", "mnuMRU_2=/p/c.cvp",
                       "mnuMRU_3=/p/b.cvp"};
    QTest::newRow("a path again moves up, nothing is added")
        << QStringList{"/p/a.cvp", "/p/b.cvp", "/p/a.cvp"} << QStringList{"/p/a.cvp", "/p/b.cvp"}
        << QStringList{"mnuMRU_0=/p/a.cvp", "mnuMRU_1=/p/b.cvp"};
    // On Linux these are two files.
    QTest::newRow("a path in another letter case is another file")
        << QStringList{"/p/a.cvp", "/p/b.cvp", "/P/A.CVP"}
        << QStringList{"/P/A.CVP", "/p/b.cvp", "/p/a.cvp"}
        << QStringList{"mnuMRU_0=/P/A.CVP", "mnuMRU_1=/p/b.cvp", "mnuMRU_2=/p/a.cvp"};
    QTest::newRow("a path is kept clean")
        << QStringList{"/p/./x/../a.cvp", "//p//a.cvp"} << QStringList{"/p/a.cvp"}
        << QStringList{"mnuMRU_0=/p/a.cvp"};
    QTest::newRow("an ampersand is doubled in the shown text only")
        << QStringList{"/p/Smith & Jones.cvp"} << QStringList{"/p/Smith & Jones.cvp"}
        << QStringList{"mnuMRU_0=/p/Smith && Jones.cvp"};
}

void tst_RecentFiles::addsKeepTheNewestFour() {
    QFETCH(QStringList, added);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, entries);
    for (const QString& sPath : std::as_const(added))
        m_list->Add(sPath);
    QCOMPARE(Captions(int(captions.size())), captions);
    QCOMPARE(Entries(), entries);
}

void tst_RecentFiles::moveUpOnlyMovesAListedPath_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("the last moves to the top")
        << "/p/a.cvp" << QStringList{"/p/a.cvp", "/p/c.cvp", "/p/b.cvp"};
    QTest::newRow("another letter case is not the listed file")
        << "/P/B.CVP" << QStringList{"/p/c.cvp", "/p/b.cvp", "/p/a.cvp"};
    QTest::newRow("the middle moves to the top")
        << "/p/b.cvp" << QStringList{"/p/b.cvp", "/p/c.cvp", "/p/a.cvp"};
    QTest::newRow("an unlisted path changes nothing")
        << "/p/x.cvp" << QStringList{"/p/c.cvp", "/p/b.cvp", "/p/a.cvp"};
    QTest::newRow("the placeholder's caption is no path")
        << "Empty" << QStringList{"/p/c.cvp", "/p/b.cvp", "/p/a.cvp"};
}

void tst_RecentFiles::moveUpOnlyMovesAListedPath() {
    QFETCH(QString, chosen);
    QFETCH(QStringList, captions);
    for (const char* sPath : {"/p/a.cvp", "/p/b.cvp", "/p/c.cvp"})
        m_list->Add(QLatin1String(sPath));
    m_list->MoveUp(chosen);
    QCOMPARE(Captions(3), captions);
    QCOMPARE(m_menu->actions().size(), 3);
}

void tst_RecentFiles::savedListReadsBackInTheSameOrder() {
    for (const char* sPath : {"/p/a.cvp", "/p/b.cvp", "/p/c.cvp"})
        m_list->Add(QLatin1String(sPath));
    m_list->Save();
    const QMap<QString, QString> expected{{"0", "/p/a.cvp"}, {"1", "/p/b.cvp"}, {"2", "/p/c.cvp"}};
    QCOMPARE(StoredList(), expected);

    QMenu menu;
    RecentFiles again;
    again.Attach(&menu, menu.addAction(QStringLiteral("Empty")));
    again.Load();
    QCOMPARE(again.Caption(0), QStringLiteral("/p/c.cvp"));
    QCOMPARE(again.Caption(1), QStringLiteral("/p/b.cvp"));
    QCOMPARE(again.Caption(2), QStringLiteral("/p/a.cvp"));
    QCOMPARE(menu.actions().size(), 3);
}

void tst_RecentFiles::forgettingReusesTheEntries() {
    for (const char* sPath : {"/p/a.cvp", "/p/b.cvp"})
        m_list->Add(QLatin1String(sPath));
    m_list->Forget();
    m_list->Load();
    QCOMPARE(Captions(2), (QStringList{"/p/b.cvp", "/p/a.cvp"}));
    // No entry is made twice.
    QCOMPARE(Entries(), (QStringList{"mnuMRU_0=/p/b.cvp", "mnuMRU_1=/p/a.cvp"}));
    m_list->Add(QStringLiteral("/p/z.cvp"));
    QCOMPARE(StoredList(),
             (QMap<QString, QString>{{"0", "/p/a.cvp"}, {"1", "/p/b.cvp"}, {"2", "/p/z.cvp"}}));
}

void tst_RecentFiles::relativePathIsListedAbsolute() {
    const QString sOld = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_home->path()));
    m_list->Add(QStringLiteral("cv.cvp"));
    m_list->Add(QStringLiteral("CVs/../Anna.cvp"));
    QVERIFY(QDir::setCurrent(sOld));
    const QString sHome = QDir(m_home->path()).canonicalPath();
    QCOMPARE(Captions(2), (QStringList{sHome + "/Anna.cvp", sHome + "/cv.cvp"}));
    QCOMPARE(StoredList().value("1"), sHome + "/Anna.cvp");
}

void tst_RecentFiles::twoRunningCopiesKeepEachOthersPaths() {
    // A second list over the same store stands for a second running copy of the program.
    QMenu otherMenu;
    RecentFiles other;
    other.Attach(&otherMenu, otherMenu.addAction(QStringLiteral("Empty")));
    m_list->Load();
    other.Load();
    m_list->Add(QStringLiteral("/p/a.cvp"));
    other.Add(QStringLiteral("/p/b.cvp"));
    m_list->Add(QStringLiteral("/p/c.cvp"));
    // Each copy stores at its close what the store holds, never only its own list.
    other.Save();
    m_list->Save();
    QCOMPARE(StoredList(),
             (QMap<QString, QString>{{"0", "/p/a.cvp"}, {"1", "/p/b.cvp"}, {"2", "/p/c.cvp"}}));
    QCOMPARE(Captions(3), (QStringList{"/p/c.cvp", "/p/b.cvp", "/p/a.cvp"}));
    QCOMPARE(other.Caption(0), QStringLiteral("/p/c.cvp"));
}

void tst_RecentFiles::choosingAnEntryReportsItsIndex() {
    QSignalSpy chosen(m_list.get(), &RecentFiles::chosen);
    for (const char* sPath : {"/p/a.cvp", "/p/b.cvp", "/p/c.cvp"})
        m_list->Add(QLatin1String(sPath));
    for (int i : {2, 0, 1})
        m_menu->actions().at(i)->trigger();
    QCOMPARE(chosen.size(), 3);
    QCOMPARE(chosen.at(0).at(0).value<qint16>(), qint16(2));
    QCOMPARE(chosen.at(1).at(0).value<qint16>(), qint16(0));
    QCOMPARE(chosen.at(2).at(0).value<qint16>(), qint16(1));
}

QTEST_MAIN(tst_RecentFiles)
#include "tst_recentfiles.moc"
