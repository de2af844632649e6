// The desktop's files for the project file type: its MIME package, desktop entries and lists.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class KeyFileLines;

// The desktop's names for the project file type.
inline const QString& CvpMimeType() {
    static const QString type = QStringLiteral("application/x-quillo-cv-project");
    return type;
}
inline const char* CvpExtension() {
    return ".cvp";
}
inline const char* CvpDescription() {
    return "Quillo CV-Resume Project";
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

// Where the association writes (for tests and diagnostics); each raises a Failure when the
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

// The files themselves; only the user's own data and configuration folders are written, and
// every failure raises a Failure.
namespace DesktopFiles {
QString MimeFolder();
QString ApplicationsFolder();
// Where an earlier version of the association wrote its entry: under the installed entry's id,
// which hid the installed program from the menus.
QString LegacyEntryPath();

// The file's bytes; none when it cannot be read.
QByteArray Read(const QString& sPath);
// Writes the whole file, making its folder.
void Write(const QString& sPath, const QByteArray& bytes);
// Writes the lines, or removes the file when they are blank.
void WriteOrRemove(const QString& sPath, const KeyFileLines& lines);
// Removes a folder the association made once nothing is left in it.
void RemoveIfEmpty(const QString& sFolder);
// Runs a desktop database tool (update-mime-database and the like) to its end.
void RunTool(const QString& sName, const QStringList& arguments);

// The MIME package for *.cvp, described as sDescription (the type's own name when empty).
QByteArray MimePackage(const QString& sDescription);
// The association's own desktop entry: hidden, it opens projects with sProgram.
QByteArray DesktopEntry(const QString& sProgram, const QString& sDescription);
// Whether the entry at sEntry is one the association wrote.
bool IsOwnEntry(const QString& sEntry);

// Takes the MIME package out of the user's database; the database goes with the last package.
void RemoveMimePackage();
// Takes a desktop entry the association wrote out of the user's applications folder; the
// folder's cache goes with the last entry.
void RemoveOwnEntry(const QString& sEntry);
} // namespace DesktopFiles
