// Writing a file whole: the old file is replaced only once every byte of the new one is on disk.
#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QString>

class QSaveFile;

// A save's Result carries the system's error number of the failing step in osError.

// Only a regular file of this user (or a link to one) is ever replaced: anything else at the path
// fails the save with the reason, and stays as it was (see WhyNotReplaceable).

// Flushes the buffer, syncs and commits a QSaveFile the caller opened and wrote. Qt 6.4's
// commit() renames the temporary file even when its own buffered flush failed (a full disk then
// empties the target), so every step is checked first; on any error the write is cancelled and
// the target stays byte for byte as it was.
Result CommitWhole(QSaveFile& file);

// Opens sPath through QSaveFile, writes bytes and commits them with CommitWhole.
Result SaveWholeFile(const QString& sPath, const QByteArray& bytes);

// A write past the file-size limit (ulimit -f) raises SIGXFSZ, which ends the program with the
// user's edits. Ignored, the write fails with EFBIG instead and is reported as any failed save.
// Called once at start-up.
void IgnoreFileSizeSignal();
