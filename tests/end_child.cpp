// The program as the ending tests start it: its own start-up, then, as the arguments ask, a
// change left unsaved, the Preview tab and a Word export. "ready" on standard output once it is
// there; a line "exit" on standard input then chooses File > Exit.
#include "platform/FontConfig.h"
#include "platform/ProcessGuard.h"
#include "platform/Prompt.h"
#include "shell/frmMain.h"
#include "shell/splash.h"
#include "tests/common/MainWindowDriver.h"

#include <QApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {

// No question waits for an answer: every dialog is declined, the Word file goes to sWordPath.
class Answers : public Prompt::Backend {
public:
    QString sWordPath;
    int messageBox(const Prompt::MessageRequest&) override { return Prompt::No; }
    QString fileDialog(const Prompt::FileRequest&) override { return sWordPath; }
    int modalDialog(QObject*, const std::function<int()>&) override { return Prompt::No; }
};

void Ready() {
    std::printf("ready\n");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[]) {
    StartProcessGuard();
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    SetUpFontConfig();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QuilloCV"));
    const QStringList args = QCoreApplication::arguments().mid(1);
    auto answers = std::make_unique<Answers>();
    Answers* pAnswers = answers.get();
    Prompt::SetBackend(std::move(answers));
    SetCommandOverride(QString(""));
    QPointer<frmMain> window = Main();
    if (!window)
        return 1;

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char line[64] = {};
        const ssize_t n = ::read(STDIN_FILENO, line, sizeof line - 1);
        if (n > 0 && QByteArray(line).startsWith("exit") && window)
            Drive::ChooseMenu(window, QStringLiteral("mnuExit"));
        if (n <= 0)
            input.setEnabled(false);
    });

    QTimer::singleShot(500, &app, [&] {
        if (!window)
            return;
        if (args.contains(QLatin1String("change")))
            Drive::TypeInto(window, QStringLiteral("txtPersonal_0"), QStringLiteral("Unsaved"));
        if (!args.contains(QLatin1String("preview"))) {
            Ready();
            return;
        }
        window->findChild<QTabWidget*>(QStringLiteral("sstEditPages"))->setCurrentIndex(9);
        const int nWord = int(args.indexOf(QLatin1String("word")));
        if (nWord >= 0)
            pAnswers->sWordPath = args.value(nWord + 1);
        auto* poll = new QTimer(&app);
        auto* pbExported = new bool(false);
        QObject::connect(poll, &QTimer::timeout, &app, [=, &window] {
            if (!window || !QFileInfo(window->PreviewFilePath()).isFile())
                return;
            if (nWord >= 0 && !*pbExported) {
                if (!window->WordInstalled())
                    return;
                *pbExported = true;
                Drive::ClickToolbar(window, QStringLiteral("ExportWord"));
                return;
            }
            if (window->IsWordExportRunning())
                return;
            poll->stop();
            Ready();
        });
        poll->start(200);
    });
    return app.exec();
}
