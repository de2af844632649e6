// Checks that a path holds a regular file before the program reads it or renames a file over it.
#include "platform/RegularFile.h"

#include "platform/ErrorHandling.h"
#include "platform/NativeNames.h"

#include <QFile>
#include <QMutex>
#include <QSet>

#include <QCoreApplication>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The texts of this file, in the user's language.
struct RegularFileTexts {
    Q_DECLARE_TR_FUNCTIONS(RegularFile)
};
} // namespace

namespace {
QString KindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return RegularFileTexts::tr("a folder");
    if (S_ISFIFO(mode))
        return RegularFileTexts::tr("a FIFO");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return RegularFileTexts::tr("a device");
    if (S_ISSOCK(mode))
        return RegularFileTexts::tr("a socket");
    return RegularFileTexts::tr("not a file");
}

QString NotRegular(mode_t mode, bool bLink) {
    return (bLink ? RegularFileTexts::tr("it is a link to %1, not to a regular file")
                  : RegularFileTexts::tr("it is %1, not a regular file"))
        .arg(KindOf(mode));
}

QString TooLarge(qint64 nMaxBytes) {
    return RegularFileTexts::tr("it is larger than %1 MB").arg(nMaxBytes / (1024 * 1024));
}

QString ErrnoText(int nError) {
    return QString::fromLocal8Bit(std::strerror(nError));
}

// "" when the open file is regular and small enough.
QString WhyNotRegular(int fd, qint64 nMaxBytes, bool bLink) {
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return ErrnoText(errno);
    if (!S_ISREG(st.st_mode))
        return NotRegular(st.st_mode, bLink);
    if (st.st_size > nMaxBytes)
        return TooLarge(nMaxBytes);
    return QString();
}

bool IsLink(const QByteArray& path) {
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

// Opens without blocking on a FIFO and without taking a terminal; a path that is not a regular
// file by its stat is not opened at all, since opening some devices has effects of its own.
int OpenChecked(const QByteArray& path, qint64 nMaxBytes, RegularFileRead* pResult) {
    struct stat st {};
    if (::stat(path.constData(), &st) != 0) {
        // Nothing there, also when a file stands where a folder on the way should be.
        if ((errno == ENOENT || errno == ENOTDIR) && !IsLink(path)) {
            pResult->kind = RegularFileRead::Missing;
            return -1;
        }
        pResult->kind = RegularFileRead::Refused;
        pResult->reason = errno == ENOENT ? RegularFileTexts::tr("it is a link that leads nowhere")
                                          : ErrnoText(errno);
        return -1;
    }
    const bool bLink = IsLink(path);
    if (!S_ISREG(st.st_mode) || st.st_size > nMaxBytes) {
        pResult->kind = RegularFileRead::Refused;
        pResult->reason = S_ISREG(st.st_mode) ? TooLarge(nMaxBytes) : NotRegular(st.st_mode, bLink);
        return -1;
    }
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        pResult->kind = RegularFileRead::Refused;
        pResult->reason = ErrnoText(errno);
        return -1;
    }
    // What was opened may not be what was looked at a moment before.
    const QString sWhyNot = WhyNotRegular(fd, nMaxBytes, bLink);
    if (!sWhyNot.isEmpty()) {
        ::close(fd);
        pResult->kind = RegularFileRead::Refused;
        pResult->reason = sWhyNot;
        return -1;
    }
    return fd;
}
} // namespace

RegularFileRead ReadRegularFile(const QString& sPath, qint64 nMaxBytes) {
    RegularFileRead result;
    const int fd = OpenChecked(NativeName(sPath), nMaxBytes, &result);
    if (fd < 0)
        return result;
    QByteArray bytes;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            result.kind = RegularFileRead::Refused;
            result.reason = ErrnoText(errno);
            ::close(fd);
            return result;
        }
        if (got == 0)
            break;
        // A file that grows while it is read stops at the cap all the same.
        if (bytes.size() + got > nMaxBytes) {
            ::close(fd);
            result.kind = RegularFileRead::Refused;
            result.reason = TooLarge(nMaxBytes);
            return result;
        }
        bytes.append(buffer, got);
    }
    ::close(fd);
    result.kind = RegularFileRead::Read;
    result.bytes = bytes;
    return result;
}

QString WhyNotReadable(const QString& sPath, qint64 nMaxBytes) {
    RegularFileRead result;
    const int fd = OpenChecked(NativeName(sPath), nMaxBytes, &result);
    if (fd >= 0)
        ::close(fd);
    return result.kind == RegularFileRead::Refused ? result.reason : QString();
}

QString WhyNotReplaceable(const QString& sPath) {
    const QByteArray path = NativeName(sPath);
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? QString() : ErrnoText(errno);
    const bool bLink = S_ISLNK(st.st_mode);
    if (bLink && ::stat(path.constData(), &st) != 0)
        return errno == ENOENT ? RegularFileTexts::tr("it is a link that leads nowhere")
                               : ErrnoText(errno);
    if (!S_ISREG(st.st_mode))
        return NotRegular(st.st_mode, bLink);
    // Replaced, another user's file would become this user's (root's, as in CI).
    if (st.st_uid != ::geteuid())
        return bLink ? RegularFileTexts::tr("it is a link to another user's file")
                     : RegularFileTexts::tr("it belongs to another user");
    return QString();
}

void LogSetAside(const char* sModule, const char* sProcedure, const QString& sPath,
                 const QString& sReason) {
    static QMutex mutex;
    static QSet<QString> logged;
    {
        QMutexLocker locker(&mutex);
        if (logged.contains(sPath))
            return;
        logged.insert(sPath);
    }
    Guard(sModule, sProcedure,
          [&] { QUILLO_RAISE(QStringLiteral("%1 is set aside unread: %2").arg(sPath, sReason)); });
}
