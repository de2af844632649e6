// One start of a window for the start-up benchmark: either the bare anchor (a ten-tab window and
// nothing else) or the program's own start. It reports, on one line, when the window became
// interactive (painted, and the event loop back to waiting), the main process's memory then and
// a second later, and the longest the event loop was held up in that second. With a project on
// its command line the window is interactive once its title names the project (the bare window
// takes no file); it then says "ready ID" at once, so that the benchmark can type into it, and
// reports after three seconds what arrived in the name box (the bare window's one line box).
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <QLineEdit>

#ifdef QUILLO_BARE_WINDOW
#include <QTabWidget>
#else
#include "platform/FontConfig.h"
#include "platform/Prompt.h"
#include "shell/frmMain.h"
#include "shell/splash.h"
#include <unistd.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>

namespace {

double MonotonicMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Rss and Pss of this process in KiB, from the kernel's summary.
void Memory(long* pnRss, long* pnPss) {
    *pnRss = *pnPss = -1;
    QFile file(QStringLiteral("/proc/self/smaps_rollup"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() < 2)
            continue;
        if (parts[0] == "Rss:")
            *pnRss = parts[1].toLong();
        else if (parts[0] == "Pss:")
            *pnPss = parts[1].toLong();
    }
}

// Calls onReady once: at the first paint, or, with sTitlePart, once the title holds it.
struct ReadyWatch : QObject {
    std::function<void()> onReady;
    QString sTitlePart;
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool bReady =
            sTitlePart.isEmpty()
                ? event->type() == QEvent::Paint
                : event->type() == QEvent::WindowTitleChange &&
                      static_cast<QWidget*>(watched)->windowTitle().contains(sTitlePart);
        if (bReady && onReady) {
            auto fn = std::move(onReady);
            onReady = nullptr;
            fn();
        }
        return false;
    }
};

#ifndef QUILLO_BARE_WINDOW
class QuietPrompt : public Prompt::Backend {
public:
    int messageBox(const Prompt::MessageRequest&) override { return Prompt::OK; }
    QString fileDialog(const Prompt::FileRequest&) override { return QString(); }
    int modalDialog(QObject*, const std::function<int()>&) override { return 0; }
};
#endif

} // namespace

int main(int argc, char* argv[]) {
#ifdef QUILLO_BARE_WINDOW
    QApplication app(argc, argv);
    auto* window = new QTabWidget;
    for (int i = 0; i < 10; ++i)
        window->addTab(new QWidget, QStringLiteral("Tab %1").arg(i + 1));
    const bool bWithFile = argc > 1;
    // Typed keys need a box to land in.
    QLineEdit* nameBox = nullptr;
    if (bWithFile) {
        nameBox = new QLineEdit(window->widget(0));
        nameBox->setFocus();
    }
    window->resize(1024, 768);
    window->show();
#else
    // As the program's own entry does.
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    SetUpFontConfig();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QuilloCV"));
    QApplication::setApplicationVersion(QStringLiteral(QUILLO_VERSION));
    // No message may wait for an answer here.
    Prompt::SetBackend(std::make_unique<QuietPrompt>());
    QWidget* window = Main();
    if (!window)
        return 1;
    const bool bWithFile = argc > 1;
    auto* nameBox = window->findChild<QLineEdit*>(QStringLiteral("txtPersonal_0"));
#endif
    const int nWatchMs = bWithFile ? 3000 : 1000;
    QString sBoxBefore;
    double dInteractive = -1;
    long nRss = -1, nPss = -1;
    ReadyWatch watch;
#ifndef QUILLO_BARE_WINDOW
    if (bWithFile)
        watch.sTitlePart = QString::fromLocal8Bit(argv[1]).section(QLatin1Char('/'), -1);
#endif
    watch.onReady = [&] {
        // Interactive: the first paint is done (the project is in) and the loop turns again, so
        // input is handled.
        QTimer::singleShot(0, &app, [&] {
            dInteractive = MonotonicMs();
            Memory(&nRss, &nPss);
            if (bWithFile) {
                sBoxBefore = nameBox ? nameBox->text() : QString();
                std::printf("ready %llu\n", static_cast<unsigned long long>(window->winId()));
                std::fflush(stdout);
            }
            // The next second, watched for stalls: what typing at once would wait for.
            auto* ticker = new QTimer(&app);
            auto* since = new QElapsedTimer;
            auto* dMaxGap = new double(0);
            since->start();
            QObject::connect(ticker, &QTimer::timeout, &app, [=] {
                *dMaxGap = std::max(*dMaxGap, since->nsecsElapsed() / 1e6);
                since->restart();
            });
            ticker->start(2);
            QTimer::singleShot(nWatchMs, &app, [=, &dInteractive, &nRss, &nPss, &sBoxBefore] {
                long nRssLater = -1, nPssLater = -1;
                Memory(&nRssLater, &nPssLater);
                // What was typed after the start: the box's text past what the project put in.
                const QString sText = nameBox ? nameBox->text() : QString();
                const QString sTyped = sText.startsWith(sBoxBefore) ? sText.mid(sBoxBefore.size())
                                                                    : QStringLiteral("!") + sText;
                std::printf("interactive %.3f rss %ld pss %ld rss1s %ld pss1s %ld stall %.2f "
                            "keys [%s]\n",
                            dInteractive, nRss, nPss, nRssLater, nPssLater, *dMaxGap,
                            qPrintable(sTyped));
                std::fflush(stdout);
                // The end of the run is not measured.
                std::_Exit(0);
            });
        });
    };
    window->installEventFilter(&watch);
    return app.exec();
}
