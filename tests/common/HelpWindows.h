// The help as the tests see it: the help file the build makes and the help windows on screen.
#pragma once

#include "dialogs/frmHelp.h"

#include <QApplication>
#include <QList>
#include <QString>

// The help file beside the program in the build tree.
const QString kBuiltHelpFile = QStringLiteral(QUILLO_BINARY_DIR "/qlcv.rcc");

// Every help window that is shown.
inline QList<frmHelp*> OpenHelpWindows() {
    QList<frmHelp*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* help = qobject_cast<frmHelp*>(widget);
        if (help && help->isVisible())
            windows << help;
    }
    return windows;
}
