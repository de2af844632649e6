// The preview on the real main window: the style and font rules, when the page is made, sheet
// errors, and the page as the web view really shows and prints it.
#include "document/CCVDOM.h"
#include "platform/XmlDocument.h"
#include "preview/CBrowserView.h"
#include "preview/WebEngine.h"
#include "sections/CTextBox.h"
#include "shell/frmMain.h"
#include "tests/common/FakeLauncher.h"
#include "tests/common/MainWindowFixture.h"
#include "tests/common/TestFiles.h"
#include "tests/common/WebTest.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QWebEngineContextMenuRequest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <memory>

namespace {
constexpr int kLoadTimeout = 30000;
constexpr int kPreviewTab = 9;

QString Full6Path() {
    return QStringLiteral(QUILLO_TEST_DATA "/full6.cvp");
}

// The class of the page's first table: the font the page is drawn in.
QString FirstTableClass(const QByteArray& page) {
    static const QRegularExpression table(QStringLiteral("<table[^>]*\\bclass=\"([^\"]*)\""));
    return table.match(QString::fromUtf8(page)).captured(1);
}

// A sheet that writes the name in a table of the given class.
QString SheetWithTableClass(const QString& sClass) {
    return QStringLiteral("<xsl:stylesheet version=\"1.0\" "
                          "xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
                          "<xsl:output method=\"html\"/><xsl:template match=\"/\"><html><body>"
                          "<table class=\"%1\"><tr><td><xsl:value-of select=\"cv/personal/name\"/>"
                          "</td></tr></table></body></html></xsl:template></xsl:stylesheet>")
        .arg(sClass);
}

// Counts every menu that is shown.
class MenuWatch : public QObject {
public:
    int nShown = 0;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<QMenu*>(watched))
            ++nShown;
        return false;
    }
};

const char* const kNoTableSheet =
    "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
    "<xsl:output method=\"html\"/><xsl:template match=\"/\"><html><body><p>No table: "
    "<xsl:value-of select=\"cv/personal/name\"/></p></body></html></xsl:template>"
    "</xsl:stylesheet>";
} // namespace

class tst_Preview : public QObject, private MainWindowFixture {
    Q_OBJECT

private:
    QComboBox* Styles() const {
        return m_window->findChild<QComboBox*>(QStringLiteral("cmbStyles"));
    }
    QComboBox* Fonts() const { return m_window->findChild<QComboBox*>(QStringLiteral("cmbFonts")); }
    QTabWidget* Tabs() const {
        return m_window->findChild<QTabWidget*>(QStringLiteral("sstEditPages"));
    }
    QLineEdit* NameBox() const {
        return m_window->findChild<QLineEdit*>(QStringLiteral("txtPersonal_0"));
    }
    QString PreviewPath() const { return m_window->PreviewFilePath(); }
    QByteArray PreviewPage() const { return ReadAll(PreviewPath()); }

    // The user picks an entry of a toolbar list.
    static void Choose(QComboBox* list, const QString& sEntry) {
        const int nIndex = list->findText(sEntry);
        QVERIFY2(nIndex >= 0, qPrintable(sEntry));
        list->setCurrentIndex(nIndex);
    }
    void ShowTab(int nTab) { Tabs()->setCurrentIndex(nTab); }

    // Waits until the view has finished loading url after the spy's nBefore-th event.
    bool WaitForLoad(QSignalSpy& spy, qsizetype nBefore, const QUrl& url) {
        CBrowserView* browser = m_window->Browser();
        return WaitUntil(
            [&] {
                return spy.count() > nBefore && browser->HasView() && browser->View()->url() == url;
            },
            kLoadTimeout);
    }
    bool WaitForPreview(QSignalSpy& spy, qsizetype nBefore) {
        return WaitForLoad(spy, nBefore, QUrl::fromLocalFile(PreviewPath()));
    }
    QString ShownText() { return PageText(m_window->Browser()->View()->page(), kLoadTimeout); }

private slots:
    void init();
    void cleanup();

    void startShowsSimpleInTimesNewRoman();
    void styleBringsItsFont_data();
    void styleBringsItsFont();
    void styleOnAnEditTabMakesThePreview();
    void styleAfterChosenFontGivesTheStyleFont();
    void chosenFontSurvivesTabsAndEdits();
    void newAndOpenResetStyleAndFont_data();
    void newAndOpenResetStyleAndFont();
    void editingLeavesThePageUntilPreview();
    void sheetParseErrorShowsItsReason_data();
    void sheetParseErrorShowsItsReason();
    void unknownTableClassLeavesTheFont();
    void sheetWithoutTableIsStillShown();
    void unwritablePageIsLoggedAndStillShown();

    void engineWaitsForAPageToShow();
    void openedPageWaitsForThePreviewTab();
    void programLeavesTheEngineToItsPlugin();
    void rightClickShowsNoMenu();
    void pageShownContainsTheCV();
    void pageCannotRunScriptsOrReachTheNetwork();
    void linkClickGoesToTheDesktop_data();
    void linkClickGoesToTheDesktop();
    void printedFontIsTheLookAlike_data();
    void printedFontIsTheLookAlike();
};

void tst_Preview::init() {
    initFixture();
    m_window = std::make_unique<frmMain>();
    m_window->resize(1024, 768);
}

void tst_Preview::cleanup() {
    cleanupFixture();
}

void tst_Preview::startShowsSimpleInTimesNewRoman() {
    QCOMPARE(Styles()->currentText(), QStringLiteral("Simple"));
    QCOMPARE(Fonts()->currentText(), QStringLiteral("Times New Roman"));
    // The six styles, then Modern and Classic; the five fonts, then Calibri and Cambria.
    QCOMPARE(Styles()->count(), 8);
    QCOMPARE(Styles()->itemText(6), QStringLiteral("Modern"));
    QCOMPARE(Styles()->itemText(7), QStringLiteral("Classic"));
    QCOMPARE(Fonts()->count(), 7);
    QCOMPARE(Fonts()->itemText(5), QStringLiteral("Calibri"));
    QCOMPARE(Fonts()->itemText(6), QStringLiteral("Cambria"));
    // No preview yet: no font taken, the view on the blank page, no page written.
    QCOMPARE(m_window->CurrentFontName(), QString());
    QCOMPARE(m_window->Browser()->CurrentTarget(), QStringLiteral("about:blank"));
    QVERIFY(!QFile::exists(PreviewPath()));

    ShowTab(kPreviewTab);
    QCOMPARE(FirstTableClass(PreviewPage()), QStringLiteral("timesnewroman"));
    QCOMPARE(m_window->CurrentFontName(), QStringLiteral("Times New Roman"));
    QCOMPARE(m_window->Browser()->CurrentTarget(), PreviewPath());
}

void tst_Preview::styleBringsItsFont_data() {
    QTest::addColumn<QStringList>("styles");
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("tableClass");
    QTest::newRow("Elegant shows Garamond") << QStringList{"Elegant"} << "Garamond"
                                            << "garamond";
    QTest::newRow("Elegant then Grey1 shows Tahoma") << QStringList{"Elegant", "Grey1"} << "Tahoma"
                                                     << "tahoma";
    QTest::newRow("Plain shows Tahoma") << QStringList{"Plain"} << "Tahoma"
                                        << "tahoma";
    QTest::newRow("Grey2 shows Tahoma") << QStringList{"Grey2"} << "Tahoma"
                                        << "tahoma";
    QTest::newRow("Grey1 then Italics shows Times New Roman")
        << QStringList{"Grey1", "Italics"} << "Times New Roman"
        << "timesnewroman";
    QTest::newRow("Elegant then Simple shows Times New Roman")
        << QStringList{"Elegant", "Simple"} << "Times New Roman"
        << "timesnewroman";
}

void tst_Preview::styleBringsItsFont() {
    QFETCH(QStringList, styles);
    QFETCH(QString, font);
    QFETCH(QString, tableClass);
    ShowTab(kPreviewTab);
    for (const QString& sStyle : styles)
        Choose(Styles(), sStyle);
    QCOMPARE(Styles()->currentText(), styles.last());
    QCOMPARE(Fonts()->currentText(), font);
    QCOMPARE(m_window->CurrentFontName(), font);
    QCOMPARE(FirstTableClass(PreviewPage()), tableClass);
}

void tst_Preview::styleOnAnEditTabMakesThePreview() {
    // The lists sit on the toolbar: a choice on an edit tab makes the page too, and the tab stays.
    ShowTab(3);
    Choose(Styles(), QStringLiteral("Elegant"));
    QCOMPARE(Tabs()->currentIndex(), 3);
    QCOMPARE(FirstTableClass(PreviewPage()), QStringLiteral("garamond"));
    Choose(Fonts(), QStringLiteral("Arial"));
    QCOMPARE(FirstTableClass(PreviewPage()), QStringLiteral("arial"));
}

void tst_Preview::styleAfterChosenFontGivesTheStyleFont() {
    ShowTab(kPreviewTab);
    Choose(Fonts(), QStringLiteral("Verdana"));
    QCOMPARE(FirstTableClass(PreviewPage()), QStringLiteral("verdana"));
    Choose(Styles(), QStringLiteral("Italics"));
    QCOMPARE(Fonts()->currentText(), QStringLiteral("Times New Roman"));
    QCOMPARE(FirstTableClass(PreviewPage()), QStringLiteral("timesnewroman"));
    // The Italics headings keep their own font whatever the page's font.
    QVERIFY(PreviewPage().contains("head7"));
}

void tst_Preview::chosenFontSurvivesTabsAndEdits() {
    ShowTab(kPreviewTab);
    Choose(Fonts(), QStringLiteral("Verdana"));
    ShowTab(0);
    NameBox()->setFocus();
    QTest::keyClicks(NameBox(), QStringLiteral("Ada Lovelace"));
    ShowTab(2);
    ShowTab(kPreviewTab);
    const QByteArray page = PreviewPage();
    QCOMPARE(FirstTableClass(page), QStringLiteral("verdana"));
    QVERIFY(page.contains("Ada Lovelace"));
    QCOMPARE(Fonts()->currentText(), QStringLiteral("Verdana"));
    QCOMPARE(Styles()->currentText(), QStringLiteral("Simple"));
}

void tst_Preview::newAndOpenResetStyleAndFont_data() {
    QTest::addColumn<bool>("open");
    QTest::newRow("new project") << false;
    QTest::newRow("opened project") << true;
}

void tst_Preview::newAndOpenResetStyleAndFont() {
    QFETCH(bool, open);
    ShowTab(kPreviewTab);
    Choose(Styles(), QStringLiteral("Grey2"));
    Choose(Fonts(), QStringLiteral("Arial"));
    QCOMPARE(FirstTableClass(PreviewPage()), QStringLiteral("arial"));

    // The project keeps its look: the chosen style and font are changes it is asked about.
    m_prompt->queueAnswer(Prompt::No);
    if (open) {
        m_window->OpenRequested(Full6Path());
    } else {
        m_window->NewRequested();
    }
    QCOMPARE(Styles()->currentText(), QStringLiteral("Simple"));
    QCOMPARE(Fonts()->currentText(), QStringLiteral("Times New Roman"));
    // Open makes the preview itself; New does through the Preview tab that is showing.
    QCOMPARE(FirstTableClass(PreviewPage()), QStringLiteral("timesnewroman"));
    QCOMPARE(m_window->CurrentFontName(), QStringLiteral("Times New Roman"));
    QCOMPARE(PreviewPage().contains("Alex Q. Sample"), open);
    QCOMPARE(m_prompt->texts(), QStringList{QStringLiteral("Save changes to the CV project?")});
}

void tst_Preview::editingLeavesThePageUntilPreview() {
    ShowTab(kPreviewTab);
    const QByteArray before = PreviewPage();
    QVERIFY(!before.isEmpty());
    ShowTab(0);
    NameBox()->setFocus();
    QTest::keyClicks(NameBox(), QStringLiteral("Grace Hopper"));
    QVERIFY(m_window->IsChanged());
    QCOMPARE(PreviewPage(), before);
    ShowTab(kPreviewTab);
    QVERIFY(PreviewPage().contains("Grace Hopper"));
}

void tst_Preview::sheetParseErrorShowsItsReason_data() {
    QTest::addColumn<QString>("sheet");
    QTest::newRow("unclosed element") << QStringLiteral("<xsl:stylesheet version=\"1.0\">");
    QTest::newRow("empty slot") << QString();
}

void tst_Preview::sheetParseErrorShowsItsReason() {
    QFETCH(QString, sheet);
    CBrowserView* browser = m_window->Browser();
    QSignalSpy firstLoad(browser, &CBrowserView::DownloadComplete);
    ShowTab(kPreviewTab);
    QVERIFY(WaitForPreview(firstLoad, 0));
    const QByteArray before = PreviewPage();
    QSignalSpy loads(browser, &CBrowserView::DownloadComplete);

    m_window->m_preview.Renderer().SetSheetText(2, sheet);
    m_prompt->queueAnswer(Prompt::OK);
    Choose(Styles(), QStringLiteral("Elegant"));

    XmlDocument expected;
    QVERIFY(!expected.loadXML(sheet));
    QCOMPARE(m_prompt->texts(),
             QStringList{QStringLiteral("Error loading xslDoc: ") + expected.parseError().reason});
    QCOMPARE(m_prompt->messages.first().buttons, int(Prompt::OKOnly));
    QCOMPARE(m_prompt->messages.first().icon, int(Prompt::NoIcon));
    // The transformation then fails and is logged; the page stays as it was.
    QCOMPARE(PreviewPage(), before);
    const QStringList log = m_home->errorLogLines().filter(QStringLiteral("CreatePreview"));
    QCOMPARE(log.size(), 1);
    QVERIFY(log.first().contains(QStringLiteral("frmMain")));
    // Time for anything that should not happen to happen.
    WaitUntil([] { return false; }, 200);
    QCOMPARE(loads.count(), 0);
}

void tst_Preview::unknownTableClassLeavesTheFont() {
    ShowTab(kPreviewTab);
    Choose(Styles(), QStringLiteral("Elegant"));
    QCOMPARE(m_window->CurrentFontName(), QStringLiteral("Garamond"));
    m_window->m_preview.Renderer().SetSheetText(3,
                                                SheetWithTableClass(QStringLiteral("comicsans")));
    // The match is exact: a key in other letter case is not a font of the list either.
    m_window->m_preview.Renderer().SetSheetText(4, SheetWithTableClass(QStringLiteral("Tahoma")));
    for (const char* sStyle : {"Grey1", "Grey2"}) {
        Choose(Styles(), QLatin1String(sStyle));
        QCOMPARE(Fonts()->currentText(), QStringLiteral("Garamond"));
        QCOMPARE(m_window->CurrentFontName(), QStringLiteral("Garamond"));
    }
    QCOMPARE(FirstTableClass(PreviewPage()), QStringLiteral("Tahoma"));
}

void tst_Preview::sheetWithoutTableIsStillShown() {
    ShowTab(kPreviewTab);
    NameBox()->setText(QStringLiteral("Mary Somerville"));
    m_window->m_preview.Renderer().SetSheetText(0, QString::fromLatin1(kNoTableSheet));
    Choose(Styles(), QStringLiteral("Plain"));
    QVERIFY(PreviewPage().contains("No table: Mary Somerville"));
    QCOMPARE(Fonts()->currentText(), QStringLiteral("Times New Roman"));
    // A chosen font has no table to go to either.
    Choose(Fonts(), QStringLiteral("Arial"));
    QVERIFY(PreviewPage().contains("No table: Mary Somerville"));
    QVERIFY(m_prompt->messages.isEmpty());
    QVERIFY(m_home->errorLogLines().filter(QStringLiteral("CreatePreview")).isEmpty());
}

void tst_Preview::unwritablePageIsLoggedAndStillShown() {
    // A folder where the page should be: the page cannot be written.
    QVERIFY(QDir().mkpath(PreviewPath()));
    ShowTab(kPreviewTab);
    const QStringList log = m_home->errorLogLines();
    QCOMPARE(log.filter(QStringLiteral("TempSave")).size(), 1);
    QVERIFY(log.filter(QStringLiteral("CreatePreview")).isEmpty());
    QCOMPARE(m_window->Browser()->CurrentTarget(), PreviewPath());
    QVERIFY(m_prompt->messages.isEmpty());
}

void tst_Preview::engineWaitsForAPageToShow() {
    CBrowserView* browser = m_window->Browser();
    QSignalSpy loads(browser, &CBrowserView::DownloadComplete);
    // Loading the window asked for the blank page; the engine is not started for that.
    QVERIFY(!browser->HasView());
    QCOMPARE(browser->CurrentTarget(), QStringLiteral("about:blank"));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // Nor for the window being up and idle: typing in it never waits for the engine.
    WaitUntil([] { return false; }, 500);
    QVERIFY(!browser->HasView());
    QVERIFY(!m_window->findChild<QWebEngineView*>());
    QVERIFY(loads.isEmpty());
    // The Preview tab has a page to show: the engine starts for it and loads it.
    ShowTab(kPreviewTab);
    QVERIFY(WaitForPreview(loads, 0));
    QVERIFY(m_window->findChild<QWebEngineView*>());
}

// A project opened while an edit tab is up writes its page, and the engine waits for the Preview
// tab to show it: opening costs no more than the window does.
void tst_Preview::openedPageWaitsForThePreviewTab() {
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    CBrowserView* browser = m_window->Browser();
    QSignalSpy loads(browser, &CBrowserView::DownloadComplete);
    m_window->OpenRequested(Full6Path());
    QVERIFY(m_prompt->messages.isEmpty());
    QCOMPARE(browser->CurrentTarget(), PreviewPath());
    QVERIFY(PreviewPage().contains("Alex Q. Sample"));
    // Time for anything that should not happen to happen.
    WaitUntil([] { return false; }, 300);
    QVERIFY(!browser->HasView());
    QVERIFY(!m_window->findChild<QWebEngineView*>());
    QVERIFY(loads.isEmpty());
    ShowTab(kPreviewTab);
    QVERIFY(WaitForPreview(loads, 0));
    QVERIFY(ShownText().contains(QStringLiteral("Alex Q. Sample")));
}

// The program itself needs no part of the engine to start: only the plugin links it, and a
// shown page brings the plugin in.
void tst_Preview::programLeavesTheEngineToItsPlugin() {
    const QString sReadelf = QStandardPaths::findExecutable(QStringLiteral("readelf"));
    if (sReadelf.isEmpty())
        QSKIP("readelf is not installed");
    auto needed = [&](const QString& sFile) {
        QProcess readelf;
        readelf.start(sReadelf, {QStringLiteral("-d"), sFile});
        readelf.waitForFinished(30000);
        return QString::fromLatin1(readelf.readAllStandardOutput());
    };
    const QString sProgram = needed(QStringLiteral(QUILLO_BINARY_DIR "/quillocv"));
    QVERIFY2(sProgram.contains(QLatin1String("libQt6Widgets")), qPrintable(sProgram));
    QVERIFY2(!sProgram.contains(QLatin1String("WebEngine")), qPrintable(sProgram));
    QVERIFY(needed(QStringLiteral(QUILLO_BINARY_DIR "/libquillo_web.so"))
                .contains(QLatin1String("libQt6WebEngineCore")));

    QSignalSpy loads(m_window->Browser(), &CBrowserView::DownloadComplete);
    ShowTab(kPreviewTab);
    QVERIFY(WaitForPreview(loads, 0));
    QVERIFY(WebIfLoaded());
    QVERIFY(m_window->Browser()->Page());
    QCOMPARE(Web()->PageOf(m_window->Browser()->ViewWidget()), m_window->Browser()->Page());
}

void tst_Preview::rightClickShowsNoMenu() {
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QSignalSpy loads(m_window->Browser(), &CBrowserView::DownloadComplete);
    ShowTab(kPreviewTab);
    QVERIFY(WaitForPreview(loads, 0));
    QWebEngineView* view = m_window->Browser()->View();
    MenuWatch menus;
    qApp->installEventFilter(&menus);

    QWidget* target = view->focusProxy() ? view->focusProxy() : view;
    const QPoint point = target->rect().center();
    QTest::mouseClick(target, Qt::RightButton, Qt::NoModifier, point);
    // The page did get the request; it is the view that refuses to show a menu for it.
    QVERIFY(WaitUntil([&] { return view->lastContextMenuRequest() != nullptr; }, kLoadTimeout));
    // Time for anything that should not happen to happen.
    WaitUntil([] { return false; }, 300);
    qApp->removeEventFilter(&menus);
    QCOMPARE(menus.nShown, 0);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

void tst_Preview::pageShownContainsTheCV() {
    QSignalSpy loads(m_window->Browser(), &CBrowserView::DownloadComplete);
    m_window->OpenRequested(Full6Path());
    // The page opening wrote waits for its tab.
    ShowTab(kPreviewTab);
    QVERIFY(WaitForPreview(loads, 0));
    const QString sText = ShownText();
    // Text from the top, the middle and the end of the page, with characters beyond ASCII and
    // ones that HTML must escape.
    for (const char* sPart :
         {"Alex Q. Sample", "University of Zürich", "Head of engineering", "Referee Number 6",
          "Cooking: Café-style breakfasts", "Test design <unit/integration>",
          "References are available on request."})
        QVERIFY2(sText.contains(QString::fromUtf8(sPart)), sPart);

    // A second preview from the same file name shows the new content, not a cached page.
    const qsizetype nBefore = loads.count();
    Choose(Styles(), QStringLiteral("Italics"));
    QVERIFY(WaitForPreview(loads, nBefore));
    QVERIFY(ShownText().contains(QStringLiteral("Curriculum Vitae of")));
}

void tst_Preview::pageCannotRunScriptsOrReachTheNetwork() {
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    int nConnections = 0;
    connect(&server, &QTcpServer::newConnection, this, [&] {
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            ++nConnections;
            socket->abort();
            socket->deleteLater();
        }
    });
    const QString sRemote = QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort());
    const QString sPage = m_home->tmpDir() + QStringLiteral("/remote.htm");
    QFile file(sPage);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("<html><head><title>still</title>"
                              "<link rel=\"stylesheet\" href=\"%1/a.css\"></head><body>"
                              "<script>document.title = 'ran';</script>"
                              "<img src=\"%1/b.png\"><iframe src=\"%1/c.htm\"></iframe>"
                              "</body></html>")
                   .arg(sRemote)
                   .toUtf8());
    file.close();

    CBrowserView* browser = m_window->Browser();
    QSignalSpy loads(browser, &CBrowserView::DownloadComplete);
    ShowTab(kPreviewTab);
    browser->Navigate(sPage);
    QVERIFY(WaitForLoad(loads, 0, QUrl::fromLocalFile(sPage)));
    // Time for anything that should not happen to happen.
    WaitUntil([] { return false; }, 500);
    QCOMPARE(browser->View()->title(), QStringLiteral("still"));
    QCOMPARE(nConnections, 0);
}

void tst_Preview::linkClickGoesToTheDesktop_data() {
    QTest::addColumn<QString>("href");
    QTest::addColumn<bool>("handed"); // to the desktop's program for it
    QTest::newRow("an e-mail address") << "mailto:pat@example.org" << true;
    QTest::newRow("a web address") << "https://example.org/cv" << true;
    QTest::newRow("a plain web address") << "http://www.example.org/" << true;
    QTest::newRow("another local file is not shown") << "file:///etc/hostname" << false;
    QTest::newRow("a page beside it is not shown") << "other.htm" << false;
}

// A click on a link of the CV never takes the preview away from the CV: an e-mail or web
// address goes to the user's own program, anything else is ignored.
void tst_Preview::linkClickGoesToTheDesktop() {
    QFETCH(QString, href);
    QFETCH(bool, handed);
    FakeLauncher* launcher = FakeLauncher::Install();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    const QString sPage = m_home->tmpDir() + QStringLiteral("/link.htm");
    QVERIFY(WriteAll(sPage, QStringLiteral("<html><body style=\"margin:0\"><a href=\"%1\" "
                                           "style=\"display:block;height:2000px\">link</a>"
                                           "</body></html>")
                                .arg(href)
                                .toUtf8()));
    CBrowserView* browser = m_window->Browser();
    ShowTab(kPreviewTab);
    QSignalSpy loads(browser, &CBrowserView::DownloadComplete);
    browser->Navigate(sPage);
    QVERIFY(WaitForLoad(loads, 0, QUrl::fromLocalFile(sPage)));
    QWebEngineView* view = browser->View();
    // The widget that takes the view's input comes once the page is drawn.
    QVERIFY(WaitUntil([&] { return view->focusProxy() != nullptr; }, kLoadTimeout));
    QWidget* target = view->focusProxy();
    auto click = [&] {
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
    };
    click();
    if (handed) {
        // A loaded machine may take the first click before the page is ready for input.
        QElapsedTimer waited;
        waited.start();
        while (!WaitUntil([&] { return !launcher->links.isEmpty(); }, 1000) &&
               waited.elapsed() < kLoadTimeout)
            click();
    } else {
        WaitUntil([] { return false; }, 500); // time for what should not happen
    }
    QCOMPARE(launcher->links.isEmpty(), !handed);
    for (const QUrl& link : launcher->links)
        QCOMPARE(link, QUrl(href));
    QCOMPARE(view->url(), QUrl::fromLocalFile(sPage));
    QVERIFY(PageText(view->page(), kLoadTimeout).contains(QStringLiteral("link")));
    Launcher::SetBackend(nullptr);
}

void tst_Preview::printedFontIsTheLookAlike_data() {
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("face");
    QTest::newRow("Arial as Liberation Sans") << "Arial"
                                              << "LiberationSans";
    QTest::newRow("Garamond as EB Garamond") << "Garamond"
                                             << "EBGaramond";
    // Wine's bold Tahoma holds regular outlines; bold Tahoma text is drawn in DejaVu Sans Bold.
    QTest::newRow("Tahoma as Wine's Tahoma, bold as DejaVu Sans") << "Tahoma"
                                                                  << "Tahoma|DejaVuSans";
    QTest::newRow("Times New Roman as Liberation Serif") << "Times New Roman"
                                                         << "LiberationSerif";
    QTest::newRow("Verdana as DejaVu Sans") << "Verdana"
                                            << "DejaVuSans";
}

void tst_Preview::printedFontIsTheLookAlike() {
    QFETCH(QString, font);
    QFETCH(QString, face);
    QSignalSpy loads(m_window->Browser(), &CBrowserView::DownloadComplete);
    m_window->OpenRequested(Full6Path());
    ShowTab(kPreviewTab);
    QVERIFY(WaitForPreview(loads, 0));
    // Choosing the font the page already has changes nothing; start from another one.
    Choose(Fonts(),
           font == QLatin1String("Arial") ? QStringLiteral("Verdana") : QStringLiteral("Arial"));
    qsizetype nBefore = loads.count();
    Choose(Fonts(), font);
    QVERIFY(WaitForPreview(loads, nBefore));

    QWebEngineView* view = m_window->Browser()->View();
    QSignalSpy printed(view, &QWebEngineView::pdfPrintingFinished);
    const QString sPdf = m_home->tmpDir() + QStringLiteral("/preview.pdf");
    view->printToPdf(sPdf);
    QVERIFY(WaitUntil([&] { return printed.count() > 0; }, kLoadTimeout));
    QVERIFY(printed.first().at(1).toBool());

    // Every face the PDF embeds (subset prefix and style dropped) is the look-alike.
    // (A CFF font such as EB Garamond is embedded as a Type 3 font: named by its descriptor.)
    static const QRegularExpression baseFont(
        QStringLiteral("/(?:BaseFont|FontName)\\s*/(?:[A-Z]{6}\\+)?([^\\s/<>\\[\\]-]+)"));
    QSet<QString> faces;
    auto matches = baseFont.globalMatch(QString::fromLatin1(ReadAll(sPdf)));
    while (matches.hasNext())
        faces.insert(matches.next().captured(1).section(QLatin1Char(','), 0, 0));
    QVERIFY2(!faces.isEmpty(), "no fonts found in the PDF");
    const QRegularExpression expected(face);
    for (const QString& sFace : faces)
        QVERIFY2(expected.match(sFace).hasMatch(),
                 qPrintable(QStringList(faces.values()).join(", ")));
}

QUILLO_WEB_TEST_MAIN(tst_Preview)
#include "tst_preview.moc"
