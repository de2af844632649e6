// Drives the real main window in tests as a user would: controls by object name, menu entries,
// toolbar buttons and keys.
#pragma once

#include "document/CCVDOM.h"
#include "sections/CTextBox.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>

namespace Drive {

template <class T> T* Child(const QWidget* window, const QString& sName) {
    T* child = window->findChild<T*>(sName);
    if (!child)
        qWarning("no control %s", qPrintable(sName));
    return child;
}

// A menu entry by its control name ("mnuSaveCVProject").
inline QAction* MenuAction(const frmMain* window, const QString& sName) {
    return Child<QAction>(window->menuBar(), sName);
}

// A toolbar button's action by its key ("Save").
inline QAction* ToolbarAction(const frmMain* window, const QString& sKey) {
    return Child<QAction>(Child<QToolBar>(window, QStringLiteral("tlbMain")), sKey);
}

inline void ChooseMenu(const frmMain* window, const QString& sName) {
    QAction* action = MenuAction(window, sName);
    if (action)
        action->trigger();
}

inline void ClickToolbar(const frmMain* window, const QString& sKey) {
    QToolBar* bar = Child<QToolBar>(window, QStringLiteral("tlbMain"));
    QAction* action = ToolbarAction(window, sKey);
    if (bar && action)
        QTest::mouseClick(bar->widgetForAction(action), Qt::LeftButton);
}

// Keys go to whatever holds the focus, as a user's would.
inline void PressKeys(frmMain* window, const QKeySequence& keys) {
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keySequence(target, keys);
}

// Clicks into the box, so the focus is there, and types.
inline void TypeInto(const frmMain* window, const QString& sName, const QString& sText) {
    QWidget* box = Child<QWidget>(window, sName);
    if (!box)
        return;
    box->setFocus();
    QTest::keyClicks(box, sText);
}

// The text a section box shows.
inline QString BoxText(const frmMain* window, const QString& sName) {
    const CTextBox* box = CTextBox::Wrap(Child<QWidget>(window, sName));
    return box ? box->text() : QStringLiteral("<no box %1>").arg(sName);
}

// A project file holding only a name, written the way the program writes one.
inline bool WriteProject(const QString& sPath, const QString& sName) {
    CCVDOM document;
    document.LoadTheXML(CCVDOM::EmptyTemplate());
    document.AddMultipleNodes(QStringLiteral("personal"), {QStringLiteral("name")});
    document.SetNodeText(sName, QStringLiteral("name"), 0);
    return QDir().mkpath(QFileInfo(sPath).path()) && document.SaveToFile(sPath);
}

} // namespace Drive
