// The .cvp file association's rules: its registry keys, and the desktop files that follow them.
#pragma once

#include "platform/DesktopFiles.h"
#include "platform/RegistryStore.h"

#include <QString>

class CRegistry;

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
