// The sheets' pages as the Word script reads them: each sheet names what of its HTML the script
// relies on, and that is what the script finds in the page the sheet makes.
#include "platform/XmlDocument.h"
#include "preview/CvRenderer.h"
#include "preview/StyleSheets.h"
#include "tests/common/OutsideTools.h"
#include "tests/common/TestFiles.h"

#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kScriptFolder = QStringLiteral(QUILLO_SOURCE_DIR "/export");
const QString kChecker = QStringLiteral(QUILLO_SOURCE_DIR "/tests/word_page.py");

// The names in the sheet's "relies on" line, sorted; empty when it has none.
QStringList NamedInSheet(const QString& sSheet) {
    static const QRegularExpression line(
        QStringLiteral(R"(<!-- What the Word export \(export/qlcv_word\.py\) relies on in this )"
                       R"(page: ([A-Z_ ]*)\. -->)"));
    const QRegularExpressionMatch found = line.match(sSheet);
    if (!found.hasMatch())
        return {};
    QStringList names = found.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    names.sort();
    return names;
}
} // namespace

class TestWordPage : public QObject {
    Q_OBJECT

private slots:
    void sheetNamesWhatTheScriptReads_data();
    void sheetNamesWhatTheScriptReads();

private:
    CvRenderer m_renderer;
    QTemporaryDir m_out;
};

void TestWordPage::sheetNamesWhatTheScriptReads_data() {
    QTest::addColumn<int>("slot");
    for (const StyleEntry& style : kStyles)
        QTest::newRow(style.sName) << style.nSlot;
}

void TestWordPage::sheetNamesWhatTheScriptReads() {
    QFETCH(int, slot);
    const QString sPython = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (sPython.isEmpty())
        QSKIP("python3 runs the Word script");
    const QStringList named = NamedInSheet(SheetText(slot));
    QVERIFY2(!named.isEmpty(), "the sheet names none of what the Word script relies on");

    m_renderer.LoadStoredSheets();
    XmlDocument cv;
    QVERIFY(cv.load(QStringLiteral(QUILLO_TEST_DATA "/full6.cvp")));
    const ResultOf<QString> page = m_renderer.Render(cv, slot);
    QVERIFY2(page.ok, qPrintable(page.reason));
    const QString sPage = m_out.filePath(QStringLiteral("page%1.htm").arg(slot));
    QFile file(sPage);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(page.value.toUtf8());
    file.close();

    const QByteArray out = Run(sPython, {kChecker, kScriptFolder, sPage});
    QStringList held = QString::fromUtf8(out).trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    held.sort();
    QCOMPARE(held, named);
}

QTEST_GUILESS_MAIN(TestWordPage)
#include "tst_wordpage.moc"
