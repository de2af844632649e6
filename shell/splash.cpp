// Start-up: the splash shows while the main window is created, loaded and made ready.
#include "shell/splash.h"

#include "platform/EndSignals.h"
#include "platform/ErrorHandling.h"
#include "shell/CommandLine.h"
#include "shell/frmMain.h"
#include "shell/frmSplash.h"

#include <QApplication>
#include <QPointer>
#include <QSessionManager>
#include <QTimer>

namespace {
QString g_sCommandOverride;
bool g_bCommandOverridden = false;
QStringList g_argumentsOverride;
bool g_bArgumentsOverridden = false;

// The files of the command line: the first for this window, the others for windows of their own.
QStringList CommandFiles() {
    if (g_bCommandOverridden)
        return g_sCommandOverride.isEmpty() ? QStringList() : QStringList{g_sCommandOverride};
    const QStringList args =
        g_bArgumentsOverridden ? g_argumentsOverride : QCoreApplication::arguments().mid(1);
    return ParseWindowCommandLine(args).files;
}
} // namespace

QString Command() {
    return CommandFiles().value(0);
}

void SetCommandOverride(const QString& sCommand) {
    g_bCommandOverridden = !sCommand.isNull();
    g_sCommandOverride = sCommand;
}

void SetArgumentsOverride(const std::optional<QStringList>& args) {
    g_bArgumentsOverridden = args.has_value();
    g_argumentsOverride = args.value_or(QStringList());
}

frmMain* Main() {
    frmMain* window = nullptr;
    Guard("splash", "Main", [&] {
        // The splash closes itself on a key, so it is only ever reached through the pointer.
        QPointer<frmSplash> splash = new frmSplash;
        splash->show();
        splash->raise();
        splash->activateWindow();
        splash->repaint();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

        // Creating the window runs its initialisation and load.
        window = new frmMain;
        window->setAttribute(Qt::WA_DeleteOnClose);
        const QStringList files = CommandFiles();
        window->SetCommandLine(files.value(0));

        if (splash)
            splash->close();
        OpenInWindowsOfTheirOwn(files.mid(1));

        window->show();
        window->raise();
        window->activateWindow();
        // Should no activation arrive (a window manager that keeps the focus elsewhere), the
        // first activation's work still runs once the event loop starts.
        QPointer<frmMain> guarded = window;
        QTimer::singleShot(0, window, [guarded] {
            if (guarded)
                guarded->Form_Activate();
        });
        // Logging off or shutting down asks the window to close like any other close request;
        // a refusal (the user cancelled the save question) is passed on to the session.
        QObject::connect(qApp, &QGuiApplication::commitDataRequest, window,
                         [guarded](QSessionManager& manager) {
                             if (!guarded || !guarded->isVisible())
                                 return;
                             if (manager.allowsInteraction()) {
                                 if (!guarded->close())
                                     manager.cancel();
                                 manager.release();
                             }
                         });
    });
    // SIGTERM, SIGINT and SIGHUP end every window as a session's end does, then the program.
    Guard("splash", "Main", [&] {
        if (!InstallEndSignals([](int nSignal) { EndOnSignal(nSignal); }))
            QUILLO_RAISE(QStringLiteral("The end signals cannot be caught"));
    });
    return window;
}

void EndOnSignal(int nSignal) {
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* widget : windows)
        if (auto* window = qobject_cast<frmMain*>(widget))
            window->EndOnSignal(nSignal);
    QCoreApplication::quit();
}
