// A small guard process that ends the web engine's processes when the program ends, however it
// ends (a crash or SIGKILL among them): the engine's own do not notice their browser is gone.
#pragma once

// Starts the guard. Call first thing in main, while the program has one thread: it forks. The
// program's children inherit a mark in their environment; once the program is gone the guard
// ends every web engine process (QtWebEngineProcess) of this user carrying the run's mark, and
// nothing else. False when no guard could be started (the program runs on without one).
bool StartProcessGuard();
