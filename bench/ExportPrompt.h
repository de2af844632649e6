// The prompt backend of the export benchmarks: answers as a user exporting over and over.
#pragma once

#include "platform/Prompt.h"

#include <QObject>
#include <QString>

#include <cstdio>
#include <functional>

// No to the export question, the next file name to the file dialog; any message is printed.
class ExportPrompt : public Prompt::Backend {
public:
    QString sNextFile;
    int messageBox(const Prompt::MessageRequest& request) override {
        std::printf("message: %s\n", qPrintable(request.text));
        return Prompt::OK;
    }
    QString fileDialog(const Prompt::FileRequest&) override { return sNextFile; }
    int modalDialog(QObject* dialog, const std::function<int()>&) override {
        if (dialog && dialog->objectName() == QLatin1String("frmExportMsg"))
            return Prompt::No;
        return 0;
    }
};
