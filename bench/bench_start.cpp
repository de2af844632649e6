// The start-up benchmark: the program against a bare Qt window with ten tabs, built by the same
// build with the same compiler and flags. Runs alternate (bare, program, bare, program ...) so
// that the machine's ups and downs fall on both alike; every pair gives a ratio. The last round
// starts both with a project on the command line (the bare window ignores it) and, on an X
// display with xdotool, types twelve keys into the window the moment it is interactive.
#include "bench/BenchReport.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <ctime>

using namespace Bench;

namespace {

constexpr int kPairs = 9;
const char* const kFull6 = QUILLO_TEST_DATA "/full6.cvp";
// Twelve keys, typed as fast as a quick typist.
const char* const kKeys = "abcdefghijkl";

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
    int nKeys = -1; // keys that arrived, in order; -1 when none were typed
};

// How many of the keys arrived, in their order (a subsequence of what the box got).
int KeysInOrder(const QString& sArrived) {
    int nFound = 0;
    const QString sKeys = QLatin1String(kKeys);
    for (const QChar c : sArrived)
        if (nFound < sKeys.size() && c == sKeys.at(nFound))
            ++nFound;
    return nFound;
}

// The keys go to the X window as a keyboard's would; empty without X or without xdotool.
QString Typist() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qEnvironmentVariableIsEmpty("DISPLAY"))
        return QString();
    return QStandardPaths::findExecutable(QStringLiteral("xdotool"));
}

// One start with its settings, registry and temporary files in home.
Start RunIn(const QString& sProgram, const QString& sHome, const QString& sFile = QString()) {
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
    child.start(sProgram, sFile.isEmpty() ? QStringList() : QStringList{sFile});
    QByteArray output;
    const QString sTypist = sFile.isEmpty() ? QString() : Typist();
    bool bTyped = false;
    // "ready ID" comes first with a file: the keys go then.
    while (!sTypist.isEmpty() && !bTyped && child.waitForReadyRead(60000)) {
        output += child.readAllStandardOutput();
        const int nAt = output.indexOf("ready ");
        const int nEnd = nAt < 0 ? -1 : output.indexOf('\n', nAt);
        if (nEnd < 0)
            continue;
        const QByteArray id = output.mid(nAt + 6, nEnd - nAt - 6).trimmed();
        QProcess typist;
        typist.setStandardOutputFile(QProcess::nullDevice());
        typist.setStandardErrorFile(QProcess::nullDevice());
        typist.start(sTypist,
                     {QStringLiteral("type"), QStringLiteral("--window"), QString::fromLatin1(id),
                      QStringLiteral("--delay"), QStringLiteral("15"), QLatin1String(kKeys)});
        typist.waitForFinished(30000);
        bTyped = true;
    }
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished();
        return start;
    }
    output += child.readAllStandardOutput();
    // "interactive T rss R pss P rss1s R pss1s P stall S keys [TYPED]"
    const int nLine = output.indexOf("interactive ");
    const QString sLine = nLine < 0 ? QString() : QString::fromLatin1(output.mid(nLine));
    const QStringList parts = sLine.simplified().split(QLatin1Char(' '));
    if (parts.size() < 12 || parts[0] != QLatin1String("interactive"))
        return start;
    if (bTyped) {
        const int nOpen = int(sLine.indexOf(QLatin1String("keys [")));
        const int nClose = int(sLine.lastIndexOf(QLatin1Char(']')));
        if (nOpen >= 0 && nClose > nOpen)
            start.nKeys = KeysInOrder(sLine.mid(nOpen + 6, nClose - nOpen - 6));
    }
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

// Both started with full6.cvp on the command line, from the homes of earlier starts.
void BenchWithFile(const QString& sAnchor, const QString& sProgram, const QString& sAnchorHome,
                   const QString& sProgramHome) {
    const QString sFile = QString::fromUtf8(kFull6);
    const bool bTyping = !Typist().isEmpty();
    std::vector<double> aMs, pMs, aRss, pRss, aLater, pLater, aStall, pStall, aKeys, pKeys;
    int nFailed = 0;
    for (int i = 0; i < kPairs; ++i) {
        const Start a = RunIn(sAnchor, sAnchorHome, sFile);
        const Start p = RunIn(sProgram, sProgramHome, sFile);
        if (!a.ok || !p.ok) {
            ++nFailed;
            continue;
        }
        aMs.push_back(a.dMs), pMs.push_back(p.dMs);
        aRss.push_back(a.dRssMiB), pRss.push_back(p.dRssMiB);
        aLater.push_back(a.dRss1sMiB), pLater.push_back(p.dRss1sMiB);
        aStall.push_back(a.dStallMs), pStall.push_back(p.dStallMs);
        aKeys.push_back(a.nKeys), pKeys.push_back(p.nKeys);
    }
    std::printf("\nSTARTS WITH A FILE (full6.cvp on the command line; the bare window ignores "
                "it; the program is interactive once its title names the project)\n");
    if (nFailed)
        std::printf("%d pairs failed\n", nFailed);
    ReportPair("Process start to interactive window:", aMs, pMs, "ms");
    ReportPair("Main-process RSS when interactive:", aRss, pRss, "MiB");
    ReportPair("Main-process RSS three seconds later, the Preview tab never shown:", aLater, pLater,
               "MiB");
    ReportPair("Longest wait of the event loop in those three seconds:", aStall, pStall, "ms");
    if (!bTyping) {
        std::printf("Keys typed at once: not measured (needs an X display, no QT_QPA_PLATFORM, "
                    "and xdotool)\n");
        return;
    }
    std::printf("Keys typed into the window the moment it is interactive (%d keys, 15 ms "
                "apart, through X), how many arrived in order:\n",
                int(std::strlen(kKeys)));
    Report("  bare ten-tab window (a line box on its first tab)", aKeys, "keys");
    Report("  the program (the Name box)", pKeys, "keys");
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
    BenchWithFile(sAnchor, sProgram, anchorHome.path(), programHome.path());
    return 0;
}
