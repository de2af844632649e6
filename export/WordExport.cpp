// Export to Word through LibreOffice Writer: the start-up test, the conversion job, "open in Word".
#include "export/WordExport.h"

#include "platform/DataFiles.h"
#include "platform/ErrorHandling.h"
#include "platform/Launcher.h"
#include "platform/Prompt.h"
#include "platform/Settings.h"
#include "platform/TempFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace {
// The Word procedures belong to the main window; their log lines name it.
const char* const kModule = "frmMain";
const int kVersionTimeoutMs = 20000;

// The script's exit codes (see qlcv_word.py).
const int kExitCreate = 2;
const int kExitExport = 3;

QString GetWordSetting(const QString& sKey) {
    return GetSetting(SettingsAppName(), WordSettings::Section(), sKey);
}

void SaveWordSetting(const QString& sKey, const QString& sValue) {
    SaveSetting(SettingsAppName(), WordSettings::Section(), sKey, sValue);
}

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

bool WordIsInstalled() {
    bool bResult = false;
    Guard(kModule, "WordIsInstalled", [&] {
        const QString soffice = FindSoffice();
        if (soffice.isEmpty())
            QUILLO_RAISE(QStringLiteral("LibreOffice (soffice) is not on the search path"));
        QProcess process;
        StartInOwnGroup(process);
        process.setStandardInputFile(QProcess::nullDevice());
        process.start(soffice, {QStringLiteral("--version")});
        if (!process.waitForStarted(kVersionTimeoutMs))
            QUILLO_RAISE(
                QStringLiteral("%1 cannot be started: %2").arg(soffice, process.errorString()));
        if (!process.waitForFinished(kVersionTimeoutMs)) {
            KillProcessGroup(process.processId());
            process.waitForFinished(2000);
            QUILLO_RAISE(QStringLiteral("%1 --version gave no answer within %2 s")
                             .arg(soffice)
                             .arg(kVersionTimeoutMs / 1000));
        }
        const QString answer = QString::fromUtf8(process.readAllStandardOutput());
        const int nMajor = LibreOfficeMajorVersion(answer);
        if (nMajor < 0)
            QUILLO_RAISE(QStringLiteral("The LibreOffice version cannot be read from \"%1\"")
                             .arg(answer.trimmed().left(120)));
        bResult = nMajor >= 6;
    });
    return bResult;
}

bool WordSetup() {
    bool bInstalled = false;
    Guard(kModule, "WordSetup", [&] {
        QString sTest = GetWordSetting(WordSettings::StartTestKey());
        const QString sInstalled = GetWordSetting(WordSettings::InstalledKey());
        // No test has ever run: run it, whatever "StartTest" says.
        if (sInstalled != QLatin1String("False") && sInstalled != QLatin1String("True"))
            sTest = QStringLiteral("True");
        bool bReadable = false;
        const bool bTest = ReadBoolean(sTest, &bReadable);
        if (!bReadable)
            QUILLO_RAISE_NUMBER(13, QStringLiteral("Type mismatch"));
        if (bTest) {
            if (!WordIsInstalled()) {
                SaveWordSetting(WordSettings::InstalledKey(), QStringLiteral("False"));
                Prompt::MsgBox(WordTexts::NotInstalled(), Prompt::OKOnly);
            } else {
                SaveWordSetting(WordSettings::InstalledKey(), QStringLiteral("True"));
            }
            SaveWordSetting(WordSettings::StartTestKey(), QStringLiteral("False"));
        }
        bInstalled = GetWordSetting(WordSettings::InstalledKey()) == QLatin1String("True");
    });
    return bInstalled;
}

QString WordResourcePath(const QString& sFileName) {
    const QString candidate = DataFilePath(sFileName);
    return QFileInfo(candidate).isFile() ? candidate : QString();
}

WordTools WordTools::Defaults() {
    WordTools tools;
    tools.sSoffice = FindSoffice();
    tools.sScript = WordResourcePath(QStringLiteral("qlcv_word.py"));
    tools.sTemplate = WordResourcePath(QStringLiteral("qlcv.ott"));
    return tools;
}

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
    m_bCreated = m_bTimedOut = m_bAborted = false;
    m_nGroup = 0;
    m_sStdout.clear();
    m_sStderr.clear();
    m_sTarget = request.sTargetPath;
    m_clock.start();

    // Failures found before anything starts still arrive through Finished, after Start returns.
    const auto failNow = [this](WordExportResult::Outcome outcome, const QString& sDescription) {
        QTimer::singleShot(0, this,
                           [this, outcome, sDescription] { FinishWith(outcome, sDescription); });
        return true;
    };
    if (m_tools.sSoffice.isEmpty())
        return failNow(WordExportResult::CreateFailed,
                       QStringLiteral("LibreOffice (soffice) is not on the search path"));
    if (!QFileInfo(m_tools.sPython).isExecutable())
        return failNow(WordExportResult::CreateFailed,
                       QStringLiteral("%1 cannot be run").arg(m_tools.sPython));
    if (m_tools.sScript.isEmpty() || !QFileInfo(m_tools.sScript).isFile())
        return failNow(WordExportResult::CreateFailed,
                       QStringLiteral("The Word export script qlcv_word.py is missing"));
    if (m_tools.sTemplate.isEmpty() || !QFileInfo(m_tools.sTemplate).isFile())
        return failNow(WordExportResult::CreateFailed,
                       QStringLiteral("The template qlcv.ott is missing"));
    if (request.sTargetPath.isEmpty())
        return failNow(WordExportResult::ExportFailed,
                       QStringLiteral("No file name was given for the Word document"));

    QString sReason;
    const QString sTempFolder =
        m_tools.sTempFolder.isEmpty() ? GetUserTempFolder(&sReason) : m_tools.sTempFolder;
    if (sTempFolder.isEmpty())
        return failNow(WordExportResult::CreateFailed,
                       QStringLiteral("No private temporary folder: %1").arg(sReason));
    // Writer's own profile for this run only: runs that share one lose their output, and the
    // user's LibreOffice may be open on the user's profile.
    m_pProfile =
        std::make_unique<QTemporaryDir>(sTempFolder + QStringLiteral("/lo-profile-XXXXXX"));
    if (!m_pProfile->isValid())
        return failNow(
            WordExportResult::CreateFailed,
            QStringLiteral("No profile folder for Writer: %1").arg(m_pProfile->errorString()));

    m_pProcess = new QProcess(this);
    StartInOwnGroup(*m_pProcess);
    m_pProcess->setStandardInputFile(QProcess::nullDevice());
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
            FinishWith(WordExportResult::CreateFailed,
                       QStringLiteral("%1 cannot be started: %2")
                           .arg(m_tools.sPython, m_pProcess->errorString()));
    });

    m_pTimer = new QTimer(this);
    m_pTimer->setSingleShot(true);
    connect(m_pTimer, &QTimer::timeout, this, [this] {
        m_bTimedOut = true;
        KillGroup();
    });
    m_pTimer->start(m_tools.nTimeoutMs);

    // Every value as "--name=value": a font or path that begins with "-" stays a value.
    // -I: the script sees only the system's Python, whatever PYTHONPATH says.
    m_pProcess->start(m_tools.sPython, {QStringLiteral("-I"), m_tools.sScript,
                                        QStringLiteral("--soffice=") + m_tools.sSoffice,
                                        QStringLiteral("--profile=") + m_pProfile->path(),
                                        QStringLiteral("--template=") + m_tools.sTemplate,
                                        QStringLiteral("--html=") + request.sPagePath,
                                        QStringLiteral("--font=") + request.sFontName,
                                        QStringLiteral("--output=") + request.sTargetPath,
                                        QStringLiteral("--filter=") + request.sFilterName});
    return true;
}

void CWordExport::Abort() {
    if (!m_bRunning || !m_pProcess)
        return;
    m_bAborted = true;
    KillGroup();
}

void CWordExport::KillGroup() {
    // The group keeps the script's id while any of its members lives, also after the script
    // itself has ended, so this reaches a Writer that outlived it.
    if (m_nGroup == 0 && m_pProcess)
        m_nGroup = m_pProcess->processId();
    KillProcessGroup(m_nGroup);
}

void CWordExport::ReadProgress() {
    m_sStdout += QString::fromUtf8(m_pProcess->readAllStandardOutput());
    if (!m_bCreated && m_sStdout.split(QLatin1Char('\n')).contains(QLatin1String("created")))
        m_bCreated = true;
}

void CWordExport::ProcessEnded(int nExitCode, bool bCrashed) {
    ReadProgress();
    m_sStderr += QString::fromUtf8(m_pProcess->readAllStandardError());
    const QString sReason = TrimmedTail(m_sStderr);
    const WordExportResult::Outcome failed =
        m_bCreated ? WordExportResult::ExportFailed : WordExportResult::CreateFailed;

    if (m_bTimedOut) {
        FinishWith(failed, QStringLiteral("Writer did not finish within %1 s and was stopped")
                               .arg(m_tools.nTimeoutMs / 1000.0));
    } else if (m_bAborted) {
        FinishWith(failed, QStringLiteral("The Word export was stopped"));
    } else if (bCrashed) {
        FinishWith(failed, QStringLiteral("The Word export ended abnormally") +
                               (sReason.isEmpty() ? QString() : QStringLiteral(": ") + sReason));
    } else if (nExitCode == 0) {
        if (QFileInfo(m_sTarget).isFile())
            FinishWith(WordExportResult::Stored, QString());
        else
            FinishWith(WordExportResult::ExportFailed,
                       QStringLiteral("Writer stored no document at %1").arg(m_sTarget));
    } else {
        const WordExportResult::Outcome outcome =
            nExitCode == kExitCreate   ? WordExportResult::CreateFailed
            : nExitCode == kExitExport ? WordExportResult::ExportFailed
                                       : failed;
        FinishWith(outcome,
                   sReason.isEmpty()
                       ? QStringLiteral("The Word export ended with code %1").arg(nExitCode)
                       : sReason);
    }
}

void CWordExport::FinishWith(WordExportResult::Outcome outcome, const QString& sDescription) {
    if (!m_bRunning)
        return;
    m_bRunning = false;
    if (m_pTimer) {
        m_pTimer->stop();
        m_pTimer->deleteLater();
        m_pTimer = nullptr;
    }
    if (m_pProcess) {
        // Whatever of Writer is left in the group goes with it.
        KillGroup();
        m_nGroup = 0;
        m_pProcess->disconnect(this);
        m_pProcess->deleteLater();
        m_pProcess = nullptr;
    }
    m_pProfile.reset();

    WordExportResult result;
    result.outcome = outcome;
    result.sDescription = sDescription;
    result.nElapsedMs = m_clock.elapsed();
    emit Finished(result);
}

WordExportResult RunWordExport(const WordExportRequest& request, const WordTools& tools) {
    CWordExport job;
    job.SetTools(tools);
    WordExportResult result;
    QEventLoop loop;
    QObject::connect(&job, &CWordExport::Finished, &loop, [&](const WordExportResult& r) {
        result = r;
        loop.quit();
    });
    if (!job.Start(request))
        return result;
    loop.exec();
    return result;
}

void ReportWordExportFailure(const WordExportResult& result) {
    if (result.outcome == WordExportResult::CreateFailed) {
        Prompt::MsgBox(WordTexts::CannotCreate(), Prompt::OKOnly);
        Guard(kModule, "CreateWordDoc", [&] { QUILLO_RAISE(result.sDescription); });
    } else if (result.outcome == WordExportResult::ExportFailed) {
        Guard(kModule, "WordExportRequested", [&] { QUILLO_RAISE(result.sDescription); });
    }
}

qint64 OpenInWriter(const QString& sPath) {
    const QString soffice = FindSoffice();
    if (soffice.isEmpty() || sPath.isEmpty())
        return 0;
    return Launcher::StartDetached(soffice, {QFileInfo(sPath).absoluteFilePath()});
}
