// The door to outside programs and its real backend.
#include "platform/Launcher.h"

#include "platform/SafeSave.h"

#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QSaveFile>
#include <QUrl>

namespace Launcher {

namespace {
std::unique_ptr<Backend>& Installed() {
    static std::unique_ptr<Backend> backend;
    return backend;
}
} // namespace

bool SystemBackend::openFile(Viewer, const QString& path) {
    // The desktop's opener picks the program by the file's type: a page goes to the web
    // browser, a text file to the text editor, a PDF to the viewer. It needs a GUI application.
    if (path.isEmpty() || qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool SystemBackend::openUrl(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

qint64 SystemBackend::startDetached(const QString& program, const QStringList& arguments) {
    if (program.isEmpty())
        return 0;
    qint64 pid = 0;
    if (!QProcess::startDetached(program, arguments, QString(), &pid))
        return 0;
    return pid;
}

int SystemBackend::copyFile(const QString& source, const QString& target) {
    return CopyFileReplacing(source, target);
}

int CopyFileReplacing(const QString& source, const QString& target) {
    if (source.isEmpty() || target.isEmpty())
        return 1;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return 2;
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return 3;
    char buffer[64 * 1024];
    for (;;) {
        const qint64 got = in.read(buffer, sizeof buffer);
        if (got < 0) {
            out.cancelWriting();
            return 4;
        }
        if (got == 0)
            break;
        if (out.write(buffer, got) != got) {
            out.cancelWriting();
            return 5;
        }
    }
    return CommitWhole(out).ok ? 0 : 6;
}

void SetBackend(std::unique_ptr<Backend> backend) {
    Installed() = std::move(backend);
}

Backend* CurrentBackend() {
    std::unique_ptr<Backend>& backend = Installed();
    if (!backend)
        backend = std::make_unique<SystemBackend>();
    return backend.get();
}

bool OpenFile(Viewer viewer, const QString& path) {
    return CurrentBackend()->openFile(viewer, path);
}

bool OpenUrl(const QUrl& url) {
    return CurrentBackend()->openUrl(url);
}

qint64 StartDetached(const QString& program, const QStringList& arguments) {
    return CurrentBackend()->startDetached(program, arguments);
}

int CopyLocalFile(const QString& source, const QString& target) {
    return CurrentBackend()->copyFile(source, target);
}

} // namespace Launcher
