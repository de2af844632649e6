// Size bounds of the main window, recomputed whenever the window's screen or DPI changes.
#include "platform/gui/MinMax.h"

#include "platform/ErrorHandling.h"
#include "platform/gui/Twips.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace {

QPointer<QWidget> g_hwnd;
double g_dScaleX = 1.0;
double g_dScaleY = 1.0;

// The bounds are for the whole window, frame included; Qt bounds the part inside the frame.
void ApplyBounds(QWidget* window) {
    const QSize frame = window->frameGeometry().size() - window->size();
    const QSize minimum = MinMax::MinTrackSize() - frame;
    const QSize maximum = MinMax::MaxTrackSize() - frame;
    if (window->minimumSize() != minimum)
        window->setMinimumSize(minimum);
    if (window->maximumSize() != maximum)
        window->setMaximumSize(maximum);
}

// Stands where the window procedure did: it sees the window's events and renews the bounds
// whenever the pixels per twip or the frame may have changed.
class CBoundsFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        // The frame's size is known only once the window is shown, and may change with it.
        case QEvent::ScreenChangeInternal:
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
            Guard("MinMax", "WindowProc", [&] {
                if (auto* window = qobject_cast<QWidget*>(watched))
                    ApplyBounds(window);
            });
            break;
        default:
            break;
        }
        return false;
    }
};

QPointer<CBoundsFilter> g_filter;

} // namespace

namespace MinMax {
QSize MinTrackSize() {
    return QSize(Twips::ToPixelsX(kMinWidthTwips * g_dScaleX),
                 Twips::ToPixelsY(kMinHeightTwips * g_dScaleY));
}
QSize MaxTrackSize() {
    return QSize(Twips::ToPixelsX(kMaxWidthTwips * g_dScaleX),
                 Twips::ToPixelsY(kMaxHeightTwips * g_dScaleY));
}
void SetScale(double dX, double dY) {
    g_dScaleX = dX;
    g_dScaleY = dY;
}
} // namespace MinMax

void SetHookedWindow(QWidget* hwnd) {
    g_hwnd = hwnd;
}
QWidget* HookedWindow() {
    return g_hwnd.data();
}

void Hook() {
    Guard("MinMax", "Hook", [&] {
        if (!g_hwnd)
            QUILLO_RAISE(QStringLiteral("No window to hook"));
        if (!g_filter) {
            g_filter = new CBoundsFilter(g_hwnd);
            g_hwnd->installEventFilter(g_filter);
            // The bounds follow the primary screen's DPI, as the pixel conversion does.
            if (QScreen* screen = QGuiApplication::primaryScreen())
                QObject::connect(screen, &QScreen::logicalDotsPerInchChanged, g_filter, [] {
                    if (g_hwnd)
                        ApplyBounds(g_hwnd);
                });
        }
        ApplyBounds(g_hwnd);
    });
}

void Unhook() {
    Guard("MinMax", "Unhook", [&] {
        if (g_filter) {
            if (g_hwnd)
                g_hwnd->removeEventFilter(g_filter);
            delete g_filter;
        }
        if (g_hwnd) {
            g_hwnd->setMinimumSize(0, 0);
            g_hwnd->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
    });
}
