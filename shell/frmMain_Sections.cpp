// The main window's side of the section editors: creating them, and forwarding clicks, typing
// and scrolling on the section pages to them.
#include "shell/frmMain.h"

#include "document/CCVDOM.h"
#include "document/RecoveryStore.h"
#include "platform/ErrorHandling.h"
#include "platform/gui/Twips.h"
#include "sections/BoxSpelling.h"
#include "sections/CFormRefs.h"
#include "sections/CJewelButton.h"
#include "sections/CListSectionCtrls.h"
#include "sections/CTextBox.h"
#include "sections/HistoryCommands.h"
#include "sections/SectionEditor.h"
#include "sections/SpellChecker.h"

#include <QApplication>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace {
const char* const kModule = "frmMain";
} // namespace

frmMain::~frmMain() {
    // The widgets are destroyed after this body, and losing the focus then raises the
    // application's focusChanged: its handler must not reach a window that is half gone.
    disconnect(qApp, nullptr, this, nullptr);
    // The window goes in order: its changes are not a crash's to recover (ended by a signal,
    // nobody was asked about them: the copy stays).
    if (!m_bEndingOnSignal)
        DiscardRecoveryCopy();
    // Editors first, while their boxes and the document still exist; reset() empties each
    // reference before the editor goes, so no handler reaches a half-destroyed editor.
    ReleaseEditors();
    m_oCVDOM.reset();
}

// ---- editor construction ----

void frmMain::NewSectionCtrls(CVSections::Id id) {
    const CVSections::Section& section = CVSections::Of(id);
    const QByteArray sProcedure = QStringLiteral("New%1Ctrls").arg(section.sStem).toLatin1();
    Guard(kModule, sProcedure.constData(), [&] {
        const SectionControls& controls = m_sections[id];
        CFormRefs oRefs;
        oRefs.frmForm = this;
        if (section.isList()) {
            oRefs.cmdAdd = m_bIsXP ? static_cast<QAbstractButton*>(controls.addXP) : controls.add98;
            oRefs.cmdRemove =
                m_bIsXP ? static_cast<QAbstractButton*>(controls.removeXP) : controls.remove98;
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
        oRefs.oCVDOM = m_oCVDOM.get();
        oRefs.pbLoadingSet = &m_bLoadingSet;
        oRefs.scale = m_scale;
        // The previous editor goes first (its end of life empties its boxes); the new one is
        // stored before Init, since Init selects an option button whose handler reaches it.
        std::unique_ptr<SectionEditor>& editor = m_editors[id];
        editor.reset();
        editor = NewSectionEditor(id);
        editor->Init(oRefs);
        if (section.bScrolled)
            ResetRefereeScroll();
    });
}

CListSectionCtrls* frmMain::ListEditor(CVSections::Id id) const {
    return dynamic_cast<CListSectionCtrls*>(Editor(id));
}

void frmMain::SetAddRemoveBtns() {
    Guard(kModule, "SetAddRemoveBtns", [&] {
        for (CVSections::Id id : CVSections::ListIds()) {
            const SectionControls& controls = m_sections[id];
            const QList<QPair<QAbstractButton*, QAbstractButton*>> pairs = {
                {controls.addXP, controls.add98}, {controls.removeXP, controls.remove98}};
            for (const auto& pair : pairs) {
                pair.first->setVisible(m_bIsXP);
                pair.second->setVisible(!m_bIsXP);
            }
        }
    });
}

// ---- handlers ----

void frmMain::ConnectSectionHandlers() {
    for (CVSections::Id id : CVSections::ListIds()) {
        const SectionControls& controls = m_sections[id];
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
        const SectionControls& controls = m_sections[section.id];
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

    // Both the finished move and every step while dragging (tracking is on).
    connect(vscRef, &QScrollBar::valueChanged, this, &frmMain::vscRef_Change);
}

void frmMain::ResetRefereeScroll() {
    vscRef->setValue(vscRef->minimum());
}

// cmdEduAdd98_Click, cmdEduAddXP_Click, ... cmdRefAddXP_Click.
void frmMain::AddSet(CVSections::Id id, bool bXP) {
    const QByteArray sProcedure = (CVSections::Of(id).AddName(bXP) + "_Click").toLatin1();
    Guard(kModule, sProcedure.constData(), [&] {
        if (CListSectionCtrls* editor = ListEditor(id)) {
            const QString& sEntry = CVSections::Of(id).sEntry;
            const int nBefore = m_oCVDOM ? m_oCVDOM->GetNumberSets(sEntry) : 0;
            editor->AddSet(false);
            if (m_oCVDOM && m_oCVDOM->GetNumberSets(sEntry) == nBefore + 1)
                m_history.RecordAdd(id, nBefore);
            if (CVSections::Of(id).bScrolled)
                ResetRefereeScroll();
        }
    });
}

// Remove asks nothing: the last entry goes, whichever is shown.
void frmMain::RemoveSet(CVSections::Id id, bool bXP) {
    const QByteArray sProcedure = (CVSections::Of(id).RemoveName(bXP) + "_Click").toLatin1();
    Guard(kModule, sProcedure.constData(), [&] {
        if (CListSectionCtrls* editor = ListEditor(id)) {
            // The entry's texts are kept, so that undoing the removal brings it back whole.
            const QString& sEntry = CVSections::Of(id).sEntry;
            const int nBefore = m_oCVDOM ? m_oCVDOM->GetNumberSets(sEntry) : 0;
            const QStringList texts =
                m_oCVDOM ? CvHistory::EntryTexts(*m_oCVDOM, id, nBefore - 1) : QStringList();
            editor->RemoveSet();
            if (m_oCVDOM && nBefore > 0 && m_oCVDOM->GetNumberSets(sEntry) == nBefore - 1)
                m_history.RecordRemove(id, nBefore - 1, texts);
            if (CVSections::Of(id).bScrolled)
                ResetRefereeScroll();
        }
    });
}

// optEduSet_Click ... optRefSet_Click: loads entry nIndex - 1 with the entry guard raised, so
// the refill of the boxes writes nothing back. The guard is put back as it was even when the
// load fails, or typing would be lost.
void frmMain::SelectSet(CVSections::Id id, int nIndex) {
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
        Guard(kModule, sProcedure.constData(), [&] { ResetRefereeScroll(); });
}

// txtPersonal_Change ... txtRfence_Change. The text goes as typed: nothing is trimmed, filtered
// or limited here. The two fields of cv have no entries, so only the whole-project load is
// ignored there.
void frmMain::TextChanged(CVSections::Id id, int nIndex) {
    const CVSections::Section& section = CVSections::Of(id);
    const QByteArray sProcedure = QStringLiteral("txt%1_Change").arg(section.sStem).toLatin1();
    Guard(kModule, sProcedure.constData(), [&] {
        if (m_bLoadingGUI || (m_bLoadingSet && section.kind != CVSections::Kind::CvField))
            return;
        const CTextBox* box = m_sections[id].boxes[nIndex];
        const QString sText = box->text();
        const QString sTag = box->tag();
        // What the box held before, for the history.
        SectionEditor* editor = Editor(id);
        const int nEntry = editor ? editor->CurrentSet() : 0;
        const QString sBefore = m_oCVDOM ? m_oCVDOM->GetNodeText(section.sEntry, qint16(nEntry),
                                                                 section.FieldOf(nIndex))
                                         : QString();
        if (editor)
            editor->TxtChange(sText, sTag);
        m_history.RecordTyping(id, nEntry, nIndex, sBefore, sText);
    });
}

// The referee fields move up as the bar moves down.
void frmMain::vscRef_Change() {
    Guard(kModule, "vscRef_Change", [&] {
        QWidget* inner = m_sections[m_scrolled].inner[0];
        inner->move(inner->x(), -Twips::ToPixelsY(vscRef->value() * m_scale.y));
    });
}
