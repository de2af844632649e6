// Benchmark of the command-line converter, in interleaved rounds (ours, then the anchor):
// many CVs to PDF in one call on the pool of engine pages against the same call one page at a
// time (QUILLO_PDF_PAGES=1), with the process tree's memory of each; a page of some 3 MB to
// PDF against chromium --headless --print-to-pdf of the same page, both cold; 10 CVs to DOCX
// in one call against one soffice --convert-to call with the same 10 pages.
//
// Chromium is Debian's (apt-get install chromium); without it that row is skipped.
// QUILLO_BENCH_ROWS=pdf,large,docx (any of them) runs only those rows; all by default.
#include "bench/BenchReport.h"
#include "platform/XmlDocument.h"
#include "tests/common/ProcessTree.h"
#include "tests/common/TestHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <cstdio>
#include <unistd.h>

namespace {

int EnvNumber(const char* name, int nDefault) {
    bool bOk = false;
    const int n = qEnvironmentVariableIntValue(name, &bOk);
    return bOk && n > 0 ? n : nDefault;
}

// The resident memory of every process of the tree below nRoot, in KiB.
qint64 TreeKiB(qint64 nRoot) {
    qint64 nKiB = 0;
    for (const qint64 nPid : ProcessTree(nRoot, QStringLiteral("\x01 no mark")))
        for (const QByteArray& line :
             ReadAll(QStringLiteral("/proc/%1/status").arg(nPid)).split('\n'))
            if (line.startsWith("VmRSS:"))
                nKiB += line.mid(6).trimmed().split(' ').first().toLongLong();
    return nKiB;
}

// What one run of a program came to: its time and the largest memory of its process tree.
struct Timing {
    double dMs = -1; // -1 when it failed
    double dPeakMiB = 0;
};

// Runs program to its end with extra environment; the tree's memory is looked at every 50 ms.
Timing Timed(const QString& program, const QStringList& arguments,
             const QStringList& environment = QStringList(), int nTimeoutMs = 900000) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& sVariable : environment)
        env.insert(sVariable.section(QLatin1Char('='), 0, 0),
                   sVariable.section(QLatin1Char('='), 1));
    process.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    Timing timing;
    qint64 nPeak = 0;
    while (!process.waitForFinished(50)) {
        if (process.state() == QProcess::NotRunning || timer.elapsed() > nTimeoutMs)
            break;
        nPeak = qMax(nPeak, TreeKiB(process.processId()));
    }
    const double dMs = double(timer.elapsed());
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(program),
                     process.readAll().left(400).constData());
        return timing;
    }
    timing.dMs = dMs;
    timing.dPeakMiB = double(nPeak) / 1024.0;
    return timing;
}

// A CV whose every field is nFieldBytes of words (a page of print, unlike the tests' blanks).
QByteArray WordyCv(const QString& sTemplate, int nFieldBytes) {
    XmlDocument cv;
    if (!cv.load(sTemplate))
        return QByteArray();
    const QString sWords = QStringLiteral("lorem ipsum dolor sit amet consectetur adipiscing elit "
                                          "sed do eiusmod tempor incididunt ut labore ");
    QString sField;
    while (sField.size() < nFieldBytes)
        sField += sWords;
    sField.truncate(nFieldBytes);
    std::function<void(XmlNode)> fill = [&](XmlNode node) {
        const QList<XmlNode> children = node.childElements();
        if (children.isEmpty())
            node.setText(sField);
        for (const XmlNode& child : children)
            fill(child);
    };
    fill(cv.documentElement());
    return cv.xmlBytes();
}

class ConvertBench {
public:
    ConvertBench(const QString& sFolder, int nCvs) : m_dir(sFolder), m_nCvs(nCvs) {}

    bool Prepare() {
        m_sProgram = QStringLiteral(QUILLO_BINARY_DIR "/quillocv");
        const QString sSource = QStringLiteral(QUILLO_TEST_DATA "/full6.cvp");
        if (!QFileInfo::exists(m_sProgram) || !QFileInfo::exists(sSource))
            return false;
        m_dir.mkpath(QStringLiteral("cvs"));
        for (int i = 1; i <= m_nCvs; ++i) {
            const QString sCv =
                m_dir.filePath(QStringLiteral("cvs/cv%1.cvp").arg(i, 3, 10, QChar('0')));
            if (!QFile::copy(sSource, sCv))
                return false;
            m_cvs << sCv;
        }
        // The pages soffice converts: the converter's own Web pages of the first ten CVs.
        m_dir.mkpath(QStringLiteral("pages"));
        if (Timed(m_sProgram,
                  QStringList{"--export", "html", "-o", m_dir.filePath("pages")} + Ten())
                .dMs < 0)
            return false;
        for (const QString& sCv : Ten())
            m_pages << m_dir.filePath(QStringLiteral("pages/") + QFileInfo(sCv).baseName() +
                                      QStringLiteral(".html"));
        // The large page: every field of the sample CV 68 KB of words, some 3 MB.
        m_sLarge = m_dir.filePath(QStringLiteral("large.cvp"));
        QFile large(m_sLarge);
        if (!large.open(QIODevice::WriteOnly) ||
            large.write(WordyCv(QStringLiteral(QUILLO_TEST_DATA "/sample.cvp"), 68000)) <= 0)
            return false;
        large.close();
        m_sLargePage = m_dir.filePath(QStringLiteral("large.html"));
        if (Timed(m_sProgram, {"--export", "html", "-o", m_sLargePage, m_sLarge}).dMs < 0)
            return false;
        m_sChromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
        m_sSoffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        return true;
    }

    QStringList Ten() const { return m_cvs.mid(0, qMin(10, int(m_cvs.size()))); }
    qint64 LargePageBytes() const { return QFileInfo(m_sLargePage).size(); }

    // The converter over the inputs in one process, with nPages pages at once (0: its own
    // choice), per input.
    Timing Converter(const QString& sFormat, const QStringList& inputs, int nPages = 0) {
        const QString sOut = m_dir.filePath(QStringLiteral("out-") + sFormat);
        QDir(sOut).removeRecursively();
        m_dir.mkpath(sOut);
        QStringList environment;
        if (nPages > 0)
            environment << QStringLiteral("QUILLO_PDF_PAGES=%1").arg(nPages);
        Timing timing = Timed(
            m_sProgram, QStringList{"--export", sFormat, "--force", "-o", sOut + "/"} + inputs,
            environment);
        if (timing.dMs > 0)
            timing.dMs /= inputs.size();
        return timing;
    }

    Timing LargePdf() {
        return Timed(m_sProgram, {"--export", "pdf", "--force", "-o",
                                  m_dir.filePath(QStringLiteral("large.pdf")), m_sLarge});
    }

    // A cold chromium --headless --print-to-pdf of the large page.
    Timing ChromiumLarge() {
        QStringList arguments{"--headless",
                              "--disable-gpu",
                              "--no-first-run",
                              "--no-pdf-header-footer",
                              "--user-data-dir=" + m_dir.filePath("chromium-profile"),
                              "--print-to-pdf=" + m_dir.filePath("chromium-large.pdf")};
        // Chromium refuses to start as root with its sandbox on.
        if (::geteuid() == 0)
            arguments << QStringLiteral("--no-sandbox");
        arguments << QUrl::fromLocalFile(m_sLargePage).toString();
        return Timed(m_sChromium, arguments);
    }

    // One soffice --convert-to docx call with the ten pages.
    Timing Soffice() {
        const QString sOut = m_dir.filePath(QStringLiteral("soffice"));
        const QString sProfile =
            QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("soffice-profile"))).toString();
        return Timed(m_sSoffice, QStringList{"-env:UserInstallation=" + sProfile, "--headless",
                                             "--convert-to", "docx", "--outdir", sOut} +
                                     m_pages);
    }

    const QStringList& Cvs() const { return m_cvs; }
    bool HasChromium() const { return !m_sChromium.isEmpty(); }
    bool HasSoffice() const { return !m_sSoffice.isEmpty(); }

private:
    QDir m_dir;
    int m_nCvs;
    QString m_sProgram, m_sChromium, m_sSoffice, m_sLarge, m_sLargePage;
    QStringList m_cvs, m_pages;
};

struct Row {
    Bench::Runs time, memory;
    void Add(const Timing& timing) {
        if (timing.dMs < 0) {
            ++time.failures;
            return;
        }
        time.values.push_back(timing.dMs);
        memory.values.push_back(timing.dPeakMiB);
    }
};

void Ratios(const char* sWhat, const Bench::Runs& ours, const Bench::Runs& anchor) {
    std::vector<double> ratios;
    for (size_t i = 0; i < ours.values.size() && i < anchor.values.size(); ++i)
        if (anchor.values[i] > 0)
            ratios.push_back(ours.values[i] / anchor.values[i]);
    Bench::Report(sWhat, ratios, "x ");
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    TestHome home;
    const int nCvs = EnvNumber("QUILLO_BENCH_CVS", 200);
    const int nRounds = EnvNumber("QUILLO_BENCH_ROUNDS", 7);
    QTemporaryDir folder;
    ConvertBench bench(folder.path(), nCvs);
    if (!home.isValid() || !folder.isValid() || !bench.Prepare()) {
        std::fprintf(stderr, "the converter or the CV fixture is missing; build quillocv first\n");
        return 1;
    }
    std::printf("%d copies of a CV with six entries in every section to PDF by one quillocv\n"
                "process, per CV, on its pool of pages against the same with one page at a time;\n"
                "the memory is the largest sum of the process tree's resident sets. A page of\n"
                "%lld bytes (every field 68 KB of words) to PDF against a cold chromium\n"
                "--print-to-pdf of it. Ten of the CVs to DOCX by one quillocv process against\n"
                "one soffice --convert-to docx call with their ten pages. %d interleaved rounds\n"
                "(ours, then the anchor) on a machine of %d cores.\n",
                nCvs, static_cast<long long>(bench.LargePageBytes()), nRounds,
                QThread::idealThreadCount());

    const QStringList rows =
        qEnvironmentVariable("QUILLO_BENCH_ROWS", QStringLiteral("pdf,large,docx"))
            .split(QLatin1Char(','));
    Row pool, single, large, chromium, docx, soffice;
    for (int i = 0; i < nRounds; ++i) {
        if (rows.contains(QLatin1String("pdf"))) {
            pool.Add(bench.Converter(QStringLiteral("pdf"), bench.Cvs()));
            single.Add(bench.Converter(QStringLiteral("pdf"), bench.Cvs(), 1));
        }
        if (rows.contains(QLatin1String("large"))) {
            large.Add(bench.LargePdf());
            if (bench.HasChromium())
                chromium.Add(bench.ChromiumLarge());
        }
        if (rows.contains(QLatin1String("docx"))) {
            docx.Add(bench.Converter(QStringLiteral("docx"), bench.Ten()));
            if (bench.HasSoffice())
                soffice.Add(bench.Soffice());
        }
    }
    Bench::Report("PDF per CV, pool of pages", pool.time, "ms");
    Bench::Report("PDF per CV, one page at a time", single.time, "ms");
    Ratios("PDF per CV, pool / one page", pool.time, single.time);
    Bench::Report("tree memory, pool of pages", pool.memory, "MiB");
    Bench::Report("tree memory, one page at a time", single.memory, "MiB");
    Ratios("tree memory, pool / one page", pool.memory, single.memory);
    Bench::Report("3 MB page to PDF, converter, cold", large.time, "ms");
    if (bench.HasChromium()) {
        Bench::Report("3 MB page to PDF, chromium --print-to-pdf, cold", chromium.time, "ms");
        Ratios("3 MB page, converter / chromium", large.time, chromium.time);
    } else {
        std::printf("chromium is not installed: the large page's anchor is skipped\n");
    }
    Bench::Report("10 CVs to DOCX, converter, per CV", docx.time, "ms");
    if (bench.HasSoffice()) {
        Bench::Report("10 pages to DOCX, one soffice call (whole)", soffice.time, "ms");
        std::vector<double> ratios;
        for (size_t i = 0; i < docx.time.values.size() && i < soffice.time.values.size(); ++i)
            ratios.push_back(docx.time.values[i] * 10 / soffice.time.values[i]);
        Bench::Report("10 CVs to DOCX, converter / soffice", ratios, "x ");
    } else {
        std::printf("soffice is not installed: the DOCX anchor is skipped\n");
    }
    return 0;
}
