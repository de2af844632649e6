// The project's history of changes to the document: typing in a box, adding and removing an
// entry, each as an undoable step. No widgets: the window shows where a step took effect.
#pragma once

#include "document/CVSections.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUndoStack>

class CCVDOM;

class CvHistory : public QObject {
    Q_OBJECT
public:
    // Typing in one box merges into one step until EndTyping or this long without a key.
    static constexpr qint64 kTypingPauseMs = 1000;

    explicit CvHistory(QObject* parent = nullptr);

    // A new or opened document: an empty history whose start is the saved state.
    void Reset(CCVDOM* doc);
    // The steps are recorded after the change was made to the document.
    // Box nBox of entry nEntry of the section went from sBefore to sAfter.
    void RecordTyping(CVSections::Id id, int nEntry, int nBox, const QString& sBefore,
                      const QString& sAfter);
    // Whether typing in the box now goes on the last step: its text before is not needed then.
    bool ContinuesTyping(CVSections::Id id, int nEntry, int nBox) const;
    // An entry was appended to the list section (it is entry nEntry now).
    void RecordAdd(CVSections::Id id, int nEntry);
    // The section's last entry, nEntry, held texts (by box) and was removed.
    void RecordRemove(CVSections::Id id, int nEntry, const QStringList& texts);
    // The next keystroke starts a step of its own (the focus left the box).
    void EndTyping();

    // The entry's texts by box index, as RecordRemove wants them.
    static QStringList EntryTexts(const CCVDOM& doc, CVSections::Id id, int nEntry);
    // "Education Set", "Referees Set": what Add and Remove name.
    static QString EntryName(CVSections::Id id);

    QUndoStack& Stack() { return m_stack; }
    void MarkSaved() { m_stack.setClean(); }
    // No step of the history is the saved state (a recovered project).
    void MarkUnsaved() { m_stack.resetClean(); }
    bool IsAtSaved() const { return m_stack.isClean(); }

signals:
    // A step was undone or redone: the window shows the section's entry nEntry (box nBox, or -1
    // for a whole entry) and refreshes the section's boxes and buttons.
    void applied(CVSections::Id id, int nEntry, int nBox);

private:
    friend class TypingStep;
    friend class EntryStep;
    void Applied(CVSections::Id id, int nEntry, int nBox);

    QUndoStack m_stack;
    QPointer<CCVDOM> m_oDoc;
    quint64 m_nTypingRun = 0; // raised by EndTyping: steps of different runs never merge
    bool m_bApplying = false;
};
