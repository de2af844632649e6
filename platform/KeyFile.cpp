// A desktop key file read and changed line by line.
#include "platform/KeyFile.h"

KeyFileLines::KeyFileLines(const QByteArray& text) {
    if (!text.isEmpty())
        m_lines = QString::fromUtf8(text).split(QLatin1Char('\n'));
    if (!m_lines.isEmpty() && m_lines.constLast().isEmpty())
        m_lines.removeLast();
}

QByteArray KeyFileLines::text() const {
    return m_lines.isEmpty() ? QByteArray()
                             : (m_lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

bool KeyFileLines::isBlank() const {
    for (const QString& line : m_lines)
        if (!line.trimmed().isEmpty())
            return false;
    return true;
}

QString KeyFileLines::value(const QString& sGroup, const QString& sKey) const {
    const int index = find(sGroup, sKey);
    return index < 0 ? QString() : keyValue(index, sKey);
}

void KeyFileLines::setValue(const QString& sGroup, const QString& sKey, const QString& sValue) {
    const int index = find(sGroup, sKey);
    const QString line = sKey + QLatin1Char('=') + sValue;
    if (!sValue.isNull() && index >= 0) {
        m_lines[index] = line;
    } else if (!sValue.isNull()) {
        int header = groupHeader(sGroup);
        if (header < 0) {
            if (!m_lines.isEmpty() && !m_lines.constLast().trimmed().isEmpty())
                m_lines << QString();
            m_lines << QLatin1Char('[') + sGroup + QLatin1Char(']');
            header = int(m_lines.size()) - 1;
        }
        m_lines.insert(header + 1, line);
    } else if (index >= 0) {
        m_lines.removeAt(index);
        dropIfEmpty(sGroup);
    }
}

bool KeyFileLines::isHeader(const QString& line) {
    return line.trimmed().startsWith(QLatin1Char('['));
}

int KeyFileLines::groupHeader(const QString& sGroup) const {
    const QString header = QLatin1Char('[') + sGroup + QLatin1Char(']');
    for (int i = 0; i < m_lines.size(); ++i)
        if (m_lines.at(i).trimmed() == header)
            return i;
    return -1;
}

int KeyFileLines::groupEnd(int header) const {
    int i = header + 1;
    while (i < m_lines.size() && !isHeader(m_lines.at(i)))
        ++i;
    return i;
}

int KeyFileLines::find(const QString& sGroup, const QString& sKey) const {
    const int header = groupHeader(sGroup);
    if (header < 0)
        return -1;
    for (int i = header + 1; i < groupEnd(header); ++i)
        if (!keyValue(i, sKey).isNull())
            return i;
    return -1;
}

QString KeyFileLines::keyValue(int index, const QString& sKey) const {
    const QString line = m_lines.at(index).trimmed();
    const int equals = line.indexOf(QLatin1Char('='));
    if (equals < 0 || line.left(equals).trimmed() != sKey)
        return QString();
    const QString value = line.mid(equals + 1).trimmed();
    return value.isNull() ? QStringLiteral("") : value;
}

void KeyFileLines::dropIfEmpty(const QString& sGroup) {
    const int header = groupHeader(sGroup);
    if (header < 0)
        return;
    const int end = groupEnd(header);
    for (int i = header + 1; i < end; ++i)
        if (!m_lines.at(i).trimmed().isEmpty())
            return;
    // The blank lines that parted it from the group before go too.
    int first = header;
    while (first > 0 && m_lines.at(first - 1).trimmed().isEmpty())
        --first;
    m_lines.erase(m_lines.begin() + first, m_lines.begin() + end);
    if (first == 0)
        while (!m_lines.isEmpty() && m_lines.constFirst().trimmed().isEmpty())
            m_lines.removeFirst();
}
