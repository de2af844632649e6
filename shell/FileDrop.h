// Project files dropped on a window: the window and every box in it take drops of local files
// (a box still takes dropped text).
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace FileDrop {
// From now on a drop of local files onto window or its controls calls dropped with the path of
// the drop's first local file, once the drop has been delivered.
void Accept(QWidget* window, std::function<void(const QString&)> dropped);
} // namespace FileDrop
