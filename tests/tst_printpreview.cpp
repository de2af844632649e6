// The print preview on the real main window: its pages are the PDF export's, they follow the CV
// as it changes, keep zoom and scroll, tell a nearly empty last page, and close with the window.
#include "document/CCVDOM.h"
#include "platform/Settings.h"
#include "preview/PrintPreviewWindow.h"
#include "preview/WebEngine.h"
#include "sections/CTextBox.h"
#include "shell/frmMain.h"
#include "tests/common/ExportDriver.h"
#include "tests/common/MainWindowDriver.h"
#include "tests/common/MainWindowFixture.h"
#include "tests/common/WebTest.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QPdfView>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>

using namespace ExportDriver;

namespace {
const QString kFull6 = QStringLiteral(QUILLO_TEST_DATA "/full6.cvp");

// A paragraph of about nWords words, each numbered so that no two lines look alike.
QString Words(int nWords) {
    QStringList words;
    for (int i = 0; i < nWords; ++i)
        words << QStringLiteral("word%1").arg(i);
    return words.join(QLatin1Char(' '));
}

QString AllText(QPdfDocument* document) {
    QString sText;
    for (int i = 0; document && i < document->pageCount(); ++i)
        sText += document->getAllText(i).text() + QLatin1Char('\n');
    return sText;
}

int PdfPageCount(const QString& sPath) {
    QPdfDocument document;
    return document.load(sPath) == QPdfDocument::Error::None ? document.pageCount() : -1;
}
} // namespace

class tst_PrintPreview : public QObject, private MainWindowFixture {
    Q_OBJECT

private:
    void StartWindow() {
        SaveSetting(SettingsAppName(), QStringLiteral("Word"), QStringLiteral("StartTest"),
                    QStringLiteral("False"));
        SaveSetting(SettingsAppName(), QStringLiteral("Word"), QStringLiteral("Installed"),
                    QStringLiteral("False"));
        m_window = std::make_unique<frmMain>();
        m_window->resize(1024, 768);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    // Opens the print preview from the menu and waits for its first pages.
    PrintPreviewWindow* OpenPreview(frmMain* window) {
        Drive::ChooseMenu(window, QStringLiteral("mnuPrintPreview"));
        PrintPreviewWindow* preview = window->PrintPreview();
        if (!preview || !WaitForPages(preview))
            return nullptr;
        return preview;
    }
    static bool WaitForPages(PrintPreviewWindow* preview) {
        return WaitUntil([&] { return preview->IsSettled() && preview->PageCount() > 0; },
                         kLoadTimeout);
    }
    static QPdfDocument* DocumentOf(PrintPreviewWindow* preview) {
        auto* view = qobject_cast<QPdfView*>(preview->PageView());
        return view ? view->document() : nullptr;
    }
    // The objective box's whole text, put in as a paste would.
    void SetObjective(const QString& sText) {
        CTextBox* box = CTextBox::Wrap(Drive::Child<QWidget>(m_window.get(), "txtObj"));
        QVERIFY(box);
        box->setText(sText);
    }
    QString ExportPdf(const QString& sName) {
        const QString sPath = m_home->tmpDir() + QLatin1Char('/') + sName;
        if (!ShowPreview(m_window.get()))
            return QString();
        AnswerQuestion(m_prompt, Prompt::No);
        m_prompt->queueFile(sPath);
        Drive::ClickToolbar(m_window.get(), QStringLiteral("ExportPDF"));
        WaitUntil([&] { return !m_window->IsPrintRunning(); }, kLoadTimeout);
        return sPath;
    }

private slots:
    void init() { initFixture(); }
    void cleanup() { cleanupFixture(); }

    void menuItemOpensOneWindowOfItsOwn();
    void buttonsRunTheWindowsCommands();
    void pagesAreTheExportsPages_data();
    void pagesAreTheExportsPages();
    void typedChangeAppearsInThePages();
    void styleAndPageSetUpChangesFollow();
    void zoomAndScrollKeptAcrossARefresh();
    void zoomSteps();
    void nearlyEmptyLastPageIsTold();
    void lastPageMeasure_data();
    void lastPageMeasure();
    void closesWithItsMainWindow();
    void eachMainWindowHasItsOwn();
    void escCloseKeepsTheGeometry();
    void letGoWhileItsPdfIsMade_data();
    void letGoWhileItsPdfIsMade();
    void windowClosedWhileItsPagesAreMade();
};

void tst_PrintPreview::menuItemOpensOneWindowOfItsOwn() {
    StartWindow();
    QAction* item = Drive::MenuAction(m_window.get(), QStringLiteral("mnuPrintPreview"));
    QVERIFY(item);
    QCOMPARE(item->text(), QStringLiteral("Print Previe&w..."));
    QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    QVERIFY(item->isEnabled());
    PrintPreviewWindow* preview = OpenPreview(m_window.get());
    QVERIFY(preview);
    QVERIFY(preview->isWindow());
    QVERIFY(!preview->isModal());
    QCOMPARE(preview->windowTitle(), QStringLiteral("Print Preview - Quillo CV - Resume"));
    QCOMPARE(preview->PageStatus(), QStringLiteral("Page 1 of 1"));
    // The item again brings the same window up.
    Drive::ChooseMenu(m_window.get(), QStringLiteral("mnuPrintPreview"));
    QCOMPARE(m_window->PrintPreview(), preview);
    QVERIFY(m_window->findChild<QPushButton*>(QStringLiteral("cmdPrint")));
    QCOMPARE(m_window->findChild<QPushButton*>(QStringLiteral("cmdExportPdf"))->text(),
             QStringLiteral("&Export as PDF..."));
    QCOMPARE(m_prompt->texts(), QStringList());
}

void tst_PrintPreview::buttonsRunTheWindowsCommands() {
    StartWindow();
    PrintPreviewWindow* preview = OpenPreview(m_window.get());
    QVERIFY(preview);
    // Typed on an edit tab after the Preview tab was last made: the buttons give the CV as the
    // print preview shows it, not that older page.
    m_window->Document()->SetNodeText(QStringLiteral("Button Person"), QStringLiteral("name"), 0);
    QVERIFY(WaitUntil(
        [&] { return AllText(DocumentOf(preview)).contains(QStringLiteral("Button Person")); },
        kLoadTimeout));
    const QString sExported = m_home->tmpDir() + QStringLiteral("/button.pdf");
    AnswerQuestion(m_prompt, Prompt::No);
    m_prompt->queueFile(sExported);
    QTest::mouseClick(preview->findChild<QPushButton*>(QStringLiteral("cmdExportPdf")),
                      Qt::LeftButton);
    QVERIFY(WaitUntil([&] { return QFileInfo::exists(sExported) && !m_window->IsPrintRunning(); },
                      kLoadTimeout));
    QPdfDocument exported;
    QCOMPARE(exported.load(sExported), QPdfDocument::Error::None);
    QCOMPARE(exported.getAllText(0).text(), DocumentOf(preview)->getAllText(0).text());

    const QString sPrinted = m_home->tmpDir() + QStringLiteral("/printed.pdf");
    m_prompt->queueDialog([sPrinted](QObject* dialog, const std::function<int()>&) {
        auto* print = qobject_cast<QPrintDialog*>(dialog);
        if (!print)
            return 0;
        print->printer()->setOutputFormat(QPrinter::PdfFormat);
        print->printer()->setOutputFileName(sPrinted);
        return int(QDialog::Accepted);
    });
    QTest::mouseClick(preview->findChild<QPushButton*>(QStringLiteral("cmdPrint")), Qt::LeftButton);
    QVERIFY(WaitUntil([&] { return QFileInfo::exists(sPrinted) && !m_window->IsPrintRunning(); },
                      kLoadTimeout));
    QCOMPARE(m_prompt->dialogNames,
             QStringList({QStringLiteral("frmExportMsg"), QStringLiteral("dlgPrint")}));
    QPdfDocument printed;
    QCOMPARE(printed.load(sPrinted), QPdfDocument::Error::None);
    QVERIFY(printed.getAllText(0).text().contains(QStringLiteral("Button Person")));
    QCOMPARE(m_prompt->texts(), QStringList());
}

void tst_PrintPreview::pagesAreTheExportsPages_data() {
    QTest::addColumn<int>("words"); // of the objective
    QTest::addColumn<int>("pages");
    QTest::newRow("one page") << 50 << 1;
    QTest::newRow("two pages") << 900 << 2;
    QTest::newRow("four pages") << 1900 << 4;
}

void tst_PrintPreview::pagesAreTheExportsPages() {
    QFETCH(int, words);
    QFETCH(int, pages);
    StartWindow();
    SetObjective(Words(words));
    PrintPreviewWindow* preview = OpenPreview(m_window.get());
    QVERIFY(preview);
    const QString sExported = ExportPdf(QStringLiteral("export.pdf"));
    QCOMPARE(PdfPageCount(sExported), pages);
    QCOMPARE(preview->PageCount(), pages);
    QCOMPARE(DocumentOf(preview)->pageCount(), pages);
    QCOMPARE(preview->PageStatus(), QStringLiteral("Page 1 of %1").arg(pages));
    // The same words on the same pages.
    QPdfDocument exported;
    QCOMPARE(exported.load(sExported), QPdfDocument::Error::None);
    for (int i = 0; i < pages; ++i)
        QCOMPARE(DocumentOf(preview)->getAllText(i).text(), exported.getAllText(i).text());
    QCOMPARE(m_prompt->texts(), QStringList());
}

void tst_PrintPreview::typedChangeAppearsInThePages() {
    StartWindow();
    PrintPreviewWindow* preview = OpenPreview(m_window.get());
    QVERIFY(preview);
    QSignalSpy shown(preview, &PrintPreviewWindow::PagesShown);
    m_window->activateWindow();
    Drive::TypeInto(m_window.get(), QStringLiteral("txtPersonal_0"), QStringLiteral("Zelda Quist"));
    QVERIFY(WaitUntil([&] { return AllText(DocumentOf(preview)).contains("Zelda Quist"); },
                      kLoadTimeout));
    // The keys typed in a row are made into pages once they rest, not once per key.
    QVERIFY2(shown.size() < 11, qPrintable(QString::number(shown.size())));

    // Undo takes the name out of the pages again.
    const int nBefore = shown.size();
    while (m_window->History().Stack().canUndo())
        m_window->UndoRequested();
    QVERIFY(
        WaitUntil([&] { return shown.size() > nBefore && preview->IsSettled(); }, kLoadTimeout));
    QVERIFY(!AllText(DocumentOf(preview)).contains(QStringLiteral("Zelda")));
}

void tst_PrintPreview::styleAndPageSetUpChangesFollow() {
    StartWindow();
    m_window->OpenRequested(kFull6);
    PrintPreviewWindow* preview = OpenPreview(m_window.get());
    QVERIFY(preview);
    // A style of its own layout: the pages are made anew.
    QSignalSpy shown(preview, &PrintPreviewWindow::PagesShown);
    auto* styles = Drive::Child<QComboBox>(m_window.get(), "cmbStyles");
    styles->setCurrentIndex(styles->currentIndex() == 0 ? 2 : 0);
    QVERIFY(WaitUntil([&] { return !shown.isEmpty() && preview->IsSettled(); }, kLoadTimeout));
    QVERIFY(AllText(DocumentOf(preview))
                .contains(QStringLiteral("Alex Q. Sample"), Qt::CaseInsensitive));

    // Wide margins from the page set-up: more pages.
    const int nPagesBefore = preview->PageCount();
    m_prompt->queueDialog([](QObject* dialog, const std::function<int()>&) {
        auto* setUp = qobject_cast<QPageSetupDialog*>(dialog);
        if (!setUp)
            return 0;
        setUp->printer()->setPageMargins(QMarginsF(2.5, 2.5, 2.5, 2.5), QPageLayout::Inch);
        return int(QDialog::Accepted);
    });
    shown.clear();
    Drive::ChooseMenu(m_window.get(), QStringLiteral("mnuPrintSetUp"));
    QVERIFY(WaitUntil([&] { return !shown.isEmpty() && preview->IsSettled(); }, kLoadTimeout));
    QVERIFY2(
        preview->PageCount() > nPagesBefore,
        qPrintable(
            QStringLiteral("%1 pages, %2 before").arg(preview->PageCount()).arg(nPagesBefore)));
}

void tst_PrintPreview::zoomAndScrollKeptAcrossARefresh() {
    StartWindow();
    SetObjective(Words(1900));
    PrintPreviewWindow* preview = OpenPreview(m_window.get());
    QVERIFY(preview);
    preview->SetZoomChoice(2 + PrintPreviewWindow::ZoomSteps().indexOf(1.5));
    QScrollBar* scroll = preview->PageView()->verticalScrollBar();
    QVERIFY(WaitUntil([&] { return scroll->maximum() > 1000; }, kLoadTimeout));
    // Into the third page, well away from its edges.
    scroll->setValue(scroll->maximum() * 5 / 8);
    const int nScrolled = scroll->value();
    const QString sStatus = preview->PageStatus();

    QVERIFY2(sStatus != QStringLiteral("Page 1 of 4"), qPrintable(sStatus));

    QSignalSpy shown(preview, &PrintPreviewWindow::PagesShown);
    m_window->Document()->SetNodeText(QStringLiteral("Refreshed Name"), QStringLiteral("name"), 0);
    QVERIFY(WaitUntil([&] { return !shown.isEmpty() && preview->IsSettled(); }, kLoadTimeout));
    QVERIFY(AllText(DocumentOf(preview)).contains(QStringLiteral("Refreshed Name")));
    QCOMPARE(preview->ZoomFactor(), 1.5);
    QCOMPARE(qobject_cast<QPdfView*>(preview->PageView())->zoomFactor(), 1.5);
    QCOMPARE(scroll->value(), nScrolled);
    QCOMPARE(preview->PageStatus(), sStatus);
}

void tst_PrintPreview::zoomSteps() {
    StartWindow();
    PrintPreviewWindow* preview = OpenPreview(m_window.get());
    QVERIFY(preview);
    auto* view = qobject_cast<QPdfView*>(preview->PageView());
    QCOMPARE(view->zoomMode(), QPdfView::ZoomMode::FitToWidth);
    // Ctrl++ from the fitted width goes to the next factor above the one shown.
    const double dFitted = preview->ZoomFactor();
    QTest::keyClick(preview, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(view->zoomMode(), QPdfView::ZoomMode::Custom);
    QVERIFY2(view->zoomFactor() > dFitted, qPrintable(QString::number(dFitted)));
    // To the ends of the list and no further.
    for (int i = 0; i < 12; ++i)
        QTest::keyClick(preview, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(view->zoomFactor(), 0.5);
    QCOMPARE(preview->findChild<QComboBox*>(QStringLiteral("cmbZoom"))->currentText(),
             QStringLiteral("50%"));
    // Ctrl and the wheel.
    QWheelEvent up(QPointF(50, 50), preview->PageView()->viewport()->mapToGlobal(QPointF(50, 50)),
                   QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase,
                   false);
    for (int i = 0; i < 12; ++i)
        QApplication::sendEvent(preview->PageView()->viewport(), &up);
    QCOMPARE(view->zoomFactor(), 4.0);
    preview->SetZoomChoice(1);
    QCOMPARE(view->zoomMode(), QPdfView::ZoomMode::FitInView);
}

void tst_PrintPreview::nearlyEmptyLastPageIsTold() {
    StartWindow();
    SetObjective(Words(900));
    PrintPreviewWindow* preview = OpenPreview(m_window.get());
    QVERIFY(preview);
    QCOMPARE(preview->PageCount(), 2);
    // Words taken off the end until the second page is nearly empty, with a line or more on it.
    int nWords = 900;
    QSignalSpy shown(preview, &PrintPreviewWindow::PagesShown);
    while (nWords > 0 && preview->Note().isEmpty() && preview->PageCount() == 2) {
        nWords -= 30;
        shown.clear();
        SetObjective(Words(nWords));
        QVERIFY(WaitUntil([&] { return !shown.isEmpty() && preview->IsSettled(); }, kLoadTimeout));
    }
    QCOMPARE(preview->PageCount(), 2);
    QVERIFY(preview->Note().startsWith(QStringLiteral("The last page holds only ")));
    // The count is the lines of the last page's text.
    const QString sLast = DocumentOf(preview)->getAllText(1).text();
    const int nLines =
        int(sLast.trimmed().split(QRegularExpression(QStringLiteral("[\r\n]+"))).size());
    QCOMPARE(preview->Note(),
             nLines == 1 ? QStringLiteral("The last page holds only 1 line")
                         : QStringLiteral("The last page holds only %1 lines").arg(nLines));
    // A full last page is told nothing.
    shown.clear();
    SetObjective(Words(1500));
    QVERIFY(WaitUntil([&] { return !shown.isEmpty() && preview->IsSettled(); }, kLoadTimeout));
    QVERIFY2(preview->Note().isEmpty(), qPrintable(preview->Note()));
}

void tst_PrintPreview::lastPageMeasure_data() {
    QTest::addColumn<QList<QRectF>>("boxes");
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("note");
    // A4 in points with margins of one inch: the printable part runs from 72 to 770.
    const QRectF word(72, 72, 60, 12);
    QTest::newRow("no text") << QList<QRectF>{} << 2 << 0
                             << QStringLiteral("The last page holds no text");
    QTest::newRow("one line of two boxes") << QList<QRectF>{word, word.translated(80, 1)} << 2 << 1
                                           << QStringLiteral("The last page holds only 1 line");
    QTest::newRow("four lines") << QList<QRectF>{word, word.translated(0, 14),
                                                 word.translated(0, 28), word.translated(0, 42)}
                                << 2 << 4 << QStringLiteral("The last page holds only 4 lines");
    QTest::newRow("a quarter down is not nearly empty")
        << QList<QRectF>{word, word.translated(0, 200)} << 2 << 2 << QString();
    QTest::newRow("a one-page CV is told nothing") << QList<QRectF>{word} << 1 << 1 << QString();
}

void tst_PrintPreview::lastPageMeasure() {
    QFETCH(QList<QRectF>, boxes);
    QFETCH(int, pageCount);
    QFETCH(int, lines);
    QFETCH(QString, note);
    const LastPageFill fill = MeasurePage(boxes, QSizeF(595, 842), QMarginsF(72, 72, 72, 72));
    QCOMPARE(fill.nLines, lines);
    QCOMPARE(LastPageNote(fill, pageCount), note);
}

void tst_PrintPreview::closesWithItsMainWindow() {
    StartWindow();
    QPointer<PrintPreviewWindow> preview = OpenPreview(m_window.get());
    QVERIFY(preview);
    QVERIFY(preview->isVisible());
    m_window->close();
    QVERIFY(WaitUntil([&] { return preview.isNull(); }, 5000));
}

void tst_PrintPreview::eachMainWindowHasItsOwn() {
    StartWindow();
    auto second = std::make_unique<frmMain>();
    second->show();
    QVERIFY(QTest::qWaitForWindowExposed(second.get()));
    PrintPreviewWindow* first = OpenPreview(m_window.get());
    PrintPreviewWindow* other = OpenPreview(second.get());
    QVERIFY(first && other && first != other);
    second->Document()->SetNodeText(QStringLiteral("Second Window"), QStringLiteral("name"), 0);
    QVERIFY(WaitUntil(
        [&] { return AllText(DocumentOf(other)).contains(QStringLiteral("Second Window")); },
        kLoadTimeout));
    QVERIFY(!AllText(DocumentOf(first)).contains(QStringLiteral("Second Window")));
    QCOMPARE(m_window->PrintPreview(), first);
    QPointer<PrintPreviewWindow> pOther = other;
    m_prompt->queueAnswer(Prompt::No);
    second->close();
    QVERIFY(WaitUntil([&] { return pOther.isNull(); }, 5000));
}

void tst_PrintPreview::escCloseKeepsTheGeometry() {
    StartWindow();
    QPointer<PrintPreviewWindow> preview = OpenPreview(m_window.get());
    QVERIFY(preview);
    preview->setGeometry(120, 80, 640, 700);
    const QSize size = preview->size();
    QTest::keyClick(preview, Qt::Key_Escape);
    QVERIFY(WaitUntil([&] { return preview.isNull(); }, 5000));
    QVERIFY(
        !GetSetting(SettingsAppName(), QStringLiteral("PrintPreview"), QStringLiteral("Geometry"))
             .isEmpty());
    preview = OpenPreview(m_window.get());
    QVERIFY(preview);
    QCOMPARE(preview->size(), size);
}

QUILLO_WEB_TEST_MAIN(tst_PrintPreview)
// The engine calls into a page when its PDF comes: a page or view let go meanwhile is kept, out
// of its parent's hands, until then; one with no PDF under way goes at once.
void tst_PrintPreview::letGoWhileItsPdfIsMade_data() {
    QTest::addColumn<bool>("view");
    QTest::addColumn<bool>("printing");
    QTest::newRow("page, PDF under way") << false << true;
    QTest::newRow("view, PDF under way") << true << true;
    QTest::newRow("page, idle") << false << false;
    QTest::newRow("view, idle") << true << false;
}

void tst_PrintPreview::letGoWhileItsPdfIsMade() {
    QFETCH(bool, view);
    QFETCH(bool, printing);
    WebEngine* engine = Web();
    QVERIFY(engine);
    auto holder = std::make_unique<QWidget>();
    QObject* made =
        view ? static_cast<QObject*>(engine->NewView(holder.get())) : engine->NewPage(holder.get());
    QObject* page = view ? engine->PageOf(static_cast<QWidget*>(made)) : made;
    bool bLoaded = false;
    engine->OnLoadFinished(page, holder.get(), [&](bool) { bLoaded = true; });
    engine->SetHtml(page, QStringLiteral("<p>%1</p>").arg(Words(400)),
                    QUrl(QStringLiteral("about:blank")));
    QVERIFY(WaitUntil([&] { return bLoaded; }, kLoadTimeout));

    QByteArray pdf;
    bool bPrinted = false;
    if (printing)
        engine->PrintToPdf(page, QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, {}),
                           QPageRanges(), [&](const QByteArray& bytes) {
                               pdf = bytes;
                               bPrinted = true;
                           });
    QPointer<QObject> kept(made);
    QPointer<QObject> keptPage(page);
    engine->DeleteWhenDone(made);
    if (!printing) {
        QVERIFY(kept.isNull());
        QVERIFY(keptPage.isNull());
        return;
    }
    QVERIFY(kept);
    QVERIFY(!kept->parent());
    if (view)
        QVERIFY(!static_cast<QWidget*>(made)->isVisible());
    // The parent goes first, as a closed window's children do.
    holder.reset();
    QVERIFY(kept);
    QVERIFY(WaitUntil([&] { return bPrinted; }, kLoadTimeout));
    QVERIFY(pdf.startsWith("%PDF"));
    QVERIFY(WaitUntil([&] { return kept.isNull() && keptPage.isNull(); }, kLoadTimeout));
}

// A window closed while its print preview makes pages, and the next window's preview.
void tst_PrintPreview::windowClosedWhileItsPagesAreMade() {
    StartWindow();
    PrintPreviewWindow* preview = OpenPreview(m_window.get());
    QVERIFY(preview);
    m_window->Document()->SetNodeText(QStringLiteral("Closing Person"), QStringLiteral("name"), 0);
    QVERIFY(WaitUntil([&] { return !preview->IsSettled(); }, kLoadTimeout));
    // Once the page is there for the engine's PDF, not before.
    QTest::qWait(PrintPreviewWindow::kRefreshDelayMs + 50);
    m_window.reset();
    StartWindow();
    m_window->Document()->SetNodeText(QStringLiteral("Next Person"), QStringLiteral("name"), 0);
    PrintPreviewWindow* next = OpenPreview(m_window.get());
    QVERIFY(next);
    QVERIFY(AllText(DocumentOf(next)).contains(QStringLiteral("Next Person")));
    QCOMPARE(m_prompt->texts(), QStringList());
}

#include "tst_printpreview.moc"
