// Small helpers for the program's fixed dialogs: their frame, their twips layout and their icon.
#pragma once

class QDialog;
class QWidget;

namespace FixedDialog {
// A fixed border with a title and a close box, no minimise, maximise or help button.
void MakeFixed(QDialog* dialog);
// Puts a control at its twips rectangle; a text that needs more room than the design gave it
// (the platform's fonts are larger) widens and heightens it instead of being cut off.
void Place(QWidget* control, double left, double top, double width, double height);
// Moves down a control that a grown one above would overlap, then fixes the client area at its
// twips size, grown where a control reaches beyond it.
void FixClientSize(QDialog* dialog, double width, double height);
// The program's icon "AAA" on the window, its top owner and the application.
void ApplyProgramIcon(QWidget* window);
} // namespace FixedDialog
