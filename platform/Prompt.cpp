// Dispatch of every prompt to the installed backend.
#include "platform/Prompt.h"

namespace Prompt {
namespace {
std::unique_ptr<Backend>& BackendSlot() {
    static std::unique_ptr<Backend> backend;
    return backend;
}

// Without a backend (a tool without a window) nothing is asked: the least harmful answer.
int QuietAnswer(int buttons) {
    switch (buttons & 0xF) {
    case YesNoCancel:
    case OKCancel:
        return Cancel;
    case YesNo:
        return No;
    default:
        return OK;
    }
}
} // namespace

void SetBackend(std::unique_ptr<Backend> backend) {
    BackendSlot() = std::move(backend);
}

Backend* CurrentBackend() {
    return BackendSlot().get();
}

int Show(const MessageRequest& request) {
    Backend* backend = CurrentBackend();
    return backend ? backend->messageBox(request) : QuietAnswer(request.buttons);
}

int MsgBox(const QString& text, int buttons, int icon, int defaultButton) {
    MessageRequest request;
    request.text = text;
    request.buttons = buttons;
    request.icon = icon;
    request.defaultButton = defaultButton;
    return Show(request);
}

QString FileDialog(const FileRequest& request) {
    Backend* backend = CurrentBackend();
    return backend ? backend->fileDialog(request) : QString();
}

QString AskSavePath(const QString& sFilter, int* pnChosenFilter) {
    FileRequest request;
    request.kind = FileRequest::Save;
    request.filter = sFilter;
    request.overwritePrompt = true;
    request.chosenFilter = pnChosenFilter;
    return FileDialog(request);
}

int ModalDialog(QObject* dialog, const std::function<int()>& exec) {
    Backend* backend = CurrentBackend();
    return backend ? backend->modalDialog(dialog, exec) : exec();
}

} // namespace Prompt
