// The program's own files as something else: a FIFO, a folder, a link, another user's file or a
// huge file where the settings, the registry store or a saved file is kept. Nothing of those is
// read or replaced; the settings go on in memory and the user is told once.
#include "platform/CRegistry.h"
#include "platform/NativeNames.h"
#include "platform/RegistryStore.h"
#include "platform/RegularFile.h"
#include "platform/SafeSave.h"
#include "platform/Settings.h"
#include "sections/SpellChecker.h"
#include "tests/common/HomePrompt.h"
#include "tests/common/ScriptedPrompt.h"
#include "tests/common/TestFiles.h"
#include "tests/common/TestHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <cstdio>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// What a test puts where the program keeps a file.
enum class Node { Fifo, Folder, Regular, OtherUsersFile };

const QByteArray kTargetText = "[Other]\nkept=1\n";

// Makes the node at sTarget; for a regular file it holds kTargetText.
bool MakeNode(Node node, const QString& sTarget) {
    const QByteArray target = QFile::encodeName(sTarget);
    switch (node) {
    case Node::Fifo:
        return ::mkfifo(target.constData(), 0600) == 0;
    case Node::Folder:
        return QDir().mkpath(sTarget);
    case Node::Regular:
        return WriteAll(sTarget, kTargetText);
    case Node::OtherUsersFile:
        return WriteAll(sTarget, kTargetText) && ::chown(target.constData(), 65534, 65534) == 0;
    }
    return false;
}

// The node is as the test made it: same kind, a file's text unchanged.
void CheckUntouched(Node node, const QString& sTarget) {
    struct stat st {};
    QCOMPARE(::lstat(QFile::encodeName(sTarget).constData(), &st), 0);
    switch (node) {
    case Node::Fifo:
        QVERIFY2(S_ISFIFO(st.st_mode), "the FIFO was replaced");
        break;
    case Node::Folder:
        QVERIFY2(S_ISDIR(st.st_mode), "the folder was replaced");
        QVERIFY(QDir(sTarget).isEmpty());
        break;
    case Node::Regular:
    case Node::OtherUsersFile:
        QVERIFY(S_ISREG(st.st_mode));
        QCOMPARE(ReadAll(sTarget), kTargetText);
        break;
    }
}

void AddNodeRows() {
    QTest::addColumn<int>("node");
    QTest::addColumn<bool>("viaLink");
    QTest::addColumn<bool>("written"); // the new content lands in the node (else it stays)
    QTest::newRow("a FIFO in its place") << int(Node::Fifo) << false << false;
    QTest::newRow("a link to a FIFO (a device's stand-in)") << int(Node::Fifo) << true << false;
    QTest::newRow("a folder in its place") << int(Node::Folder) << false << false;
    QTest::newRow("a link to a folder") << int(Node::Folder) << true << false;
    QTest::newRow("a link to another regular file") << int(Node::Regular) << true << true;
    if (::geteuid() == 0) {
        QTest::newRow("another user's file") << int(Node::OtherUsersFile) << false << false;
        QTest::newRow("a link to another user's file")
            << int(Node::OtherUsersFile) << true << false;
    }
}

// Puts the node at sPath, or a link to one beside it; returns where the node is.
QString Place(Node node, bool bViaLink, const QString& sPath) {
    const QString sTarget = bViaLink ? sPath + QStringLiteral(".target") : sPath;
    if (!MakeNode(node, sTarget))
        return QString();
    if (bViaLink && !QFile::link(sTarget, sPath))
        return QString();
    return sTarget;
}
} // namespace

class tst_RegularFiles : public QObject, private HomePromptFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void checks_data();
    void checks();
    void readCapsTheSize();
    void namesAreKeptByteForByte_data();
    void namesAreKeptByteForByte();
    void wholeFileHelperReplacesOnlyRegularFiles_data();
    void wholeFileHelperReplacesOnlyRegularFiles();
    void settingsFile_data();
    void settingsFile();
    void settingsOnFullDiskToldOnce();
    void registryFile_data();
    void registryFile();
    void registryFailureToldOnceInOwnWords();
    void wordList_data();
    void wordList();

private:
};

void tst_RegularFiles::init() {
    QVERIFY(startHome());
}

void tst_RegularFiles::cleanup() {
    stopHome();
}

void tst_RegularFiles::checks_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QString>("whyNotReplaceable");
    QTest::newRow("nothing there") << QStringLiteral("missing") << true << QString();
    QTest::newRow("a regular file") << QStringLiteral("file") << true << QString();
    QTest::newRow("a link to a regular file") << QStringLiteral("link-file") << true << QString();
    QTest::newRow("a FIFO") << QStringLiteral("fifo") << false
                            << QStringLiteral("it is a FIFO, not a regular file");
    QTest::newRow("a link to a FIFO")
        << QStringLiteral("link-fifo") << false
        << QStringLiteral("it is a link to a FIFO, not to a regular file");
    QTest::newRow("a folder") << QStringLiteral("folder") << false
                              << QStringLiteral("it is a folder, not a regular file");
    QTest::newRow("a link to a device")
        << QStringLiteral("link-null") << false
        << QStringLiteral("it is a link to a device, not to a regular file");
    QTest::newRow("a link that leads nowhere") << QStringLiteral("link-nowhere") << false
                                               << QStringLiteral("it is a link that leads nowhere");
}

void tst_RegularFiles::checks() {
    QFETCH(QString, path);
    QFETCH(bool, readable);
    QFETCH(QString, whyNotReplaceable);
    const QString sDir = m_home->path() + QStringLiteral("/nodes/");
    QVERIFY(QDir().mkpath(sDir + QStringLiteral("folder")));
    QVERIFY(WriteAll(sDir + QStringLiteral("file"), "text"));
    QCOMPARE(::mkfifo(QFile::encodeName(sDir + QStringLiteral("fifo")).constData(), 0600), 0);
    QVERIFY(QFile::link(sDir + QStringLiteral("file"), sDir + QStringLiteral("link-file")));
    QVERIFY(QFile::link(sDir + QStringLiteral("fifo"), sDir + QStringLiteral("link-fifo")));
    QVERIFY(QFile::link(QStringLiteral("/dev/null"), sDir + QStringLiteral("link-null")));
    QVERIFY(QFile::link(sDir + QStringLiteral("gone"), sDir + QStringLiteral("link-nowhere")));

    const QString sPath = sDir + path;
    QCOMPARE(WhyNotReadable(sPath, 1024).isEmpty(), readable);
    QCOMPARE(WhyNotReplaceable(sPath), whyNotReplaceable);
    const RegularFileRead read = ReadRegularFile(sPath, 1024);
    if (path == QLatin1String("missing"))
        QCOMPARE(read.kind, RegularFileRead::Missing);
    else if (readable)
        QCOMPARE(read.bytes, QByteArray("text"));
    else
        QCOMPARE(read.kind, RegularFileRead::Refused);
}

void tst_RegularFiles::namesAreKeptByteForByte_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("stray"); // bytes that are not UTF-8
    QTest::newRow("plain") << QByteArray("cv.cvp") << false;
    QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9 \xf0\x9f\x99\x82.cvp") << false;
    QTest::newRow("a Latin-1 byte") << QByteArray("caf\xe9.cvp") << true;
    QTest::newRow("a cut-off sequence") << QByteArray("caf\xc3") << true;
    QTest::newRow("an overlong slash") << QByteArray("a\xc0\xaf"
                                                     "b")
                                       << true;
    QTest::newRow("an encoded surrogate") << QByteArray("\xed\xb2\x80x") << true;
    QTest::newRow("a stray byte after a four-byte letter")
        << QByteArray("\xf0\x9f\x99\x82\x80") << true;
}

void tst_RegularFiles::namesAreKeptByteForByte() {
    QFETCH(QByteArray, name);
    QFETCH(bool, stray);
    const QString sName = NameFromNative(name);
    QCOMPARE(NativeName(sName), name);
    QCOMPARE(HasStrayBytes(sName), stray);
    if (!stray)
        QCOMPARE(sName, QString::fromUtf8(name));
    // The file of that very name is read, and none of another.
    const QString sPath = m_home->path() + QLatin1Char('/') + sName;
    {
        const QByteArray path = QFile::encodeName(m_home->path()) + '/' + name;
        FILE* file = std::fopen(path.constData(), "wb");
        QVERIFY(file);
        std::fputs("kept", file);
        std::fclose(file);
    }
    const RegularFileRead read = ReadRegularFile(sPath, 1024);
    QCOMPARE(read.kind, RegularFileRead::Read);
    QCOMPARE(read.bytes, QByteArray("kept"));
    QCOMPARE(WhyNotReplaceable(sPath), QString());
}

void tst_RegularFiles::readCapsTheSize() {
    const QString sPath = m_home->path() + QStringLiteral("/big");
    QVERIFY(WriteAll(sPath, QByteArray(3 * 1024 * 1024, 'x')));
    const RegularFileRead read = ReadRegularFile(sPath, 2 * 1024 * 1024);
    QCOMPARE(read.kind, RegularFileRead::Refused);
    QCOMPARE(read.reason, QStringLiteral("it is larger than 2 MB"));
    QVERIFY(read.bytes.isEmpty());
}

void tst_RegularFiles::wholeFileHelperReplacesOnlyRegularFiles_data() {
    AddNodeRows();
}

void tst_RegularFiles::wholeFileHelperReplacesOnlyRegularFiles() {
    QFETCH(int, node);
    QFETCH(bool, viaLink);
    QFETCH(bool, written);
    const QString sPath = m_home->path() + QStringLiteral("/out.htm");
    const QString sTarget = Place(Node(node), viaLink, sPath);
    QVERIFY(!sTarget.isEmpty());
    const Result outcome = SaveWholeFile(sPath, "<html>new</html>");
    QCOMPARE(outcome.ok, written);
    if (written) {
        QCOMPARE(ReadAll(sTarget), QByteArray("<html>new</html>"));
        QVERIFY2(QFileInfo(sPath).isSymLink(), "the link itself was replaced");
    } else {
        QVERIFY(!outcome.reason.isEmpty());
        CheckUntouched(Node(node), sTarget);
    }
}

void tst_RegularFiles::settingsFile_data() {
    AddNodeRows();
}

void tst_RegularFiles::settingsFile() {
    QFETCH(int, node);
    QFETCH(bool, viaLink);
    QFETCH(bool, written);
    const QString sIni = m_home->configDir() + QStringLiteral("/QuilloCV.ini");
    const QString sTarget = Place(Node(node), viaLink, sIni);
    QVERIFY(!sTarget.isEmpty());

    // Read first, as the start does: a FIFO would hang here.
    QCOMPARE(GetSetting(SettingsAppName(), QStringLiteral("MRUFiles"), QStringLiteral("0")),
             QString());
    // Each through its guard, as the window saves its recent files.
    bool bSaved = Guard("frmMain", "SaveMRUFileList", [] {
        SaveSetting(SettingsAppName(), QStringLiteral("MRUFiles"), QStringLiteral("0"),
                    QStringLiteral("/home/ann/cv.cvp"));
    });
    bSaved &= Guard("frmMain", "SaveMRUFileList", [] {
        SaveSetting(SettingsAppName(), QStringLiteral("MRUFiles"), QStringLiteral("1"),
                    QStringLiteral("/home/ann/old.cvp"));
    });
    // The program goes on with what it set, from the file or from memory.
    QCOMPARE(GetSetting(SettingsAppName(), QStringLiteral("MRUFiles"), QStringLiteral("0")),
             QStringLiteral("/home/ann/cv.cvp"));
    if (written) {
        QVERIFY(bSaved);
        QVERIFY(ReadText(sTarget).contains(QLatin1String("/home/ann/old.cvp")));
        QVERIFY(QFileInfo(sIni).isSymLink());
        QVERIFY(m_prompt->texts().isEmpty());
        return;
    }
    CheckUntouched(Node(node), sTarget);
    QCOMPARE(m_prompt->texts().size(), 1);
    QVERIFY2(m_prompt->texts().first().startsWith(
                 QStringLiteral("Your settings cannot be saved to %1: it ").arg(sIni)),
             qPrintable(m_prompt->texts().first()));
    QVERIFY(m_prompt->texts().first().endsWith(
        QLatin1String(". Changes to them are kept only until the program ends.")));
    QCOMPARE(m_home->errorLogLines().size(), 1);
}

void tst_RegularFiles::settingsOnFullDiskToldOnce() {
    // The settings folder is a plain file: nothing can be stored, not even by root.
    const QString sBlocker = m_home->path() + QStringLiteral("/blocker");
    QVERIFY(WriteAll(sBlocker, ""));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       sBlocker + QStringLiteral("/cfg"));
    for (int i = 0; i < 5; ++i) {
        Guard("frmMain", "SaveMRUFileList", [i] {
            SaveSetting(SettingsAppName(), QStringLiteral("MRUFiles"), QString::number(i),
                        QStringLiteral("/p%1").arg(i));
        });
    }
    DeleteSetting(SettingsAppName(), QStringLiteral("MRUFiles"), QStringLiteral("0"));
    QCOMPARE(m_prompt->texts().size(), 1);
    QCOMPARE(m_home->errorLogLines().size(), 1);
    QCOMPARE(GetSetting(SettingsAppName(), QStringLiteral("MRUFiles"), QStringLiteral("0")),
             QString());
    QCOMPARE(GetSetting(SettingsAppName(), QStringLiteral("MRUFiles"), QStringLiteral("4")),
             QStringLiteral("/p4"));
}

void tst_RegularFiles::registryFile_data() {
    QTest::addColumn<int>("node");
    QTest::addColumn<bool>("viaLink");
    QTest::addColumn<bool>("written");
    QTest::addColumn<bool>("classesRoot");
    for (const bool bClasses : {false, true}) {
        const char* sRoot = bClasses ? "HKEY_CLASSES_ROOT: " : "HKEY_CURRENT_USER: ";
        const QList<std::tuple<const char*, Node, bool, bool>> rows = {
            {"a FIFO in its place", Node::Fifo, false, false},
            {"a link to a FIFO (a device's stand-in)", Node::Fifo, true, false},
            {"a link to a folder", Node::Folder, true, false},
            {"a link to another regular file", Node::Regular, true, true},
        };
        for (const auto& [sName, node, bLink, bWritten] : rows)
            QTest::newRow(QByteArray(sRoot).append(sName).constData())
                << int(node) << bLink << bWritten << bClasses;
    }
}

void tst_RegularFiles::registryFile() {
    QFETCH(int, node);
    QFETCH(bool, viaLink);
    QFETCH(bool, written);
    QFETCH(bool, classesRoot);
    const HKEY root = classesRoot ? HKEY_CLASSES_ROOT : HKEY_CURRENT_USER;
    RegistryStore store(m_home->configDir() + QStringLiteral("/QuilloCV"));
    QVERIFY(QDir().mkpath(store.folder()));
    const QString sTarget = Place(Node(node), viaLink, store.filePath(root));
    QVERIFY(!sTarget.isEmpty());
    if (written)
        QVERIFY(WriteAll(sTarget, R"({"format": "QuilloCV registry", "version": 1, "tree": )"
                                  R"({"name": "", "class": "", "values": [], "keys": []}})"));

    if (classesRoot && !written) {
        // The file type's keys are refused, never kept in memory only: the association then
        // tells its own message.
        HKEY key = 0;
        QCOMPARE(store.CreateKey(root, QStringLiteral(".cvp"), QString(), &key),
                 ERROR_ACCESS_DENIED);
        CheckUntouched(Node(node), sTarget);
        QVERIFY(m_prompt->texts().isEmpty());
        QCOMPARE(m_home->errorLogLines().size(), 1);
        return;
    }
    CRegistry reg(&store);
    reg.BeginWrites();
    reg.OpenKey(root, QStringLiteral("Software\\Quillo\\Page"), true);
    for (const char* sName : {"margin_top", "margin_left", "margin_bottom", "margin_right"})
        reg.WriteValue(QLatin1String(sName), QStringLiteral("0.75"));
    reg.EndWrites();
    reg.WriteValue(QStringLiteral("Print_Background"), QStringLiteral("yes"));
    // Read back as the program reads it: from the file or from memory.
    QCOMPARE(reg.ReadValue(QStringLiteral("margin_left")), QStringLiteral("0.75"));
    QCOMPARE(reg.ReadValue(QStringLiteral("Print_Background")), QStringLiteral("yes"));
    reg.CloseKey();
    if (written) {
        QVERIFY(ReadText(sTarget).contains(QLatin1String("Print_Background")));
        QVERIFY(QFileInfo(store.filePath(root)).isSymLink());
        QVERIFY(m_prompt->texts().isEmpty());
        return;
    }
    CheckUntouched(Node(node), sTarget);
    QCOMPARE(m_prompt->texts().size(), 1);
    QVERIFY2(m_prompt->texts().first().startsWith(
                 QStringLiteral("Your page set-up and file type settings cannot be saved to %1: ")
                     .arg(store.filePath(root))),
             qPrintable(m_prompt->texts().first()));
    QCOMPARE(m_home->errorLogLines().size(), 1);
}

void tst_RegularFiles::registryFailureToldOnceInOwnWords() {
    const QString sFolder = m_home->path() + QStringLiteral("/store");
    QVERIFY(WriteAll(sFolder, "")); // a plain file where the folder should be
    RegistryStore store(sFolder);
    CRegistry reg(&store);
    reg.BeginWrites();
    reg.OpenKey(HKEY_CURRENT_USER, QStringLiteral("Software\\Quillo\\Page"), true);
    for (int i = 0; i < 7; ++i)
        reg.WriteValue(QStringLiteral("value%1").arg(i), QString::number(i));
    reg.EndWrites();
    reg.OpenKey(HKEY_CURRENT_USER, QStringLiteral("Software\\Quillo\\Other"), true);
    reg.WriteValue(QString(), QStringLiteral("QuilloCV.Project"));
    QCOMPARE(m_prompt->texts().size(), 1);
    QVERIFY(m_prompt->texts().first().startsWith(
        RegistryTexts::CannotSave(store.filePath(HKEY_CURRENT_USER), QString())
            .section(':', 0, 0)));
    QVERIFY2(m_home->errorLogLines().size() == 1,
             qPrintable(m_home->errorLogLines().join(QLatin1Char('\n'))));
    QCOMPARE(QFileInfo(sFolder).size(), 0);
    QCOMPARE(reg.ReadValue(QString()), QStringLiteral("QuilloCV.Project"));
}

void tst_RegularFiles::wordList_data() {
    QTest::addColumn<QString>("node");
    QTest::addColumn<bool>("read");
    QTest::newRow("a regular file") << QStringLiteral("file") << true;
    QTest::newRow("a FIFO") << QStringLiteral("fifo") << false;
    QTest::newRow("a link to /dev/zero") << QStringLiteral("zero") << false;
    QTest::newRow("a folder") << QStringLiteral("folder") << false;
    QTest::newRow("larger than the cap") << QStringLiteral("huge") << false;
}

void tst_RegularFiles::wordList() {
    QFETCH(QString, node);
    QFETCH(bool, read);
    const QString sList = m_home->path() + QStringLiteral("/dictionary.txt");
    if (node == QLatin1String("file"))
        QVERIFY(WriteAll(sList, "Quillo\n"));
    else if (node == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(sList).constData(), 0600), 0);
    else if (node == QLatin1String("zero"))
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), sList));
    else if (node == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(sList));
    else
        QVERIFY(QFile(sList).open(QIODevice::WriteOnly) && QFile(sList).resize(65 << 20));
    // Never reads what is not a regular file: a FIFO would hang here, /dev/zero fill the memory.
    SpellChecker checker(QStringLiteral("en_US"), {}, sList);
    if (!checker.IsReady())
        QSKIP("no English dictionary installed");
    QCOMPARE(checker.IsCorrect(QStringLiteral("Quillo")), read);
    QCOMPARE(m_home->errorLogLines().size(), read ? 0 : 1);
    if (!read)
        QVERIFY(m_home->errorLogLines().first().contains(QLatin1String("set aside unread")));
}

QTEST_GUILESS_MAIN(tst_RegularFiles)
#include "tst_regularfiles.moc"
