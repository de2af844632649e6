// The splash window: one picture with the program's name, shown while the main window loads.
#pragma once

#include <QWidget>

class frmSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);

    // Any key unloads the splash at once.
    void Form_KeyPress(int KeyAscii);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
