// What every main-window test stands on: a fresh home, the scripted prompt, the Word settings
// the test starts from and the window under test. The clean-up deletes the window and fails the
// test when a prompt came that nothing was scripted for, or a scripted answer was never used.
#pragma once

#include "shell/frmMain.h"
#include "tests/common/ScriptedPrompt.h"
#include "tests/common/TestHome.h"

#include <QPointer>
#include <memory>

// The window under test. It owns the window unless the window deletes itself once closed (as the
// program's start-up makes it), and is null from then on.
class WindowUnderTest {
public:
    WindowUnderTest() = default;
    WindowUnderTest(const WindowUnderTest&) = delete;
    WindowUnderTest& operator=(const WindowUnderTest&) = delete;
    ~WindowUnderTest() { reset(); }

    // A new window in place of the current one, which is deleted.
    WindowUnderTest& operator=(frmMain* window) {
        reset(window);
        return *this;
    }
    WindowUnderTest& operator=(std::unique_ptr<frmMain> window) {
        reset(window.release());
        return *this;
    }
    void reset(frmMain* window = nullptr) {
        delete m_window.data();
        m_window = window;
    }

    frmMain* get() const { return m_window.data(); }
    frmMain* data() const { return m_window.data(); }
    frmMain* operator->() const { return m_window.data(); }
    operator frmMain*() const { return m_window.data(); }
    bool isNull() const { return m_window.isNull(); }

private:
    QPointer<frmMain> m_window;
};

class MainWindowFixture {
public:
    enum class Word {
        // The settings store holds nothing about Word: the start-up test runs as on a first start.
        Untested,
        // Word counts as tested already and not installed, so no start-up test runs.
        TestedAbsent,
    };

protected:
    // For the test's init(): a fresh home with the scripted prompt installed.
    void initFixture(Word word = Word::Untested);
    // For the test's cleanup(), after whatever the test must undo while the window exists.
    void cleanupFixture();

    std::unique_ptr<TestHome> m_home;
    ScriptedPrompt* m_prompt = nullptr;
    WindowUnderTest m_window;
};
