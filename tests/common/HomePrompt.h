// A test case's own temporary home with the scripted prompt installed: made in init(), gone in
// cleanup().
#pragma once

#include "platform/Prompt.h"
#include "tests/common/ScriptedPrompt.h"
#include "tests/common/TestHome.h"

#include <memory>

class HomePromptFixture {
protected:
    // A fresh home, then a fresh scripted prompt; false when the home could not be made.
    bool startHome() {
        m_home = std::make_unique<TestHome>();
        m_prompt = ScriptedPrompt::Install();
        return m_home->isValid();
    }
    // The program's own prompt back, then the home goes (with every variable it set).
    void stopHome() {
        m_prompt = nullptr;
        Prompt::SetBackend(nullptr);
        m_home.reset();
    }

    std::unique_ptr<TestHome> m_home;
    ScriptedPrompt* m_prompt = nullptr;
};
