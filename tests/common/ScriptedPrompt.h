// The scripted prompt backend for tests: queued answers in, every shown text recorded.
#pragma once

#include "platform/Prompt.h"

#include <QList>
#include <QQueue>
#include <QStringList>

class ScriptedPrompt : public Prompt::Backend {
public:
    using DialogHandler = std::function<int(QObject* dialog, const std::function<int()>& exec)>;

    // Installs a fresh scripted backend and returns it (the seam owns it).
    static ScriptedPrompt* Install();

    // The answer to the next message box (6, 7, 2 or 1).
    void queueAnswer(int answer) { m_answers.enqueue(answer); }
    // The path the next file dialog returns; "" is a cancelled dialog.
    void queueFile(const QString& path, int chosenFilter = -1) {
        m_files.enqueue(path);
        m_filters.enqueue(chosenFilter);
    }
    // What the next modal dialog of the program's own does: the handler may change the dialog
    // (tick boxes, press buttons) and returns its result, or call exec to run it for real.
    void queueDialog(DialogHandler handler) { m_dialogs.enqueue(std::move(handler)); }

    int messageBox(const Prompt::MessageRequest& request) override;
    QString fileDialog(const Prompt::FileRequest& request) override;
    int modalDialog(QObject* dialog, const std::function<int()>& exec) override;

    QList<Prompt::MessageRequest> messages;
    QList<Prompt::FileRequest> fileRequests;
    QStringList dialogNames; // object names of the dialogs shown
    // Prompts that arrived with nothing queued for them (answered Cancel/No/OK, "", 0).
    QStringList unexpected;

    QStringList texts() const;
    bool allAnswersUsed() const {
        return m_answers.isEmpty() && m_files.isEmpty() && m_dialogs.isEmpty();
    }

private:
    QQueue<int> m_answers;
    QQueue<QString> m_files;
    QQueue<int> m_filters; // the filter position each queued file dialog reports
    QQueue<DialogHandler> m_dialogs;
};
