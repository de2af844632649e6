// Export to Word through LibreOffice Writer: the start-up test, the conversion job, "open in Word".
#include "export/WordExport.h"

#include "platform/DataFiles.h"
#include "platform/ErrorHandling.h"
#include "platform/Launcher.h"
#include "platform/Preferences.h"
#include "platform/Prompt.h"
#include "platform/TempFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QUuid>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {
// The texts of this file, in the user's language.
struct WordExportTexts {
    Q_DECLARE_TR_FUNCTIONS(WordExport)
};
} // namespace

namespace {

// The page's margins for the script: left, top, right and bottom in inches.
QString MarginsArgument(const QMarginsF& margins) {
    return QStringLiteral("%1,%2,%3,%4")
        .arg(margins.left())
        .arg(margins.top())
        .arg(margins.right())
        .arg(margins.bottom());
}
// The Word procedures belong to the main window; their log lines name it.
const char* const kModule = "frmMain";
const int kVersionTimeoutMs = 20000;
// How often the disk the document goes to is looked at, and how many looks in a row find it
// full before Writer is stopped.
const int kDiskCheckMs = 1000;
const int kFullChecksToStop = 3;
const qint64 kNearlyFullBytes = 64 * 1024;

// The script's exit codes (see qlcv_word.py).
const int kExitCreate = 2;
const int kExitExport = 3;

// A string read as a Boolean the way the settings were always read: "True"/"False" in any case,
// or a number (non-zero is true); anything else cannot be read.
bool ReadBoolean(const QString& sValue, bool* pOk) {
    const QString s = sValue.trimmed();
    *pOk = true;
    if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    bool bNumber = false;
    const double d = s.toDouble(&bNumber);
    if (bNumber)
        return d != 0.0;
    *pOk = false;
    return false;
}

// The child leads a process group of its own, so a stop takes its children (Writer) with it.
void StartInOwnGroup(QProcess& process) {
    process.setChildProcessModifier([] { ::setsid(); });
}

void KillProcessGroup(qint64 nPid) {
    if (nPid > 0)
        ::kill(-pid_t(nPid), SIGKILL);
}

QString TrimmedTail(const QString& sText) {
    const QStringList lines = sText.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
        const QString line = it->trimmed();
        if (line.startsWith(QLatin1String("error: ")))
            return line.mid(7);
    }
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
        if (!it->trimmed().isEmpty())
            return it->trimmed();
    }
    return QString();
}
} // namespace

QString FindSoffice() {
    return QStandardPaths::findExecutable(QStringLiteral("soffice"));
}

int LibreOfficeMajorVersion(const QString& sVersionText) {
    // "LibreOffice 7.4.7.2 40(Build:2)", also "LibreOffice Community 7.5.0.3 ..." and
    // "LibreOfficeDev 24.2...": the first dotted number after the product's name.
    static const QRegularExpression version(
        QStringLiteral("\\bLibreOffice\\w*(?:[ \\t]+[A-Za-z][\\w-]*)*[ \\t]+(\\d{1,4})\\.\\d+"));
    const QRegularExpressionMatch match = version.match(sVersionText);
    if (!match.hasMatch())
        return -1;
    return match.captured(1).toInt();
}

namespace {
// What "soffice --version" came to, read the one way for the test that waits and the one that
// does not; raises (for the caller's Guard) when it tells nothing.
bool ReadVersionAnswer(const QString& soffice, QProcess& process, bool bStarted, bool bFinished) {
    if (!bStarted)
        QUILLO_RAISE(
            WordExportTexts::tr("%1 cannot be started: %2").arg(soffice, process.errorString()));
    if (!bFinished)
        QUILLO_RAISE(QStringLiteral("%1 --version gave no answer within %2 s")
                         .arg(soffice)
                         .arg(kVersionTimeoutMs / 1000));
    const QString answer = QString::fromUtf8(process.readAllStandardOutput());
    const int nMajor = LibreOfficeMajorVersion(answer);
    if (nMajor < 0)
        QUILLO_RAISE(QStringLiteral("The LibreOffice version cannot be read from \"%1\"")
                         .arg(answer.trimmed().left(120)));
    return nMajor >= 6;
}

// The first half of WordSetup: whether the test must run. Raises when "StartTest" cannot be read.
bool WordTestScheduled() {
    QString sTest = Preferences::kWordStartTest.Read();
    const QString sInstalled = Preferences::kWordInstalled.Read();
    // No test has ever run: run it, whatever "StartTest" says.
    if (sInstalled != QLatin1String("False") && sInstalled != QLatin1String("True"))
        sTest = QStringLiteral("True");
    bool bReadable = false;
    const bool bTest = ReadBoolean(sTest, &bReadable);
    if (!bReadable)
        QUILLO_RAISE_NUMBER(13, QStringLiteral("Type mismatch"));
    return bTest;
}

// The second half: the test's outcome stored, the user told when Writer is missing.
void StoreWordTestOutcome(bool bFound) {
    if (!bFound) {
        Preferences::kWordInstalled.Write(QStringLiteral("False"));
        Prompt::MsgBox(WordTexts::NotInstalled(), Prompt::OKOnly);
    } else {
        Preferences::kWordInstalled.Write(QStringLiteral("True"));
    }
    Preferences::kWordStartTest.Write(QStringLiteral("False"));
}

bool InstalledSetting() {
    return Preferences::kWordInstalled.Read() == QLatin1String("True");
}

// "soffice --version" run without waiting; a test cut short by its owner's end takes its
// process group with it.
class VersionProbe : public QObject {
public:
    VersionProbe(QObject* owner, const QString& soffice) : QObject(owner), m_process(this) {
        StartInOwnGroup(m_process);
        m_process.setStandardInputFile(QProcess::nullDevice());
        m_process.setStandardErrorFile(QProcess::nullDevice());
        m_timer.setSingleShot(true);
        m_sSoffice = soffice;
    }
    void Run() {
        m_timer.start(kVersionTimeoutMs);
        m_process.start(m_sSoffice, {QStringLiteral("--version")});
    }
    ~VersionProbe() override {
        m_process.disconnect();
        if (m_process.state() != QProcess::NotRunning) {
            KillProcessGroup(m_process.processId());
            m_process.waitForFinished(2000);
        }
    }
    QProcess m_process;
    QTimer m_timer;
    QString m_sSoffice;
};
} // namespace

bool WordIsInstalled() {
    bool bResult = false;
    Guard(kModule, "WordIsInstalled", [&] {
        const QString soffice = FindSoffice();
        if (soffice.isEmpty())
            QUILLO_RAISE(WordExportTexts::tr("LibreOffice (soffice) is not on the search path"));
        QProcess process;
        StartInOwnGroup(process);
        process.setStandardInputFile(QProcess::nullDevice());
        process.start(soffice, {QStringLiteral("--version")});
        const bool bStarted = process.waitForStarted(kVersionTimeoutMs);
        const bool bFinished = bStarted && process.waitForFinished(kVersionTimeoutMs);
        if (bStarted && !bFinished) {
            KillProcessGroup(process.processId());
            process.waitForFinished(2000);
        }
        bResult = ReadVersionAnswer(soffice, process, bStarted, bFinished);
    });
    return bResult;
}

bool WordSetup() {
    bool bInstalled = false;
    Guard(kModule, "WordSetup", [&] {
        if (WordTestScheduled())
            StoreWordTestOutcome(WordIsInstalled());
        bInstalled = InstalledSetting();
    });
    return bInstalled;
}

void StartWordSetup(QObject* owner, const std::function<void(bool)>& done) {
    bool bInstalled = false;
    bool bRunTest = false;
    Guard(kModule, "WordSetup", [&] {
        bRunTest = WordTestScheduled();
        if (!bRunTest)
            bInstalled = InstalledSetting();
    });
    const QString soffice = bRunTest ? FindSoffice() : QString();
    if (!bRunTest || soffice.isEmpty()) {
        // Nothing to wait for: the stored outcome, or a test that fails at once.
        if (bRunTest)
            bInstalled = WordSetup();
        done(bInstalled);
        return;
    }
    auto* probe = new VersionProbe(owner, soffice);
    const auto finish = [probe, soffice, done](bool bStarted, bool bFinished) {
        probe->m_timer.stop();
        probe->m_process.disconnect();
        if (bStarted && !bFinished) {
            KillProcessGroup(probe->m_process.processId());
            probe->m_process.waitForFinished(2000);
        }
        bool bFound = false;
        Guard(kModule, "WordIsInstalled",
              [&] { bFound = ReadVersionAnswer(soffice, probe->m_process, bStarted, bFinished); });
        bool bResult = false;
        Guard(kModule, "WordSetup", [&] {
            StoreWordTestOutcome(bFound);
            bResult = InstalledSetting();
        });
        probe->deleteLater();
        done(bResult);
    };
    QObject::connect(&probe->m_process, &QProcess::finished, probe,
                     [finish] { finish(true, true); });
    QObject::connect(&probe->m_process, &QProcess::errorOccurred, probe,
                     [finish](QProcess::ProcessError error) {
                         if (error == QProcess::FailedToStart)
                             finish(false, false);
                     });
    QObject::connect(&probe->m_timer, &QTimer::timeout, probe, [finish] { finish(true, false); });
    probe->Run();
}

QString WordResourcePath(const QString& sFileName) {
    const QString candidate = DataFilePath(sFileName);
    return QFileInfo(candidate).isFile() ? candidate : QString();
}

QString UnoPython(const QString& sSoffice, const QString& sSystemPython) {
    if (!sSoffice.isEmpty()) {
        // soffice is mostly a link (/usr/bin/soffice) into the program folder.
        const QString sProgram = QFileInfo(QFileInfo(sSoffice).canonicalFilePath()).path();
        const QFileInfo own(sProgram + QStringLiteral("/python"));
        if (own.isFile() && own.isExecutable())
            return own.filePath();
    }
    return sSystemPython;
}

WordTools WordTools::Defaults() {
    WordTools tools;
    tools.sSoffice = FindSoffice();
    tools.sPython = UnoPython(tools.sSoffice);
    tools.sScript = WordResourcePath(QStringLiteral("qlcv_word.py"));
    tools.sKeeper = WordResourcePath(QStringLiteral("qlcv_writer.py"));
    tools.sTemplate = WordResourcePath(QStringLiteral("qlcv.ott"));
    return tools;
}

namespace {
// The sector numbers of an OLE compound file that are not sectors.
constexpr quint32 kLastRegularSector = 0xFFFFFFF9u;
constexpr quint32 kEndOfChain = 0xFFFFFFFEu;

// An OLE compound file (a Word 97 document) read as its reader reads it: the allocation tables,
// the directory, and every stream the directory names, each along its chain of sectors. A store
// cut short by a full disk can leave an allocation table that looks whole while streams it names
// lie past the end of the file; this finds them.
class CompoundFile {
public:
    explicit CompoundFile(const QByteArray& bytes) : m_bytes(bytes) {}

    // "" when every stream can be read whole; else why not.
    QString Check() {
        if (m_bytes.size() < 512)
            return WordExportTexts::tr("its header is incomplete");
        const int nShift = int(Le16(0x1E));
        if (nShift != 9 && nShift != 12)
            return WordExportTexts::tr("its header is incomplete");
        m_nSector = qint64(1) << nShift;
        m_nMiniSector = qint64(1) << Le16(0x20);
        QString sWhyNot = ReadFat();
        if (sWhyNot.isEmpty())
            sWhyNot = ReadDirectory();
        if (sWhyNot.isEmpty())
            sWhyNot = CheckStreams();
        return sWhyNot;
    }

private:
    quint32 Le16(qsizetype nAt) const {
        const auto* p = reinterpret_cast<const uchar*>(m_bytes.constData() + nAt);
        return quint32(p[0]) | quint32(p[1]) << 8;
    }
    static quint32 Le32(const QByteArray& bytes, qsizetype nAt) {
        if (nAt < 0 || nAt + 4 > bytes.size())
            return 0xFFFFFFFFu;
        const auto* p = reinterpret_cast<const uchar*>(bytes.constData() + nAt);
        return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
    }
    // The sector's bytes; empty when it is not wholly in the file.
    QByteArray Sector(quint32 nIndex) const {
        const qint64 nOffset = (qint64(nIndex) + 1) * m_nSector;
        if (nIndex > kLastRegularSector || nOffset + m_nSector > m_bytes.size())
            return QByteArray();
        return m_bytes.mid(nOffset, m_nSector);
    }
    // The chain from nStart through table, each link checked by inFile; false when it leaves
    // the table, loops, or does not end where a chain ends.
    static bool Chain(const QList<quint32>& table, quint32 nStart,
                      const std::function<bool(quint32)>& inFile, QList<quint32>* pChain) {
        pChain->clear();
        for (quint32 n = nStart; n != kEndOfChain;) {
            if (n > kLastRegularSector || n >= quint32(table.size()) || !inFile(n) ||
                pChain->size() > table.size())
                return false;
            *pChain << n;
            n = table[n];
        }
        return true;
    }
    bool SectorInFile(quint32 n) const { return !Sector(n).isEmpty(); }

    QString ReadFat() {
        // The allocation table's own sectors: 109 named in the header, the rest in a chain.
        QList<quint32> fatSectors;
        const quint32 nFatCount = Le32(m_bytes, 0x2C);
        for (int i = 0; i < 109 && quint32(fatSectors.size()) < nFatCount; ++i)
            fatSectors << Le32(m_bytes, 0x4C + 4 * i);
        quint32 nDifat = Le32(m_bytes, 0x44);
        const int nEntries = int(m_nSector / 4) - 1;
        for (quint32 nHops = 0; quint32(fatSectors.size()) < nFatCount && nHops < nFatCount;
             ++nHops) {
            const QByteArray difat = Sector(nDifat);
            if (difat.isEmpty())
                break;
            for (int i = 0; i < nEntries && quint32(fatSectors.size()) < nFatCount; ++i)
                fatSectors << Le32(difat, 4 * i);
            nDifat = Le32(difat, 4 * nEntries);
        }
        if (nFatCount == 0 || quint32(fatSectors.size()) != nFatCount)
            return WordExportTexts::tr("its allocation table is incomplete");
        qint64 nLastUsed = -1;
        for (const quint32 nFat : fatSectors) {
            const QByteArray fat = Sector(nFat);
            if (fat.isEmpty())
                return WordExportTexts::tr("its allocation table is cut off");
            for (qsizetype i = 0; i < fat.size(); i += 4) {
                m_fat << Le32(fat, i);
                if (m_fat.last() != 0xFFFFFFFFu)
                    nLastUsed = m_fat.size() - 1;
            }
        }
        if ((nLastUsed + 2) * m_nSector > m_bytes.size())
            return WordExportTexts::tr("it is cut off after %1 bytes").arg(m_bytes.size());
        return QString();
    }

    QString ReadDirectory() {
        QList<quint32> chain;
        if (!Chain(
                m_fat, Le32(m_bytes, 0x30), [this](quint32 n) { return SectorInFile(n); },
                &chain) ||
            chain.isEmpty())
            return WordExportTexts::tr("its directory is cut off");
        for (const quint32 n : chain)
            m_directory += Sector(n);
        // The first entry is the root, which holds the small streams.
        if (uchar(m_directory[0x42]) != 5)
            return WordExportTexts::tr("its directory has no root");
        return QString();
    }

    // The stream's length in whole sectors of nUnit bytes.
    static qint64 Units(quint64 nSize, qint64 nUnit) { return qint64((nSize + nUnit - 1) / nUnit); }

    QString CheckStreams() {
        const quint32 nCutoff = Le32(m_bytes, 0x38);
        const bool bVersion3 = m_nSector == 512;
        QList<quint32> miniStream; // the root's sectors, which hold the small streams
        qint64 nMiniBytes = 0;
        QList<quint32> miniFat;
        for (qsizetype nAt = 0; nAt + 128 <= m_directory.size(); nAt += 128) {
            const uchar nType = uchar(m_directory[nAt + 0x42]);
            if (nType != 2 && nType != 5)
                continue; // unused entries and storages hold no data of their own
            const int nNameBytes = qMin(64, int(Le16Of(m_directory, nAt + 0x40)));
            const QString sName =
                QString::fromUtf16(reinterpret_cast<const char16_t*>(m_directory.constData() + nAt),
                                   qMax(0, nNameBytes / 2 - 1));
            const quint32 nStart = Le32(m_directory, nAt + 0x74);
            quint64 nSize = Le32(m_directory, nAt + 0x78);
            if (!bVersion3)
                nSize |= quint64(Le32(m_directory, nAt + 0x7C)) << 32;
            const QString sCutOff = WordExportTexts::tr("its stream %1 is cut off").arg(sName);
            QList<quint32> chain;
            if (nType == 5 || nSize >= nCutoff) {
                if (nSize > 0 &&
                    (!Chain(
                         m_fat, nStart, [this](quint32 n) { return SectorInFile(n); }, &chain) ||
                     chain.size() < Units(nSize, m_nSector)))
                    return sCutOff;
                if (nType == 5) {
                    miniStream = chain;
                    nMiniBytes = qint64(nSize);
                    const QString sWhyNot = ReadMiniFat(&miniFat);
                    if (!sWhyNot.isEmpty())
                        return sWhyNot;
                }
                continue;
            }
            if (nSize == 0)
                continue;
            // A small stream lies in the root's mini stream, in sectors of its own size.
            const auto inMiniStream = [&](quint32 n) {
                return (qint64(n) + 1) * m_nMiniSector <= nMiniBytes &&
                       (qint64(n) * m_nMiniSector) / m_nSector < miniStream.size();
            };
            if (!Chain(miniFat, nStart, inMiniStream, &chain) ||
                chain.size() < Units(nSize, m_nMiniSector))
                return sCutOff;
        }
        return QString();
    }

    QString ReadMiniFat(QList<quint32>* pMiniFat) const {
        QList<quint32> chain;
        const quint32 nStart = Le32(m_bytes, 0x3C);
        if (nStart == kEndOfChain)
            return QString();
        if (!Chain(
                m_fat, nStart, [this](quint32 n) { return SectorInFile(n); }, &chain))
            return WordExportTexts::tr("its table of small streams is cut off");
        for (const quint32 n : chain) {
            const QByteArray sector = Sector(n);
            for (qsizetype i = 0; i < sector.size(); i += 4)
                *pMiniFat << Le32(sector, i);
        }
        return QString();
    }
    static quint32 Le16Of(const QByteArray& bytes, qsizetype nAt) {
        const auto* p = reinterpret_cast<const uchar*>(bytes.constData() + nAt);
        return quint32(p[0]) | quint32(p[1]) << 8;
    }

    const QByteArray& m_bytes;
    qint64 m_nSector = 512;
    qint64 m_nMiniSector = 64;
    QList<quint32> m_fat;
    QByteArray m_directory;
};

// A compound file is whole when every stream its directory names can be read.
bool CompoundFileIsComplete(QFile& file, QString* pReason) {
    // A CV's document is small; anything past this is no document of the export's.
    constexpr qint64 kMaxDocumentBytes = 256 * 1024 * 1024;
    if (file.size() > kMaxDocumentBytes) {
        *pReason = WordExportTexts::tr("it is larger than any document the export makes");
        return false;
    }
    const QByteArray bytes = file.readAll();
    *pReason = CompoundFile(bytes).Check();
    return pReason->isEmpty();
}

// A zip package is whole when its end record, which comes last, is there.
bool ZipIsComplete(QFile& file, QString* pReason) {
    const qint64 nTail = qMin<qint64>(file.size(), 22 + 65535);
    if (!file.seek(file.size() - nTail) || !file.read(nTail).contains("PK\x05\x06")) {
        *pReason = WordExportTexts::tr("it is cut off after %1 bytes").arg(file.size());
        return false;
    }
    return true;
}

QString ErrnoText(int nError) {
    return QString::fromLocal8Bit(std::strerror(nError));
}

// A new, empty file beside sTarget that only this export writes (O_EXCL); "" with the reason.
QString CreatePartialBeside(const QString& sTarget, QString* pReason) {
    const QFileInfo target(sTarget);
    for (int nTry = 0; nTry < 20; ++nTry) {
        const QString sName =
            target.absolutePath() + QStringLiteral("/.") + target.fileName() +
            QStringLiteral(".%1.part")
                .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        const int fd = ::open(QFile::encodeName(sName).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return sName;
        }
        if (errno != EEXIST) {
            *pReason = ErrnoText(errno);
            return QString();
        }
    }
    *pReason = ErrnoText(EEXIST);
    return QString();
}

// Why a store came to nothing, in words the user can act on.
QString StoreFailureReason(const QString& sTarget) {
    const QStorageInfo disk(QFileInfo(sTarget).absolutePath());
    if (disk.isValid() && disk.bytesAvailable() < 64 * 1024)
        return ErrnoText(ENOSPC);
    return WordExportTexts::tr("LibreOffice Writer could not write the document");
}
} // namespace

Result StoredDocumentIsComplete(const QString& sPath) {
    QString sReason;
    bool bComplete = false;
    QFile file(sPath);
    if (!file.open(QIODevice::ReadOnly)) {
        sReason = file.errorString();
    } else if (file.size() == 0) {
        sReason = WordExportTexts::tr("it is empty");
    } else {
        const QByteArray magic = file.read(8);
        file.seek(0);
        if (magic == QByteArray::fromHex("D0CF11E0A1B11AE1"))
            bComplete = CompoundFileIsComplete(file, &sReason);
        else if (magic.startsWith("PK\x03\x04"))
            bComplete = ZipIsComplete(file, &sReason);
        else
            sReason = WordExportTexts::tr("it is not a document");
    }
    return bComplete ? Result::Done() : Result::Failed(sReason);
}

// ---- the Writer kept running ----

CWarmWriter::CWarmWriter(QObject* parent) : QObject(parent) {}

CWarmWriter::~CWarmWriter() {
    Stop();
}

bool CWarmWriter::IsRunning() const {
    return m_pProcess && m_pProcess->state() != QProcess::NotRunning;
}

qint64 CWarmWriter::ProcessId() const {
    return m_pProcess ? m_pProcess->processId() : 0;
}

bool CWarmWriter::Start(const WordTools& tools) {
    if (IsRunning())
        return true;
    Stop();
    if (tools.sSoffice.isEmpty() || tools.sKeeper.isEmpty() ||
        !QFileInfo(tools.sPython).isExecutable())
        return false;
    QString sReason;
    const QString sTempFolder =
        tools.sTempFolder.isEmpty() ? GetUserTempFolder(&sReason) : tools.sTempFolder;
    if (sTempFolder.isEmpty())
        return false;
    // Its own folder (profile and temporary files), as every Writer of the exports has: the
    // user's profile may be in use.
    m_pProfile =
        std::make_unique<QTemporaryDir>(sTempFolder + QStringLiteral("/lo-profile-XXXXXX"));
    if (!m_pProfile->isValid()) {
        m_pProfile.reset();
        return false;
    }
    m_sPipe = QStringLiteral("qlcv-") + QUuid::createUuid().toString(QUuid::Id128);
    m_pProcess = new QProcess(this);
    StartInOwnGroup(*m_pProcess);
    m_pProcess->setStandardInputFile(QProcess::nullDevice());
    m_pProcess->setStandardOutputFile(QProcess::nullDevice());
    m_pProcess->setStandardErrorFile(QProcess::nullDevice());
    connect(m_pProcess, &QProcess::finished, this, [this] { emit Ended(); });
    // Through the keeper, which watches the program: Writer ends within a second or two of the
    // program's end, however it ends, and its pipes in /tmp and its folder go with it.
    m_pProcess->start(
        tools.sPython,
        {QStringLiteral("-I"), tools.sKeeper, QStringLiteral("--soffice=") + tools.sSoffice,
         QStringLiteral("--folder=") + m_pProfile->path(), QStringLiteral("--pipe=") + m_sPipe,
         QStringLiteral("--watch=") + QString::number(QCoreApplication::applicationPid())});
    return true;
}

void CWarmWriter::Stop() {
    if (m_pProcess) {
        m_pProcess->disconnect(this);
        if (m_pProcess->state() != QProcess::NotRunning) {
            // The keeper stops Writer and removes what it left; Writer's own processes are in
            // its group, for a keeper that does not answer.
            ::kill(pid_t(m_pProcess->processId()), SIGTERM);
            if (!m_pProcess->waitForFinished(10000)) {
                KillProcessGroup(m_pProcess->processId());
                m_pProcess->waitForFinished(5000);
            }
        }
        delete m_pProcess;
        m_pProcess = nullptr;
    }
    m_pProfile.reset();
    m_sPipe.clear();
}

// ---- a session for a batch ----

CWordSession::CWordSession(QObject* parent) : QObject(parent) {}

CWordSession::~CWordSession() {
    if (m_pProcess) {
        m_pProcess->disconnect(this);
        KillProcessGroup(m_pProcess->processId());
        m_pProcess->waitForFinished(5000);
    }
}

bool CWordSession::IsRunning() const {
    return m_pProcess && m_pProcess->state() != QProcess::NotRunning;
}

bool CWordSession::Start(const WordTools& tools, CWarmWriter* pWriter) {
    if (!pWriter || !pWriter->IsRunning())
        return false;
    if (IsRunning() && pWriter->PipeName() == m_sPipe)
        return true;
    Kill();
    if (tools.sScript.isEmpty() || !QFileInfo(tools.sScript).isFile() ||
        !QFileInfo(tools.sPython).isExecutable())
        return false;
    m_sPipe = pWriter->PipeName();
    m_pending.clear();
    QProcess* pProcess = new QProcess(this);
    m_pProcess = pProcess;
    StartInOwnGroup(*pProcess);
    // Its failures before any document ("error: ...") come on the same lines as the documents'.
    pProcess->setProcessChannelMode(QProcess::MergedChannels);
    connect(pProcess, &QProcess::readyReadStandardOutput, this, &CWordSession::ReadLines);
    connect(pProcess, &QProcess::finished, this,
            [this, pProcess](int nExitCode, QProcess::ExitStatus status) {
                if (pProcess != m_pProcess)
                    return;
                ReadLines();
                m_pProcess = nullptr;
                pProcess->deleteLater();
                emit Ended(nExitCode, status == QProcess::CrashExit);
            });
    pProcess->start(tools.sPython,
                    {QStringLiteral("-I"), tools.sScript,
                     QStringLiteral("--soffice=") + tools.sSoffice,
                     QStringLiteral("--profile=") + QDir::tempPath(),
                     QStringLiteral("--template=") + tools.sTemplate,
                     QStringLiteral("--filter=") + tools.sFilter,
                     QStringLiteral("--connect=") + m_sPipe, QStringLiteral("--session")});
    return true;
}

void CWordSession::Submit(const QMap<QString, QString>& values) {
    if (!m_pProcess)
        return;
    QJsonObject job;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        job.insert(it.key(), it.value());
    m_pProcess->write(QJsonDocument(job).toJson(QJsonDocument::Compact) + '\n');
}

void CWordSession::Kill() {
    if (!m_pProcess)
        return;
    KillProcessGroup(m_pProcess->processId());
    // Ended comes from the wait; a process that cannot be waited for is let go.
    QProcess* pProcess = m_pProcess;
    if (!pProcess->waitForFinished(5000) && m_pProcess == pProcess) {
        pProcess->disconnect(this);
        m_pProcess = nullptr;
        pProcess->deleteLater();
        emit Ended(-1, true);
    }
}

void CWordSession::ReadLines() {
    if (!m_pProcess)
        return;
    m_pending += m_pProcess->readAllStandardOutput();
    for (qsizetype nEnd = m_pending.indexOf('\n'); nEnd >= 0; nEnd = m_pending.indexOf('\n')) {
        const QString sLine = QString::fromUtf8(m_pending.left(nEnd)).trimmed();
        m_pending.remove(0, nEnd + 1);
        emit Said(sLine);
    }
}

// ---- one conversion ----

CWordExport::CWordExport(QObject* parent) : QObject(parent), m_tools(WordTools::Defaults()) {}

CWordExport::~CWordExport() {
    if (m_pProcess) {
        m_pProcess->disconnect(this);
        KillGroup();
        m_pProcess->waitForFinished(5000);
        delete m_pProcess;
    }
}

bool CWordExport::Start(const WordExportRequest& request) {
    if (m_bRunning)
        return false;
    m_bRunning = true;
    m_sPartialLock.clear();
    m_bCreated = m_bStoring = m_bTimedOut = m_bAborted = m_bUsedWarm = m_bWarmEnded = false;
    m_sPartial.clear();
    m_nGroup = 0;
    m_sStdout.clear();
    m_sStderr.clear();
    m_sTarget = request.sTargetPath;
    m_clock.start();

    // Failures found before anything starts still arrive through Finished, after Start returns.
    const auto failNow = [this](WordExportRun::Outcome outcome, const QString& sDescription) {
        QTimer::singleShot(0, this,
                           [this, outcome, sDescription] { FinishWith(outcome, sDescription); });
        return true;
    };
    if (m_tools.sSoffice.isEmpty())
        return failNow(WordExportRun::CreateFailed,
                       WordExportTexts::tr("LibreOffice (soffice) is not on the search path"));
    if (!QFileInfo(m_tools.sPython).isExecutable())
        return failNow(WordExportRun::CreateFailed,
                       WordExportTexts::tr("%1 cannot be run").arg(m_tools.sPython));
    if (m_tools.sScript.isEmpty() || !QFileInfo(m_tools.sScript).isFile())
        return failNow(WordExportRun::CreateFailed,
                       WordExportTexts::tr("The Word export script qlcv_word.py is missing"));
    if (m_tools.sTemplate.isEmpty() || !QFileInfo(m_tools.sTemplate).isFile())
        return failNow(WordExportRun::CreateFailed,
                       WordExportTexts::tr("The template qlcv.ott is missing"));
    if (request.sTargetPath.isEmpty())
        return failNow(WordExportRun::ExportFailed,
                       WordExportTexts::tr("No file name was given for the Word document"));

    QString sReason;
    const QString sTempFolder =
        m_tools.sTempFolder.isEmpty() ? GetUserTempFolder(&sReason) : m_tools.sTempFolder;
    if (sTempFolder.isEmpty())
        return failNow(WordExportRun::CreateFailed,
                       WordExportTexts::tr("No private temporary folder: %1").arg(sReason));
    // A folder of this export's own, gone at its end: the page it reads, the lock files Writer
    // leaves beside it (also when Writer is killed), and unless a running Writer is used,
    // Writer's profile for this run only (runs that share one lose their output, and the user's
    // LibreOffice may be open on the user's profile).
    m_pFolder = std::make_unique<QTemporaryDir>(sTempFolder + QStringLiteral("/word-XXXXXX"));
    if (!m_pFolder->isValid())
        return failNow(
            WordExportRun::CreateFailed,
            WordExportTexts::tr("No profile folder for Writer: %1").arg(m_pFolder->errorString()));
    // The page as it is now: a preview made meanwhile does not change the document half-way.
    QString sPage = request.sPagePath;
    const QString sPageCopy = m_pFolder->filePath(QStringLiteral("cv-word.htm"));
    if (QFileInfo(sPage).isFile() && QFile::copy(sPage, sPageCopy))
        sPage = sPageCopy;
    // Writer stores into a new file beside the target; the target is replaced only by a whole
    // document.
    QString sWhyNot;
    m_sPartial = CreatePartialBeside(request.sTargetPath, &sWhyNot);
    if (!m_sPartial.isEmpty()) {
        const QFileInfo partial(m_sPartial);
        m_sPartialLock = partial.absolutePath() + QStringLiteral("/.~lock.") + partial.fileName() +
                         QLatin1Char('#');
    }
    if (m_sPartial.isEmpty()) {
        QTimer::singleShot(0, this, [this, sWhyNot] {
            FinishWith(WordExportRun::ExportFailed,
                       WordExportTexts::tr("%1 cannot be written: %2").arg(m_sTarget, sWhyNot),
                       sWhyNot);
        });
        return true;
    }
    m_bUsedWarm = m_pWarm && m_pWarm->IsRunning();
    const QString sProfile =
        m_bUsedWarm ? m_pFolder->path() : m_pFolder->filePath(QStringLiteral("profile"));
    m_bInSession = m_bUsedWarm && m_pSession && m_pSession->Start(m_tools, m_pWarm);
    if (!m_bInSession)
        MakeProcess();

    m_pTimer = new QTimer(this);
    m_pTimer->setSingleShot(true);
    connect(m_pTimer, &QTimer::timeout, this, [this] {
        m_bTimedOut = true;
        KillGroup();
    });
    m_pTimer->start(m_tools.nTimeoutMs);
    // Writer that meets a full disk while it stores may wait for room for good: the disk is
    // looked at every second, and a disk that stays full while Writer stores ends the export.
    m_nFullChecks = 0;
    m_nLastRoom = -1;
    m_bDiskFull = false;
    m_writerFolders = WriterFoldersBeside();
    m_bWriterStarted = true;
    m_pDiskTimer = new QTimer(this);
    connect(m_pDiskTimer, &QTimer::timeout, this, &CWordExport::CheckDisk);
    m_pDiskTimer->start(kDiskCheckMs);

    // Every value as "--name=value": a font or path that begins with "-" stays a value.
    // -I: the script sees only the system's Python, whatever PYTHONPATH says.
    QStringList arguments{QStringLiteral("-I"),
                          m_tools.sScript,
                          QStringLiteral("--soffice=") + m_tools.sSoffice,
                          QStringLiteral("--profile=") + sProfile,
                          QStringLiteral("--template=") + m_tools.sTemplate,
                          QStringLiteral("--html=") + sPage,
                          QStringLiteral("--font=") + request.sFontName,
                          QStringLiteral("--filter=") + (request.sFilterName.isEmpty()
                                                             ? m_tools.sFilter
                                                             : request.sFilterName),
                          QStringLiteral("--output=") + m_sPartial,
                          QStringLiteral("--title=") + request.sTitle,
                          QStringLiteral("--margins=") + MarginsArgument(request.marginsInches)};
    if (m_bUsedWarm) {
        arguments << QStringLiteral("--connect=") + m_pWarm->PipeName();
        // The script cannot see that Writer went: it would wait for the pipe in vain.
        connect(m_pWarm, &CWarmWriter::Ended, this, [this] {
            if (!m_bRunning)
                return;
            m_bWarmEnded = true;
            KillGroup();
        });
    }
    if (m_bInSession)
        StartInSession(arguments);
    else
        m_pProcess->start(m_tools.sPython, arguments);
    return true;
}

void CWordExport::MakeProcess() {
    m_pProcess = new QProcess(this);
    StartInOwnGroup(*m_pProcess);
    m_pProcess->setStandardInputFile(QProcess::nullDevice());
    // Writer's temporary files go into the export's folder, not the user's temporary folder.
    const QString sWriterTemp = m_pFolder->filePath(QStringLiteral("tmp"));
    if (QDir().mkpath(sWriterTemp)) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), sWriterTemp);
        m_pProcess->setProcessEnvironment(environment);
    }
    connect(m_pProcess, &QProcess::readyReadStandardOutput, this, &CWordExport::ReadProgress);
    connect(m_pProcess, &QProcess::readyReadStandardError, this,
            [this] { m_sStderr += QString::fromUtf8(m_pProcess->readAllStandardError()); });
    connect(m_pProcess, &QProcess::started, this, [this] { m_nGroup = m_pProcess->processId(); });
    connect(m_pProcess, &QProcess::finished, this,
            [this](int nExitCode, QProcess::ExitStatus status) {
                ProcessEnded(nExitCode, status == QProcess::CrashExit);
            });
    connect(m_pProcess, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            FinishWith(WordExportRun::CreateFailed,
                       WordExportTexts::tr("%1 cannot be started: %2")
                           .arg(m_tools.sPython, m_pProcess->errorString()));
    });
}

void CWordExport::StartInSession(const QStringList& arguments) {
    // The document's own values, as a run of its own would be given them.
    QMap<QString, QString> values;
    for (const QString& sArgument : arguments) {
        const qsizetype nEquals = sArgument.indexOf(QLatin1Char('='));
        if (sArgument.startsWith(QLatin1String("--")) && nEquals > 2)
            values.insert(sArgument.mid(2, nEquals - 2), sArgument.mid(nEquals + 1));
    }
    values.remove(QStringLiteral("connect"));
    values.remove(QStringLiteral("soffice"));
    values.remove(QStringLiteral("template"));
    connect(m_pSession, &CWordSession::Said, this, &CWordExport::SessionSaid);
    connect(m_pSession, &CWordSession::Ended, this, [this](int nExitCode, bool bCrashed) {
        // It ended under this document: never stored by it.
        if (m_sStderr.trimmed().isEmpty())
            m_sStderr = QStringLiteral("error: the Word export ended before the document");
        ProcessEnded(nExitCode == 0 ? kExitExport : nExitCode, bCrashed);
    });
    m_pSession->Submit(values);
}

void CWordExport::SessionSaid(const QString& sLine) {
    if (sLine == QLatin1String("created")) {
        m_bCreated = true;
    } else if (sLine == QLatin1String("storing")) {
        m_bStoring = true;
    } else if (sLine.startsWith(QLatin1String("exit "))) {
        if (m_pSession)
            m_pSession->disconnect(this);
        ProcessEnded(sLine.mid(5).toInt(), false);
    } else if (sLine != QLatin1String("started") && sLine != QLatin1String("stored")) {
        m_sStderr += sLine + QLatin1Char('\n');
    }
}

void CWordExport::CheckDisk() {
    if (!m_bCreated) {
        m_nFullChecks = 0;
        return;
    }
    const QStorageInfo disk(QFileInfo(m_sTarget).absolutePath());
    // Root may write into the blocks kept for it; anyone else only into the available ones.
    const qint64 nRoom = ::geteuid() == 0 ? disk.bytesFree() : disk.bytesAvailable();
    // Nearly full and not changing: Writer waits for room that does not come.
    const bool bStuck = disk.isValid() && nRoom < kNearlyFullBytes && nRoom == m_nLastRoom;
    m_nLastRoom = nRoom;
    m_nFullChecks = bStuck ? m_nFullChecks + 1 : 0;
    if (m_nFullChecks < kFullChecksToStop)
        return;
    m_bDiskFull = true;
    KillGroup();
}

// Writer's own temporary folders ("lu*.tmp") beside the target, as they are now.
QStringList CWordExport::WriterFoldersBeside() const {
    return QDir(QFileInfo(m_sTarget).absolutePath())
        .entryList({QStringLiteral("lu*.tmp")},
                   QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

void CWordExport::Abort() {
    if (!m_bRunning || (!m_pProcess && !m_bInSession))
        return;
    m_bAborted = true;
    KillGroup();
}

void CWordExport::KillGroup() {
    if (m_bInSession) {
        if (m_pSession)
            m_pSession->Kill();
        return;
    }
    // The group keeps the script's id while any of its members lives, also after the script
    // itself has ended, so this reaches a Writer that outlived it.
    if (m_nGroup == 0 && m_pProcess)
        m_nGroup = m_pProcess->processId();
    KillProcessGroup(m_nGroup);
}

void CWordExport::ReadProgress() {
    m_sStdout += QString::fromUtf8(m_pProcess->readAllStandardOutput());
    const QStringList said = m_sStdout.split(QLatin1Char('\n'));
    if (!m_bCreated && said.contains(QLatin1String("created")))
        m_bCreated = true;
    if (!m_bStoring && said.contains(QLatin1String("storing")))
        m_bStoring = true;
}

void CWordExport::ProcessEnded(int nExitCode, bool bCrashed) {
    if (m_pProcess) {
        ReadProgress();
        m_sStderr += QString::fromUtf8(m_pProcess->readAllStandardError());
    }
    const QString sReason = TrimmedTail(m_sStderr);
    const WordExportRun::Outcome failed =
        m_bCreated ? WordExportRun::ExportFailed : WordExportRun::CreateFailed;

    // Writer that stopped or was stopped on a disk without room did not fail of itself.
    if (!m_bDiskFull && !m_bAborted && (nExitCode != 0 || bCrashed || m_bWarmEnded) && m_bCreated &&
        StoreFailureReason(m_sTarget) == ErrnoText(ENOSPC))
        m_bDiskFull = true;
    if (m_bDiskFull) {
        FinishWith(
            WordExportRun::ExportFailed,
            WordExportTexts::tr("%1 cannot be written: the disk is full and Writer was stopped")
                .arg(m_sTarget),
            ErrnoText(ENOSPC));
    } else if (m_bTimedOut) {
        FinishWith(failed, WordExportTexts::tr("Writer did not finish within %1 s and was stopped")
                               .arg(m_tools.nTimeoutMs / 1000.0));
    } else if (m_bWarmEnded) {
        FinishWith(failed, WordExportTexts::tr("LibreOffice Writer ended during the export"));
    } else if (m_bAborted) {
        FinishWith(failed, WordExportTexts::tr("The Word export was stopped"));
    } else if (bCrashed) {
        FinishWith(failed, WordExportTexts::tr("The Word export ended abnormally") +
                               (sReason.isEmpty() ? QString() : QStringLiteral(": ") + sReason));
    } else if (nExitCode == 0) {
        SwapInStored();
    } else if (m_bStoring) {
        const QString sWhy = StoreFailureReason(m_sTarget);
        FinishWith(WordExportRun::ExportFailed,
                   WordExportTexts::tr("%1 cannot be written (%2)")
                       .arg(m_sTarget, sReason.isEmpty() ? sWhy : sReason),
                   sWhy);
    } else {
        const WordExportRun::Outcome outcome =
            nExitCode == kExitCreate   ? WordExportRun::CreateFailed
            : nExitCode == kExitExport ? WordExportRun::ExportFailed
                                       : failed;
        FinishWith(outcome,
                   sReason.isEmpty()
                       ? WordExportTexts::tr("The Word export ended with code %1").arg(nExitCode)
                       : sReason);
    }
}

void CWordExport::SwapInStored() {
    const Result whole = StoredDocumentIsComplete(m_sPartial);
    if (!whole.ok) {
        const QString sUser = StoreFailureReason(m_sTarget);
        FinishWith(WordExportRun::ExportFailed,
                   WordExportTexts::tr("Writer stored no whole document at %1: %2")
                       .arg(m_sTarget, whole.reason),
                   sUser);
        return;
    }
    // A file replaced keeps its permissions; a new one has the umask's, as it was created.
    struct stat old {};
    if (::stat(QFile::encodeName(m_sTarget).constData(), &old) == 0 && S_ISREG(old.st_mode))
        ::chmod(QFile::encodeName(m_sPartial).constData(), old.st_mode & 07777);
    if (::rename(QFile::encodeName(m_sPartial).constData(),
                 QFile::encodeName(m_sTarget).constData()) != 0) {
        const QString sError = ErrnoText(errno);
        FinishWith(WordExportRun::ExportFailed,
                   WordExportTexts::tr("%1 cannot be replaced: %2").arg(m_sTarget, sError), sError);
        return;
    }
    m_sPartial.clear();
    FinishWith(WordExportRun::Stored, QString());
}

void CWordExport::FinishWith(WordExportRun::Outcome outcome, const QString& sDescription,
                             const QString& sStoreFailure) {
    if (!m_bRunning)
        return;
    m_bRunning = false;
    if (m_pTimer) {
        m_pTimer->stop();
        m_pTimer->deleteLater();
        m_pTimer = nullptr;
    }
    if (m_pDiskTimer) {
        m_pDiskTimer->stop();
        m_pDiskTimer->deleteLater();
        m_pDiskTimer = nullptr;
    }
    if (m_pProcess) {
        // Whatever of Writer is left in the group goes with it.
        KillGroup();
        m_nGroup = 0;
        m_pProcess->disconnect(this);
        m_pProcess->deleteLater();
        m_pProcess = nullptr;
    }
    if (m_pWarm)
        m_pWarm->disconnect(this);
    if (m_pSession)
        m_pSession->disconnect(this);
    m_bInSession = false;
    m_pFolder.reset();
    // What Writer wrote, or began to write, of a document that is not swapped in, and the lock
    // file it keeps beside what it stores (left behind when the store failed): both are named
    // after this export's own file, so no one else's goes.
    if (!m_sPartial.isEmpty())
        QFile::remove(m_sPartial);
    if (!m_sPartialLock.isEmpty())
        QFile::remove(m_sPartialLock);
    m_sPartial.clear();
    m_sPartialLock.clear();
    // A Writer that hung or was stopped is not used again.
    if (m_bUsedWarm && (m_bTimedOut || m_bAborted || m_bDiskFull) && m_pWarm)
        m_pWarm->Stop();
    // A store on a full disk leaves the folder Writer stores through beside the target: the ones
    // that came during this export go with it.
    if (m_bWriterStarted)
        for (const QString& sFolder : WriterFoldersBeside())
            if (!m_writerFolders.contains(sFolder)) {
                const QString sPath = QFileInfo(m_sTarget).absoluteDir().filePath(sFolder);
                if (!QFile::remove(sPath))
                    QDir(sPath).removeRecursively();
            }
    m_writerFolders.clear();
    m_bWriterStarted = false;

    ResultOf<WordExportRun> result;
    result.ok = outcome == WordExportRun::Stored;
    result.value.outcome = outcome;
    result.reason = sDescription;
    result.value.bTimedOut = m_bTimedOut;
    result.value.nTimeoutSeconds = m_tools.nTimeoutMs / 1000;
    result.value.sStoreFailure = sStoreFailure;
    result.value.sTargetPath = m_sTarget;
    result.value.nElapsedMs = m_clock.elapsed();
    emit Finished(result);
}

ResultOf<WordExportRun> RunWordExport(const WordExportRequest& request, const WordTools& tools,
                                      CWarmWriter* pWarm, CWordSession* pSession) {
    CWordExport job;
    job.SetTools(tools);
    job.SetWarmWriter(pWarm);
    job.SetSession(pSession);
    ResultOf<WordExportRun> result;
    QEventLoop loop;
    QObject::connect(&job, &CWordExport::Finished, &loop, [&](const ResultOf<WordExportRun>& r) {
        result = r;
        loop.quit();
    });
    if (!job.Start(request))
        return result;
    loop.exec();
    return result;
}

void ReportWordExportFailure(const ResultOf<WordExportRun>& result) {
    if (result.value.bTimedOut && !result.ok) {
        Prompt::MsgBox(WordTexts::TimedOut(result.value.nTimeoutSeconds), Prompt::OKOnly);
        Guard(kModule,
              result.value.outcome == WordExportRun::CreateFailed ? "CreateWordDoc"
                                                                  : "WordExportRequested",
              [&] { QUILLO_RAISE(result.reason); });
        return;
    }
    if (result.value.outcome == WordExportRun::ExportFailed &&
        !result.value.sStoreFailure.isEmpty()) {
        Prompt::MsgBox(WordTexts::CannotStore(result.value.sTargetPath, result.value.sStoreFailure),
                       Prompt::OKOnly);
        Guard(kModule, "WordExportRequested", [&] { QUILLO_RAISE(result.reason); });
        return;
    }
    if (result.value.outcome == WordExportRun::CreateFailed) {
        Prompt::MsgBox(WordTexts::CannotCreate(), Prompt::OKOnly);
        Guard(kModule, "CreateWordDoc", [&] { QUILLO_RAISE(result.reason); });
    } else if (result.value.outcome == WordExportRun::ExportFailed) {
        Guard(kModule, "WordExportRequested", [&] { QUILLO_RAISE(result.reason); });
    }
}

qint64 OpenInWriter(const QString& sPath) {
    const QString soffice = FindSoffice();
    if (soffice.isEmpty() || sPath.isEmpty())
        return 0;
    return Launcher::StartDetached(soffice, {QFileInfo(sPath).absoluteFilePath()});
}
