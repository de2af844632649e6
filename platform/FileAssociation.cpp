// The .cvp file association over HKEY_CLASSES_ROOT and the desktop's MIME and application files.
#include "platform/FileAssociation.h"

#include "platform/CRegistry.h"
#include "platform/ErrorHandling.h"
#include "platform/Prompt.h"

#include "platform/SafeSave.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {
const char* const kNotifyModule = "File_Commands";
const char* const kNotifyProcedure = "NotifyAssociationChanged";
const char* const kCvpExtension = ".cvp";
const char* const kCvpFileType = "cvpfile";
const char* const kCvpDescription = "Quillo CV-Resume Project";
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
QString MimeFolder() {
    return DataHome() + QStringLiteral("/mime");
}
QString ApplicationsFolder() {
    return DataHome() + QStringLiteral("/applications");
}

// The program named by an open command: the program of the command Associate_File writes
// ("program" "%1", where the program may itself hold a quote), else the quoted first word, else
// the text up to the first blank.
QString CommandProgram(const QString& sCommand) {
    const QString command = sCommand.trimmed();
    static const QString openTail = QStringLiteral("\" \"%1\"");
    if (command.startsWith(QLatin1Char('"')) && command.endsWith(openTail) &&
        command.size() > openTail.size())
        return command.mid(1, command.size() - 1 - openTail.size());
    if (command.startsWith(QLatin1Char('"'))) {
        const int end = command.indexOf(QLatin1Char('"'), 1);
        return end < 0 ? QString() : command.mid(1, end - 1);
    }
    const int blank = command.indexOf(QLatin1Char(' '));
    return blank < 0 ? command : command.left(blank);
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

void WriteWhole(const QString& sPath, const QByteArray& bytes) {
    if (!QDir().mkpath(QFileInfo(sPath).path()))
        QUILLO_RAISE(QStringLiteral("Unable to create the folder of ") + sPath);
    const SaveOutcome saved = SaveWholeFile(sPath, bytes);
    if (!saved.ok)
        QUILLO_RAISE(QStringLiteral("Unable to write ") + sPath + QStringLiteral(": ") +
                     saved.reason);
}

QByteArray ReadWhole(const QString& sPath) {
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
        sDescription.isEmpty() ? QString::fromLatin1(kCvpDescription) : sDescription;
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<mime-info "
                          "xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                          "  <mime-type type=\"%1\">\n"
                          "    <comment>%2</comment>\n"
                          "    <sub-class-of type=\"application/xml\"/>\n"
                          "    <glob pattern=\"*%3\"/>\n"
                          "  </mime-type>\n"
                          "</mime-info>\n")
        .arg(CvpMimeType(), comment.toHtmlEscaped(), QString::fromLatin1(kCvpExtension))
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

// Takes the entry out of the user's mimeapps.list: the type's line loses the entry's id, and
// goes when nothing is left on it. Other lines stay as they are.
void RemoveDefaultEntry() {
    const QString sPath = MimeAppsListPath();
    if (!QFileInfo::exists(sPath))
        return;
    const QStringList lines = QString::fromUtf8(ReadWhole(sPath)).split(QLatin1Char('\n'));
    const QString prefix = CvpMimeType() + QLatin1Char('=');
    QStringList kept;
    bool bInAssociations = false;
    bool bChanged = false;
    for (const QString& line : lines) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1Char('['))) {
            bInAssociations = trimmed == QLatin1String("[Default Applications]") ||
                              trimmed == QLatin1String("[Added Associations]");
        } else if (bInAssociations && trimmed.startsWith(prefix)) {
            const QString value = trimmed.mid(prefix.size());
            QStringList ids = value.split(QLatin1Char(';'), Qt::SkipEmptyParts);
            if (ids.removeAll(CvpDesktopId()) > 0) {
                bChanged = true;
                if (ids.isEmpty())
                    continue;
                kept << prefix + ids.join(QLatin1Char(';')) +
                            (value.endsWith(QLatin1Char(';')) ? QStringLiteral(";") : QString());
                continue;
            }
        }
        kept << line;
    }
    if (bChanged)
        WriteWhole(sPath, kept.join(QLatin1Char('\n')).toUtf8());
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

QString Associate_File(const QString& sExtension, const QString& sExePath, const QString& sFileType,
                       const QString& sDescription, const QString& sIconPath,
                       RegistryStore* store) {
    RegistryStore& oStore = store ? *store : RegistryStore::Default();
    QString sResult;
    Guard("File_Commands", "Associate_File", [&] {
        // Each step creates a key (its path) or sets the default value of the key made last.
        enum Kind { Create, Set };
        struct Step {
            Kind kind;
            QString text;
            const char* message;
        };
        const QString shell = sFileType + QStringLiteral("\\shell");
        const QString open = shell + QStringLiteral("\\open");
        const QString command = open + QStringLiteral("\\command");
        const QString openCommand = QLatin1Char('"') + sExePath + QStringLiteral("\" \"%1\"");
        // clang-format off
        const Step steps[] = {
            {Create, sExtension, "Error creating file extension key. Please check you are not a Restricted User."},
            {Set, sFileType, "Error setting file extension. Please check you are not a Restricted User."},
            {Create, sFileType, "Error creating file description key. Please check you are not a Restricted User."},
            {Set, sDescription, "Error setting file description. Please check you are not a Restricted User."},
            {Create, sFileType + QStringLiteral("\\DefaultIcon"), "Error creating icon key. Please check you are not a Restricted User."},
            {Set, sIconPath, "Error setting icon path. Please check you are not a Restricted User."},
            {Create, shell, "Error creating shell key. Please check you are not a Restricted User."},
            {Create, open, "Error creating open key. Please check you are not a Restricted User."},
            {Create, command, "Error creating command key. Please check you are not a Restricted User."},
            {Set, openCommand, "Error setting command key. Please check you are not a Restricted User."},
        };
        // clang-format on
        HKEY hKey = 0;
        bool bOpen = false;
        for (const Step& step : steps) {
            long rc = ERROR_SUCCESS;
            if (step.kind == Create) {
                // The key made by the step before is closed before the next one is made.
                if (bOpen)
                    oStore.CloseKey(hKey);
                bOpen = false;
                rc = oStore.CreateKey(HKEY_CLASSES_ROOT, step.text, QString(), &hKey);
                bOpen = rc == ERROR_SUCCESS;
            } else {
                rc = oStore.SetValue(hKey, QString(), step.text);
            }
            if (rc != ERROR_SUCCESS) {
                Prompt::MsgBox(QString::fromLatin1(step.message));
                if (bOpen)
                    oStore.CloseKey(hKey);
                sResult = QString::number(rc);
                return;
            }
        }
        oStore.CloseKey(hKey);
        sResult = QStringLiteral("0");
    });
    return sResult;
}

QString AppExePath() {
    return QCoreApplication::applicationFilePath();
}

bool AssociateAppFiles(RegistryStore* store) {
    bool bResult = false;
    Guard("frmMain", "AssociateAppFiles", [&] {
        const QString exePath = AppExePath();
        const QString sResult = Associate_File(
            QString::fromLatin1(kCvpExtension), exePath, QString::fromLatin1(kCvpFileType),
            QString::fromLatin1(kCvpDescription), exePath + QStringLiteral(",0"), store);
        NotifyAssociationChanged(store);
        bResult = sResult == QLatin1String("0");
    });
    return bResult;
}

bool UnAssociateAppFiles(CRegistry& oReg) {
    bool bResult = false;
    Guard("frmMain", "UnAssociateAppFiles", [&] {
        bool bAll = true;
        // Leaves before their parents; every deletion is tried even after one failed.
        for (const char* path : {".cvp", "cvpfile/DefaultIcon", "cvpfile/shell/open/command",
                                 "cvpfile/shell/open", "cvpfile/shell", "cvpfile"}) {
            oReg.OpenKey(HKEY_CLASSES_ROOT, QString::fromLatin1(path), true);
            bAll = oReg.DeleteKey() && bAll;
        }
        NotifyAssociationChanged(oReg.Store());
        bResult = bAll;
    });
    return bResult;
}

void NotifyAssociationChanged(RegistryStore* store) {
    const RegistryStore& oStore = store ? *store : RegistryStore::Default();
    QString sFileType;
    QString sProgram;
    QString sDescription;
    Guard(kNotifyModule, kNotifyProcedure, [&] {
        sFileType = oStore.Value(HKEY_CLASSES_ROOT, QString::fromLatin1(kCvpExtension), QString());
        if (sFileType.isEmpty())
            return;
        sDescription = oStore.Value(HKEY_CLASSES_ROOT, sFileType, QString());
        sProgram = CommandProgram(oStore.Value(
            HKEY_CLASSES_ROOT, sFileType + QStringLiteral("\\shell\\open\\command"), QString()));
    });

    if (!sProgram.isEmpty()) {
        // Each step on its own: one that fails is logged and the rest still run.
        Guard(kNotifyModule, kNotifyProcedure,
              [&] { WriteWhole(CvpMimePackagePath(), MimePackage(sDescription)); });
        Guard(kNotifyModule, kNotifyProcedure,
              [&] { WriteWhole(CvpDesktopEntryPath(), DesktopEntry(sProgram, sDescription)); });
        Guard(kNotifyModule, kNotifyProcedure,
              [&] { RunTool(QStringLiteral("update-mime-database"), {MimeFolder()}); });
        Guard(kNotifyModule, kNotifyProcedure,
              [&] { RunTool(QStringLiteral("update-desktop-database"), {ApplicationsFolder()}); });
        Guard(kNotifyModule, kNotifyProcedure, [&] {
            RunTool(QStringLiteral("xdg-mime"),
                    {QStringLiteral("default"), CvpDesktopId(), CvpMimeType()});
        });
        return;
    }

    Guard(kNotifyModule, kNotifyProcedure, [&] {
        const QString sPackage = CvpMimePackagePath();
        if (!QFileInfo::exists(sPackage) || !ReadWhole(sPackage).contains(CvpMimeType().toUtf8()))
            return;
        if (!QFile::remove(sPackage))
            QUILLO_RAISE(QStringLiteral("Unable to remove ") + sPackage);
        RunTool(QStringLiteral("update-mime-database"), {MimeFolder()});
    });
    Guard(kNotifyModule, kNotifyProcedure, [&] {
        const QString sEntry = CvpDesktopEntryPath();
        if (!QFileInfo::exists(sEntry) || !ReadWhole(sEntry).contains(kDesktopMarker))
            return;
        if (!QFile::remove(sEntry))
            QUILLO_RAISE(QStringLiteral("Unable to remove ") + sEntry);
        RunTool(QStringLiteral("update-desktop-database"), {ApplicationsFolder()});
    });
    Guard(kNotifyModule, kNotifyProcedure, [&] { RemoveDefaultEntry(); });
}
