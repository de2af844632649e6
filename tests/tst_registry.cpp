// CRegistry and the registry store: key paths, the read buffer, closing, deleting, messages,
// statistics, the store's files, and two running copies writing at once.
#include "platform/CRegistry.h"
#include "platform/RegistryStore.h"
#include "tests/common/HomePrompt.h"
#include "tests/common/ScriptedPrompt.h"
#include "tests/common/TestHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QTest>

#include <memory>

namespace {
const QString kTestKey = QStringLiteral("Software\\Quillo\\Test");

// The description of each logged line ("..., Line:N, description"), with its module and
// procedure, so a check names what was logged without the time stamp and line number.
QStringList Logged(const TestHome& home) {
    QStringList result;
    for (const QString& line : home.errorLogLines()) {
        const int module = line.indexOf(QStringLiteral("', Module:"));
        const int lineField = line.indexOf(QStringLiteral(", Line:"), module);
        const int description = line.indexOf(QStringLiteral(", "), lineField + 1);
        result << line.mid(module + 10, lineField - module - 10) + QStringLiteral(": ") +
                      line.mid(description + 2);
    }
    return result;
}

QString Entry(const char* procedure, const QString& description) {
    return QStringLiteral("CRegistry, Procedure:") + QLatin1String(procedure) +
           QStringLiteral(": ") + description;
}

// The child process of the two-writers test: writes nCount values into its own key and into
// a key shared with the other writer, each through its own read-modify-write.
int RunWriter(const QString& sFolder, const QString& sName, int nCount) {
    RegistryStore store(sFolder);
    HKEY hShared = 0;
    HKEY hOwn = 0;
    if (store.CreateKey(HKEY_CURRENT_USER, QStringLiteral("Shared"), QString(), &hShared) != 0 ||
        store.CreateKey(HKEY_CURRENT_USER, QStringLiteral("Writers\\") + sName, QString(), &hOwn) !=
            0)
        return 2;
    for (int i = 0; i < nCount; ++i) {
        const QString value = sName + QLatin1Char('-') + QString::number(i);
        if (store.SetValue(hShared, value, value) != 0 || store.SetValue(hOwn, value, value) != 0)
            return 3;
    }
    return 0;
}
} // namespace

class TestRegistry : public QObject, private HomePromptFixture {
    Q_OBJECT

private slots:
    void init() { QVERIFY(startHome()); }
    void cleanup() { stopHome(); }

    void openKeyPaths_data();
    void openKeyPaths();
    void missingKeyWithoutCreate();
    void readBuffer_data();
    void readBuffer();
    void defaultValue();
    void closeKeyTwice();
    void openingAnotherKeyClosesTheFirst();
    void deleteKey_data();
    void deleteKey();
    void deleteValue();
    void writeFailureShowsMessage();
    void batchedWritesLandTogether();
    void batchedWriteFailureNamesEachValue_data();
    void batchedWriteFailureNamesEachValue();
    void statistics();
    void statisticsWithoutKey();
    void storeFiles();
    void damagedFileKeptAside();
    void twoStoresDoNotLoseWrites();
    void twoProcessesWriting();
};

void TestRegistry::openKeyPaths_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("currentKey"); // "" when no key opens
    QTest::addColumn<QString>("logged");

    QTest::newRow("backslashes") << kTestKey << kTestKey << QString();
    QTest::newRow("leading backslash and forward slashes")
        << QStringLiteral("\\Software/Quillo/Test") << kTestKey << QString();
    QTest::newRow("forward slashes")
        << QStringLiteral("Software/Quillo/Test") << kTestKey << QString();
    QTest::newRow("other letter case names the same key")
        << QStringLiteral("SOFTWARE\\quillo\\TEST") << QStringLiteral("SOFTWARE\\quillo\\TEST")
        << QString();
    // Only a backslash is dropped, before the slashes are turned round.
    QTest::newRow("leading forward slash stays")
        << QStringLiteral("/Software/Quillo/Test") << QString()
        << Entry("OpenKey", QStringLiteral("Failed to create \"\\Software\\Quillo\\Test\" key."));
    QTest::newRow("only one leading backslash is dropped")
        << QStringLiteral("\\\\Software\\Quillo\\Test") << QString()
        << Entry("OpenKey", QStringLiteral("Failed to create \"\\Software\\Quillo\\Test\" key."));
}

void TestRegistry::openKeyPaths() {
    QFETCH(QString, path);
    QFETCH(QString, currentKey);
    QFETCH(QString, logged);

    {
        CRegistry plain;
        plain.OpenKey(HKEY_CURRENT_USER, kTestKey, true);
        plain.WriteValue(QStringLiteral("marker"), QStringLiteral("plain"));
    }
    CRegistry reg;
    reg.OpenKey(HKEY_CURRENT_USER, path, true);
    QCOMPARE(reg.CurrentKey(), currentKey);
    QCOMPARE(Logged(*m_home), logged.isEmpty() ? QStringList() : QStringList{logged});
    if (currentKey.isEmpty())
        return;
    // The same key: what the plain path wrote reads here, and what is written here reads there.
    QCOMPARE(reg.ReadValue(QStringLiteral("marker")), QStringLiteral("plain"));
    reg.WriteValue(QStringLiteral("other"), path);
    QCOMPARE(RegistryStore::Default().Value(HKEY_CURRENT_USER, kTestKey, QStringLiteral("other")),
             path);
    QCOMPARE(RegistryStore::Default().SubKeyNames(HKEY_CURRENT_USER, QStringLiteral("Software")),
             QStringList{QStringLiteral("Quillo")});
    QVERIFY(m_prompt->messages.isEmpty());
}

void TestRegistry::missingKeyWithoutCreate() {
    CRegistry reg;
    reg.OpenKey(HKEY_CURRENT_USER, QStringLiteral("Software/Missing"));
    QCOMPARE(reg.CurrentKey(), QString());
    QCOMPARE(reg.ReadValue(QStringLiteral("x")), QString());
    reg.WriteValue(QStringLiteral("x"), QStringLiteral("1"));
    reg.DeleteValue(QStringLiteral("x"));
    QCOMPARE(
        Logged(*m_home),
        (QStringList{Entry("OpenKey", QStringLiteral("Failed to open \"Software\\Missing\" key.")),
                     Entry("ReadValue", QStringLiteral("No key is currently open.")),
                     Entry("DeleteValue", QStringLiteral("No key is currently open."))}));
    QCOMPARE(m_prompt->texts(),
             QStringList{QStringLiteral("Key for \"x\" is not currently open.")});
    QCOMPARE(m_prompt->messages.first().buttons, int(Prompt::OKOnly));
    QCOMPARE(m_prompt->messages.first().title, Prompt::AppTitle());
    // Opening without creating writes nothing.
    QVERIFY(!QFile::exists(RegistryStore::Default().filePath(HKEY_CURRENT_USER)));
}

void TestRegistry::readBuffer_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("fits");

    QTest::newRow("254 characters fit") << QString(254, QLatin1Char('a')) << true;
    QTest::newRow("255 characters do not fit") << QString(255, QLatin1Char('a')) << false;
    QTest::newRow("1000 characters do not fit") << QString(1000, QLatin1Char('a')) << false;
    // The buffer counts bytes of the 8-bit text, here UTF-8.
    QTest::newRow("127 two-byte characters fit") << QString(127, QChar(0xE9)) << true;
    QTest::newRow("128 two-byte characters do not fit") << QString(128, QChar(0xE9)) << false;
    QTest::newRow("empty value") << QString() << true;
}

void TestRegistry::readBuffer() {
    QFETCH(QString, value);
    QFETCH(bool, fits);

    CRegistry reg;
    reg.OpenKey(HKEY_CURRENT_USER, kTestKey, true);
    reg.WriteValue(QStringLiteral("long"), value);
    QCOMPARE(reg.ReadValue(QStringLiteral("long")), fits ? value : QString());
    QCOMPARE(Logged(*m_home),
             fits ? QStringList()
                  : QStringList{Entry("ReadValue", QStringLiteral("Unable to read Software\\Quillo"
                                                                  "\\Test\\long registry value"))});
    // The value itself is stored whole; only the read is limited.
    QCOMPARE(RegistryStore::Default().Value(HKEY_CURRENT_USER, kTestKey, QStringLiteral("long")),
             value.isNull() ? QStringLiteral("") : value);
}

void TestRegistry::defaultValue() {
    CRegistry reg;
    reg.OpenKey(HKEY_CURRENT_USER, kTestKey, true);
    QCOMPARE(reg.ReadValue(), QString());
    QCOMPARE(Logged(*m_home),
             QStringList{Entry("ReadValue", QStringLiteral("Unable to read Software\\Quillo\\Test\\"
                                                           " registry value"))});
    reg.WriteValue(QString(), QStringLiteral("the default"));
    reg.WriteValue(QStringLiteral("Named"), QStringLiteral("named"));
    QCOMPARE(reg.ReadValue(), QStringLiteral("the default"));
    // Value names do not depend on letter case either.
    QCOMPARE(reg.ReadValue(QStringLiteral("nAMED")), QStringLiteral("named"));
    QCOMPARE(reg.NumOfValues(), 2);
}

void TestRegistry::closeKeyTwice() {
    RegistryStore store(m_home->path() + QStringLiteral("/store"));
    CRegistry other(&store);
    other.OpenKey(HKEY_CURRENT_USER, QStringLiteral("Software\\Other"), true);
    CRegistry reg(&store);
    reg.OpenKey(HKEY_CURRENT_USER, kTestKey, true);
    QCOMPARE(store.openHandleCount(), 2);

    reg.CloseKey();
    reg.CloseKey();
    QCOMPARE(store.openHandleCount(), 1);
    QCOMPARE(reg.CurrentKey(), QString());
    // The other object's key is untouched by the second close.
    other.WriteValue(QStringLiteral("v"), QStringLiteral("still open"));
    QCOMPARE(other.ReadValue(QStringLiteral("v")), QStringLiteral("still open"));
    QCOMPARE(Logged(*m_home), QStringList());
    QVERIFY(m_prompt->messages.isEmpty());
}

void TestRegistry::openingAnotherKeyClosesTheFirst() {
    RegistryStore store(m_home->path() + QStringLiteral("/store"));
    {
        CRegistry reg(&store);
        reg.OpenKey(HKEY_CURRENT_USER, QStringLiteral("Software\\A"), true);
        reg.OpenKey(HKEY_CURRENT_USER, QStringLiteral("Software\\B"), true);
        QCOMPARE(store.openHandleCount(), 1);
        QCOMPARE(reg.CurrentKey(), QStringLiteral("Software\\B"));
        // A failed open leaves no key open, the one before included.
        reg.OpenKey(HKEY_CURRENT_USER, QStringLiteral("Software\\Missing"));
        QCOMPARE(store.openHandleCount(), 0);
        QCOMPARE(reg.CurrentKey(), QString());
        reg.OpenKey(HKEY_CURRENT_USER, QStringLiteral("Software\\A"));
        QCOMPARE(store.openHandleCount(), 1);
    }
    // The object's end closes its key.
    QCOMPARE(store.openHandleCount(), 0);
}

void TestRegistry::deleteKey_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("deleted");

    QTest::newRow("a key without subkeys")
        << QStringLiteral("Software\\Quillo\\Test\\Leaf") << true;
    QTest::newRow("a key with subkeys") << kTestKey << false;
    QTest::newRow("no key open") << QString() << false;
}

void TestRegistry::deleteKey() {
    QFETCH(QString, key);
    QFETCH(bool, deleted);

    RegistryStore& store = RegistryStore::Default();
    CRegistry reg;
    reg.OpenKey(HKEY_CURRENT_USER, kTestKey + QStringLiteral("\\Leaf"), true);
    reg.WriteValue(QStringLiteral("v"), QStringLiteral("1"));
    reg.CloseKey();
    if (!key.isEmpty())
        reg.OpenKey(HKEY_CURRENT_USER, key);

    QCOMPARE(reg.DeleteKey(), deleted);
    QCOMPARE(reg.CurrentKey(), QString());
    QCOMPARE(store.openHandleCount(), 0);
    QCOMPARE(store.KeyExists(HKEY_CURRENT_USER, kTestKey + QStringLiteral("\\Leaf")), !deleted);
    QVERIFY(store.KeyExists(HKEY_CURRENT_USER, kTestKey));
    QCOMPARE(Logged(*m_home), QStringList());
    QVERIFY(m_prompt->messages.isEmpty());
}

void TestRegistry::deleteValue() {
    CRegistry reg;
    reg.OpenKey(HKEY_CURRENT_USER, kTestKey, true);
    reg.WriteValue(QStringLiteral("gone"), QStringLiteral("1"));
    reg.WriteValue(QStringLiteral("kept"), QStringLiteral("2"));
    reg.DeleteValue(QStringLiteral("gone"));
    QVERIFY(m_prompt->messages.isEmpty());
    reg.DeleteValue(QStringLiteral("gone"));
    QCOMPARE(m_prompt->texts(),
             QStringList{QStringLiteral("Unable to delete \"gone\" registry value")});
    QCOMPARE(RegistryStore::Default().Value(HKEY_CURRENT_USER, kTestKey, QStringLiteral("gone")),
             QString());
    QCOMPARE(reg.ReadValue(QStringLiteral("kept")), QStringLiteral("2"));
}

void TestRegistry::writeFailureShowsMessage() {
    const QString folder = m_home->path() + QStringLiteral("/store");
    RegistryStore store(folder);
    CRegistry reg(&store);
    reg.OpenKey(HKEY_CURRENT_USER, kTestKey, true);
    reg.WriteValue(QStringLiteral("before"), QStringLiteral("1"));
    // The folder goes and a plain file takes its place: nothing can be written there now, even
    // by root.
    QVERIFY(QDir(folder).removeRecursively());
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    reg.WriteValue(QStringLiteral("after"), QStringLiteral("2"));
    QCOMPARE(m_prompt->texts(),
             QStringList{QStringLiteral(
                 "Unable to write to Software\\Quillo\\Test\\after registry value")});
    QCOMPARE(QFileInfo(folder).size(), 0);
}

void TestRegistry::batchedWritesLandTogether() {
    RegistryStore store(m_home->path() + QStringLiteral("/store"));
    CRegistry reg(&store);
    const QString other = kTestKey + QStringLiteral("\\Other");
    reg.BeginWrites();
    reg.OpenKey(HKEY_CURRENT_USER, kTestKey, true);
    reg.WriteValue(QStringLiteral("a"), QStringLiteral("1"));
    reg.WriteValue(QStringLiteral("b"), QStringLiteral("2"));
    reg.OpenKey(HKEY_CURRENT_USER, other, true);
    reg.WriteValue(QStringLiteral("a"), QStringLiteral("3"));
    reg.WriteValue(QStringLiteral("a"), QStringLiteral("4"));
    reg.CloseKey();
    // Kept until the end of the batch; a key opened meanwhile reads the store as it is.
    QVERIFY(store.Value(HKEY_CURRENT_USER, kTestKey, QStringLiteral("a")).isNull());
    QVERIFY(store.Value(HKEY_CURRENT_USER, other, QStringLiteral("a")).isNull());
    reg.EndWrites();
    QCOMPARE(store.Value(HKEY_CURRENT_USER, kTestKey, QStringLiteral("a")), QStringLiteral("1"));
    QCOMPARE(store.Value(HKEY_CURRENT_USER, kTestKey, QStringLiteral("b")), QStringLiteral("2"));
    // The later of two writes of one value wins, as it would one at a time.
    QCOMPARE(store.Value(HKEY_CURRENT_USER, other, QStringLiteral("a")), QStringLiteral("4"));
    // After the batch, writes go to the store at once again.
    reg.OpenKey(HKEY_CURRENT_USER, kTestKey, true);
    reg.WriteValue(QStringLiteral("c"), QStringLiteral("5"));
    QCOMPARE(store.Value(HKEY_CURRENT_USER, kTestKey, QStringLiteral("c")), QStringLiteral("5"));
    QVERIFY(m_prompt->texts().isEmpty());
}

void TestRegistry::batchedWriteFailureNamesEachValue_data() {
    QTest::addColumn<bool>("blockFolder"); // else the second key is deleted before the end
    QTest::newRow("the store cannot be written") << true;
    QTest::newRow("a key went before the end") << false;
}

void TestRegistry::batchedWriteFailureNamesEachValue() {
    QFETCH(bool, blockFolder);
    const QString folder = m_home->path() + QStringLiteral("/store");
    RegistryStore store(folder);
    CRegistry reg(&store);
    const QString other = kTestKey + QStringLiteral("\\Other");
    reg.OpenKey(HKEY_CURRENT_USER, other, true);
    reg.BeginWrites();
    reg.OpenKey(HKEY_CURRENT_USER, kTestKey, true);
    reg.WriteValue(QStringLiteral("a"), QStringLiteral("1"));
    reg.OpenKey(HKEY_CURRENT_USER, other, true);
    reg.WriteValue(QStringLiteral("b"), QStringLiteral("2"));
    reg.CloseKey();
    if (blockFolder) {
        QVERIFY(QDir(folder).removeRecursively());
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    } else {
        QCOMPARE(store.DeleteKey(HKEY_CURRENT_USER, other), ERROR_SUCCESS);
    }
    reg.EndWrites();
    QCOMPARE(
        m_prompt->texts(),
        (QStringList{
            QStringLiteral("Unable to write to Software\\Quillo\\Test\\a registry value"),
            QStringLiteral("Unable to write to Software\\Quillo\\Test\\Other\\b registry value")}));
    // Nothing of the batch was written, not even to the key that is still there.
    QVERIFY(store.Value(HKEY_CURRENT_USER, kTestKey, QStringLiteral("a")).isNull());
}

void TestRegistry::statistics() {
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    CRegistry reg;
    reg.OpenKey(HKEY_CURRENT_USER, kTestKey + QStringLiteral("\\Sub1"), true);
    reg.OpenKey(HKEY_CURRENT_USER, kTestKey + QStringLiteral("\\LongerSub"), true);
    reg.OpenKey(HKEY_CURRENT_USER, kTestKey, true);
    reg.WriteValue(QStringLiteral("a"), QStringLiteral("xyz"));
    reg.WriteValue(QStringLiteral("name"), QString::fromUtf8("\xc3\xa9")); // two bytes
    QCOMPARE(reg.NumOfSubKeys(), 2);
    QCOMPARE(reg.MaxSubkeyNameLength(), 9);
    QCOMPARE(reg.MaxClassNameLength(), 0);
    QCOMPARE(reg.NumOfValues(), 2);
    QCOMPARE(reg.MaxValueNameLength(), 4);
    QCOMPARE(reg.MaxValueLength(), 4); // "xyz" and its NUL
    QCOMPARE(reg.KeyClass(), QString());
    QCOMPARE(reg.SecurityDescriptor(), 0);
    const QDateTime written = reg.LastWriteTime();
    QVERIFY2(written >= before && written <= QDateTime::currentDateTime(),
             qPrintable(written.toString(Qt::ISODateWithMs)));
    QCOMPARE(written.time().msec(), 0);
    QCOMPARE(written.timeSpec(), Qt::LocalTime);
    QCOMPARE(Logged(*m_home), QStringList());
}

void TestRegistry::statisticsWithoutKey() {
    CRegistry reg;
    reg.OpenKey(HKEY_CURRENT_USER, kTestKey, true);
    reg.WriteValue(QStringLiteral("a"), QStringLiteral("1"));
    QCOMPARE(reg.NumOfValues(), 1);
    reg.CloseKey();
    // The fields stay as they were; the failure is only logged.
    QCOMPARE(reg.NumOfValues(), 1);
    QCOMPARE(Logged(*m_home),
             QStringList{
                 Entry("RefreshKeyInfo", QStringLiteral("Failed to retrieve key information."))});
}

void TestRegistry::storeFiles() {
    CRegistry reg;
    reg.OpenKey(HKEY_CURRENT_USER, kTestKey, true);
    reg.WriteValue(QStringLiteral("user"), QStringLiteral("1"));
    reg.OpenKey(HKEY_CLASSES_ROOT, QStringLiteral(".test"), true);
    reg.WriteValue(QString(), QStringLiteral("testfile"));
    reg.CloseKey();

    const QString folder = m_home->configDir() + QStringLiteral("/QuilloCV");
    QCOMPARE(RegistryStore::Default().folder(), folder);
    // One file per root, and nothing else left behind: no temporary file, no lock.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System),
             (QStringList{QStringLiteral("registry-HKEY_CLASSES_ROOT.json"),
                          QStringLiteral("registry-HKEY_CURRENT_USER.json")}));
    QCOMPARE(RegistryStore::Default().Value(HKEY_CLASSES_ROOT, QStringLiteral(".test"), QString()),
             QStringLiteral("testfile"));
    QCOMPARE(RegistryStore::Default().Value(HKEY_CURRENT_USER, QStringLiteral(".test"), QString()),
             QString());
}

void TestRegistry::damagedFileKeptAside() {
    RegistryStore& store = RegistryStore::Default();
    QVERIFY(QDir().mkpath(store.folder()));
    const QString path = store.filePath(HKEY_CURRENT_USER);
    QFile damaged(path);
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write("{\"format\": \"QuilloCV registry\", \"tree\": {\"na");
    damaged.close();

    CRegistry reg;
    reg.OpenKey(HKEY_CURRENT_USER, kTestKey);
    QCOMPARE(reg.CurrentKey(), QString());
    reg.OpenKey(HKEY_CURRENT_USER, kTestKey, true);
    reg.WriteValue(QStringLiteral("v"), QStringLiteral("1"));
    QCOMPARE(reg.ReadValue(QStringLiteral("v")), QStringLiteral("1"));
    QFile aside(path + QStringLiteral(".corrupt"));
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QCOMPARE(aside.readAll(), QByteArray("{\"format\": \"QuilloCV registry\", \"tree\": {\"na"));
    QCOMPARE(Logged(*m_home).size(), 2); // the failed open, the damaged file kept
    QVERIFY(Logged(*m_home).last().startsWith(QStringLiteral("RegistryStore, Procedure:Modify: ")));
}

void TestRegistry::twoStoresDoNotLoseWrites() {
    // Two copies of the program: each keeps its own handle, and each change reads the file anew.
    const QString folder = m_home->path() + QStringLiteral("/store");
    RegistryStore first(folder);
    RegistryStore second(folder);
    CRegistry a(&first);
    CRegistry b(&second);
    a.OpenKey(HKEY_CURRENT_USER, kTestKey, true);
    b.OpenKey(HKEY_CURRENT_USER, kTestKey, true);
    a.WriteValue(QStringLiteral("from a"), QStringLiteral("1"));
    b.WriteValue(QStringLiteral("from b"), QStringLiteral("2"));
    a.WriteValue(QStringLiteral("from a again"), QStringLiteral("3"));
    QCOMPARE(b.ReadValue(QStringLiteral("from a again")), QStringLiteral("3"));
    QCOMPARE(a.ReadValue(QStringLiteral("from b")), QStringLiteral("2"));
    QCOMPARE(a.NumOfValues(), 3);
    // A key deleted by one copy is gone for the other's open handle too.
    b.CloseKey();
    b.OpenKey(HKEY_CURRENT_USER, kTestKey + QStringLiteral("\\Leaf"), true);
    a.OpenKey(HKEY_CURRENT_USER, kTestKey + QStringLiteral("\\Leaf"));
    QVERIFY(b.DeleteKey());
    QCOMPARE(a.ReadValue(QStringLiteral("x")), QString());
    QCOMPARE(Logged(*m_home),
             QStringList{Entry("ReadValue", QStringLiteral("Unable to read Software\\Quillo\\Test"
                                                           "\\Leaf\\x registry value"))});
}

void TestRegistry::twoProcessesWriting() {
    const QString folder = m_home->path() + QStringLiteral("/store");
    const int nCount = 150;
    QProcess writers[2];
    const QString names[2] = {QStringLiteral("one"), QStringLiteral("two")};
    for (int i = 0; i < 2; ++i) {
        writers[i].setProcessChannelMode(QProcess::ForwardedChannels);
        writers[i].start(
            QCoreApplication::applicationFilePath(),
            {QStringLiteral("--registry-writer"), folder, names[i], QString::number(nCount)});
    }
    for (QProcess& writer : writers) {
        QVERIFY(writer.waitForFinished(120000));
        QCOMPARE(writer.exitStatus(), QProcess::NormalExit);
        QCOMPARE(writer.exitCode(), 0);
    }

    RegistryStore store(folder);
    QFile file(store.filePath(HKEY_CURRENT_USER));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QJsonParseError error;
    QJsonDocument::fromJson(file.readAll(), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    CRegistry shared(&store);
    shared.OpenKey(HKEY_CURRENT_USER, QStringLiteral("Shared"));
    QCOMPARE(shared.NumOfValues(), 2 * nCount);
    for (const QString& name : names) {
        for (int i = 0; i < nCount; ++i) {
            const QString value = name + QLatin1Char('-') + QString::number(i);
            QCOMPARE(store.Value(HKEY_CURRENT_USER, QStringLiteral("Shared"), value), value);
            QCOMPARE(store.Value(HKEY_CURRENT_USER, QStringLiteral("Writers\\") + name, value),
                     value);
        }
    }
    QCOMPARE(store.SubKeyNames(HKEY_CURRENT_USER, QStringLiteral("Writers")).size(), 2);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{QStringLiteral("registry-HKEY_CURRENT_USER.json")});
}

int main(int argc, char** argv) {
    if (argc == 5 && qstrcmp(argv[1], "--registry-writer") == 0)
        return RunWriter(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                         QByteArray(argv[4]).toInt());
    QCoreApplication app(argc, argv);
    TestRegistry test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_registry.moc"
