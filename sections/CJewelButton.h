// The newer-style Add and Remove button: a push button with a rounded, gradient face.
#pragma once

#include <QPushButton>

class CJewelButton : public QPushButton {
    Q_OBJECT
public:
    explicit CJewelButton(QWidget* parent = nullptr);
    explicit CJewelButton(const QString& sCaption, QWidget* parent = nullptr);
};
