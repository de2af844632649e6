// The eight section editors in one table indexed by section, bound to their controls, and the
// handlers of the section pages' buttons and boxes, which record each change in the history.
#include "sections/SectionEditors.h"

#include "document/CCVDOM.h"
#include "document/CvHistory.h"
#include "platform/ErrorHandling.h"
#include "sections/CFormRefs.h"
#include "sections/CJewelButton.h"
#include "sections/CListSectionCtrls.h"
#include "sections/CTextBox.h"
#include "sections/SectionEditor.h"

#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>

namespace {
// The handlers' failures are logged under the window's procedures.
const char* const kModule = "frmMain";
} // namespace

SectionEditors::SectionEditors(Context context) : m_context(std::move(context)) {
    Connect();
}

SectionEditors::~SectionEditors() {
    ReleaseAll();
}

void SectionEditors::New(CVSections::Id id, bool bXP) {
    const CVSections::Section& section = CVSections::Of(id);
    const QByteArray sProcedure = QStringLiteral("New%1Ctrls").arg(section.sStem).toLatin1();
    Guard(kModule, sProcedure.constData(), [&] {
        const SectionControls& controls = m_context.controls[id];
        CFormRefs oRefs;
        oRefs.frmForm = m_context.form;
        if (section.isList()) {
            oRefs.cmdAdd = bXP ? static_cast<QAbstractButton*>(controls.addXP) : controls.add98;
            oRefs.cmdRemove =
                bXP ? static_cast<QAbstractButton*>(controls.removeXP) : controls.remove98;
            oRefs.optSet = controls.options;
        }
        // A section of one box hands that box on its own.
        if (section.fields.size() == 1 && section.kind != CVSections::Kind::Fields) {
            oRefs.txtSingle = controls.boxes.value(0);
            oRefs.lblSingle = controls.labels.value(0);
        } else {
            oRefs.txtSet = controls.boxes;
            oRefs.lblSet = controls.labels;
        }
        oRefs.oCVDOM = m_context.document();
        oRefs.pbLoadingSet = &m_bLoadingSet;
        oRefs.scale = m_context.scale;
        // The previous editor goes first (its end of life empties its boxes); the new one is
        // stored before Init, since Init selects an option button whose handler reaches it.
        std::unique_ptr<SectionEditor>& editor = m_editors[id];
        editor.reset();
        editor = NewSectionEditor(id);
        editor->Init(oRefs);
        if (section.bScrolled)
            m_context.resetScroll();
    });
}

void SectionEditors::ReleaseAll() {
    for (std::unique_ptr<SectionEditor>& editor : m_editors)
        editor.reset();
}

void SectionEditors::LoadAll() {
    // The boxes' change handlers write nothing back while the pages are filled.
    const QScopedValueRollback loadingGUI(m_bLoadingGUI, true);
    const QScopedValueRollback loadingSet(m_bLoadingSet, true);
    for (CVSections::Id id : CVSections::LoadOrder()) {
        if (SectionEditor* editor = Editor(id))
            editor->LoadFromSaved();
    }
}

void SectionEditors::Refresh(CVSections::Id id, int nEntry) {
    // Both loading guards stay raised while the boxes are refilled from the document.
    const QScopedValueRollback loadingGUI(m_bLoadingGUI, true);
    const QScopedValueRollback loadingSet(m_bLoadingSet, true);
    if (SectionEditor* editor = Editor(id))
        editor->Refresh(nEntry);
}

void SectionEditors::ShowButtons(bool bXP) {
    for (CVSections::Id id : CVSections::ListIds()) {
        const SectionControls& controls = m_context.controls[id];
        const QList<QPair<QAbstractButton*, QAbstractButton*>> pairs = {
            {controls.addXP, controls.add98}, {controls.removeXP, controls.remove98}};
        for (const auto& pair : pairs) {
            pair.first->setVisible(bXP);
            pair.second->setVisible(!bXP);
        }
    }
}

void SectionEditors::Connect() {
    for (CVSections::Id id : CVSections::ListIds()) {
        const SectionControls& controls = m_context.controls[id];
        connect(controls.add98, &QAbstractButton::clicked, this, [this, id] { AddSet(id, false); });
        connect(controls.addXP, &QAbstractButton::clicked, this, [this, id] { AddSet(id, true); });
        connect(controls.remove98, &QAbstractButton::clicked, this,
                [this, id] { RemoveSet(id, false); });
        connect(controls.removeXP, &QAbstractButton::clicked, this,
                [this, id] { RemoveSet(id, true); });
        // The editors select option buttons with setChecked, so a button becoming checked is
        // the selection, whoever made it.
        for (int i = 0; i < controls.options.size(); ++i) {
            connect(controls.options.at(i), &QAbstractButton::toggled, this,
                    [this, id, i](bool bChecked) {
                        if (bChecked)
                            SelectSet(id, i + 1);
                    });
        }
    }

    for (const CVSections::Section& section : CVSections::All()) {
        const SectionControls& controls = m_context.controls[section.id];
        for (int i = 0; i < controls.boxes.size(); ++i) {
            CTextBox* box = controls.boxes.at(i);
            const CVSections::Id id = section.id;
            connect(box, &CTextBox::changed, this, [this, id, i] { TextChanged(id, i); });
            // txtEdu_KeyPress, txtEmp_KeyPress, txtRef_KeyPress, txtObj_KeyPress: a typed Enter
            // is discarded in these boxes; every other box keeps its own behaviour.
            if (section.bEnterDiscarded)
                box->setEnterDiscarded(true);
        }
    }
}

CListSectionCtrls* SectionEditors::ListEditor(CVSections::Id id) const {
    return dynamic_cast<CListSectionCtrls*>(Editor(id));
}

void SectionEditors::ResetScrollOf(CVSections::Id id) {
    if (CVSections::Of(id).bScrolled)
        m_context.resetScroll();
}

void SectionEditors::AddSet(CVSections::Id id, bool bXP) {
    const QByteArray sProcedure = (CVSections::Of(id).AddName(bXP) + "_Click").toLatin1();
    Guard(kModule, sProcedure.constData(), [&] {
        if (CListSectionCtrls* editor = ListEditor(id)) {
            CCVDOM* doc = m_context.document();
            const QString& sEntry = CVSections::Of(id).sEntry;
            const int nBefore = doc ? doc->GetNumberSets(sEntry) : 0;
            editor->AddSet(false);
            if (doc && doc->GetNumberSets(sEntry) == nBefore + 1)
                m_context.history->RecordAdd(id, nBefore);
            ResetScrollOf(id);
        }
    });
}

// Remove asks nothing: the last entry goes, whichever is shown.
void SectionEditors::RemoveSet(CVSections::Id id, bool bXP) {
    const QByteArray sProcedure = (CVSections::Of(id).RemoveName(bXP) + "_Click").toLatin1();
    Guard(kModule, sProcedure.constData(), [&] {
        if (CListSectionCtrls* editor = ListEditor(id)) {
            // The entry's texts are kept, so that undoing the removal brings it back whole.
            CCVDOM* doc = m_context.document();
            const QString& sEntry = CVSections::Of(id).sEntry;
            const int nBefore = doc ? doc->GetNumberSets(sEntry) : 0;
            const QStringList texts =
                doc ? CvHistory::EntryTexts(*doc, id, nBefore - 1) : QStringList();
            editor->RemoveSet();
            if (doc && nBefore > 0 && doc->GetNumberSets(sEntry) == nBefore - 1)
                m_context.history->RecordRemove(id, nBefore - 1, texts);
            ResetScrollOf(id);
        }
    });
}

// Loads entry nIndex - 1 with the entry guard raised, so the refill of the boxes writes nothing
// back. The guard is put back as it was even when the load fails, or typing would be lost.
void SectionEditors::SelectSet(CVSections::Id id, int nIndex) {
    CListSectionCtrls* editor = ListEditor(id);
    if (!editor)
        return;
    const QByteArray sProcedure =
        QStringLiteral("opt%1Set_Click").arg(CVSections::Of(id).sStem).toLatin1();
    {
        const QScopedValueRollback loadingSet(m_bLoadingSet, true);
        Guard(kModule, sProcedure.constData(), [&] { editor->LoadSet(qint16(nIndex - 1)); });
    }
    if (CVSections::Of(id).bScrolled)
        Guard(kModule, sProcedure.constData(), [&] { m_context.resetScroll(); });
}

// The text goes as typed: nothing is trimmed, filtered or limited here. The two fields of cv
// have no entries, so only the whole-project load is ignored there.
void SectionEditors::TextChanged(CVSections::Id id, int nIndex) {
    const CVSections::Section& section = CVSections::Of(id);
    const QByteArray sProcedure = QStringLiteral("txt%1_Change").arg(section.sStem).toLatin1();
    Guard(kModule, sProcedure.constData(), [&] {
        if (m_bLoadingGUI || (m_bLoadingSet && section.kind != CVSections::Kind::CvField))
            return;
        const CTextBox* box = m_context.controls[id].boxes[nIndex];
        const QString sText = box->text();
        const QString sTag = box->tag();
        // What the box held before, for the history: read only for a new step, not at every
        // key of a long text.
        SectionEditor* editor = Editor(id);
        const int nEntry = editor ? editor->CurrentSet() : 0;
        CCVDOM* doc = m_context.document();
        const QString sBefore =
            doc && !m_context.history->ContinuesTyping(id, nEntry, nIndex)
                ? doc->GetNodeText(section.sEntry, qint16(nEntry), section.FieldOf(nIndex))
                : QString();
        if (editor)
            editor->TxtChange(sText, sTag);
        m_context.history->RecordTyping(id, nEntry, nIndex, sBefore, sText);
    });
}
