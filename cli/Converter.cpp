// The command-line converter: one process, one web engine and one renderer for every input.
#include "cli/Converter.h"

#include "document/CvLanguage.h"
#include "document/JsonResume.h"
#include "document/ProjectLook.h"
#include "export/PageFitting.h"
#include "export/PageSetup.h"
#include "export/PdfExport.h"
#include "export/PdfPool.h"
#include "export/TextExport.h"
#include "export/WordExport.h"
#include "export/WordFormats.h"
#include "export/WordPool.h"
#include "platform/NativeNames.h"
#include "platform/RegularFile.h"
#include "platform/SafeSave.h"
#include "platform/UiLanguage.h"
#include "platform/XmlDocument.h"
#include "preview/CvRenderer.h"
#include "preview/StyleSheets.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPageSize>
#include <QPrinter>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The converter's texts, in the user's language.
struct ConverterTexts {
    Q_DECLARE_TR_FUNCTIONS(Converter)
};

// The output formats and the ending each gives its files.
struct OutputFormat {
    const char* sName;
    const char* sEnding;
};
const OutputFormat kOutputFormats[] = {
    {"html", "html"}, {"txt", "txt"}, {"pdf", "pdf"},   {"doc", "doc"},
    {"docx", "docx"}, {"odt", "odt"}, {"json", "json"}, {"cvp", "cvp"},
};

const OutputFormat* OutputFormatOf(const QString& sName) {
    for (const OutputFormat& format : kOutputFormats)
        if (sName == QLatin1String(format.sName))
            return &format;
    return nullptr;
}

QString StyleNames() {
    QStringList names;
    for (const StyleEntry& style : kStyles)
        names << QLatin1String(style.sName);
    return names.join(QStringLiteral(", "));
}

QString AccentNames() {
    QStringList names;
    for (const AccentEntry& accent : kAccents)
        names << QLatin1String(accent.sName);
    return names.join(QStringLiteral(", "));
}

QString LanguageCodes() {
    QStringList codes;
    for (const CvLanguageEntry& language : kCvLanguages)
        codes << QLatin1String(language.sCode);
    return codes.join(QStringLiteral(", "));
}

QString FontNames() {
    QStringList names;
    for (const FontEntry& font : kFonts)
        names << QLatin1String(font.sName);
    return names.join(QStringLiteral(", "));
}

void Print(FILE* stream, const QString& sText) {
    // File names in it as they were given, byte for byte.
    const QByteArray bytes = NativeName(sText);
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

// The progress line, kept on one line of a terminal; failures print above it.
class Progress {
public:
    Progress(int nTotal, bool bShown)
        : m_nTotal(nTotal), m_bTerminal(bShown && ::isatty(STDERR_FILENO) == 1) {}
    ~Progress() { Clear(); }
    void Show(int nDone, const QString& sFile) {
        if (!m_bTerminal)
            return;
        Print(stderr, QStringLiteral("\r\x1b[K[%1/%2] %3").arg(nDone).arg(m_nTotal).arg(sFile));
        m_bShown = true;
    }
    void Line(const QString& sText) {
        Clear();
        Print(stderr, sText + QLatin1Char('\n'));
    }

private:
    void Clear() {
        if (m_bShown)
            Print(stderr, QStringLiteral("\r\x1b[K"));
        m_bShown = false;
    }
    int m_nTotal;
    bool m_bTerminal;
    bool m_bShown = false;
};

// The page as the window's PDF export lays it out while the window runs: the printer's paper and
// the page set-up the window applies at its start, whether a window runs now or not (the
// values it keeps in the registry are another run's, and go back at its end).
PdfOptions PdfPageSetUp(const ConverterOptions& options) {
    PageSetup::Values values = PageSetup::ProgramValues();
    if (options.nMarginsInches >= 0)
        values.marginsInches = QMarginsF(options.nMarginsInches, options.nMarginsInches,
                                         options.nMarginsInches, options.nMarginsInches);
    if (options.bNoBackgrounds)
        values.printBackground = false;
    QPrinter printer(QPrinter::HighResolution);
    QPageSize paper = printer.pageLayout().pageSize();
    if (options.sPaper == QLatin1String("a4"))
        paper = QPageSize(QPageSize::A4);
    else if (options.sPaper == QLatin1String("letter"))
        paper = QPageSize(QPageSize::Letter);
    return PdfOptionsFor(values, paper);
}

// Converts one input after another with the one renderer, web engine and Writer set-up; the
// PDFs several at a time, on pages of the engine of their own.
class Converter {
public:
    // Called with "" when the input was converted, else with why not.
    using Ended = std::function<void(const QString& sReason)>;

    explicit Converter(const ConverterOptions& options) : m_options(options) {
        m_renderer.LoadStoredSheets();
        m_pdf = PdfPageSetUp(options);
    }

    // Where one input is read and its output written.
    struct Paths {
        QString sInput;
        QString sFolder; // the input's own, where its pictures are found
        QString sTarget;
        QString sNamed; // the output's name as given (the PDF's title when the CV has no name)
    };

    // Converts paths.sInput into paths.sTarget: ended is called once, at once for the formats
    // made here, from the event loop for a PDF or a Word document (Wait and WaitForAll run it).
    void Start(const Paths& paths, QStringList& notes, const Ended& ended) {
        const std::optional<QString> sReason = Convert(paths, notes, ended);
        if (sReason)
            ended(*sReason);
    }
    // Runs the event loop until a PDF ends; at once when none is being made.
    // Runs the event loop until a PDF or Word document ends; at once when none is being made.
    // A run makes one format, so at most one of the pools has work.
    void Wait() {
        m_pool.WaitForOne();
        m_word.WaitForOne();
    }
    void WaitForAll() {
        m_pool.WaitForAll();
        m_word.WaitForAll();
    }

private:
    // "" when converted, else why not; nothing when a PDF or Word document was started (ended
    // tells its end).
    std::optional<QString> Convert(const Paths& paths, QStringList& notes, const Ended& ended) {
        const QString& sTarget = paths.sTarget;
        XmlDocument cv;
        QString sReason = Load(paths.sInput, cv, notes);
        if (!sReason.isEmpty())
            return sReason;
        if (!m_options.sLanguage.isEmpty())
            SetLanguage(cv, m_options.sLanguage);
        const QString& sFormat = m_options.sFormat;
        if (sFormat == QLatin1String("json"))
            return Saved(SaveWholeFile(sTarget, JsonResume::Write(cv)));
        if (sFormat == QLatin1String("cvp")) {
            const Result saved = cv.save(sTarget);
            if (!saved.ok)
                return saved.reason.isEmpty() ? ConverterTexts::tr("the project cannot be written")
                                              : saved.reason;
            return QString();
        }
        if (sFormat == QLatin1String("txt")) {
            const ResultOf<QString> text = m_renderer.Text(cv);
            if (!text.ok)
                return text.reason;
            const Result saved = SaveTextExport(sTarget, text.value);
            return saved.ok ? QString() : saved.reason;
        }
        const Look look = LookFor(cv);
        const ResultOf<QString> page =
            m_renderer.Render(cv, kStyles[look.nStyle].nSlot, look.font, look.parameters);
        if (!page.ok)
            return page.reason;
        if (sFormat == QLatin1String("html"))
            return Saved(SaveWholeFile(sTarget, page.value.toUtf8()));
        if (sFormat == QLatin1String("pdf")) {
            const QString sFolder = paths.sFolder + QLatin1Char('/');
            // Titled and authored as the window's PDF export does it.
            PdfOptions pdf = m_pdf;
            const QString sName = cv.selectSingleNode(QStringLiteral("/cv/personal/name")).text();
            pdf.info = CvPdfInfo(sName, paths.sNamed);
            const int nSlot = kStyles[look.nStyle].nSlot;
            pdf.footer = PageFooter(nSlot, sName);
            if (IsFittedSheet(nSlot))
                return FittedPdf(cv, look, QUrl::fromLocalFile(sFolder), sTarget, pdf);
            const bool bStarted = m_pool.Export(
                page.value, QUrl::fromLocalFile(sFolder), sTarget, pdf,
                [ended](const Result& result) { ended(result.ok ? QString() : result.reason); });
            if (!bStarted)
                return ConverterTexts::tr("Another PDF is being made");
            return std::nullopt;
        }
        return ToWord(page.value, sTarget,
                      cv.selectSingleNode(QStringLiteral("/cv/personal/name")).text(),
                      look.sWordFont, ended);
    }

    // The style, font and accent colour of one input: the options' where given, else what the
    // project keeps. A style given drops the project's font, as choosing one in the window does.
    struct Look {
        int nStyle = kDefaultStylePosition;
        std::optional<QString> font; // none: the style's own
        QString sWordFont;           // the font Writer sets
        XslParams parameters;
    };
    Look LookFor(const XmlDocument& cv) const {
        ProjectLook stored = ProjectLook::Read(cv);
        Look look;
        if (m_options.nStyle >= 0) {
            look.nStyle = m_options.nStyle;
            stored.font.clear();
        } else {
            for (int n = 0; n < kListedStyleCount; ++n)
                if (stored.style.compare(QLatin1String(kStyles[n].sName), Qt::CaseInsensitive) == 0)
                    look.nStyle = n;
        }
        if (!m_options.sFont.isEmpty()) {
            look.font = m_options.sFont;
        } else {
            for (const FontEntry& font : kFonts)
                if (stored.font.compare(QLatin1String(font.sName), Qt::CaseInsensitive) == 0)
                    look.font = QLatin1String(font.sName);
        }
        look.sWordFont = look.font ? *look.font : QLatin1String(kStyles[look.nStyle].sFontName);
        if (!m_options.sAccent.isEmpty())
            stored.accent = m_options.sAccent;
        look.parameters = stored.SheetParameters();
        return look;
    }

    static QString Saved(const Result& outcome) { return outcome.ok ? QString() : outcome.reason; }

    // The PDF of a style set for paper at the fitting step its measured pages call for.
    QString FittedPdf(const XmlDocument& cv, const Look& look, const QUrl& baseUrl,
                      const QString& sTarget, const PdfOptions& pdf) const {
        const FitResult fit = FitPages(
            [&](int nStep) {
                XslParams parameters = StepParams(nStep);
                parameters.insert(look.parameters.begin(), look.parameters.end());
                return m_renderer.Render(cv, kStyles[look.nStyle].nSlot, look.font, parameters)
                    .value;
            },
            baseUrl, pdf);
        if (!fit.ok)
            return fit.reason;
        return Saved(SaveWholeFile(sTarget, FinishedPdf(fit.pdf, pdf)));
    }

    // The CV in that language, in every output made of it (a project or JSON Resume too).
    static void SetLanguage(XmlDocument& cv, const QString& sCode) {
        ProjectLook look = ProjectLook::Read(cv);
        look.language = sCode;
        ProjectLook::Write(cv, look);
    }

    QString Load(const QString& sInput, XmlDocument& cv, QStringList& notes) const {
        const bool bJson =
            m_options.sFormat == QLatin1String("cvp") ||
            QFileInfo(sInput).suffix().compare(QLatin1String("json"), Qt::CaseInsensitive) == 0;
        if (bJson) {
            const ResultOf<JsonResume::ImportedCv> read = JsonResume::ReadFile(sInput);
            if (!read.ok)
                return read.reason.startsWith(sInput + QStringLiteral(": "))
                           ? read.reason.mid(sInput.size() + 2)
                           : read.reason;
            if (!cv.loadXML(read.value.cvXml))
                return ConverterTexts::tr("the CV read from it is no XML");
            QStringList parts;
            for (const QString& sPart : read.value.leftOut)
                parts << JsonResume::PartInWords(sPart);
            if (!parts.isEmpty())
                notes << ConverterTexts::tr("not imported: ") + parts.join(QStringLiteral(", "));
            return QString();
        }
        if (!QFileInfo(sInput).isFile())
            return ConverterTexts::tr("the file does not exist");
        if (!cv.load(sInput))
            return ConverterTexts::tr("not a CV project: ") + cv.parseError().reason.trimmed();
        if (cv.documentElement().nodeName() != QLatin1String("cv"))
            return ConverterTexts::tr("not a CV project: its top element is not cv");
        return QString();
    }

    // "" or why not when it cannot start; nothing when started (ended tells its end).
    std::optional<QString> ToWord(const QString& sPage, const QString& sTarget,
                                  const QString& sName, const QString& sFontName,
                                  const Ended& ended) {
        if (m_tools.sSoffice.isEmpty())
            return ConverterTexts::tr("LibreOffice Writer is not installed");
        if (!m_temp.isValid())
            return ConverterTexts::tr("no temporary folder for Writer's page");
        // A page of its own: several documents are built at once.
        const QString sPagePath = m_temp.filePath(QStringLiteral("cv-%1.htm").arg(++m_nWordPages));
        const Result written = SaveWholeFile(sPagePath, sPage.toUtf8());
        if (!written.ok)
            return written.reason;
        WordExportRequest request;
        request.sPagePath = sPagePath;
        request.sFontName = sFontName;
        request.sTargetPath = QFileInfo(sTarget).absoluteFilePath();
        request.sFilterName = QLatin1String(WordFormatOf(m_options.sFormat)->sFilter);
        // Titled by the CV's name and laid out on the PDF's margins.
        request.sTitle = sName.simplified();
        request.marginsInches = m_pdf.layout.margins(QPageLayout::Inch);
        // A few Writers kept for every input of the run, each started with the first document
        // it gets, and one run of the export script driving each; when one cannot be kept, the
        // export starts its own.
        m_word.Export(request, m_tools, [sPagePath, ended](const ResultOf<WordExportRun>& result) {
            QFile::remove(sPagePath);
            if (result.ok)
                ended(QString());
            else
                ended(result.reason.isEmpty() ? ConverterTexts::tr("Writer could not store it")
                                              : result.reason);
        });
        return std::nullopt;
    }

    const ConverterOptions& m_options;
    CvRenderer m_renderer;
    PdfOptions m_pdf;
    WordTools m_tools = WordTools::Defaults();
    QTemporaryDir m_temp;
    int m_nWordPages = 0;
    // Writers stopped, their profiles removed, with the converter.
    WordPool m_word{
        WordPool::WritersFor(QThread::idealThreadCount(), int(m_options.inputs.size()))};
    PdfPool m_pool{PdfPool::PagesHere()};
};

// The ending the file of standard input gets, which tells the loader its format.
QString StandardInputEnding(const ConverterOptions& options) {
    if (!options.sFrom.isEmpty())
        return options.sFrom;
    return options.sFormat == QLatin1String("cvp") ? QStringLiteral("json") : QStringLiteral("cvp");
}

// Standard input and output as files of the run, in a private folder removed at its end: every
// exporter writes and every loader reads a file.
class StandardStreams {
public:
    // The file standard input was read into; "" with a reason when it could not be.
    QString ReadInput(const QString& sEnding, QString& sError) {
        if (!Ready(sError))
            return QString();
        QFile input;
        if (!input.open(stdin, QIODevice::ReadOnly)) {
            sError = ConverterTexts::tr("standard input cannot be read");
            return QString();
        }
        const QString sPath = m_dir.filePath(QStringLiteral("stdin.") + sEnding);
        const Result saved = SaveWholeFile(sPath, input.readAll());
        if (!saved.ok)
            sError = ConverterTexts::tr("standard input cannot be kept: ") + saved.reason;
        return saved.ok ? sPath : QString();
    }
    // Where the output for standard output is made.
    QString OutputPath(const QString& sEnding, QString& sError) {
        if (!Ready(sError))
            return QString();
        return m_dir.filePath(QStringLiteral("stdout.") + sEnding);
    }
    // Copies the made output to standard output; "" when all of it was written.
    QString WriteOutput(const QString& sPath) {
        QFile made(sPath);
        if (!made.open(QIODevice::ReadOnly))
            return ConverterTexts::tr("the output cannot be read back: ") + made.errorString();
        const QByteArray bytes = made.readAll();
        made.close();
        QFile::remove(sPath);
        const bool bWritten = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) ==
                                  size_t(bytes.size()) &&
                              std::fflush(stdout) == 0;
        return bWritten ? QString() : ConverterTexts::tr("standard output cannot be written");
    }

private:
    bool Ready(QString& sError) const {
        if (!m_dir.isValid())
            sError = ConverterTexts::tr("no temporary folder for standard input and output");
        return m_dir.isValid();
    }
    QTemporaryDir m_dir;
};

// The path names a folder (also through a link).
bool IsFolder(const QString& sPath) {
    struct stat st {};
    return ::stat(NativeName(sPath).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// QDir::mkpath, for names that hold bytes that are not UTF-8 too.
bool MakeFolders(const QString& sPath) {
    if (!HasStrayBytes(sPath))
        return QDir().mkpath(sPath);
    const QByteArray path = NativeName(sPath);
    for (int i = 1; i <= path.size(); ++i) {
        if (i < path.size() && path.at(i) != '/')
            continue;
        if (::mkdir(path.left(i).constData(), 0777) != 0 && errno != EEXIST)
            return false;
    }
    return IsFolder(sPath);
}

// Where each input's output goes; "" with a reason when the command line cannot say.
QStringList Targets(const ConverterOptions& options, QString& sError) {
    const QString sEnding = QLatin1String(OutputFormatOf(options.sFormat)->sEnding);
    QStringList targets;
    const bool bIntoFolder =
        !options.ToStandardOutput() && (options.inputs.size() > 1 || IsFolder(options.sOutput) ||
                                        options.sOutput.endsWith(QLatin1Char('/')));
    if (!options.sOutput.isEmpty() && bIntoFolder && !MakeFolders(options.sOutput)) {
        sError = ConverterTexts::tr("the output folder %1 cannot be made").arg(options.sOutput);
        return {};
    }
    for (const QString& sInput : options.inputs) {
        const QFileInfo input(sInput);
        const QString sBase =
            sInput == QLatin1String("-") ? QStringLiteral("stdin") : input.completeBaseName();
        const QString sName = sBase + QLatin1Char('.') + sEnding;
        if (options.sOutput.isEmpty())
            targets << input.dir().filePath(sName);
        else if (bIntoFolder)
            targets << QDir(options.sOutput).filePath(sName);
        else
            targets << options.sOutput;
    }
    return targets;
}

// Far larger than any CV; a larger input is not read into memory.
constexpr qint64 kMaxInputBytes = 64 * 1024 * 1024;

// The file at sPath, as device and inode; false when there is none.
bool FileId(const QString& sPath, dev_t* pDevice, ino_t* pInode) {
    struct stat st {};
    if (::stat(NativeName(sPath).constData(), &st) != 0)
        return false;
    *pDevice = st.st_dev;
    *pInode = st.st_ino;
    return true;
}

// The two paths name one file (also through a link or a hard link).
bool SameFile(const QString& sOne, const QString& sOther) {
    dev_t nDevice = 0, nOtherDevice = 0;
    ino_t nInode = 0, nOtherInode = 0;
    return FileId(sOne, &nDevice, &nInode) && FileId(sOther, &nOtherDevice, &nOtherInode) &&
           nDevice == nOtherDevice && nInode == nOtherInode;
}

bool Exists(const QString& sPath) {
    struct stat st {};
    return ::lstat(NativeName(sPath).constData(), &st) == 0;
}

// A new, empty output made exclusively before the conversion, so that an output that appears
// meanwhile (another converter's) is not replaced; removed again when the conversion fails.
class ClaimedOutput {
public:
    // "" when claimed; else why not.
    QString Claim(const QString& sPath, const QString& sShown) {
        const int fd = ::open(NativeName(sPath).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd < 0)
            return errno == EEXIST
                       ? ConverterTexts::tr("%1 exists; --force replaces it").arg(sShown)
                       : ConverterTexts::tr("%1 cannot be made: %2")
                             .arg(sShown, QString::fromLocal8Bit(std::strerror(errno)));
        ::close(fd);
        m_sPath = sPath;
        FileId(sPath, &m_nDevice, &m_nInode);
        return QString();
    }
    // Removes the claim unless something else has taken its place.
    void Release() {
        struct stat st {};
        if (!m_sPath.isEmpty() && ::stat(NativeName(m_sPath).constData(), &st) == 0 &&
            st.st_dev == m_nDevice && st.st_ino == m_nInode && st.st_size == 0)
            ::unlink(NativeName(m_sPath).constData());
        m_sPath.clear();
    }

private:
    QString m_sPath;
    dev_t m_nDevice = 0;
    ino_t m_nInode = 0;
};

// Why sSource cannot be converted into sTarget (shown as sShown); "" when it can. Only a regular
// file is read (- is the way to standard input) and only a regular file replaced.
QString WhyNotConvert(const ConverterOptions& options, const QString& sSource, bool bStdin,
                      const QString& sTarget, const QString& sShown, const QSet<QString>& written) {
    if (!bStdin) {
        const QString sWhyNot = WhyNotReadable(sSource, kMaxInputBytes);
        if (!sWhyNot.isEmpty())
            return sWhyNot + ConverterTexts::tr(" (- reads standard input)");
    }
    if (sTarget == QFileInfo(sSource).absoluteFilePath() || SameFile(sTarget, sSource))
        return ConverterTexts::tr("the output %1 would replace the input").arg(sShown);
    if (written.contains(sTarget))
        return ConverterTexts::tr("the output %1 was already written from another input")
            .arg(sShown);
    if (!Exists(sTarget) || options.ToStandardOutput())
        return QString();
    const bool bFolder = IsFolder(sTarget);
    const QString sWhyNot = WhyNotReplaceable(sTarget);
    if (!bFolder && !sWhyNot.isEmpty())
        return QStringLiteral("%1: %2").arg(sShown, sWhyNot);
    if (!options.bForce)
        return ConverterTexts::tr("%1 exists; --force replaces it").arg(sShown);
    if (bFolder)
        return ConverterTexts::tr("%1 is a folder").arg(sShown);
    return QString();
}

// Inputs and outputs whose names hold bytes that are not UTF-8: the libraries that read and write
// the files would take such a name for another, so the input is read into a file of the run and
// the output made in one, then put in place byte for byte.
class StrayNames {
public:
    // The file the input was read into; "" with a reason when it could not be.
    QString ReadInput(const QString& sInput, QString& sError) {
        if (!Ready(sError))
            return QString();
        const RegularFileRead read = ReadRegularFile(sInput, kMaxInputBytes);
        if (read.kind != RegularFileRead::Read) {
            sError = read.kind == RegularFileRead::Missing
                         ? ConverterTexts::tr("the file does not exist")
                         : read.reason + ConverterTexts::tr(" (- reads standard input)");
            return QString();
        }
        const bool bJson =
            QFileInfo(sInput).suffix().compare(QLatin1String("json"), Qt::CaseInsensitive) == 0;
        const QString sPath =
            m_dir.filePath(QStringLiteral("input%1.").arg(++m_nFiles) +
                           (bJson ? QStringLiteral("json") : QStringLiteral("cvp")));
        const Result saved = SaveWholeFile(sPath, read.bytes);
        if (!saved.ok)
            sError = ConverterTexts::tr("the input cannot be kept: ") + saved.reason;
        return saved.ok ? sPath : QString();
    }
    // Where an output is made before it is put in place.
    QString OutputPath(const QString& sEnding, QString& sError) {
        if (!Ready(sError))
            return QString();
        return m_dir.filePath(QStringLiteral("output%1.").arg(++m_nFiles) + sEnding);
    }
    // Puts the made output at sTarget, whole or not at all; "" when done.
    static QString PutInPlace(const QString& sMade, const QString& sTarget) {
        QFile made(sMade);
        if (!made.open(QIODevice::ReadOnly))
            return ConverterTexts::tr("the output cannot be read back: ") + made.errorString();
        const QByteArray bytes = made.readAll();
        made.close();
        QFile::remove(sMade);
        QByteArray target = NativeName(sTarget);
        // A link to a regular file: its target is replaced, as a save replaces it.
        if (char* pReal = ::realpath(target.constData(), nullptr)) {
            target = pReal;
            std::free(pReal);
        }
        QByteArray temporary = target + ".XXXXXX";
        const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
        if (fd < 0)
            return SystemError(errno);
        const bool bWritten = WriteAll(fd, bytes) && ::fsync(fd) == 0;
        const int nError = errno;
        if (::close(fd) != 0 || !bWritten ||
            ::rename(temporary.constData(), target.constData()) != 0) {
            const QString sError = SystemError(bWritten ? errno : nError);
            ::unlink(temporary.constData());
            return sError;
        }
        return QString();
    }

private:
    static QString SystemError(int nError) { return QString::fromLocal8Bit(std::strerror(nError)); }
    static bool WriteAll(int fd, const QByteArray& bytes) {
        qint64 nDone = 0;
        while (nDone < bytes.size()) {
            const ssize_t nWritten =
                ::write(fd, bytes.constData() + nDone, size_t(bytes.size() - nDone));
            if (nWritten < 0 && errno == EINTR)
                continue;
            if (nWritten <= 0) {
                if (nWritten == 0)
                    errno = ENOSPC;
                return false;
            }
            nDone += nWritten;
        }
        return true;
    }
    bool Ready(QString& sError) const {
        if (!m_dir.isValid())
            sError = ConverterTexts::tr("no temporary folder for the file");
        return m_dir.isValid();
    }
    QTemporaryDir m_dir;
    int m_nFiles = 0;
};

// The window's rule for the page its PDF is laid out on: margins given, stored or by default
// that leave less than an inch to print on would make an empty PDF, or none at all.
QString NoRoomOnPage(const ConverterOptions& options) {
    if (options.sFormat != QLatin1String("pdf") ||
        PageSetup::LeavesRoomToPrint(PdfPageSetUp(options).layout))
        return QString();
    return ConverterTexts::tr("the margins leave less than %1 inch of the page to print on; choose "
                              "smaller margins with --margins")
        .arg(PageSetup::kMinPrintableInches);
}

// One input on its way: where it goes, its claim on the output, and how it ended.
struct Job {
    QString sInput; // as it is told
    QString sTarget;
    QString sShown; // the output as it is told
    ClaimedOutput claim;
    QStringList notes;
    QElapsedTimer clock;
    bool bEnded = false;
    QString sReason; // "" when converted
    qint64 nMs = 0;
    void End(const QString& sWhyNot) {
        bEnded = true;
        sReason = sWhyNot;
        nMs = clock.elapsed();
        if (!sReason.isEmpty())
            claim.Release();
    }
};

// Tells how job ended: its notes, then its failure or (--verbose) its output. True when it was
// converted.
bool Tell(const Job& job, const ConverterOptions& options, Progress& progress,
          QSet<QString>& written) {
    if (!options.bQuiet)
        for (const QString& sNote : job.notes)
            progress.Line(ConverterTexts::tr("quillocv: %1: note: %2").arg(job.sInput, sNote));
    if (!job.sReason.isEmpty()) {
        progress.Line(QStringLiteral("quillocv: %1: %2").arg(job.sInput, job.sReason));
        return false;
    }
    written.insert(job.sTarget);
    if (options.bVerbose)
        progress.Line(ConverterTexts::tr("quillocv: %1 -> %2 (%3 s)")
                          .arg(job.sInput,
                               options.ToStandardOutput() ? ConverterTexts::tr("standard output")
                                                          : job.sShown,
                               QString::number(double(job.nMs) / 1000.0, 'f', 2)));
    return true;
}

int Run(const ConverterOptions& options) {
    QString sError = NoRoomOnPage(options);
    if (!sError.isEmpty()) {
        Print(stderr, QStringLiteral("quillocv: %1\n").arg(sError));
        return 1;
    }
    StandardStreams streams;
    QStringList targets = Targets(options, sError);
    // Standard input is read into a file of the run, standard output written from one.
    QStringList sources = options.inputs;
    const int nStdin = int(options.inputs.indexOf(QStringLiteral("-")));
    if (sError.isEmpty() && nStdin >= 0)
        sources[nStdin] = streams.ReadInput(StandardInputEnding(options), sError);
    if (sError.isEmpty() && options.ToStandardOutput())
        targets = QStringList{
            streams.OutputPath(QLatin1String(OutputFormatOf(options.sFormat)->sEnding), sError)};
    if (!sError.isEmpty()) {
        Print(stderr, QStringLiteral("quillocv: %1\n").arg(sError));
        return 1;
    }
    StrayNames strays; // kept past the converter: PDFs it is still making end into its files
    Converter converter(options);
    Progress progress(int(options.inputs.size()), !options.bQuiet && !options.bVerbose);
    QSet<QString> written;
    bool bAllDone = true;
    // The inputs started and not yet told, in the order of the command line: each is told
    // once it and every input before it have ended, so the lines come in that order.
    std::deque<std::unique_ptr<Job>> pending;
    const auto tell = [&] {
        while (!pending.empty() && pending.front()->bEnded) {
            Job& job = *pending.front();
            if (job.sReason.isEmpty() && options.ToStandardOutput())
                job.sReason = streams.WriteOutput(job.sTarget);
            bAllDone = Tell(job, options, progress, written) && bAllDone;
            pending.pop_front();
        }
    };
    for (int i = 0; i < options.inputs.size(); ++i) {
        auto job = std::make_unique<Job>();
        job->sInput = i == nStdin ? ConverterTexts::tr("standard input") : options.inputs[i];
        job->sTarget = QFileInfo(targets[i]).absoluteFilePath();
        job->sShown = targets[i];
        // An output another input is still making is told first: it then counts as written.
        while (std::any_of(pending.cbegin(), pending.cend(),
                           [&](const auto& other) { return other->sTarget == job->sTarget; })) {
            converter.Wait();
            tell();
        }
        job->clock.start();
        progress.Show(i + 1, job->sInput);
        QString sReason =
            WhyNotConvert(options, sources[i], i == nStdin, job->sTarget, job->sShown, written);
        if (sReason.isEmpty() && !options.bForce && !options.ToStandardOutput())
            sReason = job->claim.Claim(job->sTarget, job->sShown);
        // Names the libraries would take for others are read and written through files of the run.
        QString sReadFrom = sources[i];
        QString sWriteTo = job->sTarget;
        if (sReason.isEmpty() && HasStrayBytes(sReadFrom))
            sReadFrom = strays.ReadInput(sReadFrom, sReason);
        if (sReason.isEmpty() && HasStrayBytes(sWriteTo))
            sWriteTo = strays.OutputPath(QFileInfo(sWriteTo).suffix(), sReason);
        Job* pJob = job.get();
        pending.push_back(std::move(job));
        if (sReason.isEmpty())
            converter.Start(
                {sReadFrom, QFileInfo(sources[i]).absolutePath(), sWriteTo, pJob->sShown},
                pJob->notes, [pJob, sWriteTo](const QString& sEnd) {
                    pJob->End(sEnd.isEmpty() && sWriteTo != pJob->sTarget
                                  ? StrayNames::PutInPlace(sWriteTo, pJob->sTarget)
                                  : sEnd);
                });
        else
            pJob->End(sReason);
        tell();
    }
    while (!pending.empty()) {
        converter.Wait();
        tell();
    }
    return bAllDone ? 0 : 1;
}

// Standard error is for the converter's own lines: the libraries' chatter is dropped, their
// critical messages are kept.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& sMessage) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        Print(stderr, sMessage + QLatin1Char('\n'));
}

} // namespace

bool IsConverterCommandLine(const QStringList& args) {
    for (const QString& sArg : args) {
        if (sArg == QLatin1String("--"))
            return false;
        if (sArg == QLatin1String("--export") || sArg.startsWith(QLatin1String("--export=")) ||
            sArg == QLatin1String("--import") || sArg == QLatin1String("--help") ||
            sArg == QLatin1String("-h") || sArg == QLatin1String("--version") ||
            sArg == QLatin1String("-v"))
            return true;
    }
    return false;
}

ParsedCommandLine ParseConverterCommandLine(const QStringList& args) {
    ParsedCommandLine parsed;
    ConverterOptions& options = parsed.options;
    const auto fail = [&](const QString& sError) {
        parsed.ok = false;
        parsed.error = sError;
        return parsed;
    };
    bool bImport = false;
    bool bOutputGiven = false;
    bool bFilesOnly = false;
    for (int i = 0; i < args.size(); ++i) {
        QString sArg = args[i];
        if (bFilesOnly || !sArg.startsWith(QLatin1Char('-')) || sArg == QLatin1String("-")) {
            options.inputs << sArg;
            continue;
        }
        if (sArg == QLatin1String("--")) {
            bFilesOnly = true;
            continue;
        }
        if (sArg == QLatin1String("--help") || sArg == QLatin1String("-h")) {
            options.mode = ConverterOptions::Help;
            parsed.ok = true;
            return parsed;
        }
        if (sArg == QLatin1String("--version") || sArg == QLatin1String("-v")) {
            options.mode = ConverterOptions::Version;
            parsed.ok = true;
            return parsed;
        }
        if (sArg == QLatin1String("--force")) {
            options.bForce = true;
            continue;
        }
        if (sArg == QLatin1String("--quiet") || sArg == QLatin1String("--verbose")) {
            (sArg == QLatin1String("--quiet") ? options.bQuiet : options.bVerbose) = true;
            continue;
        }
        if (sArg == QLatin1String("--no-backgrounds")) {
            options.bNoBackgrounds = true;
            continue;
        }
        if (sArg == QLatin1String("--import")) {
            if (bImport || !options.sFormat.isEmpty())
                return fail(ConverterTexts::tr("--import and --export may be given only once"));
            bImport = true;
            options.sFormat = QStringLiteral("cvp");
            continue;
        }
        // The options with a value: "--name value" or "--name=value".
        QString sValue;
        bool bInline = false;
        const int nEquals = sArg.indexOf(QLatin1Char('='));
        if (sArg.startsWith(QLatin1String("--")) && nEquals > 0) {
            sValue = sArg.mid(nEquals + 1);
            sArg = sArg.left(nEquals);
            bInline = true;
        }
        static const QStringList withValue = {
            QStringLiteral("--export"),  QStringLiteral("--style"),  QStringLiteral("--font"),
            QStringLiteral("-o"),        QStringLiteral("--output"), QStringLiteral("--margins"),
            QStringLiteral("--paper"),   QStringLiteral("--from"),   QStringLiteral("--accent"),
            QStringLiteral("--language")};
        if (!withValue.contains(sArg))
            return fail(ConverterTexts::tr("unknown option %1").arg(args[i]));
        if (!bInline) {
            if (i + 1 >= args.size())
                return fail(ConverterTexts::tr("%1 needs a value").arg(sArg));
            sValue = args[++i];
        }
        if (sArg == QLatin1String("--export")) {
            if (bImport || !options.sFormat.isEmpty())
                return fail(ConverterTexts::tr("--import and --export may be given only once"));
            const OutputFormat* format = OutputFormatOf(sValue.toLower());
            if (!format || sValue.toLower() == QLatin1String("cvp"))
                return fail(
                    ConverterTexts::tr("unknown format \"%1\"; the formats are html, txt, pdf, "
                                       "doc, docx, odt and json")
                        .arg(sValue));
            options.sFormat = QLatin1String(format->sName);
        } else if (sArg == QLatin1String("--style")) {
            options.nStyle = -1;
            for (int n = 0; n < kListedStyleCount; ++n)
                if (sValue.compare(QLatin1String(kStyles[n].sName), Qt::CaseInsensitive) == 0)
                    options.nStyle = n;
            if (options.nStyle < 0)
                return fail(ConverterTexts::tr("unknown style \"%1\"; the styles are %2")
                                .arg(sValue, StyleNames()));
        } else if (sArg == QLatin1String("--font")) {
            options.sFont.clear();
            for (const FontEntry& font : kFonts)
                if (sValue.compare(QLatin1String(font.sName), Qt::CaseInsensitive) == 0)
                    options.sFont = QLatin1String(font.sName);
            if (options.sFont.isEmpty())
                return fail(ConverterTexts::tr("unknown font \"%1\"; the fonts are %2")
                                .arg(sValue, FontNames()));
        } else if (sArg == QLatin1String("--accent")) {
            const int nAccent = AccentPosition(sValue);
            if (nAccent < 0)
                return fail(
                    ConverterTexts::tr("unknown accent colour \"%1\"; the accent colours are %2")
                        .arg(sValue, AccentNames()));
            options.sAccent = QLatin1String(kAccents[nAccent].sName);
        } else if (sArg == QLatin1String("--language")) {
            const int nLanguage = CvLanguagePosition(sValue);
            if (nLanguage < 0)
                return fail(ConverterTexts::tr("unknown language \"%1\"; the languages are %2")
                                .arg(sValue, LanguageCodes()));
            options.sLanguage = CvLanguageCode(nLanguage);
        } else if (sArg == QLatin1String("--margins")) {
            bool bNumber = false;
            const double nInches = QLocale::c().toDouble(sValue.trimmed(), &bNumber);
            if (!bNumber || nInches < 0 || !std::isfinite(nInches))
                return fail(ConverterTexts::tr("--margins needs a number of inches, 0 or more, not "
                                               "\"%1\"")
                                .arg(sValue));
            options.nMarginsInches = nInches;
        } else if (sArg == QLatin1String("--from")) {
            options.sFrom = sValue.toLower();
            if (options.sFrom != QLatin1String("cvp") && options.sFrom != QLatin1String("json"))
                return fail(
                    ConverterTexts::tr("unknown input format \"%1\"; --from takes cvp or json")
                        .arg(sValue));
        } else if (sArg == QLatin1String("--paper")) {
            options.sPaper = sValue.toLower();
            if (options.sPaper != QLatin1String("a4") && options.sPaper != QLatin1String("letter"))
                return fail(ConverterTexts::tr("unknown paper \"%1\"; the papers are a4 and letter")
                                .arg(sValue));
        } else {
            if (bOutputGiven)
                return fail(ConverterTexts::tr("-o may be given only once"));
            if (sValue.isEmpty())
                return fail(ConverterTexts::tr("-o needs a path"));
            bOutputGiven = true;
            options.sOutput = sValue;
        }
    }
    if (options.sFormat.isEmpty())
        return fail(ConverterTexts::tr("--export FORMAT or --import is needed"));
    if (options.inputs.isEmpty())
        return fail(ConverterTexts::tr("no input file"));
    const QString sStandard = QStringLiteral("-");
    if (options.inputs.count(sStandard) > 1)
        return fail(ConverterTexts::tr("standard input (-) can be read only once"));
    if (options.ToStandardOutput() && options.inputs.size() > 1)
        return fail(ConverterTexts::tr("-o - (standard output) takes one input only"));
    if (options.inputs.contains(sStandard) && options.sOutput.isEmpty())
        return fail(
            ConverterTexts::tr("standard input (-) needs -o PATH, or -o - for standard output"));
    if (options.bQuiet && options.bVerbose)
        return fail(ConverterTexts::tr("--quiet and --verbose do not go together"));
    if (bImport && options.sFrom == QLatin1String("cvp"))
        return fail(
            ConverterTexts::tr("--import reads JSON Resume: --from cvp does not go with it"));
    parsed.ok = true;
    return parsed;
}

QString ConverterUsage() {
    return ConverterTexts::tr(
               "Usage: quillocv [FILE...]\n"
               "       quillocv --export FORMAT [--style NAME] [--font NAME] [-o PATH] [--force] "
               "FILE...\n"
               "                [--accent NAME] [--margins INCHES] [--no-backgrounds] [--paper "
               "a4|letter]\n"
               "                [--from cvp|json] [--language CODE] [--quiet | --verbose]\n"
               "       quillocv --import [-o PATH] [--force] [--language CODE] [--quiet | "
               "--verbose]\n"
               "                FILE.json...\n"
               "\n"
               "Without options, opens the first CV project FILE in the window and each further\n"
               "one in a window of its own.\n"
               "\n"
               "  --export FORMAT  converts each FILE (a CV project, or a JSON Resume when it "
               "ends\n"
               "                   in .json) without a window. FORMAT is one of html, txt, pdf,\n"
               "                   doc, docx, odt, json.\n"
               "  --import         makes a CV project (.cvp) of each JSON Resume FILE.\n"
               "  --style NAME     the style: %1 (default: the project's own, else Simple).\n"
               "  --font NAME      the font: %2 (default: the project's own, else the style's).\n"
               "  --accent NAME    the accent colour of Modern: %3 (default: the\n"
               "                   project's own, else blue).\n"
               "  --language CODE  the CV's language, for its headings: %4 (default:\n"
               "                   the project's own).\n"
               "  -o PATH          a file for one input, a folder for several (default: beside\n"
               "                   each input, with the format's ending).\n"
               "  --force          replaces existing files; without it an existing file is an\n"
               "                   error and is left as it is.\n"
               "  --margins INCHES the PDF's margins (default: the window's page set-up, 1).\n"
               "  --no-backgrounds leaves the PDF's background colours and pictures out\n"
               "                   (default: printed, as the window prints them).\n"
               "  --paper NAME     the PDF's paper: a4 or letter (default: the paper the\n"
               "                   window's page set-up uses, the printer's own).\n"
               "  -                as a FILE: reads standard input (needs -o).\n"
               "  --from FORMAT    the format of standard input: cvp or json (default: cvp,\n"
               "                   json for --import).\n"
               "  -o -             writes standard output (one input only).\n"
               "  --quiet          tells failures only.\n"
               "  --verbose        tells each file converted, with its time.\n"
               "  -h, --help       shows this text.\n"
               "  -v, --version    shows the version.\n"
               "\n"
               "Exit status: 0 when every file was converted, 1 when any failed (one line on\n"
               "standard error for each), 2 for a usage error.\n")
        .arg(StyleNames(), FontNames(), AccentNames(), LanguageCodes());
}

namespace {

// The answer to a command line that needs no pages (a usage error, --help, --version), printed
// when bPrint; -1 when there is work to do.
int AnswerWithoutPages(const QStringList& args, bool bPrint) {
    const auto answer = [bPrint](FILE* stream, const QString& sText, int nCode) {
        if (bPrint)
            Print(stream, sText);
        return nCode;
    };
    const ParsedCommandLine parsed = ParseConverterCommandLine(args);
    if (!parsed.ok)
        return answer(
            stderr,
            ConverterTexts::tr("quillocv: %1\nTry 'quillocv --help' for more information.\n")
                .arg(parsed.error),
            2);
    if (parsed.options.mode == ConverterOptions::Help)
        return answer(stdout, ConverterUsage(), 0);
    if (parsed.options.mode == ConverterOptions::Version)
        return answer(stdout,
                      QStringLiteral("quillocv (Quillo CV - Resume) %1\n")
                          .arg(QStringLiteral(QUILLO_VERSION)),
                      0);
    return -1;
}

} // namespace

int RunConverter(int argc, char* argv[]) {
    QStringList args;
    // File names are used byte for byte as given, UTF-8 or not.
    for (int i = 1; i < argc; ++i)
        args << NameFromNative(QByteArray(argv[i]));
    if (AnswerWithoutPages(args, false) >= 0) {
        // Texts only: a small application of its own for the translations, and no display.
        int nArgs = argc;
        QCoreApplication texts(nArgs, argv);
        const UiTranslations translations;
        return AnswerWithoutPages(args, true);
    }
    const ParsedCommandLine parsed = ParseConverterCommandLine(args);
    // No display needed: without one the pages are drawn off screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        if (!flags.contains("--disable-gpu"))
            qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + " --disable-gpu").trimmed());
    }
    qInstallMessageHandler(QuietMessages);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QuilloCV"));
    QApplication::setApplicationVersion(QStringLiteral(QUILLO_VERSION));
    const UiTranslations translations;
    return Run(parsed.options);
}
