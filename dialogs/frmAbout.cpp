// The About window.
#include "dialogs/frmAbout.h"

#include "dialogs/FixedDialog.h"
#include "platform/ErrorHandling.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVersionNumber>

namespace {
QPointer<frmAbout>& OpenAbout() {
    static QPointer<frmAbout> window;
    return window;
}
} // namespace

frmAbout::frmAbout(QWidget* owner)
    : QDialog(owner), m_lblCopyright(new QLabel(this)), m_lblTitle(new QLabel(this)),
      m_lblVersion(new QLabel(this)), m_cmdOK(new QPushButton(tr("OK"), this)) {
    setObjectName(QStringLiteral("frmAbout"));
    setAttribute(Qt::WA_DeleteOnClose);
    FixedDialog::MakeFixed(this);
    m_lblCopyright->setObjectName(QStringLiteral("lblCopyright"));
    m_lblTitle->setObjectName(QStringLiteral("lblTitle"));
    m_lblVersion->setObjectName(QStringLiteral("lblVersion"));
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setAccessibleName(tr("OK"));
    m_cmdOK->setDefault(true);
    connect(m_cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    Form_Load();
}

void frmAbout::Form_Load() {
    Guard("frmAbout", "Form_Load", [&] {
        FixedDialog::ApplyProgramIcon(this);
        setWindowTitle(tr("About Quillo CV - Resume"));
        m_lblVersion->setText(VersionText());
        m_lblTitle->setText(QStringLiteral("Quillo CV - Resume BETA"));
        m_lblCopyright->setText(CopyrightText());
        for (QLabel* label : {m_lblCopyright, m_lblTitle, m_lblVersion})
            label->setAccessibleName(label->text());
        FixedDialog::Place(m_lblCopyright, 360, 240, 3135, 255);
        FixedDialog::Place(m_lblTitle, 360, 720, 1800, 195);
        FixedDialog::Place(m_lblVersion, 360, 1200, 1455, 195);
        FixedDialog::Place(m_cmdOK, 2640, 1080, 1095, 325);
        FixedDialog::FixClientSize(this, 3915, 1620);
    });
}

QString frmAbout::VersionText() {
    // The build's version is the one source: written once, in the project's CMake declaration.
    const QVersionNumber version = QVersionNumber::fromString(QStringLiteral(QUILLO_VERSION));
    return tr("Version %1.%2.%3")
        .arg(version.majorVersion())
        .arg(version.minorVersion())
        .arg(version.microVersion());
}

QString frmAbout::CopyrightText() {
    return tr("Copyright \u00A9 2026 Halvern Software. All rights reserved.");
}

void frmAbout::cmdOK_Click() {
    Guard("frmAbout", "cmdOK_Click", [&] { close(); });
}

frmAbout* frmAbout::ShowAbout(QWidget* owner) {
    QPointer<frmAbout>& window = OpenAbout();
    if (!window)
        window = new frmAbout(owner);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

frmAbout* frmAbout::Instance() {
    return OpenAbout();
}
