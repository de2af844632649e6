// The project commands on the real window, through its menu entries, toolbar buttons and keys:
// New, Open, Save, Save As with each answer to their questions and dialogs, the export dialog.
#include "document/CCVDOM.h"
#include "shell/frmMain.h"
#include "tests/common/MainWindowDriver.h"
#include "tests/common/MainWindowFixture.h"
#include "tests/common/TestFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include <cstdio>
#include <unistd.h>

using Drive::BoxText;
using Drive::Child;

namespace {
const QString kUnsaved = QStringLiteral("Unsaved project - Quillo CV Resume");
const QString kProjectFilter = QStringLiteral("CV Project (*.cvp)|*.cvp|All Files (*.*)|*.*");
const QString kSaveQuestion = QStringLiteral("Save changes to the CV project?");
const QString kAccessDenied = QStringLiteral(
    "The program is unable to save to this file; please use another file name or location.");
const QString kNotAProject = QStringLiteral("Please select a CV Project (*.cvp) file");
const QString kUnreadable = QStringLiteral("Unable to load document - please check name");

bool Writable(const QString& sPath) {
    return ::access(QFile::encodeName(sPath).constData(), W_OK) == 0;
}

QString Title(const QString& sFileName, bool bChanged = false) {
    return sFileName + (bChanged ? QStringLiteral("*- ") : QStringLiteral("  - ")) +
           QStringLiteral("Quillo CV Resume");
}
} // namespace

class tst_Commands : public QObject, private MainWindowFixture {
    Q_OBJECT

private:
    QStringList m_immutable; // files given the immutable flag, taken off again in cleanup

    QString InHome(const QString& sName) const { return m_home->path() + QLatin1Char('/') + sName; }
    // Carries out a project command the way the row says: "menu", "toolbar" or "keys".
    void Run(const QString& sCommand, const QString& sVia);
    void TypeName(const QString& sText) {
        Drive::TypeInto(m_window.get(), QStringLiteral("txtPersonal_0"), sText);
    }
    QString Name() const { return BoxText(m_window.get(), QStringLiteral("txtPersonal_0")); }
    // Opens sPath through the Open dialog.
    void OpenThroughDialog(const QString& sPath) {
        m_prompt->queueFile(sPath);
        Run(QStringLiteral("open"), QStringLiteral("menu"));
    }
    // Makes a file that nobody may write, root included; false when this system cannot.
    bool MakeUnwritable(const QString& sPath);

private slots:
    void init();
    void cleanup();

    void newCommand_data();
    void newCommand();
    void newKeepsTheTabAndItsFocus();
    void openCommand_data();
    void openCommand();
    void refusedPathKeepsTheProjectAndItsPath();
    void unreadableFileIsNotAdopted_data();
    void unreadableFileIsNotAdopted();
    void saveOnNewProjectAsksForAName();
    void saveAsAddsTheEndingWhenNoneIsTyped_data();
    void saveAsAddsTheEndingWhenNoneIsTyped();
    void saveAsksBeforeReplacingAFileChangedElsewhere_data();
    void saveAsksBeforeReplacingAFileChangedElsewhere();
    void saveThatFailsIsTold();
    void saveIntoAFolderThatTakesNoNewFile();
    void saveAsProposesTheProjectPath();
    void saveRefusedByAReadOnlyFile_data();
    void saveRefusedByAReadOnlyFile();
    void openWithChangesAsksFirst_data();
    void openWithChangesAsksFirst();
    void exportDialogReturnsThePath_data();
    void exportDialogReturnsThePath();
};

void tst_Commands::Run(const QString& sCommand, const QString& sVia) {
    struct Way {
        const char* sMenu;
        const char* sButton;
        QKeySequence keys;
    };
    const Way way = sCommand == QLatin1String("new")
                        ? Way{"mnuNewCVProject", "New", QKeySequence(Qt::CTRL | Qt::Key_N)}
                    : sCommand == QLatin1String("open")
                        ? Way{"mnuOpenCVProject", "Open", QKeySequence(Qt::CTRL | Qt::Key_O)}
                        : Way{"mnuSaveCVProject", "Save", QKeySequence(Qt::CTRL | Qt::Key_S)};
    if (sVia == QLatin1String("toolbar"))
        Drive::ClickToolbar(m_window.get(), QLatin1String(way.sButton));
    else if (sVia == QLatin1String("keys"))
        Drive::PressKeys(m_window.get(), way.keys);
    else
        Drive::ChooseMenu(m_window.get(), QLatin1String(way.sMenu));
}

bool tst_Commands::MakeUnwritable(const QString& sPath) {
    QFile::setPermissions(sPath,
                          QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    if (!Writable(sPath))
        return true;
    // Root writes read-only files; the immutable flag stops root too.
    if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), sPath}) == 0)
        m_immutable << sPath;
    return !Writable(sPath);
}

void tst_Commands::init() {
    initFixture();
    m_window = new frmMain;
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTRY_COMPARE(m_window->focusWidget(), Child<QWidget>(m_window.get(), "txtPersonal_0"));
}

void tst_Commands::cleanup() {
    // The flags come off before the home folder is removed.
    m_window.reset();
    for (const QString& sPath : std::as_const(m_immutable))
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), sPath});
    m_immutable.clear();
    cleanupFixture();
}

void tst_Commands::newCommand_data() {
    QTest::addColumn<QString>("via");
    QTest::addColumn<bool>("hasFile");   // the project was opened from anna.cvp first
    QTest::addColumn<bool>("change");    // " B" is typed after the name
    QTest::addColumn<int>("answer");     // to the save question; 0: none asked
    QTest::addColumn<QString>("saveAs"); // the Save As dialog's answer; "-": not shown
    QTest::addColumn<bool>("readOnly");  // anna.cvp cannot be written
    QTest::addColumn<bool>("becameNew"); // the command went through
    QTest::addColumn<QString>("onDisk"); // the name in anna.cvp (or the Save As file)

    QTest::newRow("no changes: nothing asked (menu)")
        << "menu" << true << false << 0 << "-" << false << true << "Anna";
    QTest::newRow("Cancel leaves everything (toolbar)")
        << "toolbar" << true << true << int(Prompt::Cancel) << "-" << false << false << "Anna";
    QTest::newRow("No drops the changes (keys)")
        << "keys" << true << true << int(Prompt::No) << "-" << false << true << "Anna";
    QTest::newRow("Yes saves the project first (menu)")
        << "menu" << true << true << int(Prompt::Yes) << "-" << false << true << "Anna B";
    QTest::newRow("Yes on an unsaved project asks for a name (toolbar)")
        << "toolbar" << false << true << int(Prompt::Yes) << "named.cvp" << false << true << "B";
    QTest::newRow("Yes, then a cancelled Save As stops the command (keys)")
        << "keys" << false << true << int(Prompt::Yes) << "" << false << false << "";
    QTest::newRow("Yes, then a refused save stops the command (menu)")
        << "menu" << true << true << int(Prompt::Yes) << "-" << true << false << "Anna";
}

void tst_Commands::newCommand() {
    QFETCH(QString, via);
    QFETCH(bool, hasFile);
    QFETCH(bool, change);
    QFETCH(int, answer);
    QFETCH(QString, saveAs);
    QFETCH(bool, readOnly);
    QFETCH(bool, becameNew);
    QFETCH(QString, onDisk);
    const QString sAnna = InHome(QStringLiteral("anna.cvp"));
    QVERIFY(Drive::WriteProject(sAnna, QStringLiteral("Anna")));
    if (hasFile) {
        OpenThroughDialog(sAnna);
        QCOMPARE(Name(), QStringLiteral("Anna"));
    }
    if (change)
        TypeName(hasFile ? QStringLiteral(" B") : QStringLiteral("B"));
    const QString sBefore = Name();
    const QString sTitleBefore = m_window->windowTitle();
    if (readOnly && !MakeUnwritable(sAnna))
        QSKIP("no way to make a file unwritable here");
    if (answer)
        m_prompt->queueAnswer(answer);
    const QString sSaveAs = saveAs.isEmpty() ? QString("") : InHome(saveAs);
    if (saveAs != QLatin1String("-"))
        m_prompt->queueFile(sSaveAs);
    if (readOnly)
        m_prompt->queueAnswer(Prompt::OK);

    Run(QStringLiteral("new"), via);

    QStringList expected;
    if (answer)
        expected << kSaveQuestion;
    if (readOnly)
        expected << kAccessDenied;
    QCOMPARE(m_prompt->texts(), expected);
    if (answer)
        QCOMPARE(m_prompt->messages.first().buttons, int(Prompt::YesNoCancel));
    if (becameNew) {
        QCOMPARE(Name(), QString());
        QCOMPARE(m_window->windowTitle(), kUnsaved);
        QVERIFY(!m_window->IsChanged());
        QVERIFY(!m_window->HasFile());
        QCOMPARE(m_window->ProjectPath(), QString());
        QCOMPARE(m_window->Document()->GetNodeText("name", 0), QString());
    } else {
        QCOMPARE(Name(), sBefore);
        QCOMPARE(m_window->windowTitle(), sTitleBefore);
        QVERIFY(m_window->IsChanged());
        QCOMPARE(m_window->HasFile(), hasFile);
        QCOMPARE(m_window->Document()->GetNodeText("name", 0), sBefore);
    }
    const QString sFile = sSaveAs.isEmpty() || saveAs == QLatin1String("-") ? sAnna : sSaveAs;
    if (!onDisk.isEmpty())
        QVERIFY2(ReadText(sFile).contains("<name>" + onDisk + "</name>"),
                 qPrintable(ReadText(sFile)));
}

void tst_Commands::newKeepsTheTabAndItsFocus() {
    QTabWidget* tabs = Child<QTabWidget>(m_window.get(), "sstEditPages");
    tabs->setCurrentIndex(3);
    Drive::TypeInto(m_window.get(), QStringLiteral("txtEdu_2"), QStringLiteral("Notes"));
    m_prompt->queueAnswer(Prompt::No);
    Drive::ChooseMenu(m_window.get(), QStringLiteral("mnuNewCVProject"));
    QCOMPARE(tabs->currentIndex(), 3);
    QCOMPARE(m_window->focusWidget(), Child<QWidget>(m_window.get(), "txtEdu_0"));
    QCOMPARE(BoxText(m_window.get(), "txtEdu_2"), QString());
}

void tst_Commands::openCommand_data() {
    QTest::addColumn<QString>("via");
    QTest::addColumn<QString>("fileName"); // the dialog's answer below the home; "" cancels
    QTest::addColumn<QString>("name");     // the name box afterwards
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("a project opens (menu)") << "menu"
                                            << "CVs/anna.cvp"
                                            << "Anna" << Title("anna.cvp") << QStringList();
    QTest::newRow("the ending in any case (toolbar)")
        << "toolbar"
        << "CVs/ANNA.CVP"
        << "Anna Upper" << Title("ANNA.CVP") << QStringList();
    QTest::newRow("the sample CV (keys)")
        << "keys"
        << "sample.cvp"
        << "Richard Hendriks" << Title("sample.cvp") << QStringList();
    QTest::newRow("a cancelled dialog changes nothing (menu)")
        << "menu"
        << ""
        << "Typed" << kUnsaved << QStringList();
    QTest::newRow("notes.txt is refused (toolbar)")
        << "toolbar"
        << "CVs/notes.txt"
        << "Typed" << kUnsaved << QStringList{kNotAProject};
}

void tst_Commands::openCommand() {
    QFETCH(QString, via);
    QFETCH(QString, fileName);
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QStringList, messages);
    QVERIFY(Drive::WriteProject(InHome("CVs/anna.cvp"), QStringLiteral("Anna")));
    QVERIFY(Drive::WriteProject(InHome("CVs/ANNA.CVP"), QStringLiteral("Anna Upper")));
    QVERIFY(Drive::WriteProject(InHome("CVs/notes.txt"), QStringLiteral("Notes")));
    QVERIFY(QFile::copy(QStringLiteral(QUILLO_TEST_DATA "/sample.cvp"), InHome("sample.cvp")));
    // Something typed, then not kept: only the refusal and the cancel leave it on screen.
    TypeName(QStringLiteral("Typed"));
    m_prompt->queueAnswer(Prompt::No);
    m_prompt->queueFile(fileName.isEmpty() ? QString("") : InHome(fileName));
    for (int i = 0; i < messages.size(); ++i)
        m_prompt->queueAnswer(Prompt::OK);

    Run(QStringLiteral("open"), via);

    QCOMPARE(m_prompt->texts(), QStringList{kSaveQuestion} + messages);
    QCOMPARE(m_prompt->fileRequests.size(), 1);
    const Prompt::FileRequest& request = m_prompt->fileRequests.first();
    QCOMPARE(request.kind, Prompt::FileRequest::Open);
    QCOMPARE(request.filter, kProjectFilter);
    QVERIFY(request.fileMustExist);
    QCOMPARE(request.initialName, QString());
    QCOMPARE(Name(), name);
    QCOMPARE(m_window->windowTitle(), title);
    const bool bOpened = messages.isEmpty() && !fileName.isEmpty();
    QCOMPARE(m_window->HasFile(), bOpened);
    QCOMPARE(m_window->ProjectPath(), bOpened ? InHome(fileName) : QString());
    QCOMPARE(m_window->IsChanged(), !bOpened);
    if (bOpened) {
        // Loading the pages wrote nothing back: the project is as it was read.
        QCOMPARE(m_window->Document()->GetNodeText("name", 0), name);
    }
}

void tst_Commands::refusedPathKeepsTheProjectAndItsPath() {
    const QString sAnna = InHome(QStringLiteral("anna.cvp"));
    QVERIFY(Drive::WriteProject(sAnna, QStringLiteral("Anna")));
    QVERIFY(Drive::WriteProject(InHome("notes.txt"), QStringLiteral("Notes")));
    OpenThroughDialog(sAnna);
    m_prompt->queueFile(InHome("notes.txt"));
    m_prompt->queueAnswer(Prompt::OK);
    Drive::ChooseMenu(m_window.get(), QStringLiteral("mnuOpenCVProject"));
    QCOMPARE(m_prompt->texts(), QStringList{kNotAProject});
    QCOMPARE(Name(), QStringLiteral("Anna"));
    QCOMPARE(m_window->windowTitle(), Title("anna.cvp"));
    // The next dialogs still propose the project's own path.
    m_prompt->queueFile(QString(""));
    Drive::ChooseMenu(m_window.get(), QStringLiteral("mnuOpenCVProject"));
    m_prompt->queueFile(QString(""));
    Drive::ChooseMenu(m_window.get(), QStringLiteral("mnuSaveCVProjectAs"));
    QCOMPARE(m_prompt->fileRequests.size(), 4);
    QCOMPARE(m_prompt->fileRequests[2].initialName, sAnna);
    QCOMPARE(m_prompt->fileRequests[3].initialName, sAnna);
    QCOMPARE(m_prompt->fileRequests[3].kind, Prompt::FileRequest::Save);
}

void tst_Commands::unreadableFileIsNotAdopted_data() {
    QTest::addColumn<QByteArray>("content"); // "-": no file at all
    QTest::newRow("the file is gone") << QByteArray("-");
    QTest::newRow("the file is no XML") << QByteArray("this is not a CV");
    QTest::newRow("the file is cut short") << QByteArray("<cv version=\"1.0 Beta\"><personal>");
}

void tst_Commands::unreadableFileIsNotAdopted() {
    QFETCH(QByteArray, content);
    const QString sPath = InHome(QStringLiteral("broken.cvp"));
    if (content != "-") {
        QFile file(sPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    TypeName(QStringLiteral("Earlier"));
    m_prompt->queueAnswer(Prompt::No);
    m_prompt->queueAnswer(Prompt::OK);
    // As a recent-files entry or the command line opens it.
    m_window->OpenRequested(sPath);

    QCOMPARE(m_prompt->texts(), (QStringList{kSaveQuestion, kUnreadable}));
    QCOMPARE(m_window->windowTitle(), kUnsaved);
    QVERIFY(!m_window->HasFile());
    QCOMPARE(m_window->ProjectPath(), QString());
    QCOMPARE(Name(), QString());
    // The sections take typing again without a message.
    TypeName(QStringLiteral("Fresh"));
    QCOMPARE(m_window->Document()->GetNodeText("name", 0), QStringLiteral("Fresh"));
    QCOMPARE(m_prompt->texts().size(), 2);
    // Save asks for a name rather than writing over the file that could not be read.
    m_prompt->queueFile(QString(""));
    Run(QStringLiteral("save"), QStringLiteral("keys"));
    QCOMPARE(m_prompt->fileRequests.size(), 1);
    QCOMPARE(m_prompt->fileRequests.first().initialName, QString());
    if (content == "-")
        QVERIFY(!QFile::exists(sPath));
    else
        QCOMPARE(ReadText(sPath).toUtf8(), content);
    // Closing with these changes would ask.
    QVERIFY(m_window->IsChanged());
}

void tst_Commands::saveOnNewProjectAsksForAName() {
    const QString sAnna = InHome(QStringLiteral("CVs/anna.cvp"));
    QVERIFY(QDir().mkpath(InHome("CVs")));
    TypeName(QStringLiteral("Anna"));
    QCOMPARE(m_window->windowTitle(), kUnsaved);
    m_prompt->queueFile(sAnna);
    Run(QStringLiteral("save"), QStringLiteral("toolbar"));
    QCOMPARE(m_prompt->fileRequests.size(), 1);
    const Prompt::FileRequest& request = m_prompt->fileRequests.first();
    QCOMPARE(request.kind, Prompt::FileRequest::Save);
    QCOMPARE(request.filter, kProjectFilter);
    QVERIFY(request.overwritePrompt);
    QCOMPARE(request.initialName, QString());
    QCOMPARE(m_window->windowTitle(), Title("anna.cvp"));
    QVERIFY(!m_window->IsChanged());
    QVERIFY(ReadText(sAnna).contains("<name>Anna</name>"));

    // From now on Save writes there without asking.
    TypeName(QStringLiteral(" Again"));
    QCOMPARE(m_window->windowTitle(), Title("anna.cvp", true));
    Run(QStringLiteral("save"), QStringLiteral("keys"));
    QCOMPARE(m_prompt->fileRequests.size(), 1);
    QCOMPARE(m_window->windowTitle(), Title("anna.cvp"));
    QVERIFY(ReadText(sAnna).contains("<name>Anna Again</name>"));
    QCOMPARE(m_prompt->texts(), QStringList());
}

void tst_Commands::saveAsAddsTheEndingWhenNoneIsTyped_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored"); // the file the project went into; "" none
    QTest::addColumn<bool>("existing");  // anna.cvp is there before
    QTest::addColumn<int>("answer");     // to the replace question; 0: none asked
    QTest::newRow("no ending: .cvp is added") << "anna"
                                              << "anna.cvp" << false << 0;
    QTest::newRow("a trailing dot: the ending follows it") << "anna."
                                                           << "anna.cvp" << false << 0;
    QTest::newRow("another ending: stored as typed") << "anna.txt"
                                                     << "anna.txt" << false << 0;
    QTest::newRow("the name with .cvp exists: Yes replaces it")
        << "anna"
        << "anna.cvp" << true << int(Prompt::Yes);
    QTest::newRow("the name with .cvp exists: No keeps it") << "anna"
                                                            << "" << true << int(Prompt::No);
}

void tst_Commands::saveAsAddsTheEndingWhenNoneIsTyped() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(bool, existing);
    QFETCH(int, answer);
    const QString sAnna = InHome(QStringLiteral("anna.cvp"));
    if (existing)
        QVERIFY(Drive::WriteProject(sAnna, QStringLiteral("Old")));
    TypeName(QStringLiteral("Anna"));
    m_prompt->queueFile(InHome(typed));
    if (answer)
        m_prompt->queueAnswer(answer);
    Drive::ChooseMenu(m_window.get(), QStringLiteral("mnuSaveCVProjectAs"));
    QCOMPARE(m_prompt->texts(), answer ? QStringList{QStringLiteral(
                                             "anna.cvp already exists. Do you want to replace it?")}
                                       : QStringList());
    if (answer)
        QCOMPARE(m_prompt->messages.first().buttons, int(Prompt::YesNo));
    // Nothing is left under the name as typed when an ending was added.
    if (typed != stored)
        QVERIFY(!QFile::exists(InHome(typed)));
    if (stored.isEmpty()) {
        QVERIFY(ReadText(sAnna).contains("<name>Old</name>"));
        QVERIFY(m_window->IsChanged());
        QVERIFY(!m_window->HasFile());
        QCOMPARE(m_window->windowTitle(), kUnsaved);
        return;
    }
    QVERIFY(ReadText(InHome(stored)).contains("<name>Anna</name>"));
    QCOMPARE(m_window->ProjectPath(), InHome(stored));
    QCOMPARE(m_window->windowTitle(), Title(stored));
    if (!stored.endsWith(QLatin1String(".cvp")))
        return;
    // The project saved under a plain name opens again.
    m_prompt->messages.clear();
    TypeName(QStringLiteral(" B"));
    m_prompt->queueAnswer(Prompt::No);
    OpenThroughDialog(InHome(stored));
    QCOMPARE(m_prompt->texts(), QStringList{kSaveQuestion});
    QCOMPARE(Name(), QStringLiteral("Anna"));
    QCOMPARE(m_window->windowTitle(), Title(stored));
}

void tst_Commands::saveAsksBeforeReplacingAFileChangedElsewhere_data() {
    QTest::addColumn<QString>("change"); // what another program does to anna.cvp meanwhile
    QTest::addColumn<int>("answer");     // to the question; 0: none asked
    QTest::newRow("unchanged: saved without a question") << "none" << 0;
    QTest::newRow("written in place, No keeps both") << "in place" << int(Prompt::No);
    QTest::newRow("replaced by rename, Yes replaces it") << "rename" << int(Prompt::Yes);
    QTest::newRow("as many bytes written in place, No") << "same size" << int(Prompt::No);
    // A change of its permissions (or flags) is no change of the project.
    QTest::newRow("permissions changed: saved without a question") << "permissions" << 0;
    QTest::newRow("deleted: saved without a question") << "deleted" << 0;
}

void tst_Commands::saveAsksBeforeReplacingAFileChangedElsewhere() {
    QFETCH(QString, change);
    QFETCH(int, answer);
    const QString sAnna = InHome(QStringLiteral("anna.cvp"));
    QVERIFY(Drive::WriteProject(sAnna, QStringLiteral("Anna")));
    OpenThroughDialog(sAnna);
    // A save of our own sets the mark from which the next one compares.
    TypeName(QStringLiteral(" B"));
    Run(QStringLiteral("save"), QStringLiteral("keys"));
    QCOMPARE(m_prompt->texts(), QStringList());
    TypeName(QStringLiteral(" C"));

    if (change == QLatin1String("in place")) {
        QFile file(sAnna);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("<cv><personal><name>Other program</name></personal></cv>");
    } else if (change == QLatin1String("rename")) {
        QVERIFY(Drive::WriteProject(InHome(QStringLiteral("other.cvp")), QStringLiteral("Other")));
        QVERIFY(::rename(QFile::encodeName(InHome(QStringLiteral("other.cvp"))).constData(),
                         QFile::encodeName(sAnna).constData()) == 0);
    } else if (change == QLatin1String("same size")) {
        // A second copy writing as many bytes in place: only the time tells.
        QByteArray other = ReadAll(sAnna);
        other.replace("Anna B", "Anna X");
        QTest::qWait(20);
        QFile file(sAnna);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QCOMPARE(file.write(other), qint64(other.size()));
    } else if (change == QLatin1String("permissions")) {
        QVERIFY(QFile::setPermissions(sAnna, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ReadGroup));
    } else if (change == QLatin1String("deleted")) {
        QVERIFY(QFile::remove(sAnna));
    }
    const QByteArray onDisk = ReadAll(sAnna);
    if (answer)
        m_prompt->queueAnswer(answer);
    Run(QStringLiteral("save"), QStringLiteral("menu"));
    if (!answer) {
        QCOMPARE(m_prompt->texts(), QStringList());
        QVERIFY(ReadText(sAnna).contains("<name>Anna B C</name>"));
        QVERIFY(!m_window->IsChanged());
        return;
    }
    QCOMPARE(m_prompt->texts(),
             QStringList{QStringLiteral("anna.cvp has been changed by another program since it "
                                        "was opened. Replace it with your version?")});
    QCOMPARE(m_prompt->messages.first().buttons, int(Prompt::YesNo));
    if (answer == Prompt::No) {
        QCOMPARE(ReadAll(sAnna), onDisk);
        QVERIFY(m_window->IsChanged());
        QCOMPARE(m_window->windowTitle(), Title("anna.cvp", true));
        QCOMPARE(Name(), QStringLiteral("Anna B C"));
        QCOMPARE(m_window->ProjectPath(), sAnna);
        return;
    }
    QVERIFY(ReadText(sAnna).contains("<name>Anna B C</name>"));
    QVERIFY(!m_window->IsChanged());
    // Replaced with the user's consent, the file is ours again: the next save asks nothing.
    TypeName(QStringLiteral(" D"));
    Run(QStringLiteral("save"), QStringLiteral("keys"));
    QCOMPARE(m_prompt->texts().size(), 1);
    QVERIFY(ReadText(sAnna).contains("<name>Anna B C D</name>"));
}

void tst_Commands::saveThatFailsIsTold() {
    // The project's folder is taken away under it, as when a drive is unplugged.
    const QString sFolder = InHome(QStringLiteral("stick"));
    const QString sAnna = sFolder + QStringLiteral("/anna.cvp");
    QVERIFY(Drive::WriteProject(sAnna, QStringLiteral("Anna")));
    OpenThroughDialog(sAnna);
    TypeName(QStringLiteral(" B"));
    QVERIFY(QDir(sFolder).removeRecursively());
    m_prompt->queueAnswer(Prompt::OK);
    Run(QStringLiteral("save"), QStringLiteral("toolbar"));
    const QStringList texts = m_prompt->texts();
    QCOMPARE(texts.size(), 1);
    QVERIFY2(texts.first().startsWith(QStringLiteral("Unable to save ") + sAnna + ": ") &&
                 texts.first().endsWith(QLatin1Char('.')) &&
                 texts.first().contains(QLatin1String("No such file or directory")),
             qPrintable(texts.first()));
    QCOMPARE(m_prompt->messages.first().buttons, int(Prompt::OKOnly));
    QVERIFY(m_window->IsChanged());
    QCOMPARE(m_window->windowTitle(), Title("anna.cvp", true));
    QCOMPARE(m_window->ProjectPath(), sAnna);
    QCOMPARE(Name(), QStringLiteral("Anna B"));
    QVERIFY(!QFile::exists(sFolder));
}

void tst_Commands::saveIntoAFolderThatTakesNoNewFile() {
    const QString sFolder = InHome(QStringLiteral("shared"));
    const QString sAnna = sFolder + QStringLiteral("/anna.cvp");
    QVERIFY(Drive::WriteProject(sAnna, QStringLiteral("Anna")));
    OpenThroughDialog(sAnna);
    TypeName(QStringLiteral(" B"));
    // No file may be made in the folder; the project's own file may still be written. Only
    // the folder's permissions do this (root passes them; an immutable flag is another refusal).
    QFile::setPermissions(sFolder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (Writable(sFolder) || !Writable(sAnna))
        QSKIP("permissions do not hold for root: run the tests as a user to cover this");
    Run(QStringLiteral("save"), QStringLiteral("keys"));
    QCOMPARE(m_prompt->texts(), QStringList());
    QVERIFY(ReadText(sAnna).contains("<name>Anna B</name>"));
    QVERIFY(!m_window->IsChanged());
    QCOMPARE(m_window->windowTitle(), Title("anna.cvp"));
    QCOMPARE(QDir(sFolder).entryList(QDir::Files | QDir::Hidden), QStringList{"anna.cvp"});
    QFile::setPermissions(sFolder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void tst_Commands::saveAsProposesTheProjectPath() {
    const QString sAnna = InHome(QStringLiteral("anna.cvp"));
    const QString sCopy = InHome(QStringLiteral("copy.cvp"));
    QVERIFY(Drive::WriteProject(sAnna, QStringLiteral("Anna")));
    OpenThroughDialog(sAnna);
    TypeName(QStringLiteral(" B"));
    m_prompt->queueFile(sCopy);
    Drive::ChooseMenu(m_window.get(), QStringLiteral("mnuSaveCVProjectAs"));
    QCOMPARE(m_prompt->fileRequests.last().initialName, sAnna);
    QCOMPARE(m_window->ProjectPath(), sCopy);
    QCOMPARE(m_window->windowTitle(), Title("copy.cvp"));
    QVERIFY(ReadText(sCopy).contains("<name>Anna B</name>"));
    QVERIFY(ReadText(sAnna).contains("<name>Anna</name>"));
}

void tst_Commands::saveRefusedByAReadOnlyFile_data() {
    QTest::addColumn<bool>("saveAs"); // through Save As onto the read-only file, else Save
    QTest::newRow("Save onto the project's own file") << false;
    QTest::newRow("Save As onto a read-only file") << true;
}

void tst_Commands::saveRefusedByAReadOnlyFile() {
    QFETCH(bool, saveAs);
    const QString sAnna = InHome(QStringLiteral("anna.cvp"));
    const QString sLocked = InHome(QStringLiteral("locked.cvp"));
    QVERIFY(Drive::WriteProject(sAnna, QStringLiteral("Anna")));
    QVERIFY(Drive::WriteProject(sLocked, QStringLiteral("Locked")));
    OpenThroughDialog(sAnna);
    TypeName(QStringLiteral(" B"));
    const QString sTarget = saveAs ? sLocked : sAnna;
    if (!MakeUnwritable(sTarget))
        QSKIP("no way to make a file unwritable here");
    const QString sOnDisk = ReadText(sTarget);
    m_prompt->queueAnswer(Prompt::OK);
    if (saveAs) {
        m_prompt->queueFile(sLocked);
        Drive::ChooseMenu(m_window.get(), QStringLiteral("mnuSaveCVProjectAs"));
    } else {
        Run(QStringLiteral("save"), QStringLiteral("keys"));
    }
    // Shown once, by the document.
    QCOMPARE(m_prompt->texts(), QStringList{kAccessDenied});
    QCOMPARE(m_window->windowTitle(), Title("anna.cvp", true));
    QVERIFY(m_window->IsChanged());
    QCOMPARE(m_window->ProjectPath(), sAnna);
    QCOMPARE(ReadText(sTarget), sOnDisk);
}

void tst_Commands::openWithChangesAsksFirst_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("saveAs"); // "-": no Save As dialog
    QTest::addColumn<bool>("opened");
    QTest::newRow("Cancel: no dialog, nothing changes") << int(Prompt::Cancel) << "-" << false;
    QTest::newRow("No: the open goes on") << int(Prompt::No) << "-" << true;
    QTest::newRow("Yes, named: saved, then opened") << int(Prompt::Yes) << "kept.cvp" << true;
    QTest::newRow("Yes, Save As cancelled: the open stops") << int(Prompt::Yes) << "" << false;
}

void tst_Commands::openWithChangesAsksFirst() {
    QFETCH(int, answer);
    QFETCH(QString, saveAs);
    QFETCH(bool, opened);
    const QString sAnna = InHome(QStringLiteral("anna.cvp"));
    QVERIFY(Drive::WriteProject(sAnna, QStringLiteral("Anna")));
    TypeName(QStringLiteral("Mine"));
    m_prompt->queueAnswer(answer);
    if (saveAs != QLatin1String("-"))
        m_prompt->queueFile(saveAs.isEmpty() ? QString("") : InHome(saveAs));
    if (opened)
        m_prompt->queueFile(sAnna);
    Run(QStringLiteral("open"), QStringLiteral("toolbar"));
    QCOMPARE(m_prompt->texts(), QStringList{kSaveQuestion});
    QCOMPARE(Name(), opened ? QStringLiteral("Anna") : QStringLiteral("Mine"));
    QCOMPARE(m_window->IsChanged(), !opened);
    if (!saveAs.isEmpty() && saveAs != QLatin1String("-"))
        QVERIFY(ReadText(InHome(saveAs)).contains("<name>Mine</name>"));
}

void tst_Commands::exportDialogReturnsThePath_data() {
    QTest::addColumn<QString>("answer");
    QTest::newRow("cancelled") << "";
    QTest::newRow("a web page") << "/somewhere/cv.htm";
    QTest::newRow("no ending is checked or added") << "/somewhere/cv";
}

void tst_Commands::exportDialogReturnsThePath() {
    QFETCH(QString, answer);
    const QString sFilter = QStringLiteral("Web page (*.htm)|*.htm|All Files (*.*)|*.*");
    m_prompt->queueFile(answer);
    QCOMPARE(m_window->SaveFileAs(sFilter), answer);
    const Prompt::FileRequest& request = m_prompt->fileRequests.first();
    QCOMPARE(request.kind, Prompt::FileRequest::Save);
    QCOMPARE(request.filter, sFilter);
    QVERIFY(request.overwritePrompt);
    QCOMPARE(request.initialName, QString());
    // Only a path is returned: the project is not touched.
    QVERIFY(!m_window->HasFile());
    QCOMPARE(m_window->windowTitle(), kUnsaved);
}

QTEST_MAIN(tst_Commands)
#include "tst_commands.moc"
