// Loading the dictionary, and a keystroke in a tall box holding 2,000 words with spell checking
// as you type on and off; the ratio of the two medians is the cost of checking (it should stay
// within 2x).
#include "bench/BenchReport.h"
#include "sections/CTextBox.h"
#include "sections/SpellChecker.h"
#include "sections/SpellUnderline.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {
QString TwoThousandWords() {
    // Prose with a few misspellings and names, as a CV's duties box holds it.
    const QStringList words =
        QStringLiteral("Managed a team of twelve engineers delivering software for "
                       "Halvern clients and improoved the relese process every week")
            .split(QLatin1Char(' '));
    QStringList text;
    for (int i = 0; i < 2000; ++i)
        text << words.at(i % words.size());
    return text.join(QLatin1Char(' '));
}

// The median time of one typed letter at the end of the box, in microseconds.
Bench::Runs TimeKeystrokes(bool bChecking, SpellChecker& checker) {
    QPlainTextEdit edit;
    edit.resize(400, 120);
    auto* box = new CTextBox(&edit);
    auto* underline = new SpellUnderline(box, &checker);
    underline->setActive(bChecking);
    edit.setPlainText(TwoThousandWords());
    Bench::Runs runs;
    edit.show();
    if (!QTest::qWaitForWindowExposed(&edit))
        ++runs.failures;
    edit.moveCursor(QTextCursor::End);
    for (int i = 0; i < 200; ++i) {
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(&edit, i % 7 == 6 ? Qt::Key_Space : Qt::Key_A);
        QCoreApplication::processEvents();
        runs.values.push_back(double(timer.nsecsElapsed()) / 1000.0);
    }
    return runs;
}
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTemporaryDir dir;
    SpellChecker checker(QStringLiteral("en_US"), {},
                         dir.path() + QStringLiteral("/dictionary.txt"));
    if (!checker.IsReady()) {
        std::printf("no en_US dictionary installed\n");
        return 1;
    }
    Bench::Runs load;
    for (int i = 0; i < 10; ++i) {
        QElapsedTimer timer;
        timer.start();
        SpellChecker loaded(QStringLiteral("en_US"), {}, dir.path() + QStringLiteral("/none.txt"));
        load.values.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    Bench::Report("loading the en_US dictionary", load, "ms");
    const Bench::Runs off = TimeKeystrokes(false, checker);
    const Bench::Runs on = TimeKeystrokes(true, checker);
    Bench::Report("keystroke in a 2,000-word box, checking off", off, "us");
    Bench::Report("keystroke in a 2,000-word box, checking on", on, "us");
    std::printf("checking on / off (medians): %.2f\n",
                Bench::Median(on.values) / Bench::Median(off.values));
    return 0;
}
