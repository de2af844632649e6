// A main window's place and size kept between runs (the preferences' "Window" section), and
// the windows that go with it.
#pragma once

class QWidget;

namespace WindowPlace {
// The place and size the user last left, within the size bounds and on a screen; nothing stored
// leaves the system's choice.
void Restore(QWidget* window);
// A minimised or maximised window leaves the place it was last given by the user.
void Save(const QWidget* window);
// A main window closes: the program's other shown windows go too, newest first, but for the
// other main windows (each has its own project and closes only when asked itself). Menus and
// tool tips are no windows of their own.
void CloseTheOthers(const QWidget* window);
} // namespace WindowPlace
