// A fresh temporary home for one test.
#include "tests/common/TestHome.h"

#include "platform/ErrorHandling.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

namespace {
// Where QSettings looks for user INI files when nobody changed it.
QString DefaultSettingsPath() {
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    if (!config.isEmpty())
        return QString::fromLocal8Bit(config);
    return QDir::homePath() + QStringLiteral("/.config");
}
} // namespace

TestHome::TestHome() {
    // Made while the old TMPDIR still holds, so the home itself is not inside itself.
    if (!m_dir.isValid())
        return;
    const QString root = m_dir.path();
    QDir dir(root);
    for (const char* sub : {"config", "data", "cache", "runtime", "tmp", "share", "etc-xdg"})
        dir.mkpath(QString::fromLatin1(sub));
    QFile::setPermissions(runtimeDir(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    m_oldSettingsPath = DefaultSettingsPath();
    setVariable("HOME", root);
    setVariable("XDG_CONFIG_HOME", configDir());
    setVariable("XDG_DATA_HOME", dataDir());
    setVariable("XDG_CACHE_HOME", cacheDir());
    // The system's data and configuration folders too: nothing installed on the machine (a
    // menu entry of the program, another default for a type) is read, nothing there written.
    setVariable("XDG_DATA_DIRS", dataDirs());
    setVariable("XDG_CONFIG_DIRS", configDirs());
    setVariable("XDG_RUNTIME_DIR", runtimeDir());
    setVariable("TMPDIR", tmpDir());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, configDir());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, configDir());
}

TestHome::~TestHome() {
    // Restored in reverse order, so a variable set twice ends at its first old value.
    for (auto it = m_saved.crbegin(); it != m_saved.crend(); ++it) {
        if (it->second.isNull())
            qunsetenv(it->first.constData());
        else
            qputenv(it->first.constData(), it->second);
    }
    if (!m_oldSettingsPath.isEmpty()) {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_oldSettingsPath);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_oldSettingsPath);
    }
}

QString TestHome::configDir() const {
    return m_dir.path() + QStringLiteral("/config");
}
QString TestHome::dataDir() const {
    return m_dir.path() + QStringLiteral("/data");
}
QString TestHome::cacheDir() const {
    return m_dir.path() + QStringLiteral("/cache");
}
QString TestHome::runtimeDir() const {
    return m_dir.path() + QStringLiteral("/runtime");
}
QString TestHome::dataDirs() const {
    return m_dir.path() + QStringLiteral("/share");
}
QString TestHome::configDirs() const {
    return m_dir.path() + QStringLiteral("/etc-xdg");
}
QString TestHome::tmpDir() const {
    return m_dir.path() + QStringLiteral("/tmp");
}

void TestHome::setVariable(const char* name, const QString& value) {
    QByteArray old;
    if (qEnvironmentVariableIsSet(name)) {
        old = qgetenv(name);
        if (old.isNull())
            old = QByteArray(""); // set but empty: keep it distinct from unset
    }
    m_saved.append({QByteArray(name), old});
    qputenv(name, value.toLocal8Bit());
}

QStringList TestHome::errorLogLines() const {
    QFile file(ErrorLogPath());
    if (!file.open(QIODevice::ReadOnly))
        return QStringList();
    QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
