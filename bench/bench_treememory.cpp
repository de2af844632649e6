// Memory of the program's whole process tree (the program, its guard, the web engine's processes
// and any Writer) once the Preview tab shows, for a user who never exported Word: now, where
// Writer waits for the first Word export, against the start at the Preview tab that such a user
// paid for before (which a user who exported Word in an earlier run still gets). Runs interleave.
// Usage: bench_treememory [runs]
#include "bench/BenchReport.h"
#include "platform/Settings.h"
#include "tests/common/ProcessTree.h"
#include "tests/common/TestFiles.h"
#include "tests/common/TestHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QProcess>
#include <QSet>
#include <QThread>

#include <cstdio>
#include <memory>

namespace {

// The summed Rss and Pss of the processes, in MiB.
void TreeMemory(const QSet<qint64>& tree, double* pdRss, double* pdPss) {
    long nRss = 0, nPss = 0;
    for (qint64 nPid : tree)
        for (const QByteArray& line :
             ReadAll(QStringLiteral("/proc/%1/smaps_rollup").arg(nPid)).split('\n')) {
            const QList<QByteArray> parts = line.simplified().split(' ');
            if (parts.size() >= 2 && parts[0] == "Rss:")
                nRss += parts[1].toLong();
            else if (parts.size() >= 2 && parts[0] == "Pss:")
                nPss += parts[1].toLong();
        }
    *pdRss = nRss / 1024.0;
    *pdPss = nPss / 1024.0;
}

// One start to the Preview tab; false when it did not get there.
bool Measure(bool bWriterAtPreview, double* pdRss, double* pdPss, int* pnProcesses) {
    TestHome home;
    SaveSetting(SettingsAppName(), QStringLiteral("Word"), QStringLiteral("StartTest"),
                QStringLiteral("False"));
    SaveSetting(SettingsAppName(), QStringLiteral("Word"), QStringLiteral("Installed"),
                QStringLiteral("True"));
    if (bWriterAtPreview)
        SaveSetting(SettingsAppName(), QStringLiteral("Word"), QStringLiteral("ExportedBefore"),
                    QStringLiteral("True"));
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(QUILLO_BINARY_DIR "/tests/end_child"),
                  {QStringLiteral("preview")});
    if (!program.waitForStarted())
        return false;
    QElapsedTimer clock;
    clock.start();
    while (!program.canReadLine() && clock.elapsed() < 120000 &&
           program.state() == QProcess::Running)
        program.waitForReadyRead(1000);
    const bool bReady = program.readLine().trimmed() == "ready";
    // Writer and the engine settle after the page shows.
    QThread::sleep(8);
    const QSet<qint64> tree = ProcessTree(program.processId(), home.path());
    TreeMemory(tree, pdRss, pdPss);
    *pnProcesses = int(tree.size());
    program.write("exit\n");
    if (!program.waitForFinished(30000))
        program.kill();
    program.waitForFinished();
    return bReady;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int nRuns = argc > 1 ? qMax(1, atoi(argv[1])) : 3;
    std::vector<double> beforeRss, beforePss, afterRss, afterPss, ratioRss, ratioPss;
    for (int i = 0; i < nRuns; ++i) {
        double dRss[2], dPss[2];
        int nProcesses[2];
        // Interleaved, the order swapped each run.
        bool bOk = true;
        for (int k = 0; k < 2; ++k) {
            const bool bWriterAtPreview = ((i + k) % 2) == 0;
            bOk = Measure(bWriterAtPreview, &dRss[bWriterAtPreview ? 0 : 1],
                          &dPss[bWriterAtPreview ? 0 : 1], &nProcesses[bWriterAtPreview ? 0 : 1]) &&
                  bOk;
        }
        if (!bOk)
            continue;
        std::printf("run %d: Writer at the Preview tab %d processes, Rss %.1f MiB, Pss %.1f MiB; "
                    "Writer at the first export %d processes, Rss %.1f MiB, Pss %.1f MiB\n",
                    i + 1, nProcesses[0], dRss[0], dPss[0], nProcesses[1], dRss[1], dPss[1]);
        beforeRss.push_back(dRss[0]);
        beforePss.push_back(dPss[0]);
        afterRss.push_back(dRss[1]);
        afterPss.push_back(dPss[1]);
        ratioRss.push_back(dRss[1] / dRss[0]);
        ratioPss.push_back(dPss[1] / dPss[0]);
    }
    Bench::Report("tree Rss, Writer started at the Preview tab", beforeRss, "MiB");
    Bench::Report("tree Rss, Writer at the first Word export", afterRss, "MiB");
    Bench::Report("tree Pss, Writer started at the Preview tab", beforePss, "MiB");
    Bench::Report("tree Pss, Writer at the first Word export", afterPss, "MiB");
    Bench::Report("ratio of Rss, first export / Preview tab", ratioRss, "x");
    Bench::Report("ratio of Pss, first export / Preview tab", ratioPss, "x");
    return 0;
}
