// The per-user settings store over QSettings in INI format.
#include "platform/Settings.h"

#include "platform/ErrorHandling.h"

#include <QSettings>
#include <QStringList>

namespace {
void RaiseOnFailure(QSettings& settings, const QString& sWhat) {
    settings.sync();
    if (settings.status() != QSettings::NoError)
        QUILLO_RAISE(sWhat + QStringLiteral(" ") + settings.fileName());
}
} // namespace

QString GetSetting(const QString& sAppName, const QString& sSection, const QString& sKey,
                   const QString& sDefault) {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, sAppName);
    settings.beginGroup(sSection);
    const QVariant value = settings.value(sKey);
    if (!value.isValid())
        return sDefault;
    // A hand-written "a, b" without quotes reads as a list; it is still one string.
    if (value.userType() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

void SaveSetting(const QString& sAppName, const QString& sSection, const QString& sKey,
                 const QString& sSetting) {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, sAppName);
    settings.beginGroup(sSection);
    settings.setValue(sKey, sSetting);
    settings.endGroup();
    RaiseOnFailure(settings, QStringLiteral("Unable to save the setting to"));
}

void DeleteSetting(const QString& sAppName, const QString& sSection, const QString& sKey) {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, sAppName);
    settings.beginGroup(sSection);
    if (sKey.isEmpty())
        settings.remove(QString()); // the whole group
    else
        settings.remove(sKey);
    settings.endGroup();
    RaiseOnFailure(settings, QStringLiteral("Unable to delete the setting from"));
}
