// Placing a section's labels and text boxes from a table of twips positions.
#pragma once

#include <QList>

class QFont;
class QWidget;
namespace CVSections {
struct Section;
}

// One row of an arrange table: Height, Width, Left, Top in twips within the container.
struct ControlPlace {
    int nHeight = 0;
    int nWidth = -1; // -1: the width stays as designed
    int nLeft = 0;
    int nTop = 0;
};

// How many times larger than designed the layout stands in each direction: 1 at the design face,
// more for a larger one, so that every text keeps the room the design gave it.
struct LayoutScale {
    double x = 1.0;
    double y = 1.0;
};

// The face the twips were measured for: a sans face of the classic 8-point dialog font's size.
QFont DesignFont();
// The scale a layout designed for DesignFont() takes to hold the texts of the given face.
LayoutScale ScaleFor(const QFont& font);

// Sets the control's height, width (unless -1), left and top, converted to pixels at the scale.
// A label is never narrower than its text.
void PlaceControl(QWidget* control, const ControlPlace& place, LayoutScale scale = {});

// The design places of a section's labels and boxes, in box order: each box under its label,
// the next label 425 twips under the box. A section split over two tabs starts again at the top
// with its first box on the second tab.
QList<ControlPlace> LabelPlaces(const CVSections::Section& section);
QList<ControlPlace> BoxPlaces(const CVSections::Section& section);
