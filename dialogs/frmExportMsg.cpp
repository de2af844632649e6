// The export question dialog.
#include "dialogs/frmExportMsg.h"

#include "dialogs/FixedDialog.h"
#include "platform/ErrorHandling.h"
#include "platform/Prompt.h"

#include <QLabel>
#include <QPushButton>

frmExportMsg::frmExportMsg(QWidget* owner)
    : QDialog(owner), m_lblMsg(new QLabel(tr("Open file after saving?"), this)),
      m_cmdYes(new QPushButton(tr("&Yes"), this)), m_cmdNo(new QPushButton(tr("&No"), this)) {
    setObjectName(QStringLiteral("frmExportMsg"));
    FixedDialog::MakeFixed(this);
    FixedDialog::ApplyProgramIcon(this);
    setWindowTitle(tr("Export file"));
    m_lblMsg->setObjectName(QStringLiteral("lblMsg"));
    m_lblMsg->setAccessibleName(m_lblMsg->text());
    m_cmdYes->setObjectName(QStringLiteral("cmdYes"));
    m_cmdYes->setAccessibleName(tr("Yes"));
    m_cmdYes->setDefault(true);
    m_cmdNo->setObjectName(QStringLiteral("cmdNo"));
    m_cmdNo->setAccessibleName(tr("No"));
    connect(m_cmdYes, &QPushButton::clicked, this, &frmExportMsg::cmdYes_Click);
    connect(m_cmdNo, &QPushButton::clicked, this, &frmExportMsg::cmdNo_Click);
    FixedDialog::Place(m_cmdYes, 577, 465, 1095, 325);
    FixedDialog::Place(m_cmdNo, 1762, 465, 1095, 325);
    FixedDialog::Place(m_lblMsg, 120, 90, 3195, 240);
    FixedDialog::FixClientSize(this, 3435, 1020);
}

void frmExportMsg::SetCaptions(const QString& sFormCaption, const QString& sMessage) {
    Guard("frmExportMsg", "SetCaptions", [&] {
        setWindowTitle(sFormCaption);
        setAccessibleName(sFormCaption);
        m_lblMsg->setText(sMessage);
        m_lblMsg->setAccessibleName(sMessage);
        // A longer question widens its label and, with it, the dialog.
        FixedDialog::Place(m_lblMsg, 120, 90, 3195, 240);
        FixedDialog::FixClientSize(this, 3435, 1020);
    });
}

int frmExportMsg::ShowDlg() {
    int nAnswer = NoAnswer;
    Guard("frmExportMsg", "ShowDlg", [&] {
        // Each showing asks anew: closing by the frame is no answer, never an earlier one.
        m_nAnswer = NoAnswer;
        m_cmdYes->setFocus(Qt::OtherFocusReason);
        const int nShown = Prompt::ModalDialog(this, [this] { return exec(); });
        if (m_nAnswer != NoAnswer)
            nAnswer = m_nAnswer;
        else if (nShown == AnswerYes || nShown == AnswerNo)
            nAnswer = nShown;
    });
    return nAnswer;
}

int frmExportMsg::Ask(const QString& sFormCaption, const QString& sMessage, QWidget* owner) {
    frmExportMsg dialog(owner);
    dialog.SetCaptions(sFormCaption, sMessage);
    return dialog.ShowDlg();
}

void frmExportMsg::cmdYes_Click() {
    Guard("frmExportMsg", "cmdYes_Click", [&] {
        m_nAnswer = AnswerYes;
        done(AnswerYes);
    });
}

void frmExportMsg::cmdNo_Click() {
    Guard("frmExportMsg", "cmdNo_Click", [&] {
        m_nAnswer = AnswerNo;
        done(AnswerNo);
    });
}
