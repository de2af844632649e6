// The processes of a run, read from /proc: a process and every process below it, and every
// process whose command line names the run's mark (a Writer that left its parent).
#pragma once

#include "tests/common/TestFiles.h"

#include <QDir>
#include <QHash>
#include <QSet>
#include <QString>

// The parent of every process, from /proc.
inline QHash<qint64, qint64> Parents() {
    QHash<qint64, qint64> parents;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& sEntry : entries) {
        bool bNumber = false;
        const qint64 nPid = sEntry.toLongLong(&bNumber);
        if (!bNumber)
            continue;
        const QByteArray stat = ReadAll(QStringLiteral("/proc/%1/stat").arg(nPid));
        // "pid (name) state ppid ...": the name may hold blanks and brackets.
        const qsizetype nClose = stat.lastIndexOf(')');
        const QList<QByteArray> fields = stat.mid(nClose + 2).split(' ');
        if (nClose > 0 && fields.size() > 1)
            parents.insert(nPid, fields[1].toLongLong());
    }
    return parents;
}

// The process and every process below it, and every process whose command line names sMark
// (a Writer that left its parent).
inline QSet<qint64> ProcessTree(qint64 nRoot, const QString& sMark) {
    const QHash<qint64, qint64> parents = Parents();
    QSet<qint64> tree{nRoot};
    for (bool bGrew = true; bGrew;) {
        bGrew = false;
        for (auto it = parents.cbegin(); it != parents.cend(); ++it)
            if (tree.contains(it.value()) && !tree.contains(it.key())) {
                tree.insert(it.key());
                bGrew = true;
            }
    }
    for (auto it = parents.cbegin(); it != parents.cend(); ++it)
        if (ReadAll(QStringLiteral("/proc/%1/cmdline").arg(it.key())).contains(sMark.toUtf8()))
            tree.insert(it.key());
    return tree;
}
