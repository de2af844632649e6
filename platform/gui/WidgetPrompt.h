// The real prompt backend: QMessageBox, QFileDialog and exec() of the program's own dialogs.
#pragma once

#include "platform/Prompt.h"

#include <QStringList>

class QWidget;

class WidgetPrompt : public Prompt::Backend {
public:
    int messageBox(const Prompt::MessageRequest& request) override;
    QString fileDialog(const Prompt::FileRequest& request) override;
    int modalDialog(QObject* dialog, const std::function<int()>& exec) override;

    // "Label (*.a)|*.a|All Files (*.*)|*.*" as Qt name filters: each label as written, followed
    // by its patterns in Qt's form ("Label (*.a) (*.a)"); the dialog shows only the label.
    static QStringList QtFilters(const QString& sFilter);
    // The position in filters of what the dialog reports as its chosen filter; -1 when none.
    static int ChosenFilter(const QStringList& filters, const QString& sSelected);
};

// Installs WidgetPrompt as the program's prompt backend.
void InstallWidgetPrompt();
