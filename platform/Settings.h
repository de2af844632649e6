// The per-user settings store: application, section, key, a string value each.
#pragma once

#include <QMap>
#include <QString>

#include <functional>

// The application name under which the program keeps every setting.
inline const QString& SettingsAppName() {
    static const QString name = QStringLiteral("QuilloCV");
    return name;
}

// Settings live in the user's INI file for sAppName (QSettings, user scope): section = group,
// key = key, every value a string.

// The stored value, or sDefault when the key is missing.
QString GetSetting(const QString& sAppName, const QString& sSection, const QString& sKey,
                   const QString& sDefault = QString());
// Stores the value; raises a Failure when the store cannot be written, for the caller's guard.
void SaveSetting(const QString& sAppName, const QString& sSection, const QString& sKey,
                 const QString& sSetting);
// Removes one key, or the whole section when sKey is empty; raises a Failure when the store
// cannot be written.
void DeleteSetting(const QString& sAppName, const QString& sSection,
                   const QString& sKey = QString());

// Re-reads the section's keys and values under the store's lock, lets change edit them, and
// stores the result before the lock is let go, so two running copies never lose each other's
// change. Keys that change removes stay in the store. Raises a Failure when the store cannot be
// read or written.
void UpdateSettingsSection(const QString& sAppName, const QString& sSection,
                           const std::function<void(QMap<QString, QString>&)>& change);
