// The start-up benchmark: the program against a bare Qt window with ten tabs, built by the same
// build with the same compiler and flags. Runs alternate (bare, program, bare, program ...) so
// that the machine's ups and downs fall on both alike; every pair gives a ratio.
#include "bench/BenchReport.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>

using namespace Bench;

namespace {

constexpr int kPairs = 9;

double MonotonicMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

struct Start {
    bool ok = false;
    double dMs = 0; // process start to interactive window
    double dRssMiB = 0, dPssMiB = 0, dRss1sMiB = 0, dPss1sMiB = 0;
    double dStallMs = 0;
};

// One start with its settings, registry and temporary files in home.
Start RunIn(const QString& sProgram, const QString& sHome) {
    Start start;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* sVar : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        env.insert(QLatin1String(sVar), sHome + QLatin1Char('/') + QLatin1String(sVar));
    env.insert(QStringLiteral("TMPDIR"), sHome);
    for (const char* sVar : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        QDir().mkpath(sHome + QLatin1Char('/') + QLatin1String(sVar));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setStandardErrorFile(QProcess::nullDevice());
    child.setStandardInputFile(QProcess::nullDevice());
    const double dStarted = MonotonicMs();
    child.start(sProgram, {});
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished();
        return start;
    }
    // "interactive T rss R pss P rss1s R pss1s P stall S"
    const QStringList parts =
        QString::fromLatin1(child.readAllStandardOutput()).simplified().split(QLatin1Char(' '));
    if (parts.size() < 12 || parts[0] != QLatin1String("interactive"))
        return start;
    start.ok = true;
    start.dMs = parts[1].toDouble() - dStarted;
    start.dRssMiB = parts[3].toDouble() / 1024;
    start.dPssMiB = parts[5].toDouble() / 1024;
    start.dRss1sMiB = parts[7].toDouble() / 1024;
    start.dPss1sMiB = parts[9].toDouble() / 1024;
    start.dStallMs = parts[11].toDouble();
    return start;
}

// A first start: a home of its own that no start has set up yet.
Start RunFirst(const QString& sProgram) {
    QTemporaryDir home;
    return home.isValid() ? RunIn(sProgram, home.path()) : Start();
}

void ReportPair(const char* sWhat, const std::vector<double>& anchor,
                const std::vector<double>& program, const char* sUnit) {
    std::vector<double> ratios;
    for (size_t i = 0; i < anchor.size() && i < program.size(); ++i)
        if (anchor[i] > 0)
            ratios.push_back(program[i] / anchor[i]);
    std::printf("%s\n", sWhat);
    Report("  bare ten-tab window", anchor, sUnit);
    Report("  the program", program, sUnit);
    Report("  program / bare window, pair by pair", ratios, "x");
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QString sDir = QCoreApplication::applicationDirPath();
    const QString sAnchor = sDir + QStringLiteral("/anchor_window");
    const QString sProgram = sDir + QStringLiteral("/quillo_start_child");
    std::printf("Start-up: from the process being started to its window being interactive "
                "(painted, and its event loop waiting for input), and the main process's memory "
                "then and one second later, before any preview. %d pairs, bare window first. "
                "Display: %s.\n",
                kPairs,
                qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
                    ? qPrintable(QStringLiteral("X11 ") + qEnvironmentVariable("DISPLAY"))
                    : qPrintable(qEnvironmentVariable("QT_QPA_PLATFORM")));
    // Every start but the first finds its settings and registry made: the usual start. Each
    // program keeps one home for its repeated starts; the first one, not measured, sets it up
    // and brings the files both read into the cache.
    QTemporaryDir anchorHome, programHome;
    RunIn(sAnchor, anchorHome.path());
    RunIn(sProgram, programHome.path());
    for (const bool bFirst : {false, true}) {
        std::vector<double> aMs, pMs, aRss, pRss, aPss, pPss, aRss1, pRss1, aPss1, pPss1, aStall,
            pStall;
        int nFailed = 0;
        for (int i = 0; i < kPairs; ++i) {
            const Start a = bFirst ? RunFirst(sAnchor) : RunIn(sAnchor, anchorHome.path());
            const Start p = bFirst ? RunFirst(sProgram) : RunIn(sProgram, programHome.path());
            if (!a.ok || !p.ok) {
                ++nFailed;
                continue;
            }
            aMs.push_back(a.dMs), pMs.push_back(p.dMs);
            aRss.push_back(a.dRssMiB), pRss.push_back(p.dRssMiB);
            aPss.push_back(a.dPssMiB), pPss.push_back(p.dPssMiB);
            aRss1.push_back(a.dRss1sMiB), pRss1.push_back(p.dRss1sMiB);
            aPss1.push_back(a.dPss1sMiB), pPss1.push_back(p.dPss1sMiB);
            aStall.push_back(a.dStallMs), pStall.push_back(p.dStallMs);
        }
        std::printf("\n%s\n", bFirst ? "FIRST STARTS (a fresh home every time: the first-start "
                                       "checks and the keys and settings are made)"
                                     : "USUAL STARTS (the home of an earlier start)");
        if (nFailed)
            std::printf("%d pairs failed\n", nFailed);
        ReportPair("Process start to interactive window:", aMs, pMs, "ms");
        ReportPair("Main-process resident memory (RSS) when interactive:", aRss, pRss, "MiB");
        ReportPair("Main-process proportional memory (PSS) when interactive:", aPss, pPss, "MiB");
        ReportPair("Main-process RSS one second later, idle, no preview yet:", aRss1, pRss1, "MiB");
        ReportPair("Main-process PSS one second later, idle, no preview yet:", aPss1, pPss1, "MiB");
        ReportPair("Longest wait of the event loop in that second (what a keystroke would "
                   "wait):",
                   aStall, pStall, "ms");
    }
    return 0;
}
