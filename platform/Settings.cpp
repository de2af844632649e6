// The per-user settings store over QSettings in INI format.
#include "platform/Settings.h"

#include "platform/ErrorHandling.h"
#include "platform/Prompt.h"
#include "platform/RegularFile.h"
#include "platform/SafeSave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QMutex>
#include <QSet>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <QCoreApplication>
#include <functional>
#include <optional>

namespace {
// The texts of this file, in the user's language.
struct SettingsFileTexts {
    Q_DECLARE_TR_FUNCTIONS(Settings)
};
} // namespace

namespace {
const char* const kModule = "Settings";
// Far more than any settings file of the program holds.
constexpr qint64 kMaxSettingsBytes = 1024 * 1024;

using KeyValues = QMap<QString, QVariant>;

// The settings of each file that could not be stored: every key as the program sees it, kept
// for the rest of the run. The file itself is left as it was.
struct UnsavedSettings {
    QMutex mutex;
    QHash<QString, KeyValues> values;
    QSet<QString> told; // the files whose failure the user has been told of
};

UnsavedSettings& Unsaved() {
    static UnsavedSettings unsaved;
    return unsaved;
}

bool InMemory(const QString& sPath, KeyValues* pValues) {
    UnsavedSettings& unsaved = Unsaved();
    QMutexLocker locker(&unsaved.mutex);
    const auto it = unsaved.values.constFind(sPath);
    if (it == unsaved.values.constEnd())
        return false;
    *pValues = *it;
    return true;
}

KeyValues AllValues(const QSettings& settings) {
    KeyValues values;
    for (const QString& key : settings.allKeys())
        values.insert(key, settings.value(key));
    return values;
}

// The user's INI file for sAppName. QSettings reads a file as it is made, so the path is found
// through a name that has no file: the real one may be a FIFO that would hang the read.
QString SettingsFilePath(const QString& sAppName) {
    const QString sProbe =
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("QuilloCV path probe"))
            .fileName();
    return QFileInfo(sProbe).path() + QLatin1Char('/') + sAppName + QStringLiteral(".ini");
}

// The values with change made to them, without the file.
KeyValues Applied(const KeyValues& values, const std::function<void(QSettings&)>& change) {
    QTemporaryDir scratchDir;
    QSettings scratch(scratchDir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        scratch.setValue(it.key(), it.value());
    change(scratch);
    return AllValues(scratch);
}

// The file QSettings would read, when it may be read: a FIFO or device there would hang it, a
// huge file would fill the memory. Anything else is set aside with one log line.
bool SettingsFileReadable(const QString& sPath) {
    const QString sWhyNot = WhyNotReadable(sPath, kMaxSettingsBytes);
    if (sWhyNot.isEmpty())
        return true;
    LogSetAside(kModule, "GetSetting", sPath, sWhyNot);
    return false;
}

// A failed save keeps the settings in memory; the first failure of a file in the run is told
// and raised for the caller's guard to log, later ones are quiet.
void KeepUnsaved(const QString& sPath, const KeyValues& values, const QString& sWhat,
                 const QString& sReason, bool bLogged) {
    UnsavedSettings& unsaved = Unsaved();
    bool bFirst = false;
    {
        QMutexLocker locker(&unsaved.mutex);
        unsaved.values.insert(sPath, values);
        bFirst = !unsaved.told.contains(sPath);
        unsaved.told.insert(sPath);
    }
    if (!bFirst)
        return;
    const QString sWhy =
        sReason.isEmpty() ? SettingsFileTexts::tr("it cannot be written") : sReason;
    Prompt::MsgBox(SettingsTexts::CannotSave(sPath, sWhy), Prompt::OKOnly);
    if (!bLogged)
        QUILLO_RAISE(sWhat + QStringLiteral(" ") + sPath + QStringLiteral(": ") + sWhy);
}

bool SameKeys(const QSettings& a, const QSettings& b) {
    const QStringList keys = a.allKeys();
    if (keys != b.allKeys())
        return false;
    for (const QString& key : keys)
        if (a.value(key) != b.value(key))
            return false;
    return true;
}

// QSettings writes its file through a buffered QSaveFile whose failed flush still replaces the
// file (a full disk empties it), so the INI text is made in a scratch copy, read back to check it
// is whole, and only then put in place by the checked writer. The lock is the one QSettings uses.
// Settings that cannot be stored are kept in memory for the rest of the run.
void ChangeSettings(const QString& sAppName, const QString& sWhat,
                    const std::function<void(QSettings&)>& change) {
    const QString sPath = SettingsFilePath(sAppName);
    KeyValues before;
    const bool bInMemory = InMemory(sPath, &before);
    KeyValues after;
    bool bAfterKnown = false;
    bool bReadable = true;
    QString sReason;
    const auto keep = [&](const QString& sWhy) {
        sReason = sWhy;
        return false;
    };
    // True when the file holds the change (or nothing changed); after is what the program sees.
    const auto store = [&]() -> bool {
        if (!QDir().mkpath(QFileInfo(sPath).absolutePath()))
            return keep(SettingsFileTexts::tr("its folder cannot be made"));
        const QString sWhyNot = WhyNotReplaceable(sPath);
        bReadable = SettingsFileReadable(sPath);
        QLockFile lock(sPath + QStringLiteral(".lock"));
        if (sWhyNot.isEmpty() && bReadable && !lock.lock())
            return keep(SettingsFileTexts::tr("the settings are locked"));
        std::optional<QSettings> current;
        if (bReadable && !bInMemory) {
            current.emplace(sPath, QSettings::IniFormat);
            if (current->status() != QSettings::NoError)
                return keep(SettingsFileTexts::tr("it cannot be read"));
            before = AllValues(*current);
        }
        QTemporaryDir scratchDir;
        if (!scratchDir.isValid())
            return keep(scratchDir.errorString());
        const QString sScratch = scratchDir.filePath(QStringLiteral("settings.ini"));
        QByteArray bytes;
        {
            QSettings scratch(sScratch, QSettings::IniFormat);
            for (auto it = before.cbegin(); it != before.cend(); ++it)
                scratch.setValue(it.key(), it.value());
            change(scratch);
            after = AllValues(scratch);
            bAfterKnown = true;
            // Nothing to store: the file stays as it is (and is not made when missing).
            if (after == before && !bInMemory)
                return true;
            if (!sWhyNot.isEmpty())
                return keep(sWhyNot);
            if (!bReadable)
                return keep(WhyNotReadable(sPath, kMaxSettingsBytes));
            scratch.sync();
            if (scratch.status() != QSettings::NoError)
                return keep(QString());
            QSettings readBack(sScratch, QSettings::IniFormat);
            if (readBack.status() != QSettings::NoError || !SameKeys(scratch, readBack))
                return keep(SettingsFileTexts::tr("the settings could not be written whole"));
            QFile file(sScratch);
            if (file.exists() && !file.open(QIODevice::ReadOnly))
                return keep(file.errorString());
            bytes = file.readAll();
        }
        const Result saved = SaveWholeFile(sPath, bytes);
        return saved.ok || keep(saved.reason);
    };
    if (store()) {
        // The file holds every setting again: nothing is kept aside any more.
        UnsavedSettings& unsaved = Unsaved();
        QMutexLocker locker(&unsaved.mutex);
        unsaved.values.remove(sPath);
        return;
    }
    if (!bAfterKnown)
        after = Applied(before, change);
    KeepUnsaved(sPath, after, sWhat, sReason, !bReadable);
}
// A hand-written "a, b" without quotes reads as a list; it is still one string.
QString SettingText(const QVariant& value) {
    if (value.userType() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}
} // namespace

QString GetSetting(const QString& sAppName, const QString& sSection, const QString& sKey,
                   const QString& sDefault) {
    const QString sPath = SettingsFilePath(sAppName);
    KeyValues values;
    QVariant value;
    if (InMemory(sPath, &values)) {
        value = values.value(sSection + QLatin1Char('/') + sKey);
    } else if (SettingsFileReadable(sPath)) {
        QSettings settings(QSettings::IniFormat, QSettings::UserScope, sAppName);
        settings.beginGroup(sSection);
        value = settings.value(sKey);
    }
    if (!value.isValid())
        return sDefault;
    return SettingText(value);
}

void SaveSetting(const QString& sAppName, const QString& sSection, const QString& sKey,
                 const QString& sSetting) {
    ChangeSettings(sAppName, QStringLiteral("Unable to save the setting to"),
                   [&](QSettings& settings) {
                       settings.beginGroup(sSection);
                       settings.setValue(sKey, sSetting);
                       settings.endGroup();
                   });
}

void DeleteSetting(const QString& sAppName, const QString& sSection, const QString& sKey) {
    ChangeSettings(sAppName, QStringLiteral("Unable to delete the setting from"),
                   [&](QSettings& settings) {
                       settings.beginGroup(sSection);
                       if (sKey.isEmpty())
                           settings.remove(QString()); // the whole group
                       else
                           settings.remove(sKey);
                       settings.endGroup();
                   });
}

void UpdateSettingsSection(const QString& sAppName, const QString& sSection,
                           const std::function<void(QMap<QString, QString>&)>& change) {
    ChangeSettings(sAppName, QStringLiteral("Unable to save the setting to"),
                   [&](QSettings& settings) {
                       settings.beginGroup(sSection);
                       QMap<QString, QString> values;
                       for (const QString& sKey : settings.childKeys())
                           values.insert(sKey, SettingText(settings.value(sKey)));
                       change(values);
                       for (auto it = values.cbegin(); it != values.cend(); ++it)
                           settings.setValue(it.key(), it.value());
                       settings.endGroup();
                   });
}
