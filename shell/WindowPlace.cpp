// A window's place and size kept between runs (the preferences' "Window" section).
#include "shell/WindowPlace.h"

#include "platform/Preferences.h"
#include "platform/gui/MinMax.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>

namespace WindowPlace {

void Restore(QWidget* window) {
    const std::optional<QRect> place = Preferences::WindowPlace();
    if (!place)
        return;
    const QRect stored = *place;
    window->resize(
        stored.size().expandedTo(MinMax::MinTrackSize()).boundedTo(MinMax::MaxTrackSize()));
    // A place on a screen that is no longer there (a monitor unplugged) is not taken.
    const QRect title(stored.topLeft(), QSize(qMin(stored.width(), 200), 40));
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (const QScreen* screen : screens) {
        if (screen->availableGeometry().intersects(title)) {
            window->move(stored.topLeft());
            return;
        }
    }
}

void Save(const QWidget* window) {
    if (window->isMinimized() || window->isMaximized())
        return;
    Preferences::SetWindowPlace(QRect(window->pos(), window->size()));
}

void CloseTheOthers(const QWidget* window) {
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        QWidget* other = *it;
        const Qt::WindowType type = other->windowType();
        if (other == window || !other->isVisible() || type == Qt::Popup || type == Qt::ToolTip ||
            qobject_cast<QMainWindow*>(other))
            continue;
        other->close();
    }
}

} // namespace WindowPlace
