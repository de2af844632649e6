// The main window's commands: the menu bar, the toolbar with the style and font lists, the tabs.
#include "shell/frmMain.h"

#include "platform/ErrorHandling.h"
#include "platform/UiLanguage.h"
#include "platform/gui/Twips.h"
#include "preview/WebEngine.h"
#include "sections/CTextBox.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTextCursor>
#include <QToolBar>

namespace {
const char* const kModule = "frmMain";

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

QAction* MenuItem(QMenu* menu, const char* sName, const QString& sCaption,
                  const QKeySequence& shortcut = QKeySequence()) {
    QAction* action = menu->addAction(sCaption);
    action->setObjectName(QLatin1String(sName));
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    return action;
}

void MenuSeparator(QMenu* menu, const char* sName) {
    menu->addSeparator()->setObjectName(QLatin1String(sName));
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

void frmMain::BuildCommandBars() {
    BuildMenus();
    BuildToolBar();
    if (m_pClient) {
        auto* keeper = new CMenuBarSelection(this);
        const QList<QWidget*> controls = m_pClient->findChildren<QWidget*>();
        for (QWidget* control : controls)
            if (qobject_cast<QLineEdit*>(control) || qobject_cast<QPlainTextEdit*>(control))
                control->installEventFilter(keeper);
    }
    connect(sstEditPages, &QTabWidget::currentChanged, this, [this](int nIndex) {
        const int nPrevious = m_nShownTab;
        m_nShownTab = nIndex;
        sstEditPages_Click(qint16(nPrevious));
    });
}

void frmMain::BuildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("mnuMain"));

    // Open comes before New, Save As before Save, as the users of the program know them. Every
    // entry has an access key of its own within its menu.
    mnuFile = bar->addMenu(frmMain::tr("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    connect(MenuItem(mnuFile, "mnuOpenCVProject", frmMain::tr("&Open CV Project..."),
                     QKeySequence(Qt::CTRL | Qt::Key_O)),
            &QAction::triggered, this, &frmMain::mnuOpenCVProject_Click);
    connect(MenuItem(mnuFile, "mnuNewCVProject", frmMain::tr("&New CV Project..."),
                     QKeySequence(Qt::CTRL | Qt::Key_N)),
            &QAction::triggered, this, &frmMain::mnuNewCVProject_Click);
    MenuSeparator(mnuFile, "Separator2");
    connect(MenuItem(mnuFile, "mnuSaveCVProjectAs", frmMain::tr("Sav&e CV Project As..."),
                     QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)),
            &QAction::triggered, this, &frmMain::mnuSaveCVProjectAs_Click);
    connect(MenuItem(mnuFile, "mnuSaveCVProject", frmMain::tr("Sa&ve CV Project"),
                     QKeySequence(Qt::CTRL | Qt::Key_S)),
            &QAction::triggered, this, &frmMain::mnuSaveCVProject_Click);
    MenuSeparator(mnuFile, "SeparatorJson");
    connect(MenuItem(mnuFile, "mnuImportJsonResume", frmMain::tr("&Import JSON Resume...")),
            &QAction::triggered, this, &frmMain::ImportJsonResumeRequested);
    connect(MenuItem(mnuFile, "mnuExportJsonResume", frmMain::tr("Export &JSON Resume...")),
            &QAction::triggered, this, &frmMain::ExportJsonResumeRequested);
    MenuSeparator(mnuFile, "Separator20");
    mnuRecentFiles = mnuFile->addMenu(frmMain::tr("&Recent Files"));
    mnuRecentFiles->setObjectName(QStringLiteral("mnuRecentFiles"));
    QAction* first = MenuItem(mnuRecentFiles, "mnuMRU_0", frmMain::tr("Empty"));
    // Entry 0 shows "Empty" until the first recent file; the list adds entries 1 to 3.
    m_recentFiles.Attach(mnuRecentFiles, first);
    connect(&m_recentFiles, &RecentFiles::chosen, this, &frmMain::mnuMRU_Click);
    MenuSeparator(mnuFile, "Separator3");
    connect(
        MenuItem(mnuFile, "mnuPrint", frmMain::tr("&Print..."), QKeySequence(Qt::CTRL | Qt::Key_P)),
        &QAction::triggered, this, &frmMain::mnuPrint_Click);
    connect(MenuItem(mnuFile, "mnuPrintSetUp", frmMain::tr("Print Set&up...")), &QAction::triggered,
            this, &frmMain::mnuPrintSetUp_Click);
    mnuPrintPreview = MenuItem(mnuFile, "mnuPrintPreview", frmMain::tr("Print Previe&w..."),
                               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    connect(mnuPrintPreview, &QAction::triggered, this, &frmMain::PrintPreviewRequested);
    // The pages are made by the web engine: without its plugin the item says why it is off.
    if (const QString sWhy = WebUnavailableReason(); !sWhy.isEmpty()) {
        mnuPrintPreview->setEnabled(false);
        mnuPrintPreview->setToolTip(sWhy);
    }
    mnuFile->setToolTipsVisible(true);
    MenuSeparator(mnuFile, "Separator4");
    // Ctrl+W closes the window, which for this one-window program is Exit.
    QAction* exit = MenuItem(mnuFile, "mnuExit", frmMain::tr("E&xit"));
    exit->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Q), QKeySequence(Qt::CTRL | Qt::Key_W)});
    connect(exit, &QAction::triggered, this, &frmMain::mnuExit_Click);

    mnEdit = bar->addMenu(frmMain::tr("&Edit"));
    mnEdit->setObjectName(QStringLiteral("mnEdit"));
    // Undo and Redo act on the history (shell/frmMain_History.cpp), which names each step.
    mnUndo = MenuItem(mnEdit, "mnUndo", frmMain::tr("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    mnRedo = MenuItem(mnEdit, "mnRedo", frmMain::tr("&Redo"));
    mnRedo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    MenuSeparator(mnEdit, "Separator5");
    connect(MenuItem(mnEdit, "mnCut", frmMain::tr("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X)),
            &QAction::triggered, this, &frmMain::mnCut_Click);
    connect(MenuItem(mnEdit, "mnCopy", frmMain::tr("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C)),
            &QAction::triggered, this, &frmMain::mnCopy_Click);
    connect(MenuItem(mnEdit, "mnPaste", frmMain::tr("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V)),
            &QAction::triggered, this, &frmMain::mnPaste_Click);
    connect(MenuItem(mnEdit, "mnPreferences", frmMain::tr("Pre&ferences...")), &QAction::triggered,
            this, &frmMain::mnPreferences_Click);

    mnuHelp = bar->addMenu(frmMain::tr("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    connect(MenuItem(mnuHelp, "mnuHelpContents", frmMain::tr("Quillo CV - Resume &Help"),
                     QKeySequence(Qt::Key_F1)),
            &QAction::triggered, this, &frmMain::mnuHelpContents_Click);
    connect(MenuItem(mnuHelp, "mnuContactUs", frmMain::tr("Contact &us...")), &QAction::triggered,
            this, &frmMain::mnuContactUs_Click);
    connect(MenuItem(mnuHelp, "mnuHelpAbout", frmMain::tr("&About Quillo CV - Resume...")),
            &QAction::triggered, this, &frmMain::mnuHelpAbout_Click);
    // The help pages are in English only: a translated window says so, in a line of its own.
    if (!InstalledUiLanguage().isEmpty()) {
        MenuSeparator(mnuHelp, "SeparatorHelpLanguage");
        MenuItem(mnuHelp, "mnuHelpLanguage", tr("Help pages are in English"))->setEnabled(false);
    }
}

void frmMain::BuildToolBar() {
    tlbMain = new QToolBar(this);
    tlbMain->setObjectName(QStringLiteral("tlbMain"));
    tlbMain->setMovable(false);
    tlbMain->setFloatable(false);
    tlbMain->setIconSize(QSize(16, 16));
    tlbMain->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The toolbar is part of the window's design: it cannot be hidden from a context menu.
    tlbMain->setContextMenuPolicy(Qt::PreventContextMenu);
    tlbMain->toggleViewAction()->setVisible(false);
    addToolBar(Qt::TopToolBarArea, tlbMain);

    // A button with a twin in the menus triggers the twin's action; the export buttons have
    // none and call their command.
    struct Button {
        const char* sKey;
        const char* sTip;
        const char* sIcon;
        const char* sMenuItem;
        void (frmMain::*command)();
    };
    static const Button buttons[] = {
        {"New", QT_TRANSLATE_NOOP("frmMain", "Create new CV project"), "new", "mnuNewCVProject",
         nullptr},
        {"Open", QT_TRANSLATE_NOOP("frmMain", "Open existing CV project"), "open",
         "mnuOpenCVProject", nullptr},
        {"Save", QT_TRANSLATE_NOOP("frmMain", "Save CV project"), "save", "mnuSaveCVProject",
         nullptr},
        {"Separator1", nullptr, nullptr, nullptr, nullptr},
        {"Cut", QT_TRANSLATE_NOOP("frmMain", "Cut text"), "cut", "mnCut", nullptr},
        {"Copy", QT_TRANSLATE_NOOP("frmMain", "Copy text"), "copy", "mnCopy", nullptr},
        {"Paste", QT_TRANSLATE_NOOP("frmMain", "Paste text"), "paste", "mnPaste", nullptr},
        {"Separator2", nullptr, nullptr, nullptr, nullptr},
        {"ExportWeb", QT_TRANSLATE_NOOP("frmMain", "Export as Web page"), "exportweb", nullptr,
         &frmMain::WebExportRequested},
        {"ExportNotepad", QT_TRANSLATE_NOOP("frmMain", "Export as plain text"), "exportnotepad",
         nullptr, &frmMain::NotepadExportRequested},
        {"ExportWord", QT_TRANSLATE_NOOP("frmMain", "Export as Word document"), "exportword",
         nullptr, &frmMain::WordExportRequested},
        {"ExportPDF", QT_TRANSLATE_NOOP("frmMain", "Export as PDF"), "exportpdf", nullptr,
         &frmMain::PdfExportRequested},
        {"Separator3", nullptr, nullptr, nullptr, nullptr},
        {"Print", QT_TRANSLATE_NOOP("frmMain", "Print CV"), "print", "mnuPrint", nullptr},
        {"Help", QT_TRANSLATE_NOOP("frmMain", "Help"), "help", "mnuHelpContents", nullptr},
    };
    for (const Button& button : buttons) {
        if (!button.sTip) {
            tlbMain->addSeparator()->setObjectName(QLatin1String(button.sKey));
            continue;
        }
        const QString sTip = tr(button.sTip);
        QAction* action = tlbMain->addAction(ToolbarIcon(QLatin1String(button.sIcon)), sTip);
        action->setObjectName(QLatin1String(button.sKey));
        action->setToolTip(sTip);
        if (button.command)
            connect(action, &QAction::triggered, this, button.command);
        else if (auto* twin = menuBar()->findChild<QAction*>(QLatin1String(button.sMenuItem)))
            connect(action, &QAction::triggered, twin, &QAction::trigger);
    }

    // The placeholder: its space holds the style and font lists with their captions.
    auto* holder = new QWidget(tlbMain);
    holder->setObjectName(QStringLiteral("tlbPlaceholder"));
    // The lists' design widths are in twips for the design face; they grow with the layout's
    // scale, as the pages do, so that the longest name still fits its list.
    const auto width = [this](double twips) { return Twips::ToPixelsX(twips * m_scale.x); };
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(width(30), 0, 0, 0);
    row->setSpacing(0);
    txtStyleLabel = new QLabel(frmMain::tr("Style:"), holder);
    txtStyleLabel->setObjectName(QStringLiteral("txtStyleLabel"));
    cmbStyles = new QComboBox(holder);
    cmbStyles->setObjectName(QStringLiteral("cmbStyles"));
    cmbStyles->setToolTip(frmMain::tr("Change layout style"));
    cmbStyles->setAccessibleName(frmMain::tr("Style"));
    cmbStyles->setFixedWidth(width(1200));
    txtStyleLabel->setBuddy(cmbStyles);
    // The accent colour belongs to the style: shown beside it for a style that has one.
    cmbAccents = new QComboBox(holder);
    cmbAccents->setObjectName(QStringLiteral("cmbAccents"));
    cmbAccents->setToolTip(frmMain::tr("Change accent colour"));
    cmbAccents->setAccessibleName(frmMain::tr("Accent colour"));
    cmbAccents->setVisible(false);
    cmbLanguages = new CodeFacedList(holder);
    cmbLanguages->setObjectName(QStringLiteral("cmbLanguages"));
    cmbLanguages->setToolTip(frmMain::tr("Change the language of the CV's headings"));
    cmbLanguages->setAccessibleName(frmMain::tr("CV language"));
    cmbLanguages->setMinimumWidth(width(450));
    txtFontLabel = new QLabel(frmMain::tr("Font:"), holder);
    txtFontLabel->setObjectName(QStringLiteral("txtFontLabel"));
    cmbFonts = new QComboBox(holder);
    cmbFonts->setObjectName(QStringLiteral("cmbFonts"));
    cmbFonts->setToolTip(frmMain::tr("Change font of whole document"));
    cmbFonts->setAccessibleName(frmMain::tr("Font"));
    cmbFonts->setFixedWidth(width(1815));
    txtFontLabel->setBuddy(cmbFonts);
    // The gaps of the design: 150 twips after "Style:", 420 before "Font:", 140 after it; the
    // language list beside the styles takes its room from the margin and the gap before "Font:",
    // so that the row still fits the window's width.
    row->addWidget(txtStyleLabel);
    row->addSpacing(width(150));
    row->addWidget(cmbStyles);
    row->addSpacing(width(60));
    row->addWidget(cmbAccents);
    row->addWidget(cmbLanguages);
    row->addSpacing(width(90));
    row->addWidget(txtFontLabel);
    row->addSpacing(width(140));
    row->addWidget(cmbFonts);
    row->addStretch(1);
    tlbMain->addWidget(holder);

    connect(cmbStyles, &QComboBox::currentIndexChanged, this, [this] { cmbStyles_Click(); });
    connect(cmbFonts, &QComboBox::currentIndexChanged, this, [this] { cmbFonts_Click(); });
    connect(cmbAccents, &QComboBox::currentIndexChanged, this, [this] { cmbAccents_Click(); });
    connect(cmbLanguages, &QComboBox::currentIndexChanged, this, [this] { cmbLanguages_Click(); });
}

// Each button is connected to its command; this presses one of this toolbar's own buttons.
void frmMain::tlbMain_ButtonClick(QAction* Button) {
    Guard(kModule, "tlbMain_ButtonClick", [&] {
        if (Button && tlbMain && tlbMain->actions().contains(Button))
            Button->trigger();
    });
}

void frmMain::CutCopyPaste(qint16 nAction) {
    Guard(kModule, "CutCopyPaste", [&] {
        QWidget* target = focusWidget();
        auto* line = qobject_cast<QLineEdit*>(target);
        auto* plain = qobject_cast<QPlainTextEdit*>(target);
        if ((!line && !plain) || nAction < 0 || nAction > 2)
            return;
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (!clipboard)
            QUILLO_RAISE(QStringLiteral("The clipboard cannot be opened"));
        // Replacing the selection goes through the box, so its change handler writes the new
        // text into the document.
        const auto replaceSelection = [&](const QString& sText) {
            if (line) {
                line->insert(sText);
            } else {
                QTextCursor cursor = plain->textCursor();
                cursor.insertText(sText);
                plain->setTextCursor(cursor);
            }
        };
        if (nAction == 2) {
            replaceSelection(clipboard->text());
            return;
        }
        const CTextBox* box = CTextBox::Wrap(target);
        const QString sSelected =
            box ? box->selText()
                : (line ? line->selectedText() : plain->textCursor().selectedText());
        // Nothing selected copies nothing: the clipboard keeps what it holds, as with Ctrl+C.
        if (sSelected.isEmpty())
            return;
        clipboard->setText(sSelected);
        if (nAction == 0)
            replaceSelection(QString());
    });
}

QWidget* frmMain::TabFocusControl(int nTab) const {
    if (nTab == sstEditPages->count() - 1)
        return cmbStyles;
    for (const CVSections::Section& section : CVSections::All()) {
        const int nPanel = nTab - section.nTab;
        if (nPanel < 0 || nPanel >= section.panels.size())
            continue;
        const CTextBox* box =
            m_sections[section.id].boxes.value(section.panels.at(nPanel).nFocusBox);
        return box ? box->widget() : nullptr;
    }
    return nullptr;
}

void frmMain::sstEditPages_Click(qint16) {
    Guard(kModule, "sstEditPages_Click", [&] {
        const int nTab = sstEditPages->currentIndex();
        if (nTab >= 0 && nTab <= 8) {
            SetCtrlFocus(TabFocusControl(nTab));
            SetCanExport(false);
        } else if (nTab == 9) {
            // Every visit of the Preview tab makes the preview anew from the document.
            CreatePreview();
            SetCtrlFocus(cmbStyles);
            SetCanExport(true);
        }
    });
}

void frmMain::SetFocusOnActiveTab() {
    Guard(kModule, "SetFocusOnActiveTab",
          [&] { sstEditPages_Click(qint16(sstEditPages->currentIndex())); });
}

void frmMain::SetCtrlFocus(QWidget* ctrl) {
    Guard(kModule, "SetCtrlFocus", [&] {
        // Its own visibility flag: a control on a page not yet shown still takes the focus.
        if (ctrl && !ctrl->isHidden() && ctrl->isEnabled())
            ctrl->setFocus(Qt::OtherFocusReason);
    });
}

void frmMain::EnableTbButton(const QString& sKey, bool bEnabled) {
    Guard(kModule, "EnableTbButton", [&] {
        if (!tlbMain)
            return;
        const QList<QAction*> actions = tlbMain->actions();
        for (QAction* action : actions) {
            if (action->objectName() == sKey) {
                action->setEnabled(bEnabled);
                return;
            }
        }
    });
}

void frmMain::mnuOpenCVProject_Click() {
    OpenRequested(QString());
}
void frmMain::mnuNewCVProject_Click() {
    NewRequested();
}
void frmMain::mnuSaveCVProjectAs_Click() {
    SaveFileAs();
}
void frmMain::mnuSaveCVProject_Click() {
    SaveRequested();
}
// Closing runs the close question and the unload.
void frmMain::mnuExit_Click() {
    close();
}
void frmMain::mnCut_Click() {
    CutCopyPaste(0);
}
void frmMain::mnCopy_Click() {
    CutCopyPaste(1);
}
void frmMain::mnPaste_Click() {
    CutCopyPaste(2);
}
