// The main-window tests' set-up and clean-up.
#include "tests/common/MainWindowFixture.h"

#include "sections/SectionLayout.h"

#include <QApplication>
#include <QSettings>
#include <QTest>

void MainWindowFixture::initFixture(Word word) {
    m_window.reset();
    m_home = std::make_unique<TestHome>();
    QVERIFY(m_home->isValid());
    m_prompt = ScriptedPrompt::Install();
    // The window's pages take the application's font; the tests measure the layout at the face
    // it is designed for, whatever the test machine's default face.
    QApplication::setFont(DesignFont());
    if (word == Word::TestedAbsent) {
        QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("QuilloCV"));
        settings.setValue(QStringLiteral("Word/Installed"), QStringLiteral("False"));
        settings.setValue(QStringLiteral("Word/StartTest"), QStringLiteral("False"));
        settings.sync();
        QCOMPARE(settings.status(), QSettings::NoError);
    }
}

void MainWindowFixture::cleanupFixture() {
    // Whatever the test left: the window goes without asking anything more.
    m_window.reset();
    ScriptedPrompt* prompt = m_prompt;
    m_prompt = nullptr;
    m_home.reset();
    if (!prompt)
        return;
    QVERIFY2(prompt->unexpected.isEmpty(),
             qPrintable(QStringLiteral("prompts nothing was scripted for: ") +
                        prompt->unexpected.join(QStringLiteral(" | "))));
    QVERIFY2(prompt->allAnswersUsed(), "a scripted prompt answer was never used");
}
