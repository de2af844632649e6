// Project files dropped on a window: the window and every box in it take drops of local files
// (a box still takes dropped text).
#include "shell/FileDrop.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTimer>

#include <algorithm>

namespace {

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
    FileDropFilter(QObject* parent, std::function<void(const QString&)> dropped)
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
            // Opened once the drop has been delivered: the save question must not run inside
            // it, while the file manager waits for the drop to end.
            const QList<QUrl> urls = drop->mimeData()->urls();
            const auto local = std::find_if(urls.cbegin(), urls.cend(),
                                            [](const QUrl& url) { return url.isLocalFile(); });
            if (local != urls.cend())
                QTimer::singleShot(0, this,
                                   [this, sPath = local->toLocalFile()] { m_dropped(sPath); });
            return true;
        }
        default:
            return QObject::eventFilter(watched, event);
        }
    }

private:
    std::function<void(const QString&)> m_dropped;
};

} // namespace

namespace FileDrop {

void Accept(QWidget* window, std::function<void(const QString&)> dropped) {
    auto* filter = new FileDropFilter(window, std::move(dropped));
    window->setAcceptDrops(true);
    window->installEventFilter(filter);
    const QList<QWidget*> controls = window->findChildren<QWidget*>();
    for (QWidget* control : controls) {
        // A plain-text box takes its drops on its viewport.
        if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
            plain->viewport()->installEventFilter(filter);
        else if (control->acceptDrops())
            control->installEventFilter(filter);
    }
}

} // namespace FileDrop
