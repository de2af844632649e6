// A window's recovery copy of its unsaved changes: due a quiet spell after the last change and at
// the session's end, written on request, and discarded once the changes are saved or dropped.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>

class ProjectFile;
class QTimer;
class RecoveryStore;

class RecoveryCopy : public QObject {
    Q_OBJECT
public:
    explicit RecoveryCopy(QObject* parent = nullptr);
    ~RecoveryCopy() override;

    // A change was made: the copy is due once the delay has passed without another.
    void ChangeMade();
    // No copy is due any more, and the one written goes.
    void Cancel();
    // The copy written goes (one already due is still written).
    void Discard();
    // Writes the copy of xml for the project file now; false when the preference is off.
    // A copy that cannot be written is told to the user once, then raised as a failure.
    bool Write(const ProjectFile& file, const QByteArray& xml);
    // How long after the last change the copy is due (Preferences::kRecoveryDelayMs).
    void SetDelay(int nMs);
    // The file the copy is in ("" when there is none).
    QString Path() const;

signals:
    // The copy should be written now (the delay passed, or the session ends).
    void due();

private:
    std::unique_ptr<RecoveryStore> m_store;
    QTimer* m_timer;
    bool m_bFailureTold = false; // a copy that cannot be written is told once
};
