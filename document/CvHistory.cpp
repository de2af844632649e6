// The project's history of document changes.
#include "document/CvHistory.h"

#include "document/CCVDOM.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScopedValueRollback>
#include <QUndoCommand>

namespace {
// The texts of this file, in the user's language.
struct CvHistoryTexts {
    Q_DECLARE_TR_FUNCTIONS(CvHistory)
};
} // namespace

namespace {
constexpr int kTypingId = 1;

qint64 Now() {
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.elapsed();
}

// The field of box nBox as the document reads it.
QString FieldOf(CVSections::Id id, int nBox) {
    return CVSections::Of(id).FieldOf(nBox);
}

void SetText(CCVDOM* doc, CVSections::Id id, int nEntry, int nBox, const QString& sText) {
    if (doc)
        doc->SetNodeText(sText, CVSections::Of(id).sEntry, qint16(nEntry), FieldOf(id, nBox));
}

void AppendEntry(CCVDOM* doc, CVSections::Id id) {
    if (!doc)
        return;
    const CVSections::Section& section = CVSections::Of(id);
    if (section.isChildless())
        doc->AddNewChildlessSet(section.sContainer, section.sEntry);
    else
        doc->AddNewSet(section.sContainer, section.sEntry, section.created);
}

void RemoveLastEntry(CCVDOM* doc, CVSections::Id id) {
    if (!doc)
        return;
    const CVSections::Section& section = CVSections::Of(id);
    if (section.isChildless())
        doc->RemoveChildlessSet(section.sContainer, section.sEntry);
    else
        doc->RemoveSet(section.sContainer, section.sEntry, section.created);
}
} // namespace

// Typing in one box: the text before the first key and after the last one.
class TypingStep : public QUndoCommand {
public:
    TypingStep(CvHistory& history, CVSections::Id id, int nEntry, int nBox, QString sBefore,
               QString sAfter)
        : m_history(history), m_id(id), m_nEntry(nEntry), m_nBox(nBox),
          m_sBefore(std::move(sBefore)), m_sAfter(std::move(sAfter)), m_nRun(history.m_nTypingRun),
          m_nLastKey(Now()) {
        setText(CvHistoryTexts::tr("Typing"));
    }

    int id() const override { return kTypingId; }

    // Whether a key in box nBox at nNow, in typing run nRun, goes on this step.
    bool Takes(CVSections::Id id, int nEntry, int nBox, quint64 nRun, qint64 nNow) const {
        return id == m_id && nEntry == m_nEntry && nBox == m_nBox && nRun == m_nRun &&
               nNow - m_nLastKey <= CvHistory::kTypingPauseMs;
    }

    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = static_cast<const TypingStep*>(other);
        if (!Takes(next->m_id, next->m_nEntry, next->m_nBox, next->m_nRun, next->m_nLastKey))
            return false;
        m_sAfter = next->m_sAfter;
        m_nLastKey = next->m_nLastKey;
        return true;
    }

    void undo() override { Apply(m_sBefore); }

    void redo() override {
        // The first run is the typing itself, already in the document.
        if (m_bDone)
            Apply(m_sAfter);
        m_bDone = true;
    }

private:
    void Apply(const QString& sText) {
        SetText(m_history.m_oDoc, m_id, m_nEntry, m_nBox, sText);
        m_history.Applied(m_id, m_nEntry, m_nBox);
    }

    CvHistory& m_history;
    CVSections::Id m_id;
    int m_nEntry;
    int m_nBox;
    QString m_sBefore;
    QString m_sAfter;
    quint64 m_nRun;
    qint64 m_nLastKey;
    bool m_bDone = false;
};

// Adding or removing the last entry of a list section; a removed entry keeps its texts.
class EntryStep : public QUndoCommand {
public:
    EntryStep(CvHistory& history, CVSections::Id id, int nEntry, bool bAdded, QStringList texts)
        : m_history(history), m_id(id), m_nEntry(nEntry), m_bAdded(bAdded),
          m_texts(std::move(texts)) {
        setText((bAdded ? CvHistoryTexts::tr("Add %1") : CvHistoryTexts::tr("Remove %1"))
                    .arg(CvHistory::EntryName(id)));
    }

    void undo() override {
        if (m_bAdded)
            Remove();
        else
            Restore();
    }

    void redo() override {
        if (m_bDone) {
            if (m_bAdded)
                Restore();
            else
                Remove();
        }
        m_bDone = true;
    }

private:
    void Remove() {
        RemoveLastEntry(m_history.m_oDoc, m_id);
        m_history.Applied(m_id, m_nEntry - 1, -1);
    }
    void Restore() {
        AppendEntry(m_history.m_oDoc, m_id);
        for (int i = 0; i < m_texts.size(); ++i)
            if (!m_texts.at(i).isEmpty())
                SetText(m_history.m_oDoc, m_id, m_nEntry, i, m_texts.at(i));
        m_history.Applied(m_id, m_nEntry, -1);
    }

    CvHistory& m_history;
    CVSections::Id m_id;
    int m_nEntry;
    bool m_bAdded;
    QStringList m_texts; // an added entry is empty
    bool m_bDone = false;
};

CvHistory::CvHistory(QObject* parent) : QObject(parent) {}

void CvHistory::Reset(CCVDOM* doc) {
    m_stack.clear();
    m_stack.setClean();
    m_oDoc = doc;
    ++m_nTypingRun;
}

bool CvHistory::ContinuesTyping(CVSections::Id id, int nEntry, int nBox) const {
    // The stack merges a step into the one before it, never into the saved state.
    const int nIndex = m_stack.index();
    if (nIndex < 1 || nIndex != m_stack.count() || nIndex == m_stack.cleanIndex())
        return false;
    const QUndoCommand* last = m_stack.command(nIndex - 1);
    if (!last || last->id() != kTypingId)
        return false;
    // With a margin: the key's step, made a moment later, must still merge.
    constexpr qint64 kMarginMs = 100;
    return static_cast<const TypingStep*>(last)->Takes(id, nEntry, nBox, m_nTypingRun,
                                                       Now() + kMarginMs);
}

void CvHistory::RecordTyping(CVSections::Id id, int nEntry, int nBox, const QString& sBefore,
                             const QString& sAfter) {
    // A key that goes on the last step needs no text before it (the step has its own).
    if (m_bApplying || (sBefore == sAfter && !ContinuesTyping(id, nEntry, nBox)))
        return;
    m_stack.push(new TypingStep(*this, id, nEntry, nBox, sBefore, sAfter));
}

void CvHistory::RecordAdd(CVSections::Id id, int nEntry) {
    if (m_bApplying)
        return;
    ++m_nTypingRun;
    m_stack.push(new EntryStep(*this, id, nEntry, true, QStringList()));
}

void CvHistory::RecordRemove(CVSections::Id id, int nEntry, const QStringList& texts) {
    if (m_bApplying)
        return;
    ++m_nTypingRun;
    m_stack.push(new EntryStep(*this, id, nEntry, false, texts));
}

void CvHistory::EndTyping() {
    ++m_nTypingRun;
}

QStringList CvHistory::EntryTexts(const CCVDOM& doc, CVSections::Id id, int nEntry) {
    const CVSections::Section& section = CVSections::Of(id);
    QStringList texts;
    for (int i = 0; i < section.fields.size(); ++i)
        texts << doc.GetNodeText(section.sEntry, qint16(nEntry), section.FieldOf(i));
    return texts;
}

QString CvHistory::EntryName(CVSections::Id id) {
    return tr("%1 Set").arg(CVSections::Of(id).tabCaptions.value(0));
}

void CvHistory::Applied(CVSections::Id id, int nEntry, int nBox) {
    // A step undone or redone is a break in the typing: the next key starts a new step.
    ++m_nTypingRun;
    const QScopedValueRollback applying(m_bApplying, true);
    emit applied(id, nEntry, nBox);
}
