// Benchmark of the command-line converter: many CVs to PDF and to DOCX in one process, per CV,
// against one bare browser print (chromium --print-to-pdf) and one bare Writer conversion
// (soffice --convert-to docx) of the same page per CV, in interleaved rounds.
#include "bench/BenchReport.h"
#include "tests/common/TestHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <cstdio>
#include <unistd.h>

namespace {

int EnvNumber(const char* name, int nDefault) {
    bool bOk = false;
    const int n = qEnvironmentVariableIntValue(name, &bOk);
    return bOk && n > 0 ? n : nDefault;
}

// Runs program to its end; the elapsed milliseconds, or -1 when it failed.
double Timed(const QString& program, const QStringList& arguments, int nTimeoutMs = 600000) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    if (!process.waitForFinished(nTimeoutMs) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(program),
                     process.readAll().left(400).constData());
        return -1;
    }
    return double(timer.elapsed());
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
                m_dir.filePath(QStringLiteral("cvs/cv%1.cvp").arg(i, 2, 10, QChar('0')));
            if (!QFile::copy(sSource, sCv))
                return false;
            m_cvs << sCv;
        }
        // The pages the bare tools convert: the converter's own Web pages of the same CVs.
        m_dir.mkpath(QStringLiteral("pages"));
        if (Timed(m_sProgram,
                  QStringList{"--export", "html", "-o", m_dir.filePath("pages")} + m_cvs) < 0)
            return false;
        for (const QString& sCv : std::as_const(m_cvs))
            m_pages << m_dir.filePath(QStringLiteral("pages/") + QFileInfo(sCv).baseName() +
                                      QStringLiteral(".html"));
        m_sChromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
        m_sSoffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        return true;
    }

    // The converter over every CV in one process, per CV.
    double Converter(const QString& sFormat) {
        const QString sOut = m_dir.filePath(QStringLiteral("out-") + sFormat);
        QDir(sOut).removeRecursively();
        m_dir.mkpath(sOut);
        const double dMs =
            Timed(m_sProgram, QStringList{"--export", sFormat, "--force", "-o", sOut} + m_cvs);
        return dMs < 0 ? -1 : dMs / m_nCvs;
    }

    // One bare browser print per CV, per CV.
    double Chromium() {
        const QString sOut = m_dir.filePath(QStringLiteral("chromium"));
        m_dir.mkpath(QStringLiteral("chromium"));
        QElapsedTimer timer;
        timer.start();
        for (const QString& sPage : std::as_const(m_pages)) {
            QStringList arguments{"--headless",
                                  "--disable-gpu",
                                  "--no-first-run",
                                  "--disable-background-networking",
                                  "--disable-component-update",
                                  "--disable-sync",
                                  "--user-data-dir=" + m_dir.filePath("chromium-profile"),
                                  "--print-to-pdf=" + sOut + "/" + QFileInfo(sPage).baseName() +
                                      ".pdf"};
            // Chromium refuses to start as root with its sandbox on.
            if (::geteuid() == 0)
                arguments << QStringLiteral("--no-sandbox");
            arguments << QUrl::fromLocalFile(sPage).toString();
            if (Timed(m_sChromium, arguments) < 0)
                return -1;
        }
        return double(timer.elapsed()) / m_nCvs;
    }

    // One bare Writer conversion per CV, per CV.
    double Soffice() {
        const QString sOut = m_dir.filePath(QStringLiteral("soffice"));
        m_dir.mkpath(QStringLiteral("soffice"));
        const QString sProfile =
            QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("soffice-profile"))).toString();
        QElapsedTimer timer;
        timer.start();
        for (const QString& sPage : std::as_const(m_pages))
            if (Timed(m_sSoffice, {"-env:UserInstallation=" + sProfile, "--headless",
                                   "--convert-to", "docx", "--outdir", sOut, sPage}) < 0)
                return -1;
        return double(timer.elapsed()) / m_nCvs;
    }

    bool HasChromium() const { return !m_sChromium.isEmpty(); }
    bool HasSoffice() const { return !m_sSoffice.isEmpty(); }

private:
    QDir m_dir;
    int m_nCvs;
    QString m_sProgram, m_sChromium, m_sSoffice;
    QStringList m_cvs, m_pages;
};

void Add(Bench::Runs& runs, double dValue) {
    if (dValue < 0)
        ++runs.failures;
    else
        runs.values.push_back(dValue);
}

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
    const int nCvs = EnvNumber("QUILLO_BENCH_CVS", 50);
    const int nRounds = EnvNumber("QUILLO_BENCH_ROUNDS", 3);
    QTemporaryDir folder;
    ConvertBench bench(folder.path(), nCvs);
    if (!home.isValid() || !folder.isValid() || !bench.Prepare()) {
        std::fprintf(stderr, "the converter or the CV fixture is missing; build quillocv first\n");
        return 1;
    }
    std::printf("%d copies of a CV with six entries in every section, converted by one\n"
                "quillocv --export process, per CV, against one bare tool run per CV on the\n"
                "same page; %d interleaved rounds (ours, then the anchor).\n",
                nCvs, nRounds);

    Bench::Runs pdf, chromium, docx, soffice;
    for (int i = 0; i < nRounds; ++i) {
        Add(pdf, bench.Converter(QStringLiteral("pdf")));
        if (bench.HasChromium())
            Add(chromium, bench.Chromium());
        Add(docx, bench.Converter(QStringLiteral("docx")));
        if (bench.HasSoffice())
            Add(soffice, bench.Soffice());
    }
    Bench::Report("PDF per CV, converter", pdf, "ms");
    if (bench.HasChromium()) {
        Bench::Report("PDF per CV, chromium --print-to-pdf", chromium, "ms");
        Ratios("PDF per CV, converter / chromium", pdf, chromium);
    } else {
        std::printf("chromium is not installed: the PDF anchor is skipped\n");
    }
    Bench::Report("DOCX per CV, converter", docx, "ms");
    if (bench.HasSoffice()) {
        Bench::Report("DOCX per CV, soffice --convert-to docx", soffice, "ms");
        Ratios("DOCX per CV, converter / soffice", docx, soffice);
    } else {
        std::printf("soffice is not installed: the DOCX anchor is skipped\n");
    }
    return 0;
}
