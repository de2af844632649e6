// Whole files read and written in one call, the error log's text, the stored recent files.
// tests.
#pragma once

#include "platform/ErrorHandling.h"

#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QSettings>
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

// Every stored key of the recent-files section of the settings store, with its value.
inline QMap<QString, QString> StoredList() {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("QuilloCV"));
    settings.beginGroup(QStringLiteral("MRUFiles"));
    QMap<QString, QString> stored;
    for (const QString& sKey : settings.childKeys())
        stored.insert(sKey, settings.value(sKey).toString());
    return stored;
}
