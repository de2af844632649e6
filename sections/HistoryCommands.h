// The Edit menu's Undo and Redo over the project's history: each takes one step, and their
// captions name the step they would take.
#pragma once

#include <QObject>

class CvHistory;
class QAction;

class HistoryCommands : public QObject {
    Q_OBJECT
public:
    // The entries stay the caller's; the focus leaving a box ends its typing step.
    HistoryCommands(CvHistory& history, QAction* undo, QAction* redo, QObject* parent);

    // One step back or forward; false when there was none to take.
    bool Undo();
    bool Redo();

private:
    void UpdateCaptions();

    CvHistory& m_history;
    QAction* m_undo;
    QAction* m_redo;
};
