// The .cvp file association: its registry keys, and the desktop files that follow them.
#pragma once

#include "platform/RegistryStore.h"

#include <QString>

class CRegistry;

// The desktop's names for the project file type.
inline const QString& CvpMimeType() {
    static const QString type = QStringLiteral("application/x-quillo-cv-project");
    return type;
}
// The entry the program is installed with, which lists it in the application menu.
inline const QString& InstalledDesktopId() {
    static const QString id = QStringLiteral("quillocv.desktop");
    return id;
}
// The association's own entry, written when the program has no installed entry: hidden from
// the menus, it only opens projects with the program. An id of its own, so that it never
// takes the installed entry's place.
inline const QString& CvpDesktopId() {
    static const QString id = QStringLiteral("quillocv-cvp.desktop");
    return id;
}

// Writes the file type below HKEY_CLASSES_ROOT in ten steps: extension -> fileType ->
// description, icon, and the open command "exePath" "%1". The first failing step shows its
// message and returns the failure's code in decimal; "0" when every step succeeded. Keys
// written before a failure stay.
QString Associate_File(const QString& sExtension, const QString& sExePath, const QString& sFileType,
                       const QString& sDescription, const QString& sIconPath,
                       RegistryStore* store = nullptr);

// The program's own path, the one the open command starts.
QString AppExePath();

// Associates .cvp files with the program and tells the desktop; true when the keys were
// written.
bool AssociateAppFiles(RegistryStore* store = nullptr);
// Deletes the six association keys through oReg (each is opened, created when missing, then
// deleted, leaves first) and tells the desktop; true when every key was deleted.
bool UnAssociateAppFiles(CRegistry& oReg);

// The shell's association-changed notification: while the association keys exist below
// HKEY_CLASSES_ROOT, the user's desktop gets a MIME type for *.cvp and the program as the type's
// default: the program's installed desktop entry where it has one, else an entry of the
// association's own that opens projects with it. The user's earlier default for the type is
// noted first. Once the keys are gone, the files the association made go (with the databases
// made from them when nothing else is in them) and the earlier default comes back. Only the
// user's own data and configuration folders are written.
void NotifyAssociationChanged(RegistryStore* store = nullptr);

// Where the notification writes (for tests and diagnostics); each raises a Failure when the
// user's folder is unknown.
QString CvpMimePackagePath();
QString CvpDesktopEntryPath();
QString MimeAppsListPath();
// The association's note of the user's own mimeapps.list lines for the type.
QString CvpPreviousDefaultsPath();

// The installed desktop entry that starts sProgram: <prefix>/share/applications/quillocv.desktop
// beside <prefix>/bin, found first under its id in the desktop's data folders, whose Exec starts
// this very program. Empty when the program has none (a build tree, a copied program).
QString InstalledDesktopEntry(const QString& sProgram);
