// The Help menu on the real main window: the help by F1, menu item and toolbar button, the About
// and Contact windows, and the help windows closing with the main window's close request.
#include "dialogs/HtmlHelp.h"
#include "dialogs/frmAbout.h"
#include "dialogs/frmEmail.h"
#include "dialogs/frmHelp.h"
#include "export/WordFormats.h"
#include "shell/frmMain.h"
#include "tests/common/HelpWindows.h"
#include "tests/common/MainWindowDriver.h"
#include "tests/common/MainWindowFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QTextTable>
#include <QToolBar>
#include <cmath>
#include <memory>

namespace {
// The text of one help page as its reader sees it.
QString HelpPageText(const QString& sPage) {
    QFile source(QStringLiteral(QUILLO_SOURCE_DIR "/dialogs/help/") + sPage);
    if (!source.open(QIODevice::ReadOnly))
        return QString();
    return QTextDocumentFragment::fromHtml(QString::fromUtf8(source.readAll())).toPlainText();
}

QStringList HelpPages() {
    return QDir(QStringLiteral(QUILLO_SOURCE_DIR "/dialogs/help"))
        .entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

// The labels of a dialog filter ("Label (*.a)|*.a|All Files (*.*)|*.*"), without All Files.
QStringList FilterLabels(const QString& sFilter) {
    QStringList labels;
    const QStringList parts = sFilter.split(QLatin1Char('|'));
    for (int i = 0; i + 1 < parts.size(); i += 2)
        if (!parts[i].startsWith(QLatin1String("All Files")))
            labels << parts[i];
    return labels;
}

const QString kCloseQuestion = QStringLiteral("Do you want to save the changes to the CV Project?");
} // namespace

class tst_Help : public QObject, private MainWindowFixture {
    Q_OBJECT

private:
    bool m_bCopiedHelp = false;

    void Start();
    // Opens the help the way the row names: "F1", "menu" or "toolbar".
    void AskForHelp(const QString& sWay);

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void everyWayOpensTheFirstPage_data();
    void everyWayOpensTheFirstPage();
    void askingAgainBringsTheOneWindowBackAtTheFirstPage();
    void closeRequestClosesTheHelp_data();
    void closeRequestClosesTheHelp();
    void aMissingHelpFileShowsTheViewersMessage();
    void aboutIsOneModelessWindow();
    void contactShowsWithTheFocusOnOKAndComesBack();
    void helpNamesTheCommandsAsTheWindowShowsThem_data();
    void helpNamesTheCommandsAsTheWindowShowsThem();
    void pagesReadUnderLightAndDarkPalettes_data();
    void pagesReadUnderLightAndDarkPalettes();
    void helpNamesTheFileTypesTheDialogsShow_data();
    void helpNamesTheFileTypesTheDialogsShow();
    void helpQuotesNoFileTypeTheProgramLacks();
    void helpTellsTheEndingsTheProgramAdds();
};

void tst_Help::initTestCase() {
    // The program looks for its help file beside itself; the build puts it beside the program.
    QVERIFY2(QFile::exists(kBuiltHelpFile), qPrintable(kBuiltHelpFile));
    if (!QFile::exists(HelpFilePath())) {
        QVERIFY(QFile::copy(kBuiltHelpFile, HelpFilePath()));
        m_bCopiedHelp = true;
    }
}

void tst_Help::cleanupTestCase() {
    if (m_bCopiedHelp)
        QFile::remove(HelpFilePath());
}

void tst_Help::init() {
    // Word counts as tested already, so no start-up test runs.
    initFixture(Word::TestedAbsent);
    Start();
}

void tst_Help::cleanup() {
    HtmlHelp_CloseAll();
    m_window.reset();
    delete frmAbout::Instance();
    delete frmEmail::Instance();
    cleanupFixture();
}

void tst_Help::Start() {
    m_window = new frmMain;
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.data()));
}

void tst_Help::AskForHelp(const QString& sWay) {
    if (sWay == QLatin1String("F1")) {
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.data()));
        Drive::PressKeys(m_window, QKeySequence(Qt::Key_F1));
    } else if (sWay == QLatin1String("menu")) {
        Drive::ChooseMenu(m_window, QStringLiteral("mnuHelpContents"));
    } else {
        Drive::ClickToolbar(m_window, QStringLiteral("Help"));
    }
}

void tst_Help::everyWayOpensTheFirstPage_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("F1") << "F1";
    QTest::newRow("Help > Quillo CV - Resume Help") << "menu";
    QTest::newRow("the toolbar's Help button") << "toolbar";
}

void tst_Help::everyWayOpensTheFirstPage() {
    QFETCH(QString, way);
    AskForHelp(way);
    QTRY_COMPARE(OpenHelpWindows().size(), 1);
    frmHelp* help = OpenHelpWindows().first();
    QCOMPARE(help->HelpFile(), QFileInfo(HelpFilePath()).absoluteFilePath());
    QCOMPARE(help->CurrentPage(), help->FirstPage());
    QVERIFY(help->CurrentPage().path().endsWith(QLatin1String("/index.html")));
    // The help has no owner: the main window stays usable beside it.
    QVERIFY(!help->parentWidget());
    QVERIFY(!help->isModal());
    QCOMPARE(m_prompt->texts(), QStringList());
}

void tst_Help::askingAgainBringsTheOneWindowBackAtTheFirstPage() {
    AskForHelp(QStringLiteral("menu"));
    QTRY_COMPARE(OpenHelpWindows().size(), 1);
    frmHelp* help = OpenHelpWindows().first();
    auto* contents = help->findChild<QListWidget*>(QStringLiteral("lstContents"));
    QVERIFY(contents && contents->count() > 3);
    // The user reads another page, then asks for help again another way.
    const auto readAnotherPage = [&] {
        QTest::mouseClick(contents->viewport(), Qt::LeftButton, {},
                          contents->visualItemRect(contents->item(3)).center());
        QVERIFY(help->CurrentPage() != help->FirstPage());
    };
    for (const char* sWay : {"toolbar", "F1", "menu"}) {
        readAnotherPage();
        AskForHelp(QLatin1String(sWay));
        QCOMPARE(OpenHelpWindows(), QList<frmHelp*>{help});
        QTRY_COMPARE(help->CurrentPage(), help->FirstPage());
    }
}

void tst_Help::closeRequestClosesTheHelp_data() {
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("answer"); // to the close question; 0: none is asked
    QTest::addColumn<bool>("closes");
    QTest::newRow("no changes: the window closes") << false << 0 << true;
    QTest::newRow("changes, No: the window closes") << true << int(Prompt::No) << true;
    QTest::newRow("changes, Cancel: the window stays") << true << int(Prompt::Cancel) << false;
}

void tst_Help::closeRequestClosesTheHelp() {
    QFETCH(bool, changed);
    QFETCH(int, answer);
    QFETCH(bool, closes);
    AskForHelp(QStringLiteral("menu"));
    QTRY_COMPARE(OpenHelpWindows().size(), 1);
    QPointer<frmHelp> help = OpenHelpWindows().first();
    if (changed)
        Drive::TypeInto(m_window, QStringLiteral("txtPersonal_0"), QStringLiteral("Anna"));
    if (answer)
        m_prompt->queueAnswer(answer);

    QCOMPARE(m_window->close(), closes);
    QCOMPARE(m_prompt->texts(), changed ? QStringList{kCloseQuestion} : QStringList());
    QTRY_VERIFY(help.isNull() || !help->isVisible());
    QCOMPARE(OpenHelpWindows().size(), 0);
    QCOMPARE(m_window->isVisible(), !closes);
    if (!closes) {
        // The help opens again as before.
        AskForHelp(QStringLiteral("F1"));
        QTRY_COMPARE(OpenHelpWindows().size(), 1);
    }
}

void tst_Help::aMissingHelpFileShowsTheViewersMessage() {
    const QString sPath = HelpFilePath();
    const QString sAside = sPath + QStringLiteral(".aside");
    QVERIFY(QFile::rename(sPath, sAside));
    m_prompt->queueAnswer(Prompt::OK);
    AskForHelp(QStringLiteral("menu"));
    QVERIFY(QFile::rename(sAside, sPath));
    QCOMPARE(m_prompt->texts(), QStringList{HtmlHelp_CannotOpenText(sPath)});
    QCOMPARE(OpenHelpWindows().size(), 0);
    // With no help open, the close request has nothing to close and asks nothing.
    QVERIFY(m_window->close());
    QCOMPARE(m_prompt->texts().size(), 1);
}

void tst_Help::aboutIsOneModelessWindow() {
    Drive::ChooseMenu(m_window, QStringLiteral("mnuHelpAbout"));
    QPointer<frmAbout> about = frmAbout::Instance();
    QVERIFY(about);
    QTRY_VERIFY(about->isVisible());
    QCOMPARE(about->windowTitle(), QStringLiteral("About Quillo CV - Resume"));
    QVERIFY(!about->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // The main window stays usable while About shows.
    Drive::TypeInto(m_window, QStringLiteral("txtPersonal_0"), QStringLiteral("Anna"));
    QVERIFY(m_window->IsChanged());

    Drive::ChooseMenu(m_window, QStringLiteral("mnuHelpAbout"));
    QCOMPARE(frmAbout::Instance(), about.data());
    int nAbout = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        nAbout += qobject_cast<frmAbout*>(widget) && widget->isVisible() ? 1 : 0;
    QCOMPARE(nAbout, 1);

    QTest::mouseClick(about->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    QTRY_VERIFY(about.isNull());
    QCOMPARE(m_prompt->dialogNames, QStringList());
}

void tst_Help::contactShowsWithTheFocusOnOKAndComesBack() {
    Drive::ChooseMenu(m_window, QStringLiteral("mnuContactUs"));
    QPointer<frmEmail> contact = frmEmail::Instance();
    QVERIFY(contact);
    QTRY_VERIFY(contact->isVisible());
    QCOMPARE(contact->windowTitle(), QStringLiteral("Contact Us"));
    QVERIFY(!contact->isModal());
    auto* ok = contact->findChild<QPushButton*>(QStringLiteral("cmdOK"));
    QVERIFY(QTest::qWaitForWindowActive(contact.data()));
    QTRY_COMPARE(contact->focusWidget(), ok);

    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(contact);
    QVERIFY(!contact->isVisible());
    Drive::ChooseMenu(m_window, QStringLiteral("mnuContactUs"));
    QCOMPARE(frmEmail::Instance(), contact.data());
    QTRY_VERIFY(contact->isVisible());
    QCOMPARE(m_prompt->dialogNames, QStringList());
}

void tst_Help::helpNamesTheCommandsAsTheWindowShowsThem_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("bar");    // "tlbMain": the buttons' tool tips; else a menu's entries
    QTest::addColumn<QString>("prefix"); // only the buttons whose key starts so
    QTest::newRow("Exporting: every export button") << "export.html"
                                                    << "tlbMain"
                                                    << "Export";
    QTest::newRow("Shortcuts: the File menu") << "keys.html"
                                              << "mnuFile"
                                              << "";
    QTest::newRow("Shortcuts: the Edit menu") << "keys.html"
                                              << "mnEdit"
                                              << "";
    QTest::newRow("Shortcuts: the Help menu") << "keys.html"
                                              << "mnuHelp"
                                              << "";
}

void tst_Help::helpNamesTheCommandsAsTheWindowShowsThem() {
    QFETCH(QString, page);
    QFETCH(QString, bar);
    QFETCH(QString, prefix);
    AskForHelp(QStringLiteral("menu"));
    QTRY_COMPARE(OpenHelpWindows().size(), 1);
    const QString sRoot = OpenHelpWindows().first()->FirstPage().path().section('/', 0, -2);
    QFile source(QLatin1Char(':') + sRoot + QLatin1Char('/') + page);
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QString sText =
        QTextDocumentFragment::fromHtml(QString::fromUtf8(source.readAll())).toPlainText();

    QStringList names;
    if (bar == QLatin1String("tlbMain")) {
        const auto* toolbar = m_window->findChild<QToolBar*>(bar);
        QVERIFY(toolbar);
        for (const QAction* button : toolbar->actions())
            if (button->objectName().startsWith(prefix))
                names << button->toolTip();
    } else {
        const auto* menu = m_window->menuBar()->findChild<QMenu*>(bar);
        QVERIFY(menu);
        for (const QAction* entry : menu->actions())
            if (!entry->isSeparator()) {
                names << QString(entry->text()).remove(QLatin1Char('&'));
                // Every key of the entry, the further ones too.
                for (const QKeySequence& keys : entry->shortcuts())
                    names << keys.toString(QKeySequence::PortableText);
            }
    }
    QVERIFY(!names.isEmpty());
    for (const QString& sName : std::as_const(names))
        QVERIFY2(sText.contains(sName), qPrintable(page + " does not name " + sName));
}

namespace {
// The contrast of two colours as the accessibility guidelines measure it (1 to 21).
double Luminance(const QColor& colour) {
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}
double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Every piece of text of the page with the colour it is drawn in and the colour behind it; the
// least contrast found, with the text that has it.
std::pair<double, QString> LeastContrast(const QTextBrowser* page) {
    const QPalette palette = page->palette();
    std::pair<double, QString> least{21.0, QString()};
    for (QTextBlock block = page->document()->begin(); block.isValid(); block = block.next()) {
        QColor back = palette.color(QPalette::Base);
        QTextCursor cursor(block);
        if (QTextTable* table = cursor.currentTable()) {
            const QBrush cell = table->cellAt(cursor).format().background();
            if (cell.style() != Qt::NoBrush)
                back = cell.color();
        }
        if (block.blockFormat().background().style() != Qt::NoBrush)
            back = block.blockFormat().background().color();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.text().trimmed().isEmpty())
                continue;
            const QTextCharFormat format = fragment.charFormat();
            const QColor fore = format.foreground().style() != Qt::NoBrush
                                    ? format.foreground().color()
                                    : palette.color(QPalette::Text);
            const QColor behind =
                format.background().style() != Qt::NoBrush ? format.background().color() : back;
            const double contrast = Contrast(fore, behind);
            if (contrast < least.first)
                least = {contrast,
                         fragment.text() + " (" + fore.name() + " on " + behind.name() + ")"};
        }
    }
    return least;
}

QPalette DarkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    dark.setColor(QPalette::WindowText, QColor(0xe0, 0xe0, 0xe0));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::AlternateBase, QColor(0x33, 0x33, 0x38));
    dark.setColor(QPalette::Text, QColor(0xe6, 0xe6, 0xe6));
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::ButtonText, QColor(0xe0, 0xe0, 0xe0));
    dark.setColor(QPalette::Link, QColor(0x8a, 0xb4, 0xf8));
    dark.setColor(QPalette::Highlight, QColor(0x3d, 0x6e, 0xb4));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    return dark;
}
} // namespace

void tst_Help::pagesReadUnderLightAndDarkPalettes_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light palette") << false;
    QTest::newRow("dark palette") << true;
}

// Every page, under the palette of a light theme and of a dark one: each piece of text stands
// out from what is behind it at 4.5 : 1 or more.
void tst_Help::pagesReadUnderLightAndDarkPalettes() {
    QFETCH(bool, dark);
    const QPalette before = QApplication::palette();
    QApplication::setPalette(dark ? DarkPalette() : QApplication::style()->standardPalette());
    AskForHelp(QStringLiteral("menu"));
    QTRY_COMPARE(OpenHelpWindows().size(), 1);
    frmHelp* help = OpenHelpWindows().first();
    auto* contents = help->findChild<QListWidget*>(QStringLiteral("lstContents"));
    auto* page = help->findChild<QTextBrowser*>(QStringLiteral("txtHelpPage"));
    QVERIFY(contents && page);
    QCOMPARE(page->palette().color(QPalette::Base).lightness() < 128, dark);
    for (int nRow = 0; nRow < contents->count(); ++nRow) {
        contents->setCurrentRow(nRow);
        QTRY_VERIFY(!page->document()->isEmpty());
        const auto least = LeastContrast(page);
        QVERIFY2(least.first >= 4.5, qPrintable(QStringLiteral("%1: %2 has contrast %3")
                                                    .arg(contents->item(nRow)->text(), least.second)
                                                    .arg(least.first)));
    }
    help->close();
    QApplication::setPalette(before);
}

void tst_Help::helpNamesTheFileTypesTheDialogsShow_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("command"); // the window's command that opens the file dialog
    QTest::newRow("Exporting: the Web page") << "export.html"
                                             << "web";
    QTest::newRow("Exporting: plain text") << "export.html"
                                           << "text";
    QTest::newRow("Exporting: the Word formats") << "export.html"
                                                 << "word";
    QTest::newRow("Exporting: PDF") << "export.html"
                                    << "pdf";
    QTest::newRow("CV projects: Save As") << "projects.html"
                                          << "save as";
    QTest::newRow("JSON Resume: import") << "jsonresume.html"
                                         << "import";
    QTest::newRow("JSON Resume: export") << "jsonresume.html"
                                         << "export";
}

void tst_Help::helpNamesTheFileTypesTheDialogsShow() {
    QFETCH(QString, page);
    QFETCH(QString, command);
    // The dialog the command shows, cancelled; the "open it after saving?" window answered No.
    static const QStringList exports = {QStringLiteral("web"), QStringLiteral("text"),
                                        QStringLiteral("word"), QStringLiteral("pdf")};
    if (exports.contains(command))
        m_prompt->queueDialog(
            [](QObject*, const std::function<int()>&) { return int(Prompt::No); });
    m_prompt->queueFile(QString());
    if (command == QLatin1String("web"))
        m_window->WebExportRequested();
    else if (command == QLatin1String("text"))
        m_window->NotepadExportRequested();
    else if (command == QLatin1String("word"))
        m_window->WordExportRequested();
    else if (command == QLatin1String("pdf"))
        m_window->PdfExportRequested();
    else if (command == QLatin1String("save as"))
        m_window->SaveFileAs();
    else if (command == QLatin1String("import"))
        m_window->ImportJsonResumeRequested();
    else
        m_window->ExportJsonResumeRequested();
    QCOMPARE(m_prompt->fileRequests.size(), 1);
    const QString sText = HelpPageText(page);
    QVERIFY(!sText.isEmpty());
    const QStringList labels = FilterLabels(m_prompt->fileRequests.first().filter);
    QVERIFY(!labels.isEmpty());
    for (const QString& sLabel : labels)
        QVERIFY2(sText.contains(QLatin1Char('"') + sLabel),
                 qPrintable(page + " does not name \"" + sLabel + "\""));
}

void tst_Help::helpQuotesNoFileTypeTheProgramLacks() {
    // Every file type a help page quotes ("... (*.doc)") is one a dialog of the program shows.
    QStringList known = FilterLabels(WordDialogFilter());
    known << QStringLiteral("Web page, complete (*.htm,*.html)")
          << QStringLiteral("Text file (*.txt)") << QStringLiteral("PDF document (*.pdf)")
          << QStringLiteral("CV Project (*.cvp)") << QStringLiteral("JSON Resume (*.json)");
    static const QRegularExpression quoted(QStringLiteral("\"([^\"]*\\(\\*\\.[^\"]*\\))"));
    for (const QString& sPage : HelpPages()) {
        const QString sText = HelpPageText(sPage);
        for (auto it = quoted.globalMatch(sText); it.hasNext();) {
            const QString sLabel = it.next().captured(1);
            bool bKnown = false;
            for (const QString& sKnown : std::as_const(known))
                bKnown = bKnown || sLabel.endsWith(sKnown);
            QVERIFY2(bKnown,
                     qPrintable(sPage + " quotes \"" + sLabel + "\", which no dialog shows"));
        }
    }
}

void tst_Help::helpTellsTheEndingsTheProgramAdds() {
    // CV projects: Save As "mycv" writes mycv.cvp, as the page says.
    QVERIFY(
        HelpPageText(QStringLiteral("projects.html")).contains(QStringLiteral("writes mycv.cvp")));
    const QString sTyped = m_home->tmpDir() + QStringLiteral("/mycv");
    m_prompt->queueFile(sTyped);
    QVERIFY(m_window->SaveFileAs());
    QVERIFY(QFileInfo::exists(sTyped + QStringLiteral(".cvp")));
    QVERIFY(!QFileInfo::exists(sTyped));
    // Exporting: a Word name typed without an ending gets the chosen type's ending.
    const QString sExport = HelpPageText(QStringLiteral("export.html"));
    const QString sClaim =
        QStringLiteral("anna-cv with \"%1\" saves anna-cv.%2")
            .arg(QLatin1String(kWordFormats[1].sLabel), QLatin1String(kWordFormats[1].sEnding));
    QVERIFY2(sExport.contains(sClaim), qPrintable(sClaim));
    for (int i = 0; i < kWordFormatCount; ++i) {
        const QString sEnding = QLatin1String(kWordFormats[i].sEnding);
        QCOMPARE(WithWordEnding(QStringLiteral("/f/anna-cv"), i),
                 QStringLiteral("/f/anna-cv.") + sEnding);
        QVERIFY2(sExport.contains(QLatin1Char('.') + sEnding),
                 qPrintable("export.html does not name ." + sEnding));
    }
    // And the other exports use a name as it is typed, as the page says.
    QVERIFY(sExport.contains(QStringLiteral("one is used as it stands")));
    m_prompt->queueDialog([](QObject*, const std::function<int()>&) { return int(Prompt::No); });
    m_prompt->queueFile(m_home->tmpDir() + QStringLiteral("/plain"));
    m_window->NotepadExportRequested();
    QVERIFY(QFileInfo::exists(m_home->tmpDir() + QStringLiteral("/plain")));
}

QTEST_MAIN(tst_Help)
#include "tst_help.moc"
