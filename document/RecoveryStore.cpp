// Recovery copies of unsaved changes.
#include "document/RecoveryStore.h"

#include "platform/ErrorHandling.h"
#include "platform/XmlDocument.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QSysInfo>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <numeric>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QByteArray kFirstHeader = QByteArrayLiteral("Quillo CV - Resume recovery copy 1");
const QByteArray kHeader = QByteArrayLiteral("Quillo CV - Resume recovery copy 2");
const QString kCopySuffix = QStringLiteral(".cvr");
const QString kLockSuffix = QStringLiteral(".lock");
const QString kAsideSuffix = QStringLiteral(".unreadable");

// Several windows of one process each get a slot of their own.
QAtomicInt s_nextSlot;

QString SystemWords() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

// A copy or folder that is left alone is logged at its first sight in a run, not at every look.
void LogOnce(const QString& sText) {
    static QSet<QString> s_logged;
    if (s_logged.contains(sText))
        return;
    s_logged.insert(sText);
    Guard("RecoveryStore", "TakeLeft", [&] { QUILLO_RAISE(sText); });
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

std::shared_ptr<QLockFile> NewLock(const QString& sPath) {
    auto lock = std::make_shared<QLockFile>(sPath);
    // Only a lock whose process has ended counts as left behind, however old it is.
    lock->setStaleLockTime(0);
    return lock;
}

// The folder itself is never a link, so copies go nowhere but into the user's own folder and no
// other folder's mode is changed. Its parents are made as any folder of the program's is.
bool PrepareFolder(const QString& sFolder, bool bCreate, QString* pReason) {
    const QByteArray path = QFile::encodeName(sFolder);
    if (bCreate) {
        if (!QDir().mkpath(QFileInfo(sFolder).path()) ||
            (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)) {
            *pReason = QStringLiteral("cannot make the folder %1 (%2)").arg(sFolder, SystemWords());
            return false;
        }
    }
    const int folder = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) {
        if (errno == ENOENT && !bCreate)
            return false; // no folder: no copies, nothing to tell
        *pReason =
            errno == ELOOP || errno == ENOTDIR
                ? QStringLiteral("the folder %1 is a link or not a folder").arg(sFolder)
                : QStringLiteral("cannot open the folder %1 (%2)").arg(sFolder, SystemWords());
        return false;
    }
    struct stat info {};
    bool bOk = ::fstat(folder, &info) == 0 && info.st_uid == ::geteuid();
    if (!bOk)
        *pReason = QStringLiteral("the folder %1 belongs to another user").arg(sFolder);
    // The copies hold the user's CV: for the user's eyes only.
    if (bOk && bCreate && (info.st_mode & 077) != 0 && ::fchmod(folder, 0700) != 0) {
        *pReason =
            QStringLiteral("cannot make the folder %1 private (%2)").arg(sFolder, SystemWords());
        bOk = false;
    }
    ::close(folder);
    return bOk;
}

enum class Kind { Missing, Own, Foreign };

// A file of the folder as read back: only this user's regular file that nobody else may write,
// opened without following a link or waiting on a FIFO, and no larger than a copy can be.
struct ReadBack {
    Kind kind = Kind::Missing;
    QString sWhy; // for a foreign one
    QByteArray bytes;
    qint64 nModifiedNs = 0;
};

ReadBack ReadOwnFile(const QString& sPath) {
    ReadBack read;
    const int file = ::open(QFile::encodeName(sPath).constData(),
                            O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (file < 0) {
        if (errno == ENOENT)
            return read;
        read.kind = Kind::Foreign;
        read.sWhy = errno == ELOOP ? QStringLiteral("it is a symbolic link") : SystemWords();
        return read;
    }
    struct stat info {};
    read.kind = Kind::Foreign;
    if (::fstat(file, &info) != 0)
        read.sWhy = SystemWords();
    else if (!S_ISREG(info.st_mode))
        read.sWhy = QStringLiteral("it is not a regular file");
    else if (info.st_uid != ::geteuid())
        read.sWhy = QStringLiteral("it belongs to another user");
    else if ((info.st_mode & 022) != 0)
        read.sWhy = QStringLiteral("others can write to it");
    else if (info.st_size > RecoveryStore::kMaxCopyBytes)
        read.sWhy = QStringLiteral("it is too large");
    else
        read.kind = Kind::Own;
    if (read.kind == Kind::Own) {
        read.nModifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
        read.bytes.resize(qsizetype(info.st_size));
        qsizetype nDone = 0;
        while (nDone < read.bytes.size()) {
            const ssize_t nRead =
                ::read(file, read.bytes.data() + nDone, read.bytes.size() - nDone);
            if (nRead < 0 && errno == EINTR)
                continue;
            if (nRead <= 0)
                break;
            nDone += nRead;
        }
        read.bytes.truncate(nDone);
    }
    ::close(file);
    return read;
}

// Only a project file may be written back, or nothing (a project never saved).
bool NamesProject(const QString& sPath) {
    return sPath.isEmpty() || sPath.right(4).toUpper() == QLatin1String(".CVP");
}

// A copy whose bytes make a whole document.
bool Usable(const QByteArray& bytes, RecoveryStore::LeftCopy* pCopy) {
    if (!RecoveryStore::Decode(bytes, &pCopy->sProjectPath, &pCopy->xml, &pCopy->stamp))
        return false;
    XmlDocument doc;
    return doc.loadXML(pCopy->xml);
}

// A free name beside the copy for keeping it out of every later look.
QString AsideName(const QString& sCopyPath) {
    const QString sBase = sCopyPath.left(sCopyPath.size() - kCopySuffix.size());
    QString sAside = sBase + kAsideSuffix;
    for (int n = 2; QFileInfo::exists(sAside) || QFileInfo(sAside).isSymLink(); ++n)
        sAside = QStringLiteral("%1-%2%3").arg(sBase).arg(n).arg(kAsideSuffix);
    return sAside;
}

void RemoveFile(const QString& sPath) {
    if (!QFile::remove(sPath))
        LogOnce(QStringLiteral("Cannot remove the recovery copy ") + sPath);
}

// One window's slot: its copy and what a write cut short left beside it ("<copy>.XXXXXX").
struct Slot {
    QString sCopy;
    QStringList temps;
};

// Takes the slot's copy in its newest whole form, sets an unreadable one aside, and leaves
// alone what is not this user's own copy of a project.
void TakeSlot(const Slot& slot, const std::shared_ptr<QLockFile>& lock,
              RecoveryStore::Found* pFound, QList<qint64>* pAges) {
    const ReadBack copyRead = ReadOwnFile(slot.sCopy);
    if (copyRead.kind == Kind::Foreign) {
        LogOnce(QStringLiteral("The recovery copy %1 is left alone: %2")
                    .arg(slot.sCopy, copyRead.sWhy));
        lock->unlock();
        return;
    }
    RecoveryStore::LeftCopy best;
    qint64 nBestAge = 0;
    bool bFound = copyRead.kind == Kind::Own && Usable(copyRead.bytes, &best);
    if (bFound)
        nBestAge = copyRead.nModifiedNs;
    QString sBestTemp;
    QStringList ownTemps;
    for (const QString& sTemp : slot.temps) {
        const ReadBack tempRead = ReadOwnFile(sTemp);
        if (tempRead.kind == Kind::Foreign) {
            LogOnce(
                QStringLiteral("The recovery copy %1 is left alone: %2").arg(sTemp, tempRead.sWhy));
            continue;
        }
        if (tempRead.kind != Kind::Own)
            continue;
        ownTemps << sTemp;
        RecoveryStore::LeftCopy candidate;
        // A whole copy whose rename never came is the newest the window wrote.
        if (Usable(tempRead.bytes, &candidate) && (!bFound || tempRead.nModifiedNs >= nBestAge)) {
            best = candidate;
            nBestAge = tempRead.nModifiedNs;
            sBestTemp = sTemp;
            bFound = true;
        }
    }
    best.sCopyPath = slot.sCopy;
    if (!sBestTemp.isEmpty()) {
        if (::rename(QFile::encodeName(sBestTemp).constData(),
                     QFile::encodeName(slot.sCopy).constData()) != 0) {
            LogOnce(QStringLiteral("Cannot rename the recovery copy %1 (%2)")
                        .arg(sBestTemp, SystemWords()));
            best.sCopyPath = sBestTemp;
        }
        ownTemps.removeOne(sBestTemp);
    }
    // The others are older or half written: the copy taken holds everything they do.
    for (const QString& sTemp : std::as_const(ownTemps))
        RemoveFile(sTemp);
    if (bFound && !NamesProject(best.sProjectPath)) {
        LogOnce(QStringLiteral("The recovery copy %1 is left alone: it names %2, no project file")
                    .arg(best.sCopyPath, best.sProjectPath));
        lock->unlock();
        return;
    }
    if (bFound) {
        best.lock = lock;
        pFound->copies << best;
        *pAges << nBestAge;
        return;
    }
    if (copyRead.kind == Kind::Own) {
        RecoveryStore::LeftCopy unreadable;
        unreadable.sCopyPath = slot.sCopy;
        unreadable.lock = lock;
        QByteArray ignored;
        RecoveryStore::Decode(copyRead.bytes, &unreadable.sProjectPath, &ignored);
        const QString sKept = RecoveryStore::PutAside(unreadable);
        if (!sKept.isEmpty())
            pFound->setAside << RecoveryStore::SetAside{unreadable.sProjectPath, sKept};
        return;
    }
    lock->unlock();
}
} // namespace

RecoveryStore::RecoveryStore(const QString& sFolder) : m_sFolder(sFolder) {}

RecoveryStore::~RecoveryStore() = default;

QString RecoveryStore::DefaultFolder() {
    return AppDataFolder() + QStringLiteral("/recovery");
}

bool RecoveryStore::Claim(QString* pReason) {
    if (m_lock)
        return true;
    if (!PrepareFolder(m_sFolder, true, pReason))
        return false;
    const QString sBase = QStringLiteral("%1/%2-%3")
                              .arg(m_sFolder)
                              .arg(QCoreApplication::applicationPid())
                              .arg(s_nextSlot.fetchAndAddRelaxed(1));
    auto lock = std::make_unique<QLockFile>(sBase + kLockSuffix);
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        *pReason = QStringLiteral("cannot lock the copy ") + sBase + kCopySuffix;
        return false;
    }
    m_lock = std::move(lock);
    m_sCopyPath = sBase + kCopySuffix;
    return true;
}

Result RecoveryStore::Write(const QString& sProjectPath, const QByteArray& xml,
                            const QByteArray& stamp) {
    Result outcome;
    if (!Claim(&outcome.reason))
        return outcome;
    return SaveWholeFile(m_sCopyPath, Encode(sProjectPath, xml, stamp));
}

void RecoveryStore::Discard() {
    if (!m_sCopyPath.isEmpty() && QFile::exists(m_sCopyPath) && !QFile::remove(m_sCopyPath))
        QUILLO_RAISE(QStringLiteral("Cannot remove the recovery copy ") + m_sCopyPath);
}

bool RecoveryStore::HasCopy() const {
    return !m_sCopyPath.isEmpty() && QFile::exists(m_sCopyPath);
}

RecoveryStore::Found RecoveryStore::TakeLeft() const {
    Found found;
    QString sReason;
    if (!PrepareFolder(m_sFolder, false, &sReason)) {
        if (!sReason.isEmpty())
            LogOnce(QStringLiteral("Recovery copies are not read: ") + sReason);
        return found;
    }
    // "<pid>-<n>.cvr", and "<pid>-<n>.cvr.XXXXXX" where its window was stopped between the
    // write of a copy and its rename.
    static const QRegularExpression name(QStringLiteral("^(\\d+-\\d+)\\.cvr(\\.[^./]{6})?$"));
    QMap<QString, Slot> bySlot;
    const QStringList names = QDir(m_sFolder).entryList(
        QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& sName : names) {
        const QRegularExpressionMatch match = name.match(sName);
        if (!match.hasMatch())
            continue;
        Slot& slot = bySlot[match.captured(1)];
        slot.sCopy = m_sFolder + QLatin1Char('/') + match.captured(1) + kCopySuffix;
        if (match.hasCaptured(2))
            slot.temps << m_sFolder + QLatin1Char('/') + sName;
    }
    QList<qint64> ages;
    for (const Slot& slot : std::as_const(bySlot)) {
        if (slot.sCopy == m_sCopyPath)
            continue;
        // A lock still held belongs to a window that runs: its copy is not ours to take.
        const QString sLock = slot.sCopy.left(slot.sCopy.size() - kCopySuffix.size()) + kLockSuffix;
        std::shared_ptr<QLockFile> lock = NewLock(sLock);
        if (HolderRuns(*lock))
            continue;
        lock->removeStaleLockFile();
        // Another start may take the same copy at the same moment: one of the two gets the lock.
        if (!lock->tryLock(0))
            continue;
        TakeSlot(slot, lock, &found, &ages);
    }
    // Oldest first.
    QList<int> order(found.copies.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return ages[a] < ages[b]; });
    QList<LeftCopy> sorted;
    for (int i : order)
        sorted << found.copies[i];
    found.copies = sorted;
    return found;
}

void RecoveryStore::Remove(LeftCopy& copy) {
    if (QFile::exists(copy.sCopyPath) && !QFile::remove(copy.sCopyPath))
        QUILLO_RAISE(QStringLiteral("Cannot remove the recovery copy ") + copy.sCopyPath);
    // Unlocking removes the lock file.
    if (copy.lock)
        copy.lock->unlock();
    copy.lock.reset();
}

QString RecoveryStore::PutAside(LeftCopy& copy) {
    const QString sAside = AsideName(copy.sCopyPath);
    QString sKept;
    // Never over another file: a name already taken is passed over.
    if (QFile::rename(copy.sCopyPath, sAside))
        sKept = sAside;
    else
        LogOnce(QStringLiteral("Cannot keep the unreadable recovery copy ") + copy.sCopyPath);
    if (copy.lock)
        copy.lock->unlock();
    copy.lock.reset();
    return sKept;
}

QByteArray RecoveryStore::Encode(const QString& sProjectPath, const QByteArray& xml,
                                 const QByteArray& stamp) {
    // The path and stamp are percent-encoded so that no character of them can end their line.
    return kHeader + '\n' + QUrl::toPercentEncoding(sProjectPath) + '\n' +
           QUrl::toPercentEncoding(QString::fromLatin1(stamp)) + '\n' + xml;
}

bool RecoveryStore::Decode(const QByteArray& bytes, QString* pProjectPath, QByteArray* pXml,
                           QByteArray* pStamp) {
    const qsizetype nFirst = bytes.indexOf('\n');
    if (nFirst < 0)
        return false;
    const QByteArray header = bytes.left(nFirst);
    if (header != kHeader && header != kFirstHeader)
        return false;
    const qsizetype nSecond = bytes.indexOf('\n', nFirst + 1);
    if (nSecond < 0)
        return false;
    *pProjectPath = QUrl::fromPercentEncoding(bytes.mid(nFirst + 1, nSecond - nFirst - 1));
    qsizetype nXml = nSecond + 1;
    QByteArray stamp;
    if (header == kHeader) {
        const qsizetype nThird = bytes.indexOf('\n', nSecond + 1);
        if (nThird < 0)
            return false;
        stamp = QUrl::fromPercentEncoding(bytes.mid(nSecond + 1, nThird - nSecond - 1)).toLatin1();
        nXml = nThird + 1;
    }
    if (pStamp)
        *pStamp = stamp;
    *pXml = bytes.mid(nXml);
    return !pXml->isEmpty();
}
