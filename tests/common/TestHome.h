// A fresh temporary home for one test: HOME, the XDG folders, TMPDIR and QSettings all point inside
// it.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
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

private:
    void setVariable(const char* name, const QString& value);

    QTemporaryDir m_dir;
    // Each variable touched, with its old value (isNull: it was not set).
    QList<QPair<QByteArray, QByteArray>> m_saved;
    QString m_oldSettingsPath;
};
