// Placing a section's labels and text boxes from a table of twips positions.
#include "sections/SectionLayout.h"

#include "document/CVSections.h"
#include "platform/gui/Twips.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QWidget>
#include <algorithm>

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

QFont DesignFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(7.5);
    return font;
}

LayoutScale ScaleFor(const QFont& font) {
    const QFontMetricsF actual(font);
    const QFontMetricsF design(DesignFont());
    // Widths grow with the face's advance over every letter and digit; heights with its line,
    // once the line no longer fits the label's design height.
    const QString sSample =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    const double dDesignLine = std::max(design.height(), kLabelHeight / Twips::PerPixelY());
    LayoutScale scale;
    scale.x = std::max(1.0, actual.horizontalAdvance(sSample) / design.horizontalAdvance(sSample));
    scale.y = std::max(1.0, actual.height() / dDesignLine);
    return scale;
}

void PlaceControl(QWidget* control, const ControlPlace& place, LayoutScale scale) {
    int nWidth = place.nWidth < 0 ? control->width() : Twips::ToPixelsX(place.nWidth * scale.x);
    if (auto* label = qobject_cast<QLabel*>(control))
        nWidth = std::max(nWidth, label->sizeHint().width());
    control->setGeometry(Twips::ToPixelsX(place.nLeft * scale.x),
                         Twips::ToPixelsY(place.nTop * scale.y), nWidth,
                         Twips::ToPixelsY(place.nHeight * scale.y));
}
