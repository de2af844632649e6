// The export question: whether to open the exported file once it is saved.
#pragma once

#include <QCoreApplication>
#include <QDialog>

class QLabel;
class QPushButton;

class frmExportMsg : public QDialog {
    Q_OBJECT
public:
    // The answers, the platform's message-box codes for Yes and No; 0: closed without an answer.
    enum Answer { NoAnswer = 0, AnswerYes = 6, AnswerNo = 7 };

    explicit frmExportMsg(QWidget* owner = nullptr);

    // The dialog's caption and the question in lblMsg.
    void SetCaptions(const QString& sFormCaption, const QString& sMessage);
    // Shows the dialog modally; returns 6 (Yes), 7 (No) or 0 when it was closed by its frame.
    int ShowDlg();

    // The whole question in one call: a fresh dialog with these captions, shown, its answer.
    static int Ask(const QString& sFormCaption, const QString& sMessage, QWidget* owner = nullptr);

    void cmdYes_Click();
    void cmdNo_Click();

    // The captions of each export's question.
    static QString WebCaption() {
        return QCoreApplication::translate("frmExportMsg", "Export as Web page file");
    }
    static QString WebMessage() {
        return QCoreApplication::translate("frmExportMsg",
                                           "Open file in your web browser after saving?");
    }
    static QString TextCaption() {
        return QCoreApplication::translate("frmExportMsg", "Export as text file");
    }
    static QString TextMessage() {
        return QCoreApplication::translate("frmExportMsg",
                                           "Open text file in your text editor after saving?");
    }
    static QString WordCaption() {
        return QCoreApplication::translate("frmExportMsg", "Export as Word file");
    }
    static QString WordMessage() {
        return QCoreApplication::translate("frmExportMsg",
                                           "Open file in LibreOffice Writer after saving?");
    }

private:
    QLabel* m_lblMsg;
    QPushButton* m_cmdYes;
    QPushButton* m_cmdNo;
    int m_nAnswer = NoAnswer;
};
