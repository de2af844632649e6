// A pool's wait for the end of its jobs: the event loop runs meanwhile, as every end is told
// from it.
#pragma once

#include <QEventLoop>
#include <functional>

class JobWaiter {
public:
    // Runs the event loop until Ended is called; at once when running() says none runs, or
    // while a wait is under way already.
    void WaitForOne(const std::function<int()>& running) {
        if (running() == 0 || m_pLoop)
            return;
        QEventLoop loop;
        m_pLoop = &loop;
        loop.exec();
        m_pLoop = nullptr;
    }
    // Runs the event loop until none runs.
    void WaitForAll(const std::function<int()>& running) {
        while (running() > 0)
            WaitForOne(running);
    }
    // A job ended: the wait under way, if any, returns.
    void Ended() {
        if (m_pLoop)
            m_pLoop->quit();
    }

private:
    QEventLoop* m_pLoop = nullptr; // the loop of WaitForOne while it runs
};
