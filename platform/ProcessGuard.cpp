// The guard: a forked child that waits for the end of a pipe only the program holds.
#include "platform/ProcessGuard.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

const char* const kVariable = "QUILLO_RUN_MARK";
const char* const kEngineProcess = "QtWebEngineProcess";

std::string ReadWhole(const std::string& sPath) {
    std::string text;
    const int fd = ::open(sPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return text;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, size_t(n));
    ::close(fd);
    return text;
}

bool IsEngineOfRun(const std::string& sPid, const std::string& sMark) {
    char exe[4096] = {};
    const std::string sProc = "/proc/" + sPid;
    const ssize_t n = ::readlink((sProc + "/exe").c_str(), exe, sizeof exe - 1);
    if (n <= 0)
        return false;
    const std::string sExe(exe, size_t(n));
    const std::string sName = sExe.substr(sExe.rfind('/') + 1);
    if (sName.rfind(kEngineProcess, 0) != 0)
        return false;
    // The environment is a list of NUL-ended entries; the mark is one of them.
    const std::string sEnviron = ReadWhole(sProc + "/environ");
    const std::string sEntry = std::string(kVariable) + "=" + sMark;
    for (size_t nAt = 0; nAt < sEnviron.size();) {
        const size_t nEnd = sEnviron.find('\0', nAt);
        if (sEnviron.compare(nAt, (nEnd == std::string::npos ? sEnviron.size() : nEnd) - nAt,
                             sEntry) == 0)
            return true;
        if (nEnd == std::string::npos)
            break;
        nAt = nEnd + 1;
    }
    return false;
}

int SignalEngines(const std::string& sMark, int nSignal) {
    int nFound = 0;
    DIR* proc = ::opendir("/proc");
    if (!proc)
        return 0;
    while (struct dirent* entry = ::readdir(proc)) {
        const std::string sPid = entry->d_name;
        if (sPid.empty() || sPid.find_first_not_of("0123456789") != std::string::npos)
            continue;
        if (IsEngineOfRun(sPid, sMark)) {
            ::kill(pid_t(std::atol(sPid.c_str())), nSignal);
            ++nFound;
        }
    }
    ::closedir(proc);
    return nFound;
}

[[noreturn]] void Guard(int nReadEnd, const std::string& sMark) {
    // Not stopped by the signals meant for the program: it ends them itself.
    ::signal(SIGINT, SIG_IGN);
    ::signal(SIGHUP, SIG_IGN);
    ::signal(SIGTERM, SIG_IGN);
    ::prctl(PR_SET_NAME, "quillocv-guard", 0, 0, 0);
    // Only the end of the pipe is waited for: every other descriptor goes.
    for (int fd = 0; fd < 1024; ++fd)
        if (fd != nReadEnd && fd != STDERR_FILENO)
            ::close(fd);
    char byte = 0;
    while (::read(nReadEnd, &byte, 1) != 0 && errno == EINTR) {
    }
    // Asked politely first; what is left a second later is killed.
    if (SignalEngines(sMark, SIGTERM) > 0) {
        const timespec pause{1, 0};
        ::nanosleep(&pause, nullptr);
        SignalEngines(sMark, SIGKILL);
    }
    ::_exit(0);
}

} // namespace

bool StartProcessGuard() {
    char sMark[64];
    std::snprintf(sMark, sizeof sMark, "%ld-%ld", long(::getpid()), long(std::time(nullptr)));
    if (::setenv(kVariable, sMark, 1) != 0)
        return false;
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return false;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(ends[0]);
        ::close(ends[1]);
        return false;
    }
    if (child == 0) {
        ::close(ends[1]);
        Guard(ends[0], sMark);
    }
    // The program keeps the writing end for its whole life; the end of the program closes it.
    ::close(ends[0]);
    return true;
}
