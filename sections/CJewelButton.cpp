// The newer-style Add and Remove button's face.
#include "sections/CJewelButton.h"

namespace {
// A rounded face with a soft vertical gradient; darker while pressed, greyed while disabled.
const char* const kJewelStyle =
    "CJewelButton {"
    " border: 1px solid #5a7fb0; border-radius: 7px; padding: 3px 10px; color: #12305a;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    "  stop:0 #ffffff, stop:0.45 #dce8f7, stop:0.5 #c4d8f2, stop:1 #e6effa); }"
    "CJewelButton:hover {"
    " border-color: #2f63a8;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    "  stop:0 #ffffff, stop:0.45 #e8f1fc, stop:0.5 #cfe2f9, stop:1 #f0f6fd); }"
    "CJewelButton:pressed {"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    "  stop:0 #b9cfec, stop:0.5 #a9c3e6, stop:1 #d4e2f4); }"
    "CJewelButton:focus { border: 2px solid #2f63a8; }"
    "CJewelButton:disabled {"
    " color: #8a8a8a; border-color: #b5b5b5;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fafafa, stop:1 #e4e4e4); }";
} // namespace

CJewelButton::CJewelButton(QWidget* parent) : CJewelButton(QString(), parent) {}

CJewelButton::CJewelButton(const QString& sCaption, QWidget* parent)
    : QPushButton(sCaption, parent) {
    setStyleSheet(QString::fromLatin1(kJewelStyle));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}
