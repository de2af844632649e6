// Benchmark: the Word export (template, page, font, table, Word 97) against a bare command-line
// conversion of the same page by soffice ("soffice --headless --convert-to doc"), in interleaved
// runs (export, bare, export, bare ...) so that a machine busy with other work slows both alike.
// The pages: the six-entry CV, and the same CV with every field stretched to the lengths given
// (1 KB and 3 KB unless told; Writer's own conversion of such pages grows much faster than their
// length: at 10 KB the bare conversion alone takes several minutes a run, the export seconds).
// The export runs as the window runs it, on the Writer kept running in the background (started
// before the pairs and not timed), and once per page from a cold start too.
// Run by hand: bench_word [pairs [field lengths, as 1024,3072,10240 [keep]]].
#include "bench/BenchReport.h"
#include "export/WordExport.h"
#include "platform/XmlDocument.h"
#include "preview/StyleSheets.h"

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

namespace {

// Long enough for a bare conversion of the 10 KB page.
constexpr int kTimeoutMs = 1200000;

// Every field of the CV given nLength characters of words (0 keeps the fields as they are).
void StretchFields(XmlNode node, int nLength) {
    const QList<XmlNode> children = node.childElements();
    if (children.isEmpty()) {
        if (node.text().trimmed().isEmpty())
            return;
        const QString sWords = QStringLiteral("analytical engines and punched cards, ");
        QString sText;
        while (sText.size() < nLength)
            sText += sWords;
        node.setText(sText.left(nLength));
        return;
    }
    for (XmlNode child : children)
        StretchFields(child, nLength);
}

// The page the preview shows of full6 in the "Simple" style; "" when it cannot be made.
QString MakePage(const QString& sFolder, const QString& sName, int nFieldLength) {
    XmlDocument cv;
    if (!cv.load(QStringLiteral(QUILLO_TEST_DATA "/full6.cvp")))
        return QString();
    if (nFieldLength > 0)
        StretchFields(cv.documentElement(), nFieldLength);
    XmlDocument sheet;
    XslTemplate xsl;
    if (!sheet.loadXML(SheetText(1)) || !xsl.compile(sheet))
        return QString();
    bool bOk = false;
    const QString sHtml = xsl.transform(cv, &bOk);
    const QString sPath = sFolder + QLatin1Char('/') + sName;
    QFile file(sPath);
    if (!bOk || !file.open(QIODevice::WriteOnly) || file.write(sHtml.toUtf8()) < 0)
        return QString();
    return sPath;
}

// One export; its time in ms, or -1 when it failed.
double TimeExport(const QString& sPage, const QString& sTarget, const WordTools& tools,
                  CWarmWriter* pWarm) {
    QFile::remove(sTarget);
    QElapsedTimer clock;
    clock.start();
    const ResultOf<WordExportRun> result =
        RunWordExport({sPage, QStringLiteral("Verdana"), sTarget}, tools, pWarm);
    const double dElapsed = double(clock.elapsed());
    if (!result.ok) {
        std::printf("  export failed: %s\n", qPrintable(result.reason));
        return -1;
    }
    return dElapsed;
}

// One bare conversion on a fresh profile; its time in ms, or -1 when it failed.
double TimeBare(const QString& sPage, const QString& sWork, const WordTools& tools, int nRun) {
    const QString sOut = sWork + QStringLiteral("/bare-%1").arg(nRun);
    QDir().mkpath(sOut);
    const QString sProfile = sWork + QStringLiteral("/bare-profile-%1").arg(nRun);
    QProcess office;
    office.setStandardInputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    office.start(
        tools.sSoffice,
        {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(sProfile).toString(),
         QStringLiteral("--headless"), QStringLiteral("--norestore"),
         QStringLiteral("--infilter=HTML (StarWriter)"), QStringLiteral("--convert-to"),
         QStringLiteral("doc"), QStringLiteral("--outdir"), sOut, sPage});
    const bool bFinished = office.waitForFinished(kTimeoutMs);
    const double dElapsed = double(clock.elapsed());
    const QString sDoc =
        sOut + QLatin1Char('/') + QFileInfo(sPage).completeBaseName() + QStringLiteral(".doc");
    QDir(sProfile).removeRecursively();
    if (!bFinished || !QFileInfo(sDoc).isFile())
        return -1;
    return dElapsed;
}

// Waits until the kept Writer answers, by one export whose time is not counted.
bool WarmUp(const QString& sPage, const QString& sWork, const WordTools& tools, CWarmWriter& warm) {
    warm.Start(tools);
    return TimeExport(sPage, sWork + QStringLiteral("/warm-up.doc"), tools, &warm) >= 0;
}

bool MeasurePage(const char* sWhat, const QString& sPage, const QString& sWork,
                 const WordTools& tools, int nPairs) {
    std::printf("\n%s (%s, %lld bytes), %d interleaved pairs: the export on the kept Writer, "
                "then a bare conversion on a fresh profile\n",
                sWhat, qPrintable(QFileInfo(sPage).fileName()),
                static_cast<long long>(QFileInfo(sPage).size()), nPairs);
    std::fflush(stdout);
    CWarmWriter warm;
    if (!WarmUp(sPage, sWork, tools, warm)) {
        std::printf("  the kept Writer did not answer; nothing to measure\n");
        return false;
    }
    Bench::Runs exports, bares;
    std::vector<double> ratios;
    for (int i = 0; i < nPairs; ++i) {
        const double dExport =
            TimeExport(sPage, sWork + QStringLiteral("/export-%1.doc").arg(i), tools, &warm);
        const double dBare = TimeBare(sPage, sWork, tools, i);
        if (dExport < 0)
            ++exports.failures;
        else
            exports.values.push_back(dExport);
        if (dBare < 0)
            ++bares.failures;
        else
            bares.values.push_back(dBare);
        if (dExport >= 0 && dBare > 0)
            ratios.push_back(dExport / dBare);
        // A failed export may have stopped the kept Writer; the next pair finds it again.
        if (!warm.IsRunning())
            WarmUp(sPage, sWork, tools, warm);
    }
    Report("Word export on the kept Writer", exports, "ms");
    Report("bare soffice --convert-to doc", bares, "ms");
    Report("ratio export / bare, pair by pair", ratios, "x");

    // The first export of a run that finds no Writer running, for comparison.
    warm.Stop();
    const double dCold = TimeExport(sPage, sWork + QStringLiteral("/cold.doc"), tools, nullptr);
    const double dBare = TimeBare(sPage, sWork, tools, nPairs);
    if (dCold >= 0 && dBare > 0) {
        Bench::ReportOnce("Word export starting its own Writer", dCold, "ms");
        Bench::ReportOnce("bare soffice --convert-to doc right after it", dBare, "ms");
        Bench::ReportOnce("ratio cold export / bare", dCold / dBare, "x");
    }
    return exports.failures == 0 && bares.failures == 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int nPairs = argc > 1 ? std::max(7, atoi(argv[1])) : 7;

    WordTools tools = WordTools::Defaults();
    if (tools.sSoffice.isEmpty() || tools.sScript.isEmpty() || tools.sTemplate.isEmpty()) {
        std::printf("soffice, qlcv_word.py or qlcv.ott not found; nothing to measure\n");
        return 1;
    }
    QTemporaryDir work;
    // keep: the pages and documents stay, for a look at them afterwards.
    if (argc > 3 && QByteArray(argv[3]) == "keep") {
        work.setAutoRemove(false);
        std::printf("kept in %s\n", qPrintable(work.path()));
    }
    tools.sTempFolder = work.path();
    const QString sFull = MakePage(work.path(), QStringLiteral("full6.htm"), 0);
    if (sFull.isEmpty()) {
        std::printf("the page of full6.cvp could not be made\n");
        return 1;
    }
    std::printf("Word export against a bare soffice conversion of the same page; times from the "
                "request to the stored document\n");
    bool bOk = MeasurePage("A full CV, six entries everywhere", sFull, work.path(), tools, nPairs);
    const QStringList lengths =
        QString::fromLocal8Bit(argc > 2 ? argv[2] : "1024,3072").split(QLatin1Char(','));
    for (const QString& sLength : lengths) {
        const int nLength = sLength.toInt();
        if (nLength <= 0)
            continue;
        const QString sLong =
            MakePage(work.path(), QStringLiteral("full6-%1.htm").arg(nLength), nLength);
        const QByteArray what =
            QStringLiteral("The same CV with every field %1 characters long").arg(nLength).toUtf8();
        bOk = !sLong.isEmpty() &&
              MeasurePage(what.constData(), sLong, work.path(), tools, nPairs) && bOk;
    }
    return bOk ? 0 : 1;
}
