// The window's menu bar and toolbar, built from one table of commands (name, caption, shortcut).
#include "shell/CommandBars.h"

#include "platform/UiLanguage.h"
#include "platform/gui/Twips.h"
#include "preview/WebEngine.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTextCursor>
#include <QToolBar>
#include <algorithm>

namespace {
// The texts keep the window's translation context.
QString Tr(const char* sText) {
    return QCoreApplication::translate("frmMain", sText);
}

// One line of a menu: an item (with a caption), a separator (without), or the Recent Files
// submenu.
struct MenuLine {
    const char* sMenu;
    const char* sName;
    const char* sCaption;
    QList<QKeySequence> shortcuts;
};

// Open comes before New, Save As before Save, as the users of the program know them. Every
// entry has an access key of its own within its menu. Undo and Redo are connected by the history.
const QList<MenuLine>& MenuTable() {
    static const QList<MenuLine> table = {
        {"mnuFile",
         "mnuOpenCVProject",
         QT_TRANSLATE_NOOP("frmMain", "&Open CV Project..."),
         {QKeySequence(Qt::CTRL | Qt::Key_O)}},
        {"mnuFile",
         "mnuNewCVProject",
         QT_TRANSLATE_NOOP("frmMain", "&New CV Project..."),
         {QKeySequence(Qt::CTRL | Qt::Key_N)}},
        {"mnuFile", "Separator2", nullptr, {}},
        {"mnuFile",
         "mnuSaveCVProjectAs",
         QT_TRANSLATE_NOOP("frmMain", "Sav&e CV Project As..."),
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}},
        {"mnuFile",
         "mnuSaveCVProject",
         QT_TRANSLATE_NOOP("frmMain", "Sa&ve CV Project"),
         {QKeySequence(Qt::CTRL | Qt::Key_S)}},
        {"mnuFile", "SeparatorJson", nullptr, {}},
        {"mnuFile",
         "mnuImportJsonResume",
         QT_TRANSLATE_NOOP("frmMain", "&Import JSON Resume..."),
         {}},
        {"mnuFile",
         "mnuExportJsonResume",
         QT_TRANSLATE_NOOP("frmMain", "Export &JSON Resume..."),
         {}},
        {"mnuFile", "Separator20", nullptr, {}},
        {"mnuFile", "mnuRecentFiles", QT_TRANSLATE_NOOP("frmMain", "&Recent Files"), {}},
        {"mnuFile", "Separator3", nullptr, {}},
        {"mnuFile",
         "mnuPrint",
         QT_TRANSLATE_NOOP("frmMain", "&Print..."),
         {QKeySequence(Qt::CTRL | Qt::Key_P)}},
        {"mnuFile", "mnuPrintSetUp", QT_TRANSLATE_NOOP("frmMain", "Print Set&up..."), {}},
        {"mnuFile",
         "mnuPrintPreview",
         QT_TRANSLATE_NOOP("frmMain", "Print Previe&w..."),
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)}},
        {"mnuFile", "Separator4", nullptr, {}},
        // Ctrl+W closes the window, which for this one-window program is Exit.
        {"mnuFile",
         "mnuExit",
         QT_TRANSLATE_NOOP("frmMain", "E&xit"),
         {QKeySequence(Qt::CTRL | Qt::Key_Q), QKeySequence(Qt::CTRL | Qt::Key_W)}},
        {"mnEdit",
         "mnUndo",
         QT_TRANSLATE_NOOP("frmMain", "&Undo"),
         {QKeySequence(Qt::CTRL | Qt::Key_Z)}},
        {"mnEdit",
         "mnRedo",
         QT_TRANSLATE_NOOP("frmMain", "&Redo"),
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}},
        {"mnEdit", "Separator5", nullptr, {}},
        {"mnEdit",
         "mnCut",
         QT_TRANSLATE_NOOP("frmMain", "Cu&t"),
         {QKeySequence(Qt::CTRL | Qt::Key_X)}},
        {"mnEdit",
         "mnCopy",
         QT_TRANSLATE_NOOP("frmMain", "&Copy"),
         {QKeySequence(Qt::CTRL | Qt::Key_C)}},
        {"mnEdit",
         "mnPaste",
         QT_TRANSLATE_NOOP("frmMain", "&Paste"),
         {QKeySequence(Qt::CTRL | Qt::Key_V)}},
        {"mnEdit", "mnPreferences", QT_TRANSLATE_NOOP("frmMain", "Pre&ferences..."), {}},
        {"mnuHelp",
         "mnuHelpContents",
         QT_TRANSLATE_NOOP("frmMain", "Quillo CV - Resume &Help"),
         {QKeySequence(Qt::Key_F1)}},
        {"mnuHelp", "mnuContactUs", QT_TRANSLATE_NOOP("frmMain", "Contact &us..."), {}},
        {"mnuHelp",
         "mnuHelpAbout",
         QT_TRANSLATE_NOOP("frmMain", "&About Quillo CV - Resume..."),
         {}},
    };
    return table;
}

struct MenuTitle {
    const char* sName;
    const char* sCaption;
};
const MenuTitle kMenus[] = {{"mnuFile", QT_TRANSLATE_NOOP("frmMain", "&File")},
                            {"mnEdit", QT_TRANSLATE_NOOP("frmMain", "&Edit")},
                            {"mnuHelp", QT_TRANSLATE_NOOP("frmMain", "&Help")}};

// A toolbar button: one with a twin in the menus triggers the twin's action; the export buttons
// have none and run their own command. A button without a tip is a separator.
struct Button {
    const char* sKey;
    const char* sTip;
    const char* sIcon;
    const char* sMenuItem;
};
const Button kButtons[] = {
    {"New", QT_TRANSLATE_NOOP("frmMain", "Create new CV project"), "new", "mnuNewCVProject"},
    {"Open", QT_TRANSLATE_NOOP("frmMain", "Open existing CV project"), "open", "mnuOpenCVProject"},
    {"Save", QT_TRANSLATE_NOOP("frmMain", "Save CV project"), "save", "mnuSaveCVProject"},
    {"Separator1", nullptr, nullptr, nullptr},
    {"Cut", QT_TRANSLATE_NOOP("frmMain", "Cut text"), "cut", "mnCut"},
    {"Copy", QT_TRANSLATE_NOOP("frmMain", "Copy text"), "copy", "mnCopy"},
    {"Paste", QT_TRANSLATE_NOOP("frmMain", "Paste text"), "paste", "mnPaste"},
    {"Separator2", nullptr, nullptr, nullptr},
    {"ExportWeb", QT_TRANSLATE_NOOP("frmMain", "Export as Web page"), "exportweb", nullptr},
    {"ExportNotepad", QT_TRANSLATE_NOOP("frmMain", "Export as plain text"), "exportnotepad",
     nullptr},
    {"ExportWord", QT_TRANSLATE_NOOP("frmMain", "Export as Word document"), "exportword", nullptr},
    {"ExportPDF", QT_TRANSLATE_NOOP("frmMain", "Export as PDF"), "exportpdf", nullptr},
    {"Separator3", nullptr, nullptr, nullptr},
    {"Print", QT_TRANSLATE_NOOP("frmMain", "Print CV"), "print", "mnuPrint"},
    {"Help", QT_TRANSLATE_NOOP("frmMain", "Help"), "help", "mnuHelpContents"},
};

// A list whose closed face shows the chosen entry's code ("DE") and whose open list the entries'
// names: the tool bar has room for a short list beside the styles only.
class CodeFacedList : public QComboBox {
public:
    explicit CodeFacedList(QWidget* parent) : QComboBox(parent) {
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    // At least as wide as the style needs to show the widest code whole.
    QSize sizeHint() const override {
        QStyleOptionComboBox option;
        initStyleOption(&option);
        int nWidest = 0;
        for (int i = 0; i < count(); ++i)
            nWidest = std::max(nWidest,
                               fontMetrics().horizontalAdvance(itemData(i).toString().toUpper()));
        const QSize face = style()->sizeFromContents(QStyle::CT_ComboBox, &option,
                                                     QSize(nWidest, fontMetrics().height()), this);
        return QSize(std::max(face.width(), minimumWidth()), QComboBox::sizeHint().height());
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        option.currentText = currentData().toString().toUpper();
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    }
};

// A toolbar icon drawn twice, on a 16- and a 24-pixel grid, so both sizes stay sharp; larger
// sizes are rendered from the 24-pixel drawing rather than blown up.
QIcon ToolbarIcon(const QString& sName) {
    QIcon icon;
    const auto add = [&](const QString& sFile, int nSize) {
        QImageReader reader(sFile);
        reader.setScaledSize(QSize(nSize, nSize));
        const QImage image = reader.read();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    };
    const QString s16 = QStringLiteral(":/icons/%1-16.svg").arg(sName);
    const QString s24 = QStringLiteral(":/icons/%1-24.svg").arg(sName);
    add(s16, 16);
    add(s24, 24);
    add(s24, 32);
    add(s24, 48);
    return icon;
}

// A list of the toolbar with its object name, tool tip and the name a screen reader says.
QComboBox* NewList(QComboBox* list, const char* sName, const QString& sTip,
                   const QString& sSpokenName) {
    list->setObjectName(QLatin1String(sName));
    list->setToolTip(sTip);
    list->setAccessibleName(sSpokenName);
    return list;
}

// A menu opened from the keyboard (Alt+E) takes the focus from the text box, and the box drops
// its selection as it goes; it gets the selection back with the focus, so that Cut, Copy and
// Paste of that menu act on what the user had selected.
class CMenuBarSelection : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut) {
            if (static_cast<QFocusEvent*>(event)->reason() == Qt::MenuBarFocusReason)
                Keep(watched);
        } else if (event->type() == QEvent::FocusIn) {
            if (static_cast<QFocusEvent*>(event)->reason() == Qt::MenuBarFocusReason &&
                watched == m_pBox)
                Restore();
            m_pBox = nullptr;
        }
        return false;
    }

private:
    void Keep(QObject* watched) {
        m_pBox = nullptr;
        if (auto* line = qobject_cast<QLineEdit*>(watched)) {
            if (!line->hasSelectedText())
                return;
            m_nStart = line->selectionStart();
            m_nLength = line->selectionLength();
            m_bBackward = line->cursorPosition() == m_nStart;
            m_pBox = line;
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(watched)) {
            if (!plain->textCursor().hasSelection())
                return;
            m_cursor = plain->textCursor();
            m_pBox = plain;
        }
    }

    void Restore() {
        if (auto* line = qobject_cast<QLineEdit*>(m_pBox.data())) {
            if (m_bBackward)
                line->setSelection(m_nStart + m_nLength, -m_nLength);
            else
                line->setSelection(m_nStart, m_nLength);
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(m_pBox.data())) {
            plain->setTextCursor(m_cursor);
        }
    }

    QPointer<QWidget> m_pBox; // the box that lost its selection to the menu bar
    int m_nStart = 0;
    int m_nLength = 0;
    bool m_bBackward = false;
    QTextCursor m_cursor;
};
} // namespace

CommandBars::CommandBars(QMainWindow* window, const Slots& commands, double dScaleX)
    : QObject(window), m_window(window) {
    BuildMenus(commands);
    BuildToolBar(commands);
    BuildLists(dScaleX);
}

void CommandBars::BuildMenus(const Slots& commands) {
    QMenuBar* bar = m_window->menuBar();
    bar->setObjectName(QStringLiteral("mnuMain"));
    QHash<QString, QMenu*> menus;
    for (const MenuTitle& title : kMenus) {
        QMenu* menu = bar->addMenu(Tr(title.sCaption));
        menu->setObjectName(QLatin1String(title.sName));
        menus.insert(QLatin1String(title.sName), menu);
    }
    for (const MenuLine& line : MenuTable()) {
        QMenu* menu = menus.value(QLatin1String(line.sMenu));
        const QString sName = QLatin1String(line.sName);
        if (!line.sCaption) {
            menu->addSeparator()->setObjectName(sName);
        } else if (sName == QLatin1String("mnuRecentFiles")) {
            // Entry 0 shows "Empty" until the first recent file; the list adds entries 1 to 3.
            m_recentFiles = menu->addMenu(Tr(line.sCaption));
            m_recentFiles->setObjectName(sName);
            m_recentFiles->addAction(QCoreApplication::translate("frmMain", "Empty"))
                ->setObjectName(QStringLiteral("mnuMRU_0"));
        } else {
            QAction* action = menu->addAction(Tr(line.sCaption));
            action->setObjectName(sName);
            action->setShortcuts(line.shortcuts);
            if (const std::function<void()> run = commands.value(sName))
                connect(action, &QAction::triggered, this, run);
        }
    }
    // The pages are made by the web engine: without its plugin the item says why it is off.
    menus.value(QStringLiteral("mnuFile"))->setToolTipsVisible(true);
    // The help pages are in English only: a translated window says so, in a line of its own.
    if (!InstalledUiLanguage().isEmpty()) {
        QMenu* help = menus.value(QStringLiteral("mnuHelp"));
        help->addSeparator()->setObjectName(QStringLiteral("SeparatorHelpLanguage"));
        QAction* note =
            help->addAction(QCoreApplication::translate("frmMain", "Help pages are in English"));
        note->setObjectName(QStringLiteral("mnuHelpLanguage"));
        note->setEnabled(false);
    }
    if (const QString sWhy = WebUnavailableReason(); !sWhy.isEmpty())
        DisableItem(QStringLiteral("mnuPrintPreview"), sWhy);
}

void CommandBars::BuildToolBar(const Slots& commands) {
    m_toolBar = new QToolBar(m_window);
    m_toolBar->setObjectName(QStringLiteral("tlbMain"));
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setIconSize(QSize(16, 16));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The toolbar is part of the window's design: it cannot be hidden from a context menu.
    m_toolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    m_toolBar->toggleViewAction()->setVisible(false);
    m_window->addToolBar(Qt::TopToolBarArea, m_toolBar);

    for (const Button& button : kButtons) {
        if (!button.sTip) {
            m_toolBar->addSeparator()->setObjectName(QLatin1String(button.sKey));
            continue;
        }
        const QString sTip = Tr(button.sTip);
        QAction* action = m_toolBar->addAction(ToolbarIcon(QLatin1String(button.sIcon)), sTip);
        action->setObjectName(QLatin1String(button.sKey));
        action->setToolTip(sTip);
        if (!button.sMenuItem) {
            if (const std::function<void()> run = commands.value(QLatin1String(button.sKey)))
                connect(action, &QAction::triggered, this, run);
        } else if (QAction* twin = Item(QLatin1String(button.sMenuItem))) {
            connect(action, &QAction::triggered, twin, &QAction::trigger);
        }
    }
}

void CommandBars::BuildLists(double dScaleX) {
    // The placeholder: its space holds the style and font lists with their captions.
    auto* holder = new QWidget(m_toolBar);
    holder->setObjectName(QStringLiteral("tlbPlaceholder"));
    // The lists' design widths are in twips for the design face; they grow with the layout's
    // scale, as the pages do, so that the longest name still fits its list.
    const auto width = [dScaleX](double twips) { return Twips::ToPixelsX(twips * dScaleX); };
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(width(30), 0, 0, 0);
    row->setSpacing(0);
    auto* styleLabel = new QLabel(QCoreApplication::translate("frmMain", "Style:"), holder);
    styleLabel->setObjectName(QStringLiteral("txtStyleLabel"));
    m_styles = NewList(new QComboBox(holder), "cmbStyles",
                       QCoreApplication::translate("frmMain", "Change layout style"),
                       QCoreApplication::translate("frmMain", "Style"));
    m_styles->setFixedWidth(width(1200));
    styleLabel->setBuddy(m_styles);
    // The accent colour belongs to the style: shown beside it for a style that has one.
    m_accents = NewList(new QComboBox(holder), "cmbAccents",
                        QCoreApplication::translate("frmMain", "Change accent colour"),
                        QCoreApplication::translate("frmMain", "Accent colour"));
    m_accents->setVisible(false);
    m_languages =
        NewList(new CodeFacedList(holder), "cmbLanguages",
                QCoreApplication::translate("frmMain", "Change the language of the CV's headings"),
                QCoreApplication::translate("frmMain", "CV language"));
    m_languages->setMinimumWidth(width(450));
    auto* fontLabel = new QLabel(QCoreApplication::translate("frmMain", "Font:"), holder);
    fontLabel->setObjectName(QStringLiteral("txtFontLabel"));
    m_fonts = NewList(new QComboBox(holder), "cmbFonts",
                      QCoreApplication::translate("frmMain", "Change font of whole document"),
                      QCoreApplication::translate("frmMain", "Font"));
    m_fonts->setFixedWidth(width(1815));
    fontLabel->setBuddy(m_fonts);
    // The gaps of the design: 150 twips after "Style:", 420 before "Font:", 140 after it; the
    // language list beside the styles takes its room from the margin and the gap before "Font:",
    // so that the row still fits the window's width.
    row->addWidget(styleLabel);
    row->addSpacing(width(150));
    row->addWidget(m_styles);
    row->addSpacing(width(60));
    row->addWidget(m_accents);
    row->addWidget(m_languages);
    row->addSpacing(width(90));
    row->addWidget(fontLabel);
    row->addSpacing(width(140));
    row->addWidget(m_fonts);
    row->addStretch(1);
    m_toolBar->addWidget(holder);
}

QAction* CommandBars::Item(const QString& sName) const {
    return m_window->menuBar()->findChild<QAction*>(sName);
}

void CommandBars::PressButton(QAction* button) const {
    if (button && m_toolBar->actions().contains(button))
        button->trigger();
}

void CommandBars::EnableButton(const QString& sKey, bool bEnabled) const {
    const QList<QAction*> actions = m_toolBar->actions();
    for (QAction* action : actions) {
        if (action->objectName() == sKey) {
            action->setEnabled(bEnabled);
            return;
        }
    }
}

void CommandBars::DisableItem(const QString& sName, const QString& sWhy) const {
    if (QAction* item = Item(sName)) {
        item->setEnabled(false);
        item->setToolTip(sWhy);
    }
}

void CommandBars::KeepSelections(QWidget* client) {
    auto* keeper = new CMenuBarSelection(this);
    const QList<QWidget*> controls = client->findChildren<QWidget*>();
    for (QWidget* control : controls)
        if (qobject_cast<QLineEdit*>(control) || qobject_cast<QPlainTextEdit*>(control))
            control->installEventFilter(keeper);
}
