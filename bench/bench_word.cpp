// Benchmark: the Word export (template, page, font, table, Word 97) against a bare command-line
// conversion of the same page by soffice, each run on a fresh throw-away profile.
#include "bench/BenchReport.h"
#include "export/WordExport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <vector>

using Bench::Report;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int nRuns = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const QString page = QStringLiteral(QUILLO_TEST_DATA "/word/preview.htm");

    WordTools tools = WordTools::Defaults();
    if (tools.sSoffice.isEmpty() || tools.sScript.isEmpty() || tools.sTemplate.isEmpty()) {
        std::printf("soffice, qlcv_word.py or qlcv.ott not found; nothing to measure\n");
        return 1;
    }
    QTemporaryDir work;
    tools.sTempFolder = work.path();

    Bench::Runs exportFigures;
    for (int i = 0; i < nRuns; ++i) {
        const QString target = work.filePath(QStringLiteral("export-%1.doc").arg(i));
        QElapsedTimer clock;
        clock.start();
        const WordExportResult result =
            RunWordExport({page, QStringLiteral("Verdana"), target}, tools);
        const qint64 elapsed = clock.elapsed();
        if (!result.ok()) {
            ++exportFigures.failures;
            std::printf("export run %d failed: %s\n", i, qPrintable(result.sDescription));
            continue;
        }
        exportFigures.values.push_back(double(elapsed));
        exportFigures.bytes = QFileInfo(target).size();
    }

    Bench::Runs bareFigures;
    for (int i = 0; i < nRuns; ++i) {
        const QString outDir = work.filePath(QStringLiteral("bare-%1").arg(i));
        QDir().mkpath(outDir);
        const QString profile = work.filePath(QStringLiteral("bare-profile-%1").arg(i));
        QProcess office;
        office.setStandardInputFile(QProcess::nullDevice());
        QElapsedTimer clock;
        clock.start();
        office.start(
            tools.sSoffice,
            {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile).toString(),
             QStringLiteral("--headless"), QStringLiteral("--norestore"),
             QStringLiteral("--infilter=HTML (StarWriter)"), QStringLiteral("--convert-to"),
             QStringLiteral("doc"), QStringLiteral("--outdir"), outDir, page});
        const bool finished = office.waitForFinished(120000);
        const qint64 elapsed = clock.elapsed();
        const QString doc = outDir + QStringLiteral("/preview.doc");
        if (!finished || !QFileInfo(doc).isFile()) {
            ++bareFigures.failures;
            continue;
        }
        bareFigures.values.push_back(double(elapsed));
        bareFigures.bytes = QFileInfo(doc).size();
    }

    std::printf("Word export of %s, %d runs each, fresh profile every run\n",
                qPrintable(QFileInfo(page).fileName()), nRuns);
    Report("Word export (template, font, table)", exportFigures, "ms");
    Report("bare soffice --convert-to doc", bareFigures, "ms");
    return exportFigures.failures == 0 && bareFigures.failures == 0 ? 0 : 1;
}
