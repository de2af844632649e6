// The per-user settings store: strings in and out unchanged, missing keys, deletion, its file.
#include "platform/ErrorHandling.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "tests/common/TestHome.h"

#include <QFile>
#include <QSettings>
#include <QTest>

#include <memory>

class TestSettings : public QObject {
    Q_OBJECT

private slots:
    void init() { m_home = std::make_unique<TestHome>(); }
    void cleanup() { m_home.reset(); }

    void roundTrip_data();
    void roundTrip();
    void missingKey();
    void deleteSetting();
    void fileInUserFolder();
    void handWrittenList();
    void unwritableStoreRaises();
    void onOffPreferenceRead_data();
    void onOffPreferenceRead();
    void windowPlaceNeedsEveryNumber();

private:
    std::unique_ptr<TestHome> m_home;
};

void TestSettings::roundTrip_data() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    const auto row = [](const char* name, const char* section, const char* key,
                        const QString& value) {
        QTest::newRow(name) << QString::fromUtf8(section) << QString::fromUtf8(key) << value;
    };
    row("Word test flag", "Word", "StartTest", QStringLiteral("True"));
    row("association key with a dot", "FileAssociation", ".CVP", QStringLiteral("False"));
    row("recent file with comma and blank", "MRUFiles", "0",
        QStringLiteral("/home/u/My CVs/cv, final.cvp"));
    row("quotes and semicolons", "MRUFiles", "1", QStringLiteral("a \"b\"; c"));
    row("leading and trailing blanks", "MRUFiles", "2", QStringLiteral("  padded  "));
    row("looks like a variant", "MRUFiles", "3", QStringLiteral("@Variant(abc)"));
    row("backslashes", "MRUFiles", "4", QStringLiteral("C:\\CVs\\mine.cvp"));
    row("non-ASCII", "MRUFiles", "5", QString::fromUtf8("/home/u/Lebenslauf-\xc3\xa4.cvp"));
    row("number stays text", "MRUFiles", "6", QStringLiteral("007"));
    row("empty value", "MRUFiles", "7", QStringLiteral(""));
}

void TestSettings::roundTrip() {
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);

    SaveSetting(SettingsAppName(), section, key, value);
    QCOMPARE(GetSetting(SettingsAppName(), section, key), value);
    // The same key in another section is another entry.
    QCOMPARE(GetSetting(SettingsAppName(), QStringLiteral("Other"), key), QString());
}

void TestSettings::missingKey() {
    QCOMPARE(GetSetting(SettingsAppName(), QStringLiteral("Word"), QStringLiteral("Installed")),
             QString());
    QCOMPARE(GetSetting(SettingsAppName(), QStringLiteral("Word"), QStringLiteral("Installed"),
                        QStringLiteral("fallback")),
             QStringLiteral("fallback"));
    SaveSetting(SettingsAppName(), QStringLiteral("Word"), QStringLiteral("Installed"), QString());
    // A stored empty value is a value, not a missing key.
    QCOMPARE(GetSetting(SettingsAppName(), QStringLiteral("Word"), QStringLiteral("Installed"),
                        QStringLiteral("fallback")),
             QString());
}

void TestSettings::deleteSetting() {
    for (const char* key : {"0", "1", "2"})
        SaveSetting(SettingsAppName(), QStringLiteral("MRUFiles"), QLatin1String(key),
                    QStringLiteral("/p/") + QLatin1String(key));
    SaveSetting(SettingsAppName(), QStringLiteral("Word"), QStringLiteral("StartTest"),
                QStringLiteral("True"));

    DeleteSetting(SettingsAppName(), QStringLiteral("MRUFiles"), QStringLiteral("1"));
    QCOMPARE(GetSetting(SettingsAppName(), QStringLiteral("MRUFiles"), QStringLiteral("1")),
             QString());
    QCOMPARE(GetSetting(SettingsAppName(), QStringLiteral("MRUFiles"), QStringLiteral("2")),
             QStringLiteral("/p/2"));

    DeleteSetting(SettingsAppName(), QStringLiteral("MRUFiles"));
    for (const char* key : {"0", "2"})
        QCOMPARE(GetSetting(SettingsAppName(), QStringLiteral("MRUFiles"), QLatin1String(key)),
                 QString());
    QCOMPARE(GetSetting(SettingsAppName(), QStringLiteral("Word"), QStringLiteral("StartTest")),
             QStringLiteral("True"));
}

void TestSettings::fileInUserFolder() {
    SaveSetting(SettingsAppName(), QStringLiteral("FileAssociation"), QStringLiteral(".CVP"),
                QStringLiteral("True"));
    QFile file(m_home->configDir() + QStringLiteral("/QuilloCV.ini"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY2(text.contains("[FileAssociation]\n.CVP=True"), text.constData());
}

void TestSettings::handWrittenList() {
    // A value edited by hand without quotes still reads as the one string it is.
    QFile file(m_home->configDir() + QStringLiteral("/QuilloCV.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[MRUFiles]\n0=/home/u/a, b.cvp\n");
    file.close();
    QCOMPARE(GetSetting(SettingsAppName(), QStringLiteral("MRUFiles"), QStringLiteral("0")),
             QStringLiteral("/home/u/a, b.cvp"));
}

void TestSettings::unwritableStoreRaises() {
    // The settings file's folder is a plain file: the failure reaches the caller's guard.
    const QString blocker = m_home->path() + QStringLiteral("/blocker");
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       blocker + QStringLiteral("/cfg"));
    const bool bSaved = Guard("frmMain", "SaveMRUFileList", [] {
        SaveSetting(SettingsAppName(), QStringLiteral("MRUFiles"), QStringLiteral("0"),
                    QStringLiteral("/p"));
    });
    QVERIFY(!bSaved);
    QCOMPARE(m_home->errorLogLines().size(), 1);
    QVERIFY(m_home->errorLogLines().first().contains(
        QStringLiteral("Module:frmMain, Procedure:SaveMRUFileList, Line:")));
}

void TestSettings::onOffPreferenceRead_data() {
    QTest::addColumn<QString>("stored"); // null: the key is missing
    QTest::addColumn<bool>("recovery");  // on when missing
    QTest::addColumn<bool>("exported");  // off when missing
    QTest::newRow("missing reads as the default") << QString() << true << false;
    QTest::newRow("True") << QStringLiteral("True") << true << true;
    QTest::newRow("False") << QStringLiteral("False") << false << false;
    QTest::newRow("any letter case") << QStringLiteral("fALSE") << false << false;
    QTest::newRow("other text reads as the default") << QStringLiteral("yes") << true << false;
    QTest::newRow("blanks around are other text") << QStringLiteral(" False") << true << false;
}

// The stored "True"/"False" keep reading as they always did, whichever way the default goes.
void TestSettings::onOffPreferenceRead() {
    QFETCH(QString, stored);
    QFETCH(bool, recovery);
    QFETCH(bool, exported);
    if (!stored.isNull()) {
        SaveSetting(SettingsAppName(), QStringLiteral("Editing"), QStringLiteral("RecoveryCopies"),
                    stored);
        SaveSetting(SettingsAppName(), QStringLiteral("Word"), QStringLiteral("ExportedBefore"),
                    stored);
    }
    QCOMPARE(Preferences::RecoveryCopies(), recovery);
    QCOMPARE(Preferences::WordExportedBefore(), exported);
}

void TestSettings::windowPlaceNeedsEveryNumber() {
    QVERIFY(!Preferences::WindowPlace());
    Preferences::SetWindowPlace(QRect(10, 20, 800, 600));
    QCOMPARE(GetSetting(SettingsAppName(), QStringLiteral("Window"), QStringLiteral("Width")),
             QStringLiteral("800"));
    QCOMPARE(Preferences::WindowPlace().value_or(QRect()), QRect(10, 20, 800, 600));
    SaveSetting(SettingsAppName(), QStringLiteral("Window"), QStringLiteral("Top"),
                QStringLiteral("high"));
    QVERIFY(!Preferences::WindowPlace());
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
