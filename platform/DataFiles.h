// Where the program's data files are found at run time.
#pragma once

#include <QString>

// The data file sName (the help file, the Word script and template): installed, it lies in
// share/quillocv beside the bin folder of the program; in the build tree, beside the program.
// The installed place is tried first. When the file is in neither, its path in the program's
// folder, so that a caller's message names the place it was looked for.
QString DataFilePath(const QString& sName);
// The same for a program in sProgramFolder.
QString DataFilePath(const QString& sName, const QString& sProgramFolder);
