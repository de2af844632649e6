// The per-user settings store over QSettings in INI format.
#include "platform/Settings.h"

#include "platform/ErrorHandling.h"
#include "platform/SafeSave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

namespace {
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
void ChangeSettings(const QString& sAppName, const QString& sWhat,
                    const std::function<void(QSettings&)>& change) {
    const QString sPath =
        QSettings(QSettings::IniFormat, QSettings::UserScope, sAppName).fileName();
    const auto fail = [&](const QString& sReason) {
        QUILLO_RAISE(sWhat + QStringLiteral(" ") + sPath +
                     (sReason.isEmpty() ? QString() : QStringLiteral(": ") + sReason));
    };
    if (!QDir().mkpath(QFileInfo(sPath).absolutePath()))
        fail(QString());
    QLockFile lock(sPath + QStringLiteral(".lock"));
    if (!lock.lock())
        fail(QStringLiteral("the settings are locked"));
    QSettings current(sPath, QSettings::IniFormat);
    if (current.status() != QSettings::NoError)
        fail(QString());
    QTemporaryDir scratchDir;
    if (!scratchDir.isValid())
        fail(scratchDir.errorString());
    const QString sScratch = scratchDir.filePath(QStringLiteral("settings.ini"));
    QByteArray bytes;
    {
        QSettings scratch(sScratch, QSettings::IniFormat);
        for (const QString& key : current.allKeys())
            scratch.setValue(key, current.value(key));
        change(scratch);
        // Nothing to store: the file stays as it is (and is not made when missing).
        if (SameKeys(current, scratch))
            return;
        scratch.sync();
        if (scratch.status() != QSettings::NoError)
            fail(QString());
        QSettings readBack(sScratch, QSettings::IniFormat);
        if (readBack.status() != QSettings::NoError || !SameKeys(scratch, readBack))
            fail(QStringLiteral("the settings could not be written whole"));
        QFile file(sScratch);
        if (file.exists() && !file.open(QIODevice::ReadOnly))
            fail(file.errorString());
        bytes = file.readAll();
    }
    const SaveOutcome saved = SaveWholeFile(sPath, bytes);
    if (!saved.ok)
        fail(saved.reason);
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
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, sAppName);
    settings.beginGroup(sSection);
    const QVariant value = settings.value(sKey);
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
