// Placing a section's labels and text boxes from a table of twips positions.
#pragma once

#include <QList>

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

// Sets the control's height, width (unless -1), left and top, converted to pixels.
void PlaceControl(QWidget* control, const ControlPlace& place);

// The design places of a section's labels and boxes, in box order: each box under its label,
// the next label 425 twips under the box. A section split over two tabs starts again at the top
// with its first box on the second tab.
QList<ControlPlace> LabelPlaces(const CVSections::Section& section);
QList<ControlPlace> BoxPlaces(const CVSections::Section& section);
