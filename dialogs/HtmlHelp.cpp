// The help file and its viewer windows. The help file is a Qt binary resource file holding the
// pages and "contents.txt" (one "page|title" line per page, the first page first); each open
// file is mapped below a resource root of its own while a viewer shows it.
#include "dialogs/HtmlHelp.h"

#include "dialogs/frmHelp.h"
#include "platform/DataFiles.h"
#include "platform/ErrorHandling.h"
#include "platform/Prompt.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QResource>

namespace {

// The help's texts, in the user's language.
struct HtmlHelpTexts {
    Q_DECLARE_TR_FUNCTIONS(HtmlHelp)
};
const char* const kHelpFileName = "qlcv.rcc";
const char* const kContentsFile = "contents.txt";
const char* const kDefaultFirstPage = "index.html";
const char* const kRootPrefix = "/qlcv-help/";

struct OpenViewer {
    quintptr handle = 0;
    QString sFile;
    QPointer<frmHelp> window;
};

QList<OpenViewer>& Viewers() {
    static QList<OpenViewer> viewers;
    return viewers;
}

void Forget(quintptr handle) {
    QList<OpenViewer>& viewers = Viewers();
    for (qsizetype i = 0; i < viewers.size(); ++i) {
        if (viewers.at(i).handle == handle) {
            viewers.removeAt(i);
            return;
        }
    }
}

QUrl PageUrl(const QString& sRoot, const QString& sPage) {
    return QUrl(QStringLiteral("qrc:") + sRoot + QLatin1Char('/') + sPage);
}

bool PageExists(const QString& sRoot, const QString& sPage) {
    const QString sName = QString(sPage).section(QLatin1Char('#'), 0, 0);
    return !sName.isEmpty() && QFile::exists(QLatin1Char(':') + sRoot + QLatin1Char('/') + sName);
}

// The pages listed in the contents file that the help file holds; without a contents file the
// help is its index page alone.
QList<frmHelp::Page> ReadContents(const QString& sRoot) {
    QList<frmHelp::Page> pages;
    QFile contents(QLatin1Char(':') + sRoot + QLatin1Char('/') + QLatin1String(kContentsFile));
    if (contents.open(QIODevice::ReadOnly)) {
        const QStringList lines = QString::fromUtf8(contents.readAll()).split(QLatin1Char('\n'));
        for (const QString& sLine : lines) {
            const QString sEntry = sLine.trimmed();
            if (sEntry.isEmpty() || sEntry.startsWith(QLatin1Char('#')))
                continue;
            const QString sPage = sEntry.section(QLatin1Char('|'), 0, 0).trimmed();
            QString sTitle = sEntry.section(QLatin1Char('|'), 1).trimmed();
            if (sTitle.isEmpty())
                sTitle = sPage;
            if (PageExists(sRoot, sPage))
                pages << frmHelp::Page(PageUrl(sRoot, sPage), sTitle);
        }
    } else if (PageExists(sRoot, QLatin1String(kDefaultFirstPage))) {
        pages << frmHelp::Page(PageUrl(sRoot, QLatin1String(kDefaultFirstPage)),
                               frmHelp::WindowTitle());
    }
    return pages;
}

void ShowCannotOpen(const QString& sFile) {
    Prompt::MessageRequest request;
    request.text = HtmlHelp_CannotOpenText(sFile);
    request.buttons = Prompt::OKOnly;
    request.icon = Prompt::Exclamation;
    request.title = frmHelp::WindowTitle();
    Prompt::Show(request);
}
} // namespace

QString HelpFilePath() {
    return DataFilePath(QLatin1String(kHelpFileName));
}

QString HtmlHelp_CannotOpenText(const QString& helpFile) {
    return HtmlHelpTexts::tr("Cannot open the help file \"%1\".").arg(helpFile);
}

quintptr HtmlHelp_DisplayTopic(QWidget* owner, const QString& helpFile) {
    static quintptr lastHandle = 0;
    quintptr handle = 0;
    Guard("HtmlHelp", "HtmlHelp_DisplayTopic", [&] {
        const QString sFile =
            helpFile.isEmpty() ? QString() : QFileInfo(helpFile).absoluteFilePath();
        // One viewer per help file, as the platform's help does: asking again brings it back.
        for (const OpenViewer& viewer : Viewers()) {
            if (viewer.window && viewer.sFile == sFile) {
                viewer.window->ShowFirstPage();
                handle = viewer.handle;
                return;
            }
        }

        const quintptr nextHandle = lastHandle + 1;
        const QString sRoot = QLatin1String(kRootPrefix) + QString::number(nextHandle);
        QList<frmHelp::Page> pages;
        if (!sFile.isEmpty() && QFileInfo(sFile).isFile() &&
            QResource::registerResource(sFile, sRoot)) {
            pages = ReadContents(sRoot);
            if (pages.isEmpty())
                QResource::unregisterResource(sFile, sRoot);
        }
        if (pages.isEmpty()) {
            ShowCannotOpen(helpFile);
            return;
        }

        lastHandle = nextHandle;
        auto* window = new frmHelp(sFile, pages, owner);
        Viewers() << OpenViewer{nextHandle, sFile, window};
        QObject::connect(window, &frmHelp::helpClosed, [nextHandle] { Forget(nextHandle); });
        QObject::connect(window, &QObject::destroyed, [nextHandle, sFile, sRoot] {
            Forget(nextHandle);
            QResource::unregisterResource(sFile, sRoot);
        });
        window->ShowFirstPage();
        handle = nextHandle;
    });
    return handle;
}

void HtmlHelp_CloseAll() {
    Guard("HtmlHelp", "HtmlHelp_CloseAll", [&] {
        const QList<OpenViewer> viewers = Viewers();
        for (const OpenViewer& viewer : viewers) {
            if (viewer.window)
                viewer.window->close();
        }
        Viewers().clear();
    });
}
