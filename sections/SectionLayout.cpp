// Placing a section's labels and text boxes from a table of twips positions.
#include "sections/SectionLayout.h"

#include "platform/gui/Twips.h"

#include <QWidget>

QList<ControlPlace> PlaceRows(int nCount, int nHeight, int nWidth, int nLeft, int nTop, int nStep) {
    QList<ControlPlace> places;
    for (int i = 0; i < nCount; ++i)
        places << ControlPlace{nHeight, nWidth, nLeft, nTop + nStep * i};
    return places;
}

void PlaceControl(QWidget* control, const ControlPlace& place) {
    const int nWidth = place.nWidth < 0 ? control->width() : Twips::ToPixelsX(place.nWidth);
    control->setGeometry(Twips::ToPixelsX(place.nLeft), Twips::ToPixelsY(place.nTop), nWidth,
                         Twips::ToPixelsY(place.nHeight));
}
