// The About window: program title, version from the build and the rights notice.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* owner = nullptr);

    // Help > About: shows the one About window, modeless, creating it when none is open.
    static frmAbout* ShowAbout(QWidget* owner);
    // The open About window, or null.
    static frmAbout* Instance();

    // "Version " and the build's major.minor.revision, each in decimal without padding.
    static QString VersionText();
    static QString CopyrightText();

    void cmdOK_Click();

private:
    void Form_Load();

    QLabel* m_lblCopyright;
    QLabel* m_lblTitle;
    QLabel* m_lblVersion;
    QPushButton* m_cmdOK;
};
