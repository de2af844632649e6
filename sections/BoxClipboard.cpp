// Cut, Copy and Paste on the text box that has the focus, through the system clipboard.
#include "sections/BoxClipboard.h"

#include "platform/ErrorHandling.h"
#include "sections/CTextBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace BoxClipboard {

void Apply(QWidget* target, int nAction) {
    auto* line = qobject_cast<QLineEdit*>(target);
    auto* plain = qobject_cast<QPlainTextEdit*>(target);
    if ((!line && !plain) || nAction < Cut || nAction > Paste)
        return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        QUILLO_RAISE(QStringLiteral("The clipboard cannot be opened"));
    // Replacing the selection goes through the box, so its change handler writes the new text
    // into the document.
    const auto replaceSelection = [&](const QString& sText) {
        if (line) {
            line->insert(sText);
        } else {
            QTextCursor cursor = plain->textCursor();
            cursor.insertText(sText);
            plain->setTextCursor(cursor);
        }
    };
    if (nAction == Paste) {
        replaceSelection(clipboard->text());
        return;
    }
    const CTextBox* box = CTextBox::Wrap(target);
    const QString sSelected =
        box ? box->selText() : (line ? line->selectedText() : plain->textCursor().selectedText());
    // Nothing selected copies nothing: the clipboard keeps what it holds, as with Ctrl+C.
    if (sSelected.isEmpty())
        return;
    clipboard->setText(sSelected);
    if (nAction == Cut)
        replaceSelection(QString());
}

} // namespace BoxClipboard
