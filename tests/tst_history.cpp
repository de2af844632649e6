// The project's history on the real window: typing, switching entries, Add and Remove undone and
// redone, the changed mark at the saved state; and the recovery copies of unsaved changes, with a
// window that is killed in a child process and recovered at the next start.
#include "document/CCVDOM.h"
#include "document/CVSections.h"
#include "document/RecoveryStore.h"
#include "shell/frmMain.h"
#include "tests/common/MainWindowDriver.h"
#include "tests/common/MainWindowFixture.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QProcess>
#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>
#include <QTest>
#include <QTextStream>

#include <sys/stat.h>

namespace {
const char* const kChildVariable = "QUILLO_HISTORY_CRASH_CHILD";

QString EduText(const frmMain* window, int nEntry, const QString& sField) {
    return window->Document()->GetNodeText(QStringLiteral("education"), qint16(nEntry), sField);
}

int EduCount(const frmMain* window) {
    return window->Document()->GetNumberSets(QStringLiteral("education"));
}

QStringList CopiesIn(const QString& sFolder) {
    return QDir(sFolder).entryList({QStringLiteral("*.cvr")}, QDir::Files);
}

// Text dragged from another program and dropped in the middle of box; the focus is not moved.
void DropText(QWidget* box, const QString& sText) {
    auto* scrolled = qobject_cast<QAbstractScrollArea*>(box);
    QWidget* target = scrolled ? scrolled->viewport() : box;
    QMimeData data;
    data.setText(sText);
    const QPointF at = QRectF(target->rect()).center();
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}
} // namespace

class tst_History : public QObject, private MainWindowFixture {
    Q_OBJECT

private:
    void Start() {
        m_window = new frmMain;
        m_window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }
    QAbstractButton* Shown(const QString& sFirst, const QString& sSecond) const {
        auto* first = Drive::Child<QAbstractButton>(m_window.get(), sFirst);
        return first && first->isVisible() ? first
                                           : Drive::Child<QAbstractButton>(m_window.get(), sSecond);
    }
    QAbstractButton* EduAdd() const {
        return Shown(QStringLiteral("cmdEduAddXP"), QStringLiteral("cmdEduAdd98"));
    }
    QAbstractButton* EduRemove() const {
        return Shown(QStringLiteral("cmdEduRemoveXP"), QStringLiteral("cmdEduRemove98"));
    }
    void Undo() { Drive::PressKeys(m_window.get(), QKeySequence(Qt::CTRL | Qt::Key_Z)); }
    void Redo(bool bY = false) {
        Drive::PressKeys(m_window.get(), bY ? QKeySequence(Qt::CTRL | Qt::Key_Y)
                                            : QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    }
    QString UndoCaption() const { return Drive::MenuAction(m_window.get(), "mnUndo")->text(); }
    QString RecoveryFolder() const {
        return m_home->dataDir() + QStringLiteral("/Halvern Software/Quillo CV-Resume/recovery");
    }

private slots:
    void init() {
        initFixture(Word::TestedAbsent);
        Start();
    }
    void cleanup() { cleanupFixture(); }

    void undoAndRedoAcrossBoxes_data();
    void undoAndRedoAcrossBoxes();
    void typingInOneBoxMergesUntilAPause();
    void aStepKeepsItsFirstTextWhateverTheKeysDo();
    void addAndRemoveAreUndoneWithTheirTexts();
    void undoShowsTheEntryWhereTheChangeWas();
    void undoToTheSavedStateClearsTheChangedMark();
    void newStartsAnEmptyHistory();
    void aDropOnAnotherBoxIsUndoneAlone_data();
    void aDropOnAnotherBoxIsUndoneAlone();

    void aCopyFollowsTheLastChangeAndASaveRemovesIt();
    void aCleanCloseLeavesNoCopy();
    void aRunningWindowsCopyIsNotOffered();
    void aKilledWindowsCopyIsRecovered();
    void aDeclinedCopyIsRemoved();
    void theCopyNeverLiesBesideTheProject();
};

void tst_History::undoAndRedoAcrossBoxes_data() {
    QTest::addColumn<bool>("redoWithY");
    QTest::newRow("Ctrl+Shift+Z") << false;
    QTest::newRow("Ctrl+Y") << true;
}

void tst_History::undoAndRedoAcrossBoxes() {
    QFETCH(bool, redoWithY);
    Drive::TypeInto(m_window.get(), QStringLiteral("txtEdu_0"), QStringLiteral("BSc"));
    Drive::TypeInto(m_window.get(), QStringLiteral("txtObj"), QStringLiteral("To lead"));
    QCOMPARE(UndoCaption(), QStringLiteral("&Undo Typing"));
    Undo();
    QCOMPARE(Drive::BoxText(m_window.get(), QStringLiteral("txtObj")), QString());
    QCOMPARE(Drive::BoxText(m_window.get(), QStringLiteral("txtEdu_0")), QStringLiteral("BSc"));
    QCOMPARE(
        m_window->Document()->GetNodeText(QStringLiteral("cv"), 0, QStringLiteral("objective")),
        QString());
    Undo();
    QCOMPARE(Drive::BoxText(m_window.get(), QStringLiteral("txtEdu_0")), QString());
    QCOMPARE(EduText(m_window.get(), 0, QStringLiteral("qualification")), QString());
    // Back where the new project started: nothing unsaved, nothing more to undo.
    QVERIFY(!m_window->IsChanged());
    QCOMPARE(UndoCaption(), QStringLiteral("&Undo"));
    Redo(redoWithY);
    Redo(redoWithY);
    QCOMPARE(Drive::BoxText(m_window.get(), QStringLiteral("txtEdu_0")), QStringLiteral("BSc"));
    QCOMPARE(Drive::BoxText(m_window.get(), QStringLiteral("txtObj")), QStringLiteral("To lead"));
    QCOMPARE(
        m_window->Document()->GetNodeText(QStringLiteral("cv"), 0, QStringLiteral("objective")),
        QStringLiteral("To lead"));
    QVERIFY(m_window->IsChanged());
    // The redo showed the box of its step, on its tab.
    QCOMPARE(Drive::Child<QTabWidget>(m_window.get(), "sstEditPages")->currentIndex(),
             CVSections::Of(CVSections::Objective).nTab);
}

void tst_History::typingInOneBoxMergesUntilAPause() {
    Drive::TypeInto(m_window.get(), QStringLiteral("txtPersonal_0"), QStringLiteral("Ann"));
    QTest::qWait(int(CvHistory::kTypingPauseMs) + 200);
    QTest::keyClicks(m_window->focusWidget(), QStringLiteral(" Lee"));
    QCOMPARE(m_window->History().Stack().count(), 2);
    Undo();
    QCOMPARE(Drive::BoxText(m_window.get(), QStringLiteral("txtPersonal_0")),
             QStringLiteral("Ann"));
    Undo();
    QCOMPARE(Drive::BoxText(m_window.get(), QStringLiteral("txtPersonal_0")), QString());
    // The focus leaving the box ends the step as well.
    Drive::TypeInto(m_window.get(), QStringLiteral("txtPersonal_1"), QStringLiteral("1990"));
    Drive::TypeInto(m_window.get(), QStringLiteral("txtPersonal_2"), QStringLiteral("x"));
    Drive::TypeInto(m_window.get(), QStringLiteral("txtPersonal_1"), QStringLiteral("!"));
    QCOMPARE(m_window->History().Stack().count(), 3);
}

// The keys after the first read nothing back from the document: the step holds the text from
// before its first key, even through a box emptied and filled again.
void tst_History::aStepKeepsItsFirstTextWhateverTheKeysDo() {
    Drive::TypeInto(m_window.get(), QStringLiteral("txtObj"), QStringLiteral("To lead"));
    QTest::qWait(int(CvHistory::kTypingPauseMs) + 200);
    QWidget* box = m_window->focusWidget();
    QTest::keyClicks(box, QStringLiteral(" a team"));
    for (int i = 0; i < 14; ++i)
        QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(Drive::BoxText(m_window.get(), QStringLiteral("txtObj")), QString());
    QTest::keyClicks(box, QStringLiteral("To run"));
    QCOMPARE(m_window->History().Stack().count(), 2);
    Undo();
    QCOMPARE(Drive::BoxText(m_window.get(), QStringLiteral("txtObj")), QStringLiteral("To lead"));
    QCOMPARE(
        m_window->Document()->GetNodeText(QStringLiteral("cv"), 0, QStringLiteral("objective")),
        QStringLiteral("To lead"));
    Redo();
    QCOMPARE(Drive::BoxText(m_window.get(), QStringLiteral("txtObj")), QStringLiteral("To run"));
    Undo();
    Undo();
    QCOMPARE(Drive::BoxText(m_window.get(), QStringLiteral("txtObj")), QString());
}

void tst_History::addAndRemoveAreUndoneWithTheirTexts() {
    Drive::TypeInto(m_window.get(), QStringLiteral("txtEdu_0"), QStringLiteral("First"));
    QTest::mouseClick(EduAdd(), Qt::LeftButton);
    QCOMPARE(EduCount(m_window.get()), 2);
    Drive::TypeInto(m_window.get(), QStringLiteral("txtEdu_1"), QStringLiteral("Uni"));
    QTest::mouseClick(EduRemove(), Qt::LeftButton);
    QCOMPARE(EduCount(m_window.get()), 1);
    QCOMPARE(UndoCaption(), QStringLiteral("&Undo Remove Education Set"));

    Undo();
    QCOMPARE(EduCount(m_window.get()), 2);
    QCOMPARE(EduText(m_window.get(), 1, QStringLiteral("institution")), QStringLiteral("Uni"));
    QCOMPARE(Drive::BoxText(m_window.get(), QStringLiteral("txtEdu_1")), QStringLiteral("Uni"));
    QVERIFY(Drive::Child<QRadioButton>(m_window.get(), "optEduSet_2")->isChecked());
    QVERIFY(EduRemove()->isEnabled());
    Undo(); // the typing in the second entry
    QCOMPARE(Drive::BoxText(m_window.get(), QStringLiteral("txtEdu_1")), QString());
    QCOMPARE(UndoCaption(), QStringLiteral("&Undo Add Education Set"));
    Undo();
    QCOMPARE(EduCount(m_window.get()), 1);
    QVERIFY(!EduRemove()->isEnabled());
    QCOMPARE(Drive::BoxText(m_window.get(), QStringLiteral("txtEdu_0")), QStringLiteral("First"));
    QVERIFY(Drive::Child<QRadioButton>(m_window.get(), "optEduSet_2")->isHidden());

    Redo();
    Redo();
    Redo();
    QCOMPARE(EduCount(m_window.get()), 1);
    QCOMPARE(EduText(m_window.get(), 0, QStringLiteral("qualification")), QStringLiteral("First"));
    Undo();
    QCOMPARE(EduText(m_window.get(), 1, QStringLiteral("institution")), QStringLiteral("Uni"));
}

void tst_History::undoShowsTheEntryWhereTheChangeWas() {
    QTest::mouseClick(EduAdd(), Qt::LeftButton);
    Drive::TypeInto(m_window.get(), QStringLiteral("txtEdu_0"), QStringLiteral("Second"));
    // The user goes to the first entry and to another tab, then undoes.
    Drive::Child<QRadioButton>(m_window.get(), "optEduSet_1")->click();
    QCOMPARE(Drive::BoxText(m_window.get(), QStringLiteral("txtEdu_0")), QString());
    Drive::Child<QTabWidget>(m_window.get(), "sstEditPages")->setCurrentIndex(0);
    Drive::ChooseMenu(m_window.get(), QStringLiteral("mnUndo"));
    QCOMPARE(Drive::Child<QTabWidget>(m_window.get(), "sstEditPages")->currentIndex(),
             CVSections::Of(CVSections::Education).nTab);
    QVERIFY(Drive::Child<QRadioButton>(m_window.get(), "optEduSet_2")->isChecked());
    QCOMPARE(EduText(m_window.get(), 1, QStringLiteral("qualification")), QString());
    Drive::ChooseMenu(m_window.get(), QStringLiteral("mnRedo"));
    QCOMPARE(Drive::BoxText(m_window.get(), QStringLiteral("txtEdu_0")), QStringLiteral("Second"));
    // Typing after the redo writes into the entry shown, the second.
    QTest::keyClicks(m_window->focusWidget(), QStringLiteral("!"));
    QCOMPARE(EduText(m_window.get(), 1, QStringLiteral("qualification")),
             QStringLiteral("Second!"));
    QCOMPARE(EduText(m_window.get(), 0, QStringLiteral("qualification")), QString());
}

void tst_History::undoToTheSavedStateClearsTheChangedMark() {
    const QString sPath = m_home->path() + QStringLiteral("/cv.cvp");
    Drive::TypeInto(m_window.get(), QStringLiteral("txtPersonal_0"), QStringLiteral("Ann"));
    m_prompt->queueFile(sPath);
    Drive::ChooseMenu(m_window.get(), QStringLiteral("mnuSaveCVProjectAs"));
    QVERIFY(!m_window->IsChanged());
    Drive::TypeInto(m_window.get(), QStringLiteral("txtPersonal_0"), QStringLiteral(" Lee"));
    QVERIFY(m_window->IsChanged());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("cv.cvp*- Quillo CV Resume"));
    Undo();
    QVERIFY(!m_window->IsChanged());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("cv.cvp  - Quillo CV Resume"));
    // Further back than the save is a change again.
    Undo();
    QVERIFY(m_window->IsChanged());
    QCOMPARE(Drive::BoxText(m_window.get(), QStringLiteral("txtPersonal_0")), QString());
    Redo();
    QVERIFY(!m_window->IsChanged());
    QCOMPARE(m_prompt->texts(), QStringList());
}

void tst_History::newStartsAnEmptyHistory() {
    Drive::TypeInto(m_window.get(), QStringLiteral("txtSkill"), QStringLiteral("C++"));
    m_prompt->queueAnswer(7); // no, do not save
    Drive::ChooseMenu(m_window.get(), QStringLiteral("mnuNewCVProject"));
    QCOMPARE(m_window->History().Stack().count(), 0);
    QCOMPARE(UndoCaption(), QStringLiteral("&Undo"));
    Undo();
    QVERIFY(!m_window->IsChanged());
    QCOMPARE(Drive::BoxText(m_window.get(), QStringLiteral("txtSkill")), QString());
}

void tst_History::aDropOnAnotherBoxIsUndoneAlone_data() {
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("typed");   // the box typed in, which keeps the focus
    QTest::addColumn<int>("dropped"); // the box the text is dropped on
    QTest::newRow("a line box, then a drop on another line box")
        << int(CVSections::Personal) << 0 << 2;
    QTest::newRow("a line box, then a drop on a tall box") << int(CVSections::Education) << 0 << 3;
    QTest::newRow("a tall box, then a drop on a line box") << int(CVSections::Education) << 3 << 1;
}

// The drop comes within the typing pause and the focus stays in the box typed in: the drop is
// still a step of its own, and undoing it leaves the typing alone.
void tst_History::aDropOnAnotherBoxIsUndoneAlone() {
    QFETCH(int, section);
    QFETCH(int, typed);
    QFETCH(int, dropped);
    const CVSections::Section& sec = CVSections::Of(CVSections::Id(section));
    const auto fieldText = [&](int nBox) {
        return m_window->Document()->GetNodeText(sec.sEntry, 0, sec.FieldOf(nBox));
    };
    Drive::Child<QTabWidget>(m_window.get(), "sstEditPages")->setCurrentIndex(sec.nTab);
    QWidget* typedBox = Drive::Child<QWidget>(m_window.get(), sec.BoxName(typed));
    QWidget* droppedBox = Drive::Child<QWidget>(m_window.get(), sec.BoxName(dropped));
    QVERIFY(typedBox && droppedBox && droppedBox->isVisible());
    Drive::TypeInto(m_window.get(), sec.BoxName(typed), QStringLiteral("Typed"));
    QCOMPARE(QApplication::focusWidget(), typedBox);
    DropText(droppedBox, QStringLiteral("Dropped"));
    QCOMPARE(Drive::BoxText(m_window.get(), sec.BoxName(dropped)), QStringLiteral("Dropped"));
    QCOMPARE(fieldText(dropped), QStringLiteral("Dropped"));
    QCOMPARE(QApplication::focusWidget(), typedBox);

    Undo();
    QCOMPARE(Drive::BoxText(m_window.get(), sec.BoxName(dropped)), QString());
    QCOMPARE(fieldText(dropped), QString());
    QCOMPARE(Drive::BoxText(m_window.get(), sec.BoxName(typed)), QStringLiteral("Typed"));
    QCOMPARE(fieldText(typed), QStringLiteral("Typed"));
    QVERIFY(m_window->IsChanged());
    QCOMPARE(UndoCaption(), QStringLiteral("&Undo Typing"));
    Undo();
    QCOMPARE(fieldText(typed), QString());
    QVERIFY(!m_window->IsChanged());
}

void tst_History::aCopyFollowsTheLastChangeAndASaveRemovesIt() {
    m_window->SetRecoveryDelay(300);
    Drive::TypeInto(m_window.get(), QStringLiteral("txtPersonal_0"), QStringLiteral("Ann"));
    QCOMPARE(m_window->RecoveryCopyPath(), QString());
    QTRY_VERIFY(!m_window->RecoveryCopyPath().isEmpty());
    QFile file(m_window->RecoveryCopyPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString sProject;
    QByteArray xml;
    QVERIFY(RecoveryStore::Decode(file.readAll(), &sProject, &xml));
    QCOMPARE(sProject, QString());
    CCVDOM copy;
    QVERIFY(copy.m_oDomDoc.loadXML(xml));
    QCOMPARE(copy.GetNodeText(QStringLiteral("personal"), 0, QStringLiteral("name")),
             QStringLiteral("Ann"));
    const QString sCopy = file.fileName();
    m_prompt->queueFile(m_home->path() + QStringLiteral("/ann.cvp"));
    Drive::PressKeys(m_window.get(), QKeySequence(Qt::CTRL | Qt::Key_S));
    QVERIFY(!QFile::exists(sCopy));
    // No change since the save: no copy comes back.
    QTest::qWait(500);
    QCOMPARE(CopiesIn(RecoveryFolder()), QStringList());
}

void tst_History::aCleanCloseLeavesNoCopy() {
    Drive::TypeInto(m_window.get(), QStringLiteral("txtPersonal_0"), QStringLiteral("Ann"));
    QVERIFY(m_window->WriteRecoveryCopy());
    const QString sCopy = m_window->RecoveryCopyPath();
    QVERIFY(QFile::exists(sCopy));
    struct stat folder {};
    QCOMPARE(::stat(QFile::encodeName(RecoveryFolder()).constData(), &folder), 0);
    QCOMPARE(folder.st_mode & 0777, mode_t(0700));
    m_prompt->queueAnswer(7); // do not save the changes
    QVERIFY(m_window->close());
    QVERIFY(!QFile::exists(sCopy));
    QCOMPARE(CopiesIn(RecoveryFolder()), QStringList());
}

void tst_History::aRunningWindowsCopyIsNotOffered() {
    Drive::TypeInto(m_window.get(), QStringLiteral("txtPersonal_0"), QStringLiteral("Ann"));
    QVERIFY(m_window->WriteRecoveryCopy());
    // A second window of a running program finds the first one's copy and leaves it.
    frmMain second;
    second.OfferRecovery();
    QCOMPARE(m_prompt->texts(), QStringList());
    QVERIFY(QFile::exists(m_window->RecoveryCopyPath()));
}

void tst_History::aKilledWindowsCopyIsRecovered() {
    const QString sProject = m_home->path() + QStringLiteral("/Ann Lee.cvp");
    QVERIFY(Drive::WriteProject(sProject, QStringLiteral("Ann")));
    m_window.reset();

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(kChildVariable), sProject);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForStarted());
    QByteArray output;
    while (!output.contains('\n') && child.waitForReadyRead(60000))
        output += child.readAllStandardOutput();
    QVERIFY2(output.startsWith("copy "), output.constData());
    const QString sCopy = QString::fromUtf8(output.mid(5).trimmed());
    QVERIFY(QFile::exists(sCopy));
    // While the child runs, its copy is its own.
    {
        frmMain running;
        running.OfferRecovery();
        QCOMPARE(m_prompt->texts(), QStringList());
    }
    QVERIFY(QFile::exists(sCopy));
    child.kill();
    QVERIFY(child.waitForFinished());

    m_prompt->queueAnswer(6);
    Start();
    QTRY_COMPARE(m_prompt->texts(),
                 QStringList{QStringLiteral("Quillo CV - Resume closed without saving your changes "
                                            "to Ann Lee.cvp. Recover them?")});
    QTRY_COMPARE(Drive::BoxText(m_window.get(), QStringLiteral("txtPersonal_0")),
                 QStringLiteral("Ann Lee – recovered"));
    QVERIFY(m_window->IsChanged());
    QCOMPARE(m_window->ProjectPath(), sProject);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Ann Lee.cvp*- Quillo CV Resume"));
    QVERIFY(!QFile::exists(sCopy));
    // Save writes the project where it belongs, and the copy of the recovered changes goes.
    Drive::PressKeys(m_window.get(), QKeySequence(Qt::CTRL | Qt::Key_S));
    QVERIFY(!m_window->IsChanged());
    CCVDOM saved;
    QVERIFY(saved.m_oDomDoc.load(sProject));
    QCOMPARE(saved.GetNodeText(QStringLiteral("personal"), 0, QStringLiteral("name")),
             QStringLiteral("Ann Lee – recovered"));
    QCOMPARE(CopiesIn(RecoveryFolder()), QStringList());
}

void tst_History::aDeclinedCopyIsRemoved() {
    // A copy whose window has gone with its lock.
    QVERIFY(QDir().mkpath(RecoveryFolder()));
    const QString sBase = RecoveryFolder() + QStringLiteral("/999999999-0");
    QFile lock(sBase + QStringLiteral(".lock"));
    QFile copy(sBase + QStringLiteral(".cvr"));
    QVERIFY(copy.open(QIODevice::WriteOnly));
    copy.write(RecoveryStore::Encode(QString(), CCVDOM::EmptyTemplate().toUtf8()));
    copy.close();

    m_prompt->queueAnswer(7);
    m_window->OfferRecovery();
    QCOMPARE(m_prompt->texts(),
             QStringList{QStringLiteral("Quillo CV - Resume closed without saving your changes "
                                        "to Unsaved project. Recover them?")});
    QVERIFY(!copy.exists());
    QVERIFY(!lock.exists());
    QVERIFY(!m_window->IsChanged());
    // Asked once: the next start finds nothing.
    m_window->OfferRecovery();
    QCOMPARE(m_prompt->texts().size(), 1);
}

void tst_History::theCopyNeverLiesBesideTheProject() {
    const QString sProject = m_home->path() + QStringLiteral("/p/cv.cvp");
    QVERIFY(Drive::WriteProject(sProject, QStringLiteral("Ann")));
    m_window->OpenRequested(sProject);
    Drive::TypeInto(m_window.get(), QStringLiteral("txtPersonal_0"), QStringLiteral("!"));
    QVERIFY(m_window->WriteRecoveryCopy());
    QCOMPARE(QFileInfo(m_window->RecoveryCopyPath()).path(), RecoveryFolder());
    QCOMPARE(QDir(m_home->path() + QStringLiteral("/p")).entryList(QDir::Files),
             QStringList{QStringLiteral("cv.cvp")});
    // The project file itself is untouched by the copy.
    CCVDOM onDisk;
    QVERIFY(onDisk.m_oDomDoc.load(sProject));
    QCOMPARE(onDisk.GetNodeText(QStringLiteral("personal"), 0, QStringLiteral("name")),
             QStringLiteral("Ann"));
    // With the preference off no copy is written.
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("QuilloCV"));
    settings.setValue(QStringLiteral("Editing/RecoveryCopies"), QStringLiteral("False"));
    settings.sync();
    m_prompt->queueAnswer(7);
    m_window->NewRequested();
    Drive::TypeInto(m_window.get(), QStringLiteral("txtPersonal_0"), QStringLiteral("x"));
    QVERIFY(!m_window->WriteRecoveryCopy());
    QCOMPARE(CopiesIn(RecoveryFolder()), QStringList());
}

// The child of aKilledWindowsCopyIsRecovered: opens the project, changes it, writes its copy,
// says where, and waits to be killed.
static int RunWindowToBeKilled(int argc, char** argv) {
    QApplication app(argc, argv);
    // Named as the program names itself, which is not its file's name.
    QApplication::setApplicationName(QStringLiteral("QuilloCV"));
    ScriptedPrompt::Install();
    auto* window = new frmMain;
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return 2;
    window->OpenRequested(qEnvironmentVariable(kChildVariable));
    CTextBox* box = CTextBox::Wrap(window->findChild<QWidget*>(QStringLiteral("txtPersonal_0")));
    box->setText(QStringLiteral("Ann Lee – recovered"));
    if (!window->WriteRecoveryCopy())
        return 3;
    QTextStream(stdout) << "copy " << window->RecoveryCopyPath() << Qt::endl;
    return app.exec();
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsSet(kChildVariable))
        return RunWindowToBeKilled(argc, argv);
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    tst_History test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_history.moc"
