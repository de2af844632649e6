// The one door through which the program asks the user anything: message boxes, file dialogs
// and its own modal dialogs. Tests install a scripted backend; the GUI installs the real one.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace Prompt {

// The platform's message box codes.
enum Answer { OK = 1, Cancel = 2, Yes = 6, No = 7 };
enum Buttons { OKOnly = 0, OKCancel = 1, YesNoCancel = 3, YesNo = 4 };
enum Icon { NoIcon = 0, Critical = 16, Question = 32, Exclamation = 48, Information = 64 };
enum DefaultButton { DefaultButton1 = 0, DefaultButton2 = 256, DefaultButton3 = 512 };

inline const QString& AppTitle() {
    static const QString title = QStringLiteral("Quillo CV - Resume");
    return title;
}

struct MessageRequest {
    QString text;
    int buttons = OKOnly; // Buttons
    int icon = NoIcon;    // Icon
    int defaultButton = DefaultButton1;
    QString title = AppTitle();
    // A text that may run to thousands of lines: its first line above a box that scrolls, the
    // whole never larger than the screen.
    bool scrolling = false;
    // Words of the program's own for the buttons, in their order; the answers stay the buttons'.
    QStringList buttonTexts;
};

struct FileRequest {
    enum Kind { Open, Save };
    Kind kind = Open;
    QString title;
    // Filter in the description's form: "Label (*.a)|*.a|All Files (*.*)|*.*".
    QString filter;
    QString initialDir;
    QString initialName;
    bool fileMustExist = false;
    bool overwritePrompt = false;
    // When given: set to the position of the filter chosen (0 for the first label), -1 when
    // the dialog cannot tell.
    int* chosenFilter = nullptr;
};

class Backend {
public:
    virtual ~Backend() = default;
    virtual int messageBox(const MessageRequest& request) = 0;
    // Returns the chosen path, or "" when the user cancelled.
    virtual QString fileDialog(const FileRequest& request) = 0;
    // Runs one of the program's own modal dialogs; exec runs it for real. Returns its result.
    virtual int modalDialog(QObject* dialog, const std::function<int()>& exec) = 0;
};

// Installs the backend for the whole program (the previous one is dropped).
void SetBackend(std::unique_ptr<Backend> backend);
Backend* CurrentBackend();

// A message box titled "Quillo CV - Resume"; returns 1, 2, 6 or 7.
int MsgBox(const QString& text, int buttons = OKOnly, int icon = NoIcon,
           int defaultButton = DefaultButton1);
int Show(const MessageRequest& request);
QString FileDialog(const FileRequest& request);
// The save dialog of an export: a path (a file there is replaced only after asking), or "".
QString AskSavePath(const QString& sFilter, int* pnChosenFilter = nullptr);
int ModalDialog(QObject* dialog, const std::function<int()>& exec);

} // namespace Prompt
