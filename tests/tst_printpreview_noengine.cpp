// The print preview without the web engine plugin: its menu item is off and says why.
#include "preview/WebEngine.h"
#include "shell/frmMain.h"
#include "tests/common/MainWindowDriver.h"
#include "tests/common/MainWindowFixture.h"

#include <QMenu>
#include <QTest>

class tst_PrintPreviewNoEngine : public QObject, private MainWindowFixture {
    Q_OBJECT

private slots:
    void init() {
        initFixture(Word::TestedAbsent);
        // Where no plugin is: as a program installed without it.
        SetWebPluginPaths({m_home->tmpDir() + QStringLiteral("/libquillo_web.so")});
    }
    void cleanup() { cleanupFixture(); }

    void menuItemIsOffAndSaysWhy() {
        m_window = std::make_unique<frmMain>();
        QAction* item = Drive::MenuAction(m_window.get(), QStringLiteral("mnuPrintPreview"));
        QVERIFY(item);
        QVERIFY(!item->isEnabled());
        QCOMPARE(item->toolTip(),
                 QStringLiteral("The web engine plugin (libquillo_web.so) is not installed."));
        QVERIFY(m_window->findChild<QMenu*>(QStringLiteral("mnuFile"))->toolTipsVisible());
        // Its shortcut does nothing either.
        m_window->PrintPreviewRequested();
        QCOMPARE(m_window->PrintPreview(), nullptr);
        QCOMPARE(m_prompt->texts(), QStringList());
    }
};

QTEST_MAIN(tst_PrintPreviewNoEngine)
#include "tst_printpreview_noengine.moc"
