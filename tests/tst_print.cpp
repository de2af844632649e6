// Printing and page set-up on the real main window: the print and page set-up dialogs on the
// run's one printer, what is printed, the page set-up values from start-up to a clean close.
#include "export/CPreviewPrinter.h"
#include "export/PageSetup.h"
#include "platform/CRegistry.h"
#include "platform/RegistryStore.h"
#include "platform/Settings.h"
#include "shell/frmMain.h"
#include "tests/common/ExportDriver.h"
#include "tests/common/MainWindowDriver.h"
#include "tests/common/MainWindowFixture.h"
#include "tests/common/TestFiles.h"
#include "tests/common/WebTest.h"

#include <QComboBox>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <memory>

using namespace ExportDriver;

namespace {
const QString kFull6 = QStringLiteral(QUILLO_TEST_DATA "/full6.cvp");
const char* const kMargins[] = {"margin_left", "margin_right", "margin_top", "margin_bottom"};

QString Stored(const QString& sKey, const QString& sName) {
    return RegistryStore::Default().Value(HKEY_CURRENT_USER, sKey, sName);
}
void Store(const QString& sKey, const QString& sName, const QString& sValue) {
    CRegistry reg;
    reg.OpenKey(HKEY_CURRENT_USER, sKey, true);
    reg.WriteValue(sName, sValue);
}

// What a print or page set-up dialog was shown with.
struct Seen {
    QPrinter* printer = nullptr;
    QMarginsF margins;
    int nShown = 0;
};
} // namespace

class tst_Print : public QObject, private MainWindowFixture {
    Q_OBJECT

private:
    void StartWindow() {
        // The Word test's outcome is stored already, so start-up asks nothing.
        SaveSetting(SettingsAppName(), QStringLiteral("Word"), QStringLiteral("StartTest"),
                    QStringLiteral("False"));
        SaveSetting(SettingsAppName(), QStringLiteral("Word"), QStringLiteral("Installed"),
                    QStringLiteral("False"));
        m_window = std::make_unique<frmMain>();
        m_window->resize(1024, 768);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    QString OutPath(const QString& sName) const { return m_home->tmpDir() + '/' + sName; }

    // The next print dialog: seen, then printed to sPdf ("" cancels it).
    void AnswerPrint(const QString& sPdf, Seen* pSeen = nullptr) {
        m_prompt->queueDialog([sPdf, pSeen](QObject* dialog, const std::function<int()>&) {
            auto* print = qobject_cast<QPrintDialog*>(dialog);
            if (!print)
                return 0;
            if (pSeen) {
                pSeen->printer = print->printer();
                pSeen->margins = print->printer()->pageLayout().margins(QPageLayout::Inch);
                ++pSeen->nShown;
            }
            if (sPdf.isEmpty())
                return int(QDialog::Rejected);
            // As the user choosing "Print to File (PDF)".
            print->printer()->setOutputFormat(QPrinter::PdfFormat);
            print->printer()->setOutputFileName(sPdf);
            return int(QDialog::Accepted);
        });
    }
    // The next page set-up dialog: seen, then closed with the margins given (none: cancelled).
    void AnswerPageSetUp(std::optional<QMarginsF> margins, Seen* pSeen = nullptr) {
        m_prompt->queueDialog([margins, pSeen](QObject* dialog, const std::function<int()>&) {
            auto* setUp = qobject_cast<QPageSetupDialog*>(dialog);
            if (!setUp)
                return 0;
            if (pSeen) {
                pSeen->printer = setUp->printer();
                pSeen->margins = setUp->printer()->pageLayout().margins(QPageLayout::Inch);
                ++pSeen->nShown;
            }
            if (!margins)
                return int(QDialog::Rejected);
            setUp->printer()->setPageMargins(*margins, QPageLayout::Inch);
            return int(QDialog::Accepted);
        });
    }
    void WaitForPrint() {
        QVERIFY(WaitUntil([&] { return !m_window->IsPrintRunning(); }, kLoadTimeout));
    }

private slots:
    void init();
    void cleanup();

    void printDialogOnTheRunsOnePrinter();
    void printedPageKeepsItsMargins_data();
    void printedPageKeepsItsMargins();
    void cancelledPrintPrintsNothing();
    void printWithoutPreviewIsAnEmptyPage();
    void printFromAnEditTabPrintsTheLastPreview();
    void printedBackgroundsFollowPrintBackground_data();
    void printedBackgroundsFollowPrintBackground();
    void pageSetUpKeepsItsMarginsForTheRun_data();
    void pageSetUpKeepsItsMarginsForTheRun();
    void pageSetUpRefusesMarginsWithoutRoom_data();
    void pageSetUpRefusesMarginsWithoutRoom();
    void failedJobIsToldAndTheNextWorks_data();
    void failedJobIsToldAndTheNextWorks();
    void pageSetUpValuesFromStartUpToCleanClose_data();
    void pageSetUpValuesFromStartUpToCleanClose();
};

void tst_Print::init() {
    initFixture();
}

void tst_Print::cleanup() {
    cleanupFixture();
}

void tst_Print::printDialogOnTheRunsOnePrinter() {
    if (!HavePoppler())
        QSKIP("poppler-utils is not installed");
    StartWindow();
    m_window->OpenRequested(kFull6);
    QVERIFY(ShowPreview(m_window.get()));

    Seen first, second, setUp;
    AnswerPrint(OutPath(QStringLiteral("menu.pdf")), &first);
    Drive::ChooseMenu(m_window.get(), QStringLiteral("mnuPrint"));
    WaitForPrint();
    QCOMPARE(m_prompt->dialogNames, QStringList{QStringLiteral("dlgPrint")});
    // The dialog shows the page set-up of start-up: margins of one inch.
    QCOMPARE(first.margins, QMarginsF(1, 1, 1, 1));
    const QImage page = PdfPage(OutPath(QStringLiteral("menu.pdf")), m_home->cacheDir());
    QVERIFY(!page.isNull());
    QVERIFY(InkedPixels(page) > 1000);

    // The toolbar's button and the page set-up use the same printer.
    AnswerPrint(OutPath(QStringLiteral("toolbar.pdf")), &second);
    Drive::ClickToolbar(m_window.get(), QStringLiteral("Print"));
    WaitForPrint();
    AnswerPageSetUp(std::nullopt, &setUp);
    Drive::ChooseMenu(m_window.get(), QStringLiteral("mnuPrintSetUp"));
    QCOMPARE(first.nShown + second.nShown + setUp.nShown, 3);
    QVERIFY(first.printer);
    QCOMPARE(second.printer, first.printer);
    QCOMPARE(setUp.printer, first.printer);
    QCOMPARE(m_window->PreviewPrinter()->Printer(), first.printer);
    QVERIFY(QFileInfo(OutPath(QStringLiteral("toolbar.pdf"))).size() > 0);
    QCOMPARE(m_prompt->texts(), QStringList());
}

void tst_Print::printedPageKeepsItsMargins_data() {
    QTest::addColumn<bool>("sheets"); // drawn as a printer gets it, or the PDF file as made
    QTest::newRow("to a PDF file: the text stays text") << false;
    QTest::newRow("to a printer: whole sheets as images") << true;
}

void tst_Print::printedPageKeepsItsMargins() {
    QFETCH(bool, sheets);
    if (!HavePoppler())
        QSKIP("poppler-utils is not installed");
    CPreviewPrinter::SetRasteriseFiles(sheets);
    StartWindow();
    m_window->OpenRequested(kFull6);
    QVERIFY(ShowPreview(m_window.get()));
    const QString sPdf = OutPath(QStringLiteral("printed.pdf"));
    AnswerPrint(sPdf);
    Drive::ChooseMenu(m_window.get(), QStringLiteral("mnuPrint"));
    WaitForPrint();
    CPreviewPrinter::SetRasteriseFiles(false);
    QCOMPARE(m_home->errorLogLines().filter(QStringLiteral("Procedure:mnuPrint_Click")),
             QStringList());
    QCOMPARE(PdfText(sPdf).contains(QStringLiteral("Alex Q. Sample")), !sheets);

    // The page drawn in points: all of the CV within the margins of one inch, none cut off.
    const QImage page = PdfPage(sPdf, m_home->cacheDir(), 72);
    QVERIFY(!page.isNull());
    const QRect ink = InkBox(page);
    const QRect within = QRect(QPoint(0, 0), page.size()).adjusted(70, 70, -70, -70);
    QVERIFY2(within.contains(ink), qPrintable(QStringLiteral("%1,%2 %3x%4 on %5x%6")
                                                  .arg(ink.x())
                                                  .arg(ink.y())
                                                  .arg(ink.width())
                                                  .arg(ink.height())
                                                  .arg(page.width())
                                                  .arg(page.height())));
    // The table spans the width between the margins.
    QVERIFY2(ink.width() > within.width() * 0.9, qPrintable(QString::number(ink.width())));
}

void tst_Print::cancelledPrintPrintsNothing() {
    StartWindow();
    QVERIFY(ShowPreview(m_window.get()));
    AnswerPrint(QString());
    Drive::ChooseMenu(m_window.get(), QStringLiteral("mnuPrint"));
    QVERIFY(!m_window->IsPrintRunning());
    QCOMPARE(QDir(m_home->tmpDir()).entryList(QDir::Files), QStringList());
    QCOMPARE(m_home->errorLogLines().filter(QStringLiteral("Procedure:mnuPrint_Click")),
             QStringList());
}

void tst_Print::printWithoutPreviewIsAnEmptyPage() {
    if (!HavePoppler())
        QSKIP("poppler-utils is not installed");
    StartWindow();
    // Nothing shown yet but the blank page; printing does not look at the tab.
    AnswerPrint(OutPath(QStringLiteral("blank.pdf")));
    Drive::ChooseMenu(m_window.get(), QStringLiteral("mnuPrint"));
    WaitForPrint();
    const QImage page = PdfPage(OutPath(QStringLiteral("blank.pdf")), m_home->cacheDir());
    QVERIFY(!page.isNull());
    QCOMPARE(InkedPixels(page), 0);
}

void tst_Print::printFromAnEditTabPrintsTheLastPreview() {
    if (!HavePoppler())
        QSKIP("poppler-utils is not installed");
    StartWindow();
    m_window->OpenRequested(kFull6);
    QVERIFY(ShowPreview(m_window.get()));
    Drive::Child<QTabWidget>(m_window.get(), QStringLiteral("sstEditPages"))->setCurrentIndex(0);
    // An edit made since is not in the page until the Preview tab is shown again.
    Drive::TypeInto(m_window.get(), QStringLiteral("txtPersonal_0"), QStringLiteral("XXXXXXXX"));
    AnswerPrint(OutPath(QStringLiteral("last.pdf")));
    Drive::ChooseMenu(m_window.get(), QStringLiteral("mnuPrint"));
    WaitForPrint();
    AnswerPrint(OutPath(QStringLiteral("again.pdf")));
    Drive::ChooseMenu(m_window.get(), QStringLiteral("mnuPrint"));
    WaitForPrint();
    // The same page both times: the preview, not the edits.
    const QImage last = PdfPage(OutPath(QStringLiteral("last.pdf")), m_home->cacheDir());
    QVERIFY(InkedPixels(last) > 1000);
    QVERIFY(ShowPreview(m_window.get()));
    AnswerPrint(OutPath(QStringLiteral("edited.pdf")));
    Drive::ChooseMenu(m_window.get(), QStringLiteral("mnuPrint"));
    WaitForPrint();
    const QImage edited = PdfPage(OutPath(QStringLiteral("edited.pdf")), m_home->cacheDir());
    QCOMPARE(PdfPage(OutPath(QStringLiteral("again.pdf")), m_home->cacheDir()), last);
    QVERIFY(edited != last);
}

void tst_Print::printedBackgroundsFollowPrintBackground_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("shaded");
    QTest::newRow("yes: the grey bars print") << "yes" << true;
    QTest::newRow("No in another case: they do not") << "No" << false;
}

void tst_Print::printedBackgroundsFollowPrintBackground() {
    QFETCH(QString, value);
    QFETCH(bool, shaded);
    if (!HavePoppler())
        QSKIP("poppler-utils is not installed");
    StartWindow();
    m_window->OpenRequested(kFull6);
    auto* styles = Drive::Child<QComboBox>(m_window.get(), QStringLiteral("cmbStyles"));
    styles->setCurrentIndex(styles->findText(QStringLiteral("Grey1")));
    QVERIFY(ShowPreview(m_window.get()));
    // As the preferences write it while the program runs.
    Store(PageSetup::MainKey(), QStringLiteral("Print_Background"), value);
    AnswerPrint(OutPath(QStringLiteral("grey.pdf")));
    Drive::ChooseMenu(m_window.get(), QStringLiteral("mnuPrint"));
    WaitForPrint();
    const QImage page = PdfPage(OutPath(QStringLiteral("grey.pdf")), m_home->cacheDir());
    const int nGrey = PixelsNear(page, 0xcc, 2);
    QVERIFY2(shaded ? nGrey > 4000 : nGrey < 1500, qPrintable(QString::number(nGrey)));
}

void tst_Print::pageSetUpKeepsItsMarginsForTheRun_data() {
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("stored"); // each margin afterwards
    QTest::addColumn<QMarginsF>("printed");

    QTest::newRow("OK keeps half an inch for the next print")
        << true << "0.5" << QMarginsF(0.5, 0.5, 0.5, 0.5);
    QTest::newRow("Cancel keeps start-up's inch") << false << "1" << QMarginsF(1, 1, 1, 1);
}

void tst_Print::pageSetUpKeepsItsMarginsForTheRun() {
    QFETCH(bool, accepted);
    QFETCH(QString, stored);
    QFETCH(QMarginsF, printed);
    StartWindow();
    QVERIFY(ShowPreview(m_window.get()));

    Seen setUp;
    AnswerPageSetUp(
        accepted ? std::optional<QMarginsF>(QMarginsF(0.5, 0.5, 0.5, 0.5)) : std::nullopt, &setUp);
    Drive::ChooseMenu(m_window.get(), QStringLiteral("mnuPrintSetUp"));
    QCOMPARE(m_prompt->dialogNames, QStringList{QStringLiteral("dlgPageSetUp")});
    QCOMPARE(setUp.margins, QMarginsF(1, 1, 1, 1));
    for (const char* sMargin : kMargins)
        QCOMPARE(Stored(PageSetup::PageSetupKey(), QLatin1String(sMargin)), stored);

    Seen print;
    AnswerPrint(QString(), &print);
    Drive::ChooseMenu(m_window.get(), QStringLiteral("mnuPrint"));
    QCOMPARE(print.margins, printed);
    QCOMPARE(m_window->PreviewPrinter()->PdfLayout().margins(QPageLayout::Inch), printed);
}

void tst_Print::pageSetUpRefusesMarginsWithoutRoom_data() {
    QTest::addColumn<QMarginsF>("margins"); // chosen in the dialog, on A4 (8.27 x 11.69 in)
    QTest::addColumn<bool>("accepted");
    QTest::newRow("5 in left and right: nothing across") << QMarginsF(5, 1, 5, 1) << false;
    QTest::newRow("4 in left and right: a quarter inch across") << QMarginsF(4, 1, 4, 1) << false;
    QTest::newRow("5.5 in top and bottom: under an inch down")
        << QMarginsF(1, 5.5, 1, 5.5) << false;
    QTest::newRow("3.5 in left and right: over an inch across")
        << QMarginsF(3.5, 1, 3.5, 1) << true;
}

void tst_Print::pageSetUpRefusesMarginsWithoutRoom() {
    QFETCH(QMarginsF, margins);
    QFETCH(bool, accepted);
    StartWindow();
    QVERIFY(ShowPreview(m_window.get()));
    AnswerPageSetUp(margins);
    if (!accepted)
        m_prompt->queueAnswer(Prompt::OK);
    Drive::ChooseMenu(m_window.get(), QStringLiteral("mnuPrintSetUp"));
    QCOMPARE(m_prompt->texts(),
             accepted ? QStringList()
                      : QStringList{QStringLiteral("The margins leave less than 1 inch of the page "
                                                   "to print on; please choose smaller margins.")});
    const QMarginsF kept = accepted ? margins : QMarginsF(1, 1, 1, 1);
    QCOMPARE(Stored(PageSetup::PageSetupKey(), QStringLiteral("margin_left")),
             QString::number(kept.left()));
    QCOMPARE(Stored(PageSetup::PageSetupKey(), QStringLiteral("margin_top")),
             QString::number(kept.top()));
    // The next job is given the margins kept.
    Seen print;
    AnswerPrint(QString(), &print);
    Drive::ChooseMenu(m_window.get(), QStringLiteral("mnuPrint"));
    QCOMPARE(print.margins, kept);
}

void tst_Print::failedJobIsToldAndTheNextWorks_data() {
    QTest::addColumn<QString>("job");    // "print" or "pdf"
    QTest::addColumn<QString>("breaks"); // what makes the first job fail
    QTest::newRow("print into a missing folder") << "print"
                                                 << "folder";
    QTest::newRow("PDF into a missing folder") << "pdf"
                                               << "folder";
    QTest::newRow("print with stored margins that leave no room") << "print"
                                                                  << "margins";
    QTest::newRow("PDF with stored margins that leave no room") << "pdf"
                                                                << "margins";
}

void tst_Print::failedJobIsToldAndTheNextWorks() {
    QFETCH(QString, job);
    QFETCH(QString, breaks);
    StartWindow();
    QVERIFY(ShowPreview(m_window.get()));
    const bool bPrint = job == QLatin1String("print");
    const auto run = [&](const QString& sPath) {
        if (bPrint) {
            AnswerPrint(sPath);
            Drive::ChooseMenu(m_window.get(), QStringLiteral("mnuPrint"));
        } else {
            AnswerQuestion(m_prompt, Prompt::No);
            m_prompt->queueFile(sPath);
            Drive::ClickToolbar(m_window.get(), QStringLiteral("ExportPDF"));
        }
        WaitForPrint();
    };
    // Values such as an earlier set-up could leave: five inches each side of A4.
    if (breaks == QLatin1String("margins")) {
        Store(PageSetup::PageSetupKey(), QStringLiteral("margin_left"), QStringLiteral("5"));
        Store(PageSetup::PageSetupKey(), QStringLiteral("margin_right"), QStringLiteral("5"));
    }
    const QString sFailed = breaks == QLatin1String("folder")
                                ? OutPath(QStringLiteral("no such folder/cv.pdf"))
                                : OutPath(QStringLiteral("narrow.pdf"));
    m_prompt->queueAnswer(Prompt::OK);
    run(sFailed);
    QCOMPARE(m_prompt->texts(),
             QStringList{bPrint ? QStringLiteral("Unable to print.")
                                : QStringLiteral("Unable to export as PDF file.")});
    QVERIFY(!QFileInfo::exists(sFailed));
    QCOMPARE(m_home->errorLogLines()
                 .filter(bPrint ? QStringLiteral("Procedure:mnuPrint_Click")
                                : QStringLiteral("Procedure:PdfExportRequested"))
                 .size(),
             1);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);

    // Mended, the next job of the run is made.
    Store(PageSetup::PageSetupKey(), QStringLiteral("margin_left"), QStringLiteral("1"));
    Store(PageSetup::PageSetupKey(), QStringLiteral("margin_right"), QStringLiteral("1"));
    const QString sGood = OutPath(QStringLiteral("good.pdf"));
    run(sGood);
    QCOMPARE(m_prompt->texts().size(), 1);
    QVERIFY(QFileInfo(sGood).size() > 0);
    QVERIFY(ReadAll(sGood).startsWith("%PDF"));
}

void tst_Print::pageSetUpValuesFromStartUpToCleanClose_data() {
    QTest::addColumn<QString>("before"); // the user's "Print_Background"; null: none
    QTest::addColumn<QString>("afterClose");
    QTest::newRow("the user's no comes back") << "no"
                                              << "no";
    QTest::newRow("a user without a value finds no") << QString() << "no";
    QTest::newRow("the user's Yes comes back as it was") << "Yes"
                                                         << "Yes";
}

void tst_Print::pageSetUpValuesFromStartUpToCleanClose() {
    QFETCH(QString, before);
    QFETCH(QString, afterClose);
    // The user's own set-up from before: a header, other margins.
    Store(PageSetup::PageSetupKey(), QStringLiteral("header"), QStringLiteral("&w&bPage &p"));
    Store(PageSetup::PageSetupKey(), QStringLiteral("footer"), QStringLiteral("&u&b&d"));
    for (const char* sMargin : kMargins)
        Store(PageSetup::PageSetupKey(), QLatin1String(sMargin), QStringLiteral("0.75"));
    if (!before.isNull())
        Store(PageSetup::MainKey(), QStringLiteral("Print_Background"), before);

    const auto checkProgramValues = [] {
        QCOMPARE(Stored(PageSetup::PageSetupKey(), QStringLiteral("header")), QString());
        QCOMPARE(Stored(PageSetup::PageSetupKey(), QStringLiteral("footer")), QString());
        for (const char* sMargin : kMargins)
            QCOMPARE(Stored(PageSetup::PageSetupKey(), QLatin1String(sMargin)),
                     QStringLiteral("1"));
    };
    StartWindow();
    checkProgramValues();
    QCOMPARE(Stored(PageSetup::MainKey(), QStringLiteral("Print_Background")),
             QStringLiteral("yes"));

    QVERIFY(m_window->close());
    QCOMPARE(Stored(PageSetup::MainKey(), QStringLiteral("Print_Background")), afterClose);
    // The other six keep the program's values.
    checkProgramValues();
    QCOMPARE(m_prompt->texts(), QStringList());
}

QUILLO_WEB_TEST_MAIN(tst_Print)
#include "tst_print.moc"
