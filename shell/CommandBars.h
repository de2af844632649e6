// The window's menu bar and toolbar, built from one table of commands (name, caption, shortcut).
#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QComboBox;
class QMainWindow;
class QMenu;
class QToolBar;
class QWidget;

class CommandBars : public QObject {
    Q_OBJECT
public:
    // What each command does, by the object name of its menu item or toolbar button
    // ("mnuOpenCVProject", "ExportWeb"); an item without one is connected by its owner.
    using Slots = QHash<QString, std::function<void()>>;

    // Builds the menus and the toolbar into window; the lists' design widths grow by dScaleX,
    // the layout's horizontal scale.
    CommandBars(QMainWindow* window, const Slots& commands, double dScaleX);

    // A menu item by its object name; null for none.
    QAction* Item(const QString& sName) const;
    QMenu* RecentFilesMenu() const { return m_recentFiles; }
    QToolBar* ToolBar() const { return m_toolBar; }
    QComboBox* Styles() const { return m_styles; }
    QComboBox* Fonts() const { return m_fonts; }
    QComboBox* Accents() const { return m_accents; }
    QComboBox* Languages() const { return m_languages; }

    // Presses one of this toolbar's own buttons; any other action is left alone.
    void PressButton(QAction* button) const;
    // The toolbar button whose key (object name) is sKey, exactly.
    void EnableButton(const QString& sKey, bool bEnabled) const;
    // The item is off for the rest of the run, its tool tip saying why.
    void DisableItem(const QString& sName, const QString& sWhy) const;
    // The text boxes under client keep their selection while a menu opened from the keyboard
    // has the focus.
    void KeepSelections(QWidget* client);

private:
    void BuildMenus(const Slots& commands);
    void BuildToolBar(const Slots& commands);
    void BuildLists(double dScaleX);

    QMainWindow* m_window;
    QMenu* m_recentFiles = nullptr;
    QToolBar* m_toolBar = nullptr;
    QComboBox *m_styles = nullptr, *m_fonts = nullptr;
    QComboBox *m_accents = nullptr, *m_languages = nullptr;
};
