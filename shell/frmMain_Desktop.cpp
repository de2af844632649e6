// The main window on the desktop: project files dropped onto it, its place kept between runs.
#include "shell/frmMain.h"

#include "platform/ErrorHandling.h"
#include "shell/FileDrop.h"
#include "shell/WindowPlace.h"

namespace {
const char* const kModule = "frmMain";
} // namespace

void frmMain::SetUpFileDrop() {
    // The file opens as File > Open opens it, the save question first.
    FileDrop::Accept(this, [this](const QString& sPath) {
        Guard(kModule, "FilesDropped", [&] { OpenRequested(sPath); });
    });
}

void frmMain::RestoreWindowPlace() {
    Guard(kModule, "RestoreWindowPlace", [&] { WindowPlace::Restore(this); });
}

void frmMain::SaveWindowPlace() {
    Guard(kModule, "SaveWindowPlace", [&] { WindowPlace::Save(this); });
}
