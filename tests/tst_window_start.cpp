// The main window from a start with a file to its first preview: every key typed is kept, the web
// engine waits for the Preview tab, and the window keeps its own native window throughout.
#include "preview/CBrowserView.h"
#include "shell/frmMain.h"
#include "shell/splash.h"
#include "tests/common/MainWindowDriver.h"
#include "tests/common/MainWindowFixture.h"
#include "tests/common/WebTest.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QWebEngineView>
#include <QWindow>

namespace {
constexpr int kLoadTimeout = 30000;
constexpr int kPreviewTab = 9;
const QString kTitle = QStringLiteral("anna.cvp  - Quillo CV Resume");
// Twelve keys, as a quick typist gives them while the window comes up.
const QString kKeys = QStringLiteral(" and Bob 123");

// What identifies the native window: a window made anew has another QWindow or another id.
struct NativeWindow {
    QWindow* window = nullptr;
    WId id = 0;
    static NativeWindow Of(QWidget* widget) { return {widget->windowHandle(), widget->winId()}; }
    bool operator==(const NativeWindow& other) const {
        return window == other.window && id == other.id;
    }
};
} // namespace

class tst_WindowStart : public QObject, private MainWindowFixture {
    Q_OBJECT

private:
    // Starts the program as its entry does, with a project on its command line, and waits until
    // the title names it.
    bool StartWithFile();
    CBrowserView* Browser() const { return m_window->Browser(); }
    QLineEdit* NameBox() const { return Drive::Child<QLineEdit>(m_window, "txtPersonal_0"); }
    QTabWidget* Tabs() const { return Drive::Child<QTabWidget>(m_window, "sstEditPages"); }
    // Shows the Preview tab and waits until the view shows the page.
    bool ShowPreview();
    // The window's place once the window system has stopped moving it.
    QRect SettledGeometry() const;
    // Each key goes to the window, as the keyboard sends it, with the loop turning in between.
    void TypeIntoWindow(const QString& sKeys);

private slots:
    void init();
    void cleanup();

    void startWithAFileKeepsEveryKey();
    void firstPreviewKeepsTheWindow_data();
    void firstPreviewKeepsTheWindow();
};

void tst_WindowStart::init() {
    initFixture(Word::TestedAbsent);
    QVERIFY(
        Drive::WriteProject(m_home->path() + QStringLiteral("/anna.cvp"), QStringLiteral("Anna")));
}

void tst_WindowStart::cleanup() {
    m_window.reset();
    SetCommandOverride(QString());
    cleanupFixture();
}

bool tst_WindowStart::StartWithFile() {
    SetCommandOverride(m_home->path() + QStringLiteral("/anna.cvp"));
    m_window = Main();
    if (!m_window || !QTest::qWaitForWindowExposed(m_window.data()))
        return false;
    return WaitUntil([&] { return m_window->windowTitle() == kTitle; }, kLoadTimeout);
}

bool tst_WindowStart::ShowPreview() {
    QSignalSpy loads(Browser(), &CBrowserView::DownloadComplete);
    Tabs()->setCurrentIndex(kPreviewTab);
    const QUrl page = QUrl::fromLocalFile(m_window->PreviewFilePath());
    return WaitUntil(
        [&] {
            return !loads.isEmpty() && Browser()->HasView() && Browser()->View()->url() == page;
        },
        kLoadTimeout);
}

QRect tst_WindowStart::SettledGeometry() const {
    QRect place = m_window->geometry();
    for (int i = 0; i < 50; ++i) {
        QTest::qWait(100);
        if (m_window->geometry() == place)
            break;
        place = m_window->geometry();
    }
    return place;
}

void tst_WindowStart::TypeIntoWindow(const QString& sKeys) {
    for (const QChar key : sKeys) {
        QTest::keyClick(m_window->windowHandle(), key.toLatin1());
        QCoreApplication::processEvents();
    }
}

void tst_WindowStart::startWithAFileKeepsEveryKey() {
    QVERIFY(StartWithFile());
    const NativeWindow before = NativeWindow::Of(m_window);
    QTRY_COMPARE(m_window->focusWidget(), NameBox());
    NameBox()->end(false);
    TypeIntoWindow(kKeys);
    QCOMPARE(NameBox()->text(), QStringLiteral("Anna") + kKeys);
    // The project's page is written, and nothing has started the engine to show it.
    QCOMPARE(Browser()->CurrentTarget(), m_window->PreviewFilePath());
    WaitUntil([] { return false; }, 300); // time for what should not happen
    QVERIFY(!Browser()->HasView());
    QVERIFY(!m_window->findChild<QWebEngineView*>());
    QVERIFY(NativeWindow::Of(m_window) == before);
    QCOMPARE(m_prompt->texts(), QStringList());
}

void tst_WindowStart::firstPreviewKeepsTheWindow_data() {
    QTest::addColumn<bool>("maximised");
    QTest::newRow("maximised") << true;
    QTest::newRow("normal") << false;
}

void tst_WindowStart::firstPreviewKeepsTheWindow() {
    QFETCH(bool, maximised);
    QVERIFY(StartWithFile());
    if (maximised) {
        m_window->showMaximized();
        QTRY_VERIFY(m_window->isMaximized());
    }
    const NativeWindow before = NativeWindow::Of(m_window);
    const QRect place = SettledGeometry();
    QVERIFY(ShowPreview());
    QVERIFY(NativeWindow::Of(m_window) == before);
    QCOMPARE(m_window->isMaximized(), maximised);
    QCOMPARE(m_window->windowHandle()->windowStates().testFlag(Qt::WindowMaximized), maximised);
    QCOMPARE(m_window->geometry(), place);
    // Keys typed once the page is up still reach the box.
    Tabs()->setCurrentIndex(0);
    QTRY_COMPARE(m_window->focusWidget(), NameBox());
    NameBox()->end(false);
    TypeIntoWindow(kKeys);
    QCOMPARE(NameBox()->text(), QStringLiteral("Anna") + kKeys);
    QVERIFY(NativeWindow::Of(m_window) == before);
    QCOMPARE(m_prompt->texts(), QStringList());
}

QUILLO_WEB_TEST_MAIN(tst_WindowStart)
#include "tst_window_start.moc"
