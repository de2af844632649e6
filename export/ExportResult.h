// What an export came to: done, or the reason it was not.
#pragma once

#include <QString>

struct ExportResult {
    bool ok = false;
    QString reason; // "" when ok

    static ExportResult Done() { return {true, QString()}; }
    static ExportResult Failed(const QString& sReason) { return {false, sReason}; }
};
