// The install as a user or a package gets it: cmake --install into a prefix of its own, the
// files where the file system hierarchy puts them, the desktop's validators content with them,
// and the desktop knowing projects and the program for them from the prefix alone.
#include "cli/Converter.h"
#include "platform/DataFiles.h"
#include "tests/common/TestFiles.h"
#include "tests/common/TestHome.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
const QString kType = QStringLiteral("application/x-quillo-cv-project");

struct Run {
    int exitCode = -1;
    QString output; // standard output and error together
};
} // namespace

class TestInstall : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void layout_data();
    void layout();
    void nothingElseInBin();
    void manualAndCompletionsNameEveryOption_data();
    void manualAndCompletionsNameEveryOption();
    void dataFoundFromTheInstalledProgram();
    void desktopEntryValid();
    void metainfoValid();
    void projectTypeKnown_data();
    void projectTypeKnown();
    void offeredUnderOpenWith();
    void iconsAtEverySize();

private:
    // Runs a program with the prefix's share folder among the desktop's data folders.
    Run Start(const QString& program, const QStringList& arguments) const;
    QString Installed(const QString& relative) const { return m_prefix->filePath(relative); }

    std::unique_ptr<TestHome> m_home;
    std::unique_ptr<QTemporaryDir> m_prefix;
};

Run TestInstall::Start(const QString& program, const QStringList& arguments) const {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The prefix and the home's own data folder: never what is installed on the machine.
    environment.insert(QStringLiteral("XDG_DATA_DIRS"),
                       Installed(QStringLiteral("share")) + QLatin1Char(':') + m_home->dataDirs());
    environment.insert(QStringLiteral("PATH"), Installed(QStringLiteral("bin")) +
                                                   QStringLiteral(":/usr/local/bin:/usr/bin:/bin"));
    // As a GNOME desktop: xdg-mime asks GIO, which reads the shared MIME database.
    environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
    environment.insert(QStringLiteral("GIO_USE_VFS"), QStringLiteral("local"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    Run run;
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        run.output = program + QStringLiteral(" did not finish");
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = QString::fromUtf8(process.readAll());
    return run;
}

void TestInstall::initTestCase() {
    for (const char* tool : {"cmake", "desktop-file-validate", "appstreamcli",
                             "update-mime-database", "xdg-mime", "gio"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            QFAIL(qPrintable(QStringLiteral("%1 is needed (scripts/install-deps.sh installs it)")
                                 .arg(QString::fromLatin1(tool))));
    }
    m_home = std::make_unique<TestHome>();
    m_prefix = std::make_unique<QTemporaryDir>();
    QVERIFY(m_prefix->isValid());
    const Run install = Start(QStringLiteral("cmake"),
                              {QStringLiteral("--install"), QStringLiteral(QUILLO_BINARY_DIR),
                               QStringLiteral("--prefix"), m_prefix->path()});
    QVERIFY2(install.exitCode == 0, qPrintable(install.output));
    // The MIME database of the prefix is read from here on, by this process too.
    qputenv(
        "XDG_DATA_DIRS",
        (Installed(QStringLiteral("share")) + QLatin1Char(':') + m_home->dataDirs()).toLocal8Bit());
}

void TestInstall::cleanupTestCase() {
    m_prefix.reset();
    m_home.reset();
}

void TestInstall::layout_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("executable");

    QTest::newRow("program") << QStringLiteral("bin/quillocv") << true;
    QTest::newRow("help") << QStringLiteral("share/quillocv/qlcv.rcc") << false;
    QTest::newRow("Word script") << QStringLiteral("share/quillocv/qlcv_word.py") << false;
    QTest::newRow("Word template") << QStringLiteral("share/quillocv/qlcv.ott") << false;
    for (const char* language : {"de", "fr", "es"})
        QTest::newRow(qPrintable(QStringLiteral("translation %1").arg(QLatin1String(language))))
            << QStringLiteral("share/quillocv/translations/quillocv_%1.qm")
                   .arg(QLatin1String(language))
            << false;
    QTest::newRow("menu entry") << QStringLiteral("share/applications/quillocv.desktop") << false;
    QTest::newRow("file type") << QStringLiteral("share/mime/packages/quillocv.xml") << false;
    QTest::newRow("MIME database, made by the install")
        << QStringLiteral("share/mime/mime.cache") << false;
    QTest::newRow("AppStream") << QStringLiteral(
                                      "share/metainfo/com.halvernsoftware.quillocv.metainfo.xml")
                               << false;
    QTest::newRow("document icon")
        << QStringLiteral(
               "share/icons/hicolor/scalable/mimetypes/application-x-quillo-cv-project.svg")
        << false;
    QTest::newRow("web engine plugin, off the loader's path")
        << QStringLiteral("lib/quillocv/plugins/libquillo_web.so") << false;
    QTest::newRow("manual page") << QStringLiteral("share/man/man1/quillocv.1.gz") << false;
    QTest::newRow("copyright") << QStringLiteral("share/doc/quillocv/copyright") << false;
    QTest::newRow("changelog") << QStringLiteral("share/doc/quillocv/changelog.gz") << false;
    QTest::newRow("bash completion")
        << QStringLiteral("share/bash-completion/completions/quillocv") << false;
    QTest::newRow("zsh completion")
        << QStringLiteral("share/zsh/vendor-completions/_quillocv") << false;
}

void TestInstall::layout() {
    QFETCH(QString, file);
    QFETCH(bool, executable);

    const QFileInfo info(Installed(file));
    QVERIFY2(info.isFile(), qPrintable(file));
    QVERIFY(info.size() > 0);
    QCOMPARE(info.isExecutable(), executable);
}

void TestInstall::manualAndCompletionsNameEveryOption_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("manual page") << QStringLiteral("shell/package/quillocv.1");
    QTest::newRow("bash completion") << QStringLiteral("shell/package/quillocv.bash-completion");
    QTest::newRow("zsh completion") << QStringLiteral("shell/package/_quillocv");
}

// Every option --help lists is in the manual page and both completions.
void TestInstall::manualAndCompletionsNameEveryOption() {
    QFETCH(QString, file);
    QFile source(QStringLiteral(QUILLO_SOURCE_DIR "/") + file);
    QVERIFY(source.open(QIODevice::ReadOnly));
    // roff writes a dash as "\-".
    const QString sText = QString::fromUtf8(source.readAll()).replace(QStringLiteral("\\-"), "-");
    QStringList options;
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("(?<![\\w-])(--[a-z][a-z-]*|-[a-z])\\b"))
            .globalMatch(ConverterUsage());
    while (it.hasNext())
        options << it.next().captured(1);
    options.removeDuplicates();
    QVERIFY(options.size() > 15);
    for (const QString& sOption : std::as_const(options))
        QVERIFY2(
            QRegularExpression(
                QStringLiteral("(?<![\\w-])%1(?![\\w-])").arg(QRegularExpression::escape(sOption)))
                .match(sText)
                .hasMatch(),
            qPrintable(file + " lacks " + sOption));
}

void TestInstall::nothingElseInBin() {
    QCOMPARE(
        QDir(Installed(QStringLiteral("bin"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
        QStringList{QStringLiteral("quillocv")});
}

void TestInstall::dataFoundFromTheInstalledProgram() {
    const QString bin = QFileInfo(Installed(QStringLiteral("bin/quillocv"))).path();
    for (const char* name : {"qlcv.rcc", "qlcv_word.py", "qlcv.ott"})
        QCOMPARE(DataFilePath(QLatin1String(name), bin),
                 Installed(QStringLiteral("share/quillocv/") + QLatin1String(name)));
}

void TestInstall::desktopEntryValid() {
    const QString entry = Installed(QStringLiteral("share/applications/quillocv.desktop"));
    const Run validate = Start(QStringLiteral("desktop-file-validate"), {entry});
    QVERIFY2(validate.exitCode == 0 && validate.output.trimmed().isEmpty(),
             qPrintable(validate.output));
    const QString text = ReadText(entry);
    QVERIFY2(text.contains(QStringLiteral("\nMimeType=application/x-quillo-cv-project;\n")),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("\nExec=quillocv %f\n")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("\nIcon=quillocv\n")), qPrintable(text));
    // A menu entry: never hidden.
    QVERIFY2(!text.contains(QStringLiteral("NoDisplay")), qPrintable(text));
}

void TestInstall::metainfoValid() {
    const Run validate = Start(
        QStringLiteral("appstreamcli"),
        {QStringLiteral("validate"), QStringLiteral("--no-net"), QStringLiteral("--pedantic"),
         Installed(QStringLiteral("share/metainfo/com.halvernsoftware.quillocv.metainfo.xml"))});
    QVERIFY2(validate.exitCode == 0, qPrintable(validate.output));
    // Not even a pedantic remark.
    QVERIFY2(!validate.output.contains(QStringLiteral("P: ")) &&
                 !validate.output.contains(QStringLiteral("I: ")) &&
                 !validate.output.contains(QStringLiteral("W: ")),
             qPrintable(validate.output));
    const QString text = ReadText(
        Installed(QStringLiteral("share/metainfo/com.halvernsoftware.quillocv.metainfo.xml")));
    QVERIFY(text.contains(
        QStringLiteral("<launchable type=\"desktop-id\">quillocv.desktop</launchable>")));
}

void TestInstall::projectTypeKnown_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("project");

    const QByteArray cv("<cv version=\"1.0\"><personal><name>A</name></personal></cv>");
    QTest::newRow("by its extension") << QStringLiteral("anna.cvp") << QByteArray("<cv/>") << true;
    QTest::newRow("by its root element") << QStringLiteral("anna") << cv << true;
    QTest::newRow("other XML") << QStringLiteral("notes") << QByteArray("<notes version=\"1\"/>")
                               << false;
}

void TestInstall::projectTypeKnown() {
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(bool, project);

    const QString file = m_home->path() + QLatin1Char('/') + name;
    QVERIFY(WriteAll(file, content));
    // The desktop without the program's association: the prefix's database alone.
    const Run query = Start(QStringLiteral("xdg-mime"),
                            {QStringLiteral("query"), QStringLiteral("filetype"), file});
    QCOMPARE(query.output.trimmed() == kType, project);
    // The program's own Open dialog asks Qt, which reads the same database.
    QCOMPARE(QMimeDatabase().mimeTypeForFile(file).name() == kType, project);
}

void TestInstall::offeredUnderOpenWith() {
    const Run query = Start(QStringLiteral("gio"), {QStringLiteral("mime"), kType});
    QVERIFY2(query.output.contains(QStringLiteral("Registered applications:\n\tquillocv.desktop")),
             qPrintable(query.output));
    const QMimeType type = QMimeDatabase().mimeTypeForName(kType);
    QVERIFY(type.isValid());
    QCOMPARE(type.iconName(), QStringLiteral("application-x-quillo-cv-project"));
    QCOMPARE(type.comment(), QStringLiteral("Quillo CV-Resume Project"));
    QVERIFY(type.inherits(QStringLiteral("application/xml")));
}

void TestInstall::iconsAtEverySize() {
    // Each size the program's icon comes in, as a hicolor size of the program's name.
    QStringList sizes;
    QDirIterator it(QStringLiteral(QUILLO_SOURCE_DIR "/shell/icons"),
                    {QStringLiteral("AAA-*.png")});
    while (it.hasNext()) {
        const QString base = QFileInfo(it.next()).completeBaseName();
        sizes << base.mid(4);
    }
    QVERIFY(!sizes.isEmpty());
    for (const QString& size : sizes) {
        const QString icon =
            Installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/quillocv.png").arg(size));
        QVERIFY2(QFileInfo(icon).isFile(), qPrintable(icon));
        QCOMPARE(ReadAll(icon),
                 ReadAll(QStringLiteral(QUILLO_SOURCE_DIR "/shell/icons/AAA-%1.png").arg(size)));
    }
    QVERIFY(QFileInfo(Installed(QStringLiteral("share/icons/hicolor/scalable/apps/quillocv.svg")))
                .isFile());
}

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
