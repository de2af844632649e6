// The program's entry: the environment the web view needs, the application, then the start-up.
#include "cli/Converter.h"
#include "platform/EngineMessages.h"
#include "platform/FontConfig.h"
#include "platform/ProcessGuard.h"
#include "platform/SafeSave.h"
#include "platform/UiLanguage.h"
#include "platform/gui/WidgetPrompt.h"
#include "shell/CommandLine.h"
#include "shell/splash.h"

#include <QApplication>
#include <QStringList>

#include <cstdio>
#include <functional>

#include <unistd.h>

namespace {

// A message before the window's application: a small application of its own, so that the
// message is in the user's language.
int EndEarly(int argc, char* argv[], const std::function<QString()>& message, int nCode) {
    QCoreApplication core(argc, argv);
    const UiTranslations translations;
    std::fputs(qPrintable(message()), stderr);
    return nCode;
}

} // namespace

int main(int argc, char* argv[]) {
    // While there is one thread: the guard that ends the web engine's processes with ours.
    StartProcessGuard();
    // Before anything is written: a write past the file-size limit fails instead of ending us.
    IgnoreFileSizeSignal();
    // The web view refuses to start as root with its sandbox on; a normal user keeps it.
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The look-alikes of the font list, for the program and the web view's processes; fontconfig
    // reads its configuration once, so this comes before the application.
    SetUpFontConfig();
    // The converter runs without the window (and without the start-up's log lines).
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (IsConverterCommandLine(args))
        return RunConverter(argc, argv);
    // The window's command line and its display are checked before Qt would abort on either.
    if (!ParseWindowCommandLine(args).ok)
        return EndEarly(
            argc, argv,
            [&args] {
                return QCoreApplication::translate(
                           "CommandLine",
                           "quillocv: %1\nTry 'quillocv --help' for more information.\n")
                    .arg(ParseWindowCommandLine(args).error);
            },
            2);
    if (!MissingDisplay(PlatformArgument(args)).isEmpty())
        return EndEarly(
            argc, argv,
            [&args] {
                return QStringLiteral("quillocv: %1\n").arg(MissingDisplay(PlatformArgument(args)));
            },
            1);
    // The web engine's start-up information goes to the error log when asked for, not to the
    // terminal; the engine's views share one GL context, set before the application.
    InstallEngineMessageFilter();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    BeginDisplayGuard();
    QApplication app(argc, argv);
    EndDisplayGuard();
    QApplication::setApplicationName(QStringLiteral("QuilloCV"));
    QApplication::setApplicationVersion(QStringLiteral(QUILLO_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("quillocv"));
    const UiTranslations translations;
    InstallWidgetPrompt();
    if (!Main())
        return 1;
    return app.exec();
}
