// The program's settings keys and their typed reads and writes.
#include "platform/Preferences.h"

#include "platform/Settings.h"

QString PreferenceKey::Read() const {
    return GetSetting(SettingsAppName(), Section(), Key(), QString::fromLatin1(fallback));
}

void PreferenceKey::Write(const QString& sValue) const {
    SaveSetting(SettingsAppName(), Section(), Key(), sValue);
}

bool PreferenceKey::IsOn() const {
    const QString sValue = Read();
    if (sValue.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (sValue.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    return QLatin1String(fallback) == QLatin1String("True");
}

const QString& Preferences::PageSetupKey() {
    static const QString key = QStringLiteral("Software\\Microsoft\\Internet Explorer\\PageSetup");
    return key;
}

const QString& Preferences::BrowserMainKey() {
    static const QString key = QStringLiteral("Software\\Microsoft\\Internet Explorer\\Main");
    return key;
}

bool Preferences::WordExportedBefore() {
    return kWordExportedBefore.IsOn();
}

void Preferences::SetWordExportedBefore() {
    if (!WordExportedBefore())
        kWordExportedBefore.Write(QStringLiteral("True"));
}

namespace {
const char* const kPlaceKeys[] = {"Left", "Top", "Width", "Height"};
} // namespace

std::optional<QRect> Preferences::WindowPlace() {
    int numbers[4] = {};
    for (int i = 0; i < 4; ++i) {
        const QString sValue = GetSetting(SettingsAppName(), QLatin1String(kWindowPlaceSection),
                                          QLatin1String(kPlaceKeys[i]));
        bool bNumber = false;
        numbers[i] = sValue.toInt(&bNumber);
        if (!bNumber)
            return std::nullopt;
    }
    return QRect(numbers[0], numbers[1], numbers[2], numbers[3]);
}

void Preferences::SetWindowPlace(const QRect& place) {
    const int numbers[4] = {place.x(), place.y(), place.width(), place.height()};
    UpdateSettingsSection(
        SettingsAppName(), QLatin1String(kWindowPlaceSection), [&](QMap<QString, QString>& values) {
            for (int i = 0; i < 4; ++i)
                values[QLatin1String(kPlaceKeys[i])] = QString::number(numbers[i]);
        });
}
