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

namespace {
const QString kEntry = QStringLiteral("cv");
}

CSingleTextCtrls::CSingleTextCtrls(Section section) : m_section(std::move(section)) {}

CSingleTextCtrls::~CSingleTextCtrls() {
    Guard(m_section.sModule, "Class_Terminate", [&] {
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
        m_txtSingle = oRefs.txtSingle;
        m_lblSingle = oRefs.lblSingle;
        m_oCVDOM = oRefs.oCVDOM;
        ArrangeControls();
    });
}

void CSingleTextCtrls::LoadFromSaved() {
    FillBox("LoadFromSaved");
}

void CSingleTextCtrls::LoadTextBox() {
    FillBox("LoadTextBox");
}

void CSingleTextCtrls::FillBox(const char* sProcedure) {
    Guard(m_section.sModule, sProcedure, [&] {
        SECTION_NEED(m_txtSingle);
        SECTION_NEED(m_oCVDOM);
        m_txtSingle->setText(QString());
        m_txtSingle->setText(m_oCVDOM->GetNodeText(kEntry, 0, m_section.sField));
    });
}

void CSingleTextCtrls::TxtChange(const QString& sText, const QString& sTag) {
    Guard(m_section.sModule, "TxtChange", [&] {
        SECTION_NEED(m_oCVDOM);
        m_oCVDOM->SetNodeText(sText, kEntry, 0, sTag);
    });
}

void CSingleTextCtrls::ArrangeControls() {
    Guard(m_section.sModule, "ArrangeControls", [&] {
        SECTION_NEED(m_lblSingle);
        PlaceControl(m_lblSingle, ControlPlace{200, m_section.nLabelWidth, 90, 175});
        SECTION_NEED(m_txtSingle && m_txtSingle->widget());
        PlaceControl(m_txtSingle->widget(), ControlPlace{m_section.nBoxHeight, 5900, 90, 425});
    });
}
