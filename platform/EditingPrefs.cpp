// The preferences of editing.
#include "platform/EditingPrefs.h"

#include "platform/Settings.h"

namespace EditingPrefs {
namespace {
bool IsOn(const QString& sKey) {
    return GetSetting(SettingsAppName(), Section(), sKey, QStringLiteral("True"))
               .compare(QLatin1String("False"), Qt::CaseInsensitive) != 0;
}
} // namespace

QString Section() {
    return QStringLiteral("Editing");
}
QString RecoveryKey() {
    return QStringLiteral("RecoveryCopies");
}
QString SpellCheckKey() {
    return QStringLiteral("CheckSpelling");
}
bool RecoveryCopies() {
    return IsOn(RecoveryKey());
}
bool CheckSpelling() {
    return IsOn(SpellCheckKey());
}
} // namespace EditingPrefs
