// Twips to pixels at the screen's logical DPI.
#include "platform/gui/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace Twips {
namespace {
double LogicalDpiX() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchX() : 96.0;
}
double LogicalDpiY() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}
int RoundHalfEven(double value) {
    return int(std::nearbyint(value));
}
} // namespace

double PerPixelX() {
    return 1440.0 / LogicalDpiX();
}
double PerPixelY() {
    return 1440.0 / LogicalDpiY();
}
int ToPixelsX(double twips) {
    return RoundHalfEven(twips / PerPixelX());
}
int ToPixelsY(double twips) {
    return RoundHalfEven(twips / PerPixelY());
}
double FromPixelsX(int pixels) {
    return pixels * PerPixelX();
}
double FromPixelsY(int pixels) {
    return pixels * PerPixelY();
}
QRect ToRect(double left, double top, double width, double height) {
    return QRect(ToPixelsX(left), ToPixelsY(top), ToPixelsX(width), ToPixelsY(height));
}
} // namespace Twips
