// The door to the user's own programs: opening a file or a link with the user's program, starting
// a program that goes on by itself, copying a local file. Tests install a recording backend that
// starts nothing. The tools a step runs and waits for (Writer for the Word export, the page
// renderer for printing, the desktop's database tools) are started by that step with QProcess.
#pragma once

#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <memory>

namespace Launcher {

// Which of the user's programs should show a file; the desktop picks it by the file's type.
// WordProcessor: the desktop's program for Word documents (a LibreOffice without its GUI, as
// libreoffice-writer-nogui is, would show nothing).
enum class Viewer { WebBrowser, TextEditor, PdfViewer, WordProcessor };

class Backend {
public:
    virtual ~Backend() = default;
    // Opens path with the user's default program for its type; false when nothing was started.
    virtual bool openFile(Viewer viewer, const QString& path) = 0;
    // Opens a link (a mailto: address) with the user's program for it; false when nothing did.
    virtual bool openUrl(const QUrl& url) = 0;
    // Starts program with arguments, detached; the process id, or 0 when it could not start.
    virtual qint64 startDetached(const QString& program, const QStringList& arguments) = 0;
    // Copies source to target, replacing target; 0 on success, non-zero on failure.
    virtual int copyFile(const QString& source, const QString& target) = 0;
};

// The real backend: the desktop's file and link opener, detached processes, a file copy.
class SystemBackend : public Backend {
public:
    bool openFile(Viewer viewer, const QString& path) override;
    bool openUrl(const QUrl& url) override;
    qint64 startDetached(const QString& program, const QStringList& arguments) override;
    int copyFile(const QString& source, const QString& target) override;
};

// Installs the backend for the whole program (the previous one is dropped); nullptr restores
// the real one.
void SetBackend(std::unique_ptr<Backend> backend);
Backend* CurrentBackend();

bool OpenFile(Viewer viewer, const QString& path);
inline bool OpenInWebBrowser(const QString& path) {
    return OpenFile(Viewer::WebBrowser, path);
}
inline bool OpenInTextEditor(const QString& path) {
    return OpenFile(Viewer::TextEditor, path);
}
inline bool OpenInPdfViewer(const QString& path) {
    return OpenFile(Viewer::PdfViewer, path);
}
// The path is made absolute first: the desktop's opener gets a file URL.
inline bool OpenInWordProcessor(const QString& path) {
    return !path.isEmpty() && OpenFile(Viewer::WordProcessor, QFileInfo(path).absoluteFilePath());
}
bool OpenUrl(const QUrl& url);
qint64 StartDetached(const QString& program, const QStringList& arguments);
int CopyLocalFile(const QString& source, const QString& target);

// The copy the real backend makes, for callers and tests that need it without the seam: the
// target is replaced only once the whole source is written, so a failed copy leaves it as it was.
int CopyFileReplacing(const QString& source, const QString& target);

} // namespace Launcher
