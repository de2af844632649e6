// The desktop's files for the project file type, written and removed in the user's own folders.
#include "platform/DesktopFiles.h"

#include "platform/ErrorHandling.h"
#include "platform/KeyFile.h"
#include "platform/Prompt.h"
#include "platform/SafeSave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {
// Marks the desktop entry as the association's, so that only this one is ever removed.
const char* const kDesktopMarker = "X-QuilloCV-Association=true";
// How long a desktop database tool may take.
constexpr int kToolTimeoutMs = 30000;

// The user's own folders; a missing one is a failure, never the file system's root.
QString UserFolder(QStandardPaths::StandardLocation location) {
    const QString folder = QStandardPaths::writableLocation(location);
    if (folder.isEmpty())
        QUILLO_RAISE(QStringLiteral("The user's data or configuration folder is unknown"));
    return QDir::cleanPath(folder);
}
QString DataHome() {
    return UserFolder(QStandardPaths::GenericDataLocation);
}
QString ConfigHome() {
    return UserFolder(QStandardPaths::GenericConfigLocation);
}
// One argument of a desktop entry's Exec line, quoted where the entry format asks for it.
QString DesktopExecArgument(const QString& sArgument) {
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    bool bQuote = sArgument.isEmpty();
    for (const QChar ch : sArgument)
        bQuote = bQuote || reserved.contains(ch);
    QString argument;
    for (const QChar ch : sArgument) {
        if (bQuote && (ch == QLatin1Char('"') || ch == QLatin1Char('`') || ch == QLatin1Char('$') ||
                       ch == QLatin1Char('\\')))
            argument += QLatin1Char('\\');
        argument += ch;
    }
    if (bQuote)
        argument = QLatin1Char('"') + argument + QLatin1Char('"');
    // Then the escapes of a desktop entry's string values, and % kept from field codes.
    QString value;
    for (const QChar ch : argument) {
        if (ch == QLatin1Char('\\'))
            value += QStringLiteral("\\\\");
        else if (ch == QLatin1Char('\n'))
            value += QStringLiteral("\\n");
        else if (ch == QLatin1Char('\t'))
            value += QStringLiteral("\\t");
        else if (ch == QLatin1Char('\r'))
            value += QStringLiteral("\\r");
        else if (ch == QLatin1Char('%'))
            value += QStringLiteral("%%");
        else
            value += ch;
    }
    return value;
}

// A desktop entry's plain string value on one line.
QString DesktopString(const QString& sText) {
    QString value = sText;
    value.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    value.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    value.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    value.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    return value;
}

} // namespace

namespace DesktopFiles {
QString MimeFolder() {
    return DataHome() + QStringLiteral("/mime");
}

QString ApplicationsFolder() {
    return DataHome() + QStringLiteral("/applications");
}

QString LegacyEntryPath() {
    return ApplicationsFolder() + QLatin1Char('/') + InstalledDesktopId();
}

void Write(const QString& sPath, const QByteArray& bytes) {
    if (!QDir().mkpath(QFileInfo(sPath).path()))
        QUILLO_RAISE(QStringLiteral("Unable to create the folder of ") + sPath);
    const Result saved = SaveWholeFile(sPath, bytes);
    if (!saved.ok)
        QUILLO_RAISE(QStringLiteral("Unable to write ") + sPath + QStringLiteral(": ") +
                     saved.reason);
}

QByteArray Read(const QString& sPath) {
    QFile file(sPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void RunTool(const QString& sName, const QStringList& arguments) {
    const QString program = QStandardPaths::findExecutable(sName);
    if (program.isEmpty())
        QUILLO_RAISE(sName + QStringLiteral(" was not found"));
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForFinished(kToolTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        QUILLO_RAISE(sName + QStringLiteral(" did not finish"));
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        QUILLO_RAISE(sName + QStringLiteral(" failed with exit code ") +
                     QString::number(process.exitCode()));
}

QByteArray MimePackage(const QString& sDescription) {
    const QString comment =
        sDescription.isEmpty() ? QString::fromLatin1(CvpDescription()) : sDescription;
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<mime-info "
                          "xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                          "  <mime-type type=\"%1\">\n"
                          "    <comment>%2</comment>\n"
                          "    <sub-class-of type=\"application/xml\"/>\n"
                          "    <generic-icon name=\"x-office-document\"/>\n"
                          "    <icon name=\"application-x-quillo-cv-project\"/>\n"
                          "    <glob pattern=\"*%3\"/>\n"
                          "    <magic priority=\"50\">\n"
                          "      <match type=\"string\" value=\"&lt;cv version\" "
                          "offset=\"0:256\"/>\n"
                          "    </magic>\n"
                          "  </mime-type>\n"
                          "</mime-info>\n")
        .arg(CvpMimeType(), comment.toHtmlEscaped(), QString::fromLatin1(CvpExtension()))
        .toUtf8();
}

QByteArray DesktopEntry(const QString& sProgram, const QString& sDescription) {
    // Hidden from menus: the association adds a way to open projects, not a launcher.
    return (QStringLiteral("[Desktop Entry]\n"
                           "Type=Application\n"
                           "Name=") +
            DesktopString(Prompt::AppTitle()) + QStringLiteral("\nComment=") +
            DesktopString(sDescription) + QStringLiteral("\nExec=") +
            DesktopExecArgument(sProgram) + QStringLiteral(" %f\nMimeType=") + CvpMimeType() +
            QStringLiteral(";\nNoDisplay=true\nTerminal=false\n") +
            QString::fromLatin1(kDesktopMarker) + QLatin1Char('\n'))
        .toUtf8();
}

bool IsOwnEntry(const QString& sEntry) {
    return QFileInfo::exists(sEntry) && Read(sEntry).contains(kDesktopMarker);
}

void WriteOrRemove(const QString& sPath, const KeyFileLines& lines) {
    if (!lines.isBlank()) {
        Write(sPath, lines.text());
    } else if (QFileInfo::exists(sPath) && !QFile::remove(sPath)) {
        QUILLO_RAISE(QStringLiteral("Unable to remove ") + sPath);
    }
}

void RemoveIfEmpty(const QString& sFolder) {
    QDir dir(sFolder);
    if (dir.exists() &&
        dir.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        dir.rmdir(sFolder);
}

// When it was the only package, the files update-mime-database made from it go too instead of
// an empty database being left behind.
void RemoveMimePackage() {
    const QString sPackage = CvpMimePackagePath();
    if (!QFileInfo::exists(sPackage) || !Read(sPackage).contains(CvpMimeType().toUtf8()))
        return;
    if (!QFile::remove(sPackage))
        QUILLO_RAISE(QStringLiteral("Unable to remove ") + sPackage);
    const QString sMime = MimeFolder();
    const QString sPackages = QFileInfo(sPackage).path();
    RemoveIfEmpty(sPackages);
    if (QDir(sPackages).exists()) {
        RunTool(QStringLiteral("update-mime-database"), {sMime});
        return;
    }
    for (const char* generated :
         {"XMLnamespaces", "aliases", "generic-icons", "globs", "globs2", "icons", "magic",
          "mime.cache", "subclasses", "treemagic", "types", "version"})
        QFile::remove(sMime + QLatin1Char('/') + QLatin1String(generated));
    const QString sTypeFile = sMime + QLatin1Char('/') + CvpMimeType() + QStringLiteral(".xml");
    QFile::remove(sTypeFile);
    RemoveIfEmpty(QFileInfo(sTypeFile).path());
    RemoveIfEmpty(sMime);
    // Anything else there belongs to someone else: the database is made again for it.
    if (QDir(sMime).exists())
        RunTool(QStringLiteral("update-mime-database"), {sMime});
}

void RemoveOwnEntry(const QString& sEntry) {
    if (!IsOwnEntry(sEntry))
        return;
    if (!QFile::remove(sEntry))
        QUILLO_RAISE(QStringLiteral("Unable to remove ") + sEntry);
    const QString sFolder = ApplicationsFolder();
    const QStringList left =
        QDir(sFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    if (left == QStringList{QStringLiteral("mimeinfo.cache")}) {
        QFile::remove(sFolder + QStringLiteral("/mimeinfo.cache"));
        RemoveIfEmpty(sFolder);
    } else if (!left.isEmpty()) {
        RunTool(QStringLiteral("update-desktop-database"), {sFolder});
    } else {
        RemoveIfEmpty(sFolder);
    }
}

} // namespace DesktopFiles

namespace {
using namespace DesktopFiles;

// The program an entry's Exec line starts, resolved on the search path.
QString ExecProgram(const QString& sEntry) {
    for (const QString& line : QString::fromUtf8(Read(sEntry)).split(QLatin1Char('\n'))) {
        if (!line.startsWith(QLatin1String("Exec=")))
            continue;
        QString word = line.mid(5).trimmed().section(QLatin1Char(' '), 0, 0);
        if (word.size() > 1 && word.startsWith(QLatin1Char('"')) && word.endsWith(QLatin1Char('"')))
            word = word.mid(1, word.size() - 2);
        return QFileInfo(word).isAbsolute() ? word : QStandardPaths::findExecutable(word);
    }
    return QString();
}

bool SameFile(const QString& sA, const QString& sB) {
    const QString a = QFileInfo(sA).canonicalFilePath();
    return !a.isEmpty() && a == QFileInfo(sB).canonicalFilePath();
}
} // namespace

QString CvpMimePackagePath() {
    return MimeFolder() + QStringLiteral("/packages/quillocv.xml");
}

QString CvpDesktopEntryPath() {
    return ApplicationsFolder() + QLatin1Char('/') + CvpDesktopId();
}

QString MimeAppsListPath() {
    return ConfigHome() + QStringLiteral("/mimeapps.list");
}

QString CvpPreviousDefaultsPath() {
    return DataHome() + QStringLiteral("/quillocv/previous-defaults.list");
}

QString InstalledDesktopEntry(const QString& sProgram) {
    const QFileInfo program(sProgram);
    if (sProgram.isEmpty() || !program.isFile())
        return QString();
    const QString sEntry = QDir::cleanPath(
        program.absolutePath() + QStringLiteral("/../share/applications/") + InstalledDesktopId());
    if (!QFileInfo(sEntry).isFile() || Read(sEntry).contains(kDesktopMarker))
        return QString();
    // The desktop takes the first entry with the id along its data folders.
    for (const QString& folder :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QString candidate = folder + QStringLiteral("/applications/") + InstalledDesktopId();
        if (!QFileInfo::exists(candidate))
            continue;
        if (!SameFile(candidate, sEntry) || !SameFile(ExecProgram(sEntry), sProgram))
            return QString();
        return sEntry;
    }
    return QString();
}
