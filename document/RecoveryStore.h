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
        // The project file's stamp when the changes began, as the window wrote it ("" unknown).
        QByteArray stamp;
        QByteArray xml;
        std::shared_ptr<QLockFile> lock;
    };
    // A copy of this user's that could not be read, renamed so that no later start reads it.
    struct SetAside {
        QString sProjectPath; // "" when not even the path could be read
        QString sKeptAs;
    };
    struct Found {
        QList<LeftCopy> copies; // oldest first
        QList<SetAside> setAside;
    };

    // The copies of this process live in sFolder (made with mode 0700 when first written).
    explicit RecoveryStore(const QString& sFolder = DefaultFolder());
    ~RecoveryStore();
    RecoveryStore(const RecoveryStore&) = delete;
    RecoveryStore& operator=(const RecoveryStore&) = delete;

    // "<local app data>/Halvern Software/Quillo CV-Resume/recovery".
    static QString DefaultFolder();
    // The largest copy read back; anything bigger is no copy of a CV.
    static constexpr qint64 kMaxCopyBytes = 64 * 1024 * 1024;

    // Writes the copy whole (the old one stays until the new one is on disk).
    Result Write(const QString& sProjectPath, const QByteArray& xml,
                 const QByteArray& stamp = QByteArray());
    // Removes this window's copy, if it has one.
    void Discard();
    QString CopyPath() const { return m_sCopyPath; }
    bool HasCopy() const;

    // The copies whose windows have ended; this window's own is never one. Only this user's
    // own regular files that others cannot write and that name a project file (or none) are
    // taken; a copy that cannot be read is set aside once; a copy whose last write was cut short
    // before its rename is taken in its newest whole form.
    Found TakeLeft() const;
    // Removes a copy that was recovered or declined, with its lock.
    static void Remove(LeftCopy& copy);
    // Keeps a copy that did not load under a name no start reads again; returns that name ("" when
    // it could not be renamed, and then it stays as it was).
    static QString PutAside(LeftCopy& copy);

    // The bytes of a copy and back: a header line, the project's path, its stamp, then the
    // document. Copies of the first form (without a stamp) are still read.
    static QByteArray Encode(const QString& sProjectPath, const QByteArray& xml,
                             const QByteArray& stamp = QByteArray());
    static bool Decode(const QByteArray& bytes, QString* pProjectPath, QByteArray* pXml,
                       QByteArray* pStamp = nullptr);

private:
    // Takes this window's slot: the folder, a name of its own and the lock on it.
    bool Claim(QString* pReason);

    QString m_sFolder;
    QString m_sCopyPath;
    std::unique_ptr<QLockFile> m_lock;
};
