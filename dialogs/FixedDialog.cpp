// Frame, twips layout and icon of the program's fixed dialogs.
#include "dialogs/FixedDialog.h"

#include "platform/gui/Twips.h"
#include "platform/gui/mSetIcons.h"

#include <QDialog>
#include <QWidget>

#include <algorithm>

namespace FixedDialog {
namespace {
// Room kept between the outermost control and the dialog's edge when it has to grow.
constexpr int kEdgeMargin = 8;
// Room kept between a control that grew and the one it pushed down.
constexpr int kSettleGap = 2;
} // namespace

void MakeFixed(QDialog* dialog) {
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    dialog->setSizeGripEnabled(false);
}

void Place(QWidget* control, double left, double top, double width, double height) {
    QRect rect = Twips::ToRect(left, top, width, height);
    if (control->hasHeightForWidth()) {
        // A wrapping text keeps its designed width and takes the lines it needs.
        rect.setHeight(qMax(rect.height(), control->heightForWidth(rect.width())));
        control->setGeometry(rect);
        return;
    }
    const QSize hint = control->sizeHint();
    if (hint.isValid()) {
        rect.setWidth(qMax(rect.width(), hint.width()));
        rect.setHeight(qMax(rect.height(), hint.height()));
    }
    control->setGeometry(rect);
}

// A control that grew for its text pushes the next control of its row to the right and the
// controls below it down, so that none covers another.
void SettleOverlaps(QDialog* dialog) {
    QList<QWidget*> controls;
    for (QObject* child : dialog->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (control && !control->isWindow() && !control->isHidden())
            controls << control;
    }
    std::stable_sort(controls.begin(), controls.end(), [](QWidget* a, QWidget* b) {
        const QRect ra = a->geometry();
        const QRect rb = b->geometry();
        return ra.top() != rb.top() ? ra.top() < rb.top() : ra.left() < rb.left();
    });
    for (qsizetype i = 1; i < controls.size(); ++i) {
        QRect rect = controls[i]->geometry();
        for (qsizetype j = 0; j < i; ++j) {
            const QRect placed = controls[j]->geometry();
            if (!rect.intersects(placed))
                continue;
            if (rect.top() - placed.top() < placed.height() / 2)
                rect.moveLeft(placed.right() + 1 + kSettleGap);
            else
                rect.moveTop(placed.bottom() + 1 + kSettleGap);
            j = -1; // the moved control may now meet one it had cleared: look again
        }
        controls[i]->setGeometry(rect);
    }
}

void FixClientSize(QDialog* dialog, double width, double height) {
    SettleOverlaps(dialog);
    QSize size(Twips::ToPixelsX(width), Twips::ToPixelsY(height));
    const QRect used = dialog->childrenRect();
    if (used.isValid())
        size =
            size.expandedTo(QSize(used.right() + 1 + kEdgeMargin, used.bottom() + 1 + kEdgeMargin));
    dialog->setFixedSize(size);
}

void ApplyProgramIcon(QWidget* window) {
    SetIcon(window, QStringLiteral("AAA"), true);
}
} // namespace FixedDialog
