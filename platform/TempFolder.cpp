// The private temporary folder: checked with lstat so a planted link or a foreign folder is
// refused.
#include "platform/TempFolder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <atomic>
#include <csignal>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A real folder (not a link to one) owned by this user.
bool IsOwnFolder(const QByteArray& path, struct stat* pInfo = nullptr) {
    struct stat info;
    if (::lstat(path.constData(), &info) != 0)
        return false;
    if (pInfo)
        *pInfo = info;
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid();
}

QString Reason(const char* sWhat) {
    return QStringLiteral("%1: %2").arg(QLatin1String(sWhat),
                                        QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace

QString GetUserTempFolder(QString* pReason, bool* pbMadeForRun) {
    const auto fail = [&](const QString& sReason) {
        if (pReason)
            *pReason = sReason;
        return QString();
    };
    if (pbMadeForRun)
        *pbMadeForRun = false;

    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && IsOwnFolder(QFile::encodeName(runtime)))
        return QDir::cleanPath(runtime);

    // QDir::tempPath() is "" when TMPDIR names a missing folder; never fall back to the root.
    QString base = QDir::cleanPath(QDir::tempPath());
    if (base.isEmpty() || !QFileInfo(base).isDir())
        base = QStringLiteral("/tmp");
    const QString named = base + QStringLiteral("/quillocv-") + QString::number(::geteuid());
    const QByteArray path = QFile::encodeName(named);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return fail(Reason("Cannot create the temporary folder"));
    struct stat info;
    // Ours and never writable by others: whatever is inside was put there by this user. Once
    // others could write into it, a planted link could point the preview anywhere.
    if (IsOwnFolder(path, &info) && (info.st_mode & 022) == 0) {
        // Perhaps left readable by others: nobody else may look inside.
        if ((info.st_mode & 077) != 0 && ::chmod(path.constData(), 0700) != 0)
            return fail(Reason("Cannot make the temporary folder private"));
        return named;
    }

    // The name is taken by a link, a file, another user's folder or one others could write
    // into: make a fresh one instead, for this run only, and use it for the rest of the run.
    static QHash<QByteArray, QByteArray> s_madeForRun;
    const QByteArray made = s_madeForRun.value(path);
    struct stat madeInfo;
    if (!made.isEmpty() && IsOwnFolder(made, &madeInfo) && (madeInfo.st_mode & 077) == 0) {
        if (pbMadeForRun)
            *pbMadeForRun = true;
        return QFile::decodeName(made);
    }
    QByteArray pattern = path + "-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        return fail(Reason("Cannot create a private temporary folder"));
    s_madeForRun.insert(path, pattern);
    if (pbMadeForRun)
        *pbMadeForRun = true;
    return QFile::decodeName(pattern);
}

bool PreparePreviewFolder(const QString& sFolder, QString* pReason) {
    const auto fail = [&](const char* sWhat) {
        if (pReason)
            *pReason = Reason(sWhat) + QStringLiteral(" (%1)").arg(sFolder);
        return false;
    };
    const QByteArray path = QFile::encodeName(sFolder);
    struct stat info;
    if (::lstat(path.constData(), &info) == 0 && !IsOwnFolder(path)) {
        // A link or a file in its place: the entry goes, never what a link points to.
        if (S_ISDIR(info.st_mode))
            return fail("The preview folder belongs to another user");
        if (::unlink(path.constData()) != 0)
            return fail("Cannot remove what stands in place of the preview folder");
    }
    if (::mkdir(path.constData(), 0700) == 0)
        return true;
    if (errno != EEXIST)
        return fail("Cannot create the preview folder");
    // Opened without following a link, so the files removed are the folder's own.
    const int folder = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return fail("Cannot open the preview folder");
    DIR* entries = ::fdopendir(folder);
    if (!entries) {
        ::close(folder);
        return fail("Cannot read the preview folder");
    }
    bool bOk = true;
    while (struct dirent* entry = ::readdir(entries)) {
        struct stat entryInfo;
        if (::fstatat(folder, entry->d_name, &entryInfo, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        // Regular files of this user only: sub-folders, links and anything else stay.
        if (!S_ISREG(entryInfo.st_mode) || entryInfo.st_uid != ::geteuid())
            continue;
        if (::unlinkat(folder, entry->d_name, 0) != 0 && bOk) {
            bOk = false;
            fail("Cannot delete a file of the preview folder");
        }
    }
    ::closedir(entries);
    return bOk;
}

namespace {

const QRegularExpression& PreviewFolderName() {
    static const QRegularExpression name(QStringLiteral("^cv-([0-9]+)-[0-9]+$"));
    return name;
}

bool ProcessIsAlive(qint64 nPid) {
    if (nPid <= 0 || nPid > std::numeric_limits<pid_t>::max())
        return false;
    // EPERM: it runs, under another user.
    return ::kill(pid_t(nPid), 0) == 0 || errno == EPERM;
}

} // namespace

QString MakeWindowPreviewFolder(const QString& sTempPath, QString* pReason) {
    static std::atomic<int> s_nWindows{0};
    const QString sFolder =
        sTempPath + QStringLiteral("/cv-%1-%2").arg(::getpid()).arg(s_nWindows.fetch_add(1) + 1);
    if (!PreparePreviewFolder(sFolder, pReason))
        return QString();
    return sFolder;
}

bool RemovePreviewFolder(const QString& sFolder) {
    const QByteArray path = QFile::encodeName(sFolder);
    struct stat info;
    if (::lstat(path.constData(), &info) != 0)
        return errno == ENOENT;
    if (!IsOwnFolder(path))
        return S_ISDIR(info.st_mode) ? false : ::unlink(path.constData()) == 0;
    // removeRecursively removes links as entries; it never goes through them.
    return QDir(sFolder).removeRecursively();
}

int RemoveDeadPreviewFolders(const QString& sTempPath) {
    if (sTempPath.isEmpty())
        return 0;
    int nRemoved = 0;
    const QStringList entries = QDir(sTempPath).entryList(
        {QStringLiteral("cv-*")}, QDir::AllEntries | QDir::System | QDir::Hidden);
    for (const QString& sName : entries) {
        const QRegularExpressionMatch match = PreviewFolderName().match(sName);
        if (!match.hasMatch())
            continue;
        const qint64 nPid = match.captured(1).toLongLong();
        if (nPid == ::getpid() || ProcessIsAlive(nPid))
            continue;
        if (RemovePreviewFolder(sTempPath + QLatin1Char('/') + sName))
            ++nRemoved;
    }
    return nRemoved;
}
