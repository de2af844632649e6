// Writing a file whole through QSaveFile, every buffered and synced step checked before the rename.
#include "platform/SafeSave.h"

#include "platform/RegularFile.h"

#include <QSaveFile>

#include <QCoreApplication>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <unistd.h>

namespace {
// The texts of this file, in the user's language.
struct SafeSaveTexts {
    Q_DECLARE_TR_FUNCTIONS(SafeSave)
};
} // namespace

namespace {
Result Failed(int osError, const QString& reason) {
    Result outcome;
    outcome.osError = osError;
    outcome.reason =
        reason.isEmpty() && osError ? QString::fromLocal8Bit(strerror(osError)) : reason;
    return outcome;
}

Result Cancelled(QSaveFile& file, int osError) {
    // The system's words when it gave an error number: Qt says "Unknown error" for some, such
    // as a write past the file-size limit.
    const QString reason = osError ? QString::fromLocal8Bit(strerror(osError)) : file.errorString();
    file.cancelWriting();
    return Failed(osError, reason);
}
} // namespace

Result CommitWhole(QSaveFile& file) {
    if (!file.isOpen())
        return Failed(0, file.errorString());
    if (file.error() != QFileDevice::NoError)
        return Cancelled(file, 0);
    errno = 0;
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return Cancelled(file, errno);
    // A delayed-allocation file system may report a full disk only when the data is synced.
    const int handle = file.handle();
    if (handle >= 0 && ::fdatasync(handle) != 0 && errno != EINVAL && errno != EROFS) {
        const int error = errno;
        file.cancelWriting();
        return Failed(error, QString::fromLocal8Bit(strerror(error)));
    }
    // Checked again just before the rename: a FIFO, device or folder may have taken the file's
    // place since it was opened. A file written in place has nothing left to rename.
    if (!file.directWriteFallback()) {
        const QString sWhyNot = WhyNotReplaceable(file.fileName());
        if (!sWhyNot.isEmpty()) {
            file.cancelWriting();
            return Failed(0, sWhyNot);
        }
    }
    errno = 0;
    if (!file.commit())
        return Failed(errno, file.errorString());
    return Result::Done();
}

Result SaveWholeFile(const QString& sPath, const QByteArray& bytes) {
    if (sPath.isEmpty())
        return Failed(0, SafeSaveTexts::tr("No file name was given."));
    const QString sWhyNot = WhyNotReplaceable(sPath);
    if (!sWhyNot.isEmpty())
        return Failed(0, sWhyNot);
    QSaveFile file(sPath);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return Failed(errno, file.errorString());
    errno = 0;
    if (file.write(bytes) != bytes.size())
        return Cancelled(file, errno);
    return CommitWhole(file);
}

void IgnoreFileSizeSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}
