// Placing a section's labels and text boxes from a table of twips positions.
#include "sections/SectionLayout.h"

#include "document/CVSections.h"
#include "platform/gui/Twips.h"

#include <QWidget>

namespace {
constexpr int kLeft = 90;
constexpr int kFirstBoxTop = 425;
constexpr int kLabelAbove = 250;
constexpr int kLabelHeight = 200;
constexpr int kGap = 425;

QList<int> BoxTops(const CVSections::Section& section) {
    QList<int> tops;
    int nTop = kFirstBoxTop;
    for (int i = 0; i < section.fields.size(); ++i) {
        if (i == section.nSecondPanelFrom)
            nTop = kFirstBoxTop;
        tops << nTop;
        nTop += section.fields.at(i).nHeight + kGap;
    }
    return tops;
}
} // namespace

QList<ControlPlace> LabelPlaces(const CVSections::Section& section) {
    QList<ControlPlace> places;
    for (int nTop : BoxTops(section))
        places << ControlPlace{kLabelHeight, section.nLabelWidth, kLeft, nTop - kLabelAbove};
    return places;
}

QList<ControlPlace> BoxPlaces(const CVSections::Section& section) {
    QList<ControlPlace> places;
    const QList<int> tops = BoxTops(section);
    for (int i = 0; i < tops.size(); ++i)
        places << ControlPlace{section.fields.at(i).nHeight, section.nBoxWidth, kLeft, tops.at(i)};
    return places;
}

void PlaceControl(QWidget* control, const ControlPlace& place) {
    const int nWidth = place.nWidth < 0 ? control->width() : Twips::ToPixelsX(place.nWidth);
    control->setGeometry(Twips::ToPixelsX(place.nLeft), Twips::ToPixelsY(place.nTop), nWidth,
                         Twips::ToPixelsY(place.nHeight));
}
