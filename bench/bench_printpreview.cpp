// The print preview against the PDF export alone, in interleaved runs:
//   pages:     from the last keystroke in a box to the print preview showing the new pages of
//              full6.cvp, warm (the engine up, the window open) and cold (a fresh process: the
//              engine starts for it), each against the PDF export of the same page;
//   keystroke: a key's delay in a box (from when it was due to when the box had it) while the
//              user types at a steady pace, with the print preview open against closed.
// Run by hand; prints one block per figure. "--cold export|preview" is one cold child run.
#include "bench/BenchReport.h"
#include "bench/WebEnvironment.h"
#include "export/PageSetup.h"
#include "export/PdfExport.h"
#include "platform/Prompt.h"
#include "preview/PrintPreviewWindow.h"
#include "shell/frmMain.h"
#include "tests/common/TestHome.h"
#include "tests/common/WebTest.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using Bench::Report;

const char* const kFull6 = QUILLO_TEST_DATA "/full6.cvp";
constexpr int kPairs = 9;
constexpr int kColdPairs = 5;
constexpr int kTimeout = 60000;

class QuietPrompt : public Prompt::Backend {
public:
    int messageBox(const Prompt::MessageRequest&) override { return Prompt::OK; }
    QString fileDialog(const Prompt::FileRequest&) override { return QString(); }
    int modalDialog(QObject*, const std::function<int()>&) override { return 0; }
};

void ReportRatio(const char* sWhat, const char* sAnchor, const char* sProgram,
                 const std::vector<double>& anchor, const std::vector<double>& program) {
    std::vector<double> ratios;
    for (size_t i = 0; i < anchor.size() && i < program.size(); ++i)
        if (anchor[i] > 0 && program[i] > 0)
            ratios.push_back(program[i] / anchor[i]);
    std::printf("%s\n", sWhat);
    Report(sAnchor, anchor, "ms");
    Report(sProgram, program, "ms");
    Report("  program / anchor, pair by pair", ratios, "x");
}

// The main window with full6.cvp in it, its engine not started (no page shown yet).
std::unique_ptr<frmMain> WindowWithCv(bool bShow) {
    auto window = std::make_unique<frmMain>();
    window->LoadDOMDocument(QString::fromUtf8(kFull6));
    window->LoadGUI();
    if (bShow) {
        window->resize(1024, 768);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qWarning("the window was not shown");
    }
    return window;
}

// The PDF export of the page the Preview tab shows, to a file; ms, or -1.
double ExportOnce(frmMain* window, const QString& sPath) {
    window->CreatePreview();
    PdfExporter exporter;
    bool bDone = false, bOk = false;
    QElapsedTimer clock;
    clock.start();
    const bool bStarted =
        exporter.ExportFile(window->PreviewFilePath(), sPath, PdfOptionsFor(PageSetup::Read()),
                            [&](const Result& result) {
                                bOk = result.ok;
                                bDone = true;
                            });
    if (!bStarted || !WaitUntil([&] { return bDone; }, kTimeout) || !bOk)
        return -1;
    return clock.nsecsElapsed() / 1e6;
}

QWidget* NameBox(frmMain* window) {
    return window->findChild<QWidget*>(QStringLiteral("txtPersonal_0"));
}

// One key into the name box; ms until the print preview shows the pages it made, or -1.
double KeyToPages(frmMain* window) {
    PrintPreviewWindow* preview = window->PrintPreview();
    bool bShown = false;
    const auto connection =
        QObject::connect(preview, &PrintPreviewWindow::PagesShown, [&] { bShown = true; });
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(NameBox(window), Qt::Key_A);
    const bool bOk = WaitUntil([&] { return bShown && preview->IsSettled(); }, kTimeout);
    QObject::disconnect(connection);
    return bOk ? clock.nsecsElapsed() / 1e6 : -1;
}

int ColdChild(const QString& sMode) {
    auto window = WindowWithCv(false);
    const QString sPath = QDir::tempPath() + QStringLiteral("/cold.pdf");
    double dMs = -1;
    if (sMode == QLatin1String("export")) {
        dMs = ExportOnce(window.get(), sPath);
    } else {
        QElapsedTimer clock;
        clock.start();
        window->PrintPreviewRequested();
        PrintPreviewWindow* preview = window->PrintPreview();
        if (preview &&
            WaitUntil([&] { return preview->IsSettled() && preview->PageCount() > 0; }, kTimeout))
            dMs = clock.nsecsElapsed() / 1e6;
    }
    std::printf("%.3f\n", dMs);
    return dMs < 0 ? 1 : 0;
}

void BenchCold(const QString& sProgram) {
    std::vector<double> anchor, program;
    const auto run = [&](const char* sMode, std::vector<double>& into) {
        QProcess child;
        child.start(sProgram, {QStringLiteral("--cold"), QLatin1String(sMode)});
        if (child.waitForFinished(kTimeout) && child.exitCode() == 0)
            into.push_back(child.readAllStandardOutput().trimmed().toDouble());
    };
    for (int i = 0; i < kColdPairs; ++i) {
        run("export", anchor);
        run("preview", program);
    }
    ReportRatio("Cold (a fresh process; the engine starts): full6.cvp", "  PDF export of the page",
                "  print preview opened to its pages shown", anchor, program);
}

void BenchWarm(frmMain* window, const QString& sTemp) {
    std::vector<double> anchor, program;
    for (int i = 0; i < kPairs; ++i) {
        anchor.push_back(ExportOnce(window, sTemp + QStringLiteral("/warm.pdf")));
        program.push_back(KeyToPages(window));
    }
    ReportRatio(qPrintable(QStringLiteral("Warm: full6.cvp, the print preview waiting %1 ms "
                                          "after the last change")
                               .arg(PrintPreviewWindow::kRefreshDelayMs)),
                "  PDF export of the page", "  last keystroke to the new pages shown", anchor,
                program);
}

// nKeys keys into the objective box, one every nPaceMs; each key's delay from when it was due
// to when the box had it, the run's median in ms.
double TypingRun(frmMain* window, int nKeys, int nPaceMs) {
    QWidget* box = window->findChild<QWidget*>(QStringLiteral("txtObj"));
    box->setFocus();
    std::vector<double> delays;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < nKeys; ++i) {
        const qint64 nDue = qint64(i + 1) * nPaceMs * 1000000;
        // The event loop runs until the key is due: whatever else is queued runs meanwhile,
        // and a long piece of work makes the key late, as it would make a user's.
        QTimer timer;
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        bool bTyped = false;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            QTest::keyClick(box, Qt::Key_A + (i % 26));
            delays.push_back((clock.nsecsElapsed() - nDue) / 1e6);
            bTyped = true;
        });
        timer.start(int(std::max<qint64>(0, (nDue - clock.nsecsElapsed()) / 1000000)));
        WaitUntil([&] { return bTyped; }, kTimeout);
    }
    return Bench::Median(delays);
}

void BenchKeystrokes(frmMain* window, int nPaceMs) {
    std::vector<double> closed, open;
    for (int i = 0; i < kColdPairs; ++i) {
        if (PrintPreviewWindow* preview = window->PrintPreview())
            preview->close();
        // Its deletion was posted outside any event loop: no nested loop would run it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        closed.push_back(TypingRun(window, 20, nPaceMs));
        window->PrintPreviewRequested();
        WaitUntil([&] { return window->PrintPreview() && window->PrintPreview()->IsSettled(); },
                  kTimeout);
        open.push_back(TypingRun(window, 20, nPaceMs));
    }
    ReportRatio(qPrintable(QStringLiteral("Keystroke delay in a box, a key every %1 ms (each "
                                          "run's median of 20 keys):")
                               .arg(nPaceMs)),
                "  print preview closed", "  print preview open", closed, open);
}

} // namespace

int main(int argc, char* argv[]) {
    TestHome home; // the run's settings, log and temporary folders in a folder of its own
    Bench::PrepareWebEnvironment();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QuilloCV"));
    Prompt::SetBackend(std::make_unique<QuietPrompt>());
    if (argc >= 3 && QByteArray(argv[1]) == "--cold")
        return ColdChild(QString::fromLatin1(argv[2]));

    BenchCold(QCoreApplication::applicationFilePath());
    auto window = WindowWithCv(true);
    window->PrintPreviewRequested();
    if (!window->PrintPreview() ||
        !WaitUntil([&] { return window->PrintPreview()->IsSettled(); }, kTimeout)) {
        std::printf("the print preview did not open\n");
        return 1;
    }
    BenchWarm(window.get(), home.tmpDir());
    BenchKeystrokes(window.get(), 60);
    BenchKeystrokes(window.get(), 200);
    return 0;
}
