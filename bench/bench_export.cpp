// Export timings from the main window on the six-entry CV: the Word export from its request to
// the stored document (against a bare soffice conversion of the same page), the PDF export, and
// printing (to a PDF file, and as sheets for a printer). The engine-level Word figures are
// bench_word's. Run by hand.
#include "bench/BenchReport.h"
#include "bench/ExportPrompt.h"
#include "bench/WebEnvironment.h"
#include "export/CPreviewPrinter.h"
#include "export/WordExport.h"
#include "platform/Prompt.h"
#include "preview/CBrowserView.h"
#include "shell/frmMain.h"
#include "tests/common/TestHome.h"
#include "tests/common/WebTest.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const char* const kFull6 = QUILLO_TEST_DATA "/full6.cvp";
constexpr int kTimeout = 120000;

// One export of the window from its request to the file being complete.
template <class Request, class Running>
void Measure(Bench::Runs& figures, const QString& sTarget, Request request, Running running) {
    QFile::remove(sTarget);
    QElapsedTimer clock;
    clock.start();
    request();
    const bool bDone = WaitUntil([&] { return !running(); }, kTimeout);
    const qint64 nElapsed = clock.elapsed();
    if (!bDone || !QFileInfo(sTarget).isFile() || QFileInfo(sTarget).size() == 0) {
        ++figures.failures;
        return;
    }
    figures.values.push_back(double(nElapsed));
    figures.bytes = QFileInfo(sTarget).size();
}

} // namespace

using Bench::Report;

int main(int argc, char* argv[]) {
    TestHome home; // the run's settings, log and temporary folders in a folder of its own
    Bench::PrepareWebEnvironment();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QuilloCV"));
    const int nRuns = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    auto prompt = std::make_unique<ExportPrompt>();
    ExportPrompt* pPrompt = prompt.get();
    Prompt::SetBackend(std::move(prompt));

    frmMain window;
    window.resize(1024, 768);
    window.show();
    window.OpenRequested(QString::fromUtf8(kFull6));
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("sstEditPages"));
    tabs->setCurrentIndex(9);
    QWebEngineView* view = window.Browser()->View();
    if (!WaitUntil(
            [&] {
                return view->url() == QUrl::fromLocalFile(window.PreviewFilePath()) &&
                       !view->page()->isLoading();
            },
            kTimeout)) {
        std::printf("the preview did not load\n");
        return 1;
    }
    const QString sOut = home.path() + "/out";
    QDir().mkpath(sOut);
    std::printf("Exports of %s from the main window, %d runs each\n",
                qPrintable(QFileInfo(QString::fromUtf8(kFull6)).fileName()), nRuns);

    Bench::Runs word, bare, pdf, print, sheets;
    if (!window.WordInstalled()) {
        std::printf("LibreOffice Writer not found: no Word figures\n");
    } else {
        for (int i = 0; i < nRuns; ++i) {
            pPrompt->sNextFile = sOut + QStringLiteral("/cv-%1.doc").arg(i);
            Measure(
                word, pPrompt->sNextFile, [&] { window.WordExportRequested(); },
                [&] { return window.IsWordExportRunning(); });
        }
        // The same page, converted by soffice alone: no template, font or table steps.
        for (int i = 0; i < nRuns; ++i) {
            const QString sDir = sOut + QStringLiteral("/bare-%1").arg(i);
            QDir().mkpath(sDir);
            QProcess office;
            office.setStandardInputFile(QProcess::nullDevice());
            QElapsedTimer clock;
            clock.start();
            office.start(FindSoffice(),
                         {QStringLiteral("-env:UserInstallation=") +
                              QUrl::fromLocalFile(sDir + QStringLiteral("-profile")).toString(),
                          QStringLiteral("--headless"), QStringLiteral("--norestore"),
                          QStringLiteral("--infilter=HTML (StarWriter)"),
                          QStringLiteral("--convert-to"), QStringLiteral("doc"),
                          QStringLiteral("--outdir"), sDir, window.PreviewFilePath()});
            const bool bFinished = office.waitForFinished(kTimeout);
            const qint64 nElapsed = clock.elapsed();
            const QString sDoc = sDir + QStringLiteral("/cv.doc");
            if (!bFinished || !QFileInfo(sDoc).isFile()) {
                ++bare.failures;
                continue;
            }
            bare.values.push_back(double(nElapsed));
            bare.bytes = QFileInfo(sDoc).size();
        }
        Report("Word export from the window (full6)", word, "ms");
        Report("bare soffice --convert-to doc of cv.htm", bare, "ms");
    }

    for (int i = 0; i < nRuns; ++i) {
        pPrompt->sNextFile = sOut + QStringLiteral("/cv-%1.pdf").arg(i);
        Measure(
            pdf, pPrompt->sNextFile, [&] { window.PdfExportRequested(); },
            [&] { return window.IsPrintRunning(); });
    }
    Report("PDF export from the window (text kept)", pdf, "ms");

    // Print on the run's printer, sent to a PDF file: the file is the browser's PDF; then as a
    // real printer gets it, whole sheets drawn at the printer's resolution.
    QPrinter* printer = window.PreviewPrinter()->Printer();
    printer->setOutputFormat(QPrinter::PdfFormat);
    for (const bool bSheets : {false, true}) {
        CPreviewPrinter::SetRasteriseFiles(bSheets);
        Bench::Runs& figures = bSheets ? sheets : print;
        for (int i = 0; i < nRuns; ++i) {
            const QString sTarget = sOut + QStringLiteral("/print-%1-%2.pdf").arg(bSheets).arg(i);
            printer->setOutputFileName(sTarget);
            Measure(
                figures, sTarget,
                [&] { window.PreviewPrinter()->Print(view, [](bool, const QString&) {}); },
                [&] { return window.IsPrintRunning(); });
        }
    }
    CPreviewPrinter::SetRasteriseFiles(false);
    Report("print to a PDF file (the browser's PDF)", print, "ms");
    Report(qPrintable(QStringLiteral("print as sheets at %1 dpi (a printer's way)")
                          .arg(printer->resolution())),
           sheets, "ms");
    return 0;
}
