// The PDF of one CV, like against like, in interleaved pairs (anchor, then the program):
// warm against warm, with the engine up and a page kept: the program's exporter loading and
// printing full6.cvp's page against a warm headless Chromium page doing the same through its
// DevTools protocol, and against a warm Typst compiler making a comparable CV (its text, one
// paragraph a line, on A4 with margins of an inch); the window's own export of the page it
// shows; cold against cold: one quillocv --export pdf process against one chromium
// --headless --print-to-pdf process.
//
// Chromium is Debian's (apt-get install chromium); Typst comes from npm into the build folder
// (bash scripts/install-typst.sh) and runs on Debian's node. A row whose tool is missing is
// skipped.
#include "bench/BenchReport.h"
#include "bench/ChromiumPage.h"
#include "bench/ExportPrompt.h"
#include "bench/WebEnvironment.h"
#include "export/PageSetup.h"
#include "export/PdfExport.h"
#include "platform/Prompt.h"
#include "preview/CBrowserView.h"
#include "shell/frmMain.h"
#include "tests/common/TestHome.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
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
const char* const kTypstModules = QUILLO_BINARY_DIR "/npm-typst/node_modules";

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

// Runs program to its end; the milliseconds from start to exit, -1 when it failed or wrote
// no sTarget.
double TimedRun(const QString& program, const QStringList& args, const QString& sTarget) {
    QFile::remove(sTarget);
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(program, args);
    const bool bDone = process.waitForFinished(kTimeout) && process.exitCode() == 0;
    const double dMs = clock.nsecsElapsed() / 1e6;
    return bDone && QFileInfo(sTarget).size() > 0 ? dMs : -1.0;
}

// The CV's text as Typst markup: each line a paragraph, as a string so nothing in it is markup.
QString TypstSource(const QString& sText) {
    QString sSource = QStringLiteral("#set page(paper: \"a4\", margin: 1in)\n"
                                     "#set text(font: \"Liberation Serif\", size: 11pt)\n\n");
    for (QString sLine : sText.split(QLatin1Char('\n'))) {
        sLine = sLine.trimmed();
        if (sLine.isEmpty())
            continue;
        sLine.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
        sLine.replace(QLatin1Char('"'), QStringLiteral("\\\""));
        sSource += QStringLiteral("#\"%1\"\n\n").arg(sLine);
    }
    return sSource;
}

// A warm Typst compiler: typst_driver.js on node, fed one job a line.
class TypstCompiler {
public:
    ~TypstCompiler() {
        m_node.closeWriteChannel();
        if (!m_node.waitForFinished(5000))
            m_node.kill();
        m_node.waitForFinished();
    }
    bool Start() {
        const QString sNode = QStandardPaths::findExecutable(QStringLiteral("node"));
        if (sNode.isEmpty() || !QFileInfo::exists(QString::fromUtf8(kTypstModules)))
            return false;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("NODE_PATH"), QString::fromUtf8(kTypstModules));
        m_node.setProcessEnvironment(env);
        m_node.setStandardErrorFile(QProcess::nullDevice());
        m_node.start(sNode, {QStringLiteral(QUILLO_SOURCE_DIR "/bench/typst_driver.js")});
        return m_node.waitForStarted(kTimeout);
    }
    double Compile(const QString& sSource, const QString& sTarget) {
        QElapsedTimer clock;
        clock.start();
        m_node.write((sSource + QLatin1Char('\t') + sTarget + QLatin1Char('\n')).toUtf8());
        while (!m_node.canReadLine())
            if (!m_node.waitForReadyRead(kTimeout))
                return -1;
        const QByteArray answer = m_node.readLine().trimmed();
        const double dMs = clock.nsecsElapsed() / 1e6;
        if (answer != "ok")
            std::fprintf(stderr, "typst: %s\n", answer.constData());
        return answer == "ok" ? dMs : -1;
    }

private:
    QProcess m_node;
};

// One pair a round: anchor, then program; the ratios pair by pair.
struct Pairs {
    std::vector<double> anchor, program, ratios;
    int nFailed = 0;
    void Add(double a, double b) {
        if (a <= 0 || b <= 0) {
            ++nFailed;
            return;
        }
        anchor.push_back(a);
        program.push_back(b);
        ratios.push_back(b / a);
    }
    void Report(const char* sAnchor, const char* sProgram, const char* sRatio) const {
        if (nFailed)
            std::printf("%d pairs failed\n", nFailed);
        Bench::Report(sAnchor, anchor, "ms");
        Bench::Report(sProgram, program, "ms");
        Bench::Report(sRatio, ratios, "x");
    }
};

} // namespace

int main(int argc, char* argv[]) {
    TestHome home; // the run's settings, log and temporary folders in a folder of its own
    Bench::PrepareWebEnvironment();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QuilloCV"));
    auto prompt = std::make_unique<ExportPrompt>();
    ExportPrompt* pPrompt = prompt.get();
    Prompt::SetBackend(std::move(prompt));
    std::printf("The PDF of full6.cvp's page, from the request to the complete file, %d pairs "
                "(the anchor first).\n",
                kPairs);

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
    // A copy of the page: the window may write its own again meanwhile.
    const QString sPage = sOut + QStringLiteral("/full6.htm");
    QFile::copy(window.PreviewFilePath(), sPage);

    PdfOptions options = PdfOptionsFor(PageSetup::Values(), QPageSize(QPageSize::A4));
    options.printBackground = true;
    PdfExporter exporter;
    exporter.SetKeepsPage(true);
    auto exporterOnce = [&](int i) {
        const QString sTarget = sOut + QStringLiteral("/exporter-%1.pdf").arg(i);
        QElapsedTimer clock;
        clock.start();
        bool bOk = false;
        QEventLoop loop;
        if (!exporter.ExportFile(sPage, sTarget, options, [&](const Result& result) {
                bOk = result.ok;
                loop.quit();
            }))
            return -1.0;
        loop.exec();
        const double dMs = clock.nsecsElapsed() / 1e6;
        return bOk ? dMs : -1.0;
    };
    auto windowOnce = [&](int i) {
        pPrompt->sNextFile = sOut + QStringLiteral("/cv-%1.pdf").arg(i);
        QElapsedTimer clock;
        clock.start();
        window.PdfExportRequested();
        const bool bDone = WaitFor([&] { return !window.IsPrintRunning(); }, kTimeout);
        const double dMs = clock.nsecsElapsed() / 1e6;
        return bDone && QFileInfo(pPrompt->sNextFile).size() > 0 ? dMs : -1.0;
    };

    ChromiumPage chromium;
    const bool bChromium =
        !ChromiumPage::Executable().isEmpty() && chromium.Start(sOut + QStringLiteral("/chrome"));
    auto chromiumOnce = [&](int i) {
        const QString sTarget = sOut + QStringLiteral("/chromium-%1.pdf").arg(i);
        QElapsedTimer clock;
        clock.start();
        const QByteArray pdf = chromium.Print(sPage);
        QFile file(sTarget);
        const bool bOk = !pdf.isEmpty() && file.open(QIODevice::WriteOnly) &&
                         file.write(pdf) == pdf.size() && file.flush();
        const double dMs = clock.nsecsElapsed() / 1e6;
        return bOk ? dMs : -1.0;
    };

    TypstCompiler typst;
    const bool bTypst = typst.Start();
    const QString sTypst = sOut + QStringLiteral("/full6.typ");
    {
        QFile source(sTypst);
        QProcess text;
        text.start(QStringLiteral(QUILLO_BINARY_DIR "/quillocv"),
                   {"--export", "txt", "-o", "-", QString::fromUtf8(kFull6)});
        text.waitForFinished(kTimeout);
        if (source.open(QIODevice::WriteOnly))
            source.write(TypstSource(QString::fromUtf8(text.readAllStandardOutput())).toUtf8());
    }

    // One of each first, not measured: profiles and pages are made then.
    exporterOnce(-1);
    windowOnce(-1);
    if (bChromium)
        chromiumOnce(-1);
    if (bTypst)
        typst.Compile(sTypst, sOut + QStringLiteral("/typst-first.pdf"));

    Pairs warmChromium, warmTypst, windowChromium;
    for (int i = 0; i < kPairs; ++i) {
        if (bChromium) {
            warmChromium.Add(chromiumOnce(i), exporterOnce(i));
            windowChromium.Add(chromiumOnce(100 + i), windowOnce(i));
        }
        if (bTypst)
            warmTypst.Add(typst.Compile(sTypst, sOut + QStringLiteral("/typst-%1.pdf").arg(i)),
                          exporterOnce(100 + i));
    }
    std::printf("Warm:\n");
    if (bChromium) {
        warmChromium.Report("  Chromium page, DevTools: load, print, write",
                            "  program's exporter, kept page: the same",
                            "  exporter / Chromium, pair by pair");
        windowChromium.Report("  Chromium page, DevTools (second set)",
                              "  the window's PDF export of the shown page",
                              "  window export / Chromium, pair by pair");
    } else {
        std::printf("  chromium is not installed (apt-get install chromium): skipped\n");
    }
    if (bTypst)
        warmTypst.Report("  Typst, warm compiler: compile, write",
                         "  program's exporter, kept page", "  exporter / Typst, pair by pair");
    else
        std::printf("  Typst is not fetched (bash scripts/install-typst.sh) or node is missing: "
                    "skipped\n");

    std::printf("Cold (process start to exit):\n");
    const QString sChromium = ChromiumPage::Executable();
    Pairs cold;
    for (int i = 0; i < kPairs && !sChromium.isEmpty(); ++i) {
        const QString sChromiumPdf = sOut + QStringLiteral("/cold-chromium.pdf");
        QStringList args{"--headless",
                         "--disable-gpu",
                         "--no-pdf-header-footer",
                         "--user-data-dir=" + sOut + "/cold-profile",
                         "--print-to-pdf=" + sChromiumPdf,
                         QUrl::fromLocalFile(sPage).toString()};
        if (::geteuid() == 0)
            args.prepend(QStringLiteral("--no-sandbox"));
        const QString sOurs = sOut + QStringLiteral("/cold-ours.pdf");
        cold.Add(TimedRun(sChromium, args, sChromiumPdf),
                 TimedRun(QStringLiteral(QUILLO_BINARY_DIR "/quillocv"),
                          {"--export", "pdf", "--force", "-o", sOurs, QString::fromUtf8(kFull6)},
                          sOurs));
    }
    if (!sChromium.isEmpty())
        cold.Report("  chromium --headless --print-to-pdf", "  quillocv --export pdf",
                    "  quillocv / chromium, pair by pair");
    else
        std::printf("  chromium is not installed: skipped\n");
    return 0;
}
