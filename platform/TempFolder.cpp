// The private temporary folder: checked with lstat so a planted link or a foreign folder is
// refused.
#include "platform/TempFolder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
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

QString GetUserTempFolder(QString* pReason) {
    const auto fail = [&](const QString& sReason) {
        if (pReason)
            *pReason = sReason;
        return QString();
    };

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
    if (IsOwnFolder(path, &info)) {
        // Ours, but perhaps left readable by others: nobody else may look inside.
        if ((info.st_mode & 077) != 0 && ::chmod(path.constData(), 0700) != 0)
            return fail(Reason("Cannot make the temporary folder private"));
        return named;
    }

    // The name is taken by a link, a file or another user's folder: make a fresh one instead.
    QByteArray pattern = path + "-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        return fail(Reason("Cannot create a private temporary folder"));
    return QFile::decodeName(pattern);
}
