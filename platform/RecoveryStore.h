// Recovery copies of unsaved changes: one file per running window in the user's data folder,
// each guarded by a lock that its window holds while it runs.
#pragma once

#include "platform/SafeSave.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>

class QLockFile;

class RecoveryStore {
public:
    // A copy that a window no longer running left behind. Its lock is held by this process while
    // the object lives, so no other start takes the same copy meanwhile.
    struct LeftCopy {
        QString sCopyPath;
        QString sProjectPath; // "" for a project that was never saved
        QByteArray xml;
        std::shared_ptr<QLockFile> lock;
    };

    // The copies of this process live in sFolder (made with mode 0700 when first written).
    explicit RecoveryStore(const QString& sFolder = DefaultFolder());
    ~RecoveryStore();
    RecoveryStore(const RecoveryStore&) = delete;
    RecoveryStore& operator=(const RecoveryStore&) = delete;

    // "<local app data>/Halvern Software/Quillo CV-Resume/recovery".
    static QString DefaultFolder();

    // Writes the copy whole (the old one stays until the new one is on disk).
    SaveOutcome Write(const QString& sProjectPath, const QByteArray& xml);
    // Removes this window's copy, if it has one.
    void Discard();
    QString CopyPath() const { return m_sCopyPath; }
    bool HasCopy() const;

    // The readable copies whose windows have ended, oldest first; this window's own is never one.
    QList<LeftCopy> TakeLeft() const;
    // Removes a copy that was recovered or declined, with its lock.
    static void Remove(LeftCopy& copy);

    // The bytes of a copy and back: a header line, the project's path, then the document.
    static QByteArray Encode(const QString& sProjectPath, const QByteArray& xml);
    static bool Decode(const QByteArray& bytes, QString* pProjectPath, QByteArray* pXml);

private:
    // Takes this window's slot: the folder, a name of its own and the lock on it.
    bool Claim(QString* pReason);

    QString m_sFolder;
    QString m_sCopyPath;
    std::unique_ptr<QLockFile> m_lock;
};
