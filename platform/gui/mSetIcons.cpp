// SetIcon: the window, its top owner and the application get the icon group's images.
#include "platform/gui/mSetIcons.h"

#include "platform/ErrorHandling.h"

#include <QFile>
#include <QGuiApplication>
#include <QWidget>

QIcon LoadIconGroup(const QString& sIconName) {
    QIcon icon;
    for (int nSize : {16, 32, 48}) {
        const QString sFile = QStringLiteral(":/icons/%1-%2.png").arg(sIconName).arg(nSize);
        if (QFile::exists(sFile))
            icon.addFile(sFile, QSize(nSize, nSize));
    }
    return icon;
}

void SetIcon(QWidget* hwnd, const QString& sIconName, bool bSetAsAppIcon) {
    // Every step logs its own failure and the next one runs.
    QWidget* topOwner = hwnd;
    Guard("mSetIcons", "SetIcon", [&] {
        if (!hwnd)
            QUILLO_RAISE(QStringLiteral("No window"));
        if (bSetAsAppIcon)
            while (QWidget* owner = topOwner->parentWidget())
                topOwner = owner->window();
    });
    QIcon icon;
    Guard("mSetIcons", "SetIcon", [&] { icon = LoadIconGroup(sIconName); });
    Guard("mSetIcons", "SetIcon", [&] {
        if (bSetAsAppIcon && topOwner) {
            topOwner->setWindowIcon(icon);
            QGuiApplication::setWindowIcon(icon);
        }
    });
    Guard("mSetIcons", "SetIcon", [&] {
        if (hwnd)
            hwnd->setWindowIcon(icon);
    });
}
