// The window program's command line: the project files to open, checked before any window.
#pragma once

#include <QString>
#include <QStringList>

struct WindowCommandLine {
    bool ok = true;
    QString error;     // the usage error when not ok
    QStringList files; // the first opens in this window, each further one in a window of its own
};

// The arguments (without the program's name). Qt's own options (-style NAME, -platform NAME and
// the like) are passed over; "--" makes every later argument a file; any other argument that
// begins with "-" is a usage error. An unquoted path with blanks that a launcher split into
// words stays one path when only the whole of it names a file.
WindowCommandLine ParseWindowCommandLine(const QStringList& args);

// Why no window can be shown ("" when one can): the platform wants a display that is not named.
// platformArgument is the value of a -platform argument ("" when none was given).
QString MissingDisplay(const QString& platformArgument = QString());

// The value of the last -platform argument, "" when there is none.
QString PlatformArgument(const QStringList& args);

// While the application is made, a fatal message of the window system (a display that cannot be
// reached) ends the program with that message on standard error and exit code 1, not an abort.
void BeginDisplayGuard();
void EndDisplayGuard();

// The project a window's command text names: the whole text is one path, perhaps in double
// quotes; there are no switches. "" when it names nothing (a bare pair of quotes included: an
// empty path would open the dialog instead).
QString WindowCommandPath(const QString& sCommand);

// Starts one more window of the program for each file, each in a process of its own; false when
// any could not be started (logged).
bool OpenInWindowsOfTheirOwn(const QStringList& files);
