// The Contact window.
#include "dialogs/frmEmail.h"

#include "dialogs/FixedDialog.h"
#include "platform/ErrorHandling.h"
#include "platform/Launcher.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {
const char* const kLinkCaption = "Quillo CV-Resume at Halvern Software";
const char* const kContactMailbox = "quillocv@halvern-software.example";

QPointer<frmEmail>& ContactWindow() {
    static QPointer<frmEmail> window;
    return window;
}
} // namespace

frmEmail::frmEmail(QWidget* owner)
    : QDialog(owner), m_lblEmail(new QLabel(this)), m_HyperLink1(new QLabel(this)),
      m_cmdOK(new QPushButton(tr("OK"), this)) {
    setObjectName(QStringLiteral("frmEmail"));
    FixedDialog::MakeFixed(this);
    setWindowTitle(tr("Contact Us"));

    m_lblEmail->setObjectName(QStringLiteral("lblEmail"));
    m_lblEmail->setText(
        tr("We welcome your comments and suggestions. Email us by clicking the link:"));
    m_lblEmail->setWordWrap(true);
    m_lblEmail->setAccessibleName(m_lblEmail->text());

    m_HyperLink1->setObjectName(QStringLiteral("HyperLink1"));
    m_HyperLink1->setTextFormat(Qt::RichText);
    m_HyperLink1->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                              .arg(ContactAddress().toString(QUrl::FullyEncoded).toHtmlEscaped(),
                                   QString::fromUtf8(kLinkCaption).toHtmlEscaped()));
    // The window opens the link itself, so that it can put the focus back on OK afterwards.
    m_HyperLink1->setOpenExternalLinks(false);
    m_HyperLink1->setTextInteractionFlags(Qt::LinksAccessibleByMouse |
                                          Qt::LinksAccessibleByKeyboard);
    m_HyperLink1->setCursor(Qt::PointingHandCursor);
    m_HyperLink1->setAccessibleName(QString::fromUtf8(kLinkCaption));
    m_HyperLink1->setAccessibleDescription(ContactAddress().toString());
    m_HyperLink1->setToolTip(ContactAddress().path());
    connect(m_HyperLink1, &QLabel::linkActivated, this, [this] { HyperLink1_Click(); });

    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setAccessibleName(tr("OK"));
    m_cmdOK->setDefault(true);
    connect(m_cmdOK, &QPushButton::clicked, this, &frmEmail::cmdOK_Click);

    Form_Load();
}

void frmEmail::Form_Load() {
    Guard("frmEmail", "Form_Load", [&] {
        FixedDialog::ApplyProgramIcon(this);
        FixedDialog::Place(m_lblEmail, 240, 120, 3480, 440);
        FixedDialog::Place(m_HyperLink1, 480, 690, 3015, 255);
        FixedDialog::Place(m_cmdOK, 2640, 1080, 1095, 325);
        FixedDialog::FixClientSize(this, 3915, 1620);
    });
}

void frmEmail::Form_Initialize() {
    Guard("frmEmail", "Form_Initialize", [&] {
        show();
        raise();
        activateWindow();
        m_cmdOK->setFocus(Qt::OtherFocusReason);
    });
}

QUrl frmEmail::ContactAddress() {
    return QUrl(QStringLiteral("mailto:") + QString::fromUtf8(kContactMailbox));
}

void frmEmail::HyperLink1_Click() {
    Guard("frmEmail", "HyperLink1_Click", [&] {
        const bool bOpened = Launcher::OpenUrl(ContactAddress());
        m_cmdOK->setFocus(Qt::OtherFocusReason);
        if (!bOpened)
            QUILLO_RAISE(QStringLiteral("No program opened the link ") +
                         ContactAddress().toString());
    });
}

void frmEmail::cmdOK_Click() {
    Guard("frmEmail", "cmdOK_Click", [&] { hide(); });
}

frmEmail* frmEmail::ShowContact(QWidget* owner) {
    QPointer<frmEmail>& window = ContactWindow();
    if (!window)
        window = new frmEmail(owner);
    window->Form_Initialize();
    return window;
}

frmEmail* frmEmail::Instance() {
    return ContactWindow();
}
