// The error log: one line per failure in Errors.log below the local application-data folder.
#include "platform/ErrorHandling.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>

#include <sys/syscall.h>
#include <unistd.h>

namespace {
const char* const kCompanyFolder = "Halvern Software";
const char* const kProductFolder = "Quillo CV-Resume";

// The general date form: short date, a blank, long time; the time is left off at midnight.
QString GeneralDate(const QDateTime& now) {
    const QLocale locale = QLocale::system();
    QString stamp = locale.toString(now.date(), QLocale::ShortFormat);
    if (now.time() != QTime(0, 0)) {
        // Qt's long time form carries the time zone; the general date form does not.
        QString format = locale.timeFormat(QLocale::LongFormat);
        format.remove(QLatin1Char('t'));
        stamp += QLatin1Char(' ') + locale.toString(now.time(), format.trimmed());
    }
    return stamp;
}

} // namespace

QString AppDataFolder() {
    QString base = GetSpecialFolder(CSIDL_LOCAL_APPDATA);
    // Without the folder the chain goes directly below the root, as the description says.
    return base + QLatin1Char('/') + QLatin1String(kCompanyFolder) + QLatin1Char('/') +
           QLatin1String(kProductFolder);
}

Failure::Failure(const QString& sDescription, long nNumber, long nLine)
    : std::runtime_error(sDescription.toStdString()), m_sDescription(sDescription),
      m_nNumber(nNumber), m_nLine(nLine) {}

QString GetSpecialFolder(int nFolderId) {
    if (nFolderId == CSIDL_LOCAL_APPDATA)
        return QDir::cleanPath(
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    return QString();
}

QString ErrorLogPath() {
    return AppDataFolder() + QStringLiteral("/Errors.log");
}

void LogError(const QString& sModule, const QString& sProcedure, long nLine,
              const QString& sDescription) {
    try {
        const QString folder = AppDataFolder();
        QDir dir;
        // The data folder itself is missing on a fresh account; below it one level at a time.
        const QString company = QFileInfo(folder).path();
        const QString base = QFileInfo(company).path();
        if (!dir.exists(base) && !dir.mkpath(base))
            return;
        if (!dir.exists(company) && !dir.mkdir(company))
            return;
        if (!dir.exists(folder) && !dir.mkdir(folder))
            return;
        QFile file(folder + QStringLiteral("/Errors.log"));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
            return;
        const QString line =
            GeneralDate(QDateTime::currentDateTime()) + QStringLiteral(", ThreadID:") +
            QString::number(long(syscall(SYS_gettid))) + QStringLiteral("', Module:") + sModule +
            QStringLiteral(", Procedure:") + sProcedure + QStringLiteral(", Line:") +
            QString::number(nLine) + QStringLiteral(", ") + sDescription + QStringLiteral("\r\n");
        file.write(line.toUtf8());
        file.close();
    } catch (...) {
        // Whatever fails while logging is swallowed: the line is lost, nothing else happens.
    }
}

bool Guard(const char* sModule, const char* sProcedure, const std::function<void()>& body) {
    const auto log = [&](long nLine, const QString& sDescription) {
        LogError(QString::fromUtf8(sModule), QString::fromUtf8(sProcedure), nLine, sDescription);
    };
    try {
        body();
        return true;
    } catch (const Failure& failure) {
        log(failure.line(), failure.description());
    } catch (const std::bad_alloc&) {
        log(0, QStringLiteral("Out of memory"));
    } catch (const std::exception& error) {
        log(0, QString::fromLocal8Bit(error.what()));
    } catch (...) {
        log(0, QStringLiteral("Unknown failure"));
    }
    return false;
}
