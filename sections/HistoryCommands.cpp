// The Edit menu's Undo and Redo over the project's history: each takes one step, and their
// captions name the step they would take.
#include "sections/HistoryCommands.h"

#include "document/CvHistory.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QWidget>

HistoryCommands::HistoryCommands(CvHistory& history, QAction* undo, QAction* redo, QObject* parent)
    : QObject(parent), m_history(history), m_undo(undo), m_redo(redo) {
    connect(&m_history.Stack(), &QUndoStack::indexChanged, this, &HistoryCommands::UpdateCaptions);
    connect(qApp, &QApplication::focusChanged, this, [this] { m_history.EndTyping(); });
}

bool HistoryCommands::Undo() {
    m_history.EndTyping();
    if (!m_history.Stack().canUndo())
        return false;
    m_history.Stack().undo();
    return true;
}

bool HistoryCommands::Redo() {
    m_history.EndTyping();
    if (!m_history.Stack().canRedo())
        return false;
    m_history.Stack().redo();
    return true;
}

void HistoryCommands::UpdateCaptions() {
    // The entries stay available, as every entry of the menus does; with nothing to undo they
    // do nothing.
    const QString sUndo = m_history.Stack().undoText();
    const QString sRedo = m_history.Stack().redoText();
    m_undo->setText(sUndo.isEmpty() ? QCoreApplication::translate("frmMain", "&Undo")
                                    : QCoreApplication::translate("frmMain", "&Undo ") + sUndo);
    m_redo->setText(sRedo.isEmpty() ? QCoreApplication::translate("frmMain", "&Redo")
                                    : QCoreApplication::translate("frmMain", "&Redo ") + sRedo);
}
