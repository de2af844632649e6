// Where the program finds its data files: installed under share/quillocv, or beside the program.
#include "platform/DataFiles.h"
#include "tests/common/TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class TestDataFiles : public QObject {
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void theBuildTreeKeepsWorking();
};

void TestDataFiles::layout_data() {
    QTest::addColumn<QStringList>("files"); // below the prefix
    QTest::addColumn<QString>("found");     // below the prefix

    QTest::newRow("installed") << QStringList{QStringLiteral("share/quillocv/qlcv.rcc")}
                               << QStringLiteral("share/quillocv/qlcv.rcc");
    QTest::newRow("beside the program")
        << QStringList{QStringLiteral("bin/qlcv.rcc")} << QStringLiteral("bin/qlcv.rcc");
    QTest::newRow("both: the installed one")
        << QStringList{QStringLiteral("bin/qlcv.rcc"), QStringLiteral("share/quillocv/qlcv.rcc")}
        << QStringLiteral("share/quillocv/qlcv.rcc");
    QTest::newRow("neither: named beside the program")
        << QStringList{} << QStringLiteral("bin/qlcv.rcc");
    QTest::newRow("a folder of the name is no file")
        << QStringList{QStringLiteral("share/quillocv/qlcv.rcc/")}
        << QStringLiteral("bin/qlcv.rcc");
    QTest::newRow("another program's share folder is not looked in")
        << QStringList{QStringLiteral("share/other/qlcv.rcc")} << QStringLiteral("bin/qlcv.rcc");
}

void TestDataFiles::layout() {
    QFETCH(QStringList, files);
    QFETCH(QString, found);

    QTemporaryDir prefix;
    QVERIFY(prefix.isValid());
    QVERIFY(QDir().mkpath(prefix.filePath(QStringLiteral("bin"))));
    for (const QString& file : files) {
        if (file.endsWith(QLatin1Char('/'))) {
            QVERIFY(QDir().mkpath(prefix.filePath(file)));
        } else {
            QVERIFY(QDir().mkpath(QFileInfo(prefix.filePath(file)).path()));
            QVERIFY(WriteAll(prefix.filePath(file), "data"));
        }
    }
    const QString bin = prefix.filePath(QStringLiteral("bin"));
    QCOMPARE(DataFilePath(QStringLiteral("qlcv.rcc"), bin), prefix.filePath(found));
    // The program's folder may be given with a trailing slash.
    QCOMPARE(DataFilePath(QStringLiteral("qlcv.rcc"), bin + QLatin1Char('/')),
             prefix.filePath(found));
}

void TestDataFiles::theBuildTreeKeepsWorking() {
    // The tests run from the build tree, where the Word files are copied beside them.
    const QString dir = QCoreApplication::applicationDirPath();
    for (const char* name : {"qlcv_word.py", "qlcv.ott"}) {
        const QString path = DataFilePath(QLatin1String(name));
        QCOMPARE(path, dir + QLatin1Char('/') + QLatin1String(name));
        QVERIFY2(QFileInfo(path).isFile(), name);
    }
}

QTEST_GUILESS_MAIN(TestDataFiles)
#include "tst_datafiles.moc"
