// The recording launcher for tests: every open, link, start and copy is kept; nothing is started.
#pragma once

#include "platform/Launcher.h"

#include <QList>

class FakeLauncher : public Launcher::Backend {
public:
    struct Launch {
        enum Kind { Open, Start };
        Kind kind = Open;
        Launcher::Viewer viewer = Launcher::Viewer::WebBrowser; // Open only
        QString program;                                        // Start only
        QStringList arguments; // Start: the arguments; Open: {path}
    };
    struct Copy {
        QString source;
        QString target;
    };

    // Installs a fresh fake for the whole program and returns it (the seam owns it). Remove it
    // with Launcher::SetBackend(nullptr) in cleanup().
    static FakeLauncher* Install();

    bool openFile(Launcher::Viewer viewer, const QString& path) override;
    // Links are kept in links; they answer openResult too.
    bool openUrl(const QUrl& url) override;
    qint64 startDetached(const QString& program, const QStringList& arguments) override;
    // Copies for real (an export's file must exist afterwards) unless copyResult is set.
    int copyFile(const QString& source, const QString& target) override;

    // What the next opens and starts report: openResult for opens (files and links), startPid for
    // starts (0: the start failed). copyResult: when set (non-zero), copies fail with it and write
    // nothing.
    bool openResult = true;
    qint64 startPid = 4242;
    int copyResult = 0;

    QList<Launch> launches;
    QList<QUrl> links;
    QList<Copy> copies;
};
