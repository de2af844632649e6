// A desktop key file (mimeapps.list and the like) read and changed line by line.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A key file as its lines; groups and keys are found as the desktop's tools write them, every
// other line is kept as it stands.
class KeyFileLines {
public:
    explicit KeyFileLines(const QByteArray& text);
    QByteArray text() const;
    bool isBlank() const;
    // The key's value in the group; null when the key is not there.
    QString value(const QString& sGroup, const QString& sKey) const;
    // Sets the key (a null value removes it); a group left without keys goes with it.
    void setValue(const QString& sGroup, const QString& sKey, const QString& sValue);

private:
    static bool isHeader(const QString& line);
    int groupHeader(const QString& sGroup) const;
    // The end of the group starting at header: the next header, or the end of the file.
    int groupEnd(int header) const;
    int find(const QString& sGroup, const QString& sKey) const;
    QString keyValue(int index, const QString& sKey) const;
    void dropIfEmpty(const QString& sGroup);

    QStringList m_lines;
};
