// Every writer on a real full file system: the old file stays byte for byte and the failure is
// reported. A small tmpfs is mounted for each case, which needs root; otherwise the cases skip.
#include "document/CCVDOM.h"
#include "export/WordExport.h"
#include "export/WordFormats.h"
#include "platform/FontConfig.h"
#include "platform/Launcher.h"
#include "platform/RegistryStore.h"
#include "platform/SafeSave.h"
#include "platform/Settings.h"
#include "tests/common/HomePrompt.h"
#include "tests/common/ScriptedPrompt.h"
#include "tests/common/TestFiles.h"
#include "tests/common/TestHome.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <sys/mount.h>
#include <unistd.h>

namespace {

// A tmpfs of 256 KB at a fresh folder; unmounted when it goes.
class SmallDisk {
public:
    SmallDisk() {
        if (::geteuid() != 0 || !m_dir.isValid())
            return;
        const QByteArray target = QFile::encodeName(m_dir.path());
        m_bMounted = ::mount("quillo-test", target.constData(), "tmpfs", 0, "size=256k") == 0;
    }
    ~SmallDisk() {
        if (m_bMounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    bool mounted() const { return m_bMounted; }
    QString path(const QString& sName) const { return m_dir.path() + QLatin1Char('/') + sName; }

    // Writes a filler until the disk refuses; leaves nPagesFree pages of 4 KB free again.
    void fill(int nPagesFree = 0) {
        QFile filler(path(QStringLiteral(".filler")));
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray page(4096, 'x');
        while (filler.write(page) == page.size()) {
        }
        filler.close();
        if (nPagesFree > 0)
            QVERIFY(filler.resize(qMax<qint64>(0, filler.size() - 4096 * nPagesFree)));
    }

private:
    QTemporaryDir m_dir;
    bool m_bMounted = false;
};

// Writes the file's first content, fills the disk, runs the writer and checks that it failed
// and left the file as it was.
void CheckWriterKeepsOldFile(SmallDisk& disk, const QString& sPath, const QByteArray& old,
                             int nPagesFree, const std::function<bool()>& writer) {
    QVERIFY(WriteAll(sPath, old));
    disk.fill(nPagesFree);
    QVERIFY2(!writer(), "the write on a full disk was reported as done");
    QCOMPARE(ReadAll(sPath), old);
    QVERIFY(!QFile::exists(sPath + QStringLiteral(".lock")));
}

} // namespace

class tst_FullDisk : public QObject, private HomePromptFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    // First: Writer is started with the environment as the process began.
    void wordExportOnNearlyFullDisk_data();
    void wordExportOnNearlyFullDisk();
    void projectSaveKeepsTheOldFile_data();
    void projectSaveKeepsTheOldFile();
    void writerKeepsTheOldFile_data();
    void writerKeepsTheOldFile();
    void settingsKeepTheOldFile();
    void fontConfigKeepsTheOldFile();
    void helperWritesWhenThereIsRoom();
    void cleanupTestCase();

private:
    std::unique_ptr<SmallDisk> m_disk;
    // One Writer for every Word case, with its profile outside each case's home.
    QTemporaryDir m_writerFolder;
    std::unique_ptr<CWarmWriter> m_writer;
};

void tst_FullDisk::init() {
    QVERIFY(startHome());
    m_disk = std::make_unique<SmallDisk>();
    if (!m_disk->mounted())
        QSKIP("needs root to mount a small tmpfs (run the tests as root to cover full disks)");
}

void tst_FullDisk::cleanup() {
    m_disk.reset();
    stopHome();
}

void tst_FullDisk::projectSaveKeepsTheOldFile_data() {
    QTest::addColumn<int>("nFieldBytes");
    // Smaller than the write buffer: before the fix only the flush inside commit() failed and
    // the empty temporary file replaced the project.
    QTest::newRow("small project, failure met in the buffered flush") << 20;
    QTest::newRow("large project, failure met while writing") << 100 * 1024;
}

void tst_FullDisk::projectSaveKeepsTheOldFile() {
    QFETCH(int, nFieldBytes);
    const QString sPath = m_disk->path(QStringLiteral("f.cvp"));
    CCVDOM dom;
    dom.LoadTheXML(CCVDOM::EmptyTemplate());
    dom.AddMultipleNodes(QStringLiteral("personal"), {QStringLiteral("name")});
    dom.SetNodeText(QStringLiteral("Ann"), QStringLiteral("personal"), 0, QStringLiteral("name"));
    QVERIFY(dom.SaveToFile(sPath));
    const QByteArray old = ReadAll(sPath);

    m_disk->fill();
    dom.SetNodeText(QString(nFieldBytes, QLatin1Char('B')), QStringLiteral("personal"), 0,
                    QStringLiteral("name"));
    m_prompt->queueAnswer(Prompt::OK);
    QVERIFY(!dom.SaveToFile(sPath));
    QCOMPARE(ReadAll(sPath), old);
    // Not a refusal of access: the user is told the file and the reason, and so is the log.
    QCOMPARE(m_prompt->texts(),
             QStringList{QStringLiteral("Unable to save %1: No space left on device.").arg(sPath)});
    const QStringList log = m_home->errorLogLines();
    QCOMPARE(log.size(), 1);
    QVERIFY2(log.first().contains(QLatin1String("SaveToFile")) &&
                 log.first().contains(QLatin1String("No space left on device")),
             qPrintable(log.first()));
    QCOMPARE(QDir(m_disk->path(QString())).entryList(QDir::Files), QStringList{"f.cvp"});
}

void tst_FullDisk::writerKeepsTheOldFile_data() {
    QTest::addColumn<int>("nPagesFree");
    QTest::addColumn<std::function<bool(const QString&)>>("writer");
    using Writer = std::function<bool(const QString&)>;
    const QByteArray small("<html>new page</html>");
    QTest::newRow("whole-file helper (cv.htm, exports, PDF, association files)")
        << 0 << Writer([small](const QString& sPath) { return SaveWholeFile(sPath, small).ok; });
    QTest::newRow("whole-file helper with one page free for the temporary file")
        << 1 << Writer([](const QString& sPath) {
               return SaveWholeFile(sPath, QByteArray(3 * 4096, 'n')).ok;
           });
    QTest::newRow("Web page copy") << 0 << Writer([](const QString& sPath) {
        const QString sSource = QDir::tempPath() + QStringLiteral("/source.htm");
        WriteAll(sSource, "<html>copied</html>");
        return Launcher::CopyFileReplacing(sSource, sPath) == 0;
    });
}

void tst_FullDisk::writerKeepsTheOldFile() {
    QFETCH(int, nPagesFree);
    QFETCH(std::function<bool(const QString&)>, writer);
    const QString sPath = m_disk->path(QStringLiteral("out.htm"));
    CheckWriterKeepsOldFile(*m_disk, sPath, "<html>old page</html>", nPagesFree,
                            [&] { return writer(sPath); });
}

void tst_FullDisk::settingsKeepTheOldFile() {
    // The registry store and the settings store live in the configuration folder; one page is
    // left so that their lock files can be made and the write itself meets the full disk.
    const QString sConfig = m_disk->path(QStringLiteral("config"));
    QVERIFY(QDir().mkpath(sConfig));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, sConfig);
    SaveSetting(SettingsAppName(), QStringLiteral("MRUFiles"), QStringLiteral("0"),
                QStringLiteral("/home/ann/cv.cvp"));
    RegistryStore store(sConfig + QStringLiteral("/QuilloCV"));
    HKEY key = 0;
    QCOMPARE(
        store.CreateKey(HKEY_CURRENT_USER, QStringLiteral("Software\\Quillo"), QString(), &key),
        0L);
    QCOMPARE(store.SetValue(key, QStringLiteral("margin_top"), QStringLiteral("1.0")), 0L);
    const QString sIni = sConfig + QStringLiteral("/QuilloCV.ini");
    const QByteArray oldIni = ReadAll(sIni);
    const QByteArray oldStore = ReadAll(store.filePath(HKEY_CURRENT_USER));
    QVERIFY(!oldIni.isEmpty() && !oldStore.isEmpty());

    m_disk->fill(1);
    bool bRaised = false;
    try {
        SaveSetting(SettingsAppName(), QStringLiteral("MRUFiles"), QStringLiteral("1"),
                    QString(6000, QLatin1Char('p')));
    } catch (const Failure&) {
        bRaised = true;
    }
    QVERIFY2(bRaised, "the settings store reported a failed write as done");
    QCOMPARE(ReadAll(sIni), oldIni);
    QCOMPARE(GetSetting(SettingsAppName(), QStringLiteral("MRUFiles"), QStringLiteral("0")),
             QStringLiteral("/home/ann/cv.cvp"));

    // The user is told once; the program goes on with the setting in memory.
    QCOMPARE(m_prompt->texts().size(), 1);
    QVERIFY(m_prompt->texts().first().startsWith(QStringLiteral("Your settings cannot be saved")));

    QCOMPARE(store.SetValue(key, QStringLiteral("margin_left"), QString(6000, QLatin1Char('m'))),
             0L);
    QCOMPARE(ReadAll(store.filePath(HKEY_CURRENT_USER)), oldStore);
    QCOMPARE(store.Value(HKEY_CURRENT_USER, QStringLiteral("Software\\Quillo"),
                         QStringLiteral("margin_left")),
             QString(6000, QLatin1Char('m')));
    QCOMPARE(m_prompt->texts().size(), 2);
    QVERIFY(m_prompt->texts().last().startsWith(
        QStringLiteral("Your page set-up and file type settings cannot be saved")));
    store.CloseKey(key);
}

void tst_FullDisk::fontConfigKeepsTheOldFile() {
    // The configuration is written into the private temporary folder; put that on the disk.
    const QString sRuntime = m_disk->path(QStringLiteral("runtime"));
    QVERIFY(QDir().mkpath(sRuntime));
    QFile::setPermissions(sRuntime,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(sRuntime));
    const QByteArray oldFontConfig = qgetenv("FONTCONFIG_FILE");
    const QString sPath = FontConfigPath();
    QVERIFY(!sPath.isEmpty());
    CheckWriterKeepsOldFile(*m_disk, sPath, "<fontconfig/>", 0, [] {
        SetUpFontConfig();
        return false;
    });
    QVERIFY(
        m_home->errorLogLines().join(QLatin1Char('\n')).contains(QLatin1String("SetUpFontConfig")));
    qputenv("FONTCONFIG_FILE", oldFontConfig);
}

void tst_FullDisk::helperWritesWhenThereIsRoom() {
    const QString sPath = m_disk->path(QStringLiteral("room.txt"));
    QVERIFY(WriteAll(sPath, "old"));
    const Result outcome = SaveWholeFile(sPath, "new text");
    QVERIFY2(outcome.ok, qPrintable(outcome.reason));
    QCOMPARE(ReadAll(sPath), QByteArray("new text"));
    const Result missing = SaveWholeFile(m_disk->path(QStringLiteral("no/such/folder.txt")), "x");
    QVERIFY(!missing.ok);
    QVERIFY(!missing.reason.isEmpty());
}

void tst_FullDisk::wordExportOnNearlyFullDisk_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("nKilobytesFree");
    QTest::addColumn<bool>("inSession"); // as the converter's batch runs it
    for (const char* sFormat : {"doc", "docx", "odt"})
        for (const int nFree : {4, 8, 12, 16, 20})
            QTest::newRow(QStringLiteral("%1, %2 KB left")
                              .arg(QLatin1String(sFormat))
                              .arg(nFree)
                              .toLatin1()
                              .constData())
                << QString::fromLatin1(sFormat) << nFree << false;
    for (const char* sFormat : {"doc", "docx", "odt"})
        for (const int nFree : {4, 16})
            QTest::newRow(QStringLiteral("%1, %2 KB left, in a batch's session")
                              .arg(QLatin1String(sFormat))
                              .arg(nFree)
                              .toLatin1()
                              .constData())
                << QString::fromLatin1(sFormat) << nFree << true;
}

void tst_FullDisk::wordExportOnNearlyFullDisk() {
    QFETCH(QString, format);
    QFETCH(int, nKilobytesFree);
    QFETCH(bool, inSession);
    WordTools tools = WordTools::Defaults();
    if (tools.sSoffice.isEmpty() || tools.sScript.isEmpty())
        QSKIP("LibreOffice Writer is not installed");
    tools.sTempFolder = m_writerFolder.path();
    // A disk stopped in time is found within seconds; Writer's own time-out would be minutes.
    tools.nTimeoutMs = 90000;
    if (!m_writer)
        m_writer = std::make_unique<CWarmWriter>();
    QVERIFY(m_writer->Start(tools));

    const QString sPage = m_home->tmpDir() + QStringLiteral("/cv.htm");
    QString sRows;
    for (int i = 0; i < 40; ++i)
        sRows += QStringLiteral("<tr><td>Duties %1</td><td>Ran the Harbour office, kept the "
                                "books and trained new staff.</td></tr>")
                     .arg(i);
    QVERIFY(WriteAll(sPage, QStringLiteral("<html><body><h1>Ann Lee</h1><table width=\"100%\">%1"
                                           "</table></body></html>")
                                .arg(sRows)
                                .toUtf8()));
    const QString sTarget = m_disk->path(QStringLiteral("good.") + format);
    const QByteArray earlier("the earlier document, kept byte for byte");
    QVERIFY(WriteAll(sTarget, earlier));
    m_disk->fill(nKilobytesFree / 4);

    WordExportRequest request;
    request.sPagePath = sPage;
    request.sFontName = QStringLiteral("Arial");
    request.sTargetPath = sTarget;
    request.sFilterName = QLatin1String(WordFormatOf(format)->sFilter);
    CWordSession session;
    const ResultOf<WordExportRun> result =
        RunWordExport(request, tools, m_writer.get(), inSession ? &session : nullptr);
    QVERIFY2(!result.value.bTimedOut, "a full disk was met only by Writer's time-out");
    if (result.ok) {
        // A whole new document: one a reader can take apart to its last stream.
        const Result whole = StoredDocumentIsComplete(sTarget);
        QVERIFY2(whole.ok, qPrintable(whole.reason));
        QVERIFY(ReadAll(sTarget) != earlier);
    } else {
        QCOMPARE(ReadAll(sTarget), earlier);
        QVERIFY2(result.value.outcome == WordExportRun::ExportFailed, qPrintable(result.reason));
        // The user is told the file and why, and that the earlier one is kept.
        m_prompt->queueAnswer(Prompt::OK);
        ReportWordExportFailure(result);
        QCOMPARE(m_prompt->texts(),
                 QStringList{WordTexts::CannotStore(sTarget, result.value.sStoreFailure)});
        QCOMPARE(result.value.sStoreFailure, QStringLiteral("No space left on device"));
    }
    // Each case with a Writer of its own: one that met a full disk is not used again.
    m_writer.reset();
    // Nothing of the attempt is left beside the document.
    const QStringList left =
        QDir(m_disk->path(QString()))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QVERIFY2(left == (QStringList{QStringLiteral(".filler"), QStringLiteral("good.") + format}),
             qPrintable(left.join(QLatin1Char(' '))));
}

void tst_FullDisk::cleanupTestCase() {
    m_writer.reset();
}

QTEST_GUILESS_MAIN(tst_FullDisk)
#include "tst_fulldisk.moc"
