// The browser's page set-up values: what start-up writes and keeps, what unload puts back, a
// registry that cannot be written, and what the print layer reads.
#include "export/PageSetup.h"
#include "platform/CRegistry.h"
#include "platform/RegistryStore.h"
#include "tests/common/HomePrompt.h"
#include "tests/common/ScriptedPrompt.h"
#include "tests/common/TestHome.h"

#include <QFile>
#include <QTest>

#include <memory>

namespace {
const QString kPageSetup = QStringLiteral("Software\\Microsoft\\Internet Explorer\\PageSetup");
const QString kMain = QStringLiteral("Software\\Microsoft\\Internet Explorer\\Main");
const char* const kSixValues[] = {"footer",       "header",     "margin_left",
                                  "margin_right", "margin_top", "margin_bottom"};

QString Stored(const QString& key, const QString& name) {
    return RegistryStore::Default().Value(HKEY_CURRENT_USER, key, name);
}

void Write(const QString& key, const QString& name, const QString& value) {
    CRegistry reg;
    reg.OpenKey(HKEY_CURRENT_USER, key, true);
    reg.WriteValue(name, value);
}

// The descriptions of the logged lines.
QStringList LoggedDescriptions(const TestHome& home) {
    QStringList result;
    for (const QString& line : home.errorLogLines()) {
        const int lineField = line.indexOf(QStringLiteral(", Line:"));
        result << line.mid(line.indexOf(QStringLiteral(", "), lineField + 1) + 2);
    }
    return result;
}
} // namespace

class TestPageSetup : public QObject, private HomePromptFixture {
    Q_OBJECT

private slots:
    void init() { QVERIFY(startHome()); }
    void cleanup() { stopHome(); }

    void startUpAndCleanClose_data();
    void startUpAndCleanClose();
    void preferenceChangeLastsUntilExit();
    void registryCannotBeWritten();
    void reader_data();
    void reader();
    void userMarginsKept();
};

void TestPageSetup::startUpAndCleanClose_data() {
    QTest::addColumn<QString>("before"); // the user's "Print_Background"; null: none
    QTest::addColumn<QString>("afterExit");

    QTest::newRow("user prints no backgrounds") << QStringLiteral("no") << QStringLiteral("no");
    QTest::newRow("user prints backgrounds") << QStringLiteral("yes") << QStringLiteral("yes");
    QTest::newRow("letter case kept") << QStringLiteral("No") << QStringLiteral("No");
    QTest::newRow("never had a value") << QString() << QStringLiteral("no");
    QTest::newRow("an empty value counts as none") << QStringLiteral("") << QStringLiteral("no");
}

void TestPageSetup::startUpAndCleanClose() {
    QFETCH(QString, before);
    QFETCH(QString, afterExit);

    // The user's own page set-up from before.
    Write(kPageSetup, QStringLiteral("header"), QStringLiteral("&w&bPage &p of &P"));
    Write(kPageSetup, QStringLiteral("margin_left"), QStringLiteral("0.75"));
    if (!before.isNull())
        Write(kMain, QStringLiteral("Print_Background"), before);

    CRegistry reg;
    QString sPrintBackground = QStringLiteral("unset");
    PageSetup::SetPageSetUp(reg, sPrintBackground);
    QCOMPARE(sPrintBackground, before.isNull() ? QString() : before);
    // A missing value is logged and read as empty; nothing is shown.
    QCOMPARE(LoggedDescriptions(*m_home),
             before.isNull() ? QStringList{QStringLiteral(
                                   "Unable to read Software\\Microsoft\\Internet Explorer\\main"
                                   "\\Print_Background registry value")}
                             : QStringList());
    QCOMPARE(m_prompt->messages.size(), 0);
    QCOMPARE(reg.CurrentKey(), QString());

    const auto checkProgramValues = [] {
        QCOMPARE(Stored(kPageSetup, QStringLiteral("footer")), QStringLiteral(""));
        QCOMPARE(Stored(kPageSetup, QStringLiteral("header")), QStringLiteral(""));
        for (const char* margin : {"margin_left", "margin_right", "margin_top", "margin_bottom"})
            QCOMPARE(Stored(kPageSetup, QString::fromLatin1(margin)), QStringLiteral("1"));
    };
    checkProgramValues();
    QCOMPARE(Stored(kMain, QStringLiteral("Print_Background")), QStringLiteral("yes"));
    const PageSetup::Values running = PageSetup::Read();
    QCOMPARE(running.marginsInches, QMarginsF(1, 1, 1, 1));
    QCOMPARE(running.header, QStringLiteral(""));
    QCOMPARE(running.footer, QStringLiteral(""));
    QVERIFY(running.printBackground);

    PageSetup::RestorePrintBackground(reg, sPrintBackground);
    QCOMPARE(Stored(kMain, QStringLiteral("Print_Background")), afterExit);
    // The other six keep the program's values.
    checkProgramValues();
    // "main" and "Main" are one key.
    QCOMPARE(RegistryStore::Default().SubKeyNames(HKEY_CURRENT_USER,
                                                  QStringLiteral("Software\\Microsoft\\Internet "
                                                                 "Explorer")),
             before.isNull() ? (QStringList{QStringLiteral("PageSetup"), QStringLiteral("main")})
                             : (QStringList{QStringLiteral("PageSetup"), QStringLiteral("Main")}));
    QCOMPARE(m_prompt->messages.size(), 0);
    QCOMPARE(PageSetup::Read().printBackground,
             afterExit.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0);
}

void TestPageSetup::preferenceChangeLastsUntilExit() {
    Write(kMain, QStringLiteral("Print_Background"), QStringLiteral("yes"));
    CRegistry reg;
    QString sPrintBackground;
    PageSetup::SetPageSetUp(reg, sPrintBackground);
    // The preferences write the value directly while the program runs.
    Write(kMain, QStringLiteral("Print_Background"), QStringLiteral("no"));
    QVERIFY(!PageSetup::Read().printBackground);
    PageSetup::RestorePrintBackground(reg, sPrintBackground);
    QCOMPARE(Stored(kMain, QStringLiteral("Print_Background")), QStringLiteral("yes"));
}

void TestPageSetup::registryCannotBeWritten() {
    // The configuration folder lies below a plain file, so the registry can be neither read
    // nor written.
    const QString blocker = m_home->path() + QStringLiteral("/blocker");
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", (blocker + QStringLiteral("/config")).toLocal8Bit());

    CRegistry reg;
    QString sPrintBackground = QStringLiteral("unset");
    PageSetup::SetPageSetUp(reg, sPrintBackground);
    // One message in the program's own words, not one per value, and one log line; the page
    // set-up goes on in memory for the run.
    const QString sStore = RegistryStore::Default().filePath(HKEY_CURRENT_USER);
    QCOMPARE(m_prompt->texts().size(), 1);
    QVERIFY2(m_prompt->texts().first().startsWith(
                 QStringLiteral("Your page set-up and file type settings cannot be saved to %1: ")
                     .arg(sStore)),
             qPrintable(m_prompt->texts().first()));
    QCOMPARE(sPrintBackground, QString());
    QCOMPARE(LoggedDescriptions(*m_home).size(), 2); // the one above, Print_Background unread
    QVERIFY(PageSetup::Read().printBackground);
    QCOMPARE(PageSetup::Read().marginsInches, QMarginsF(1, 1, 1, 1));

    m_prompt->messages.clear();
    PageSetup::RestorePrintBackground(reg, sPrintBackground);
    QCOMPARE(m_prompt->texts(), QStringList());
    QCOMPARE(QFileInfo(blocker).size(), 0);
    qputenv("XDG_CONFIG_HOME", oldConfig);
}

void TestPageSetup::reader_data() {
    QTest::addColumn<QString>("margin");
    QTest::addColumn<QString>("background");
    QTest::addColumn<double>("inches");
    QTest::addColumn<bool>("printBackground");

    QTest::newRow("half an inch, YES")
        << QStringLiteral("0.5") << QStringLiteral("YES") << 0.5 << true;
    QTest::newRow("browser's own form")
        << QStringLiteral("0.750000") << QStringLiteral("no") << 0.75 << false;
    QTest::newRow("not a number falls back")
        << QStringLiteral("wide") << QStringLiteral("Yes") << 0.75 << true;
    QTest::newRow("negative falls back")
        << QStringLiteral("-1") << QStringLiteral("true") << 0.75 << false;
    QTest::newRow("missing") << QString() << QString() << 0.75 << false;
}

void TestPageSetup::reader() {
    QFETCH(QString, margin);
    QFETCH(QString, background);
    QFETCH(double, inches);
    QFETCH(bool, printBackground);

    if (!margin.isNull()) {
        Write(kPageSetup, QStringLiteral("margin_top"), margin);
        Write(kPageSetup, QStringLiteral("margin_left"), QStringLiteral("2"));
    }
    if (!background.isNull())
        Write(kMain, QStringLiteral("Print_Background"), background);
    CRegistry shared;
    shared.OpenKey(HKEY_CURRENT_USER, kMain, true);
    const PageSetup::Values values = PageSetup::Read();
    QCOMPARE(values.marginsInches.top(), inches);
    QCOMPARE(values.marginsInches.left(), margin.isNull() ? 0.75 : 2.0);
    QCOMPARE(values.printBackground, printBackground);
    // Reading leaves the shared object's key open and logs nothing.
    QCOMPARE(shared.CurrentKey(), kMain);
    QCOMPARE(m_home->errorLogLines(), QStringList());
}

void TestPageSetup::userMarginsKept() {
    CRegistry reg;
    QString sPrintBackground;
    PageSetup::SetPageSetUp(reg, sPrintBackground);
    QVERIFY(PageSetup::StoreMargins(QMarginsF(0.5, 0.25, 1.5, 2)));
    QCOMPARE(PageSetup::Read().marginsInches, QMarginsF(0.5, 0.25, 1.5, 2));
    QCOMPARE(Stored(kPageSetup, QStringLiteral("margin_top")), QStringLiteral("0.25"));
    // The next start-up writes the program's own again.
    PageSetup::SetPageSetUp(reg, sPrintBackground);
    QCOMPARE(PageSetup::Read().marginsInches, QMarginsF(1, 1, 1, 1));
}

QTEST_GUILESS_MAIN(TestPageSetup)
#include "tst_pagesetup.moc"
