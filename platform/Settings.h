// The per-user settings store: application, section, key, a string value each.
#pragma once

#include <QCoreApplication>
#include <QMap>
#include <QString>

#include <functional>

// The application name under which the program keeps every setting.
inline const QString& SettingsAppName() {
    static const QString name = QStringLiteral("QuilloCV");
    return name;
}

// The texts the settings store shows.
namespace SettingsTexts {
inline QString CannotSave(const QString& sPath, const QString& sReason) {
    return QCoreApplication::translate(
               "Settings", "Your settings cannot be saved to %1: %2. Changes to them are kept only "
                           "until the program ends.")
        .arg(sPath, sReason);
}
} // namespace SettingsTexts

// Settings live in the user's INI file for sAppName (QSettings, user scope): section = group,
// key = key, every value a string.

// The stored value, or sDefault when the key is missing.
QString GetSetting(const QString& sAppName, const QString& sSection, const QString& sKey,
                   const QString& sDefault = QString());
// A settings file that is not a regular file of this user (or a link to one) is never read or
// replaced. Settings that cannot be stored are kept in memory for the rest of the run and read
// from there; the first such failure of a run is told (SettingsTexts::CannotSave) and raised as a
// Failure for the caller's guard to log, later ones are quiet.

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
