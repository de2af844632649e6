// The help viewer window.
#include "dialogs/frmHelp.h"

#include "dialogs/FixedDialog.h"
#include "platform/ErrorHandling.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QListWidget>
#include <QSplitter>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
// The window's first size, in pixels at 96 dots per inch: room for a page beside the contents.
constexpr int kInitialWidth = 860;
constexpr int kInitialHeight = 620;
constexpr int kContentsWidth = 230;

// The pages' colours, from the window's palette: its text on its base, as every other text of the
// desktop, and headings in a blue that reads on a light base and on a dark one.
QString PageColours(const QPalette& palette) {
    const QColor text = palette.color(QPalette::Text);
    const QColor base = palette.color(QPalette::Base);
    const bool bDark = base.lightness() < 128;
    // The navigation line a little softer than the text, still well apart from the base.
    const QColor nav = QColor::fromRgbF(text.redF() * 0.8f + base.redF() * 0.2f,
                                        text.greenF() * 0.8f + base.greenF() * 0.2f,
                                        text.blueF() * 0.8f + base.blueF() * 0.2f);
    return QStringLiteral("body { color: %1; background-color: %2; }\n"
                          "h1, h2 { color: %3; }\n"
                          "p.nav { color: %4; }\n"
                          "th { color: %1; background-color: %5; }\n"
                          "a { color: %6; }\n")
        .arg(text.name(), base.name(),
             bDark ? QStringLiteral("#a9c4f5") : QStringLiteral("#1f3f6f"), nav.name(),
             palette.color(QPalette::AlternateBase).name(), palette.color(QPalette::Link).name());
}

QUrl WithoutFragment(const QUrl& url) {
    return url.adjusted(QUrl::RemoveFragment);
}
} // namespace

frmHelp::frmHelp(const QString& sHelpFile, const QList<Page>& pages, QWidget* owner)
    : QWidget(owner, Qt::Window), m_sHelpFile(sHelpFile), m_pages(pages),
      m_tlbHelp(new QToolBar(this)), m_lstContents(new QListWidget(this)),
      m_txtHelpPage(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("frmHelp"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(WindowTitle());
    setAccessibleName(WindowTitle());
    FixedDialog::ApplyProgramIcon(this);

    m_tlbHelp->setObjectName(QStringLiteral("tlbHelp"));
    m_tlbHelp->setAccessibleName(tr("Help navigation"));
    m_tlbHelp->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_tlbHelp->setMovable(false);
    QAction* cmdHome =
        m_tlbHelp->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), tr("&Contents"));
    QAction* cmdBack =
        m_tlbHelp->addAction(style()->standardIcon(QStyle::SP_ArrowBack), tr("&Back"));
    QAction* cmdForward =
        m_tlbHelp->addAction(style()->standardIcon(QStyle::SP_ArrowForward), tr("&Forward"));
    cmdHome->setObjectName(QStringLiteral("cmdHome"));
    cmdBack->setObjectName(QStringLiteral("cmdBack"));
    cmdForward->setObjectName(QStringLiteral("cmdForward"));
    cmdHome->setToolTip(tr("Show the first page of the help"));
    cmdBack->setToolTip(tr("Show the previous page"));
    cmdForward->setToolTip(tr("Show the next page"));
    cmdBack->setShortcut(QKeySequence::Back);
    cmdForward->setShortcut(QKeySequence::Forward);
    cmdBack->setEnabled(false);
    cmdForward->setEnabled(false);

    m_lstContents->setObjectName(QStringLiteral("lstContents"));
    m_lstContents->setAccessibleName(tr("Help topics"));
    for (const Page& page : m_pages)
        m_lstContents->addItem(page.second);

    m_txtHelpPage->setObjectName(QStringLiteral("txtHelpPage"));
    m_txtHelpPage->setAccessibleName(tr("Help page"));
    // Pages come only from the help file; a link that leads elsewhere is not followed.
    m_txtHelpPage->setOpenExternalLinks(false);
    m_txtHelpPage->setOpenLinks(false);
    // The pages' own style sheet gives their fonts and spacing; the colours follow the palette,
    // so a page reads under a light theme and a dark one.
    m_txtHelpPage->document()->setDefaultStyleSheet(PageColours(m_txtHelpPage->palette()));

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("splHelp"));
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(m_lstContents);
    splitter->addWidget(m_txtHelpPage);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({kContentsWidth, kInitialWidth - kContentsWidth});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_tlbHelp);
    layout->addWidget(splitter);
    resize(kInitialWidth, kInitialHeight);

    connect(cmdHome, &QAction::triggered, this, [this] { m_txtHelpPage->setSource(FirstPage()); });
    connect(cmdBack, &QAction::triggered, m_txtHelpPage, &QTextBrowser::backward);
    connect(cmdForward, &QAction::triggered, m_txtHelpPage, &QTextBrowser::forward);
    connect(m_txtHelpPage, &QTextBrowser::backwardAvailable, cmdBack, &QAction::setEnabled);
    connect(m_txtHelpPage, &QTextBrowser::forwardAvailable, cmdForward, &QAction::setEnabled);
    connect(m_lstContents, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { lstContents_Click(m_lstContents->row(item)); });
    connect(m_lstContents, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { lstContents_Click(m_lstContents->row(item)); });
    connect(m_txtHelpPage, &QTextBrowser::anchorClicked, this, &frmHelp::txtHelpPage_AnchorClicked);
    connect(m_txtHelpPage, &QTextBrowser::sourceChanged, this, &frmHelp::txtHelpPage_SourceChanged);
}

QString frmHelp::WindowTitle() {
    return tr("Quillo CV - Resume Help");
}

QUrl frmHelp::FirstPage() const {
    return m_pages.isEmpty() ? QUrl() : m_pages.first().first;
}

QUrl frmHelp::CurrentPage() const {
    return m_txtHelpPage->source();
}

void frmHelp::ShowFirstPage() {
    Guard("frmHelp", "ShowFirstPage", [&] {
        m_txtHelpPage->setSource(FirstPage());
        if (isMinimized())
            showNormal();
        else
            show();
        raise();
        activateWindow();
    });
}

void frmHelp::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit helpClosed();
}

void frmHelp::lstContents_Click(int nRow) {
    Guard("frmHelp", "lstContents_Click", [&] {
        if (nRow >= 0 && nRow < m_pages.size())
            m_txtHelpPage->setSource(m_pages.at(nRow).first);
    });
}

void frmHelp::txtHelpPage_AnchorClicked(const QUrl& url) {
    Guard("frmHelp", "txtHelpPage_AnchorClicked", [&] {
        const QUrl first = FirstPage();
        const QString root = first.path().left(first.path().lastIndexOf(QLatin1Char('/')) + 1);
        if (url.scheme() == first.scheme() && url.path().startsWith(root))
            m_txtHelpPage->setSource(url);
    });
}

void frmHelp::txtHelpPage_SourceChanged(const QUrl& url) {
    Guard("frmHelp", "txtHelpPage_SourceChanged", [&] {
        // Keep the contents list on the page shown, whichever way it was reached.
        const QUrl page = WithoutFragment(url);
        for (int nRow = 0; nRow < m_pages.size(); ++nRow) {
            if (WithoutFragment(m_pages.at(nRow).first) == page) {
                const QSignalBlocker block(m_lstContents);
                m_lstContents->setCurrentRow(nRow);
                return;
            }
        }
    });
}
