// Positions and sizes in the description are twips (1440 per inch); this is the one conversion.
#pragma once

#include <QRect>

namespace Twips {
// Twips per pixel at the primary screen's logical DPI (15 at 96 DPI).
double PerPixelX();
double PerPixelY();
// Rounded to the nearest pixel, halves to even.
int ToPixelsX(double twips);
int ToPixelsY(double twips);
double FromPixelsX(int pixels);
double FromPixelsY(int pixels);
// A rectangle given as left, top, width, height in twips.
QRect ToRect(double left, double top, double width, double height);
} // namespace Twips
