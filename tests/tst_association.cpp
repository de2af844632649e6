// The .cvp association for real in a temporary home: the registry keys, the MIME package, the
// desktop entry, the default application, and their removal.
#include "platform/CRegistry.h"
#include "platform/FileAssociation.h"
#include "platform/RegistryStore.h"
#include "tests/common/ScriptedPrompt.h"
#include "tests/common/TestFiles.h"
#include "tests/common/TestHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <memory>

namespace {
const QString kExtensionMessage = QStringLiteral(
    "Error creating file extension key. Please check you are not a Restricted User.");

// Environment variables set for one test and put back afterwards.
class Environment {
public:
    ~Environment() {
        for (auto it = m_saved.crbegin(); it != m_saved.crend(); ++it) {
            if (it->second.isNull())
                qunsetenv(it->first.constData());
            else
                qputenv(it->first.constData(), it->second);
        }
    }
    void set(const char* name, const QByteArray& value) {
        save(name);
        qputenv(name, value);
    }
    void unset(const char* name) {
        save(name);
        qunsetenv(name);
    }

private:
    void save(const char* name) {
        QByteArray old;
        if (qEnvironmentVariableIsSet(name)) {
            old = qgetenv(name);
            if (old.isNull())
                old = QByteArray("");
        }
        m_saved.append({QByteArray(name), old});
    }
    QList<QPair<QByteArray, QByteArray>> m_saved;
};

// The value of a line "key=value" of a desktop entry or of mimeapps.list; null when missing.
QString IniLine(const QString& path, const QString& key) {
    for (const QString& line : QString::fromUtf8(ReadAll(path)).split(QLatin1Char('\n'))) {
        if (line.startsWith(key + QLatin1Char('=')))
            return line.mid(key.size() + 1);
    }
    return QString();
}
} // namespace

class TestAssociation : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void associate();
    void associateTwice();
    void dissociate();
    void dissociateWhenNothingAssociated();
    void dissociateWithForeignSubkey();
    void restrictedUser();
    void otherDefaultsKept();
    void desktopExec_data();
    void desktopExec();

private:
    // Runs xdg-mime with arguments; its first line of output. The GNOME desktop makes it ask
    // GIO, which reads the shared MIME database, for a file's type.
    QString XdgMime(const QStringList& arguments);
    void CheckAssociated();
    void CheckNothingOnTheDesktop();

    std::unique_ptr<TestHome> m_home;
    std::unique_ptr<Environment> m_env;
    ScriptedPrompt* m_prompt = nullptr;
    QString m_sProject; // a project file in the home
};

void TestAssociation::initTestCase() {
    for (const char* tool :
         {"update-mime-database", "update-desktop-database", "xdg-mime", "gio"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            QFAIL(qPrintable(QStringLiteral("%1 is needed (scripts/install-deps.sh installs it)")
                                 .arg(QString::fromLatin1(tool))));
    }
}

void TestAssociation::init() {
    m_home = std::make_unique<TestHome>();
    m_env = std::make_unique<Environment>();
    // The system's own MIME types and tools, nothing of the session the tests run in.
    m_env->set("PATH", qgetenv("PATH") + ":/usr/local/bin:/usr/bin:/bin");
    m_env->set("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
    m_env->set("XDG_CONFIG_DIRS", "/etc/xdg");
    for (const char* name : {"XDG_CURRENT_DESKTOP", "KDE_FULL_SESSION", "KDE_SESSION_VERSION",
                             "GNOME_DESKTOP_SESSION_ID", "DESKTOP_SESSION"})
        m_env->unset(name);
    m_prompt = ScriptedPrompt::Install();
    m_sProject = m_home->path() + QStringLiteral("/f.cvp");
    QFile project(m_sProject);
    QVERIFY(project.open(QIODevice::WriteOnly));
    project.write("<cv><personal><name>A</name></personal></cv>");
}

void TestAssociation::cleanup() {
    m_prompt = nullptr;
    Prompt::SetBackend(nullptr);
    m_env.reset();
    m_home.reset();
}

QString TestAssociation::XdgMime(const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
    environment.insert(QStringLiteral("GIO_USE_VFS"), QStringLiteral("local"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral("xdg-mime"), arguments);
    if (!process.waitForFinished(30000))
        return QStringLiteral("<xdg-mime did not finish>");
    return QString::fromUtf8(process.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0);
}

void TestAssociation::CheckAssociated() {
    const RegistryStore& store = RegistryStore::Default();
    const QString exe = QCoreApplication::applicationFilePath();
    // The six keys and their default values, nothing else.
    QCOMPARE(store.SubKeyNames(HKEY_CLASSES_ROOT, QString()),
             (QStringList{QStringLiteral(".cvp"), QStringLiteral("cvpfile")}));
    QCOMPARE(store.SubKeyNames(HKEY_CLASSES_ROOT, QStringLiteral(".cvp")), QStringList());
    QCOMPARE(store.SubKeyNames(HKEY_CLASSES_ROOT, QStringLiteral("cvpfile")),
             (QStringList{QStringLiteral("DefaultIcon"), QStringLiteral("shell")}));
    QCOMPARE(store.SubKeyNames(HKEY_CLASSES_ROOT, QStringLiteral("cvpfile\\shell")),
             QStringList{QStringLiteral("open")});
    QCOMPARE(store.SubKeyNames(HKEY_CLASSES_ROOT, QStringLiteral("cvpfile\\shell\\open")),
             QStringList{QStringLiteral("command")});
    QCOMPARE(store.Value(HKEY_CLASSES_ROOT, QStringLiteral(".cvp"), QString()),
             QStringLiteral("cvpfile"));
    QCOMPARE(store.Value(HKEY_CLASSES_ROOT, QStringLiteral("cvpfile"), QString()),
             QStringLiteral("Quillo CV-Resume Project"));
    QCOMPARE(store.Value(HKEY_CLASSES_ROOT, QStringLiteral("cvpfile\\DefaultIcon"), QString()),
             exe + QStringLiteral(",0"));
    QCOMPARE(store.Value(HKEY_CLASSES_ROOT, QStringLiteral("cvpfile\\shell"), QString()),
             QString());
    QCOMPARE(store.Value(HKEY_CLASSES_ROOT, QStringLiteral("cvpfile\\shell\\open"), QString()),
             QString());
    QCOMPARE(
        store.Value(HKEY_CLASSES_ROOT, QStringLiteral("cvpfile\\shell\\open\\command"), QString()),
        QLatin1Char('"') + exe + QStringLiteral("\" \"%1\""));

    // The desktop's side, in the user's own folders.
    const QString package = m_home->dataDir() + QStringLiteral("/mime/packages/quillocv.xml");
    QCOMPARE(CvpMimePackagePath(), package);
    const QByteArray mime = ReadAll(package);
    QVERIFY(mime.contains("<mime-type type=\"application/x-quillo-cv-project\">"));
    QVERIFY(mime.contains("<glob pattern=\"*.cvp\"/>"));
    QVERIFY(mime.contains("<comment>Quillo CV-Resume Project</comment>"));
    const QString entry = m_home->dataDir() + QStringLiteral("/applications/quillocv.desktop");
    QCOMPARE(CvpDesktopEntryPath(), entry);
    QCOMPARE(IniLine(entry, QStringLiteral("Exec")), exe + QStringLiteral(" %f"));
    QCOMPARE(IniLine(entry, QStringLiteral("MimeType")),
             QStringLiteral("application/x-quillo-cv-project;"));
    QCOMPARE(IniLine(MimeAppsListPath(), QStringLiteral("application/x-quillo-cv-project")),
             QStringLiteral("quillocv.desktop"));
    QCOMPARE(MimeAppsListPath(), m_home->configDir() + QStringLiteral("/mimeapps.list"));

    // What the desktop makes of it: the file is of the type, and the type opens with the
    // entry that starts this program.
    QCOMPARE(XdgMime({QStringLiteral("query"), QStringLiteral("filetype"), m_sProject}),
             QStringLiteral("application/x-quillo-cv-project"));
    QCOMPARE(XdgMime({QStringLiteral("query"), QStringLiteral("default"),
                      QStringLiteral("application/x-quillo-cv-project")}),
             QStringLiteral("quillocv.desktop"));
}

void TestAssociation::CheckNothingOnTheDesktop() {
    QVERIFY(!QFile::exists(CvpMimePackagePath()));
    QVERIFY(!QFile::exists(CvpDesktopEntryPath()));
    QCOMPARE(IniLine(MimeAppsListPath(), QStringLiteral("application/x-quillo-cv-project")),
             QString());
    QCOMPARE(XdgMime({QStringLiteral("query"), QStringLiteral("default"),
                      QStringLiteral("application/x-quillo-cv-project")}),
             QString());
    QVERIFY(XdgMime({QStringLiteral("query"), QStringLiteral("filetype"), m_sProject}) !=
            QStringLiteral("application/x-quillo-cv-project"));
}

void TestAssociation::associate() {
    QVERIFY(AssociateAppFiles());
    CheckAssociated();
    QCOMPARE(m_prompt->messages.size(), 0);
    QCOMPARE(m_home->errorLogLines(), QStringList());
}

void TestAssociation::associateTwice() {
    QVERIFY(AssociateAppFiles());
    QVERIFY(AssociateAppFiles());
    CheckAssociated();
    // One default line for the type, not two.
    QCOMPARE(QString::fromUtf8(ReadAll(MimeAppsListPath()))
                 .count(QStringLiteral("application/x-quillo-cv-project=")),
             1);
    QCOMPARE(m_prompt->messages.size(), 0);
    QCOMPARE(m_home->errorLogLines(), QStringList());
}

void TestAssociation::dissociate() {
    QVERIFY(AssociateAppFiles());
    CRegistry reg;
    QVERIFY(UnAssociateAppFiles(reg));
    QCOMPARE(RegistryStore::Default().SubKeyNames(HKEY_CLASSES_ROOT, QString()), QStringList());
    CheckNothingOnTheDesktop();
    QCOMPARE(m_prompt->messages.size(), 0);
    QCOMPARE(m_home->errorLogLines(), QStringList());
}

void TestAssociation::dissociateWhenNothingAssociated() {
    CRegistry reg;
    // Each key is created and at once deleted.
    QVERIFY(UnAssociateAppFiles(reg));
    QCOMPARE(RegistryStore::Default().SubKeyNames(HKEY_CLASSES_ROOT, QString()), QStringList());
    QCOMPARE(reg.CurrentKey(), QString());
    CheckNothingOnTheDesktop();
    QVERIFY(!QFile::exists(MimeAppsListPath()));
    QCOMPARE(m_prompt->messages.size(), 0);
    QCOMPARE(m_home->errorLogLines(), QStringList());
}

void TestAssociation::dissociateWithForeignSubkey() {
    QVERIFY(AssociateAppFiles());
    // Another program added its own verb below the type.
    CRegistry other;
    other.OpenKey(HKEY_CLASSES_ROOT, QStringLiteral("cvpfile\\shell\\print"), true);
    other.CloseKey();

    CRegistry reg;
    QVERIFY(!UnAssociateAppFiles(reg));
    const RegistryStore& store = RegistryStore::Default();
    // The keys that could go are gone; the foreign verb and its parents stay.
    QCOMPARE(store.SubKeyNames(HKEY_CLASSES_ROOT, QString()),
             QStringList{QStringLiteral("cvpfile")});
    QCOMPARE(store.SubKeyNames(HKEY_CLASSES_ROOT, QStringLiteral("cvpfile")),
             QStringList{QStringLiteral("shell")});
    QCOMPARE(store.SubKeyNames(HKEY_CLASSES_ROOT, QStringLiteral("cvpfile\\shell")),
             QStringList{QStringLiteral("print")});
    // Without ".cvp" the type is no longer the program's.
    CheckNothingOnTheDesktop();
    QCOMPARE(m_prompt->messages.size(), 0);
}

void TestAssociation::restrictedUser() {
    // The configuration folder lies below a plain file: no one, root included, can write there.
    const QString blocker = m_home->path() + QStringLiteral("/blocker");
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    m_env->set("XDG_CONFIG_HOME", (blocker + QStringLiteral("/config")).toLocal8Bit());

    QVERIFY(!AssociateAppFiles());
    // The first step's message, once: nothing after it is tried.
    QCOMPARE(m_prompt->texts(), QStringList{kExtensionMessage});
    QCOMPARE(m_prompt->messages.first().buttons, int(Prompt::OKOnly));
    QCOMPARE(m_prompt->messages.first().icon, int(Prompt::NoIcon));
    // Nothing stored: no registry, no desktop files, no default.
    QCOMPARE(QFileInfo(blocker).size(), 0);
    QVERIFY(QFileInfo(blocker).isFile());
    QCOMPARE(RegistryStore::Default().SubKeyNames(HKEY_CLASSES_ROOT, QString()), QStringList());
    QCOMPARE(QDir(m_home->configDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());
    QVERIFY(!QDir(m_home->dataDir() + QStringLiteral("/mime")).exists());
    QVERIFY(!QDir(m_home->dataDir() + QStringLiteral("/applications")).exists());

    // Associate_File itself gives the platform's access-denied code.
    m_prompt->messages.clear();
    QCOMPARE(Associate_File(QStringLiteral(".cvp"), QStringLiteral("/opt/q"),
                            QStringLiteral("cvpfile"), QStringLiteral("d"),
                            QStringLiteral("/opt/q,0")),
             QStringLiteral("5"));
    QCOMPARE(m_prompt->texts(), QStringList{kExtensionMessage});
}

void TestAssociation::otherDefaultsKept() {
    // The user's other defaults survive the association and its removal.
    QVERIFY(QDir().mkpath(m_home->configDir()));
    QFile list(MimeAppsListPath());
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write("[Default Applications]\ntext/plain=editor.desktop\n\n[Added Associations]\n"
               "application/x-quillo-cv-project=other.desktop;quillocv.desktop;\n");
    list.close();

    QVERIFY(AssociateAppFiles());
    QCOMPARE(IniLine(MimeAppsListPath(), QStringLiteral("text/plain")),
             QStringLiteral("editor.desktop"));
    CRegistry reg;
    QVERIFY(UnAssociateAppFiles(reg));
    const QString text = QString::fromUtf8(ReadAll(MimeAppsListPath()));
    QVERIFY2(text.contains(QStringLiteral("text/plain=editor.desktop\n")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("application/x-quillo-cv-project=other.desktop;")),
             qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("quillocv.desktop")), qPrintable(text));
}

void TestAssociation::desktopExec_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("exec");

    QTest::newRow("plain path") << QStringLiteral("/opt/quillo/quillocv")
                                << QStringLiteral("/opt/quillo/quillocv %f");
    QTest::newRow("blank quoted") << QStringLiteral("/opt/my apps/quillocv")
                                  << QStringLiteral("\"/opt/my apps/quillocv\" %f");
    // Inside quotes " ` $ \ take a backslash, which the entry's string escapes double again.
    QTest::newRow("quote and dollar")
        << QStringLiteral("/opt/a\"b$c/q") << QStringLiteral("\"/opt/a\\\\\"b\\\\$c/q\" %f");
    QTest::newRow("backslash") << QStringLiteral("/opt/a\\b/q")
                               << QStringLiteral("\"/opt/a\\\\\\\\b/q\" %f");
    QTest::newRow("percent is not a field code")
        << QStringLiteral("/opt/100%/q") << QStringLiteral("/opt/100%%/q %f");
}

void TestAssociation::desktopExec() {
    QFETCH(QString, program);
    QFETCH(QString, exec);

    QCOMPARE(Associate_File(QStringLiteral(".cvp"), program, QStringLiteral("cvpfile"),
                            QStringLiteral("Quillo CV-Resume Project"),
                            program + QStringLiteral(",0")),
             QStringLiteral("0"));
    NotifyAssociationChanged();
    QCOMPARE(IniLine(CvpDesktopEntryPath(), QStringLiteral("Exec")), exec);
    QProcess validate;
    validate.start(QStringLiteral("desktop-file-validate"), {CvpDesktopEntryPath()});
    QVERIFY(validate.waitForFinished(30000));
    QVERIFY2(validate.exitCode() == 0, validate.readAllStandardOutput().constData());
}

QTEST_GUILESS_MAIN(TestAssociation)
#include "tst_association.moc"
