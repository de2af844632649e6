// The .cvp association for real in a temporary home: the registry keys, the MIME package, the
// desktop entry, the default application, and their removal.
#include "platform/CRegistry.h"
#include "platform/RegistryStore.h"
#include "shell/FileAssociation.h"
#include "tests/common/HomePrompt.h"
#include "tests/common/ScriptedPrompt.h"
#include "tests/common/TestFiles.h"
#include "tests/common/TestHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

class TestAssociation : public QObject, private HomePromptFixture {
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
    void installedEntry_data();
    void installedEntry();
    void earlierDefaultRestored_data();
    void earlierDefaultRestored();
    void defaultChangedSinceIsKept();
    void earlierVersionsEntryRemoved();
    void projectKnownByItsContent();

private:
    // Runs xdg-mime with arguments; its first line of output. The GNOME desktop makes it ask
    // GIO, which reads the shared MIME database, for a file's type.
    QString XdgMime(const QStringList& arguments);
    void CheckAssociated();
    // Associates .cvp files with the program at sProgram and tells the desktop.
    void AssociateProgram(const QString& sProgram);
    void CheckNothingOnTheDesktop();

    std::unique_ptr<Environment> m_env;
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
    QVERIFY(startHome());
    m_env = std::make_unique<Environment>();
    // The system's tools; the data and configuration folders are the home's own (TestHome), so
    // nothing installed on the machine and nothing of the session the tests run in is read.
    m_env->set("PATH", qgetenv("PATH") + ":/usr/local/bin:/usr/bin:/bin");
    for (const char* name : {"XDG_CURRENT_DESKTOP", "KDE_FULL_SESSION", "KDE_SESSION_VERSION",
                             "GNOME_DESKTOP_SESSION_ID", "DESKTOP_SESSION"})
        m_env->unset(name);
    m_sProject = m_home->path() + QStringLiteral("/f.cvp");
    QFile project(m_sProject);
    QVERIFY(project.open(QIODevice::WriteOnly));
    project.write("<cv><personal><name>A</name></personal></cv>");
}

void TestAssociation::cleanup() {
    m_env.reset();
    stopHome();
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
    // A test program has no installed entry: the association writes one under its own id, and
    // nothing under the installed entry's id that would hide the program from the menus.
    const QString entry = m_home->dataDir() + QStringLiteral("/applications/quillocv-cvp.desktop");
    QCOMPARE(CvpDesktopEntryPath(), entry);
    QVERIFY(!QFile::exists(m_home->dataDir() + QStringLiteral("/applications/quillocv.desktop")));
    QCOMPARE(IniLine(entry, QStringLiteral("Exec")), exe + QStringLiteral(" %f"));
    QCOMPARE(IniLine(entry, QStringLiteral("MimeType")),
             QStringLiteral("application/x-quillo-cv-project;"));
    QCOMPARE(IniLine(MimeAppsListPath(), QStringLiteral("application/x-quillo-cv-project")),
             QStringLiteral("quillocv-cvp.desktop"));
    QCOMPARE(MimeAppsListPath(), m_home->configDir() + QStringLiteral("/mimeapps.list"));

    // What the desktop makes of it: the file is of the type, and the type opens with the
    // entry that starts this program.
    QCOMPARE(XdgMime({QStringLiteral("query"), QStringLiteral("filetype"), m_sProject}),
             QStringLiteral("application/x-quillo-cv-project"));
    QCOMPARE(XdgMime({QStringLiteral("query"), QStringLiteral("default"),
                      QStringLiteral("application/x-quillo-cv-project")}),
             QStringLiteral("quillocv-cvp.desktop"));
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
    // Nothing of the association is left: no empty folders, databases, caches or lists.
    for (const char* made : {"mime", "applications", "quillocv"})
        QVERIFY2(!QFileInfo::exists(m_home->dataDir() + QLatin1Char('/') + QLatin1String(made)),
                 made);
    QVERIFY(!QFile::exists(MimeAppsListPath()));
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
    // The user's own line, which named the installed entry, is as it was.
    QVERIFY2(text.contains(QStringLiteral(
                 "application/x-quillo-cv-project=other.desktop;quillocv.desktop;\n")),
             qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("quillocv-cvp.desktop")), qPrintable(text));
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

void TestAssociation::AssociateProgram(const QString& sProgram) {
    QCOMPARE(Associate_File(QStringLiteral(".cvp"), sProgram, QStringLiteral("cvpfile"),
                            QStringLiteral("Quillo CV-Resume Project"),
                            sProgram + QStringLiteral(",0")),
             QStringLiteral("0"));
    NotifyAssociationChanged();
}

void TestAssociation::installedEntry_data() {
    QTest::addColumn<QString>("layout");
    QTest::addColumn<bool>("installed");

    QTest::newRow("installed with its entry") << QStringLiteral("installed") << true;
    QTest::newRow("no entry beside the program") << QStringLiteral("no entry") << false;
    QTest::newRow("entry starts another program") << QStringLiteral("other program") << false;
    QTest::newRow("prefix not among the data folders") << QStringLiteral("not searched") << false;
}

void TestAssociation::installedEntry() {
    QFETCH(QString, layout);
    QFETCH(bool, installed);

    // A program installed into a prefix of its own, as cmake --install lays it out.
    const QString prefix = m_home->path() + QStringLiteral("/prefix");
    const QString program = prefix + QStringLiteral("/bin/quillocv");
    const QString installedEntry = prefix + QStringLiteral("/share/applications/quillocv.desktop");
    QVERIFY(QDir().mkpath(prefix + QStringLiteral("/bin")));
    QVERIFY(WriteAll(program, "#!/bin/sh\nexit 0\n"));
    QVERIFY(QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner));
    QByteArray entryText = ReadAll(QStringLiteral(QUILLO_SOURCE_DIR "/shell/quillocv.desktop"));
    QVERIFY(entryText.contains("\nExec=quillocv %f\n"));
    if (layout == QLatin1String("other program"))
        entryText.replace("\nExec=quillocv %f\n", "\nExec=/usr/bin/true %f\n");
    if (layout != QLatin1String("no entry")) {
        QVERIFY(QDir().mkpath(QFileInfo(installedEntry).path()));
        QVERIFY(WriteAll(installedEntry, entryText));
    }
    m_env->set("PATH", (prefix + QStringLiteral("/bin:")).toLocal8Bit() + qgetenv("PATH"));
    if (layout != QLatin1String("not searched"))
        m_env->set("XDG_DATA_DIRS",
                   (prefix + QStringLiteral("/share:")).toLocal8Bit() + qgetenv("XDG_DATA_DIRS"));
    QCOMPARE(InstalledDesktopEntry(program).isEmpty(), !installed);

    AssociateProgram(program);
    const QString type = CvpMimeType();
    const QString expected = installed ? InstalledDesktopId() : CvpDesktopId();
    QCOMPARE(IniLine(MimeAppsListPath(), type), expected);
    QCOMPARE(XdgMime({QStringLiteral("query"), QStringLiteral("default"), type}), expected);
    QCOMPARE(XdgMime({QStringLiteral("query"), QStringLiteral("filetype"), m_sProject}), type);
    // Never an entry under the installed id in the user's folder, which would hide the
    // installed program; the installed entry itself is untouched.
    QVERIFY(!QFile::exists(m_home->dataDir() + QStringLiteral("/applications/quillocv.desktop")));
    if (layout != QLatin1String("no entry"))
        QCOMPARE(ReadAll(installedEntry), entryText);
    // With the installed entry nothing goes into the user's applications folder at all.
    QCOMPARE(QFileInfo::exists(m_home->dataDir() + QStringLiteral("/applications")), !installed);

    CRegistry reg;
    QVERIFY(UnAssociateAppFiles(reg));
    // Nothing of the association is left; an installed entry still offers itself for the type
    // through its own MimeType line.
    QVERIFY(!QFile::exists(CvpMimePackagePath()));
    QVERIFY(!QFile::exists(CvpDesktopEntryPath()));
    for (const char* made : {"mime", "applications", "quillocv"})
        QVERIFY2(!QFileInfo::exists(m_home->dataDir() + QLatin1Char('/') + QLatin1String(made)),
                 made);
    QVERIFY(!QFile::exists(MimeAppsListPath()));
    QCOMPARE(XdgMime({QStringLiteral("query"), QStringLiteral("default"), type}),
             layout == QLatin1String("no entry") || layout == QLatin1String("not searched")
                 ? QString()
                 : InstalledDesktopId());
    if (layout != QLatin1String("no entry"))
        QCOMPARE(ReadAll(installedEntry), entryText);
    QCOMPARE(m_prompt->messages.size(), 0);
    QCOMPARE(m_home->errorLogLines(), QStringList());
}

void TestAssociation::earlierDefaultRestored_data() {
    QTest::addColumn<QByteArray>("before");

    QTest::newRow("a default of the user's")
        << QByteArray("[Default Applications]\napplication/x-quillo-cv-project=editor.desktop\n");
    QTest::newRow("a default among others")
        << QByteArray("[Default Applications]\ntext/plain=notes.desktop\n"
                      "application/x-quillo-cv-project=editor.desktop;viewer.desktop;\n"
                      "image/png=paint.desktop\n");
    QTest::newRow("a default and added associations")
        << QByteArray("[Added Associations]\napplication/x-quillo-cv-project=viewer.desktop;\n\n"
                      "[Default Applications]\napplication/x-quillo-cv-project=editor.desktop\n");
    QTest::newRow("other types only")
        << QByteArray("[Default Applications]\ntext/plain=notes.desktop\n");
    QTest::newRow("other groups only")
        << QByteArray("[Removed Associations]\ntext/html=browser.desktop;\n");
}

void TestAssociation::earlierDefaultRestored() {
    QFETCH(QByteArray, before);

    QVERIFY(QDir().mkpath(m_home->configDir()));
    QVERIFY(WriteAll(MimeAppsListPath(), before));
    QVERIFY(AssociateAppFiles());
    QVERIFY(AssociateAppFiles());
    QCOMPARE(XdgMime({QStringLiteral("query"), QStringLiteral("default"), CvpMimeType()}),
             CvpDesktopId());
    CRegistry reg;
    QVERIFY(UnAssociateAppFiles(reg));
    // The list as it was, byte for byte; the association's note of it is gone.
    QCOMPARE(ReadAll(MimeAppsListPath()), before);
    QVERIFY(!QFileInfo::exists(CvpPreviousDefaultsPath()));
    QVERIFY(!QFileInfo::exists(m_home->dataDir() + QStringLiteral("/quillocv")));
    QCOMPARE(m_home->errorLogLines(), QStringList());
}

void TestAssociation::defaultChangedSinceIsKept() {
    QVERIFY(QDir().mkpath(m_home->configDir()));
    QVERIFY(WriteAll(MimeAppsListPath(),
                     "[Default Applications]\napplication/x-quillo-cv-project=editor.desktop\n"));
    QVERIFY(AssociateAppFiles());
    // The user picks another program afterwards; taking the association away keeps that choice.
    const QByteArray chosen(
        "[Default Applications]\napplication/x-quillo-cv-project=later.desktop\n");
    QVERIFY(WriteAll(MimeAppsListPath(), chosen));
    CRegistry reg;
    QVERIFY(UnAssociateAppFiles(reg));
    QCOMPARE(ReadAll(MimeAppsListPath()), chosen);
    QVERIFY(!QFileInfo::exists(CvpPreviousDefaultsPath()));
}

void TestAssociation::earlierVersionsEntryRemoved() {
    // An earlier association wrote its hidden entry under the installed entry's id.
    const QString legacy = m_home->dataDir() + QStringLiteral("/applications/quillocv.desktop");
    QVERIFY(QDir().mkpath(QFileInfo(legacy).path()));
    QVERIFY(WriteAll(legacy, "[Desktop Entry]\nType=Application\nName=Quillo CV - Resume\n"
                             "Exec=/opt/q %f\nNoDisplay=true\nX-QuilloCV-Association=true\n"));
    QVERIFY(QDir().mkpath(m_home->configDir()));
    QVERIFY(WriteAll(MimeAppsListPath(),
                     "[Default Applications]\napplication/x-quillo-cv-project=quillocv.desktop\n"));

    QVERIFY(AssociateAppFiles());
    QVERIFY(!QFile::exists(legacy));
    CheckAssociated();
    CRegistry reg;
    QVERIFY(UnAssociateAppFiles(reg));
    CheckNothingOnTheDesktop();

    // An entry of the same id without the association's mark is someone else's and stays.
    const QByteArray foreign("[Desktop Entry]\nType=Application\nName=Q\nExec=/opt/q %f\n");
    QVERIFY(QDir().mkpath(QFileInfo(legacy).path()));
    QVERIFY(WriteAll(legacy, foreign));
    QVERIFY(AssociateAppFiles());
    QVERIFY(UnAssociateAppFiles(reg));
    QCOMPARE(ReadAll(legacy), foreign);
    QCOMPARE(m_home->errorLogLines(), QStringList());
}

void TestAssociation::projectKnownByItsContent() {
    QVERIFY(AssociateAppFiles());
    // A project saved without its extension is still known by its root element.
    const QString bare = m_home->path() + QStringLiteral("/anna");
    QVERIFY(WriteAll(bare, "<cv version=\"1.0\"><personal><name>A</name></personal></cv>"));
    QCOMPARE(XdgMime({QStringLiteral("query"), QStringLiteral("filetype"), bare}), CvpMimeType());
    const QString other = m_home->path() + QStringLiteral("/notes");
    QVERIFY(WriteAll(other, "<notes version=\"1.0\"/>"));
    QVERIFY(XdgMime({QStringLiteral("query"), QStringLiteral("filetype"), other}) != CvpMimeType());
}

QTEST_GUILESS_MAIN(TestAssociation)
#include "tst_association.moc"
