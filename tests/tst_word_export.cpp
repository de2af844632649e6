// The Word export from the real main window with the real LibreOffice Writer, and the Word test
// at start-up: its settings, its message, the export button.
#include "document/CCVDOM.h"
#include "export/WordExport.h"
#include "platform/Launcher.h"
#include "platform/Settings.h"
#include "platform/XmlDocument.h"
#include "shell/frmMain.h"
#include "tests/common/ExportDriver.h"
#include "tests/common/FakeLauncher.h"
#include "tests/common/MainWindowDriver.h"
#include "tests/common/MainWindowFixture.h"
#include "tests/common/OutsideTools.h"
#include "tests/common/WebTest.h"

#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QUrl>
#include <memory>

using namespace ExportDriver;

namespace {
const QString kFull6 = QStringLiteral(QUILLO_TEST_DATA "/full6.cvp");
constexpr int kWriterTimeout = 120000;

// The text of every field below node, each line of a multi-line field on its own.
void CollectFieldTexts(const XmlNode& node, QStringList& texts) {
    const QList<XmlNode> children = node.childElements();
    if (children.isEmpty()) {
        for (const QString& sLine : node.text().split(QLatin1Char('\n')))
            if (!sLine.trimmed().isEmpty())
                texts << sLine.simplified();
        return;
    }
    for (const XmlNode& child : children)
        CollectFieldTexts(child, texts);
}
QStringList FieldTexts(const QString& sPath) {
    XmlDocument cv;
    QStringList texts;
    if (cv.load(sPath))
        CollectFieldTexts(cv.documentElement(), texts);
    return texts;
}

// The font families that the styles of one section of a flat ODF document name (of one style
// family, or of all when family is empty), through the document's font-face table.
QStringList FontsNamed(const QString& sFlat, const QString& sSection, const QString& family) {
    static const QRegularExpression face(
        QStringLiteral("<style:font-face style:name=\"([^\"]+)\" svg:font-family=\"([^\"]+)\""));
    QHash<QString, QString> families;
    for (auto it = face.globalMatch(sFlat); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        families.insert(
            match.captured(1),
            match.captured(2).remove(QStringLiteral("&apos;")).remove(QLatin1Char('\'')));
    }
    const qsizetype nFrom = sFlat.indexOf(QLatin1Char('<') + sSection + QLatin1Char('>'));
    const qsizetype nTo = sFlat.indexOf(QStringLiteral("</") + sSection + QLatin1Char('>'));
    if (nFrom < 0 || nTo < nFrom)
        return {QStringLiteral("(no %1)").arg(sSection)};
    const QRegularExpression style(
        QStringLiteral("<style:style [^>]*style:family=\"%1\"[^>]*>(.*?)</style:style>")
            .arg(family.isEmpty() ? QStringLiteral("[^\"]+") : family),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression named(QStringLiteral("style:font-name=\"([^\"]+)\""));
    QSet<QString> found;
    for (auto it = style.globalMatch(sFlat.mid(nFrom, nTo - nFrom)); it.hasNext();) {
        const QString sBody = it.next().captured(1);
        for (auto names = named.globalMatch(sBody); names.hasNext();) {
            const QString sName = names.next().captured(1);
            found.insert(families.value(sName, sName));
        }
    }
    QStringList list(found.begin(), found.end());
    list.sort();
    return list;
}

// Counts every paint of a widget.
class PaintCounter : public QObject {
public:
    int nPaints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++nPaints;
        return false;
    }
};

// full6 with every education comment forty times as long: the Plain style's one table row is
// then many pages tall.
bool WriteLongCv(const QString& sPath) {
    QString sCv = QString::fromUtf8(ReadAll(kFull6));
    static const QRegularExpression comments(QStringLiteral("<comments>([^<]*)</comments>"));
    QString sLonger;
    qsizetype nFrom = 0;
    auto matches = comments.globalMatch(sCv);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        sLonger += sCv.mid(nFrom, match.capturedStart(1) - nFrom);
        for (int i = 0; i < 40; ++i)
            sLonger += match.captured(1) + QStringLiteral(" Part %1 of it.").arg(i + 1);
        nFrom = match.capturedEnd(1);
    }
    sLonger += sCv.mid(nFrom);
    return nFrom > 0 && WriteAll(sPath, sLonger.toUtf8());
}

bool WriteScript(const QString& sPath, const QByteArray& body) {
    return WriteAll(sPath, "#!/bin/sh\n" + body) &&
           QFile::setPermissions(sPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner);
}
} // namespace

class tst_WordExport : public QObject, private MainWindowFixture {
    Q_OBJECT

private:
    bool m_bRealWriter = false;
    FakeLauncher* m_launcher = nullptr;
    QByteArray m_savedPath;
    QString m_binDir;

    // The Word settings as a previous run left them; a null value is a missing key.
    static void SetWordSettings(const QString& sStartTest, const QString& sInstalled) {
        const auto put = [](const char* sKey, const QString& sValue) {
            if (sValue.isNull())
                DeleteSetting(SettingsAppName(), QStringLiteral("Word"), QLatin1String(sKey));
            else
                SaveSetting(SettingsAppName(), QStringLiteral("Word"), QLatin1String(sKey), sValue);
        };
        put("StartTest", sStartTest);
        put("Installed", sInstalled);
    }
    static QString WordSetting(const char* sKey) {
        return GetSetting(SettingsAppName(), QStringLiteral("Word"), QLatin1String(sKey),
                          QStringLiteral("<missing>"));
    }
    // soffice for the search path: "none", "real", or the version text a stand-in answers.
    void UseSoffice(const QString& sWhich) {
        if (sWhich == QLatin1String("real"))
            return;
        if (sWhich != QLatin1String("none"))
            QVERIFY(WriteScript(m_binDir + QStringLiteral("/soffice"),
                                "echo '" + sWhich.toUtf8() + "'\n"));
        // Only the stand-in's folder: the real soffice in /usr/bin is not found.
        qputenv("PATH", m_binDir.toUtf8());
    }
    void StartWindow() {
        m_window = std::make_unique<frmMain>();
        m_window->resize(1024, 768);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // The Word test answers while the window runs.
        QVERIFY(WaitUntil([&] { return !m_window->IsWordTestRunning(); }, kWriterTimeout));
    }
    bool WordEnabled() const {
        return Drive::ToolbarAction(m_window.get(), QStringLiteral("ExportWord"))->isEnabled();
    }
    QTabWidget* Tabs() const {
        return m_window->findChild<QTabWidget*>(QStringLiteral("sstEditPages"));
    }
    QString OutPath(const QString& sName) const { return m_home->tmpDir() + '/' + sName; }
    QStringList LogLinesFor(const QString& sProcedure) const {
        return m_home->errorLogLines().filter(QStringLiteral("Procedure:") + sProcedure + ',');
    }
    // The text of the page the preview shows.
    QString ShownText() { return PageText(m_window->Browser()->View()->page(), kLoadTimeout); }
    bool WaitForWord() {
        return WaitUntil([&] { return !m_window->IsWordExportRunning(); }, kWriterTimeout);
    }
    // The document read back by LibreOffice in the given format ("txt", "fodt"), on a profile of
    // its own; "" when that failed.
    QString ReadBack(const QString& sDoc, const QString& sFormat) {
        const QString sOut = m_home->cacheDir() + QStringLiteral("/readback");
        QDir().mkpath(sOut);
        Run(FindSoffice(),
            {QStringLiteral("-env:UserInstallation=") +
                 QUrl::fromLocalFile(m_home->cacheDir() + QStringLiteral("/readback-profile"))
                     .toString(),
             QStringLiteral("--headless"), QStringLiteral("--norestore"),
             QStringLiteral("--convert-to"),
             sFormat == QLatin1String("txt") ? QStringLiteral("txt:Text (encoded):UTF8") : sFormat,
             QStringLiteral("--outdir"), sOut, sDoc},
            kWriterTimeout);
        return QString::fromUtf8(ReadAll(ReadBackPath(sDoc, sFormat)));
    }
    QString ReadBackPath(const QString& sDoc, const QString& sFormat) const {
        return m_home->cacheDir() + QStringLiteral("/readback/") +
               QFileInfo(sDoc).completeBaseName() + '.' + sFormat;
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void exportsTheShownPage_data();
    void exportsTheShownPage();
    void cancelledFileDialogStartsNothing();
    void writerMissingAtExportTime_data();
    void writerMissingAtExportTime();
    void closingTheWindowStopsWriter();
    void startUpTest_data();
    void startUpTest();
    void noWriterToldOnceOnly();
    void startUpTestKeepsTheWindowRunning();
    void closingDuringTheStartUpTest();
    void warmWriterOnThePreviewTab_data();
    void warmWriterOnThePreviewTab();
    void storeFailureIsTold();
    void twoWindowsExportTheirOwnCV();
};

void tst_WordExport::initTestCase() {
    m_bRealWriter = RealWriterAvailable();
}

void tst_WordExport::init() {
    initFixture();
    m_launcher = FakeLauncher::Install();
    m_savedPath = qgetenv("PATH");
    m_binDir = m_home->path() + QStringLiteral("/bin");
    QVERIFY(QDir().mkpath(m_binDir));
}

void tst_WordExport::cleanup() {
    m_window.reset();
    qputenv("PATH", m_savedPath);
    Launcher::SetBackend(nullptr);
    m_launcher = nullptr;
    cleanupFixture();
}

void tst_WordExport::exportsTheShownPage_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("font"); // "" leaves the style's own
    QTest::addColumn<QString>("expectedFont");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("everyField"); // the style shows every field (Elegant leaves the DOB)
    QTest::addColumn<bool>("longer");     // a CV many pages long

    QTest::newRow("Simple in its own Times New Roman, No")
        << "Simple"
        << ""
        << "Times New Roman" << 7 << true << false;
    QTest::newRow("Elegant in its own Garamond, No") << "Elegant"
                                                     << ""
                                                     << "Garamond" << 7 << false << false;
    QTest::newRow("Plain in Arial, Yes opens Writer") << "Plain"
                                                      << "Arial"
                                                      << "Arial" << 6 << true << false;
    // Its one row may not break across pages, yet is taller than a page: Writer lays it out
    // over as many pages as it needs, from the first, and nothing of it is lost.
    QTest::newRow("Plain, a CV many pages long, No") << "Plain"
                                                     << "Tahoma"
                                                     << "Tahoma" << 7 << true << true;
}

void tst_WordExport::exportsTheShownPage() {
    QFETCH(QString, style);
    QFETCH(QString, font);
    QFETCH(QString, expectedFont);
    QFETCH(int, answer);
    QFETCH(bool, everyField);
    QFETCH(bool, longer);
    if (!m_bRealWriter)
        QSKIP("LibreOffice Writer with Python-UNO is not installed");
    const QString sCv = longer ? OutPath(QStringLiteral("long.cvp")) : kFull6;
    if (longer)
        QVERIFY(WriteLongCv(sCv));
    SetWordSettings(QStringLiteral("False"), QStringLiteral("True"));
    StartWindow();
    m_window->OpenRequested(sCv);
    auto* styles = Drive::Child<QComboBox>(m_window.get(), QStringLiteral("cmbStyles"));
    styles->setCurrentIndex(styles->findText(style));
    if (!font.isEmpty()) {
        auto* fonts = Drive::Child<QComboBox>(m_window.get(), QStringLiteral("cmbFonts"));
        fonts->setCurrentIndex(fonts->findText(font));
    }
    QVERIFY(ShowPreview(m_window.get()));
    QVERIFY(WordEnabled());
    const QString sShown = ShownText();

    Question question;
    AnswerQuestion(m_prompt, answer, &question);
    const QString sDoc = OutPath(QStringLiteral("cv.doc"));
    m_prompt->queueFile(sDoc);
    Drive::ClickToolbar(m_window.get(), QStringLiteral("ExportWord"));
    QCOMPARE(question.sCaption, QStringLiteral("Export as Word file"));
    QCOMPARE(question.sMessage, QStringLiteral("Open file in LibreOffice Writer after saving?"));
    QCOMPARE(m_prompt->fileRequests.size(), 1);
    QCOMPARE(m_prompt->fileRequests.first().filter,
             QStringLiteral("Word 97-2003 document (*.doc)|*.doc|Word document (*.docx)|*.docx|"
                            "OpenDocument text (*.odt)|*.odt|All Files (*.*)|*.*"));

    // Writer works in its own process: the window keeps running, shows it is busy and takes no
    // second export meanwhile, whatever tab the user visits.
    QVERIFY(m_window->IsWordExportRunning());
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
    QVERIFY(!WordEnabled());
    Tabs()->setCurrentIndex(2);
    Tabs()->setCurrentIndex(kPreviewTab);
    QVERIFY(!WordEnabled());
    m_window->WordExportRequested();
    QCOMPARE(m_prompt->fileRequests.size(), 1);
    PaintCounter paints;
    m_window->installEventFilter(&paints);
    int nTicks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this, [&] {
        ++nTicks;
        m_window->update();
    });
    ticker.start(20);
    QVERIFY(WaitForWord());
    ticker.stop();
    m_window->removeEventFilter(&paints);
    QVERIFY2(nTicks >= 5, qPrintable(QString::number(nTicks)));
    QVERIFY2(paints.nPaints >= 3, qPrintable(QString::number(paints.nPaints)));
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    QVERIFY(WordEnabled());
    QCOMPARE(m_prompt->texts(), QStringList());
    QCOMPARE(m_home->errorLogLines().filter(QStringLiteral("Word")), QStringList());
    // The copy of the page that Writer read is gone again.
    QCOMPARE(QDir(m_window->PreviewFolder()).entryList(QDir::Files),
             QStringList{QStringLiteral("cv.htm")});

    if (answer == Prompt::Yes) {
        QCOMPARE(m_launcher->launches.size(), 1);
        // Opened with the desktop's word processor, as the other exports open theirs.
        QCOMPARE(m_launcher->launches.first().kind, FakeLauncher::Launch::Open);
        QCOMPARE(m_launcher->launches.first().viewer, Launcher::Viewer::WordProcessor);
        QCOMPARE(m_launcher->launches.first().arguments, QStringList{sDoc});
    } else {
        QCOMPARE(m_launcher->launches.size(), 0);
    }

    // Every line of the page is in the document, and with it every field's text...
    QVERIFY(ReadAll(sDoc).startsWith("\xD0\xCF\x11\xE0")); // a Word 97 compound file
    const QString sText = ReadBack(sDoc, QStringLiteral("txt")).simplified();
    QVERIFY2(!sText.isEmpty(), "the document could not be read back");
    const QStringList lines = sShown.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY(lines.size() > 50);
    // Blanks aside: a gap the page makes with padding ("Work:...", "Home:...") is written into
    // the document as blanks.
    static const QRegularExpression blanks(QStringLiteral("\\s+"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    const QString sTextUnblanked = QString(sText).remove(blanks);
    for (const QString& sLine : lines)
        QVERIFY2(sTextUnblanked.contains(QString(sLine).remove(blanks), Qt::CaseInsensitive),
                 qPrintable(sLine));
    const QStringList fields = FieldTexts(sCv);
    QVERIFY(fields.size() > 80);
    for (const QString& sField : fields)
        QVERIFY2(!everyField || sText.contains(sField, Qt::CaseInsensitive), qPrintable(sField));
    // ...in a table, and in the font of the preview throughout.
    const QString sFlat = ReadBack(sDoc, QStringLiteral("fodt"));
    QVERIFY(sFlat.contains(QStringLiteral("<table:table ")));
    // The table spans the page between its margins, and no row breaks across two pages.
    static const QRegularExpression tableStyle(
        QStringLiteral("<style:style style:name=\"([^\"]+)\" style:family=\"table\"[^>]*>\\s*"
                       "<style:table-properties[^>]*style:rel-width=\"100%\""));
    QVERIFY(tableStyle.match(sFlat).hasMatch());
    static const QRegularExpression rowStyle(
        QStringLiteral("<style:style style:name=\"([^\"]+)\" style:family=\"table-row\"[^>]*>\\s*"
                       "<style:table-row-properties[^>]*fo:keep-together=\"always\""));
    QSet<QString> keptTogether;
    auto rowStyles = rowStyle.globalMatch(sFlat);
    while (rowStyles.hasNext())
        keptTogether.insert(rowStyles.next().captured(1));
    static const QRegularExpression row(
        QStringLiteral("<table:table-row(?: table:style-name=\"([^\"]*)\")?"));
    auto rows = row.globalMatch(sFlat);
    int nRows = 0;
    while (rows.hasNext()) {
        const QString sStyle = rows.next().captured(1);
        QVERIFY2(keptTogether.contains(sStyle), qPrintable(sStyle));
        ++nRows;
    }
    QVERIFY(nRows > 0);
    // The paragraph styles name the preview's font, and the text's own formatting (the
    // automatic styles) no other.
    QCOMPARE(FontsNamed(sFlat, QStringLiteral("office:styles"), QStringLiteral("paragraph")),
             QStringList{expectedFont});
    const QStringList direct =
        FontsNamed(sFlat, QStringLiteral("office:automatic-styles"), QString());
    QVERIFY2(direct.isEmpty() || direct == QStringList{expectedFont}, qPrintable(direct.join(',')));

    // The CV begins on the first page.
    ReadBack(sDoc, QStringLiteral("pdf"));
    const QString sFirstPage = QString::fromUtf8(
        Run(QStringLiteral("pdftotext"),
            {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
             ReadBackPath(sDoc, QStringLiteral("pdf")), QStringLiteral("-")}));
    QVERIFY(sFirstPage.contains(QStringLiteral("Alex Q. Sample"), Qt::CaseInsensitive));
    if (!longer)
        return;
    // Laid out, none of it is cut off at a page's foot: every line of the page is on the pages.
    const QString sPdf = ReadBackPath(sDoc, QStringLiteral("pdf"));
    const QString sInfo = QString::fromUtf8(Run(QStringLiteral("pdfinfo"), {sPdf}));
    static const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    const int nPages = pages.match(sInfo).captured(1).toInt();
    QVERIFY2(nPages > 3, qPrintable(sInfo));
    const QString sLaidOut =
        QString::fromUtf8(Run(QStringLiteral("pdftotext"), {sPdf, QStringLiteral("-")}))
            .simplified();
    for (const QString& sLine : lines)
        QVERIFY2(sLaidOut.contains(sLine.simplified(), Qt::CaseInsensitive), qPrintable(sLine));
}

void tst_WordExport::cancelledFileDialogStartsNothing() {
    SetWordSettings(QStringLiteral("False"), QStringLiteral("True"));
    StartWindow();
    QVERIFY(ShowPreview(m_window.get()));
    AnswerQuestion(m_prompt, 6);
    m_prompt->queueFile(QString());
    Drive::ClickToolbar(m_window.get(), QStringLiteral("ExportWord"));
    QVERIFY(!m_window->IsWordExportRunning());
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    QCOMPARE(QDir(m_home->tmpDir()).entryList(QDir::Files), QStringList());
    QCOMPARE(m_launcher->launches.size(), 0);
    QVERIFY(WordEnabled());
}

void tst_WordExport::writerMissingAtExportTime_data() {
    QTest::addColumn<QString>("missing");

    QTest::newRow("Writer, found at an earlier start and uninstalled since") << "writer";
    QTest::newRow("the shown page's file, removed from the preview folder") << "page";
}

void tst_WordExport::writerMissingAtExportTime() {
    QFETCH(QString, missing);
    SetWordSettings(QStringLiteral("False"), QStringLiteral("True"));
    if (missing == QLatin1String("writer"))
        UseSoffice(QStringLiteral("none"));
    StartWindow();
    QVERIFY(ShowPreview(m_window.get()));
    QVERIFY(WordEnabled());
    if (missing == QLatin1String("page"))
        QVERIFY(QFile::remove(m_window->PreviewFilePath()));
    AnswerQuestion(m_prompt, 6);
    const QString sDoc = OutPath(QStringLiteral("cv.doc"));
    m_prompt->queueFile(sDoc);
    m_prompt->queueAnswer(Prompt::OK);
    Drive::ClickToolbar(m_window.get(), QStringLiteral("ExportWord"));
    QVERIFY(WaitForWord());
    QCOMPARE(m_prompt->texts(), QStringList{QStringLiteral("Unable to create Word document. If "
                                                           "problems persists, please re-install "
                                                           "this program.")});
    QCOMPARE(LogLinesFor(QStringLiteral("CreateWordDoc")).size(), 1);
    QVERIFY(!QFileInfo::exists(sDoc));
    QCOMPARE(m_launcher->launches.size(), 0);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    // The button is there for the next try.
    QVERIFY(WordEnabled());
}

void tst_WordExport::closingTheWindowStopsWriter() {
    if (!m_bRealWriter)
        QSKIP("LibreOffice Writer with Python-UNO is not installed");
    SetWordSettings(QStringLiteral("False"), QStringLiteral("True"));
    StartWindow();
    m_window->OpenRequested(kFull6);
    QVERIFY(ShowPreview(m_window.get()));
    AnswerQuestion(m_prompt, 7);
    m_prompt->queueFile(OutPath(QStringLiteral("cv.doc")));
    Drive::ClickToolbar(m_window.get(), QStringLiteral("ExportWord"));
    QVERIFY(m_window->IsWordExportRunning());
    // Let Writer get going, then the window goes.
    QTest::qWait(300);
    m_window.reset();
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    // No Writer of the export is left: each runs on a profile in the private temporary folder.
    QVERIFY(WaitUntil(
        [&] {
            return Run(QStringLiteral("pgrep"), {QStringLiteral("-f"), m_home->runtimeDir()})
                .isEmpty();
        },
        10000));
}

void tst_WordExport::startUpTest_data() {
    QTest::addColumn<QString>("soffice");   // "none", "real", or what a stand-in answers
    QTest::addColumn<QString>("startTest"); // as stored before; null: missing
    QTest::addColumn<QString>("installed");
    QTest::addColumn<bool>("message");
    QTest::addColumn<QString>("startTestAfter");
    QTest::addColumn<QString>("installedAfter");
    QTest::addColumn<bool>("button"); // "ExportWord" on the Preview tab

    QTest::newRow("first start without Writer: told once, stored")
        << "none" << QString() << QString() << true << "False"
        << "False" << false;
    QTest::newRow("first start with Writer 5: counts as missing")
        << "LibreOffice 5.4.7.2 40(Build:2)" << QString() << QString() << true << "False"
        << "False" << false;
    QTest::newRow("first start with Writer 6: found")
        << "LibreOffice 6.0.7.3 00(Build:3)" << QString() << QString() << false << "False"
        << "True" << true;
    QTest::newRow("first start with the installed Writer: found")
        << "real" << QString() << QString() << false << "False"
        << "True" << true;
    QTest::newRow("the stored outcome is used without a test") << "none"
                                                               << "False"
                                                               << "True" << false << "False"
                                                               << "True" << true;
    QTest::newRow("a scheduled test runs again") << "none"
                                                 << "True"
                                                 << "True" << true << "False"
                                                 << "False" << false;
    QTest::newRow("an Installed never written runs the test whatever StartTest says")
        << "LibreOffice 7.4.7.2 40(Build:2)"
        << "False"
        << "yes" << false << "False"
        << "True" << true;
    QTest::newRow("an unreadable StartTest is logged and Word stays off")
        << "none"
        << "perhaps"
        << "True" << false << "perhaps"
        << "True" << false;
}

void tst_WordExport::startUpTest() {
    QFETCH(QString, soffice);
    QFETCH(QString, startTest);
    QFETCH(QString, installed);
    QFETCH(bool, message);
    QFETCH(QString, startTestAfter);
    QFETCH(QString, installedAfter);
    QFETCH(bool, button);
    if (soffice == QLatin1String("real") && FindSoffice().isEmpty())
        QSKIP("LibreOffice is not installed");
    SetWordSettings(startTest, installed);
    UseSoffice(soffice);
    if (message)
        m_prompt->queueAnswer(Prompt::OK);
    StartWindow();
    const QStringList expected =
        message ? QStringList{QStringLiteral("LibreOffice Writer 6 or newer does not appear to be "
                                             "installed. Export to Word will not be "
                                             "available.")}
                : QStringList();
    QCOMPARE(m_prompt->texts(), expected);
    QCOMPARE(WordSetting("StartTest"), startTestAfter);
    QCOMPARE(WordSetting("Installed"), installedAfter);
    QCOMPARE(LogLinesFor(QStringLiteral("WordSetup")).size(),
             startTest == QLatin1String("perhaps") ? 1 : 0);
    QVERIFY(!WordEnabled());
    QVERIFY(ShowPreview(m_window.get()));
    QCOMPARE(WordEnabled(), button);
}

void tst_WordExport::noWriterToldOnceOnly() {
    UseSoffice(QStringLiteral("none"));
    m_prompt->queueAnswer(Prompt::OK);
    StartWindow();
    QCOMPARE(m_prompt->texts().size(), 1);
    QVERIFY(m_window->close());
    m_window.reset();
    // The next start uses the stored outcome: no message.
    StartWindow();
    QCOMPARE(m_prompt->texts().size(), 1);
    QVERIFY(ShowPreview(m_window.get()));
    QVERIFY(!WordEnabled());
}

void tst_WordExport::startUpTestKeepsTheWindowRunning() {
    // A soffice that takes its time to answer.
    QVERIFY(WriteScript(m_binDir + QStringLiteral("/soffice"),
                        "sleep 2\necho 'LibreOffice 7.4.7.2 40(Build:2)'\n"));
    qputenv("PATH", m_binDir.toUtf8() + ":/usr/bin:/bin");
    m_window = std::make_unique<frmMain>();
    m_window->resize(1024, 768);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // The window is up and takes the user's work while the test waits for its answer.
    QVERIFY(m_window->IsWordTestRunning());
    QCOMPARE(WordSetting("Installed"), QStringLiteral("<missing>"));
    QVERIFY(ShowPreview(m_window.get()));
    QVERIFY(!WordEnabled());
    // Its end stores the outcome as ever and gives the Preview tab its button.
    QVERIFY(WaitUntil([&] { return !m_window->IsWordTestRunning(); }, kWriterTimeout));
    QCOMPARE(WordSetting("Installed"), QStringLiteral("True"));
    QCOMPARE(WordSetting("StartTest"), QStringLiteral("False"));
    QVERIFY(WordEnabled());
    QCOMPARE(m_prompt->texts(), QStringList());
    QCOMPARE(LogLinesFor(QStringLiteral("WordSetup")), QStringList());
}

void tst_WordExport::closingDuringTheStartUpTest() {
    const QString pidFile = m_home->path() + QStringLiteral("/soffice.pid");
    QVERIFY(WriteScript(m_binDir + QStringLiteral("/soffice"),
                        "echo $$ > '" + pidFile.toUtf8() + "'\nexec sleep 600\n"));
    qputenv("PATH", m_binDir.toUtf8() + ":/usr/bin:/bin");
    m_window = std::make_unique<frmMain>();
    QVERIFY(WaitUntil([&] { return QFileInfo(pidFile).size() > 0; }, 10000));
    QVERIFY(m_window->IsWordTestRunning());
    m_window.reset();
    // The test goes with the window, storing nothing: the next start tests again.
    const QString pid = QString::fromUtf8(ReadAll(pidFile)).trimmed();
    QVERIFY(WaitUntil([&] { return !QFileInfo::exists(QStringLiteral("/proc/") + pid); }, 5000) ||
            ReadAll(QStringLiteral("/proc/") + pid + QStringLiteral("/stat")).contains(") Z"));
    QCOMPARE(WordSetting("Installed"), QStringLiteral("<missing>"));
    QCOMPARE(m_prompt->texts(), QStringList());
}

void tst_WordExport::warmWriterOnThePreviewTab_data() {
    QTest::addColumn<bool>("exportedBefore"); // an earlier run stored a Word document
    QTest::newRow("a user who never exported Word: Writer from the first export on") << false;
    QTest::newRow("Word exported in an earlier run: Writer with the Preview tab") << true;
}

void tst_WordExport::warmWriterOnThePreviewTab() {
    QFETCH(bool, exportedBefore);
    if (!m_bRealWriter)
        QSKIP("LibreOffice Writer with Python-UNO is not installed");
    // Writer's own process, not its launcher; each with its command line.
    const auto writers = [&] {
        return QString::fromUtf8(Run(QStringLiteral("pgrep"),
                                     {QStringLiteral("-af"),
                                      QStringLiteral("soffice.bin.*") + m_home->runtimeDir()}))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    };
    SetWordSettings(QStringLiteral("False"), QStringLiteral("True"));
    if (exportedBefore)
        SaveSetting(SettingsAppName(), QStringLiteral("Word"), QStringLiteral("ExportedBefore"),
                    QStringLiteral("True"));
    StartWindow();
    m_window->OpenRequested(kFull6);
    // No Writer before the Preview tab is shown.
    QCOMPARE(m_window->WarmWriter(), nullptr);
    QVERIFY(ShowPreview(m_window.get()));
    if (!exportedBefore) {
        // Nor at it, for a user who never made a Word document.
        for (int i = 0; i < 3; ++i) {
            Tabs()->setCurrentIndex(2);
            Tabs()->setCurrentIndex(kPreviewTab);
        }
        QCOMPARE(m_window->WarmWriter(), nullptr);
        QTest::qWait(500);
        QVERIFY(writers().isEmpty());
        QCOMPARE(WordSetting("ExportedBefore"), QStringLiteral("<missing>"));
        // The first export starts it, uses it, and it stays.
        AnswerQuestion(m_prompt, 7);
        const QString sFirst = OutPath(QStringLiteral("first.doc"));
        m_prompt->queueFile(sFirst);
        Drive::ClickToolbar(m_window.get(), QStringLiteral("ExportWord"));
        QVERIFY(WaitForWord());
        QVERIFY(StoredDocumentIsComplete(sFirst).ok);
        QCOMPARE(WordSetting("ExportedBefore"), QStringLiteral("True"));
    }
    QVERIFY(m_window->WarmWriter());
    QVERIFY(m_window->WarmWriter()->IsRunning());
    const qint64 pid = m_window->WarmWriter()->ProcessId();
    // Coming back to the tab again and again keeps the one.
    for (int i = 0; i < 3; ++i) {
        Tabs()->setCurrentIndex(2);
        Tabs()->setCurrentIndex(kPreviewTab);
    }
    QCOMPARE(m_window->WarmWriter()->ProcessId(), pid);
    QVERIFY(WaitUntil([&] { return writers().size() == 1; }, 30000));

    for (int i = 0; i < 2; ++i) {
        AnswerQuestion(m_prompt, 7);
        const QString sDoc = OutPath(QStringLiteral("cv%1.doc").arg(i));
        m_prompt->queueFile(sDoc);
        Drive::ClickToolbar(m_window.get(), QStringLiteral("ExportWord"));
        // Writer restarts itself once on a fresh profile; those are the kept Writer's own.
        const QString sWarmPipe = QStringLiteral("name=") + m_window->WarmWriter()->PipeName();
        int nMost = 0;
        QTimer sampler;
        connect(&sampler, &QTimer::timeout, this, [&] {
            const QStringList running = writers();
            nMost = qMax(nMost, int(running.size() - running.filter(sWarmPipe).size()));
        });
        sampler.start(50);
        QVERIFY(WaitForWord());
        sampler.stop();
        QVERIFY(StoredDocumentIsComplete(sDoc).ok);
        // The export used the Writer that was running: no second one came.
        QCOMPARE(nMost, 0);
        QCOMPARE(m_window->WarmWriter()->ProcessId(), pid);
    }
    QCOMPARE(m_prompt->texts(), QStringList());
    QCOMPARE(QDir(m_home->runtimeDir()).entryList(QStringList{QStringLiteral("word-*")}),
             QStringList());

    // Closing the program stops it and removes every folder the Word export made.
    QVERIFY(m_window->close());
    m_window.reset();
    QVERIFY(WaitUntil([&] { return writers().isEmpty(); }, 10000));
    QCOMPARE(QDir(m_home->runtimeDir())
                 .entryList(QStringList{QStringLiteral("word-*"), QStringLiteral("lo-profile-*")},
                            QDir::AllEntries | QDir::Hidden),
             QStringList());
}

void tst_WordExport::storeFailureIsTold() {
    SetWordSettings(QStringLiteral("False"), QStringLiteral("True"));
    StartWindow();
    QVERIFY(ShowPreview(m_window.get()));
    AnswerQuestion(m_prompt, 6);
    // A folder removed after it was chosen (an unplugged drive, a deleted folder).
    const QString sDoc = OutPath(QStringLiteral("gone/cv.doc"));
    m_prompt->queueFile(sDoc);
    m_prompt->queueAnswer(Prompt::OK);
    Drive::ClickToolbar(m_window.get(), QStringLiteral("ExportWord"));
    QVERIFY(WaitForWord());
    QCOMPARE(m_prompt->texts(),
             QStringList{QStringLiteral("Unable to export as Word document. %1 could not be "
                                        "written: No such file or directory. Any earlier file of "
                                        "that name is kept as it was.")
                             .arg(sDoc)});
    QCOMPARE(LogLinesFor(QStringLiteral("WordExportRequested")).size(), 1);
    // Nothing is opened, and the button is there for the next try.
    QCOMPARE(m_launcher->launches.size(), 0);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    QVERIFY(WordEnabled());
}

void tst_WordExport::twoWindowsExportTheirOwnCV() {
    if (!m_bRealWriter)
        QSKIP("LibreOffice Writer with Python-UNO is not installed");
    SetWordSettings(QStringLiteral("False"), QStringLiteral("True"));
    const QString sBob = OutPath(QStringLiteral("bob.cvp"));
    QVERIFY(WriteRenamedCv(kFull6, sBob, QStringLiteral("Bob Other")));
    StartWindow();
    m_window->OpenRequested(kFull6);
    QVERIFY(ShowPreview(m_window.get()));
    // Bob's window shows its page after Alex's did.
    auto bob = std::make_unique<frmMain>();
    bob->show();
    QVERIFY(QTest::qWaitForWindowExposed(bob.get()));
    QVERIFY(WaitUntil([&] { return !bob->IsWordTestRunning(); }, kWriterTimeout));
    bob->OpenRequested(sBob);
    QVERIFY(ShowPreview(bob.get()));

    AnswerQuestion(m_prompt, 7);
    const QString sDoc = OutPath(QStringLiteral("alex.doc"));
    m_prompt->queueFile(sDoc);
    Drive::ClickToolbar(m_window.get(), QStringLiteral("ExportWord"));
    QVERIFY(WaitForWord());
    QCOMPARE(m_prompt->texts(), QStringList());
    const QString sText = ReadBack(sDoc, QStringLiteral("txt"));
    QVERIFY2(sText.contains(QStringLiteral("Alex Q. Sample")), qPrintable(sText.left(200)));
    QVERIFY(!sText.contains(QStringLiteral("Bob Other")));
    bob.reset();
}

QUILLO_WEB_TEST_MAIN(tst_WordExport)
#include "tst_word_export.moc"
