// The main window's side of the section editors: creating them, and forwarding clicks, typing
// and scrolling on the section pages to them.
#include "shell/frmMain.h"

#include "document/CCVDOM.h"
#include "platform/ErrorHandling.h"
#include "platform/gui/Twips.h"
#include "sections/CEduCtrls.h"
#include "sections/CEmpCtrls.h"
#include "sections/CFormRefs.h"
#include "sections/CIntCtrls.h"
#include "sections/CJewelButton.h"
#include "sections/CObjCtrls.h"
#include "sections/CPersonalCtrls.h"
#include "sections/CRefCtrls.h"
#include "sections/CRfenceCtrls.h"
#include "sections/CSkillCtrls.h"
#include "sections/CTextBox.h"

#include <QApplication>
#include <QRadioButton>
#include <QScrollBar>

namespace {
const char* const kModule = "frmMain";

// Drops the previous editor (its end of life empties its boxes), then stores and binds the new
// one. It is stored before Init, since Init selects an option button whose handler reaches it.
template <class TEditor>
void ReplaceEditor(std::unique_ptr<TEditor>& editor, const CFormRefs& oRefs) {
    editor.reset();
    editor = std::make_unique<TEditor>();
    editor->Init(oRefs);
}
} // namespace

frmMain::~frmMain() {
    // The widgets are destroyed after this body, and losing the focus then raises the
    // application's focusChanged: its handler must not reach a window that is half gone.
    disconnect(qApp, nullptr, this, nullptr);
    // Editors first, while their boxes and the document still exist; reset() empties each
    // reference before the editor goes, so no handler reaches a half-destroyed editor.
    ReleaseEditors();
    m_oCVDOM.reset();
}

// ---- editor construction ----

void frmMain::NewPersonalCtrls() {
    Guard(kModule, "NewPersonalCtrls", [&] {
        CFormRefs oRefs;
        oRefs.frmForm = this;
        oRefs.txtSet = txtPersonal;
        oRefs.lblSet = lblPersonal;
        oRefs.oCVDOM = m_oCVDOM.get();
        oRefs.pbLoadingSet = &m_bLoadingSet;
        ReplaceEditor(m_oPersonalCtrls, oRefs);
    });
}

void frmMain::NewObjCtrls() {
    Guard(kModule, "NewObjCtrls", [&] {
        CFormRefs oRefs;
        oRefs.frmForm = this;
        oRefs.txtSingle = txtObj;
        oRefs.lblSingle = lblObj;
        oRefs.oCVDOM = m_oCVDOM.get();
        oRefs.pbLoadingSet = &m_bLoadingSet;
        ReplaceEditor(m_oObjCtrls, oRefs);
    });
}

void frmMain::NewRfenceCtrls() {
    Guard(kModule, "NewRfenceCtrls", [&] {
        CFormRefs oRefs;
        oRefs.frmForm = this;
        oRefs.txtSingle = txtRfence;
        oRefs.lblSingle = lblRfence;
        oRefs.oCVDOM = m_oCVDOM.get();
        oRefs.pbLoadingSet = &m_bLoadingSet;
        ReplaceEditor(m_oRfenceCtrls, oRefs);
    });
}

void frmMain::NewEduCtrls() {
    Guard(kModule, "NewEduCtrls", [&] {
        CFormRefs oRefs;
        oRefs.frmForm = this;
        oRefs.cmdAdd = m_bIsXP ? static_cast<QAbstractButton*>(cmdEduAddXP) : cmdEduAdd98;
        oRefs.cmdRemove = m_bIsXP ? static_cast<QAbstractButton*>(cmdEduRemoveXP) : cmdEduRemove98;
        oRefs.optSet = optEduSet;
        oRefs.txtSet = txtEdu;
        oRefs.lblSet = lblEdu;
        oRefs.oCVDOM = m_oCVDOM.get();
        oRefs.pbLoadingSet = &m_bLoadingSet;
        ReplaceEditor(m_oEduCtrls, oRefs);
    });
}

void frmMain::NewEmpCtrls() {
    Guard(kModule, "NewEmpCtrls", [&] {
        CFormRefs oRefs;
        oRefs.frmForm = this;
        oRefs.cmdAdd = m_bIsXP ? static_cast<QAbstractButton*>(cmdEmpAddXP) : cmdEmpAdd98;
        oRefs.cmdRemove = m_bIsXP ? static_cast<QAbstractButton*>(cmdEmpRemoveXP) : cmdEmpRemove98;
        oRefs.optSet = optEmpSet;
        oRefs.txtSet = txtEmp;
        oRefs.lblSet = lblEmp;
        oRefs.oCVDOM = m_oCVDOM.get();
        oRefs.pbLoadingSet = &m_bLoadingSet;
        ReplaceEditor(m_oEmpCtrls, oRefs);
    });
}

void frmMain::NewSkillCtrls() {
    Guard(kModule, "NewSkillCtrls", [&] {
        CFormRefs oRefs;
        oRefs.frmForm = this;
        oRefs.cmdAdd = m_bIsXP ? static_cast<QAbstractButton*>(cmdSkillAddXP) : cmdSkillAdd98;
        oRefs.cmdRemove =
            m_bIsXP ? static_cast<QAbstractButton*>(cmdSkillRemoveXP) : cmdSkillRemove98;
        oRefs.optSet = optSkillSet;
        oRefs.txtSingle = txtSkill;
        oRefs.lblSingle = lblSkill;
        oRefs.oCVDOM = m_oCVDOM.get();
        oRefs.pbLoadingSet = &m_bLoadingSet;
        ReplaceEditor(m_oSkillCtrls, oRefs);
    });
}

void frmMain::NewIntCtrls() {
    Guard(kModule, "NewIntCtrls", [&] {
        CFormRefs oRefs;
        oRefs.frmForm = this;
        oRefs.cmdAdd = m_bIsXP ? static_cast<QAbstractButton*>(cmdIntAddXP) : cmdIntAdd98;
        oRefs.cmdRemove = m_bIsXP ? static_cast<QAbstractButton*>(cmdIntRemoveXP) : cmdIntRemove98;
        oRefs.optSet = optIntSet;
        oRefs.txtSingle = txtInt;
        oRefs.lblSingle = lblInt;
        oRefs.oCVDOM = m_oCVDOM.get();
        oRefs.pbLoadingSet = &m_bLoadingSet;
        ReplaceEditor(m_oIntCtrls, oRefs);
    });
}

void frmMain::NewRefCtrls() {
    Guard(kModule, "NewRefCtrls", [&] {
        CFormRefs oRefs;
        oRefs.frmForm = this;
        oRefs.cmdAdd = m_bIsXP ? static_cast<QAbstractButton*>(cmdRefAddXP) : cmdRefAdd98;
        oRefs.cmdRemove = m_bIsXP ? static_cast<QAbstractButton*>(cmdRefRemoveXP) : cmdRefRemove98;
        oRefs.optSet = optRefSet;
        oRefs.txtSet = txtRef;
        oRefs.lblSet = lblRef;
        oRefs.oCVDOM = m_oCVDOM.get();
        oRefs.pbLoadingSet = &m_bLoadingSet;
        ReplaceEditor(m_oRefCtrls, oRefs);
        vscRef->setValue(vscRef->minimum());
    });
}

void frmMain::SetAddRemoveBtns() {
    Guard(kModule, "SetAddRemoveBtns", [&] {
        const QList<QPair<QAbstractButton*, QAbstractButton*>> pairs = {
            {cmdEduAddXP, cmdEduAdd98},     {cmdEduRemoveXP, cmdEduRemove98},
            {cmdEmpAddXP, cmdEmpAdd98},     {cmdEmpRemoveXP, cmdEmpRemove98},
            {cmdSkillAddXP, cmdSkillAdd98}, {cmdSkillRemoveXP, cmdSkillRemove98},
            {cmdIntAddXP, cmdIntAdd98},     {cmdIntRemoveXP, cmdIntRemove98},
            {cmdRefAddXP, cmdRefAdd98},     {cmdRefRemoveXP, cmdRefRemove98}};
        for (const auto& pair : pairs) {
            pair.first->setVisible(m_bIsXP);
            pair.second->setVisible(!m_bIsXP);
        }
    });
}

// ---- handlers ----

void frmMain::ConnectSectionHandlers() {
    const QList<QPair<QAbstractButton*, void (frmMain::*)()>> clicks = {
        {cmdEduAdd98, &frmMain::cmdEduAdd98_Click},
        {cmdEduAddXP, &frmMain::cmdEduAddXP_Click},
        {cmdEmpAdd98, &frmMain::cmdEmpAdd98_Click},
        {cmdEmpAddXP, &frmMain::cmdEmpAddXP_Click},
        {cmdSkillAdd98, &frmMain::cmdSkillAdd98_Click},
        {cmdSkillAddXP, &frmMain::cmdSkillAddXP_Click},
        {cmdIntAdd98, &frmMain::cmdIntAdd98_Click},
        {cmdIntAddXP, &frmMain::cmdIntAddXP_Click},
        {cmdRefAdd98, &frmMain::cmdRefAdd98_Click},
        {cmdRefAddXP, &frmMain::cmdRefAddXP_Click},
        {cmdEduRemove98, &frmMain::cmdEduRemove98_Click},
        {cmdEduRemoveXP, &frmMain::cmdEduRemoveXP_Click},
        {cmdEmpRemove98, &frmMain::cmdEmpRemove98_Click},
        {cmdEmpRemoveXP, &frmMain::cmdEmpRemoveXP_Click},
        {cmdSkillRemove98, &frmMain::cmdSkillRemove98_Click},
        {cmdSkillRemoveXP, &frmMain::cmdSkillRemoveXP_Click},
        {cmdIntRemove98, &frmMain::cmdIntRemove98_Click},
        {cmdIntRemoveXP, &frmMain::cmdIntRemoveXP_Click},
        {cmdRefRemove98, &frmMain::cmdRefRemove98_Click},
        {cmdRefRemoveXP, &frmMain::cmdRefRemoveXP_Click}};
    for (const auto& click : clicks)
        connect(click.first, &QAbstractButton::clicked, this, click.second);

    // The editors select option buttons with setChecked, so a button becoming checked is the
    // selection, whoever made it.
    const QList<QPair<QList<QRadioButton*>*, void (frmMain::*)(int)>> options = {
        {&optEduSet, &frmMain::optEduSet_Click},
        {&optEmpSet, &frmMain::optEmpSet_Click},
        {&optSkillSet, &frmMain::optSkillSet_Click},
        {&optIntSet, &frmMain::optIntSet_Click},
        {&optRefSet, &frmMain::optRefSet_Click}};
    for (const auto& option : options) {
        for (int i = 0; i < option.first->size(); ++i) {
            auto handler = option.second;
            connect(option.first->at(i), &QAbstractButton::toggled, this,
                    [this, handler, i](bool bChecked) {
                        if (bChecked)
                            (this->*handler)(i + 1);
                    });
        }
    }

    const QList<QPair<QList<CTextBox*>*, void (frmMain::*)(int)>> arrays = {
        {&txtPersonal, &frmMain::txtPersonal_Change},
        {&txtEdu, &frmMain::txtEdu_Change},
        {&txtEmp, &frmMain::txtEmp_Change},
        {&txtRef, &frmMain::txtRef_Change}};
    for (const auto& array : arrays) {
        for (int i = 0; i < array.first->size(); ++i) {
            auto handler = array.second;
            connect(array.first->at(i), &CTextBox::changed, this,
                    [this, handler, i] { (this->*handler)(i); });
        }
    }
    connect(txtSkill, &CTextBox::changed, this, &frmMain::txtSkill_Change);
    connect(txtInt, &CTextBox::changed, this, &frmMain::txtInt_Change);
    connect(txtObj, &CTextBox::changed, this, &frmMain::txtObj_Change);
    connect(txtRfence, &CTextBox::changed, this, &frmMain::txtRfence_Change);

    // txtEdu_KeyPress, txtEmp_KeyPress, txtRef_KeyPress, txtObj_KeyPress: a typed Enter is
    // discarded in these boxes; every other box keeps its own behaviour.
    for (QList<CTextBox*>* array : {&txtEdu, &txtEmp, &txtRef})
        for (CTextBox* box : *array)
            box->setEnterDiscarded(true);
    txtObj->setEnterDiscarded(true);

    // Both the finished move and every step while dragging (tracking is on).
    connect(vscRef, &QScrollBar::valueChanged, this, &frmMain::vscRef_Change);
}

void frmMain::cmdEduAdd98_Click() {
    Guard(kModule, "cmdEduAdd98_Click", [&] {
        if (m_oEduCtrls)
            m_oEduCtrls->AddSet(false);
    });
}
void frmMain::cmdEduAddXP_Click() {
    Guard(kModule, "cmdEduAddXP_Click", [&] {
        if (m_oEduCtrls)
            m_oEduCtrls->AddSet(false);
    });
}
void frmMain::cmdEmpAdd98_Click() {
    Guard(kModule, "cmdEmpAdd98_Click", [&] {
        if (m_oEmpCtrls)
            m_oEmpCtrls->AddSet(false);
    });
}
void frmMain::cmdEmpAddXP_Click() {
    Guard(kModule, "cmdEmpAddXP_Click", [&] {
        if (m_oEmpCtrls)
            m_oEmpCtrls->AddSet(false);
    });
}
void frmMain::cmdSkillAdd98_Click() {
    Guard(kModule, "cmdSkillAdd98_Click", [&] {
        if (m_oSkillCtrls)
            m_oSkillCtrls->AddSet(false);
    });
}
void frmMain::cmdSkillAddXP_Click() {
    Guard(kModule, "cmdSkillAddXP_Click", [&] {
        if (m_oSkillCtrls)
            m_oSkillCtrls->AddSet(false);
    });
}
void frmMain::cmdIntAdd98_Click() {
    Guard(kModule, "cmdIntAdd98_Click", [&] {
        if (m_oIntCtrls)
            m_oIntCtrls->AddSet(false);
    });
}
void frmMain::cmdIntAddXP_Click() {
    Guard(kModule, "cmdIntAddXP_Click", [&] {
        if (m_oIntCtrls)
            m_oIntCtrls->AddSet(false);
    });
}
void frmMain::cmdRefAdd98_Click() {
    Guard(kModule, "cmdRefAdd98_Click", [&] {
        if (m_oRefCtrls) {
            m_oRefCtrls->AddSet(false);
            vscRef->setValue(vscRef->minimum());
        }
    });
}
void frmMain::cmdRefAddXP_Click() {
    Guard(kModule, "cmdRefAddXP_Click", [&] {
        if (m_oRefCtrls) {
            m_oRefCtrls->AddSet(false);
            vscRef->setValue(vscRef->minimum());
        }
    });
}

// Remove asks nothing: the last entry goes, whichever is shown.
void frmMain::cmdEduRemove98_Click() {
    Guard(kModule, "cmdEduRemove98_Click", [&] {
        if (m_oEduCtrls)
            m_oEduCtrls->RemoveSet();
    });
}
void frmMain::cmdEduRemoveXP_Click() {
    Guard(kModule, "cmdEduRemoveXP_Click", [&] {
        if (m_oEduCtrls)
            m_oEduCtrls->RemoveSet();
    });
}
void frmMain::cmdEmpRemove98_Click() {
    Guard(kModule, "cmdEmpRemove98_Click", [&] {
        if (m_oEmpCtrls)
            m_oEmpCtrls->RemoveSet();
    });
}
void frmMain::cmdEmpRemoveXP_Click() {
    Guard(kModule, "cmdEmpRemoveXP_Click", [&] {
        if (m_oEmpCtrls)
            m_oEmpCtrls->RemoveSet();
    });
}
void frmMain::cmdSkillRemove98_Click() {
    Guard(kModule, "cmdSkillRemove98_Click", [&] {
        if (m_oSkillCtrls)
            m_oSkillCtrls->RemoveSet();
    });
}
void frmMain::cmdSkillRemoveXP_Click() {
    Guard(kModule, "cmdSkillRemoveXP_Click", [&] {
        if (m_oSkillCtrls)
            m_oSkillCtrls->RemoveSet();
    });
}
void frmMain::cmdIntRemove98_Click() {
    Guard(kModule, "cmdIntRemove98_Click", [&] {
        if (m_oIntCtrls)
            m_oIntCtrls->RemoveSet();
    });
}
void frmMain::cmdIntRemoveXP_Click() {
    Guard(kModule, "cmdIntRemoveXP_Click", [&] {
        if (m_oIntCtrls)
            m_oIntCtrls->RemoveSet();
    });
}
void frmMain::cmdRefRemove98_Click() {
    Guard(kModule, "cmdRefRemove98_Click", [&] {
        if (m_oRefCtrls) {
            m_oRefCtrls->RemoveSet();
            vscRef->setValue(vscRef->minimum());
        }
    });
}
void frmMain::cmdRefRemoveXP_Click() {
    Guard(kModule, "cmdRefRemoveXP_Click", [&] {
        if (m_oRefCtrls) {
            m_oRefCtrls->RemoveSet();
            vscRef->setValue(vscRef->minimum());
        }
    });
}

namespace {
// Loads entry nIndex - 1 with the entry guard raised, so the refill of the boxes writes nothing
// back. The guard is put back as it was even when the load fails, or typing would be lost.
template <class TEditor>
void LoadSetGuarded(const char* sProcedure, TEditor* editor, bool& bLoadingSet, int nIndex) {
    if (!editor)
        return;
    const bool bWasLoading = bLoadingSet;
    bLoadingSet = true;
    Guard(kModule, sProcedure, [&] { editor->LoadSet(qint16(nIndex - 1)); });
    bLoadingSet = bWasLoading;
}
} // namespace

void frmMain::optEduSet_Click(int Index) {
    LoadSetGuarded("optEduSet_Click", m_oEduCtrls.get(), m_bLoadingSet, Index);
}
void frmMain::optEmpSet_Click(int Index) {
    LoadSetGuarded("optEmpSet_Click", m_oEmpCtrls.get(), m_bLoadingSet, Index);
}
void frmMain::optSkillSet_Click(int Index) {
    LoadSetGuarded("optSkillSet_Click", m_oSkillCtrls.get(), m_bLoadingSet, Index);
}
void frmMain::optIntSet_Click(int Index) {
    LoadSetGuarded("optIntSet_Click", m_oIntCtrls.get(), m_bLoadingSet, Index);
}
void frmMain::optRefSet_Click(int Index) {
    if (!m_oRefCtrls)
        return;
    LoadSetGuarded("optRefSet_Click", m_oRefCtrls.get(), m_bLoadingSet, Index);
    Guard(kModule, "optRefSet_Click", [&] { vscRef->setValue(vscRef->minimum()); });
}

// The text goes as typed: nothing is trimmed, filtered or limited here.
void frmMain::txtPersonal_Change(int Index) {
    Guard(kModule, "txtPersonal_Change", [&] {
        if (!m_bLoadingGUI && !m_bLoadingSet && m_oPersonalCtrls)
            m_oPersonalCtrls->TxtChange(txtPersonal[Index]->text(), txtPersonal[Index]->tag());
    });
}
void frmMain::txtEdu_Change(int Index) {
    Guard(kModule, "txtEdu_Change", [&] {
        if (!m_bLoadingGUI && !m_bLoadingSet && m_oEduCtrls)
            m_oEduCtrls->TxtChange(txtEdu[Index]->text(), txtEdu[Index]->tag());
    });
}
void frmMain::txtEmp_Change(int Index) {
    Guard(kModule, "txtEmp_Change", [&] {
        if (!m_bLoadingGUI && !m_bLoadingSet && m_oEmpCtrls)
            m_oEmpCtrls->TxtChange(txtEmp[Index]->text(), txtEmp[Index]->tag());
    });
}
void frmMain::txtRef_Change(int Index) {
    Guard(kModule, "txtRef_Change", [&] {
        if (!m_bLoadingGUI && !m_bLoadingSet && m_oRefCtrls)
            m_oRefCtrls->TxtChange(txtRef[Index]->text(), txtRef[Index]->tag());
    });
}
void frmMain::txtSkill_Change() {
    Guard(kModule, "txtSkill_Change", [&] {
        if (!m_bLoadingGUI && !m_bLoadingSet && m_oSkillCtrls)
            m_oSkillCtrls->TxtChange(txtSkill->text(), txtSkill->tag());
    });
}
void frmMain::txtInt_Change() {
    Guard(kModule, "txtInt_Change", [&] {
        if (!m_bLoadingGUI && !m_bLoadingSet && m_oIntCtrls)
            m_oIntCtrls->TxtChange(txtInt->text(), txtInt->tag());
    });
}
// The two single-text sections have no entries, so only the whole-project load is ignored.
void frmMain::txtObj_Change() {
    Guard(kModule, "txtObj_Change", [&] {
        if (!m_bLoadingGUI && m_oObjCtrls)
            m_oObjCtrls->TxtChange(txtObj->text(), txtObj->tag());
    });
}
void frmMain::txtRfence_Change() {
    Guard(kModule, "txtRfence_Change", [&] {
        if (!m_bLoadingGUI && m_oRfenceCtrls)
            m_oRfenceCtrls->TxtChange(txtRfence->text(), txtRfence->tag());
    });
}

// The referee fields move up as the bar moves down.
void frmMain::vscRef_Change() {
    Guard(kModule, "vscRef_Change",
          [&] { pbRefInner->move(pbRefInner->x(), -Twips::ToPixelsY(vscRef->value())); });
}
