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
    const Result saved = SaveWholeFile(sPath, bytes);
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
                          "    <generic-icon name=\"x-office-document\"/>\n"
                          "    <icon name=\"application-x-quillo-cv-project\"/>\n"
                          "    <glob pattern=\"*%3\"/>\n"
                          "    <magic priority=\"50\">\n"
                          "      <match type=\"string\" value=\"&lt;cv version\" "
                          "offset=\"0:256\"/>\n"
                          "    </magic>\n"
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

// A key file (mimeapps.list, the association's record of it) as its lines; groups and keys are
// found as the desktop's tools write them, every other line is kept as it stands.
class KeyFileLines {
public:
    explicit KeyFileLines(const QByteArray& text) {
        if (!text.isEmpty())
            m_lines = QString::fromUtf8(text).split(QLatin1Char('\n'));
        if (!m_lines.isEmpty() && m_lines.constLast().isEmpty())
            m_lines.removeLast();
    }
    QByteArray text() const {
        return m_lines.isEmpty() ? QByteArray()
                                 : (m_lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
    }
    bool isBlank() const {
        for (const QString& line : m_lines)
            if (!line.trimmed().isEmpty())
                return false;
        return true;
    }
    // The key's value in the group; null when the key is not there.
    QString value(const QString& sGroup, const QString& sKey) const {
        const int index = find(sGroup, sKey);
        return index < 0 ? QString() : keyValue(index, sKey);
    }
    // Sets the key (a null value removes it); a group left without keys goes with it.
    void setValue(const QString& sGroup, const QString& sKey, const QString& sValue) {
        const int index = find(sGroup, sKey);
        const QString line = sKey + QLatin1Char('=') + sValue;
        if (!sValue.isNull() && index >= 0) {
            m_lines[index] = line;
        } else if (!sValue.isNull()) {
            int header = groupHeader(sGroup);
            if (header < 0) {
                if (!m_lines.isEmpty() && !m_lines.constLast().trimmed().isEmpty())
                    m_lines << QString();
                m_lines << QLatin1Char('[') + sGroup + QLatin1Char(']');
                header = int(m_lines.size()) - 1;
            }
            m_lines.insert(header + 1, line);
        } else if (index >= 0) {
            m_lines.removeAt(index);
            dropIfEmpty(sGroup);
        }
    }

private:
    static bool isHeader(const QString& line) {
        return line.trimmed().startsWith(QLatin1Char('['));
    }
    int groupHeader(const QString& sGroup) const {
        const QString header = QLatin1Char('[') + sGroup + QLatin1Char(']');
        for (int i = 0; i < m_lines.size(); ++i)
            if (m_lines.at(i).trimmed() == header)
                return i;
        return -1;
    }
    // The end of the group starting at header: the next header, or the end of the file.
    int groupEnd(int header) const {
        int i = header + 1;
        while (i < m_lines.size() && !isHeader(m_lines.at(i)))
            ++i;
        return i;
    }
    int find(const QString& sGroup, const QString& sKey) const {
        const int header = groupHeader(sGroup);
        if (header < 0)
            return -1;
        for (int i = header + 1; i < groupEnd(header); ++i)
            if (!keyValue(i, sKey).isNull())
                return i;
        return -1;
    }
    QString keyValue(int index, const QString& sKey) const {
        const QString line = m_lines.at(index).trimmed();
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals < 0 || line.left(equals).trimmed() != sKey)
            return QString();
        const QString value = line.mid(equals + 1).trimmed();
        return value.isNull() ? QStringLiteral("") : value;
    }
    void dropIfEmpty(const QString& sGroup) {
        const int header = groupHeader(sGroup);
        if (header < 0)
            return;
        const int end = groupEnd(header);
        for (int i = header + 1; i < end; ++i)
            if (!m_lines.at(i).trimmed().isEmpty())
                return;
        // The blank lines that parted it from the group before go too.
        int first = header;
        while (first > 0 && m_lines.at(first - 1).trimmed().isEmpty())
            --first;
        m_lines.erase(m_lines.begin() + first, m_lines.begin() + end);
        if (first == 0)
            while (!m_lines.isEmpty() && m_lines.constFirst().trimmed().isEmpty())
                m_lines.removeFirst();
    }

    QStringList m_lines;
};

const char* const kDefaultGroup = "Default Applications";
const char* const kAddedGroup = "Added Associations";

QStringList ListGroups() {
    return {QString::fromLatin1(kDefaultGroup), QString::fromLatin1(kAddedGroup)};
}

// The ids the association may have made the type's default.
bool IsOwnId(const QString& sId) {
    return sId == CvpDesktopId() || sId == InstalledDesktopId();
}

bool HoldsOwnId(const QString& sValue) {
    for (const QString& id : sValue.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (IsOwnId(id.trimmed()))
            return true;
    return false;
}

// A list of ids without the ones named; null when none is left.
QString WithoutIds(const QString& sValue, const QStringList& drop) {
    QStringList ids = sValue.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& id : drop)
        ids.removeAll(id);
    if (ids.isEmpty())
        return QString();
    return ids.join(QLatin1Char(';')) +
           (sValue.endsWith(QLatin1Char(';')) ? QStringLiteral(";") : QString());
}

QString LegacyEntryPath();

// An earlier version of the association wrote its entry under the installed entry's id; while
// that entry is there, the id in the user's lines is the association's, not the user's.
QStringList AssociationIds() {
    const QString sLegacy = LegacyEntryPath();
    if (QFileInfo::exists(sLegacy) && ReadWhole(sLegacy).contains(kDesktopMarker))
        return {CvpDesktopId(), InstalledDesktopId()};
    return {CvpDesktopId()};
}

void WriteOrRemove(const QString& sPath, const KeyFileLines& lines) {
    if (!lines.isBlank()) {
        WriteWhole(sPath, lines.text());
    } else if (QFileInfo::exists(sPath) && !QFile::remove(sPath)) {
        QUILLO_RAISE(QStringLiteral("Unable to remove ") + sPath);
    }
}

// Removes a folder the association made once nothing is left in it.
void RemoveIfEmpty(const QString& sFolder) {
    QDir dir(sFolder);
    if (dir.exists() &&
        dir.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        dir.rmdir(sFolder);
}

// Before the association makes itself the default, the user's own lines for the type are noted
// once, so that taking it away puts them back.
void RememberUserDefaults() {
    const QString sRecord = CvpPreviousDefaultsPath();
    if (QFileInfo::exists(sRecord))
        return;
    const KeyFileLines list(ReadWhole(MimeAppsListPath()));
    KeyFileLines record(QByteArray{});
    const QStringList ownIds = AssociationIds();
    for (const QString& group : ListGroups()) {
        // A default the association set before is not the user's.
        const QString value = WithoutIds(list.value(group, CvpMimeType()), ownIds);
        if (!value.isNull())
            record.setValue(group, CvpMimeType(), value);
    }
    // Written even when empty of values: its presence says the user had no line of their own.
    WriteWhole(sRecord, record.isBlank() ? QByteArray("# no earlier defaults\n") : record.text());
}

// Puts the user's lines for the type back where they still name the association; lines the user
// changed since are left alone. Without a record only the association's ids are taken out.
void RestoreUserDefaults() {
    const QString sRecord = CvpPreviousDefaultsPath();
    const bool bRecord = QFileInfo::exists(sRecord);
    const KeyFileLines record(ReadWhole(sRecord));
    const QString sList = MimeAppsListPath();
    if (QFileInfo::exists(sList)) {
        KeyFileLines list(ReadWhole(sList));
        const QStringList ownIds = AssociationIds();
        bool bChanged = false;
        for (const QString& group : ListGroups()) {
            const QString value = list.value(group, CvpMimeType());
            if (value.isNull() || !HoldsOwnId(value))
                continue;
            const QString restored =
                bRecord ? record.value(group, CvpMimeType()) : WithoutIds(value, ownIds);
            if (restored == value)
                continue;
            list.setValue(group, CvpMimeType(), restored);
            bChanged = true;
        }
        if (bChanged)
            WriteOrRemove(sList, list);
    }
    if (bRecord && !QFile::remove(sRecord))
        QUILLO_RAISE(QStringLiteral("Unable to remove ") + sRecord);
    RemoveIfEmpty(QFileInfo(sRecord).path());
}

// Takes the MIME package out of the user's database. When it was the only package, the files
// update-mime-database made from it go too instead of an empty database being left behind.
void RemoveMimePackage() {
    const QString sPackage = CvpMimePackagePath();
    if (!QFileInfo::exists(sPackage) || !ReadWhole(sPackage).contains(CvpMimeType().toUtf8()))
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

// Takes a desktop entry the association wrote out of the user's applications folder; the
// folder's cache goes with the last entry.
void RemoveOwnEntry(const QString& sEntry) {
    if (!QFileInfo::exists(sEntry) || !ReadWhole(sEntry).contains(kDesktopMarker))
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

// Where an earlier version of the association wrote its entry: under the installed entry's id,
// which hid the installed program from the menus.
QString LegacyEntryPath() {
    return ApplicationsFolder() + QLatin1Char('/') + InstalledDesktopId();
}

// The program an entry's Exec line starts, resolved on the search path.
QString ExecProgram(const QString& sEntry) {
    for (const QString& line : QString::fromUtf8(ReadWhole(sEntry)).split(QLatin1Char('\n'))) {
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

QString CvpPreviousDefaultsPath() {
    return DataHome() + QStringLiteral("/quillocv/previous-defaults.list");
}

QString InstalledDesktopEntry(const QString& sProgram) {
    const QFileInfo program(sProgram);
    if (sProgram.isEmpty() || !program.isFile())
        return QString();
    const QString sEntry = QDir::cleanPath(
        program.absolutePath() + QStringLiteral("/../share/applications/") + InstalledDesktopId());
    if (!QFileInfo(sEntry).isFile() || ReadWhole(sEntry).contains(kDesktopMarker))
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
        Guard(kNotifyModule, kNotifyProcedure, [&] { RememberUserDefaults(); });
        Guard(kNotifyModule, kNotifyProcedure, [&] { RemoveOwnEntry(LegacyEntryPath()); });
        Guard(kNotifyModule, kNotifyProcedure,
              [&] { WriteWhole(CvpMimePackagePath(), MimePackage(sDescription)); });
        QString sDefaultId = CvpDesktopId();
        Guard(kNotifyModule, kNotifyProcedure, [&] {
            if (!InstalledDesktopEntry(sProgram).isEmpty()) {
                sDefaultId = InstalledDesktopId();
                RemoveOwnEntry(CvpDesktopEntryPath());
            } else {
                WriteWhole(CvpDesktopEntryPath(), DesktopEntry(sProgram, sDescription));
            }
        });
        Guard(kNotifyModule, kNotifyProcedure,
              [&] { RunTool(QStringLiteral("update-mime-database"), {MimeFolder()}); });
        if (sDefaultId == CvpDesktopId())
            Guard(kNotifyModule, kNotifyProcedure, [&] {
                RunTool(QStringLiteral("update-desktop-database"), {ApplicationsFolder()});
            });
        Guard(kNotifyModule, kNotifyProcedure, [&] {
            RunTool(QStringLiteral("xdg-mime"),
                    {QStringLiteral("default"), sDefaultId, CvpMimeType()});
        });
        return;
    }

    // The user's lines first: which ids are the association's depends on its entries.
    Guard(kNotifyModule, kNotifyProcedure, [&] { RestoreUserDefaults(); });
    Guard(kNotifyModule, kNotifyProcedure, [&] { RemoveMimePackage(); });
    Guard(kNotifyModule, kNotifyProcedure, [&] { RemoveOwnEntry(CvpDesktopEntryPath()); });
    Guard(kNotifyModule, kNotifyProcedure, [&] { RemoveOwnEntry(LegacyEntryPath()); });
}
