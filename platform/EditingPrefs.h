// The preferences of editing: recovery copies and spell checking, each "True" or "False" in the
// settings store (on when missing).
#pragma once

#include <QString>

namespace EditingPrefs {
// A recovery copy follows the last change by this long.
constexpr int kRecoveryDelayMs = 30000;

QString Section();       // "Editing"
QString RecoveryKey();   // "RecoveryCopies"
QString SpellCheckKey(); // "CheckSpelling"
bool RecoveryCopies();
bool CheckSpelling();
} // namespace EditingPrefs
