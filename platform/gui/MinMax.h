// The main window's size bounds: the smallest and largest size the user can drag it to.
#pragma once

#include <QSize>

class QWidget;

namespace MinMax {
// The bounds in twips.
constexpr int kMinWidthTwips = 9600;
constexpr int kMinHeightTwips = 7200;
constexpr int kMaxWidthTwips = 11000;
constexpr int kMaxHeightTwips = 11100;

// The bounds in pixels at the screen's logical DPI now (640 x 480 and 733 x 740 at 96 DPI),
// grown by the window's layout scale.
QSize MinTrackSize();
QSize MaxTrackSize();
// The window's layout grows with its font (1 at the design face); its bounds grow with it.
void SetScale(double dX, double dY);
} // namespace MinMax

// The window Hook bounds; the main window stores itself here before it calls Hook.
void SetHookedWindow(QWidget* hwnd);
QWidget* HookedWindow();
// Bounds the stored window and keeps the bounds right when its screen or DPI changes.
void Hook();
// Takes the bounds off again.
void Unhook();
