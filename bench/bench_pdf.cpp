// The warm PDF export against Chromium's own headless print of the same page, in alternating
// runs (Chromium, program, Chromium, program ...). Warm: the preview is shown and the engine
// is up, as when a user exports the CV being looked at. Skipped where Chromium is not installed.
#include "bench/BenchReport.h"
#include "bench/ExportPrompt.h"
#include "bench/WebEnvironment.h"
#include "platform/Prompt.h"
#include "preview/CBrowserView.h"
#include "shell/frmMain.h"
#include "tests/common/TestHome.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

#include <cstdio>
#include <functional>
#include <unistd.h>

using namespace Bench;

namespace {

const char* const kFull6 = QUILLO_TEST_DATA "/full6.cvp";
constexpr int kPairs = 9;
constexpr int kTimeout = 120000;

bool WaitFor(const std::function<bool()>& done, int nMs) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > nMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    TestHome home; // the run's settings, log and temporary folders in a folder of its own
    Bench::PrepareWebEnvironment();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QuilloCV"));
    auto prompt = std::make_unique<ExportPrompt>();
    ExportPrompt* pPrompt = prompt.get();
    Prompt::SetBackend(std::move(prompt));

    std::printf("Warm PDF export of full6.cvp's preview page: from the request to the complete "
                "file, against chromium --headless --print-to-pdf of the same page (process "
                "start to exit). %d pairs, Chromium first.\n",
                kPairs);
    QString sChromium;
    for (const char* sName : {"chromium", "chromium-browser", "google-chrome"})
        if (sChromium.isEmpty())
            sChromium = QStandardPaths::findExecutable(QLatin1String(sName));
    if (sChromium.isEmpty()) {
        std::printf("Chromium is not installed: skipped\n");
        return 0;
    }

    frmMain window;
    window.resize(1024, 768);
    window.show();
    window.OpenRequested(QString::fromUtf8(kFull6));
    window.findChild<QTabWidget*>(QStringLiteral("sstEditPages"))->setCurrentIndex(9);
    CBrowserView* browser = window.Browser();
    if (!WaitFor([&] { return browser->HasView() && !browser->IsLoadPending(); }, kTimeout)) {
        std::printf("the preview did not load\n");
        return 1;
    }
    const QString sOut = home.path() + QStringLiteral("/out");
    QDir().mkpath(sOut);
    const QString sPage = window.PreviewFilePath();

    auto chromiumOnce = [&](int i) {
        const QString sTarget = sOut + QStringLiteral("/chromium-%1.pdf").arg(i);
        QProcess chromium;
        chromium.setStandardInputFile(QProcess::nullDevice());
        chromium.setStandardErrorFile(QProcess::nullDevice());
        chromium.setStandardOutputFile(QProcess::nullDevice());
        QStringList args{QStringLiteral("--headless"),
                         QStringLiteral("--disable-gpu"),
                         QStringLiteral("--no-pdf-header-footer"),
                         QStringLiteral("--user-data-dir=") + sOut + QStringLiteral("/profile"),
                         QStringLiteral("--print-to-pdf=") + sTarget,
                         QUrl::fromLocalFile(sPage).toString()};
        if (::geteuid() == 0)
            args.prepend(QStringLiteral("--no-sandbox"));
        QElapsedTimer clock;
        clock.start();
        chromium.start(sChromium, args);
        const bool bDone = chromium.waitForFinished(kTimeout);
        const double dMs = clock.nsecsElapsed() / 1e6;
        return bDone && QFileInfo(sTarget).size() > 0 ? dMs : -1.0;
    };
    auto programOnce = [&](int i) {
        pPrompt->sNextFile = sOut + QStringLiteral("/cv-%1.pdf").arg(i);
        QElapsedTimer clock;
        clock.start();
        window.PdfExportRequested();
        const bool bDone = WaitFor([&] { return !window.IsPrintRunning(); }, kTimeout);
        const double dMs = clock.nsecsElapsed() / 1e6;
        return bDone && QFileInfo(pPrompt->sNextFile).size() > 0 ? dMs : -1.0;
    };
    // One of each first, not measured: Chromium's profile and the exporter are then made.
    chromiumOnce(-1);
    programOnce(-1);
    std::vector<double> chromium, program, ratios;
    int nFailed = 0;
    for (int i = 0; i < kPairs; ++i) {
        const double a = chromiumOnce(i);
        const double b = programOnce(i);
        if (a <= 0 || b <= 0) {
            ++nFailed;
            continue;
        }
        chromium.push_back(a);
        program.push_back(b);
        ratios.push_back(b / a);
    }
    if (nFailed)
        std::printf("%d pairs failed\n", nFailed);
    Report("  chromium --headless --print-to-pdf", chromium, "ms");
    Report("  the program's PDF export, warm", program, "ms");
    Report("  program / Chromium, pair by pair", ratios, "x");
    return 0;
}
