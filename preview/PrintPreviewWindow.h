// The print preview: a window of its own showing the CV's pages as the PDF export makes them.
#pragma once

#include "export/PdfExport.h"

#include <QElapsedTimer>
#include <QList>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QUrl>
#include <QWidget>
#include <functional>

class QAbstractScrollArea;
class QComboBox;
class QLabel;
class QPushButton;
class QTimer;

// What the window that opens the preview gives it.
struct PrintPreviewSource {
    // The CV's page as it is now and the set-up its PDF is made with; false when there is none.
    std::function<bool(QString& sHtml, QUrl& baseUrl, PdfOptions& options)> page;
    std::function<void()> print;     // that window's Print command
    std::function<void()> exportPdf; // its Export as PDF command
};

// How much of the last page its text takes.
struct LastPageFill {
    int nLines = 0;
    // The share of the printable height from its top down to the lowest text, 0 to 1.
    double dFilled = 0;
};
// boxes: the page's text boxes in points from its top left corner; margins in points.
LastPageFill MeasurePage(const QList<QRectF>& boxes, const QSizeF& pagePoints,
                         const QMarginsF& marginsPoints);
// What the status line says of a last page less than a quarter full; "" otherwise. A CV of one
// page is told nothing: its last page is its only one.
QString LastPageNote(const LastPageFill& fill, int nPageCount);

class PrintPreviewWindow : public QWidget {
    Q_OBJECT
public:
    // How long the CV must rest after a change before its pages are made anew.
    static constexpr int kRefreshDelayMs = 30;
    // Changes closer together than this are typing: the pages wait until it pauses (a little
    // longer than the typist's own gap between keys), so that none are made between two keys.
    static constexpr int kTypingGapMs = 250;
    // The zoom list: two fitted zooms, then these factors.
    static const QList<double>& ZoomSteps();

    // parent is the window the preview belongs to: it closes with it. The web engine must be
    // loaded (Web() not null).
    PrintPreviewWindow(PrintPreviewSource source, QWidget* parent);
    ~PrintPreviewWindow() override;

    // Shown, raised and made the active window.
    void BringUp();
    // The CV changed: its pages follow once the changes rest for kRefreshDelayMs (while the
    // user types, until the typing pauses). Returns at once; a change made while pages are
    // being made supersedes them.
    void Refresh();

    QAbstractScrollArea* PageView() const { return m_pView; }
    int PageCount() const;
    // The factor the pages are shown at now (1 = 100 %).
    double ZoomFactor() const;
    // Zoom list position: 0 fit width, 1 fit page, 2 on the factors of ZoomSteps().
    void SetZoomChoice(int nChoice);
    void ZoomIn();
    void ZoomOut();
    // The status line's two parts: "Page N of M" and the note on the last page.
    QString PageStatus() const;
    QString Note() const;
    // New pages are not being made and none are waiting to be.
    bool IsSettled() const;

signals:
    // New pages are shown (after each refresh that made them).
    void PagesShown();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildWindow();
    void Render();
    void Made(const QByteArray& pdf, const Result& result, quint64 nChange);
    // "Page N of M" for the part of the pages in view.
    void UpdateStatus();
    // The note on the last page: measured once for each new set of pages.
    void UpdateNote();
    void ApplyZoom();
    void StepZoom(int nDirection);
    void RestoreGeometry();
    void StoreGeometry();

    PrintPreviewSource m_source;
    QAbstractScrollArea* m_pView = nullptr;
    QComboBox* m_pZoom = nullptr;
    QLabel* m_pPageStatus = nullptr;
    QLabel* m_pNote = nullptr;
    QTimer* m_pDelay = nullptr;
    QElapsedTimer m_sinceChange; // since the last change
    PdfExporter* m_pExporter = nullptr;
    // Set while the window is destroyed: pages that come then are dropped, none is started.
    bool m_bGoing = false;
    quint64 m_nChange = 0;      // counts the changes asked for
    quint64 m_nShownChange = 0; // the change whose pages are shown
    QMarginsF m_marginsPoints;  // of the pages shown
    bool m_bGeometryStored = false;
};
