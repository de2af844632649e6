// The recording launcher for tests.
#include "tests/common/FakeLauncher.h"

FakeLauncher* FakeLauncher::Install() {
    auto fake = std::make_unique<FakeLauncher>();
    FakeLauncher* raw = fake.get();
    Launcher::SetBackend(std::move(fake));
    return raw;
}

bool FakeLauncher::openFile(Launcher::Viewer viewer, const QString& path) {
    Launch launch;
    launch.kind = Launch::Open;
    launch.viewer = viewer;
    launch.arguments = QStringList{path};
    launches.append(launch);
    return openResult;
}

bool FakeLauncher::openUrl(const QUrl& url) {
    links.append(url);
    return openResult;
}

qint64 FakeLauncher::startDetached(const QString& program, const QStringList& arguments) {
    Launch launch;
    launch.kind = Launch::Start;
    launch.program = program;
    launch.arguments = arguments;
    launches.append(launch);
    return startPid;
}

int FakeLauncher::copyFile(const QString& source, const QString& target) {
    copies.append(Copy{source, target});
    if (copyResult != 0)
        return copyResult;
    return Launcher::CopyFileReplacing(source, target);
}
