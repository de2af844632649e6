// The end signals through a self-pipe: the handler only writes the signal's number into it.
#include "platform/EndSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int g_pipe[2] = {-1, -1};
std::function<void(int)> g_ending;
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

void OnSignal(int nSignal) {
    const int nSaved = errno;
    const unsigned char byte = static_cast<unsigned char>(nSignal);
    // Async-signal-safe; a full pipe already holds an ending to run.
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[1], &byte, 1);
    errno = nSaved;
}

void Install() {
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigset_t unblock;
    sigemptyset(&unblock);
    for (int nSignal : kSignals) {
        ::sigaction(nSignal, &action, nullptr);
        sigaddset(&unblock, nSignal);
    }
    ::pthread_sigmask(SIG_UNBLOCK, &unblock, nullptr);
}

} // namespace

bool InstallEndSignals(std::function<void(int)> ending) {
    g_ending = std::move(ending);
    if (g_pipe[0] < 0) {
        if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
            return false;
        auto* notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, qApp);
        QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
            unsigned char byte = 0;
            while (::read(g_pipe[0], &byte, 1) == 1)
                if (g_ending)
                    g_ending(byte);
        });
    }
    Install();
    return true;
}

void RestoreEndSignals() {
    if (g_pipe[0] < 0)
        return;
    for (int nSignal : kSignals) {
        struct sigaction current = {};
        if (::sigaction(nSignal, nullptr, &current) == 0 && current.sa_handler != OnSignal) {
            Install();
            return;
        }
    }
}
