// SIGTERM, SIGINT and SIGHUP turned into a call in the event loop, so the program can end in
// order (recovery copy, Writer, run folders, the log's last line) instead of being cut off.
#pragma once

#include <functional>

// Installs the handlers; ending then runs in the event loop with the signal's number, once per
// signal that arrives. Installing again puts the handlers back in place (a library that reset
// them, as the web engine does when it starts, loses them otherwise). False when no pipe could
// be made.
bool InstallEndSignals(std::function<void(int)> ending);

// Puts the handlers back if something replaced them since InstallEndSignals.
void RestoreEndSignals();
