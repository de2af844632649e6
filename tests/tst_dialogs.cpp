// The program's small windows on real widgets: About, Contact, the help viewer, Preferences and
// the export question, every modal run through the scripted prompt.
#include "dialogs/HtmlHelp.h"
#include "dialogs/frmAbout.h"
#include "dialogs/frmEmail.h"
#include "dialogs/frmExportMsg.h"
#include "dialogs/frmHelp.h"
#include "dialogs/frmPreferences.h"
#include "platform/ErrorHandling.h"
#include "platform/Launcher.h"
#include "tests/common/FakeLauncher.h"
#include "tests/common/HelpWindows.h"
#include "tests/common/HomePrompt.h"
#include "tests/common/ScriptedPrompt.h"
#include "tests/common/TestFiles.h"
#include "tests/common/TestHome.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QResource>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {
// What a scripted user does in the Preferences dialog before closing it.
enum class Close { OK, Cancel, CloseBox };
} // namespace

Q_DECLARE_METATYPE(Close)
Q_DECLARE_METATYPE(frmPreferences::PrefArray)

class tst_dialogs : public QObject, private HomePromptFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void dialogsAreReadable_data();
    void dialogsAreReadable();

    void aboutShowsTheBuildVersion();
    void aboutIsOneWindowClosedByOK();
    void contactLinkGoesThroughTheLauncher();
    void contactLinkThatNothingOpensIsLogged();

    void helpOpensAtTheFirstPage();
    void helpAgainReusesTheWindowAtTheFirstPage();
    void helpPagesAndLinksAreAllInTheFile();
    void helpCloseAllClosesEveryWindow();
    void helpThatCannotBeOpened_data();
    void helpThatCannotBeOpened();

    void preferencesCaptions();
    void preferencesReportOnlyChanges_data();
    void preferencesReportOnlyChanges();
    void preferencesBoxFollowsStoredValue_data();
    void preferencesBoxFollowsStoredValue();
    void printBackgroundInAnyLetterCase_data();
    void printBackgroundInAnyLetterCase();

    void exportQuestionCaptions();
    void exportQuestionAnswers_data();
    void exportQuestionAnswers();
    void exportQuestionClosedAfterAnAnswerIsNoAnswer();

private:
    // Runs ShowDlg with the user's clicks on the boxes and then the given way of closing.
    int RunPreferences(frmPreferences::PrefArray& arrPrefs, const QList<int>& clicks, Close close,
                       std::array<bool, 3>* shownChecked = nullptr);
};

void tst_dialogs::init() {
    QVERIFY(startHome());
}

void tst_dialogs::cleanup() {
    HtmlHelp_CloseAll();
    Launcher::SetBackend(nullptr);
    delete frmEmail::Instance();
    delete frmAbout::Instance();
    QTest::qWait(0); // lets closed windows be deleted
    if (m_prompt)
        QVERIFY2(m_prompt->unexpected.isEmpty(), qPrintable(m_prompt->unexpected.join('\n')));
    stopHome();
}

// --- All four fixed dialogs ------------------------------------------------------------------

void tst_dialogs::dialogsAreReadable_data() {
    QTest::addColumn<QString>("name");
    for (const char* name : {"frmAbout", "frmEmail", "frmPreferences", "frmExportMsg"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void tst_dialogs::dialogsAreReadable() {
    QFETCH(QString, name);
    std::unique_ptr<QDialog> dialog;
    if (name == "frmAbout")
        dialog = std::make_unique<frmAbout>();
    else if (name == "frmEmail")
        dialog = std::make_unique<frmEmail>();
    else if (name == "frmPreferences")
        dialog = std::make_unique<frmPreferences>();
    else {
        auto question = std::make_unique<frmExportMsg>();
        question->SetCaptions(frmExportMsg::WordCaption(), frmExportMsg::WordMessage());
        dialog = std::move(question);
    }
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QCOMPARE(dialog->objectName(), name);
    QVERIFY(!dialog->windowIcon().isNull());
    QVERIFY(!(dialog->windowFlags() & Qt::WindowMinMaxButtonsHint));

    // The platform's fonts are larger than the design's: every text still shows whole, inside
    // the window, and no control covers another.
    const QList<QWidget*> controls =
        dialog->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(controls.size() >= 3);
    for (QWidget* control : controls) {
        QVERIFY2(!control->objectName().isEmpty(), control->metaObject()->className());
        QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
        QVERIFY2(dialog->rect().contains(control->geometry()), qPrintable(control->objectName()));
        if (!control->hasHeightForWidth())
            QVERIFY2(control->width() >= control->sizeHint().width(),
                     qPrintable(control->objectName()));
        for (QWidget* other : controls)
            if (other != control)
                QVERIFY2(!control->geometry().intersects(other->geometry()),
                         qPrintable(control->objectName() + " covers " + other->objectName()));
    }
}

// --- About -----------------------------------------------------------------------------------

void tst_dialogs::aboutShowsTheBuildVersion() {
    frmAbout* about = frmAbout::ShowAbout(nullptr);
    QVERIFY(about);
    QCOMPARE(about->windowTitle(), QStringLiteral("About Quillo CV - Resume"));
    QCOMPARE(about->findChild<QLabel*>("lblVersion")->text(),
             QStringLiteral("Version " QUILLO_VERSION));
    QCOMPARE(about->findChild<QLabel*>("lblTitle")->text(),
             QStringLiteral("Quillo CV - Resume BETA"));
    QVERIFY(about->findChild<QLabel*>("lblCopyright")->text().contains("Halvern Software"));
    QVERIFY(!(about->windowFlags() & Qt::WindowMinMaxButtonsHint));
    QVERIFY(!about->isModal());
}

void tst_dialogs::aboutIsOneWindowClosedByOK() {
    QPointer<frmAbout> first = frmAbout::ShowAbout(nullptr);
    QCOMPARE(frmAbout::ShowAbout(nullptr), first.data());
    QVERIFY(first->isVisible());

    QTest::mouseClick(first->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    QVERIFY(!first->isVisible());
    QTRY_VERIFY(first.isNull()); // OK unloads the window

    QPointer<frmAbout> second = frmAbout::ShowAbout(nullptr);
    QVERIFY(second->isVisible());
    QVERIFY(second->close()); // the close box unloads it as well
    QTRY_VERIFY(second.isNull());
}

// --- Contact ---------------------------------------------------------------------------------

void tst_dialogs::contactLinkGoesThroughTheLauncher() {
    FakeLauncher* launcher = FakeLauncher::Install();
    const QList<QUrl>& opened = launcher->links;

    frmEmail* contact = frmEmail::ShowContact(nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(contact));
    QCOMPARE(contact->windowTitle(), QStringLiteral("Contact Us"));
    auto* cmdOK = contact->findChild<QPushButton*>("cmdOK");
    auto* link = contact->findChild<QLabel*>("HyperLink1");
    QCOMPARE(
        contact->findChild<QLabel*>("lblEmail")->text(),
        QStringLiteral("We welcome your comments and suggestions. Email us by clicking the link:"));
    QVERIFY(link->text().contains("Quillo CV-Resume at Halvern Software"));
    QCOMPARE(contact->focusWidget(), cmdOK);

    // A click on the link's text, as the user does it.
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(8, link->height() / 2));
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.first().scheme(), QStringLiteral("mailto"));
    QCOMPARE(opened.first(), frmEmail::ContactAddress());
    QCOMPARE(contact->focusWidget(), cmdOK);

    // OK only hides the window; Contact us shows the same one again.
    QTest::mouseClick(cmdOK, Qt::LeftButton);
    QVERIFY(!contact->isVisible());
    QCOMPARE(frmEmail::ShowContact(nullptr), contact);
    QVERIFY(contact->isVisible());
    QCOMPARE(contact->focusWidget(), cmdOK);
    QCOMPARE(opened.size(), 1);
}

void tst_dialogs::contactLinkThatNothingOpensIsLogged() {
    FakeLauncher::Install()->openResult = false;
    frmEmail* contact = frmEmail::ShowContact(nullptr);
    contact->HyperLink1_Click();
    const QString log = ReadLog();
    QVERIFY2(log.contains("Module:frmEmail, Procedure:HyperLink1_Click"), qPrintable(log));
    QVERIFY(log.contains(frmEmail::ContactAddress().toString()));
    QVERIFY(m_prompt->messages.isEmpty());
}

// --- Help ------------------------------------------------------------------------------------

void tst_dialogs::helpOpensAtTheFirstPage() {
    QVERIFY2(QFile::exists(kBuiltHelpFile), qPrintable(kBuiltHelpFile));
    const quintptr handle = HtmlHelp_DisplayTopic(nullptr, kBuiltHelpFile);
    QVERIFY(handle != 0);

    const QList<frmHelp*> windows = OpenHelpWindows();
    QCOMPARE(windows.size(), 1);
    frmHelp* help = windows.first();
    QCOMPARE(help->windowTitle(), QStringLiteral("Quillo CV - Resume Help"));
    QCOMPARE(help->CurrentPage(), help->FirstPage());
    QVERIFY(help->CurrentPage().path().endsWith("/index.html"));
    auto* page = help->findChild<QTextBrowser*>("txtHelpPage");
    QVERIFY(page->toPlainText().contains("Quillo CV - Resume Help"));
    auto* contents = help->findChild<QListWidget*>("lstContents");
    QVERIFY(contents->count() > 10);
    QCOMPARE(contents->currentRow(), 0);
    QVERIFY(m_prompt->messages.isEmpty());
}

void tst_dialogs::helpAgainReusesTheWindowAtTheFirstPage() {
    const quintptr handle = HtmlHelp_DisplayTopic(nullptr, kBuiltHelpFile);
    QVERIFY(handle != 0);
    frmHelp* help = OpenHelpWindows().value(0);
    QVERIFY(help);
    auto* contents = help->findChild<QListWidget*>("lstContents");
    QTest::mouseClick(contents->viewport(), Qt::LeftButton, {},
                      contents->visualItemRect(contents->item(3)).center());
    QVERIFY(help->CurrentPage() != help->FirstPage());
    QCOMPARE(contents->currentRow(), 3);

    QCOMPARE(HtmlHelp_DisplayTopic(nullptr, kBuiltHelpFile), handle);
    QCOMPARE(OpenHelpWindows().size(), 1);
    QCOMPARE(help->CurrentPage(), help->FirstPage());
    QCOMPARE(contents->currentRow(), 0);
}

void tst_dialogs::helpPagesAndLinksAreAllInTheFile() {
    QVERIFY(HtmlHelp_DisplayTopic(nullptr, kBuiltHelpFile) != 0);
    frmHelp* help = OpenHelpWindows().value(0);
    QVERIFY(help);
    auto* contents = help->findChild<QListWidget*>("lstContents");
    auto* page = help->findChild<QTextBrowser*>("txtHelpPage");
    const QString root = help->FirstPage().path().section('/', 0, -2);
    const QRegularExpression href(QStringLiteral("href=\"([^\"#]*)[^\"]*\""));
    for (int row = 0; row < contents->count(); ++row) {
        QTest::mouseClick(contents->viewport(), Qt::LeftButton, {},
                          contents->visualItemRect(contents->item(row)).center());
        const QString name = help->CurrentPage().fileName();
        QVERIFY2(page->toPlainText().trimmed().size() > 100, qPrintable(name));
        QFile source(QLatin1Char(':') + help->CurrentPage().path());
        QVERIFY2(source.open(QIODevice::ReadOnly), qPrintable(name));
        const QString html = QString::fromUtf8(source.readAll());
        for (auto match = href.globalMatch(html); match.hasNext();) {
            const QString target = match.next().captured(1);
            if (target.isEmpty())
                continue;
            QVERIFY2(QFile::exists(QLatin1Char(':') + root + QLatin1Char('/') + target),
                     qPrintable(name + " links to a missing " + target));
        }
    }
}

void tst_dialogs::helpCloseAllClosesEveryWindow() {
    // A second help file, so that two viewers are open at once.
    QTemporaryDir dir;
    const QString copy = dir.filePath("qlcv.rcc");
    QVERIFY(QFile::copy(kBuiltHelpFile, copy));
    const quintptr first = HtmlHelp_DisplayTopic(nullptr, kBuiltHelpFile);
    const quintptr second = HtmlHelp_DisplayTopic(nullptr, copy);
    QVERIFY(first != 0);
    QVERIFY(second != 0);
    QVERIFY(first != second);
    QCOMPARE(OpenHelpWindows().size(), 2);
    QPointer<frmHelp> one = OpenHelpWindows().at(0);
    QPointer<frmHelp> two = OpenHelpWindows().at(1);

    HtmlHelp_CloseAll();
    QVERIFY(OpenHelpWindows().isEmpty());
    QTRY_VERIFY(one.isNull() && two.isNull());

    // Help opens afresh afterwards, in a new window.
    const quintptr again = HtmlHelp_DisplayTopic(nullptr, kBuiltHelpFile);
    QVERIFY(again != 0);
    QCOMPARE(OpenHelpWindows().size(), 1);
}

void tst_dialogs::helpThatCannotBeOpened_data() {
    QTest::addColumn<QString>("content"); // null: no file at all
    QTest::newRow("missing file") << QString();
    QTest::newRow("file that is no help file") << QStringLiteral("<html>qlcv</html>");
    QTest::newRow("empty file") << QStringLiteral("");
}

void tst_dialogs::helpThatCannotBeOpened() {
    QFETCH(QString, content);
    QTemporaryDir dir;
    const QString path = dir.filePath("qlcv.rcc");
    if (!content.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content.toUtf8());
    }
    QCOMPARE(HtmlHelp_DisplayTopic(nullptr, path), quintptr(0));
    QVERIFY(OpenHelpWindows().isEmpty());
    QCOMPARE(m_prompt->texts(),
             QStringList{QStringLiteral("Cannot open the help file \"%1\".").arg(path)});
    QCOMPARE(m_prompt->messages.first().title, QStringLiteral("Quillo CV - Resume Help"));
    QCOMPARE(m_prompt->messages.first().buttons, int(Prompt::OKOnly));
    m_prompt->unexpected.clear(); // the viewer's message needs no answer
}

// --- Preferences -----------------------------------------------------------------------------

int tst_dialogs::RunPreferences(frmPreferences::PrefArray& arrPrefs, const QList<int>& clicks,
                                Close close, std::array<bool, 3>* shownChecked) {
    m_prompt->queueDialog([&](QObject* object, const std::function<int()>& exec) {
        auto* dialog = qobject_cast<frmPreferences*>(object);
        if (!dialog)
            return -1;
        // The user acts once the dialog is up, then the modal run ends as the user ends it.
        QTimer::singleShot(0, dialog, [&, dialog] {
            for (int i = 0; i < 3; ++i)
                if (shownChecked)
                    (*shownChecked)[i] = dialog->chkPref(i)->isChecked();
            for (int index : clicks)
                QTest::mouseClick(dialog->chkPref(index), Qt::LeftButton);
            switch (close) {
            case Close::OK:
                QTest::mouseClick(dialog->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
                break;
            case Close::Cancel:
                QTest::mouseClick(dialog->findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
                break;
            case Close::CloseBox:
                dialog->close();
                break;
            }
        });
        return exec();
    });
    const int result = frmPreferences::ShowDlg(arrPrefs);
    return result;
}

void tst_dialogs::preferencesCaptions() {
    frmPreferences dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("frmPreferences"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Preferences"));
    QCOMPARE(dialog.chkPref(0)->text(),
             QStringLiteral("Test for LibreOffice Writer at next startup"));
    QCOMPARE(dialog.chkPref(1)->text(), QStringLiteral("Print background shading"));
    QCOMPARE(dialog.chkPref(2)->text(), QStringLiteral("Associate .cvp files with this program"));
    QCOMPARE(dialog.findChild<QPushButton*>("cmdOK")->text(), QStringLiteral("OK"));
    QCOMPARE(dialog.findChild<QPushButton*>("cmdCancel")->text(), QStringLiteral("Cancel"));
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(dialog.ChangeMark(i), QStringLiteral("Unchanged"));
        QVERIFY(!dialog.chkPref(i)->accessibleName().isEmpty());
        // The whole caption is readable: the box grew where the platform's font needs it.
        QVERIFY(dialog.chkPref(i)->width() >= dialog.chkPref(i)->sizeHint().width());
        QVERIFY(dialog.rect().contains(dialog.chkPref(i)->geometry()));
    }
    QVERIFY(!(dialog.windowFlags() & Qt::WindowMinMaxButtonsHint));
}

void tst_dialogs::preferencesReportOnlyChanges_data() {
    using Prefs = frmPreferences::PrefArray;
    QTest::addColumn<Prefs>("given");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<Close>("close");
    QTest::addColumn<int>("result");
    QTest::addColumn<Prefs>("reported");

    const Prefs none{};
    QTest::newRow("first run, OK untouched: nothing changed")
        << Prefs{"", "True", ""} << QList<int>{} << Close::OK << 1 << none;
    QTest::newRow("OK untouched with every box ticked: nothing changed")
        << Prefs{"True", "True", "True"} << QList<int>{} << Close::OK << 1 << none;
    QTest::newRow("one box ticked: reported True, the others nothing")
        << Prefs{"", "True", ""} << QList<int>{0} << Close::OK << 1 << Prefs{"True", "", ""};
    QTest::newRow("one box unticked: reported False")
        << Prefs{"", "True", "True"} << QList<int>{2} << Close::OK << 1 << Prefs{"", "", "False"};
    QTest::newRow("a box flipped twice is not changed")
        << Prefs{"", "True", ""} << QList<int>{1, 1} << Close::OK << 1 << none;
    QTest::newRow("flipped three times is changed")
        << Prefs{"", "True", ""} << QList<int>{1, 1, 1} << Close::OK << 1 << Prefs{"", "False", ""};
    QTest::newRow("every box flipped") << Prefs{"False", "False", "True"} << QList<int>{0, 1, 2}
                                       << Close::OK << 1 << Prefs{"True", "True", "False"};
    QTest::newRow("Cancel reports nothing even after changes")
        << Prefs{"", "True", ""} << QList<int>{0, 1, 2} << Close::Cancel << 2 << none;
    QTest::newRow("the close box reports nothing and no button")
        << Prefs{"", "True", ""} << QList<int>{0, 2} << Close::CloseBox << 0 << none;
}

void tst_dialogs::preferencesReportOnlyChanges() {
    QFETCH(frmPreferences::PrefArray, given);
    QFETCH(QList<int>, clicks);
    QFETCH(Close, close);
    QFETCH(int, result);
    QFETCH(frmPreferences::PrefArray, reported);

    frmPreferences::PrefArray arrPrefs = given;
    QCOMPARE(RunPreferences(arrPrefs, clicks, close), result);
    QCOMPARE(arrPrefs, reported);
    QCOMPARE(m_prompt->dialogNames, QStringList{QStringLiteral("frmPreferences")});
}

void tst_dialogs::preferencesBoxFollowsStoredValue_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("checked");
    QTest::newRow("True") << QStringLiteral("True") << true;
    QTest::newRow("true") << QStringLiteral("true") << true;
    QTest::newRow("TRUE") << QStringLiteral("TRUE") << true;
    QTest::newRow("False") << QStringLiteral("False") << false;
    QTest::newRow("empty (missing setting)") << QString() << false;
    QTest::newRow("yes is not true") << QStringLiteral("yes") << false;
    QTest::newRow("1 is not true") << QStringLiteral("1") << false;
    QTest::newRow("blank around true is not true") << QStringLiteral(" True") << false;
}

void tst_dialogs::preferencesBoxFollowsStoredValue() {
    QFETCH(QString, value);
    QFETCH(bool, checked);
    frmPreferences::PrefArray arrPrefs{value, value, value};
    std::array<bool, 3> shown{};
    QCOMPARE(RunPreferences(arrPrefs, {}, Close::OK, &shown), 1);
    QCOMPARE(shown, (std::array<bool, 3>{checked, checked, checked}));
    // Setting the boxes from the stored values is no change of the user's.
    QCOMPARE(arrPrefs, frmPreferences::PrefArray{});
}

void tst_dialogs::printBackgroundInAnyLetterCase_data() {
    QTest::addColumn<QString>("stored"); // the browser's "Print_Background" value
    QTest::addColumn<QString>("pref");
    QTest::addColumn<bool>("checked");
    QTest::newRow("yes") << QStringLiteral("yes") << QStringLiteral("True") << true;
    QTest::newRow("Yes") << QStringLiteral("Yes") << QStringLiteral("True") << true;
    QTest::newRow("YES") << QStringLiteral("YES") << QStringLiteral("True") << true;
    QTest::newRow("yEs") << QStringLiteral("yEs") << QStringLiteral("True") << true;
    QTest::newRow("no") << QStringLiteral("no") << QStringLiteral("False") << false;
    QTest::newRow("NO") << QStringLiteral("NO") << QStringLiteral("False") << false;
    QTest::newRow("missing value") << QString() << QString() << false;
    QTest::newRow("other value") << QStringLiteral("y") << QString() << false;
    QTest::newRow("yes with a blank") << QStringLiteral("yes ") << QString() << false;
}

void tst_dialogs::printBackgroundInAnyLetterCase() {
    QFETCH(QString, stored);
    QFETCH(QString, pref);
    QFETCH(bool, checked);
    QCOMPARE(frmPreferences::PrefFromPrintBackground(stored), pref);

    frmPreferences::PrefArray arrPrefs{QString(), pref, QString()};
    std::array<bool, 3> shown{};
    QCOMPARE(RunPreferences(arrPrefs, {1}, Close::OK, &shown), 1);
    QCOMPARE(shown[1], checked);
    // Flipping it hands back the opposite, and that becomes the browser's value.
    QCOMPARE(arrPrefs[1], checked ? QStringLiteral("False") : QStringLiteral("True"));
    QCOMPARE(frmPreferences::PrintBackgroundFromPref(arrPrefs[1]),
             checked ? QStringLiteral("no") : QStringLiteral("yes"));
    QCOMPARE(frmPreferences::PrintBackgroundFromPref(QString()), QString());
}

// --- Export question -------------------------------------------------------------------------

void tst_dialogs::exportQuestionCaptions() {
    frmExportMsg dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("frmExportMsg"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Export file"));
    auto* message = dialog.findChild<QLabel*>("lblMsg");
    QCOMPARE(message->text(), QStringLiteral("Open file after saving?"));
    QCOMPARE(dialog.findChild<QPushButton*>("cmdYes")->text(), QStringLiteral("&Yes"));
    QCOMPARE(dialog.findChild<QPushButton*>("cmdNo")->text(), QStringLiteral("&No"));

    dialog.SetCaptions(frmExportMsg::TextCaption(), frmExportMsg::TextMessage());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Export as text file"));
    QCOMPARE(message->text(), QStringLiteral("Open text file in your text editor after saving?"));
    QVERIFY(message->width() >= message->sizeHint().width());
    QVERIFY(dialog.rect().contains(message->geometry()));

    QCOMPARE(frmExportMsg::WebCaption(), QStringLiteral("Export as Web page file"));
    QCOMPARE(frmExportMsg::WebMessage(),
             QStringLiteral("Open file in your web browser after saving?"));
    QCOMPARE(frmExportMsg::WordCaption(), QStringLiteral("Export as Word file"));
    QCOMPARE(frmExportMsg::WordMessage(),
             QStringLiteral("Open file in LibreOffice Writer after saving?"));
}

void tst_dialogs::exportQuestionAnswers_data() {
    QTest::addColumn<QString>("button"); // "" closes the window by its frame
    QTest::addColumn<int>("answer");
    QTest::newRow("Yes answers 6") << QStringLiteral("cmdYes") << 6;
    QTest::newRow("No answers 7") << QStringLiteral("cmdNo") << 7;
    QTest::newRow("the close box gives no answer") << QString() << 0;
}

void tst_dialogs::exportQuestionAnswers() {
    QFETCH(QString, button);
    QFETCH(int, answer);
    QString shownTitle;
    QString shownMessage;
    m_prompt->queueDialog([&](QObject* object, const std::function<int()>& exec) {
        auto* dialog = qobject_cast<frmExportMsg*>(object);
        if (!dialog)
            return -1;
        QTimer::singleShot(0, dialog, [&, dialog] {
            shownTitle = dialog->windowTitle();
            shownMessage = dialog->findChild<QLabel*>("lblMsg")->text();
            if (button.isEmpty())
                dialog->close();
            else
                QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
        });
        return exec();
    });
    QCOMPARE(frmExportMsg::Ask(frmExportMsg::WebCaption(), frmExportMsg::WebMessage()), answer);
    QCOMPARE(shownTitle, QStringLiteral("Export as Web page file"));
    QCOMPARE(shownMessage, QStringLiteral("Open file in your web browser after saving?"));
    QCOMPARE(m_prompt->dialogNames, QStringList{QStringLiteral("frmExportMsg")});
}

void tst_dialogs::exportQuestionClosedAfterAnAnswerIsNoAnswer() {
    frmExportMsg dialog;
    dialog.SetCaptions(frmExportMsg::WordCaption(), frmExportMsg::WordMessage());
    m_prompt->queueDialog([](QObject* object, const std::function<int()>&) {
        qobject_cast<frmExportMsg*>(object)->cmdYes_Click();
        return int(QDialog::Accepted);
    });
    QCOMPARE(dialog.ShowDlg(), 6);
    // Shown again and closed by its frame: an earlier Yes must not open the next file.
    m_prompt->queueDialog([](QObject* object, const std::function<int()>& exec) {
        QTimer::singleShot(0, object, [object] { qobject_cast<QDialog*>(object)->close(); });
        return exec();
    });
    QCOMPARE(dialog.ShowDlg(), 0);
}

QTEST_MAIN(tst_dialogs)
#include "tst_dialogs.moc"
