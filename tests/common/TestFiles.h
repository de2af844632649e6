// Whole files read and written in one call, and the error log's text, for tests.
#pragma once

#include "platform/ErrorHandling.h"

#include <QByteArray>
#include <QFile>
#include <QString>

// The file's bytes; empty when it cannot be read.
inline QByteArray ReadAll(const QString& sPath) {
    QFile file(sPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file's text read as UTF-8; empty when it cannot be read.
inline QString ReadText(const QString& sPath) {
    return QString::fromUtf8(ReadAll(sPath));
}

// Replaces the file with bytes; false when not all of them were written.
inline bool WriteAll(const QString& sPath, const QByteArray& bytes) {
    QFile file(sPath);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Everything Errors.log holds; empty when there is none.
inline QString ReadLog() {
    return ReadText(ErrorLogPath());
}
