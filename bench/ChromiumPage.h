// A warm headless Chromium page for the benchmarks: Debian's chromium started once and driven
// through its DevTools protocol on a pipe (--remote-debugging-pipe: commands on its fd 3,
// answers on its fd 4, each message ended by a NUL), so that a PDF of a page costs what a
// browser that is already up spends on it.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QUrl>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

class ChromiumPage {
public:
    ~ChromiumPage() {
        if (m_nWrite >= 0)
            ::close(m_nWrite);
        if (m_nRead >= 0)
            ::close(m_nRead);
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    static QString Executable() {
        for (const char* sName : {"chromium", "chromium-browser"}) {
            const QString sPath = QStandardPaths::findExecutable(QLatin1String(sName));
            if (!sPath.isEmpty())
                return sPath;
        }
        return QString();
    }

    // Starts Chromium on a profile in sProfile and opens one page; false when it cannot.
    bool Start(const QString& sProfile) {
        int toChromium[2], fromChromium[2];
        if (::pipe2(toChromium, O_CLOEXEC) != 0 || ::pipe2(fromChromium, O_CLOEXEC) != 0)
            return false;
        m_process.setChildProcessModifier([toChromium, fromChromium] {
            // Moved above 4 first, so that neither lands on the other's number.
            const int nIn = ::fcntl(toChromium[0], F_DUPFD, 10);
            const int nOut = ::fcntl(fromChromium[1], F_DUPFD, 10);
            ::dup2(nIn, 3);
            ::dup2(nOut, 4);
        });
        QStringList args{"--headless",
                         "--disable-gpu",
                         "--no-first-run",
                         "--disable-background-networking",
                         "--disable-component-update",
                         "--disable-sync",
                         "--remote-debugging-pipe",
                         "--user-data-dir=" + sProfile,
                         "about:blank"};
        if (::geteuid() == 0)
            args.prepend(QStringLiteral("--no-sandbox"));
        m_process.setStandardInputFile(QProcess::nullDevice());
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.setStandardErrorFile(QProcess::nullDevice());
        m_process.start(Executable(), args);
        ::close(toChromium[0]);
        ::close(fromChromium[1]);
        m_nWrite = toChromium[1];
        m_nRead = fromChromium[0];
        if (!m_process.waitForStarted(30000))
            return false;
        const QJsonObject target =
            Call(QStringLiteral("Target.createTarget"), {{"url", "about:blank"}});
        const QString sTarget = target.value("targetId").toString();
        if (sTarget.isEmpty())
            return false;
        m_sSession = Call(QStringLiteral("Target.attachToTarget"),
                          {{"targetId", sTarget}, {"flatten", true}})
                         .value("sessionId")
                         .toString();
        if (m_sSession.isEmpty())
            return false;
        Call(QStringLiteral("Page.enable"), {}, m_sSession);
        return true;
    }

    // Loads sPage and prints it on A4 with margins of an inch and backgrounds; the PDF's
    // bytes, empty when it failed.
    QByteArray Print(const QString& sPage) {
        Call(QStringLiteral("Page.navigate"), {{"url", QUrl::fromLocalFile(sPage).toString()}},
             m_sSession);
        if (!WaitForEvent(QStringLiteral("Page.loadEventFired")))
            return QByteArray();
        const QJsonObject pdf = Call(QStringLiteral("Page.printToPDF"),
                                     {{"printBackground", true},
                                      {"paperWidth", 8.27},
                                      {"paperHeight", 11.69},
                                      {"marginTop", 1},
                                      {"marginBottom", 1},
                                      {"marginLeft", 1},
                                      {"marginRight", 1},
                                      {"displayHeaderFooter", false}},
                                     m_sSession);
        return QByteArray::fromBase64(pdf.value("data").toString().toLatin1());
    }

private:
    bool Send(const QJsonObject& message) {
        QByteArray bytes = QJsonDocument(message).toJson(QJsonDocument::Compact);
        bytes.append('\0');
        qsizetype nDone = 0;
        while (nDone < bytes.size()) {
            const ssize_t n = ::write(m_nWrite, bytes.constData() + nDone, bytes.size() - nDone);
            if (n <= 0)
                return false;
            nDone += n;
        }
        return true;
    }

    // The next message, or an empty object when none came within two minutes.
    QJsonObject Next() {
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            const qsizetype nEnd = m_buffer.indexOf('\0');
            if (nEnd >= 0) {
                const QByteArray message = m_buffer.left(nEnd);
                m_buffer.remove(0, nEnd + 1);
                return QJsonDocument::fromJson(message).object();
            }
            pollfd wait{m_nRead, POLLIN, 0};
            if (clock.elapsed() > 120000 || ::poll(&wait, 1, 1000) < 0)
                return QJsonObject();
            if (!(wait.revents & (POLLIN | POLLHUP)))
                continue;
            char chunk[65536];
            const ssize_t n = ::read(m_nRead, chunk, sizeof chunk);
            if (n <= 0)
                return QJsonObject();
            m_buffer.append(chunk, n);
        }
    }

    QJsonObject Call(const QString& sMethod, const QJsonObject& params,
                     const QString& sSession = QString()) {
        QJsonObject message{{"id", ++m_nId}, {"method", sMethod}, {"params", params}};
        if (!sSession.isEmpty())
            message.insert("sessionId", sSession);
        if (!Send(message))
            return QJsonObject();
        for (;;) {
            const QJsonObject answer = Next();
            if (answer.isEmpty())
                return answer;
            if (answer.value("id").toInt() == m_nId)
                return answer.value("result").toObject();
            m_events.append(answer.value("method").toString());
        }
    }

    bool WaitForEvent(const QString& sMethod) {
        for (;;) {
            const qsizetype nAt = m_events.indexOf(sMethod);
            if (nAt >= 0) {
                m_events = m_events.mid(nAt + 1);
                return true;
            }
            const QJsonObject message = Next();
            if (message.isEmpty())
                return false;
            m_events.append(message.value("method").toString());
        }
    }

    QProcess m_process;
    int m_nWrite = -1, m_nRead = -1;
    int m_nId = 0;
    QString m_sSession;
    QByteArray m_buffer;
    QStringList m_events; // the events that came while an answer was awaited
};
