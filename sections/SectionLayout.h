// Placing a section's labels and text boxes from a table of twips positions.
#pragma once

#include <QList>

class QWidget;

// One row of an arrange table: Height, Width, Left, Top in twips within the container.
struct ControlPlace {
    int nHeight = 0;
    int nWidth = -1; // -1: the width stays as designed
    int nLeft = 0;
    int nTop = 0;
};

// count places of the same size whose tops step by nStep from nTop.
QList<ControlPlace> PlaceRows(int nCount, int nHeight, int nWidth, int nLeft, int nTop,
                              int nStep = 750);

// Sets the control's height, width (unless -1), left and top, converted to pixels.
void PlaceControl(QWidget* control, const ControlPlace& place);
