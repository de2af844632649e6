// The window's JSON Resume files: choosing one and reading it in, telling what it left out, and
// writing the CV as one.
#include "document/JsonResumeFiles.h"

#include "platform/ErrorHandling.h"
#include "platform/Prompt.h"
#include "platform/SafeSave.h"

#include <QCoreApplication>

namespace JsonResumeFiles {

QString Filter() {
    return QCoreApplication::translate("frmMain",
                                       "JSON Resume (*.json)|*.json|All Files (*.*)|*.*");
}

std::optional<JsonResume::ImportedCv> AskAndRead() {
    Prompt::FileRequest request;
    request.kind = Prompt::FileRequest::Open;
    request.filter = Filter();
    request.fileMustExist = true;
    const QString sPath = Prompt::FileDialog(request);
    if (sPath.isEmpty())
        return std::nullopt;
    ResultOf<JsonResume::ImportedCv> read = JsonResume::ReadFile(sPath);
    if (!read.ok) {
        Prompt::MsgBox(QCoreApplication::translate("frmMain", "Unable to import JSON Resume.\n\n") +
                           read.reason,
                       Prompt::OKOnly);
        return std::nullopt;
    }
    return std::move(read.value);
}

void TellLeftOut(const JsonResume::ImportedCv& cv) {
    if (cv.leftOut.isEmpty())
        return;
    Prompt::MessageRequest message;
    message.text = JsonResume::LeftOutMessage(cv.leftOut);
    message.scrolling = true;
    Prompt::Show(message);
}

void Write(const QString& sPath, const XmlDocument& cv) {
    const Result saved = SaveWholeFile(sPath, JsonResume::Write(cv));
    if (!saved.ok) {
        Prompt::MsgBox(QCoreApplication::translate("frmMain", "Unable to export JSON Resume."),
                       Prompt::OKOnly);
        QUILLO_RAISE(saved.reason);
    }
}

} // namespace JsonResumeFiles
