// The main window's command surface on real widgets: the menu tree, the toolbar with its lists,
// the clipboard commands, and what choosing a tab does to the focus and the export buttons.
#include "document/CCVDOM.h"
#include "shell/frmMain.h"
#include "tests/common/MainWindowDriver.h"
#include "tests/common/MainWindowFixture.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSet>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QWidgetAction>
#include <memory>

using Drive::BoxText;
using Drive::Child;

namespace {
struct MenuEntry {
    const char* sName; // control name; "-" a separator, ">" a submenu (sCaption names it)
    const char* sCaption;
    const char* sShortcut;
};

QString NameOf(const QAction* action) {
    if (action->isSeparator())
        return QStringLiteral("-");
    if (action->menu())
        return QStringLiteral(">") + action->menu()->objectName();
    return action->objectName();
}
} // namespace

class tst_Menus : public QObject, private MainWindowFixture {
    Q_OBJECT

private:
    QTabWidget* Tabs() const { return Child<QTabWidget>(m_window.get(), "sstEditPages"); }
    // Chooses a tab as the user does, by clicking it.
    void ClickTab(int nTab) {
        QTabBar* bar = Tabs()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(nTab).center());
        QCoreApplication::processEvents();
    }
    bool ExportEnabled(const char* sKey) const {
        return Drive::ToolbarAction(m_window.get(), QLatin1String(sKey))->isEnabled();
    }
    // Carries out a clipboard command (0 cut, 1 copy, 2 paste) by "keys", "menu", "menu from the
    // keyboard" or "toolbar".
    void Clipboard(int nAction, const QString& sVia);
    // Types "Hello World" into box on tab and saves the project; null when it stayed changed.
    CTextBox* SavedBoxWithText(const QString& box, int tab);

private slots:
    void init();
    void cleanup();

    void menuTree_data();
    void menuTree();
    void everyEntryHasItsOwnAccessKey();
    void accessKeysChooseFromTheKeyboard_data();
    void accessKeysChooseFromTheKeyboard();
    void shortcutsCarryTheirCommand_data();
    void shortcutsCarryTheirCommand();
    void toolbarButtons();
    void toolbarHoldsTheStyleAndFontLists();
    void toolbarKeysCompareExactly();
    void clipboardOnASectionBox_data();
    void clipboardOnASectionBox();
    void clipboardWithNothingSelected_data();
    void clipboardWithNothingSelected();
    void clipboardDoesNothingOnTheStyleList_data();
    void clipboardDoesNothingOnTheStyleList();
    void choosingATab_data();
    void choosingATab();
    void exportButtonsFollowThePreviewTab();
    void enableTbButtonTakesTheFirstExactKey();
};

void tst_Menus::init() {
    initFixture();
    m_window = std::make_unique<frmMain>();
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void tst_Menus::cleanup() {
    cleanupFixture();
}

void tst_Menus::Clipboard(int nAction, const QString& sVia) {
    static const char* const menus[] = {"mnCut", "mnCopy", "mnPaste"};
    static const char* const buttons[] = {"Cut", "Copy", "Paste"};
    static const Qt::Key keys[] = {Qt::Key_X, Qt::Key_C, Qt::Key_V};
    static const Qt::Key accessKeys[] = {Qt::Key_T, Qt::Key_C, Qt::Key_P};
    if (sVia == QLatin1String("keys")) {
        Drive::PressKeys(m_window.get(), QKeySequence(Qt::CTRL | keys[nAction]));
    } else if (sVia == QLatin1String("menu from the keyboard")) {
        // Alt+E opens the Edit menu, which takes the keyboard; the entry's access key chooses it.
        Drive::PressKeys(m_window.get(), QKeySequence(Qt::ALT | Qt::Key_E));
        auto* edit = Child<QMenu>(m_window.get(), "mnEdit");
        QTRY_VERIFY(edit->isVisible());
        QTest::keyClick(edit, accessKeys[nAction]);
        QTRY_VERIFY(!edit->isVisible());
    } else if (sVia == QLatin1String("toolbar")) {
        Drive::ClickToolbar(m_window.get(), QLatin1String(buttons[nAction]));
    } else {
        Drive::ChooseMenu(m_window.get(), QLatin1String(menus[nAction]));
    }
}

void tst_Menus::menuTree_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QList<MenuEntry>>("entries");
    QTest::newRow("File: Open before New, Save As before Save")
        << "mnuFile"
        << "&File"
        << QList<MenuEntry>{{"mnuOpenCVProject", "&Open CV Project...", "Ctrl+O"},
                            {"mnuNewCVProject", "&New CV Project...", "Ctrl+N"},
                            {"-", "Separator2", ""},
                            {"mnuSaveCVProjectAs", "Sav&e CV Project As...", "Ctrl+Shift+S"},
                            {"mnuSaveCVProject", "Sa&ve CV Project", "Ctrl+S"},
                            {"-", "SeparatorJson", ""},
                            {"mnuImportJsonResume", "&Import JSON Resume...", ""},
                            {"mnuExportJsonResume", "Export &JSON Resume...", ""},
                            {"-", "Separator20", ""},
                            {">", "mnuRecentFiles", ""},
                            {"-", "Separator3", ""},
                            {"mnuPrint", "&Print...", "Ctrl+P"},
                            {"mnuPrintSetUp", "Print Set&up...", ""},
                            {"mnuPrintPreview", "Print Previe&w...", "Ctrl+Shift+P"},
                            {"-", "Separator4", ""},
                            {"mnuExit", "E&xit", "Ctrl+Q"}};
    QTest::newRow("Edit") << "mnEdit"
                          << "&Edit"
                          << QList<MenuEntry>{{"mnUndo", "&Undo", "Ctrl+Z"},
                                              {"mnRedo", "&Redo", "Ctrl+Shift+Z"},
                                              {"-", "Separator5", ""},
                                              {"mnCut", "Cu&t", "Ctrl+X"},
                                              {"mnCopy", "&Copy", "Ctrl+C"},
                                              {"mnPaste", "&Paste", "Ctrl+V"},
                                              {"mnPreferences", "Pre&ferences...", ""}};
    QTest::newRow("Help") << "mnuHelp"
                          << "&Help"
                          << QList<MenuEntry>{{"mnuHelpContents", "Quillo CV - Resume &Help", "F1"},
                                              {"mnuContactUs", "Contact &us...", ""},
                                              {"mnuHelpAbout", "&About Quillo CV - Resume...", ""}};
    QTest::newRow("Recent Files: one entry until a project is opened")
        << "mnuRecentFiles"
        << "&Recent Files" << QList<MenuEntry>{{"mnuMRU_0", "Empty", ""}};
}

void tst_Menus::menuTree() {
    QFETCH(QString, menu);
    QFETCH(QString, caption);
    QFETCH(QList<MenuEntry>, entries);
    QMenu* pMenu = Child<QMenu>(m_window->menuBar(), menu);
    QVERIFY(pMenu);
    QCOMPARE(pMenu->title(), caption);
    const QList<QAction*> actions = pMenu->actions();
    QCOMPARE(actions.size(), entries.size());
    for (int i = 0; i < entries.size(); ++i) {
        const MenuEntry& entry = entries[i];
        QAction* action = actions[i];
        const QString sName = QLatin1String(entry.sName);
        if (sName == QLatin1String("-")) {
            QVERIFY2(action->isSeparator(), entry.sCaption);
            QCOMPARE(action->objectName(), QLatin1String(entry.sCaption));
            continue;
        }
        if (sName == QLatin1String(">")) {
            QCOMPARE(NameOf(action), ">" + QLatin1String(entry.sCaption));
            continue;
        }
        QCOMPARE(action->objectName(), sName);
        QCOMPARE(action->text(), QLatin1String(entry.sCaption));
        QCOMPARE(action->shortcut(), QKeySequence(QLatin1String(entry.sShortcut)));
        // Nothing is disabled, ticked or hidden.
        QVERIFY(action->isEnabled());
        QVERIFY(action->isVisible());
        QVERIFY(!action->isChecked());
    }
    // The top level holds File, Edit and Help in that order.
    QStringList top;
    for (QAction* action : m_window->menuBar()->actions())
        top << action->menu()->objectName();
    QCOMPARE(top, (QStringList{"mnuFile", "mnEdit", "mnuHelp"}));
}

void tst_Menus::shortcutsCarryTheirCommand_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Ctrl+O opens") << "Ctrl+O"
                                  << "mnuOpenCVProject" << false;
    QTest::newRow("Ctrl+S saves") << "Ctrl+S"
                                  << "mnuSaveCVProject" << false;
    QTest::newRow("Ctrl+Shift+S saves as") << "Ctrl+Shift+S"
                                           << "mnuSaveCVProjectAs" << false;
    QTest::newRow("Ctrl+Q exits") << "Ctrl+Q"
                                  << "mnuExit" << true;
    QTest::newRow("Ctrl+W closes the window, as Exit") << "Ctrl+W"
                                                       << "mnuExit" << true;
}

// Each key pressed in a section box carries out its menu entry's command: the file dialogs come
// (and are cancelled), Exit closes the window.
void tst_Menus::shortcutsCarryTheirCommand() {
    QFETCH(QString, keys);
    QFETCH(QString, entry);
    QFETCH(bool, closes);
    const QKeySequence sequence(keys);
    QAction* action = Drive::MenuAction(m_window.get(), entry);
    QVERIFY(action);
    QVERIFY2(action->shortcuts().contains(sequence), qPrintable(entry));
    if (!closes)
        m_prompt->queueFile(QString());
    QSignalSpy triggered(action, &QAction::triggered);
    m_window->SetCtrlFocus(Child<QWidget>(m_window.get(), "txtPersonal_0"));
    QTRY_VERIFY(m_window->focusWidget());
    Drive::PressKeys(m_window.get(), sequence);
    QTRY_COMPARE(triggered.count(), 1);
    QCOMPARE(m_window->isVisible(), !closes);
    if (!closes)
        QCOMPARE(m_prompt->fileRequests.size(), 1);
}

void tst_Menus::everyEntryHasItsOwnAccessKey() {
    // The bar's menus, the submenus they hold and the bar itself; the recent files' own
    // entries are paths and keep them as they are.
    QList<QPair<QString, QList<QAction*>>> menus{{"the menu bar", m_window->menuBar()->actions()}};
    for (QAction* top : m_window->menuBar()->actions()) {
        menus.append({top->menu()->objectName(), top->menu()->actions()});
        for (QAction* action : top->menu()->actions())
            if (action->menu() && action->menu()->objectName() != QLatin1String("mnuRecentFiles"))
                menus.append({action->menu()->objectName(), action->menu()->actions()});
    }
    for (const auto& menu : std::as_const(menus)) {
        QSet<QChar> keys;
        for (QAction* action : menu.second) {
            if (action->isSeparator())
                continue;
            const QString sText = action->menu() ? action->menu()->title() : action->text();
            const QKeySequence key = QKeySequence::mnemonic(sText);
            QVERIFY2(!key.isEmpty(), qPrintable(menu.first + ": " + sText + " has no access key"));
            const QChar c = key.toString().back().toLower();
            QVERIFY2(!keys.contains(c),
                     qPrintable(menu.first + ": " + sText + " shares its access key " + c));
            keys.insert(c);
        }
    }
}

void tst_Menus::accessKeysChooseFromTheKeyboard_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("dialog"); // the file dialog's first filter label
    QTest::newRow("Alt+F, I: Import JSON Resume") << "I"
                                                  << "JSON Resume (*.json)";
    QTest::newRow("Alt+F, J: Export JSON Resume") << "J"
                                                  << "JSON Resume (*.json)";
    QTest::newRow("Alt+F, O: Open CV Project") << "O"
                                               << "CV Project (*.cvp)";
}

void tst_Menus::accessKeysChooseFromTheKeyboard() {
    QFETCH(QString, key);
    QFETCH(QString, dialog);
    m_prompt->queueFile(QString());
    Drive::PressKeys(m_window.get(), QKeySequence(Qt::ALT | Qt::Key_F));
    auto* file = Child<QMenu>(m_window.get(), "mnuFile");
    QTRY_VERIFY(file->isVisible());
    QTest::keyClick(file, key.toLower().at(0).toLatin1());
    QTRY_COMPARE(m_prompt->fileRequests.size(), 1);
    QVERIFY(!file->isVisible());
    QCOMPARE(m_prompt->fileRequests.first().filter.section(QLatin1Char('|'), 0, 0), dialog);
}

void tst_Menus::toolbarButtons() {
    struct Button {
        const char* sKey;
        const char* sTip;
    };
    const Button expected[] = {
        {"New", "Create new CV project"},
        {"Open", "Open existing CV project"},
        {"Save", "Save CV project"},
        {"Separator1", nullptr},
        {"Cut", "Cut text"},
        {"Copy", "Copy text"},
        {"Paste", "Paste text"},
        {"Separator2", nullptr},
        {"ExportWeb", "Export as Web page"},
        {"ExportNotepad", "Export as plain text"},
        {"ExportWord", "Export as Word document"},
        {"Separator3", nullptr},
        {"Print", "Print CV"},
        {"Help", "Help"},
    };
    QToolBar* bar = Child<QToolBar>(m_window.get(), "tlbMain");
    const QList<QAction*> actions = bar->actions();
    // The described buttons in their order; an export added beside them does not disturb it.
    int nAt = 0;
    for (const Button& button : expected) {
        while (nAt < actions.size() && actions[nAt]->objectName() != QLatin1String(button.sKey))
            ++nAt;
        QVERIFY2(nAt < actions.size(), button.sKey);
        QAction* action = actions[nAt];
        if (!button.sTip) {
            QVERIFY(action->isSeparator());
            continue;
        }
        QCOMPARE(action->toolTip(), QLatin1String(button.sTip));
        // Drawn for both sizes the toolbar uses, so neither is blown up from the other.
        const QList<QSize> sizes = action->icon().availableSizes();
        QVERIFY2(sizes.contains(QSize(16, 16)) && sizes.contains(QSize(24, 24)), button.sKey);
        QVERIFY(qobject_cast<QToolButton*>(bar->widgetForAction(action)));
    }
    QCOMPARE(actions.first()->objectName(), QStringLiteral("New"));
    QCOMPARE(actions[actions.size() - 2]->objectName(), QStringLiteral("Help"));
    // The last item only reserves space, for the lists.
    QVERIFY(qobject_cast<QWidgetAction*>(actions.last()));
}

void tst_Menus::toolbarHoldsTheStyleAndFontLists() {
    QToolBar* bar = Child<QToolBar>(m_window.get(), "tlbMain");
    auto* styles = Child<QComboBox>(bar, "cmbStyles");
    auto* fonts = Child<QComboBox>(bar, "cmbFonts");
    QLabel* styleLabel = Child<QLabel>(bar, "txtStyleLabel");
    QLabel* fontLabel = Child<QLabel>(bar, "txtFontLabel");
    QVERIFY(styles && fonts && styleLabel && fontLabel);
    QCOMPARE(styleLabel->text(), QStringLiteral("Style:"));
    QCOMPARE(fontLabel->text(), QStringLiteral("Font:"));
    QCOMPARE(styles->toolTip(), QStringLiteral("Change layout style"));
    QCOMPARE(fonts->toolTip(), QStringLiteral("Change font of whole document"));
    QCOMPARE(styleLabel->buddy(), styles);
    QCOMPARE(fontLabel->buddy(), fonts);
    // "Style:", its list, "Font:", its list, from left to right.
    const auto left = [&](QWidget* widget) { return widget->mapTo(bar, QPoint(0, 0)).x(); };
    QVERIFY(left(styleLabel) < left(styles));
    QVERIFY(left(styles) < left(fontLabel));
    QVERIFY(left(fontLabel) < left(fonts));
    QVERIFY(styles->isVisible() && fonts->isVisible());
}

void tst_Menus::toolbarKeysCompareExactly() {
    Drive::TypeInto(m_window.get(), QStringLiteral("txtPersonal_0"), QStringLiteral("Anna"));
    QAction lowercase(QStringLiteral("new"));
    lowercase.setObjectName(QStringLiteral("new"));
    m_window->tlbMain_ButtonClick(&lowercase);
    m_window->tlbMain_ButtonClick(Drive::ToolbarAction(m_window.get(), "Separator1"));
    // A New would have asked to save the changes.
    QCOMPARE(m_prompt->texts(), QStringList());
    QCOMPARE(BoxText(m_window.get(), "txtPersonal_0"), QStringLiteral("Anna"));
}

void tst_Menus::clipboardOnASectionBox_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("field"); // where the box's text goes in the document
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("via");
    QTest::addColumn<QString>("text");      // the box afterwards
    QTest::addColumn<QString>("clipboard"); // afterwards
    QTest::addColumn<bool>("changed");
    // Before each row: the box holds "Hello World" with "World" selected; the clipboard holds
    // "Earth".
    for (const char* via : {"keys", "menu", "menu from the keyboard", "toolbar"}) {
        const QString sVia = QLatin1String(via);
        QTest::addRow("name box, cut (%s)", via)
            << "txtPersonal_0" << 0 << "name" << 0 << sVia << "Hello "
            << "World" << true;
        QTest::addRow("name box, copy (%s)", via)
            << "txtPersonal_0" << 0 << "name" << 1 << sVia << "Hello World"
            << "World" << false;
        QTest::addRow("name box, paste over the selection (%s)", via)
            << "txtPersonal_0" << 0 << "name" << 2 << sVia << "Hello Earth"
            << "Earth" << true;
    }
    QTest::newRow("objective box, cut (menu)") << "txtObj" << 2 << "objective" << 0 << "menu"
                                               << "Hello "
                                               << "World" << true;
    QTest::newRow("objective box, copy (menu from the keyboard)")
        << "txtObj" << 2 << "objective" << 1 << "menu from the keyboard"
        << "Hello World"
        << "World" << false;
    QTest::newRow("objective box, paste (toolbar)")
        << "txtObj" << 2 << "objective" << 2 << "toolbar"
        << "Hello Earth"
        << "Earth" << true;
}

CTextBox* tst_Menus::SavedBoxWithText(const QString& box, int tab) {
    Tabs()->setCurrentIndex(tab);
    Drive::TypeInto(m_window.get(), box, QStringLiteral("Hello World"));
    // The typing counted as a change; the row starts from a saved state.
    m_prompt->queueFile(m_home->path() + QStringLiteral("/clip.cvp"));
    Drive::ChooseMenu(m_window.get(), QStringLiteral("mnuSaveCVProjectAs"));
    if (m_window->IsChanged())
        return nullptr;
    return CTextBox::Wrap(Child<QWidget>(m_window.get(), box));
}

void tst_Menus::clipboardOnASectionBox() {
    QFETCH(QString, box);
    QFETCH(int, tab);
    QFETCH(QString, field);
    QFETCH(int, action);
    QFETCH(QString, via);
    QFETCH(QString, text);
    QFETCH(QString, clipboard);
    QFETCH(bool, changed);
    CTextBox* pBox = SavedBoxWithText(box, tab);
    QVERIFY(pBox);
    pBox->setSelStart(6);
    pBox->setSelLength(5);
    QGuiApplication::clipboard()->setText(QStringLiteral("Earth"));

    Clipboard(action, via);

    QCOMPARE(pBox->text(), text);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
    QCOMPARE(m_window->IsChanged(), changed);
    QCOMPARE(m_window->Document()->GetNodeText(field, 0), text);
    QCOMPARE(m_window->focusWidget(), pBox->widget());
}

void tst_Menus::clipboardWithNothingSelected_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("via");
    for (const char* via : {"keys", "menu", "menu from the keyboard", "toolbar"}) {
        QTest::addRow("name box, cut (%s)", via) << "txtPersonal_0" << 0 << 0 << via;
        QTest::addRow("name box, copy (%s)", via) << "txtPersonal_0" << 0 << 1 << via;
    }
    QTest::newRow("objective box, cut (toolbar)") << "txtObj" << 2 << 0 << "toolbar";
    QTest::newRow("objective box, copy (menu)") << "txtObj" << 2 << 1 << "menu";
}

void tst_Menus::clipboardWithNothingSelected() {
    QFETCH(QString, box);
    QFETCH(int, tab);
    QFETCH(int, action);
    QFETCH(QString, via);
    CTextBox* pBox = SavedBoxWithText(box, tab);
    QVERIFY(pBox);
    // Only the caret, in the middle of the text.
    pBox->setSelStart(6);
    pBox->setSelLength(0);
    QGuiApplication::clipboard()->setText(QStringLiteral("Earth"));

    Clipboard(action, via);

    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Earth"));
    QCOMPARE(pBox->text(), QStringLiteral("Hello World"));
    QVERIFY(!m_window->IsChanged());
    QCOMPARE(m_window->focusWidget(), pBox->widget());
}

void tst_Menus::clipboardDoesNothingOnTheStyleList_data() {
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("via");
    // The row name is built as a string: GCC's -O3 format check cannot see that via is never null.
    for (const QString& via :
         {QStringLiteral("keys"), QStringLiteral("menu"), QStringLiteral("toolbar")})
        for (int nAction : {0, 1, 2})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(via).arg(nAction)))
                << nAction << via;
}

void tst_Menus::clipboardDoesNothingOnTheStyleList() {
    QFETCH(int, action);
    QFETCH(QString, via);
    Drive::TypeInto(m_window.get(), QStringLiteral("txtPersonal_0"), QStringLiteral("Anna"));
    CTextBox::Wrap(Child<QWidget>(m_window.get(), "txtPersonal_0"))->selectAll();
    m_prompt->queueFile(m_home->path() + QStringLiteral("/list.cvp"));
    Drive::ChooseMenu(m_window.get(), QStringLiteral("mnuSaveCVProjectAs"));
    auto* styles = Child<QComboBox>(m_window.get(), "cmbStyles");
    styles->setFocus();
    QCOMPARE(m_window->focusWidget(), styles);
    QGuiApplication::clipboard()->setText(QStringLiteral("keep"));

    Clipboard(action, via);

    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("keep"));
    QCOMPARE(BoxText(m_window.get(), "txtPersonal_0"), QStringLiteral("Anna"));
    QVERIFY(!m_window->IsChanged());
}

void tst_Menus::choosingATab_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("focus");
    QTest::newRow("Name, DOB, Address: the name box") << 0 << "txtPersonal_0";
    QTest::newRow("Contact Details: the home phone box") << 1 << "txtPersonal_6";
    QTest::newRow("Objective") << 2 << "txtObj";
    QTest::newRow("Education: its first box") << 3 << "txtEdu_0";
    QTest::newRow("Employment: its first box") << 4 << "txtEmp_0";
    QTest::newRow("Skills") << 5 << "txtSkill";
    QTest::newRow("Interests") << 6 << "txtInt";
    QTest::newRow("Referees: its first box") << 7 << "txtRef_0";
    QTest::newRow("References") << 8 << "txtRfence";
    QTest::newRow("Preview: the style list") << 9 << "cmbStyles";
}

void tst_Menus::choosingATab() {
    QFETCH(int, tab);
    QFETCH(QString, focus);
    // Start from another tab, so the choice is a change.
    ClickTab(tab == 5 ? 4 : 5);
    ClickTab(tab);
    QCOMPARE(Tabs()->currentIndex(), tab);
    QWidget* expected = Child<QWidget>(m_window.get(), focus);
    QCOMPARE(m_window->focusWidget(), expected);
    QVERIFY(expected->hasFocus());
    const bool bPreview = tab == 9;
    QCOMPARE(ExportEnabled("ExportWeb"), bPreview);
    QCOMPARE(ExportEnabled("ExportNotepad"), bPreview);
    QCOMPARE(ExportEnabled("ExportWord"), bPreview && m_window->WordInstalled());
}

void tst_Menus::exportButtonsFollowThePreviewTab() {
    // At the start, on tab 0, no export is offered.
    QCOMPARE(Tabs()->currentIndex(), 0);
    QVERIFY(!ExportEnabled("ExportWeb"));
    QVERIFY(!ExportEnabled("ExportNotepad"));
    QVERIFY(!ExportEnabled("ExportWord"));
    ClickTab(9);
    QVERIFY(ExportEnabled("ExportWeb"));
    ClickTab(3);
    QVERIFY(!ExportEnabled("ExportWeb"));
    QVERIFY(!ExportEnabled("ExportNotepad"));
    // Every other button and entry stays enabled throughout.
    for (QAction* action : Child<QToolBar>(m_window.get(), "tlbMain")->actions())
        if (!action->objectName().startsWith(QLatin1String("Export")))
            QVERIFY2(action->isEnabled(), qPrintable(action->objectName()));
}

void tst_Menus::enableTbButtonTakesTheFirstExactKey() {
    m_window->EnableTbButton(QStringLiteral("exportweb"), true);
    QVERIFY(!ExportEnabled("ExportWeb"));
    m_window->EnableTbButton(QStringLiteral("ExportWord"), true);
    QVERIFY(ExportEnabled("ExportWord"));
    m_window->EnableTbButton(QStringLiteral("NoSuchKey"), false);
    QVERIFY(Drive::ToolbarAction(m_window.get(), "New")->isEnabled());
}

QTEST_MAIN(tst_Menus)
#include "tst_menus.moc"
