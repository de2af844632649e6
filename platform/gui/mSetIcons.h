// Window icons from the program's own icon resources (":/icons/<name>-16.png", -32, -48).
#pragma once

#include <QIcon>
#include <QString>

class QWidget;

// The icon group of that name with every size it has; a null icon when there is none.
QIcon LoadIconGroup(const QString& sIconName);

// Gives hwnd the icon; with bSetAsAppIcon also its top owner window and the application, so
// the task bar and the program's other windows show it too.
void SetIcon(QWidget* hwnd, const QString& sIconName, bool bSetAsAppIcon = true);
