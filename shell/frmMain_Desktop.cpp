// The main window on the desktop: project files dropped onto it, its place kept between runs.
#include "shell/frmMain.h"

#include "platform/ErrorHandling.h"
#include "platform/Preferences.h"
#include "platform/gui/MinMax.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {
const char* const kModule = "frmMain";

// A drag that carries at least one local file (a file manager's text/uri-list).
bool CarriesLocalFile(const QMimeData* mime) {
    if (!mime || !mime->hasUrls())
        return false;
    const QList<QUrl> urls = mime->urls();
    return std::any_of(urls.cbegin(), urls.cend(),
                       [](const QUrl& url) { return url.isLocalFile(); });
}

// Takes drags of files from the window and its boxes; a drag of text goes on to the box, which
// inserts it as before.
class FileDropFilter : public QObject {
public:
    FileDropFilter(QObject* parent, std::function<void(const QList<QUrl>&)> dropped)
        : QObject(parent), m_dropped(std::move(dropped)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (!CarriesLocalFile(drag->mimeData()))
                return false;
            drag->setDropAction(Qt::CopyAction);
            drag->accept();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            if (!CarriesLocalFile(drop->mimeData()))
                return false;
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
            m_dropped(drop->mimeData()->urls());
            return true;
        }
        default:
            return QObject::eventFilter(watched, event);
        }
    }

private:
    std::function<void(const QList<QUrl>&)> m_dropped;
};

} // namespace

void frmMain::SetUpFileDrop() {
    auto* filter = new FileDropFilter(this, [this](const QList<QUrl>& urls) {
        // Opened once the drop has been delivered: the save question must not run inside it,
        // while the file manager waits for the drop to end.
        QTimer::singleShot(0, this, [this, urls] { FilesDropped(urls); });
    });
    setAcceptDrops(true);
    installEventFilter(filter);
    const QList<QWidget*> controls = findChildren<QWidget*>();
    for (QWidget* control : controls) {
        // A plain-text box takes its drops on its viewport.
        if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
            plain->viewport()->installEventFilter(filter);
        else if (control->acceptDrops())
            control->installEventFilter(filter);
    }
}

void frmMain::FilesDropped(const QList<QUrl>& urls) {
    Guard(kModule, "FilesDropped", [&] {
        for (const QUrl& url : urls) {
            if (url.isLocalFile()) {
                OpenRequested(url.toLocalFile());
                return;
            }
        }
    });
}

void frmMain::RestoreWindowPlace() {
    Guard(kModule, "RestoreWindowPlace", [&] {
        const std::optional<QRect> place = Preferences::WindowPlace();
        if (!place)
            return;
        const QRect stored = *place;
        resize(stored.size().expandedTo(MinMax::MinTrackSize()).boundedTo(MinMax::MaxTrackSize()));
        // A place on a screen that is no longer there (a monitor unplugged) is not taken.
        const QRect title(stored.topLeft(), QSize(qMin(stored.width(), 200), 40));
        const QList<QScreen*> screens = QGuiApplication::screens();
        for (const QScreen* screen : screens) {
            if (screen->availableGeometry().intersects(title)) {
                move(stored.topLeft());
                return;
            }
        }
    });
}

void frmMain::SaveWindowPlace() {
    Guard(kModule, "SaveWindowPlace", [&] {
        // A minimised or maximised window leaves the place it was last given by the user.
        if (isMinimized() || isMaximized())
            return;
        Preferences::SetWindowPlace(QRect(pos(), size()));
    });
}
