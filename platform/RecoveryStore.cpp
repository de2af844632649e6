// Recovery copies of unsaved changes.
#include "platform/RecoveryStore.h"

#include "platform/ErrorHandling.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QUrl>

#include <cerrno>
#include <csignal>

#include <sys/stat.h>

namespace {
const QByteArray kHeader = QByteArrayLiteral("Quillo CV - Resume recovery copy 1");
const QString kCopySuffix = QStringLiteral(".cvr");
const QString kLockSuffix = QStringLiteral(".lock");

// Several windows of one process each get a slot of their own.
QAtomicInt s_nextSlot;

QString LockPathOf(const QString& sCopyPath) {
    return sCopyPath.left(sCopyPath.size() - kCopySuffix.size()) + kLockSuffix;
}

// Whether the window that took a lock still runs: its process is alive and is this program (a
// process number reused by another program does not count). Judged here on the process and the
// program file alone, never on the lock's age.
bool HolderRuns(const QLockFile& lock) {
    qint64 nPid = 0;
    QString sHost;
    QString sApp;
    if (!lock.getLockInfo(&nPid, &sHost, &sApp))
        return false; // no lock, or none that can be read
    if (!sHost.isEmpty() && sHost != QSysInfo::machineHostName())
        return true; // another machine's window: not ours to judge
    if (::kill(pid_t(nPid), 0) != 0 && errno == ESRCH)
        return false;
    const QString sExe = QFileInfo(QStringLiteral("/proc/%1/exe").arg(nPid)).symLinkTarget();
    const QString sOwn = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    return sExe.isEmpty() || QFileInfo(sExe).fileName() == sOwn;
}

std::unique_ptr<QLockFile> NewLock(const QString& sPath) {
    auto lock = std::make_unique<QLockFile>(sPath);
    // Only a lock whose process has ended counts as left behind, however old it is.
    lock->setStaleLockTime(0);
    return lock;
}
} // namespace

RecoveryStore::RecoveryStore(const QString& sFolder) : m_sFolder(sFolder) {}

RecoveryStore::~RecoveryStore() = default;

QString RecoveryStore::DefaultFolder() {
    return GetSpecialFolder(CSIDL_LOCAL_APPDATA) +
           QStringLiteral("/Halvern Software/Quillo CV-Resume/recovery");
}

bool RecoveryStore::Claim(QString* pReason) {
    if (m_lock)
        return true;
    if (!QDir().mkpath(m_sFolder)) {
        *pReason = QStringLiteral("Cannot make the recovery folder ") + m_sFolder;
        return false;
    }
    // The copies hold the user's CV: for the user's eyes only.
    ::chmod(QFile::encodeName(m_sFolder).constData(), 0700);
    const QString sBase = QStringLiteral("%1/%2-%3")
                              .arg(m_sFolder)
                              .arg(QCoreApplication::applicationPid())
                              .arg(s_nextSlot.fetchAndAddRelaxed(1));
    auto lock = NewLock(sBase + kLockSuffix);
    if (!lock->tryLock(0)) {
        *pReason = QStringLiteral("Cannot lock the recovery copy ") + sBase;
        return false;
    }
    m_lock = std::move(lock);
    m_sCopyPath = sBase + kCopySuffix;
    return true;
}

SaveOutcome RecoveryStore::Write(const QString& sProjectPath, const QByteArray& xml) {
    SaveOutcome outcome;
    if (!Claim(&outcome.reason))
        return outcome;
    return SaveWholeFile(m_sCopyPath, Encode(sProjectPath, xml));
}

void RecoveryStore::Discard() {
    if (!m_sCopyPath.isEmpty() && QFile::exists(m_sCopyPath) && !QFile::remove(m_sCopyPath))
        QUILLO_RAISE(QStringLiteral("Cannot remove the recovery copy ") + m_sCopyPath);
}

bool RecoveryStore::HasCopy() const {
    return !m_sCopyPath.isEmpty() && QFile::exists(m_sCopyPath);
}

QList<RecoveryStore::LeftCopy> RecoveryStore::TakeLeft() const {
    QList<LeftCopy> left;
    QDir folder(m_sFolder);
    const QFileInfoList files = folder.entryInfoList({QLatin1Char('*') + kCopySuffix}, QDir::Files,
                                                     QDir::Time | QDir::Reversed);
    for (const QFileInfo& info : files) {
        const QString sPath = info.absoluteFilePath();
        if (sPath == m_sCopyPath)
            continue;
        // A lock still held belongs to a window that runs: its copy is not ours to take.
        std::shared_ptr<QLockFile> lock = NewLock(LockPathOf(sPath));
        if (HolderRuns(*lock))
            continue;
        lock->removeStaleLockFile();
        // Another start may take the same copy at the same moment: one of the two gets the lock.
        if (!lock->tryLock(0))
            continue;
        QFile file(sPath);
        LeftCopy copy;
        copy.sCopyPath = sPath;
        copy.lock = lock;
        if (!file.open(QIODevice::ReadOnly) ||
            !Decode(file.readAll(), &copy.sProjectPath, &copy.xml)) {
            // Unreadable: nothing to offer; it stays for the log's reader rather than vanishing.
            continue;
        }
        left << copy;
    }
    return left;
}

void RecoveryStore::Remove(LeftCopy& copy) {
    if (QFile::exists(copy.sCopyPath) && !QFile::remove(copy.sCopyPath))
        QUILLO_RAISE(QStringLiteral("Cannot remove the recovery copy ") + copy.sCopyPath);
    // Unlocking removes the lock file.
    if (copy.lock)
        copy.lock->unlock();
    copy.lock.reset();
}

QByteArray RecoveryStore::Encode(const QString& sProjectPath, const QByteArray& xml) {
    // The path is percent-encoded so that no character of it can end its line.
    return kHeader + '\n' + QUrl::toPercentEncoding(sProjectPath) + '\n' + xml;
}

bool RecoveryStore::Decode(const QByteArray& bytes, QString* pProjectPath, QByteArray* pXml) {
    const qsizetype nFirst = bytes.indexOf('\n');
    if (nFirst < 0 || bytes.left(nFirst) != kHeader)
        return false;
    const qsizetype nSecond = bytes.indexOf('\n', nFirst + 1);
    if (nSecond < 0)
        return false;
    *pProjectPath = QUrl::fromPercentEncoding(bytes.mid(nFirst + 1, nSecond - nFirst - 1));
    *pXml = bytes.mid(nSecond + 1);
    return !pXml->isEmpty();
}
