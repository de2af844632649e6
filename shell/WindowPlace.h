// A window's place and size kept between runs (the preferences' "Window" section).
#pragma once

class QWidget;

namespace WindowPlace {
// The place and size the user last left, within the size bounds and on a screen; nothing stored
// leaves the system's choice.
void Restore(QWidget* window);
// A minimised or maximised window leaves the place it was last given by the user.
void Save(const QWidget* window);
} // namespace WindowPlace
