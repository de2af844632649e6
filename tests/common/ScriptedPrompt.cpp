// The scripted prompt backend for tests.
#include "tests/common/ScriptedPrompt.h"

ScriptedPrompt* ScriptedPrompt::Install() {
    auto backend = std::make_unique<ScriptedPrompt>();
    ScriptedPrompt* raw = backend.get();
    Prompt::SetBackend(std::move(backend));
    return raw;
}

int ScriptedPrompt::messageBox(const Prompt::MessageRequest& request) {
    messages << request;
    if (!m_answers.isEmpty())
        return m_answers.dequeue();
    unexpected << QStringLiteral("message: ") + request.text;
    switch (request.buttons & 0xF) {
    case Prompt::YesNoCancel:
    case Prompt::OKCancel:
        return Prompt::Cancel;
    case Prompt::YesNo:
        return Prompt::No;
    default:
        return Prompt::OK;
    }
}

QString ScriptedPrompt::fileDialog(const Prompt::FileRequest& request) {
    fileRequests << request;
    if (!m_files.isEmpty()) {
        const int chosenFilter = m_filters.dequeue();
        if (request.chosenFilter)
            *request.chosenFilter = chosenFilter;
        return m_files.dequeue();
    }
    unexpected << QStringLiteral("file dialog: ") + request.title;
    return QString();
}

int ScriptedPrompt::modalDialog(QObject* dialog, const std::function<int()>& exec) {
    dialogNames << (dialog ? dialog->objectName() : QString());
    if (!m_dialogs.isEmpty())
        return m_dialogs.dequeue()(dialog, exec);
    unexpected << QStringLiteral("dialog: ") + (dialog ? dialog->objectName() : QString());
    return 0;
}

QStringList ScriptedPrompt::texts() const {
    QStringList result;
    for (const auto& message : messages)
        result << message.text;
    return result;
}
