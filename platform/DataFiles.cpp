// Where the program's data files are found at run time.
#include "platform/DataFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString DataFilePath(const QString& sName) {
    return DataFilePath(sName, QCoreApplication::applicationDirPath());
}

QString DataFilePath(const QString& sName, const QString& sProgramFolder) {
    const QString installed =
        QDir::cleanPath(sProgramFolder + QStringLiteral("/../share/quillocv/") + sName);
    const QString beside = QDir::cleanPath(sProgramFolder + QLatin1Char('/') + sName);
    if (QFileInfo(installed).isFile())
        return installed;
    return beside;
}
