// The project-file object on its own: its stamp, the ending Save As adds, and its questions.
#include "common/ScriptedPrompt.h"
#include "common/TestHome.h"
#include "document/ProjectFile.h"
#include "platform/Prompt.h"
#include "tests/common/HomePrompt.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class tst_ProjectFile : public QObject, private HomePromptFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void stampTextReadsBack();
    void stampTextThatIsNotOneReadsAsNoFile_data();
    void stampTextThatIsNotOneReadsAsNoFile();
    void stampFollowsTheFile();
    void saveAsAddsTheEnding_data();
    void saveAsAddsTheEnding();
    void saveAsAsksBeforeReplacingUnderTheAddedEnding_data();
    void saveAsAsksBeforeReplacingUnderTheAddedEnding();
    void overwriteAsksOnlyWhenAnotherProgramChangedTheFile();

private:
    QString Write(const QString& sName, const QByteArray& bytes);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_ProjectFile::init() {
    QVERIFY(startHome());
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void tst_ProjectFile::cleanup() {
    QVERIFY2(m_prompt->allAnswersUsed(), "an answer queued for a prompt was not asked for");
    m_dir.reset();
    stopHome();
}

QString tst_ProjectFile::Write(const QString& sName, const QByteArray& bytes) {
    const QString sPath = m_dir->filePath(sName);
    QFile file(sPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return sPath;
}

void tst_ProjectFile::stampTextReadsBack() {
    const QString sPath = Write(QStringLiteral("a.cvp"), "<cv/>");
    const FileStamp stamp = FileStamp::Of(sPath);
    QVERIFY(stamp.bExists);
    QCOMPARE(FileStamp::FromText(stamp.Text()), stamp);
    QCOMPARE(FileStamp().Text(), QByteArrayLiteral("none"));
}

void tst_ProjectFile::stampTextThatIsNotOneReadsAsNoFile_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty: an unknown stamp") << QByteArray();
    QTest::newRow("no file") << QByteArrayLiteral("none");
    QTest::newRow("three numbers") << QByteArrayLiteral("1 2 3");
    QTest::newRow("a word among the numbers") << QByteArrayLiteral("1 2 x 4");
}

void tst_ProjectFile::stampTextThatIsNotOneReadsAsNoFile() {
    QFETCH(QByteArray, text);
    QCOMPARE(FileStamp::FromText(text), FileStamp());
}

void tst_ProjectFile::stampFollowsTheFile() {
    const QString sPath = Write(QStringLiteral("a.cvp"), "<cv/>");
    ProjectFile file;
    QVERIFY(!file.HasFile());
    file.Adopt(sPath);
    QVERIFY(file.HasFile());
    QCOMPARE(file.Path(), sPath);
    QCOMPARE(file.Stamp(), FileStamp::Of(sPath));
    file.Forget();
    QVERIFY(!file.HasFile());
    QCOMPARE(file.Path(), QString());
    // A recovered copy without a file of its own has none.
    file.AdoptRecovered(QString(), FileStamp());
    QVERIFY(!file.HasFile());
}

void tst_ProjectFile::saveAsAddsTheEnding_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::newRow("no ending gets .cvp") << "cv"
                                         << "cv.cvp";
    QTest::newRow("a closing dot gets cvp") << "cv."
                                            << "cv.cvp";
    QTest::newRow("the project's ending stays") << "cv.cvp"
                                                << "cv.cvp";
    QTest::newRow("another ending is used as typed") << "cv.xml"
                                                     << "cv.xml";
}

void tst_ProjectFile::saveAsAddsTheEnding() {
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    m_prompt->queueFile(m_dir->filePath(typed));
    QCOMPARE(ProjectFile().AskSaveAsPath(), m_dir->filePath(saved));
    QCOMPARE(m_prompt->texts(), QStringList());
    QCOMPARE(m_prompt->fileRequests.value(0).filter, ProjectFile::Filter());
}

void tst_ProjectFile::saveAsAsksBeforeReplacingUnderTheAddedEnding_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("kept");
    QTest::newRow("yes replaces") << int(Prompt::Yes) << true;
    QTest::newRow("no chooses nothing") << int(Prompt::No) << false;
}

void tst_ProjectFile::saveAsAsksBeforeReplacingUnderTheAddedEnding() {
    QFETCH(int, answer);
    QFETCH(bool, kept);
    const QString sExisting = Write(QStringLiteral("cv.cvp"), "<cv/>");
    m_prompt->queueFile(m_dir->filePath(QStringLiteral("cv")));
    m_prompt->queueAnswer(answer);
    QCOMPARE(ProjectFile().AskSaveAsPath(), kept ? sExisting : QString());
    QCOMPARE(m_prompt->texts(),
             QStringList{QStringLiteral("cv.cvp already exists. Do you want to replace it?")});
    // The dialog asked about the name as typed already: that one is not asked about again.
    QVERIFY(ProjectFile::MayReplace(sExisting, sExisting));
}

void tst_ProjectFile::overwriteAsksOnlyWhenAnotherProgramChangedTheFile() {
    const QString sPath = Write(QStringLiteral("a.cvp"), "<cv/>");
    ProjectFile file;
    file.Adopt(sPath);
    QVERIFY(file.MayOverwrite());
    QCOMPARE(m_prompt->texts(), QStringList());
    // Written by someone else: a different size is a different file.
    QVERIFY(!Write(QStringLiteral("a.cvp"), "<cv>changed</cv>").isEmpty());
    m_prompt->queueAnswer(Prompt::No);
    QVERIFY(!file.MayOverwrite());
    QCOMPARE(m_prompt->texts(),
             QStringList{QStringLiteral("a.cvp has been changed by another program since it was "
                                        "opened. Replace it with your version?")});
    // Gone: nothing left to lose.
    QVERIFY(QFile::remove(sPath));
    QVERIFY(file.MayOverwrite());
}

QTEST_GUILESS_MAIN(tst_ProjectFile)
#include "tst_projectfile.moc"
