// The editors of one text held by a field of cv.
#include "sections/CSingleTextCtrls.h"

#include "document/CCVDOM.h"
#include "platform/ErrorHandling.h"
#include "sections/CTextBox.h"
#include "sections/SectionChecks.h"
#include "sections/SectionLayout.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QWidget>

CSingleTextCtrls::CSingleTextCtrls(CVSections::Id id) : m_section(CVSections::Of(id)) {}

CSingleTextCtrls::~CSingleTextCtrls() {
    Guard(m_section.sModule, m_section.sEndProc, [&] {
        if (!m_txtSingle || !m_txtSingle->widget())
            return;
        // Emptying is not an edit: the box's change signal stays quiet.
        const QSignalBlocker blocker(m_txtSingle->widget());
        m_txtSingle->setText(QString());
    });
}

void CSingleTextCtrls::Init(const CFormRefs& oRefs) {
    Guard(m_section.sModule, "Init", [&] {
        m_frmForm = oRefs.frmForm;
        m_scale = oRefs.scale;
        m_txtSingle = oRefs.txtSingle;
        m_lblSingle = oRefs.lblSingle;
        m_oCVDOM = oRefs.oCVDOM;
        ArrangeControls();
    });
}

void CSingleTextCtrls::LoadFromSaved() {
    FillBox("LoadFromSaved");
}

void CSingleTextCtrls::Refresh(int) {
    LoadFromSaved();
}

void CSingleTextCtrls::LoadTextBox() {
    FillBox("LoadTextBox");
}

void CSingleTextCtrls::FillBox(const char* sProcedure) {
    Guard(m_section.sModule, sProcedure, [&] {
        SECTION_NEED(m_txtSingle);
        SECTION_NEED(m_oCVDOM);
        m_txtSingle->setText(QString());
        m_txtSingle->setText(
            m_oCVDOM->GetNodeText(m_section.sEntry, 0, m_section.fields.at(0).sTag));
    });
}

void CSingleTextCtrls::TxtChange(const QString& sText, const QString& sTag) {
    Guard(m_section.sModule, "TxtChange", [&] {
        SECTION_NEED(m_oCVDOM);
        m_oCVDOM->SetNodeText(sText, m_section.sEntry, 0, sTag);
    });
}

void CSingleTextCtrls::ArrangeControls() {
    Guard(m_section.sModule, "ArrangeControls", [&] {
        SECTION_NEED(m_lblSingle);
        PlaceControl(m_lblSingle, LabelPlaces(m_section).at(0), m_scale);
        SECTION_NEED(m_txtSingle && m_txtSingle->widget());
        PlaceControl(m_txtSingle->widget(), BoxPlaces(m_section).at(0), m_scale);
    });
}
