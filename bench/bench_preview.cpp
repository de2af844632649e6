// Preview timings: the transformation alone, a preview up to the page being loaded (cold and
// warm), and the program's start up to its main window being shown, with and without the web
// engine. Run by hand; prints one line per figure.
#include "bench/BenchReport.h"
#include "bench/WebEnvironment.h"
#include "document/CCVDOM.h"
#include "platform/Prompt.h"
#include "platform/XmlDocument.h"
#include "preview/CBrowserView.h"
#include "preview/StyleSheets.h"
#include "shell/frmMain.h"
#include "shell/splash.h"
#include "tests/common/TestHome.h"
#include "tests/common/WebTest.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebEngineView>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <unistd.h>
#include <vector>

namespace {

using Bench::Report;
using Bench::ReportOnce;

const char* const kFull6 = QUILLO_TEST_DATA "/full6.cvp";

// Answers every prompt at once, so nothing waits for a user.
class QuietPrompt : public Prompt::Backend {
public:
    int messageBox(const Prompt::MessageRequest&) override { return Prompt::OK; }
    QString fileDialog(const Prompt::FileRequest&) override { return QString(); }
    int modalDialog(QObject*, const std::function<int()>&) override { return 0; }
};

void BenchTransformation() {
    XmlDocument cv;
    if (!cv.load(QString::fromUtf8(kFull6))) {
        std::printf("cannot read %s\n", kFull6);
        return;
    }
    constexpr int kRounds = 200;
    for (const StyleEntry& style : kStyles) {
        const QString sSheet = SheetText(style.nSlot);
        // As each preview does it: parse the sheet, set the font, compile, transform.
        std::vector<double> whole, transformOnly;
        XslTemplate compiled;
        {
            XmlDocument sheet;
            sheet.loadXML(sSheet);
            compiled.compile(sheet);
        }
        for (int i = 0; i < kRounds; ++i) {
            QElapsedTimer timer;
            timer.start();
            XmlDocument sheet;
            sheet.loadXML(sSheet);
            sheet.selectSingleNode(QStringLiteral("//table"))
                .setAttribute(QStringLiteral("class"), QStringLiteral("arial"));
            XslTemplate processor;
            processor.compile(sheet);
            const QString sPage = processor.transform(cv);
            whole.push_back(timer.nsecsElapsed() / 1000.0);
            Q_UNUSED(sPage);

            timer.restart();
            const QString sAgain = compiled.transform(cv);
            transformOnly.push_back(timer.nsecsElapsed() / 1000.0);
            Q_UNUSED(sAgain);
        }
        Report(qPrintable(QStringLiteral("transform %1: parse+compile+transform")
                              .arg(QLatin1String(style.sName))),
               whole, "us");
        Report(qPrintable(QStringLiteral("transform %1: transform of a compiled sheet")
                              .arg(QLatin1String(style.sName))),
               transformOnly, "us");
    }
}

// From the Preview tab being chosen to the page's load having ended.
void BenchPreview() {
    TestHome home; // the run's settings, log and temporary folders in a folder of its own
    // The engine starts with the first preview: that is "cold".
    auto window = std::make_unique<frmMain>();
    window->resize(1024, 768);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        std::printf("the window was not exposed\n");
    CBrowserView* browser = window->Browser();
    auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("sstEditPages"));
    const QUrl page = QUrl::fromLocalFile(window->PreviewFilePath());
    int nLoads = 0;
    QObject::connect(browser, &CBrowserView::DownloadComplete, browser, [&] { ++nLoads; });
    auto pageLoaded = [&](int nBefore) {
        return WaitUntil([&] { return nLoads > nBefore && browser->View()->url() == page; }, 60000);
    };

    // Cold: opening a project makes the first preview, and the engine starts for it.
    const bool bColdEngine = !browser->HasView();
    QElapsedTimer cold;
    cold.start();
    window->OpenRequested(QString::fromUtf8(kFull6));
    const double dOpenCall = cold.nsecsElapsed() / 1e6;
    const double dCold = pageLoaded(0) ? cold.nsecsElapsed() / 1e6 : -1.0;
    ReportOnce(bColdEngine ? "preview cold (open; engine starts): to download complete"
                           : "preview first (open; engine was up): to download complete",
               dCold, "ms");
    ReportOnce("preview cold: the open command itself", dOpenCall, "ms");

    // Warm: the Preview tab chosen again and again.
    double dCall = 0;
    auto previewOnce = [&](double& dCallMs) {
        tabs->setCurrentIndex(0);
        const int nBefore = nLoads;
        QElapsedTimer timer;
        timer.start();
        tabs->setCurrentIndex(9);
        dCallMs = timer.nsecsElapsed() / 1e6;
        return pageLoaded(nBefore) ? timer.nsecsElapsed() / 1e6 : -1.0;
    };
    Bench::Runs warm, warmCall;
    for (int i = 0; i < 30; ++i) {
        const double dLoaded = previewOnce(dCall);
        if (dLoaded < 0)
            ++warm.failures;
        else
            warm.values.push_back(dLoaded);
        warmCall.values.push_back(dCall);
    }
    Report("preview warm: to download complete", warm, "ms");
    Report("preview warm: CreatePreview call itself", warmCall, "ms");
    window.reset();
}

// Child mode: start as the program does and say when the window has first painted.
int StartupChild(const QString& sMode, int argc, char* argv[]) {
    QElapsedTimer sinceMain;
    sinceMain.start();
    TestHome home; // the run's settings, log and temporary folders in a folder of its own
    Bench::PrepareWebEnvironment();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QuilloCV"));
    Prompt::SetBackend(std::make_unique<QuietPrompt>());

    frmMain* window = nullptr;
    if (sMode == QLatin1String("eager")) {
        // What the start would cost if the engine were made with the window.
        window = new frmMain;
        window->Browser()->EnsureView();
        window->show();
    } else {
        window = Main();
    }
    if (!window)
        return 1;
    const double dShowCalled = sinceMain.nsecsElapsed() / 1e6;
    double dPainted = -1;
    struct PaintWatch : QObject {
        std::function<void()> onPaint;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint && onPaint) {
                auto fn = std::move(onPaint);
                onPaint = nullptr;
                fn();
            }
            return false;
        }
    } watch;
    watch.onPaint = [&] {
        dPainted = sinceMain.nsecsElapsed() / 1e6;
        // At once, so the parent can time the whole start from its side too.
        std::printf("painted %.2f\n", dPainted);
        std::fflush(stdout);
    };
    window->installEventFilter(&watch);
    if (!WaitUntil([&] { return dPainted >= 0; }, 30000))
        return 2;
    window->removeEventFilter(&watch);
    // The engine's own start, where it runs, with its blank page.
    double dEngine = -1;
    if (sMode == QLatin1String("eager")) {
        CBrowserView* browser = window->Browser();
        if (WaitUntil(
                [&] {
                    return browser->HasView() &&
                           browser->View()->url() == QUrl(QStringLiteral("about:blank"));
                },
                30000))
            dEngine = sinceMain.nsecsElapsed() / 1e6;
    }
    std::printf("shown %.2f engine %.2f\n", dShowCalled, dEngine);
    std::fflush(stdout);
    // The figures are out; nothing of the shut-down is measured.
    ::_exit(0);
}

void BenchStartup(const QString& sSelf) {
    constexpr int kRuns = 5;
    for (const char* sMode : {"noengine", "engine", "eager"}) {
        std::vector<double> spawnToPaint, mainToPaint, mainToEngine;
        for (int i = 0; i < kRuns; ++i) {
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.setStandardErrorFile(QProcess::nullDevice());
            QElapsedTimer timer;
            timer.start();
            child.start(sSelf, {QStringLiteral("--startup"), QLatin1String(sMode)});
            // The first line comes when the window has painted.
            if (!child.waitForReadyRead(60000)) {
                child.kill();
                child.waitForFinished();
                continue;
            }
            const double dSpawnToPaint = timer.nsecsElapsed() / 1e6;
            if (!child.waitForFinished(60000)) {
                child.kill();
                child.waitForFinished();
                continue;
            }
            const QStringList parts =
                QString::fromLatin1(child.readAllStandardOutput()).simplified().split(' ');
            // "painted P shown S engine E"
            if (parts.size() < 6)
                continue;
            spawnToPaint.push_back(dSpawnToPaint);
            mainToPaint.push_back(parts[1].toDouble());
            mainToEngine.push_back(parts[5].toDouble());
        }
        Report(qPrintable(QStringLiteral("start (%1): process start to window painted")
                              .arg(QLatin1String(sMode))),
               spawnToPaint, "ms");
        Report(qPrintable(
                   QStringLiteral("start (%1): main to window painted").arg(QLatin1String(sMode))),
               mainToPaint, "ms");
        if (QLatin1String(sMode) != QLatin1String("noengine"))
            Report(qPrintable(QStringLiteral("start (%1): main to engine up, blank page loaded")
                                  .arg(QLatin1String(sMode))),
                   mainToEngine, "ms");
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc >= 3 && QByteArray(argv[1]) == "--startup")
        return StartupChild(QString::fromLatin1(argv[2]), argc, argv);

    TestHome home; // the run's settings, log and temporary folders in a folder of its own
    Bench::PrepareWebEnvironment();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QuilloCV"));
    Prompt::SetBackend(std::make_unique<QuietPrompt>());
    BenchTransformation();
    BenchPreview();
    BenchStartup(QCoreApplication::applicationFilePath());
    return 0;
}
