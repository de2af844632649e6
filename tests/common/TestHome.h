// A fresh temporary home per test: HOME, every XDG folder (the system's data and configuration
// folders too), TMPDIR and QSettings inside it.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class TestHome {
public:
    TestHome();
    ~TestHome();
    TestHome(const TestHome&) = delete;
    TestHome& operator=(const TestHome&) = delete;

    bool isValid() const { return m_dir.isValid(); }
    // The root of the temporary home (HOME).
    QString path() const { return m_dir.path(); }
    QString configDir() const;  // XDG_CONFIG_HOME, also the QSettings user-scope INI path
    QString dataDir() const;    // XDG_DATA_HOME (the local application-data folder)
    QString cacheDir() const;   // XDG_CACHE_HOME
    QString runtimeDir() const; // XDG_RUNTIME_DIR, mode 0700
    QString tmpDir() const;     // TMPDIR
    QString dataDirs() const;   // XDG_DATA_DIRS: one folder of the home, empty at first
    QString configDirs() const; // XDG_CONFIG_DIRS: one folder of the home, empty at first
    // The lines of Errors.log below dataDir(), without their CR LF; empty when there is none.
    QStringList errorLogLines() const;

private:
    void setVariable(const char* name, const QString& value);

    QTemporaryDir m_dir;
    // Each variable touched, with its old value (isNull: it was not set).
    QList<QPair<QByteArray, QByteArray>> m_saved;
    QString m_oldSettingsPath;
};
