// Benchmarks of the CV document on a CV with six entries in every list section: a keystroke's
// write, a read, opening and saving.
#include "document/CCVDOM.h"

#include <QTemporaryDir>
#include <QTest>

class BenchCVDOM : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void setNodeText_data();
    void setNodeText();
    void getNodeText_data();
    void getNodeText();
    void load();
    void loadAndCount();
    void save();

private:
    void addFieldRows();
    QString m_sPath;
    QTemporaryDir m_dir;
};

void BenchCVDOM::initTestCase() {
    m_sPath = QStringLiteral(QUILLO_TEST_DATA "/full6.cvp");
    CCVDOM dom;
    QVERIFY(dom.m_oDomDoc.load(m_sPath));
    QCOMPARE(dom.GetNumberSets(QStringLiteral("referee")), 6);
    QVERIFY(m_dir.isValid());
}

void BenchCVDOM::addFieldRows() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("field");
    // Near the start of the document, and at its far end (the longest search by name).
    QTest::newRow("personal name") << "personal" << 0 << "name";
    QTest::newRow("first education dates") << "education" << 0 << "dates";
    QTest::newRow("sixth skill") << "skill" << 5 << "";
    QTest::newRow("sixth referee comments") << "referee" << 5 << "comments";
}

void BenchCVDOM::setNodeText_data() {
    addFieldRows();
}

void BenchCVDOM::setNodeText() {
    QFETCH(QString, entry);
    QFETCH(int, index);
    QFETCH(QString, field);
    CCVDOM dom;
    QVERIFY(dom.m_oDomDoc.load(m_sPath));
    int changes = 0;
    connect(&dom, &CCVDOM::OnDOMChange, this, [&] { ++changes; });
    const QString text = QStringLiteral("A typical line of typing, about forty chars");
    QBENCHMARK {
        dom.SetNodeText(text, entry, qint16(index), field);
    }
    QVERIFY(changes > 0);
    QCOMPARE(dom.GetNodeText(entry, qint16(index), field), text);
}

void BenchCVDOM::getNodeText_data() {
    addFieldRows();
}

void BenchCVDOM::getNodeText() {
    QFETCH(QString, entry);
    QFETCH(int, index);
    QFETCH(QString, field);
    CCVDOM dom;
    QVERIFY(dom.m_oDomDoc.load(m_sPath));
    QString text;
    QBENCHMARK {
        text = dom.GetNodeText(entry, qint16(index), field);
    }
    QVERIFY(!text.isEmpty());
}

void BenchCVDOM::load() {
    QBENCHMARK {
        CCVDOM dom;
        dom.m_oDomDoc.load(m_sPath);
    }
}

// Opening as the program does it: the fresh document, the file, then each editor's count.
void BenchCVDOM::loadAndCount() {
    QBENCHMARK {
        CCVDOM dom;
        dom.LoadTheXML(CCVDOM::EmptyTemplate());
        dom.m_oDomDoc.load(m_sPath);
        for (const char* name : {"education", "employment", "skill", "interest", "referee"})
            dom.GetNumberSets(QString::fromLatin1(name));
    }
}

void BenchCVDOM::save() {
    CCVDOM dom;
    QVERIFY(dom.m_oDomDoc.load(m_sPath));
    const QString target = m_dir.filePath(QStringLiteral("bench.cvp"));
    bool saved = false;
    QBENCHMARK {
        saved = dom.SaveToFile(target);
    }
    QVERIFY(saved);
}

QTEST_GUILESS_MAIN(BenchCVDOM)
#include "bench_cvdom.moc"
