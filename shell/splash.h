// The program's start-up procedure: the splash window, then the main window.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class frmMain;

// Shows the splash, loads the main window (its initialisation and load), unloads the splash
// and shows the main window, whose first activation opens a project named on the command line.
// The main window deletes itself when it is closed; the caller runs the event loop.
frmMain* Main();

// The project the command line names for this window: its first file ("" when none). Each
// further file opens in a window of its own when Main starts.
QString Command();
// Tests start the program as if it had this command-line text, taken as one path; a null
// string restores the real one.
void SetCommandOverride(const QString& sCommand);
// Tests start the program as if it had these arguments; none restores the real ones.
void SetArgumentsOverride(const std::optional<QStringList>& args);

// A SIGTERM, SIGINT or SIGHUP arrived: every main window ends as at a session's end (unsaved
// changes kept as recovery copies), then the program.
void EndOnSignal(int nSignal);
