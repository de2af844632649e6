// The Web page, plain-text and PDF exports on the real main window: the export buttons, the
// question, the file dialog, what is written and what is opened.
#include "document/CCVDOM.h"
#include "document/ProjectLook.h"
#include "export/CPreviewPrinter.h"
#include "export/WordFormats.h"
#include "platform/Launcher.h"
#include "platform/RegistryStore.h"
#include "platform/Settings.h"
#include "platform/XmlDocument.h"
#include "platform/gui/WidgetPrompt.h"
#include "preview/StyleSheets.h"
#include "shell/frmMain.h"
#include "tests/common/ExportDriver.h"
#include "tests/common/FakeLauncher.h"
#include "tests/common/LargeCv.h"
#include "tests/common/MainWindowDriver.h"
#include "tests/common/MainWindowFixture.h"
#include "tests/common/PaperPdf.h"
#include "tests/common/WebTest.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QTabWidget>
#include <QToolBar>
#include <memory>

using namespace ExportDriver;

namespace {
const QString kFull6 = QStringLiteral(QUILLO_TEST_DATA "/full6.cvp");
const QString kPageSetupKey = QStringLiteral("Software\\Microsoft\\Internet Explorer\\PageSetup");
const QString kMainKey = QStringLiteral("Software\\Microsoft\\Internet Explorer\\Main");

void SetRegistryValue(const QString& sKey, const QString& sName, const QString& sValue) {
    RegistryStore& store = RegistryStore::Default();
    HKEY hKey = 0;
    if (store.CreateKey(HKEY_CURRENT_USER, sKey, QString(), &hKey) == ERROR_SUCCESS) {
        store.SetValue(hKey, sName, sValue);
        store.CloseKey(hKey);
    }
}

// The paper a PDF of the window goes on: its printer's own.
QString DefaultPaper() {
    const QPageSize paper = QPrinter(QPrinter::HighResolution).pageLayout().pageSize();
    return paper.id() == QPageSize::Letter ? QStringLiteral("letter") : QStringLiteral("a4");
}

// Every page of a PDF drawn at 40 dots per inch, in order.
QList<QImage> PdfPages(const QString& sPdf, const QString& sFolder) {
    QDir().mkpath(sFolder);
    Run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("40"), sPdf,
         sFolder + QStringLiteral("/page")});
    QList<QImage> pages;
    const QStringList files =
        QDir(sFolder).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name);
    for (const QString& sFile : files)
        pages << QImage(sFolder + QLatin1Char('/') + sFile).convertToFormat(QImage::Format_RGB32);
    return pages;
}

// Each export as the user meets it.
struct Format {
    const char* sButton;
    const char* sCaption;
    const char* sMessage;
    const char* sFilter;
    Launcher::Viewer viewer;
};
const Format kWeb = {
    "ExportWeb", "Export as Web page file", "Open file in your web browser after saving?",
    "Web page, complete (*.htm,*.html)|*.html|All Files (*.*)|*.*", Launcher::Viewer::WebBrowser};
const Format kText = {"ExportNotepad", "Export as text file",
                      "Open text file in your text editor after saving?",
                      "Text file (*.txt)|*.txt|All Files (*.*)|*.*", Launcher::Viewer::TextEditor};
const Format kPdf = {"ExportPDF", "Export as PDF file",
                     "Open file in your PDF viewer after saving?",
                     "PDF document (*.pdf)|*.pdf|All Files (*.*)|*.*", Launcher::Viewer::PdfViewer};

const Format& FormatNamed(const QString& sName) {
    if (sName == QLatin1String("web"))
        return kWeb;
    if (sName == QLatin1String("text"))
        return kText;
    return kPdf;
}
} // namespace

class tst_Exports : public QObject, private MainWindowFixture {
    Q_OBJECT

private:
    FakeLauncher* m_launcher = nullptr;

    // The window as the user starts it; the Word test's outcome is already stored, so start-up
    // asks nothing.
    void StartWindow(bool bWordInstalled = true) {
        SaveSetting(SettingsAppName(), QStringLiteral("Word"), QStringLiteral("StartTest"),
                    QStringLiteral("False"));
        SaveSetting(SettingsAppName(), QStringLiteral("Word"), QStringLiteral("Installed"),
                    bWordInstalled ? QStringLiteral("True") : QStringLiteral("False"));
        m_window = std::make_unique<frmMain>();
        m_window->resize(1024, 768);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    QTabWidget* Tabs() const {
        return m_window->findChild<QTabWidget*>(QStringLiteral("sstEditPages"));
    }
    bool Enabled(const char* sKey) const {
        return Drive::ToolbarAction(m_window.get(), QLatin1String(sKey))->isEnabled();
    }
    void Choose(const char* sList, const QString& sEntry) {
        auto* list = m_window->findChild<QComboBox*>(QLatin1String(sList));
        const int nIndex = list->findText(sEntry);
        QVERIFY2(nIndex >= 0, qPrintable(sEntry));
        list->setCurrentIndex(nIndex);
    }
    // Presses the export button and waits for a PDF job to end.
    void Export(const Format& format) {
        Drive::ClickToolbar(m_window.get(), QLatin1String(format.sButton));
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->IsPrintRunning(), kLoadTimeout);
    }
    QString OutPath(const QString& sName) const { return m_home->tmpDir() + '/' + sName; }
    QStringList LogLinesFor(const QString& sProcedure) const {
        return m_home->errorLogLines().filter(QStringLiteral("Procedure:") + sProcedure + ',');
    }
    // The text the plain-text sheet makes of the window's document.
    QString ExpectedText() const {
        XmlDocument sheet;
        sheet.loadXML(SheetText(kTextSheetSlot));
        XslTemplate processor;
        if (!processor.compile(sheet))
            return QStringLiteral("<no sheet>");
        return processor.transform(m_window->Document()->m_oDomDoc);
    }

private slots:
    void init();
    void cleanup();

    void toolbarHasThePdfButtonAfterWord();
    void exportButtonsFollowTheTab_data();
    void exportButtonsFollowTheTab();
    void exportWritesAndOpens_data();
    void exportWritesAndOpens();
    void webCopyFailureShowsItsMessage();
    void textOfAnEmptyCVIsOneLineFeed();
    void textReplacesALongerFile();
    void textEditorThatCannotStart();
    void textFileThatCannotBeWritten();
    void pdfInTwoStyles_data();
    void pdfInTwoStyles();
    void pdfFeetOfTheStylesForPaper_data();
    void pdfFeetOfTheStylesForPaper();
    void pdfFittedAsTheConverterFits_data();
    void pdfFittedAsTheConverterFits();
    void pdfMarginsFollowThePageSetUp();
    void pdfBackgroundsFollowPrintBackground_data();
    void pdfBackgroundsFollowPrintBackground();
    void pdfWaitsForThePageBeingLoaded();
    void pdfThatCannotBeWritten();
    void pdfOfAPageOfThreeMegabytes();
    void fileDialogShowsEachLabelAsWritten_data();
    void fileDialogShowsEachLabelAsWritten();
    void fileDialogTellsTheChosenType_data();
    void fileDialogTellsTheChosenType();
    void twoWindowsExportTheirOwnCV();
    void converterPrintsWhatTheWindowPrints_data();
    void converterPrintsWhatTheWindowPrints();
};

void tst_Exports::init() {
    initFixture();
    m_launcher = FakeLauncher::Install();
}

void tst_Exports::cleanup() {
    m_window.reset();
    Launcher::SetBackend(nullptr);
    m_launcher = nullptr;
    cleanupFixture();
}

void tst_Exports::toolbarHasThePdfButtonAfterWord() {
    StartWindow();
    const QList<QAction*> actions =
        Drive::Child<QToolBar>(m_window.get(), QStringLiteral("tlbMain"))->actions();
    int nWord = -1;
    for (int i = 0; i < actions.size(); ++i)
        if (actions[i]->objectName() == QLatin1String("ExportWord"))
            nWord = i;
    QVERIFY(nWord >= 0 && nWord + 1 < actions.size());
    QAction* pdf = actions[nWord + 1];
    QCOMPARE(pdf->objectName(), QStringLiteral("ExportPDF"));
    QCOMPARE(pdf->toolTip(), QStringLiteral("Export as PDF"));
    const QList<QSize> sizes = pdf->icon().availableSizes();
    QVERIFY(sizes.contains(QSize(16, 16)) && sizes.contains(QSize(24, 24)));
}

void tst_Exports::exportButtonsFollowTheTab_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("writer");  // LibreOffice Writer was found at start-up
    QTest::addColumn<bool>("offered"); // Web page, text and PDF
    QTest::addColumn<bool>("word");

    QTest::newRow("Preview with Writer: all four") << 9 << true << true << true;
    QTest::newRow("Preview without Writer: all but Word") << 9 << false << true << false;
    QTest::newRow("back to the first tab: none") << 0 << true << false << false;
    QTest::newRow("back to Referees: none") << 7 << true << false << false;
    QTest::newRow("back to References without Writer: none") << 8 << false << false << false;
}

void tst_Exports::exportButtonsFollowTheTab() {
    QFETCH(int, tab);
    QFETCH(bool, writer);
    QFETCH(bool, offered);
    QFETCH(bool, word);
    StartWindow(writer);
    // Nothing is offered at the start, on the first tab.
    for (const char* sKey : {"ExportWeb", "ExportNotepad", "ExportWord", "ExportPDF"})
        QVERIFY2(!Enabled(sKey), sKey);
    Tabs()->setCurrentIndex(kPreviewTab);
    Tabs()->setCurrentIndex(tab);
    QCOMPARE(Enabled("ExportWeb"), offered);
    QCOMPARE(Enabled("ExportNotepad"), offered);
    QCOMPARE(Enabled("ExportPDF"), offered);
    QCOMPARE(Enabled("ExportWord"), word);
}

void tst_Exports::exportWritesAndOpens_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("answer");   // 6 Yes, 7 No, 0 the question closed by its frame
    QTest::addColumn<QString>("file"); // as chosen in the file dialog; "" cancels it
    QTest::addColumn<bool>("opened");

    for (const char* sFormat : {"web", "text", "pdf"}) {
        const QString sEnding = QLatin1String(sFormat) == QLatin1String("web")    ? ".html"
                                : QLatin1String(sFormat) == QLatin1String("text") ? ".txt"
                                                                                  : ".pdf";
        const auto row = [&](const char* sWhat) -> QTestData& {
            return QTest::addRow("%s: %s", sFormat, sWhat) << QString::fromLatin1(sFormat);
        };
        row("No writes the file and opens nothing") << 7 << "cv" + sEnding << false;
        row("Yes writes the file and opens it") << 6 << "cv" + sEnding << true;
        row("a cancelled file dialog writes and opens nothing") << 6 << "" << false;
        row("a name without an ending is used as typed") << 7 << "my cv" << false;
        row("a question closed by its frame counts as No") << 0 << "cv" + sEnding << false;
    }
}

void tst_Exports::exportWritesAndOpens() {
    QFETCH(QString, format);
    QFETCH(int, answer);
    QFETCH(QString, file);
    QFETCH(bool, opened);
    const Format& expected = FormatNamed(format);
    if (format == QLatin1String("pdf") && !HavePoppler())
        QSKIP("poppler-utils is not installed");
    StartWindow();
    m_window->OpenRequested(kFull6);
    QVERIFY(ShowPreview(m_window.get()));

    Question question;
    AnswerQuestion(m_prompt, answer, &question);
    const QString sPath = file.isEmpty() ? QString() : OutPath(file);
    m_prompt->queueFile(sPath);
    Export(expected);

    // The question comes first, also when the file dialog is then cancelled.
    QVERIFY(question.bShown);
    QCOMPARE(question.sCaption, QLatin1String(expected.sCaption));
    QCOMPARE(question.sMessage, QLatin1String(expected.sMessage));
    QCOMPARE(m_prompt->fileRequests.size(), 1);
    const Prompt::FileRequest& request = m_prompt->fileRequests.first();
    QCOMPARE(request.kind, Prompt::FileRequest::Save);
    QCOMPARE(request.filter, QLatin1String(expected.sFilter));
    QCOMPARE(request.initialName, QString());
    QVERIFY(request.overwritePrompt);
    QCOMPARE(m_prompt->texts(), QStringList());

    const QStringList written = QDir(m_home->tmpDir()).entryList(QDir::Files);
    if (file.isEmpty()) {
        QCOMPARE(written, QStringList());
        QCOMPARE(m_launcher->launches.size(), 0);
        return;
    }
    // Exactly the name chosen: no ending is added.
    QCOMPARE(written, QStringList{file});
    const QByteArray bytes = ReadAll(sPath);
    if (format == QLatin1String("web")) {
        QCOMPARE(bytes, ReadAll(m_window->PreviewFilePath()));
    } else if (format == QLatin1String("text")) {
        QCOMPARE(QString::fromUtf8(bytes), ExpectedText());
        QVERIFY(bytes.contains("Flat 3, 14 Harbour Row"));
    } else {
        QVERIFY(bytes.startsWith("%PDF-"));
        QVERIFY(PdfText(sPath).contains(QStringLiteral("Alex Q. Sample")));
    }

    if (!opened) {
        QCOMPARE(m_launcher->launches.size(), 0);
        return;
    }
    QCOMPARE(m_launcher->launches.size(), 1);
    const FakeLauncher::Launch& launch = m_launcher->launches.first();
    QCOMPARE(launch.kind, FakeLauncher::Launch::Open);
    QCOMPARE(launch.viewer, expected.viewer);
    QCOMPARE(launch.arguments, QStringList{sPath});
}

void tst_Exports::webCopyFailureShowsItsMessage() {
    StartWindow();
    QVERIFY(ShowPreview(m_window.get()));
    m_launcher->copyResult = 5;
    AnswerQuestion(m_prompt, 6);
    m_prompt->queueFile(OutPath(QStringLiteral("cv.html")));
    m_prompt->queueAnswer(Prompt::OK);
    Export(kWeb);
    QCOMPARE(m_prompt->texts(), QStringList{QStringLiteral("Unable to export as Web page.")});
    QCOMPARE(m_prompt->messages.first().buttons, int(Prompt::OKOnly));
    QCOMPARE(m_prompt->messages.first().title, QStringLiteral("Quillo CV - Resume"));
    QCOMPARE(m_launcher->copies.size(), 1);
    QCOMPARE(m_launcher->copies.first().source, m_window->PreviewFilePath());
    QCOMPARE(m_launcher->launches.size(), 0);
    QVERIFY(!QFileInfo::exists(OutPath(QStringLiteral("cv.html"))));
}

void tst_Exports::textOfAnEmptyCVIsOneLineFeed() {
    StartWindow();
    QVERIFY(ShowPreview(m_window.get()));
    AnswerQuestion(m_prompt, 7);
    m_prompt->queueFile(OutPath(QStringLiteral("empty.txt")));
    Export(kText);
    QCOMPARE(ReadAll(OutPath(QStringLiteral("empty.txt"))), QByteArray("\n"));
}

void tst_Exports::textReplacesALongerFile() {
    StartWindow();
    const QString sPath = OutPath(QStringLiteral("old.txt"));
    QVERIFY(WriteAll(sPath, QByteArray(100000, 'x')));
    QVERIFY(ShowPreview(m_window.get()));
    AnswerQuestion(m_prompt, 7);
    m_prompt->queueFile(sPath);
    Export(kText);
    QCOMPARE(ReadAll(sPath), QByteArray("\n"));
}

void tst_Exports::textEditorThatCannotStart() {
    StartWindow();
    QVERIFY(ShowPreview(m_window.get()));
    m_launcher->openResult = false;
    AnswerQuestion(m_prompt, 6);
    m_prompt->queueFile(OutPath(QStringLiteral("cv.txt")));
    m_prompt->queueAnswer(Prompt::OK);
    Export(kText);
    QCOMPARE(m_prompt->texts(), QStringList{QStringLiteral("Unable to open your text editor")});
    QCOMPARE(m_launcher->launches.size(), 1);
    QVERIFY(QFileInfo::exists(OutPath(QStringLiteral("cv.txt"))));
}

void tst_Exports::textFileThatCannotBeWritten() {
    StartWindow();
    QVERIFY(ShowPreview(m_window.get()));
    const QString sPath = OutPath(QStringLiteral("no such folder/cv.txt"));
    AnswerQuestion(m_prompt, 6);
    m_prompt->queueFile(sPath);
    m_prompt->queueAnswer(Prompt::OK);
    Export(kText);
    // Told with the file and the system's reason, logged, and no editor started on nothing.
    QCOMPARE(
        m_prompt->texts(),
        QStringList{QStringLiteral("Unable to save %1: No such file or directory.").arg(sPath)});
    QCOMPARE(LogLinesFor(QStringLiteral("TextExportSave")).size(), 1);
    QCOMPARE(m_launcher->launches.size(), 0);
    QVERIFY(!QFileInfo::exists(sPath));
}

void tst_Exports::pdfInTwoStyles_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("font"); // "" keeps the style's own
    QTest::addColumn<QString>("face"); // the look-alike the PDF must embed

    QTest::newRow("Plain in Verdana") << "Plain"
                                      << "Verdana"
                                      << "DejaVuSans";
    QTest::newRow("Grey1 in Arial") << "Grey1"
                                    << "Arial"
                                    << "LiberationSans";
    QTest::newRow("Simple in its own Times New Roman") << "Simple"
                                                       << ""
                                                       << "LiberationSerif";
}

void tst_Exports::pdfFeetOfTheStylesForPaper_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("feet");
    QTest::newRow("Modern") << "Modern" << true;
    QTest::newRow("Classic") << "Classic" << true;
    QTest::newRow("Simple") << "Simple" << false;
}

// The window's PDF of a CV of two pages carries the name and page numbers at the foot in the
// styles set for paper, as the converter's does, and nothing added in the others.
void tst_Exports::pdfFeetOfTheStylesForPaper() {
    QFETCH(QString, style);
    QFETCH(bool, feet);
    if (!HavePoppler())
        QSKIP("poppler-utils is not installed");
    StartWindow();
    m_window->OpenRequested(kFull6);
    Choose("cmbStyles", style);
    QVERIFY(ShowPreview(m_window.get()));

    AnswerQuestion(m_prompt, 7);
    const QString sPath = OutPath(QStringLiteral("feet.pdf"));
    m_prompt->queueFile(sPath);
    Export(kPdf);

    const QString sText = PdfText(sPath);
    QVERIFY2(sText.contains(QStringLiteral("Alex Q. Sample")), qPrintable(sText.left(200)));
    QCOMPARE(sText.contains(QStringLiteral("Page 1 of ")), feet);
}

void tst_Exports::pdfFittedAsTheConverterFits_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("slot");
    QTest::newRow("Modern") << "Modern" << kModernSheetSlot;
    QTest::newRow("Classic") << "Classic" << kClassicSheetSlot;
}

// A CV whose last few lines run onto a second page at the roomiest step: the window's preview
// shows the step fitting chose, and its PDF export, made at once (before a fit in the background
// could have ended), is one page shorter and page for page the converter's.
void tst_Exports::pdfFittedAsTheConverterFits() {
    QFETCH(QString, style);
    QFETCH(int, slot);
    if (!HavePoppler())
        QSKIP("poppler-utils is not installed");
    StartWindow();
    // The window's paper and page set-up.
    const PdfOptions options = PdfOptionsFor(
        PageSetup::Read(),
        QPageSize(DefaultPaper() == QLatin1String("letter") ? QPageSize::Letter : QPageSize::A4));
    const QUrl base = QUrl::fromLocalFile(m_home->tmpDir() + QLatin1Char('/'));
    CvRenderer renderer;
    renderer.LoadStoredSheets();
    PdfEnd end;
    const XmlDocument cv =
        PaperPdf::CvWithShortLastPage(renderer, slot, options.layout, base, &end);
    QCOMPARE(end.nPages, 2);
    QVERIFY(EndsNearlyEmpty(end));
    // Drawn as the window draws it: with what the project keeps of its look.
    const XslParams look = ProjectLook::Read(cv).SheetParameters();
    const FitResult fit = FitPages(
        [&](int nStep) {
            XslParams parameters = StepParams(nStep);
            parameters.insert(look.begin(), look.end());
            return renderer.Render(cv, slot, std::nullopt, parameters).value;
        },
        base, options);
    QVERIFY(fit.ok);
    QVERIFY(fit.nStep > 0);
    const QString sCv = OutPath(QStringLiteral("short.cvp"));
    QVERIFY(cv.save(sCv).ok);

    QProcess converter;
    converter.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    converter.start(QStringLiteral(QUILLO_BINARY_DIR "/quillocv"),
                    {"--export", "pdf", "--style", style, "-o", OutPath("converter.pdf"), sCv});
    QVERIFY(converter.waitForFinished(120000));
    QCOMPARE(converter.exitCode(), 0);

    m_window->OpenRequested(sCv);
    Choose("cmbStyles", style);
    QVERIFY(ShowPreview(m_window.get()));
    AnswerQuestion(m_prompt, 7);
    m_prompt->queueFile(OutPath(QStringLiteral("window.pdf")));
    Export(kPdf);

    QCOMPARE(PaperPdf::PdfPageCount(OutPath("window.pdf")), 1);
    QCOMPARE(PaperPdf::PdfPageCount(OutPath("converter.pdf")), 1);
    const QList<QImage> window = PdfPages(OutPath("window.pdf"), m_home->cacheDir() + "/window");
    const QList<QImage> pages = PdfPages(OutPath("converter.pdf"), m_home->cacheDir() + "/conv");
    QCOMPARE(window.size(), 1);
    QCOMPARE(pages.size(), 1);
    QVERIFY2(pages.first() == window.first(), "the window's page differs from the converter's");
    const QString sShown = QString::fromUtf8(ReadAll(m_window->PreviewFilePath()));
    QVERIFY2(sShown.contains(QStringLiteral("class=\"step%1\"").arg(fit.nStep)),
             qPrintable(QString::number(fit.nStep)));
}

void tst_Exports::pdfInTwoStyles() {
    QFETCH(QString, style);
    QFETCH(QString, font);
    QFETCH(QString, face);
    if (!HavePoppler())
        QSKIP("poppler-utils is not installed");
    StartWindow();
    m_window->OpenRequested(kFull6);
    Choose("cmbStyles", style);
    if (!font.isEmpty())
        Choose("cmbFonts", font);
    QVERIFY(ShowPreview(m_window.get()));

    AnswerQuestion(m_prompt, 7);
    const QString sPath = OutPath(QStringLiteral("cv.pdf"));
    m_prompt->queueFile(sPath);
    Export(kPdf);

    // The text is text: a reader finds it, from the top of the CV to its end.
    const QString sText = PdfText(sPath);
    for (const char* sPart : {"Alex Q. Sample", "University of Zürich", "Head of engineering",
                              "Referee Number 6", "References are available on request."})
        QVERIFY2(sText.contains(QString::fromUtf8(sPart), Qt::CaseInsensitive), sPart);
    const QStringList fonts = PdfFonts(sPath);
    QVERIFY2(!fonts.isEmpty(), "no fonts embedded");
    for (const QString& sFont : fonts)
        QVERIFY2(sFont.startsWith(face), qPrintable(fonts.join(", ")));
}

void tst_Exports::pdfMarginsFollowThePageSetUp() {
    if (!HavePoppler())
        QSKIP("poppler-utils is not installed");
    StartWindow();
    m_window->OpenRequested(kFull6);
    QVERIFY(ShowPreview(m_window.get()));

    AnswerQuestion(m_prompt, 7);
    m_prompt->queueFile(OutPath(QStringLiteral("inch.pdf")));
    Export(kPdf);
    // Start-up set margins of one inch: 72 points.
    const QPointF inch = PdfTextOrigin(OutPath(QStringLiteral("inch.pdf")));
    QVERIFY2(inch.x() >= 72 && inch.y() >= 72,
             qPrintable(QStringLiteral("%1, %2").arg(inch.x()).arg(inch.y())));

    // Half an inch, as the page set-up dialog keeps it: the next PDF of the run follows.
    for (const char* sMargin : {"margin_left", "margin_right", "margin_top", "margin_bottom"})
        SetRegistryValue(kPageSetupKey, QLatin1String(sMargin), QStringLiteral("0.5"));
    AnswerQuestion(m_prompt, 7);
    m_prompt->queueFile(OutPath(QStringLiteral("half.pdf")));
    Export(kPdf);
    const QPointF half = PdfTextOrigin(OutPath(QStringLiteral("half.pdf")));
    QVERIFY2(half.y() >= 36 && half.y() < inch.y() - 30,
             qPrintable(QStringLiteral("%1 then %2").arg(inch.y()).arg(half.y())));
    QVERIFY2(half.x() >= 36 && half.x() < inch.x() - 10,
             qPrintable(QStringLiteral("%1 then %2").arg(inch.x()).arg(half.x())));
}

void tst_Exports::pdfBackgroundsFollowPrintBackground_data() {
    QTest::addColumn<QString>("value"); // "Print_Background" while the program runs
    QTest::addColumn<bool>("shaded");

    QTest::newRow("yes, as start-up sets it: the grey bars print") << "yes" << true;
    QTest::newRow("no, as the preferences may set it: they do not") << "no" << false;
}

void tst_Exports::pdfBackgroundsFollowPrintBackground() {
    QFETCH(QString, value);
    QFETCH(bool, shaded);
    if (!HavePoppler())
        QSKIP("poppler-utils is not installed");
    StartWindow();
    m_window->OpenRequested(kFull6);
    Choose("cmbStyles", QStringLiteral("Grey1"));
    QVERIFY(ShowPreview(m_window.get()));
    SetRegistryValue(kMainKey, QStringLiteral("Print_Background"), value);

    AnswerQuestion(m_prompt, 7);
    const QString sPath = OutPath(QStringLiteral("grey.pdf"));
    m_prompt->queueFile(sPath);
    Export(kPdf);
    const QImage page = PdfPage(sPath, m_home->cacheDir());
    QVERIFY(!page.isNull());
    // Grey1 shades its heading bars with #cccccc (some 8000 pixels at this size); the edges of
    // text and its thin rules alone leave a few hundred such.
    const int nGrey = PixelsNear(page, 0xcc, 2);
    QVERIFY2(shaded ? nGrey > 4000 : nGrey < 1500, qPrintable(QString::number(nGrey)));
}

void tst_Exports::pdfWaitsForThePageBeingLoaded() {
    if (!HavePoppler())
        QSKIP("poppler-utils is not installed");
    StartWindow();
    QVERIFY(ShowPreview(m_window.get()));
    // A new page is asked for and the PDF at once after it, before the view has it.
    QVERIFY(m_window->Document()->m_oDomDoc.load(kFull6));
    m_window->CreatePreview();
    const QString sPath = OutPath(QStringLiteral("loading.pdf"));
    bool bDone = false, bOk = false;
    QVERIFY(m_window->PreviewPrinter()->PrintToPdf(m_window->Browser()->View(), sPath,
                                                   [&](bool ok, const QString&) {
                                                       bOk = ok;
                                                       bDone = true;
                                                   }));
    // One job at a time.
    QVERIFY(!m_window->PreviewPrinter()->PrintToPdf(m_window->Browser()->View(),
                                                    OutPath(QStringLiteral("second.pdf")),
                                                    [](bool, const QString&) {}));
    QVERIFY(WaitUntil([&] { return bDone; }, kLoadTimeout));
    QVERIFY(bOk);
    QVERIFY(PdfText(sPath).contains(QStringLiteral("Alex Q. Sample")));
    QVERIFY(!QFileInfo::exists(OutPath(QStringLiteral("second.pdf"))));
}

void tst_Exports::pdfThatCannotBeWritten() {
    StartWindow();
    QVERIFY(ShowPreview(m_window.get()));
    AnswerQuestion(m_prompt, 6);
    m_prompt->queueFile(OutPath(QStringLiteral("no such folder/cv.pdf")));
    m_prompt->queueAnswer(Prompt::OK);
    Export(kPdf);
    QCOMPARE(m_prompt->texts(), QStringList{QStringLiteral("Unable to export as PDF file.")});
    QCOMPARE(LogLinesFor(QStringLiteral("PdfExportRequested")).size(), 1);
    QCOMPARE(m_launcher->launches.size(), 0);
    // The busy cursor has gone with the job.
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

void tst_Exports::pdfOfAPageOfThreeMegabytes() {
    if (!HavePoppler())
        QSKIP("poppler-utils is not installed");
    const QString sProject = OutPath(QStringLiteral("large.cvp"));
    int nFields = 0;
    QVERIFY(WriteAll(sProject, LargeCv::Project(QStringLiteral(QUILLO_TEST_DATA "/sample.cvp"),
                                                68000, &nFields)));
    StartWindow();
    m_window->OpenRequested(sProject);
    QVERIFY(ShowPreview(m_window.get()));
    QVERIFY(QFileInfo(m_window->PreviewFilePath()).size() > 3 * 1000 * 1000);
    AnswerQuestion(m_prompt, 7);
    const QString sPath = OutPath(QStringLiteral("large.pdf"));
    m_prompt->queueFile(sPath);
    Export(kPdf);
    QCOMPARE(m_prompt->texts(), QStringList());
    const QString sText = PdfText(sPath);
    for (int n = 1; n <= nFields; ++n)
        QVERIFY2(sText.contains(LargeCv::EndMark(n)), qPrintable(LargeCv::EndMark(n)));
}

void tst_Exports::fileDialogShowsEachLabelAsWritten_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("labels");   // the dialog's list of file types
    QTest::addColumn<QStringList>("patterns"); // what the first type, selected, lists

    const QString sAll = QStringLiteral("All Files (*.*)");
    QTest::newRow("Web page: its label names *.htm too, only *.html is listed")
        << QString::fromLatin1(kWeb.sFilter)
        << QStringList{QStringLiteral("Web page, complete (*.htm,*.html)"), sAll}
        << QStringList{QStringLiteral("*.html")};
    QTest::newRow("text") << QString::fromLatin1(kText.sFilter)
                          << QStringList{QStringLiteral("Text file (*.txt)"), sAll}
                          << QStringList{QStringLiteral("*.txt")};
    QTest::newRow("Word") << QStringLiteral("Word document (*.doc)|*.doc|All Files (*.*)|*.*")
                          << QStringList{QStringLiteral("Word document (*.doc)"), sAll}
                          << QStringList{QStringLiteral("*.doc")};
    QTest::newRow("PDF") << QString::fromLatin1(kPdf.sFilter)
                         << QStringList{QStringLiteral("PDF document (*.pdf)"), sAll}
                         << QStringList{QStringLiteral("*.pdf")};
    QTest::newRow("CV project") << QStringLiteral("CV Project (*.cvp)|*.cvp|All Files (*.*)|*.*")
                                << QStringList{QStringLiteral("CV Project (*.cvp)"), sAll}
                                << QStringList{QStringLiteral("*.cvp")};
    QTest::newRow("patterns separated by semicolons")
        << QStringLiteral("Pages (*.htm;*.html)|*.htm;*.html")
        << QStringList{QStringLiteral("Pages (*.htm;*.html)")}
        << QStringList{QStringLiteral("*.htm"), QStringLiteral("*.html")};
}

void tst_Exports::fileDialogShowsEachLabelAsWritten() {
    QFETCH(QString, filter);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, patterns);
    // The real file dialog, looked at while it is open and then cancelled.
    WidgetPrompt prompt;
    Prompt::FileRequest request;
    request.kind = Prompt::FileRequest::Save;
    request.filter = filter;
    request.initialDir = m_home->tmpDir();
    request.overwritePrompt = true;
    QStringList shown, listed;
    int nSelected = -1;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll.stop();
        if (auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
            for (int i = 0; i < types->count(); ++i)
                shown << types->itemText(i);
            nSelected = types->currentIndex();
        }
        if (auto* model = dialog->findChild<QFileSystemModel*>())
            listed = model->nameFilters();
        dialog->reject();
    });
    poll.start(10);
    QCOMPARE(prompt.fileDialog(request), QString());
    QCOMPARE(shown, labels);
    QCOMPARE(nSelected, 0);
    QCOMPARE(listed, patterns);
}

void tst_Exports::fileDialogTellsTheChosenType_data() {
    QTest::addColumn<int>("type");
    for (int i = 0; i < kWordFormatCount + 1; ++i)
        QTest::newRow(qPrintable(WordDialogFilter().split(QLatin1Char('|')).value(2 * i))) << i;
}

void tst_Exports::fileDialogTellsTheChosenType() {
    QFETCH(int, type);
    // The real file dialog: a type chosen in its list, a name typed, Save.
    WidgetPrompt prompt;
    Prompt::FileRequest request;
    request.kind = Prompt::FileRequest::Save;
    request.filter = WordDialogFilter();
    request.initialDir = m_home->tmpDir();
    int nChosen = -2;
    request.chosenFilter = &nChosen;
    const QString sTyped = m_home->tmpDir() + QStringLiteral("/My CV");
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll.stop();
        if (auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
            types->setCurrentIndex(type);
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name->setText(sTyped);
        QMetaObject::invokeMethod(dialog, "accept"); // as Save does
    });
    poll.start(10);
    QCOMPARE(prompt.fileDialog(request), sTyped);
    QCOMPARE(nChosen, type);
}

void tst_Exports::twoWindowsExportTheirOwnCV() {
    if (!HavePoppler())
        QSKIP("poppler-utils is not installed");
    // Bob's CV is Alex's under another name.
    const QString sBob = OutPath(QStringLiteral("bob.cvp"));
    QVERIFY(WriteRenamedCv(kFull6, sBob, QStringLiteral("Bob Other")));
    StartWindow();
    m_window->OpenRequested(kFull6);
    QVERIFY(ShowPreview(m_window.get()));
    // The second window starts once the first shows its page, and shows its own.
    auto bob = std::make_unique<frmMain>();
    bob->resize(1024, 768);
    bob->show();
    QVERIFY(QTest::qWaitForWindowExposed(bob.get()));
    bob->OpenRequested(sBob);
    QVERIFY(ShowPreview(bob.get()));
    QVERIFY(m_window->PreviewFolder() != bob->PreviewFolder());

    const auto exportFrom = [&](frmMain* window, const Format& format, const QString& sName) {
        AnswerQuestion(m_prompt, 7);
        m_prompt->queueFile(OutPath(sName));
        Drive::ClickToolbar(window, QLatin1String(format.sButton));
        QTRY_VERIFY_WITH_TIMEOUT(!window->IsPrintRunning(), kLoadTimeout);
    };
    exportFrom(m_window.get(), kWeb, QStringLiteral("alice.html"));
    exportFrom(bob.get(), kWeb, QStringLiteral("bob.html"));
    exportFrom(m_window.get(), kPdf, QStringLiteral("alice.pdf"));
    exportFrom(bob.get(), kPdf, QStringLiteral("bob.pdf"));
    QCOMPARE(m_prompt->texts(), QStringList());

    const QByteArray alice = ReadAll(OutPath(QStringLiteral("alice.html")));
    const QByteArray bobs = ReadAll(OutPath(QStringLiteral("bob.html")));
    QVERIFY(alice.contains("Alex Q. Sample") && !alice.contains("Bob Other"));
    QVERIFY(bobs.contains("Bob Other") && !bobs.contains("Alex Q. Sample"));
    const QString sAlicePdf = PdfText(OutPath(QStringLiteral("alice.pdf")));
    const QString sBobPdf = PdfText(OutPath(QStringLiteral("bob.pdf")));
    QVERIFY(sAlicePdf.contains(QStringLiteral("Alex Q. Sample")) &&
            !sAlicePdf.contains(QStringLiteral("Bob Other")));
    QVERIFY(sBobPdf.contains(QStringLiteral("Bob Other")) &&
            !sBobPdf.contains(QStringLiteral("Alex Q. Sample")));

    // Closing one window leaves the other's page where it is.
    const QString sBobFolder = bob->PreviewFolder();
    bob->close();
    bob.reset();
    QVERIFY(!QFileInfo::exists(sBobFolder));
    QVERIFY(QFileInfo(m_window->PreviewFilePath()).isFile());
}

void tst_Exports::converterPrintsWhatTheWindowPrints_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("font");        // "" the style's own
    QTest::addColumn<QStringList>("options"); // the converter's
    QTest::addColumn<QString>("margins");     // the window's, as its page set-up dialog keeps them
    QTest::addColumn<QString>("background");  // the window's "Print_Background"; "" as start-up

    QTest::newRow("Grey1: its bands and the margins of one inch") << "Grey1"
                                                                  << "" << QStringList() << ""
                                                                  << "";
    QTest::newRow("Grey2 in Verdana, on the window's own paper named")
        << "Grey2"
        << "Verdana" << QStringList{"--paper", DefaultPaper()} << ""
        << "";
    QTest::newRow("Simple, --margins 0.5") << "Simple"
                                           << "" << QStringList{"--margins", "0.5"} << "0.5"
                                           << "";
    QTest::newRow("Grey1, --no-backgrounds") << "Grey1"
                                             << "" << QStringList{"--no-backgrounds"} << ""
                                             << "no";
}

void tst_Exports::converterPrintsWhatTheWindowPrints() {
    QFETCH(QString, style);
    QFETCH(QString, font);
    QFETCH(QStringList, options);
    QFETCH(QString, margins);
    QFETCH(QString, background);
    if (!HavePoppler())
        QSKIP("poppler-utils is not installed");
    // First on a fresh account, with no window running and none ever run.
    QStringList arguments{"--export", "pdf", "--style", style, "-o", OutPath("converter.pdf")};
    if (!font.isEmpty())
        arguments << "--font" << font;
    QProcess converter;
    converter.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    converter.start(QStringLiteral(QUILLO_BINARY_DIR "/quillocv"),
                    arguments + options + QStringList{kFull6});
    QVERIFY(converter.waitForFinished(120000));
    QCOMPARE(converter.exitCode(), 0);

    StartWindow();
    if (!margins.isEmpty())
        for (const char* sMargin : {"margin_left", "margin_right", "margin_top", "margin_bottom"})
            SetRegistryValue(kPageSetupKey, QLatin1String(sMargin), margins);
    if (!background.isEmpty())
        SetRegistryValue(kMainKey, QStringLiteral("Print_Background"), background);
    m_window->OpenRequested(kFull6);
    Choose("cmbStyles", style);
    if (!font.isEmpty())
        Choose("cmbFonts", font);
    QVERIFY(ShowPreview(m_window.get()));
    AnswerQuestion(m_prompt, 7);
    m_prompt->queueFile(OutPath(QStringLiteral("window.pdf")));
    Export(kPdf);

    const QList<QImage> window = PdfPages(OutPath("window.pdf"), m_home->cacheDir() + "/window");
    const QList<QImage> pages = PdfPages(OutPath("converter.pdf"), m_home->cacheDir() + "/conv");
    QVERIFY(!window.isEmpty());
    QCOMPARE(pages.size(), window.size());
    for (int i = 0; i < pages.size(); ++i)
        QVERIFY2(pages[i] == window[i], qPrintable(QStringLiteral("page %1 differs").arg(i + 1)));
    // Grey1's heading bars are there exactly when backgrounds are printed (some 5000 pixels of
    // #cccccc at this size; the edges of text leave a few hundred).
    if (style == QLatin1String("Grey1")) {
        const int nGrey = PixelsNear(window.first(), 0xcc, 2);
        QVERIFY2(background == QLatin1String("no") ? nGrey < 1000 : nGrey > 2500,
                 qPrintable(QString::number(nGrey)));
    }
}

QUILLO_WEB_TEST_MAIN(tst_Exports)
#include "tst_exports.moc"
