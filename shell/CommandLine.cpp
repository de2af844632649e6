// The window program's command line: files, Qt's own options, the display it needs.
#include "shell/CommandLine.h"

#include "platform/ErrorHandling.h"
#include "platform/Launcher.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

namespace {

// The window's command-line texts, in the user's language.
struct CommandLineTexts {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};
// Qt's options (QGuiApplication's and QApplication's), "-name" or "--name": with a value that
// follows them or is given as "name=value", and without one.
const char* const kQtOptionsWithValue[] = {
    "platform",        "platformpluginpath",
    "platformtheme",   "plugin",
    "qwindowgeometry", "geometry",
    "qwindowtitle",    "title",
    "qwindowicon",     "icon",
    "display",         "name",
    "style",           "stylesheet",
    "session",
};
const char* const kQtOptions[] = {"reverse", "widgetcount", "nograb",
                                  "dograb",  "sync",        "testability"};

// The option's name without its dashes and any "=value"; "" when the argument is no option.
QString OptionName(const QString& sArg) {
    if (!sArg.startsWith(QLatin1Char('-')) || sArg.size() < 2)
        return QString();
    QString sName = sArg.mid(sArg.startsWith(QLatin1String("--")) ? 2 : 1);
    return sName.left(sName.indexOf(QLatin1Char('=')));
}

bool IsOneOf(const QString& sName, const char* const* names, size_t nCount) {
    for (size_t i = 0; i < nCount; ++i)
        if (sName == QLatin1String(names[i]))
            return true;
    return false;
}

void PrintError(const QString& sText) {
    const QByteArray bytes = sText.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

QtMessageHandler g_previous = nullptr;
bool g_bGuarding = false;

void DisplayGuard(QtMsgType type, const QMessageLogContext& context, const QString& sMessage) {
    if (type == QtFatalMsg && g_bGuarding) {
        // Qt's own lines above say what failed; its closing advice to reinstall does not fit.
        PrintError(
            QStringLiteral("quillocv: the window cannot be shown: the display cannot be "
                           "reached (DISPLAY=%1, WAYLAND_DISPLAY=%2)\n")
                .arg(qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY")));
        std::_Exit(1);
    }
    if (g_previous) {
        g_previous(type, context, sMessage);
        return;
    }
    PrintError(qFormatLogMessage(type, context, sMessage) + QLatin1Char('\n'));
}
} // namespace

WindowCommandLine ParseWindowCommandLine(const QStringList& args) {
    WindowCommandLine line;
    bool bFilesOnly = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& sArg = args[i];
        if (bFilesOnly || !sArg.startsWith(QLatin1Char('-'))) {
            line.files << sArg;
            continue;
        }
        if (sArg == QLatin1String("--")) {
            bFilesOnly = true;
            continue;
        }
        const QString sName = OptionName(sArg);
        if (IsOneOf(sName, kQtOptions, std::size(kQtOptions)))
            continue;
        if (IsOneOf(sName, kQtOptionsWithValue, std::size(kQtOptionsWithValue))) {
            if (!sArg.contains(QLatin1Char('=')) && ++i >= args.size()) {
                line.ok = false;
                line.error = CommandLineTexts::tr("%1 needs a value").arg(sArg);
                return line;
            }
            continue;
        }
        line.ok = false;
        line.error = CommandLineTexts::tr("unknown option %1").arg(sArg);
        line.files.clear();
        return line;
    }
    // A launcher that does not quote its path hands "My CVs/anna.cvp" over as two words.
    if (line.files.size() > 1) {
        const QString sWhole = line.files.join(QLatin1Char(' '));
        if (!QFileInfo(line.files.first()).exists() && QFileInfo(sWhole).isFile())
            line.files = QStringList{sWhole};
    }
    return line;
}

QString PlatformArgument(const QStringList& args) {
    QString sPlatform;
    for (int i = 0; i < args.size(); ++i) {
        const QString& sArg = args[i];
        if (sArg == QLatin1String("--"))
            break;
        if (OptionName(sArg) != QLatin1String("platform"))
            continue;
        const int nEquals = sArg.indexOf(QLatin1Char('='));
        if (nEquals > 0)
            sPlatform = sArg.mid(nEquals + 1);
        else if (i + 1 < args.size())
            sPlatform = args[++i];
    }
    return sPlatform;
}

QString MissingDisplay(const QString& platformArgument) {
    const QString sPlatform = !platformArgument.isEmpty()
                                  ? platformArgument
                                  : qEnvironmentVariable("QT_QPA_PLATFORM").trimmed();
    const bool bX = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool bWayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    const QString sNoDisplay = CommandLineTexts::tr(
        "no display to show the window on (DISPLAY and WAYLAND_DISPLAY are not set); "
        "--export converts without a window");
    // Qt picks X or Wayland itself; each of them needs its display named.
    if (sPlatform.isEmpty())
        return bX || bWayland ? QString() : sNoDisplay;
    // A list of platforms to try ("wayland;xcb"): the first that can start is taken.
    const QStringList platforms = sPlatform.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& sOne : platforms) {
        const QString sName = sOne.section(QLatin1Char(':'), 0, 0).trimmed();
        const bool bNeedsX = sName == QLatin1String("xcb");
        const bool bNeedsWayland = sName.startsWith(QLatin1String("wayland"));
        // The others (offscreen, vnc, eglfs) draw without a display of the desktop's.
        if ((!bNeedsX && !bNeedsWayland) || (bNeedsX && bX) || (bNeedsWayland && bWayland))
            return QString();
    }
    return sNoDisplay;
}

void BeginDisplayGuard() {
    g_previous = qInstallMessageHandler(DisplayGuard);
    g_bGuarding = true;
}

void EndDisplayGuard() {
    g_bGuarding = false;
    qInstallMessageHandler(g_previous);
    g_previous = nullptr;
}

bool OpenInWindowsOfTheirOwn(const QStringList& files) {
    bool bAll = true;
    for (const QString& sFile : files) {
        // "--": a file whose name begins with "-" is still a file.
        const QString sAbsolute = QFileInfo(sFile).absoluteFilePath();
        if (Launcher::StartDetached(QCoreApplication::applicationFilePath(),
                                    {QStringLiteral("--"), sAbsolute}) == 0) {
            LogError(QStringLiteral("CommandLine"), QStringLiteral("OpenInWindowsOfTheirOwn"), 0,
                     QStringLiteral("Cannot start a window for ") + sAbsolute);
            bAll = false;
        }
    }
    return bAll;
}

QString WindowCommandPath(const QString& sCommand) {
    if (sCommand.size() >= 2 && sCommand.startsWith(QLatin1Char('"')) &&
        sCommand.endsWith(QLatin1Char('"')))
        return sCommand.mid(1, sCommand.size() - 2);
    return sCommand;
}
