// A window's recovery copy of its unsaved changes: due a quiet spell after the last change and at
// the session's end, written on request, and discarded once the changes are saved or dropped.
#include "document/RecoveryCopy.h"

#include "document/ProjectFile.h"
#include "document/RecoveryStore.h"
#include "platform/ErrorHandling.h"
#include "platform/Preferences.h"
#include "platform/Prompt.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSessionManager>
#include <QTimer>

RecoveryCopy::RecoveryCopy(QObject* parent) : QObject(parent), m_timer(new QTimer(this)) {
    m_timer->setSingleShot(true);
    m_timer->setInterval(Preferences::kRecoveryDelayMs);
    connect(m_timer, &QTimer::timeout, this, &RecoveryCopy::due);
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::commitDataRequest, this,
                [this](QSessionManager&) { emit due(); });
}

RecoveryCopy::~RecoveryCopy() = default;

void RecoveryCopy::ChangeMade() {
    m_timer->start();
}

void RecoveryCopy::Cancel() {
    m_timer->stop();
    Discard();
}

void RecoveryCopy::Discard() {
    if (m_store)
        m_store->Discard();
}

bool RecoveryCopy::Write(const ProjectFile& file, const QByteArray& xml) {
    if (!Preferences::RecoveryCopies())
        return false;
    if (!m_store)
        m_store = std::make_unique<RecoveryStore>();
    // The stamp of the file as the changes began, so that a recovery knows whether the file was
    // changed since.
    const Result outcome = m_store->Write(file.HasFile() ? file.Path() : QString(), xml,
                                          file.HasFile() ? file.Stamp().Text() : QByteArray());
    if (outcome.ok)
        return true;
    // The user edits without the safety net: said once, not at every change.
    if (!m_bFailureTold) {
        m_bFailureTold = true;
        QString sReason = outcome.reason;
        while (sReason.endsWith(QLatin1Char('.')))
            sReason.chop(1);
        Prompt::MsgBox(QCoreApplication::translate(
                           "frmMain", "Recovery copies cannot be saved: %1. Save your work.")
                           .arg(sReason),
                       Prompt::OKOnly, Prompt::Exclamation);
    }
    QUILLO_RAISE(outcome.reason);
}

void RecoveryCopy::SetDelay(int nMs) {
    m_timer->setInterval(nMs);
}

QString RecoveryCopy::Path() const {
    return m_store && m_store->HasCopy() ? m_store->CopyPath() : QString();
}
