// The outside programs the tests read results with: whether the real Writer with Python-UNO is
// there, running a tool for its output, and a PDF's text through poppler's pdftotext.
#pragma once

#include "export/WordExport.h"

#include <QByteArray>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

// Real Writer and Python-UNO, as the setup script installs them.
inline bool RealWriterAvailable() {
    if (FindSoffice().isEmpty() || !QFileInfo(QStringLiteral("/usr/bin/python3")).isExecutable())
        return false;
    QProcess probe;
    probe.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral("-I"), QStringLiteral("-c"), QStringLiteral("import uno")});
    return probe.waitForFinished(30000) && probe.exitStatus() == QProcess::NormalExit &&
           probe.exitCode() == 0;
}

// What the program wrote to standard output; "" when it cannot be run or fails.
inline QByteArray Run(const QString& sProgram, const QStringList& arguments,
                      int nTimeout = 120000) {
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(sProgram, arguments);
    if (!process.waitForFinished(nTimeout) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return QByteArray();
    return process.readAllStandardOutput();
}

// The PDF's text, as a reader would copy it; "" without pdftotext.
inline QString PdfText(const QString& sPdf) {
    return QString::fromUtf8(
        Run(QStringLiteral("pdftotext"),
            {QStringLiteral("-enc"), QStringLiteral("UTF-8"), sPdf, QStringLiteral("-")}));
}
