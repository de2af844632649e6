// The print preview: a window of its own showing the CV's pages as the PDF export makes them.
#include "preview/PrintPreviewWindow.h"

#include "platform/ErrorHandling.h"
#include "platform/Preferences.h"
#include "preview/WebEngine.h"

#include <QAbstractScrollArea>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

namespace {
const char* const kModule = "PrintPreviewWindow";
// The zoom list's fitted entries come before the factors.
constexpr int kFitWidth = 0;
constexpr int kFitPage = 1;
constexpr int kFirstFactor = 2;
// A page is nearly empty below this share of its printable height.
constexpr double kNearlyEmpty = 0.25;
} // namespace

LastPageFill MeasurePage(const QList<QRectF>& boxes, const QSizeF& pagePoints,
                         const QMarginsF& marginsPoints) {
    QList<QRectF> sorted;
    for (const QRectF& box : boxes)
        if (box.height() > 0)
            sorted.append(box);
    std::sort(sorted.begin(), sorted.end(),
              [](const QRectF& a, const QRectF& b) { return a.center().y() < b.center().y(); });
    // Boxes whose middles fall within the band of the line before belong to that line: a line
    // is often several boxes (words in bold, a date set apart).
    LastPageFill fill;
    double dBandBottom = 0;
    double dLowest = 0;
    for (const QRectF& box : sorted) {
        if (fill.nLines == 0 || box.center().y() > dBandBottom) {
            ++fill.nLines;
            dBandBottom = box.bottom();
        } else {
            dBandBottom = std::max(dBandBottom, box.bottom());
        }
        dLowest = std::max(dLowest, box.bottom());
    }
    const double dPrintable = pagePoints.height() - marginsPoints.top() - marginsPoints.bottom();
    if (fill.nLines > 0 && dPrintable > 0)
        fill.dFilled = std::clamp((dLowest - marginsPoints.top()) / dPrintable, 0.0, 1.0);
    return fill;
}

QString LastPageNote(const LastPageFill& fill, int nPageCount) {
    if (nPageCount < 2 || fill.dFilled >= kNearlyEmpty)
        return QString();
    if (fill.nLines == 0)
        return PrintPreviewWindow::tr("The last page holds no text");
    if (fill.nLines == 1)
        return PrintPreviewWindow::tr("The last page holds only 1 line");
    return PrintPreviewWindow::tr("The last page holds only %1 lines").arg(fill.nLines);
}

const QList<double>& PrintPreviewWindow::ZoomSteps() {
    static const QList<double> steps = {0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0};
    return steps;
}

PrintPreviewWindow::PrintPreviewWindow(PrintPreviewSource source, QWidget* parent)
    : QWidget(parent, Qt::Window), m_source(std::move(source)) {
    setObjectName(QStringLiteral("frmPrintPreview"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Print Preview - Quillo CV - Resume"));
    m_pExporter = new PdfExporter(this);
    m_pDelay = new QTimer(this);
    m_pDelay->setSingleShot(true);
    m_pDelay->setInterval(kRefreshDelayMs);
    connect(m_pDelay, &QTimer::timeout, this, &PrintPreviewWindow::Render);
    BuildWindow();
    RestoreGeometry();
    // It closes with the window it belongs to.
    if (parent)
        parent->installEventFilter(this);
    // The first pages are made at once.
    ++m_nChange;
    QTimer::singleShot(0, this, &PrintPreviewWindow::Render);
}

// The view empties itself as it goes, moving its scroll bars; this window is half gone by then.
PrintPreviewWindow::~PrintPreviewWindow() {
    // The exporter's engine page may end its load as it goes; no new render may start then.
    m_bGoing = true;
    if (m_pView)
        m_pView->verticalScrollBar()->disconnect(this);
}

void PrintPreviewWindow::BuildWindow() {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    auto* print = new QPushButton(tr("&Print..."), bar);
    print->setObjectName(QStringLiteral("cmdPrint"));
    connect(print, &QPushButton::clicked, this, [this] {
        if (m_source.print)
            m_source.print();
    });
    auto* exportPdf = new QPushButton(tr("&Export as PDF..."), bar);
    exportPdf->setObjectName(QStringLiteral("cmdExportPdf"));
    connect(exportPdf, &QPushButton::clicked, this, [this] {
        if (m_source.exportPdf)
            m_source.exportPdf();
    });
    auto* zoomLabel = new QLabel(tr("&Zoom:"), bar);
    m_pZoom = new QComboBox(bar);
    m_pZoom->setObjectName(QStringLiteral("cmbZoom"));
    m_pZoom->addItem(tr("Fit width"));
    m_pZoom->addItem(tr("Fit page"));
    for (double dFactor : ZoomSteps())
        m_pZoom->addItem(QStringLiteral("%1%").arg(qRound(dFactor * 100)));
    zoomLabel->setBuddy(m_pZoom);
    row->addWidget(print);
    row->addWidget(exportPdf);
    row->addSpacing(12);
    row->addWidget(zoomLabel);
    row->addWidget(m_pZoom);
    row->addStretch(1);
    column->addWidget(bar);

    m_pView = Web()->NewPdfView(this);
    m_pView->setObjectName(QStringLiteral("pdfPages"));
    m_pView->viewport()->installEventFilter(this);
    column->addWidget(m_pView, 1);

    auto* status = new QStatusBar(this);
    status->setSizeGripEnabled(true);
    m_pPageStatus = new QLabel(status);
    m_pPageStatus->setObjectName(QStringLiteral("lblPageStatus"));
    m_pNote = new QLabel(status);
    m_pNote->setObjectName(QStringLiteral("lblPageNote"));
    status->addWidget(m_pPageStatus);
    status->addWidget(m_pNote, 1);
    column->addWidget(status);

    connect(m_pZoom, &QComboBox::currentIndexChanged, this, [this] {
        ApplyZoom();
        UpdateStatus();
    });
    connect(m_pView->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &PrintPreviewWindow::UpdateStatus);
    connect(m_pView->verticalScrollBar(), &QScrollBar::rangeChanged, this,
            &PrintPreviewWindow::UpdateStatus);
    connect(new QShortcut(QKeySequence::ZoomIn, this), &QShortcut::activated, this,
            &PrintPreviewWindow::ZoomIn);
    // Ctrl++ is Ctrl+Shift+= on most keyboards, and Ctrl+= is taken for it as well.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), this), &QShortcut::activated,
            this, &PrintPreviewWindow::ZoomIn);
    connect(new QShortcut(QKeySequence::ZoomOut, this), &QShortcut::activated, this,
            &PrintPreviewWindow::ZoomOut);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);
}

void PrintPreviewWindow::BringUp() {
    show();
    raise();
    activateWindow();
}

void PrintPreviewWindow::Refresh() {
    ++m_nChange;
    // Every change starts the rest anew: nothing is made while the user types on. Keys that
    // come in a stream wait for a gap longer than the stream's own, so that making pages (the
    // page, the engine's PDF, reading it) never falls between two keys.
    const qint64 nGap = m_sinceChange.isValid() ? m_sinceChange.elapsed() : kTypingGapMs;
    m_sinceChange.start();
    const qint64 nRest =
        nGap < kTypingGapMs ? std::max<qint64>(kRefreshDelayMs, nGap * 5 / 4) : kRefreshDelayMs;
    m_pDelay->start(int(std::min<qint64>(nRest, kTypingGapMs)));
}

void PrintPreviewWindow::Render() {
    // The pages being made now are looked at when they come; newer ones follow then.
    if (m_bGoing || m_pExporter->IsBusy())
        return;
    const quint64 nChange = m_nChange;
    Guard(kModule, "Render", [&] {
        QString sHtml;
        QUrl baseUrl;
        PdfOptions options;
        if (!m_source.page || !m_source.page(sHtml, baseUrl, options)) {
            m_nShownChange = nChange;
            m_pNote->setText(tr("The pages could not be made."));
            QUILLO_RAISE(QStringLiteral("The CV's page could not be made"));
        }
        const QMarginsF margins = options.layout.margins(QPageLayout::Point);
        const bool bStarted = m_pExporter->MakeHtml(
            sHtml, baseUrl, options,
            [this, nChange, margins](const QByteArray& pdf, const Result& result) {
                m_marginsPoints = margins;
                Made(pdf, result, nChange);
            });
        if (!bStarted) {
            m_nShownChange = nChange;
            QUILLO_RAISE(QStringLiteral("No PDF could be started"));
        }
    });
}

void PrintPreviewWindow::Made(const QByteArray& pdf, const Result& result, quint64 nChange) {
    if (m_bGoing)
        return;
    if (nChange != m_nChange) {
        // A newer change came meanwhile: these pages are out of date. Unless it still rests,
        // its pages are made now.
        if (!m_pDelay->isActive())
            Render();
        return;
    }
    m_nShownChange = nChange;
    Guard(kModule, "Made", [&] {
        if (!result.ok || !Web()->ShowPdf(m_pView, pdf)) {
            m_pNote->setText(tr("The pages could not be made."));
            QUILLO_RAISE(result.ok ? QStringLiteral("The PDF could not be read") : result.reason);
        }
        // The list says "Fit width" or "Fit page" on: the view fits the new pages itself.
        UpdateStatus();
        UpdateNote();
        emit PagesShown();
    });
}

bool PrintPreviewWindow::IsSettled() const {
    return !m_pDelay->isActive() && !m_pExporter->IsBusy() && m_nShownChange == m_nChange;
}

int PrintPreviewWindow::PageCount() const {
    return Web()->PdfPageCount(m_pView);
}

double PrintPreviewWindow::ZoomFactor() const {
    return Web()->PdfZoom(m_pView);
}

void PrintPreviewWindow::SetZoomChoice(int nChoice) {
    if (nChoice >= 0 && nChoice < m_pZoom->count())
        m_pZoom->setCurrentIndex(nChoice);
}

void PrintPreviewWindow::ApplyZoom() {
    const int nChoice = m_pZoom->currentIndex();
    if (nChoice == kFitWidth)
        Web()->SetPdfZoom(m_pView, WebEngine::Zoom::FitWidth, 1.0);
    else if (nChoice == kFitPage)
        Web()->SetPdfZoom(m_pView, WebEngine::Zoom::FitPage, 1.0);
    else if (nChoice >= kFirstFactor)
        Web()->SetPdfZoom(m_pView, WebEngine::Zoom::Custom,
                          ZoomSteps().value(nChoice - kFirstFactor));
}

void PrintPreviewWindow::ZoomIn() {
    StepZoom(1);
}

void PrintPreviewWindow::ZoomOut() {
    StepZoom(-1);
}

void PrintPreviewWindow::StepZoom(int nDirection) {
    // From a fitted zoom too: the next factor past the one the pages are shown at.
    const double dNow = ZoomFactor();
    const QList<double>& steps = ZoomSteps();
    int nNext = -1;
    if (nDirection > 0) {
        for (int i = 0; i < steps.size() && nNext < 0; ++i)
            if (steps[i] > dNow * 1.001)
                nNext = i;
        if (nNext < 0)
            nNext = int(steps.size()) - 1;
    } else {
        for (int i = int(steps.size()) - 1; i >= 0 && nNext < 0; --i)
            if (steps[i] < dNow * 0.999)
                nNext = i;
        if (nNext < 0)
            nNext = 0;
    }
    SetZoomChoice(kFirstFactor + nNext);
}

void PrintPreviewWindow::UpdateStatus() {
    const int nCount = PageCount();
    if (nCount < 1) {
        m_pPageStatus->clear();
        return;
    }
    m_pPageStatus->setText(tr("Page %1 of %2").arg(Web()->PdfCurrentPage(m_pView) + 1).arg(nCount));
}

void PrintPreviewWindow::UpdateNote() {
    // Reading a page's text takes milliseconds: once for new pages, not at every scroll step.
    const int nCount = PageCount();
    if (nCount < 1) {
        m_pNote->clear();
        return;
    }
    const int nLast = nCount - 1;
    m_pNote->setText(LastPageNote(MeasurePage(Web()->PdfTextBoxes(m_pView, nLast),
                                              Web()->PdfPageSize(m_pView, nLast), m_marginsPoints),
                                  nCount));
}

QString PrintPreviewWindow::PageStatus() const {
    return m_pPageStatus->text();
}

QString PrintPreviewWindow::Note() const {
    return m_pNote->text();
}

bool PrintPreviewWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::Hide && !event->spontaneous()) {
        // The window it belongs to closed (a minimised one is hidden by the system).
        close();
    } else if (watched == m_pView->viewport() && event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            const int nDelta = wheel->angleDelta().y();
            if (nDelta != 0)
                StepZoom(nDelta > 0 ? 1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PrintPreviewWindow::closeEvent(QCloseEvent* event) {
    StoreGeometry();
    event->accept();
}

void PrintPreviewWindow::RestoreGeometry() {
    const QString sStored = Preferences::kPrintPreviewGeometry.Read();
    if (!sStored.isEmpty() && restoreGeometry(QByteArray::fromBase64(sStored.toLatin1())))
        return;
    // A page and a half high at most, and never more than the screen holds.
    QSize size(720, 900);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableSize() * 0.9);
    resize(size);
}

void PrintPreviewWindow::StoreGeometry() {
    if (m_bGeometryStored)
        return;
    m_bGeometryStored = true;
    Guard(kModule, "StoreGeometry", [&] {
        Preferences::kPrintPreviewGeometry.Write(QString::fromLatin1(saveGeometry().toBase64()));
    });
}
