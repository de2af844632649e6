// The .cvp file association's rules: its registry keys, and which desktop files follow them.
#include "shell/FileAssociation.h"

#include "platform/CRegistry.h"
#include "platform/DesktopFiles.h"
#include "platform/ErrorHandling.h"
#include "platform/KeyFile.h"
#include "platform/Prompt.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

using namespace DesktopFiles;

namespace {
const char* const kNotifyModule = "File_Commands";
const char* const kNotifyProcedure = "NotifyAssociationChanged";
const char* const kCvpFileType = "cvpfile";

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

// An earlier version of the association wrote its entry under the installed entry's id; while
// that entry is there, the id in the user's lines is the association's, not the user's.
QStringList AssociationIds() {
    const QString sLegacy = LegacyEntryPath();
    if (IsOwnEntry(sLegacy))
        return {CvpDesktopId(), InstalledDesktopId()};
    return {CvpDesktopId()};
}

// Before the association makes itself the default, the user's own lines for the type are noted
// once, so that taking it away puts them back.
void RememberUserDefaults() {
    const QString sRecord = CvpPreviousDefaultsPath();
    if (QFileInfo::exists(sRecord))
        return;
    const KeyFileLines list(Read(MimeAppsListPath()));
    KeyFileLines record(QByteArray{});
    const QStringList ownIds = AssociationIds();
    for (const QString& group : ListGroups()) {
        // A default the association set before is not the user's.
        const QString value = WithoutIds(list.value(group, CvpMimeType()), ownIds);
        if (!value.isNull())
            record.setValue(group, CvpMimeType(), value);
    }
    // Written even when empty of values: its presence says the user had no line of their own.
    Write(sRecord, record.isBlank() ? QByteArray("# no earlier defaults\n") : record.text());
}

// Puts the user's lines for the type back where they still name the association; lines the user
// changed since are left alone. Without a record only the association's ids are taken out.
void RestoreUserDefaults() {
    const QString sRecord = CvpPreviousDefaultsPath();
    const bool bRecord = QFileInfo::exists(sRecord);
    const KeyFileLines record(Read(sRecord));
    const QString sList = MimeAppsListPath();
    if (QFileInfo::exists(sList)) {
        KeyFileLines list(Read(sList));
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

} // namespace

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
            {Create, sExtension, QT_TRANSLATE_NOOP("FileAssociation", "Error creating file extension key. Please check you are not a Restricted User.")},
            {Set, sFileType, QT_TRANSLATE_NOOP("FileAssociation", "Error setting file extension. Please check you are not a Restricted User.")},
            {Create, sFileType, QT_TRANSLATE_NOOP("FileAssociation", "Error creating file description key. Please check you are not a Restricted User.")},
            {Set, sDescription, QT_TRANSLATE_NOOP("FileAssociation", "Error setting file description. Please check you are not a Restricted User.")},
            {Create, sFileType + QStringLiteral("\\DefaultIcon"), QT_TRANSLATE_NOOP("FileAssociation", "Error creating icon key. Please check you are not a Restricted User.")},
            {Set, sIconPath, QT_TRANSLATE_NOOP("FileAssociation", "Error setting icon path. Please check you are not a Restricted User.")},
            {Create, shell, QT_TRANSLATE_NOOP("FileAssociation", "Error creating shell key. Please check you are not a Restricted User.")},
            {Create, open, QT_TRANSLATE_NOOP("FileAssociation", "Error creating open key. Please check you are not a Restricted User.")},
            {Create, command, QT_TRANSLATE_NOOP("FileAssociation", "Error creating command key. Please check you are not a Restricted User.")},
            {Set, openCommand, QT_TRANSLATE_NOOP("FileAssociation", "Error setting command key. Please check you are not a Restricted User.")},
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
                Prompt::MsgBox(QCoreApplication::translate("FileAssociation", step.message));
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
            QString::fromLatin1(CvpExtension()), exePath, QString::fromLatin1(kCvpFileType),
            QString::fromLatin1(CvpDescription()), exePath + QStringLiteral(",0"), store);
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
        sFileType = oStore.Value(HKEY_CLASSES_ROOT, QString::fromLatin1(CvpExtension()), QString());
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
              [&] { Write(CvpMimePackagePath(), MimePackage(sDescription)); });
        QString sDefaultId = CvpDesktopId();
        Guard(kNotifyModule, kNotifyProcedure, [&] {
            if (!InstalledDesktopEntry(sProgram).isEmpty()) {
                sDefaultId = InstalledDesktopId();
                RemoveOwnEntry(CvpDesktopEntryPath());
            } else {
                Write(CvpDesktopEntryPath(), DesktopEntry(sProgram, sDescription));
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
