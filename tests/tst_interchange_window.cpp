// The window's DOCX and ODT exports and its JSON Resume import and export.
#include "document/CCVDOM.h"
#include "document/JsonResume.h"
#include "export/WordExport.h"
#include "platform/gui/WidgetPrompt.h"
#include "shell/frmMain.h"
#include "tests/common/ExportDriver.h"
#include "tests/common/JsonSchema.h"
#include "tests/common/MainWindowDriver.h"
#include "tests/common/MainWindowFixture.h"
#include "tests/common/TestFiles.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {
QString DataPath(const QString& sFile) {
    return QStringLiteral(QUILLO_TEST_DATA "/") + sFile;
}
} // namespace

class tst_InterchangeWindow : public QObject, private MainWindowFixture {
    Q_OBJECT

private slots:
    void init() {
        initFixture(FindSoffice().isEmpty() ? Word::TestedAbsent : Word::Untested);
        m_window = std::make_unique<frmMain>();
        m_window->resize(1024, 768);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // The Word test of the first start answers while the window runs; the Word button
        // waits for it.
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->IsWordTestRunning(), 120000);
    }
    void cleanup() { cleanupFixture(); }

    void wordFormats_data();
    void wordFormats();
    void exportJson();
    void importJson();
    void importRefused();
    void aLongListScrollsWithinTheScreen();
};

void tst_InterchangeWindow::wordFormats_data() {
    QTest::addColumn<QString>("file");      // the name typed
    QTest::addColumn<int>("filter");        // the dialog's filter chosen (0 .doc, 1 .docx, 2 .odt)
    QTest::addColumn<QString>("stored");    // the file Writer stores
    QTest::addColumn<QByteArray>("inside"); // what the container holds
    QTest::newRow("docx") << "cv.docx" << 0 << "cv.docx" << QByteArray("word/document.xml");
    QTest::newRow("odt") << "cv.odt" << 0 << "cv.odt"
                         << QByteArray("application/vnd.oasis.opendocument.text");
    QTest::newRow("no ending typed, DOCX chosen")
        << "cv" << 1 << "cv.docx" << QByteArray("word/document.xml");
}

void tst_InterchangeWindow::wordFormats() {
    QFETCH(QString, file);
    QFETCH(int, filter);
    QFETCH(QString, stored);
    QFETCH(QByteArray, inside);
    if (FindSoffice().isEmpty())
        QSKIP("LibreOffice Writer is not installed");
    m_window->OpenRequested(DataPath("sample.cvp"));
    QVERIFY(ExportDriver::ShowPreview(m_window.get()));
    ExportDriver::AnswerQuestion(m_prompt, Prompt::No);
    m_prompt->queueFile(m_home->tmpDir() + QLatin1Char('/') + file, filter);
    Drive::ClickToolbar(m_window.get(), QStringLiteral("ExportWord"));
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->IsWordExportRunning(), 240000);
    const QByteArray bytes = ReadAll(m_home->tmpDir() + QLatin1Char('/') + stored);
    QVERIFY(bytes.startsWith("PK"));
    QVERIFY(bytes.contains(inside));
    QCOMPARE(m_prompt->texts(), QStringList());
}

void tst_InterchangeWindow::exportJson() {
    m_window->OpenRequested(DataPath("sample.cvp"));
    const QString sPath = m_home->tmpDir() + QStringLiteral("/cv.json");
    m_prompt->queueFile(sPath);
    Drive::ChooseMenu(m_window.get(), QStringLiteral("mnuExportJsonResume"));
    QCOMPARE(m_prompt->fileRequests.size(), 1);
    QCOMPARE(m_prompt->fileRequests.first().filter,
             QStringLiteral("JSON Resume (*.json)|*.json|All Files (*.*)|*.*"));
    XmlDocument cv;
    QVERIFY(cv.load(DataPath("sample.cvp")));
    QCOMPARE(ReadAll(sPath), JsonResume::Write(cv));
    if (JsonSchemaMissing().isEmpty())
        QCOMPARE(JsonSchemaErrors(sPath), QString());
}

void tst_InterchangeWindow::importJson() {
    // A change first: the import asks the save question as opening does.
    Drive::TypeInto(m_window.get(), QStringLiteral("txtPersonal_0"), QStringLiteral("Someone"));
    m_prompt->queueAnswer(Prompt::No);
    m_prompt->queueFile(DataPath("json/sample.resume.json"));
    m_prompt->queueAnswer(Prompt::OK);
    Drive::ChooseMenu(m_window.get(), QStringLiteral("mnuImportJsonResume"));
    const ResultOf<JsonResume::ImportedCv> read =
        JsonResume::ReadFile(DataPath("json/sample.resume.json"));
    QCOMPARE(m_prompt->texts(), QStringList({QStringLiteral("Save changes to the CV project?"),
                                             JsonResume::LeftOutMessage(read.value.leftOut)}));
    QCOMPARE(Drive::BoxText(m_window.get(), QStringLiteral("txtPersonal_0")),
             QStringLiteral("Richard Hendriks"));
    // A new project: Save asks for a name instead of writing over any file.
    const QString sSaved = m_home->tmpDir() + QStringLiteral("/imported.cvp");
    m_prompt->queueFile(sSaved);
    QVERIFY(m_window->SaveRequested());
    XmlDocument cv;
    QVERIFY(cv.load(sSaved));
    QCOMPARE(
        cv.documentElement().selectSingleNode(QStringLiteral("empsets/employment/employer")).text(),
        QStringLiteral("Pied Piper"));
}

void tst_InterchangeWindow::importRefused() {
    Drive::TypeInto(m_window.get(), QStringLiteral("txtPersonal_0"), QStringLiteral("Kept"));
    const QString sPath = m_home->tmpDir() + QStringLiteral("/not.json");
    QVERIFY(WriteAll(sPath, "Name: Kept"));
    m_prompt->queueAnswer(Prompt::No);
    m_prompt->queueFile(sPath);
    m_prompt->queueAnswer(Prompt::OK);
    Drive::ChooseMenu(m_window.get(), QStringLiteral("mnuImportJsonResume"));
    QCOMPARE(m_prompt->texts().size(), 2);
    QVERIFY2(
        m_prompt->texts().last().startsWith(
            QStringLiteral("Unable to import JSON Resume.\n\n%1: It is not JSON: ").arg(sPath)),
        qPrintable(m_prompt->texts().last()));
    QCOMPARE(Drive::BoxText(m_window.get(), QStringLiteral("txtPersonal_0")),
             QStringLiteral("Kept"));
}

void tst_InterchangeWindow::aLongListScrollsWithinTheScreen() {
    // 10,000 jobs: all but six are listed as not imported.
    QJsonArray work;
    for (int i = 1; i <= 10000; ++i)
        work.append(QJsonObject{{"name", QStringLiteral("Firm %1").arg(i)}});
    const QString sPath = m_home->tmpDir() + QStringLiteral("/long.json");
    QVERIFY(WriteAll(sPath, QJsonDocument(QJsonObject{{"work", work}}).toJson()));
    m_prompt->queueFile(sPath);
    m_prompt->queueAnswer(Prompt::OK);
    Drive::ChooseMenu(m_window.get(), QStringLiteral("mnuImportJsonResume"));
    QCOMPARE(m_prompt->messages.size(), 1);
    const Prompt::MessageRequest request = m_prompt->messages.first();
    QVERIFY(request.scrolling);
    QCOMPARE(request.text.count(QStringLiteral("\n- job ")), 10000 - 6);
    QVERIFY(request.text.endsWith(QStringLiteral("\n- job 10000 (Firm 10000)")));

    // The real box for that message: within the screen, its OK button on it, the list inside.
    WidgetPrompt prompt;
    QRect box, ok;
    int nLines = 0;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || dialog->objectName() != QLatin1String("scrollingMessage"))
            return;
        poll.stop();
        box = dialog->frameGeometry();
        if (auto* buttons = dialog->findChild<QDialogButtonBox*>()) {
            QPushButton* button = buttons->button(QDialogButtonBox::Ok);
            ok = QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
            if (auto* text = dialog->findChild<QPlainTextEdit*>(QStringLiteral("scrollingText")))
                nLines = text->document()->blockCount();
            button->click();
        }
    });
    poll.start(10);
    QCOMPARE(prompt.messageBox(request), int(Prompt::OK));
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    QVERIFY2(screen.contains(box),
             qPrintable(QStringLiteral("%1x%2").arg(box.width()).arg(box.height())));
    QVERIFY(screen.contains(ok));
    QCOMPARE(nLines, 10000 - 6);
}

QTEST_MAIN(tst_InterchangeWindow)
#include "tst_interchange_window.moc"
