// Reading and replacing only regular files: a link, FIFO, device or folder may stand where the
// program keeps its own files, and reading or renaming over one hangs the program or harms the
// system.
#pragma once

#include <QByteArray>
#include <QString>

// What stands at a path the program reads.
struct RegularFileRead {
    enum Kind { Missing, Read, Refused };
    Kind kind = Missing;
    QByteArray bytes; // Read: the whole file
    QString reason;   // Refused: why, in words ("it is a FIFO, not a regular file")
};

// Reads sPath whole when it is a regular file (a link to one counts) of at most nMaxBytes.
// Anything else is never opened for reading; the check itself does not block (O_NONBLOCK,
// fstat on what was opened).
RegularFileRead ReadRegularFile(const QString& sPath, qint64 nMaxBytes);

// "" when sPath may be read as a regular file of at most nMaxBytes (or is missing); else why not.
// Checks without reading, for readers that open the file themselves.
QString WhyNotReadable(const QString& sPath, qint64 nMaxBytes);

// "" when a new file may be renamed into sPath's place: nothing is there, a regular file of this
// user is, or a link to one (then its target is the one replaced); else why not.
QString WhyNotReplaceable(const QString& sPath);

// Logs, once per path in a run, that a file of the program's own was set aside unread.
void LogSetAside(const char* sModule, const char* sProcedure, const QString& sPath,
                 const QString& sReason);
