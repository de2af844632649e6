// The main window on the desktop: project files dropped onto it, its place kept between runs.
#include "shell/frmMain.h"

#include "platform/ErrorHandling.h"
#include "shell/FileDrop.h"
#include "shell/WindowPlace.h"

namespace {
const char* const kModule = "frmMain";
} // namespace

void frmMain::SetUpFileDrop() {
    FileDrop::Accept(this, [this](const QList<QUrl>& urls) { FilesDropped(urls); });
}

void frmMain::FilesDropped(const QList<QUrl>& urls) {
    Guard(kModule, "FilesDropped", [&] {
        for (const QUrl& url : urls) {
            if (url.isLocalFile()) {
                OpenRequested(url.toLocalFile());
                return;
            }
        }
    });
}

void frmMain::RestoreWindowPlace() {
    Guard(kModule, "RestoreWindowPlace", [&] { WindowPlace::Restore(this); });
}

void frmMain::SaveWindowPlace() {
    Guard(kModule, "SaveWindowPlace", [&] { WindowPlace::Save(this); });
}
