// Helpers for tests that render pages: a test main with the program's fonts, a wait that keeps
// the event loop running, and a page's text.
#pragma once

#include "platform/FontConfig.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <functional>

// Waits until done() holds or nMs have passed, running the event loop all the while. The web
// engine does its work in many small turns of the loop; QTest::qWaitFor and QTRY_* sleep 10 ms
// between turns, which makes a page load take over a second instead of a few milliseconds.
inline bool WaitUntil(const std::function<bool()>& done, int nMs) {
    if (done())
        return true;
    QElapsedTimer elapsed;
    elapsed.start();
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || elapsed.elapsed() > nMs)
            loop.quit();
    });
    poll.start();
    loop.exec();
    return done();
}

// The page's text as a reader would copy it; empty, with a warning, when it has not arrived
// within nMs.
inline QString PageText(QWebEnginePage* page, int nMs) {
    QString sText;
    bool bDone = false;
    page->toPlainText([&](const QString& s) {
        sText = s;
        bDone = true;
    });
    if (!WaitUntil([&] { return bDone; }, nMs))
        qWarning("the page text did not arrive");
    return sText;
}

// As QTEST_MAIN, but the font configuration is set up before the application exists, as the
// program's own main does, so pages and PDFs use the same faces as in the program.
#define QUILLO_WEB_TEST_MAIN(TestObject)                                                           \
    int main(int argc, char* argv[]) {                                                             \
        SetUpFontConfig();                                                                         \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
