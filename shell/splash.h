// The program's start-up procedure: the splash window, then the main window.
#pragma once

#include <QString>

class frmMain;

// Shows the splash, loads the main window (its initialisation and load), unloads the splash
// and shows the main window, whose first activation opens a project named on the command line.
// The main window deletes itself when it is closed; the caller runs the event loop.
frmMain* Main();

// The program's command-line text: what follows its own name, the arguments joined by blanks.
QString Command();
// Tests start the program as if it had this command-line text; a null string restores the
// real one.
void SetCommandOverride(const QString& sCommand);

// A SIGTERM, SIGINT or SIGHUP arrived: every main window ends as at a session's end (unsaved
// changes kept as recovery copies), then the program.
void EndOnSignal(int nSignal);
