// Cut, Copy and Paste on the text box that has the focus, through the system clipboard.
#pragma once

class QWidget;

namespace BoxClipboard {
enum Action { Cut = 0, Copy = 1, Paste = 2 };
// Acts on target when it is a text box; anything else, or an unknown action, does nothing.
// Raises a Failure when the clipboard cannot be opened.
void Apply(QWidget* target, int nAction);
} // namespace BoxClipboard
