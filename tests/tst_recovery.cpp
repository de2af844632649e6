// The recovery copies as found at start on the real window: whose copies are taken, unreadable
// copies kept aside, copies cut short before their rename, the project file changed since, several
// copies in one question, locks of running windows and other hosts, a copy that cannot be written;
// and a recovered or imported project staying unsaved whatever undo does.
#include "document/CCVDOM.h"
#include "document/RecoveryStore.h"
#include "platform/ErrorHandling.h"
#include "platform/gui/WidgetPrompt.h"
#include "shell/frmMain.h"
#include "tests/common/MainWindowDriver.h"
#include "tests/common/MainWindowFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMessageBox>
#include <QSysInfo>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QString kBase = QStringLiteral("999999999-0");

QByteArray ReadAll(const QString& sPath) {
    QFile file(sPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteAll(const QString& sPath, const QByteArray& bytes) {
    QFile file(sPath);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray ProjectXml(const QString& sName) {
    CCVDOM document;
    document.LoadTheXML(CCVDOM::EmptyTemplate());
    document.AddMultipleNodes(QStringLiteral("personal"), {QStringLiteral("name")});
    document.SetNodeText(sName, QStringLiteral("name"), 0);
    return document.m_oDomDoc.xmlBytes();
}

bool SetAge(const QString& sPath, int nSecondsAgo) {
    QFile file(sPath);
    return file.open(QIODevice::ReadWrite) &&
           file.setFileTime(QDateTime::currentDateTime().addSecs(-nSecondsAgo),
                            QFileDevice::FileModificationTime);
}

uid_t Nobody() {
    const struct passwd* entry = ::getpwnam("nobody");
    return entry ? entry->pw_uid : uid_t(65534);
}

int Occurrences(const QStringList& lines, const QString& sText) {
    int n = 0;
    for (const QString& sLine : lines)
        n += sLine.contains(sText) ? 1 : 0;
    return n;
}

QList<frmMain*> OtherWindows(const frmMain* window) {
    QList<frmMain*> others;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* other = qobject_cast<frmMain*>(widget); other && other != window)
            others << other;
    return others;
}

QString Offer(const QString& sName) {
    return QStringLiteral("Quillo CV - Resume closed without saving your changes to %1. "
                          "Recover them?")
        .arg(sName);
}
} // namespace

class tst_Recovery : public QObject, private MainWindowFixture {
    Q_OBJECT

private:
    QString Folder() const {
        return m_home->dataDir() + QStringLiteral("/Halvern Software/Quillo CV-Resume/recovery");
    }
    QString CopyPath(const QString& sBase = kBase) const {
        return Folder() + QLatin1Char('/') + sBase + QStringLiteral(".cvr");
    }
    // A copy whose window has ended, as the program writes it.
    QString Plant(const QString& sProject, const QString& sName, const QString& sBase = kBase,
                  const QByteArray& stamp = QByteArray()) {
        const QString sPath = CopyPath(sBase);
        if (!QDir().mkpath(Folder()) ||
            !WriteAll(sPath, RecoveryStore::Encode(sProject, ProjectXml(sName), stamp)))
            return QString();
        QFile::setPermissions(sPath, QFile::ReadOwner | QFile::WriteOwner);
        return sPath;
    }
    QString Name() const { return Drive::BoxText(m_window.get(), QStringLiteral("txtPersonal_0")); }
    void CloseOthers() {
        for (frmMain* other : OtherWindows(m_window.get()))
            delete other;
    }

private slots:
    void init() {
        initFixture(Word::TestedAbsent);
        m_window = new frmMain;
        m_window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        // The start's own offer (of nothing yet) is over once the spelling is set up after it.
        QTRY_VERIFY(m_window->Spelling());
    }
    void cleanup() {
        CloseOthers();
        cleanupFixture();
    }

    void onlyTheUsersOwnCopiesOfProjectsAreTaken_data();
    void onlyTheUsersOwnCopiesOfProjectsAreTaken();
    void anUnreadableCopyIsToldAndKeptAside_data();
    void anUnreadableCopyIsToldAndKeptAside();
    void manyUnreadableCopiesAreToldInOneMessage();
    void aCopyCutShortBeforeItsRenameIsTakenWhole_data();
    void aCopyCutShortBeforeItsRenameIsTakenWhole();
    void aProjectChangedSinceIsSaidAndNotReplacedUnasked_data();
    void aProjectChangedSinceIsSaidAndNotReplacedUnasked();
    void aCopyWithoutAStampIsAskedAboutAtTheFirstSave();
    void severalCopiesAreOfferedInOneQuestion_data();
    void severalCopiesAreOfferedInOneQuestion();
    void theQuestionAboutAllShowsItsOwnButtons_data();
    void theQuestionAboutAllShowsItsOwnButtons();
    void aLockOfARunningWindowOrAnotherHostKeepsItsCopy_data();
    void aLockOfARunningWindowOrAnotherHostKeepsItsCopy();
    void aCopyThatCannotBeWrittenIsToldOnce_data();
    void aCopyThatCannotBeWrittenIsToldOnce();
    void undoBackToTheSavedStateRemovesTheCopy();
    void aRecoveredProjectStaysUnsavedWhateverUndoDoes();
    void aNewProjectAfterARecoveryStartsSaved();
    void anImportedProjectStaysUnsavedWhateverUndoDoes();
};

void tst_Recovery::onlyTheUsersOwnCopiesOfProjectsAreTaken_data() {
    QTest::addColumn<QString>("kind"); // "file", "link", "fifo"
    QTest::addColumn<bool>("otherOwner");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("project"); // below the home; "" for none
    QTest::addColumn<bool>("offered");
    QTest::newRow("own, 0600, a project") << "file" << false << 0600 << "cv.cvp" << true;
    QTest::newRow("own, 0644, a project") << "file" << false << 0644 << "cv.cvp" << true;
    QTest::newRow("own, 0600, upper-case ending") << "file" << false << 0600 << "CV.CVP" << true;
    QTest::newRow("own, 0600, never saved") << "file" << false << 0600 << "" << true;
    QTest::newRow("own, group may write") << "file" << false << 0620 << "cv.cvp" << false;
    QTest::newRow("own, anyone may write") << "file" << false << 0606 << "cv.cvp" << false;
    QTest::newRow("another user's, 0600") << "file" << true << 0600 << "cv.cvp" << false;
    QTest::newRow("own, names notes.txt") << "file" << false << 0600 << "notes.txt" << false;
    QTest::newRow("own, names a file without ending")
        << "file" << false << 0600 << "notes" << false;
    QTest::newRow("a link to a copy") << "link" << false << 0600 << "cv.cvp" << false;
    QTest::newRow("a FIFO") << "fifo" << false << 0600 << "cv.cvp" << false;
}

void tst_Recovery::onlyTheUsersOwnCopiesOfProjectsAreTaken() {
    QFETCH(QString, kind);
    QFETCH(bool, otherOwner);
    QFETCH(int, mode);
    QFETCH(QString, project);
    QFETCH(bool, offered);
    if (otherOwner && ::geteuid() != 0)
        QSKIP("giving a file to another user needs root");
    const QString sProject = project.isEmpty() ? QString() : m_home->path() + '/' + project;
    const QByteArray notes = QByteArrayLiteral("my notes\n");
    if (!sProject.isEmpty())
        QVERIFY(WriteAll(sProject, notes));
    QString sCopy;
    if (kind == QLatin1String("file")) {
        sCopy = Plant(sProject, QStringLiteral("Ann"));
        QCOMPARE(::chmod(QFile::encodeName(sCopy).constData(), mode_t(mode)), 0);
        if (otherOwner)
            QCOMPARE(::chown(QFile::encodeName(sCopy).constData(), Nobody(), gid_t(-1)), 0);
    } else if (kind == QLatin1String("link")) {
        const QString sTarget = Plant(sProject, QStringLiteral("Ann"), QStringLiteral("1-9"));
        QVERIFY(QFile::rename(sTarget, m_home->path() + QStringLiteral("/elsewhere.cvr")));
        sCopy = CopyPath();
        QVERIFY(QFile::link(m_home->path() + QStringLiteral("/elsewhere.cvr"), sCopy));
    } else {
        QVERIFY(QDir().mkpath(Folder()));
        sCopy = CopyPath();
        QCOMPARE(::mkfifo(QFile::encodeName(sCopy).constData(), 0600), 0);
    }
    const QString sName = project.isEmpty() ? QStringLiteral("Unsaved project") : project;

    if (offered) {
        m_prompt->queueAnswer(6);
        m_window->OfferRecovery();
        QCOMPARE(m_prompt->texts(), QStringList{Offer(sName)});
        QCOMPARE(Name(), QStringLiteral("Ann"));
        QVERIFY(m_window->IsChanged());
        QVERIFY(!QFileInfo::exists(sCopy));
        return;
    }
    const QByteArray before = kind == QLatin1String("fifo") ? QByteArray() : ReadAll(sCopy);
    m_window->OfferRecovery();
    m_window->OfferRecovery();
    // Left alone: not offered, not removed, logged once.
    QCOMPARE(m_prompt->texts(), QStringList());
    QVERIFY(!m_window->IsChanged());
    QVERIFY(QFileInfo(sCopy).exists() || QFileInfo(sCopy).isSymLink());
    if (kind != QLatin1String("fifo"))
        QCOMPARE(ReadAll(sCopy), before);
    QCOMPARE(Occurrences(m_home->errorLogLines(), sCopy), 1);
    if (!sProject.isEmpty())
        QCOMPARE(ReadAll(sProject), notes);
}

void tst_Recovery::anUnreadableCopyIsToldAndKeptAside_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    const QString sProject = QStringLiteral("/home/ann/cv.cvp");
    const QByteArray whole = RecoveryStore::Encode(sProject, ProjectXml(QStringLiteral("Ann")));
    QTest::newRow("not XML") << RecoveryStore::Encode(sProject, "not a document at all")
                             << "cv.cvp";
    QTest::newRow("half a document") << whole.left(whole.size() - 20) << "cv.cvp";
    QTest::newRow("no header") << QByteArray("<cv/>\n") << "Unsaved project";
    QTest::newRow("empty") << QByteArray() << "Unsaved project";
}

void tst_Recovery::anUnreadableCopyIsToldAndKeptAside() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QVERIFY(QDir().mkpath(Folder()));
    QVERIFY(WriteAll(CopyPath(), bytes));
    QFile::setPermissions(CopyPath(), QFile::ReadOwner | QFile::WriteOwner);
    m_prompt->queueAnswer(1);
    m_window->OfferRecovery();
    const QString sKept = Folder() + QLatin1Char('/') + kBase + QStringLiteral(".unreadable");
    QCOMPARE(m_prompt->texts(),
             QStringList{QStringLiteral("The recovery copy of %1 cannot be read; it has been "
                                        "kept as %2.")
                             .arg(name, sKept)});
    QVERIFY(!QFileInfo::exists(CopyPath()));
    QCOMPARE(ReadAll(sKept), bytes);
    QVERIFY(!m_window->IsChanged());
    // Set aside once: the next start neither reads nor tells it again.
    m_window->OfferRecovery();
    QCOMPARE(m_prompt->texts().size(), 1);
    QCOMPARE(ReadAll(sKept), bytes);
    // A second unreadable copy of the same slot does not replace the first one kept.
    QVERIFY(WriteAll(CopyPath(), "again"));
    QFile::setPermissions(CopyPath(), QFile::ReadOwner | QFile::WriteOwner);
    m_prompt->queueAnswer(1);
    m_window->OfferRecovery();
    QCOMPARE(ReadAll(sKept), bytes);
    QCOMPARE(ReadAll(Folder() + QLatin1Char('/') + kBase + QStringLiteral("-2.unreadable")),
             QByteArray("again"));
}

void tst_Recovery::manyUnreadableCopiesAreToldInOneMessage() {
    QVERIFY(QDir().mkpath(Folder()));
    for (int i = 0; i < 30; ++i) {
        const QString sPath = CopyPath(QStringLiteral("999999999-%1").arg(i));
        QVERIFY(WriteAll(sPath, "damaged"));
        QFile::setPermissions(sPath, QFile::ReadOwner | QFile::WriteOwner);
    }
    m_prompt->queueAnswer(1);
    m_window->OfferRecovery();
    QCOMPARE(m_prompt->texts().size(), 1);
    const QStringList lines = m_prompt->texts().constFirst().split('\n');
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines.last(), QStringLiteral("25 more recovery copies cannot be read; they have been "
                                          "kept in %1.")
                               .arg(Folder()));
    QCOMPARE(QDir(Folder()).entryList({QStringLiteral("*.cvr")}), QStringList());
    QCOMPARE(QDir(Folder()).entryList({QStringLiteral("*.unreadable")}).size(), 30);
    m_window->OfferRecovery();
    QCOMPARE(m_prompt->texts().size(), 1);
}

void tst_Recovery::aCopyCutShortBeforeItsRenameIsTakenWhole_data() {
    QTest::addColumn<bool>("withCopy");     // the copy of the write before
    QTest::addColumn<bool>("tempWhole");    // what the stopped write left was whole
    QTest::addColumn<QString>("recovered"); // "" when nothing is offered
    QTest::newRow("newer whole write beside the copy") << true << true << "Ann Lee";
    QTest::newRow("half a write beside the copy") << true << false << "Ann";
    QTest::newRow("whole first write, no copy yet") << false << true << "Ann Lee";
    QTest::newRow("half a first write, no copy yet") << false << false << "";
}

void tst_Recovery::aCopyCutShortBeforeItsRenameIsTakenWhole() {
    QFETCH(bool, withCopy);
    QFETCH(bool, tempWhole);
    QFETCH(QString, recovered);
    const QString sProject = m_home->path() + QStringLiteral("/cv.cvp");
    QVERIFY(Drive::WriteProject(sProject, QStringLiteral("Ann")));
    if (withCopy) {
        Plant(sProject, QStringLiteral("Ann"));
        QVERIFY(SetAge(CopyPath(), 60));
    }
    QVERIFY(QDir().mkpath(Folder()));
    const QString sTemp = CopyPath() + QStringLiteral(".aB3xYz");
    QByteArray temp = RecoveryStore::Encode(sProject, ProjectXml(QStringLiteral("Ann Lee")));
    if (!tempWhole)
        temp.chop(30);
    QVERIFY(WriteAll(sTemp, temp));
    QFile::setPermissions(sTemp, QFile::ReadOwner | QFile::WriteOwner);

    if (!recovered.isEmpty())
        m_prompt->queueAnswer(6);
    m_window->OfferRecovery();
    QCOMPARE(m_prompt->texts(),
             recovered.isEmpty() ? QStringList() : QStringList{Offer(QStringLiteral("cv.cvp"))});
    if (!recovered.isEmpty())
        QCOMPARE(Name(), recovered);
    // Nothing stays behind: neither the stopped write nor the copy taken.
    QVERIFY(!QFileInfo::exists(sTemp));
    QVERIFY(!QFileInfo::exists(CopyPath()));
}

void tst_Recovery::aProjectChangedSinceIsSaidAndNotReplacedUnasked_data() {
    QTest::addColumn<QString>("since"); // "nothing", "rewritten", "touched", "removed"
    QTest::addColumn<bool>("changed");
    QTest::newRow("file as it was") << "nothing" << false;
    QTest::newRow("file rewritten by another program") << "rewritten" << true;
    QTest::newRow("file written in place") << "in place" << true;
    QTest::newRow("file removed") << "removed" << false;
}

void tst_Recovery::aProjectChangedSinceIsSaidAndNotReplacedUnasked() {
    QFETCH(QString, since);
    QFETCH(bool, changed);
    const QString sProject = m_home->path() + QStringLiteral("/cv.cvp");
    QVERIFY(Drive::WriteProject(sProject, QStringLiteral("Ann")));
    // The window that will be killed: opened, changed, its copy written.
    {
        frmMain crashed;
        crashed.OpenRequested(sProject);
        Drive::TypeInto(&crashed, QStringLiteral("txtPersonal_0"), QStringLiteral(" Lee"));
        QVERIFY(crashed.WriteRecoveryCopy());
        // Its lock gone with its process.
        QVERIFY(QFile::rename(crashed.RecoveryCopyPath(), CopyPath()));
    }
    // Meanwhile another program changes the file (a second later, so the time differs too).
    QTest::qWait(20);
    if (since == QLatin1String("rewritten"))
        QVERIFY(Drive::WriteProject(sProject, QStringLiteral("Bob")));
    const QByteArray onDisk = ReadAll(sProject);
    if (since == QLatin1String("in place")) {
        QFile file(sProject);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.write(onDisk) == onDisk.size());
    }
    if (since == QLatin1String("removed"))
        QVERIFY(QFile::remove(sProject));

    m_prompt->queueAnswer(6);
    m_window->OfferRecovery();
    QCOMPARE(m_prompt->texts(),
             QStringList{changed ? QStringLiteral("Quillo CV - Resume closed without saving your "
                                                  "changes to cv.cvp. cv.cvp has been changed "
                                                  "since. Recover your changes anyway?")
                                 : Offer(QStringLiteral("cv.cvp"))});
    QCOMPARE(Name(), QStringLiteral("Ann Lee"));
    if (changed)
        m_prompt->queueAnswer(7); // keep the other program's file
    Drive::PressKeys(m_window.get(), QKeySequence(Qt::CTRL | Qt::Key_S));
    if (changed) {
        QCOMPARE(m_prompt->texts().size(), 2);
        QCOMPARE(m_prompt->texts().last(),
                 QStringLiteral("cv.cvp has been changed by another program since it was "
                                "opened. Replace it with your version?"));
        QCOMPARE(ReadAll(sProject), onDisk);
        QVERIFY(m_window->IsChanged());
        return;
    }
    QCOMPARE(m_prompt->texts().size(), 1);
    QVERIFY(!m_window->IsChanged());
    CCVDOM saved;
    QVERIFY(saved.m_oDomDoc.load(sProject));
    QCOMPARE(saved.GetNodeText(QStringLiteral("personal"), 0, QStringLiteral("name")),
             QStringLiteral("Ann Lee"));
}

void tst_Recovery::aCopyWithoutAStampIsAskedAboutAtTheFirstSave() {
    // A copy of the first form, written before copies kept the file's stamp.
    const QString sProject = m_home->path() + QStringLiteral("/cv.cvp");
    QVERIFY(Drive::WriteProject(sProject, QStringLiteral("Ann")));
    const QByteArray onDisk = ReadAll(sProject);
    QVERIFY(QDir().mkpath(Folder()));
    QVERIFY(WriteAll(CopyPath(), "Quillo CV - Resume recovery copy 1\n" +
                                     QUrl::toPercentEncoding(sProject) + '\n' +
                                     ProjectXml(QStringLiteral("Ann Lee"))));
    m_prompt->queueAnswer(6);
    m_window->OfferRecovery();
    QCOMPARE(m_prompt->texts(), QStringList{Offer(QStringLiteral("cv.cvp"))});
    QCOMPARE(Name(), QStringLiteral("Ann Lee"));
    // Whether the file changed since cannot be told: the save asks rather than replace it.
    m_prompt->queueAnswer(7);
    QVERIFY(!m_window->SaveRequested());
    QCOMPARE(m_prompt->texts().last(),
             QStringLiteral("cv.cvp has been changed by another program since it was opened. "
                            "Replace it with your version?"));
    QCOMPARE(ReadAll(sProject), onDisk);
}

void tst_Recovery::severalCopiesAreOfferedInOneQuestion_data() {
    QTest::addColumn<int>("answer");            // to the question about all
    QTest::addColumn<QList<int>>("oneByOne");   // then to each copy's own
    QTest::addColumn<QStringList>("inWindows"); // names recovered: this window's first
    QTest::newRow("Recover all") << 6 << QList<int>{} << QStringList{"Ann", "Bob", "Cy"};
    QTest::newRow("Discard all") << 7 << QList<int>{} << QStringList{};
    QTest::newRow("One by one, the second only") << 2 << QList<int>{7, 6, 7} << QStringList{"Bob"};
    QTest::newRow("One by one, the first and last")
        << 2 << QList<int>{6, 7, 6} << QStringList{"Ann", "Cy"};
}

void tst_Recovery::severalCopiesAreOfferedInOneQuestion() {
    QFETCH(int, answer);
    QFETCH(QList<int>, oneByOne);
    QFETCH(QStringList, inWindows);
    const QString sChanged = m_home->path() + QStringLiteral("/bob.cvp");
    Plant(QString(), QStringLiteral("Ann"), QStringLiteral("999999999-1"));
    QVERIFY(SetAge(CopyPath(QStringLiteral("999999999-1")), 300));
    // Bob's file is not as it was when the changes began.
    QVERIFY(Drive::WriteProject(sChanged, QStringLiteral("Bob")));
    Plant(sChanged, QStringLiteral("Bob"), QStringLiteral("999999999-2"), "1 2 3 4");
    QVERIFY(SetAge(CopyPath(QStringLiteral("999999999-2")), 200));
    Plant(m_home->path() + QStringLiteral("/cy.cvp"), QStringLiteral("Cy"),
          QStringLiteral("999999999-3"));
    m_prompt->queueAnswer(answer);
    for (int each : std::as_const(oneByOne))
        m_prompt->queueAnswer(each);
    m_window->OfferRecovery();

    QStringList expected{
        QStringLiteral("Quillo CV - Resume closed without saving your changes to "
                       "these projects:\n\nUnsaved project\nbob.cvp (changed since)\ncy.cvp\n\n"
                       "Recover them?")};
    if (!oneByOne.isEmpty())
        expected << Offer(QStringLiteral("Unsaved project"))
                 << QStringLiteral("Quillo CV - Resume closed without saving your changes to "
                                   "bob.cvp. bob.cvp has been changed since. Recover your changes "
                                   "anyway?")
                 << Offer(QStringLiteral("cy.cvp"));
    QCOMPARE(m_prompt->texts(), expected);
    QCOMPARE(m_prompt->messages.constFirst().buttonTexts,
             (QStringList{QStringLiteral("Recover all"), QStringLiteral("Discard all"),
                          QStringLiteral("One by one")}));
    QStringList shown;
    if (m_window->IsChanged())
        shown << Name();
    for (frmMain* other : OtherWindows(m_window.get())) {
        QVERIFY(other->IsChanged());
        shown << Drive::BoxText(other, QStringLiteral("txtPersonal_0"));
        // Its start's work runs as the first window's did: the spelling is set up.
        QTRY_VERIFY(other->Spelling());
    }
    shown.sort();
    QCOMPARE(shown, inWindows);
    // Every copy was recovered or discarded; the recovered ones have copies of their windows'.
    for (int i = 1; i <= 3; ++i)
        QVERIFY(!QFileInfo::exists(CopyPath(QStringLiteral("999999999-%1").arg(i))));
}

void tst_Recovery::theQuestionAboutAllShowsItsOwnButtons_data() {
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<int>("answer");
    QTest::newRow("Recover all") << "Recover all" << 6;
    QTest::newRow("Discard all") << "Discard all" << 7;
    QTest::newRow("One by one") << "One by one" << 2;
}

void tst_Recovery::theQuestionAboutAllShowsItsOwnButtons() {
    QFETCH(QString, pressed);
    QFETCH(int, answer);
    // The real message box, looked at while it is open.
    WidgetPrompt prompt;
    Prompt::MessageRequest request;
    request.text = QStringLiteral("Recover them?");
    request.buttons = Prompt::YesNoCancel;
    request.buttonTexts = {QStringLiteral("Recover all"), QStringLiteral("Discard all"),
                           QStringLiteral("One by one")};
    QStringList shown;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        poll.stop();
        QAbstractButton* toPress = nullptr;
        for (QAbstractButton* button : box->buttons()) {
            shown << button->text();
            if (button->text() == pressed)
                toPress = button;
        }
        shown.sort();
        if (toPress)
            toPress->click();
        else
            box->reject();
    });
    poll.start(20);
    QCOMPARE(prompt.messageBox(request), answer);
    QCOMPARE(shown, (QStringList{QStringLiteral("Discard all"), QStringLiteral("One by one"),
                                 QStringLiteral("Recover all")}));
}

void tst_Recovery::aLockOfARunningWindowOrAnotherHostKeepsItsCopy_data() {
    QTest::addColumn<bool>("runningPid"); // else a process that has ended
    QTest::addColumn<bool>("otherHost");
    QTest::addColumn<bool>("offered");
    QTest::newRow("a running window here, its lock not held") << true << false << false;
    QTest::newRow("a running process on another host") << true << true << false;
    QTest::newRow("an ended process on another host") << false << true << false;
    QTest::newRow("an ended process here") << false << false << true;
}

void tst_Recovery::aLockOfARunningWindowOrAnotherHostKeepsItsCopy() {
    QFETCH(bool, runningPid);
    QFETCH(bool, otherHost);
    QFETCH(bool, offered);
    const QString sCopy = Plant(QString(), QStringLiteral("Ann"));
    // A lock as this program writes one, then let go of: the file stays, no process holds it.
    const QString sLock = Folder() + QLatin1Char('/') + kBase + QStringLiteral(".lock");
    QByteArray lockBytes;
    {
        QLockFile lock(Folder() + QStringLiteral("/model.lock"));
        QVERIFY(lock.tryLock(0));
        lockBytes = ReadAll(Folder() + QStringLiteral("/model.lock"));
    }
    QList<QByteArray> lines = lockBytes.split('\n');
    QVERIFY(lines.size() >= 3);
    QCOMPARE(lines[0], QByteArray::number(QCoreApplication::applicationPid()));
    if (!runningPid)
        lines[0] = "999999999";
    if (otherHost)
        lines[2] = "elsewhere.example.org";
    QVERIFY(WriteAll(sLock, lines.join('\n')));
    const QByteArray lockBefore = ReadAll(sLock);

    if (offered)
        m_prompt->queueAnswer(7);
    m_window->OfferRecovery();
    QCOMPARE(m_prompt->texts(),
             offered ? QStringList{Offer(QStringLiteral("Unsaved project"))} : QStringList());
    QVERIFY(!m_window->IsChanged());
    QCOMPARE(QFileInfo::exists(sCopy), !offered);
    QCOMPARE(QFileInfo::exists(sLock), !offered);
    if (!offered)
        QCOMPARE(ReadAll(sLock), lockBefore);
}

void tst_Recovery::aCopyThatCannotBeWrittenIsToldOnce_data() {
    QTest::addColumn<QString>("inPlace"); // what stands where the folder should be
    QTest::addColumn<QString>("reason");
    QTest::newRow("a link to a user folder") << "link"
                                             << "the folder %1 is a link or not a folder";
    QTest::newRow("a file") << "file"
                            << "the folder %1 is a link or not a folder";
    QTest::newRow("another user's folder") << "foreign"
                                           << "the folder %1 belongs to another user";
}

void tst_Recovery::aCopyThatCannotBeWrittenIsToldOnce() {
    QFETCH(QString, inPlace);
    QFETCH(QString, reason);
    if (inPlace == QLatin1String("foreign") && ::geteuid() != 0)
        QSKIP("giving a folder to another user needs root");
    QVERIFY(QDir().mkpath(QFileInfo(Folder()).path()));
    const QString sUserFolder = m_home->path() + QStringLiteral("/Documents");
    QVERIFY(QDir().mkpath(sUserFolder));
    QCOMPARE(::chmod(QFile::encodeName(sUserFolder).constData(), 0755), 0);
    if (inPlace == QLatin1String("link"))
        QVERIFY(QFile::link(sUserFolder, Folder()));
    else if (inPlace == QLatin1String("file"))
        QVERIFY(WriteAll(Folder(), "a file"));
    else {
        QVERIFY(QDir().mkpath(Folder()));
        QCOMPARE(::chmod(QFile::encodeName(Folder()).constData(), 0755), 0);
        QCOMPARE(::chown(QFile::encodeName(Folder()).constData(), Nobody(), gid_t(-1)), 0);
    }
    Drive::TypeInto(m_window.get(), QStringLiteral("txtPersonal_0"), QStringLiteral("Ann"));
    m_prompt->queueAnswer(1);
    QVERIFY(!m_window->WriteRecoveryCopy());
    Drive::TypeInto(m_window.get(), QStringLiteral("txtPersonal_0"), QStringLiteral(" Lee"));
    QVERIFY(!m_window->WriteRecoveryCopy());
    QCOMPARE(m_prompt->texts(),
             QStringList{QStringLiteral("Recovery copies cannot be saved: %1. Save your work.")
                             .arg(reason.arg(Folder()))});
    // Nothing went through the link, and the folder it names keeps its mode.
    QCOMPARE(QDir(sUserFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(sUserFolder).constData(), &info), 0);
    QCOMPARE(info.st_mode & 07777, mode_t(0755));
    if (inPlace == QLatin1String("foreign")) {
        QCOMPARE(::stat(QFile::encodeName(Folder()).constData(), &info), 0);
        QCOMPARE(info.st_mode & 07777, mode_t(0755));
    }
    // Nor is a copy taken from there at the next start.
    m_window->OfferRecovery();
    QCOMPARE(m_prompt->texts().size(), 1);
}

void tst_Recovery::undoBackToTheSavedStateRemovesTheCopy() {
    m_window->SetRecoveryDelay(100);
    Drive::TypeInto(m_window.get(), QStringLiteral("txtObj"), QStringLiteral("To lead"));
    QTRY_VERIFY(!m_window->RecoveryCopyPath().isEmpty());
    const QString sCopy = m_window->RecoveryCopyPath();
    Drive::PressKeys(m_window.get(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QVERIFY(!m_window->IsChanged());
    QVERIFY(!QFileInfo::exists(sCopy));
    // The timer the undo's own change started writes nothing back.
    QTest::qWait(300);
    QVERIFY(!QFileInfo::exists(sCopy));
    QCOMPARE(QDir(Folder()).entryList({QStringLiteral("*.cvr")}), QStringList());
}

void tst_Recovery::aRecoveredProjectStaysUnsavedWhateverUndoDoes() {
    const QString sProject = m_home->path() + QStringLiteral("/cv.cvp");
    QVERIFY(Drive::WriteProject(sProject, QStringLiteral("Ann")));
    Plant(sProject, QStringLiteral("Ann Lee"));
    m_prompt->queueAnswer(6);
    m_window->OfferRecovery();
    Drive::TypeInto(m_window.get(), QStringLiteral("txtPersonal_0"), QStringLiteral("!"));
    Drive::PressKeys(m_window.get(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(Name(), QStringLiteral("Ann Lee"));
    QVERIFY(m_window->IsChanged());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("cv.cvp*- Quillo CV Resume"));
    m_prompt->queueAnswer(2);
    QVERIFY(!m_window->close());
    QCOMPARE(m_prompt->texts().last(),
             QStringLiteral("Do you want to save the changes to the CV Project?"));
}

void tst_Recovery::aNewProjectAfterARecoveryStartsSaved() {
    Plant(QString(), QString());
    m_prompt->queueAnswer(6);
    m_window->OfferRecovery();
    QVERIFY(m_window->IsChanged());
    m_prompt->queueAnswer(7); // do not save the recovered project
    Drive::ChooseMenu(m_window.get(), QStringLiteral("mnuNewCVProject"));
    Drive::TypeInto(m_window.get(), QStringLiteral("txtPersonal_0"), QStringLiteral("x"));
    QVERIFY(m_window->IsChanged());
    Drive::PressKeys(m_window.get(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QVERIFY(!m_window->IsChanged());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Unsaved project - Quillo CV Resume"));
}

void tst_Recovery::anImportedProjectStaysUnsavedWhateverUndoDoes() {
    const QString sJson = m_home->path() + QStringLiteral("/ann.json");
    QVERIFY(WriteAll(sJson, R"({"basics": {"name": "Ann Lee"}})"));
    m_prompt->queueFile(sJson);
    Drive::ChooseMenu(m_window.get(), QStringLiteral("mnuImportJsonResume"));
    QCOMPARE(Name(), QStringLiteral("Ann Lee"));
    QVERIFY(m_window->IsChanged());
    Drive::TypeInto(m_window.get(), QStringLiteral("txtObj"), QStringLiteral("xy"));
    Drive::PressKeys(m_window.get(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(Drive::BoxText(m_window.get(), QStringLiteral("txtObj")), QString());
    QVERIFY(m_window->IsChanged());
    m_prompt->queueAnswer(2);
    QVERIFY(!m_window->close());
    QCOMPARE(m_prompt->texts(),
             QStringList{QStringLiteral("Do you want to save the changes to the CV Project?")});
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    tst_Recovery test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_recovery.moc"
