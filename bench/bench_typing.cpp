// Typing into a tall box that already holds 50 KB: the program's Objective box (spelling as you
// type on, the changed mark, the document and the history following every key) against a bare
// QPlainTextEdit of the same size, font and text. Runs alternate (bare, program, bare, ...), and
// every pair gives a ratio.
#include "bench/BenchReport.h"
#include "platform/Prompt.h"
#include "shell/frmMain.h"
#include "tests/common/TestHome.h"
#include "tests/common/WebTest.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kPairs = 9;
constexpr int kKeys = 200;
constexpr int kBoxBytes = 50 * 1024;

class QuietPrompt : public Prompt::Backend {
public:
    int messageBox(const Prompt::MessageRequest&) override { return Prompt::OK; }
    QString fileDialog(const Prompt::FileRequest&) override { return QString(); }
    int modalDialog(QObject*, const std::function<int()>&) override { return 0; }
};

// Prose with a few misspellings, as a CV's longer boxes hold it; nLine characters a paragraph
// (0: one paragraph for the whole text).
QString FiftyKilobytes(int nLine) {
    const QString sWords = QStringLiteral(
        "Managed a team of twelve engineers delivering software for Halvern clients and "
        "improoved the relese process every week while mentoring new colleagues ");
    QString sText;
    int nInLine = 0;
    while (sText.size() < kBoxBytes) {
        for (const QString& sWord : sWords.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            sText += sWord;
            nInLine += int(sWord.size()) + 1;
            sText += nLine > 0 && nInLine >= nLine ? QLatin1Char('\n') : QLatin1Char(' ');
            if (nLine > 0 && nInLine >= nLine)
                nInLine = 0;
        }
    }
    return sText;
}

// From the first key to the last one handled, in ms, for 200 keys typed at the end of edit
// (letters, a blank every seventh key).
double TypeAtTheEnd(QPlainTextEdit* edit) {
    edit->setFocus();
    edit->moveCursor(QTextCursor::End);
    QCoreApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kKeys; ++i) {
        QTest::keyClick(edit, i % 7 == 6 ? ' ' : char('a' + i % 26));
        QCoreApplication::processEvents();
    }
    // Work left for later (idle time) counts too: the last key has landed once it is done.
    QCoreApplication::processEvents();
    return timer.nsecsElapsed() / 1e6;
}

// The program's Objective box, on its tab.
QPlainTextEdit* ObjectiveBox(frmMain* window) {
    auto* edit = window->findChild<QPlainTextEdit*>(QStringLiteral("txtObj"));
    auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("sstEditPages"));
    if (!edit || !tabs)
        return nullptr;
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->widget(i)->isAncestorOf(edit))
            tabs->setCurrentIndex(i);
    return edit;
}

double RunProgram(QPlainTextEdit* edit, const QString& sText) {
    edit->setPlainText(sText);
    QCoreApplication::processEvents();
    return TypeAtTheEnd(edit);
}

double RunBare(const QPlainTextEdit* like, const QString& sText) {
    QPlainTextEdit bare;
    bare.setFont(like->font());
    bare.setTabChangesFocus(true);
    bare.resize(like->size());
    bare.setPlainText(sText);
    bare.show();
    if (!QTest::qWaitForWindowExposed(&bare))
        return -1;
    return TypeAtTheEnd(&bare);
}

void Compare(const char* sWhat, QPlainTextEdit* edit, const QString& sText) {
    std::vector<double> bare, program, ratios;
    for (int i = 0; i < kPairs; ++i) {
        const double dBare = RunBare(edit, sText);
        const double dProgram = RunProgram(edit, sText);
        if (dBare <= 0 || dProgram <= 0)
            continue;
        bare.push_back(dBare);
        program.push_back(dProgram);
        ratios.push_back(dProgram / dBare);
    }
    std::printf("%s\n", sWhat);
    Bench::Report("  bare QPlainTextEdit, 200 keys", bare, "ms");
    Bench::Report("  the program's Objective box, 200 keys", program, "ms");
    Bench::Report("  program / bare, pair by pair", ratios, "x");
    std::vector<double> late;
    for (size_t i = 0; i < bare.size(); ++i)
        late.push_back((program[i] - bare[i]) / kKeys);
    Bench::Report("  per key, program minus bare", late, "ms");
}

} // namespace

int main(int argc, char* argv[]) {
    SetUpFontConfig();
    QApplication app(argc, argv);
    TestHome home; // the run's settings, log and word list in a folder of its own
    Prompt::SetBackend(std::make_unique<QuietPrompt>());
    auto window = std::make_unique<frmMain>();
    window->resize(1024, 768);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) {
        std::printf("the window was not exposed\n");
        return 1;
    }
    window->activateWindow();
    if (!WaitUntil([&] { return window->Spelling() != nullptr; }, 20000))
        std::printf("spelling as you type is off: no dictionary was loaded\n");
    QPlainTextEdit* edit = ObjectiveBox(window.get());
    if (!edit) {
        std::printf("the Objective box was not found\n");
        return 1;
    }
    std::printf("Typing %d characters at the end of a box holding %d KB: the program's Objective "
                "box (spelling as you type %s, the changed mark, the document and the history "
                "after every key) against a bare QPlainTextEdit of the same size, font and "
                "text, from the first key to the last one handled. %d pairs, bare first.\n\n",
                kKeys, kBoxBytes / 1024, window->Spelling() ? "on" : "off", kPairs);
    Compare("50 KB in paragraphs of about 600 characters:", edit, FiftyKilobytes(600));
    Compare("50 KB in one paragraph:", edit, FiftyKilobytes(0));
    return 0;
}
