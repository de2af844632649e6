// The Contact window: a line of welcome and a mail link to the maker.
#pragma once

#include <QDialog>
#include <QUrl>

class QLabel;
class QPushButton;

class frmEmail : public QDialog {
    Q_OBJECT
public:
    explicit frmEmail(QWidget* owner = nullptr);

    // Help > Contact us: shows the one Contact window, modeless; it is created on first use and
    // then only hidden and shown again.
    static frmEmail* ShowContact(QWidget* owner);
    // The Contact window if it was created, or null.
    static frmEmail* Instance();

    // The mail link's target.
    static QUrl ContactAddress();

    void HyperLink1_Click();
    void cmdOK_Click();

private:
    void Form_Initialize();
    void Form_Load();

    QLabel* m_lblEmail;
    QLabel* m_HyperLink1;
    QPushButton* m_cmdOK;
};
