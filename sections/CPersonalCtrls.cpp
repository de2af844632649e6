// The contact details editor: ten fields of personal, split over two tabs.
#include "sections/CPersonalCtrls.h"

#include "document/CCVDOM.h"
#include "document/CVSections.h"
#include "platform/ErrorHandling.h"
#include "sections/CTextBox.h"
#include "sections/SectionChecks.h"
#include "sections/SectionLayout.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QWidget>

namespace {
const CVSections::Section& Personal() {
    return CVSections::Of(CVSections::Personal);
}
} // namespace

const QStringList& CPersonalCtrls::FieldNames() {
    return Personal().created;
}

CPersonalCtrls::CPersonalCtrls() = default;

CPersonalCtrls::~CPersonalCtrls() {
    // Each box on its own, with its change signal quiet: emptying is not an edit.
    for (int i = 0; i < m_txtSet.size(); ++i) {
        Guard(Personal().sModule, Personal().sEndProc, [&] {
            CTextBox* box = m_txtSet.at(i);
            if (!box || !box->widget())
                return;
            const QSignalBlocker blocker(box->widget());
            box->setText(QString());
        });
    }
}

void CPersonalCtrls::Init(const CFormRefs& oRefs) {
    Guard(Personal().sModule, "Init", [&] {
        m_frmForm = oRefs.frmForm;
        m_scale = oRefs.scale;
        m_txtSet.clear();
        for (CTextBox* box : oRefs.txtSet)
            m_txtSet << box;
        m_lblSet.clear();
        for (QLabel* label : oRefs.lblSet)
            m_lblSet << label;
        m_oCVDOM = oRefs.oCVDOM;
        ArrangeControls();
        AddSet();
    });
}

void CPersonalCtrls::AddSet() {
    Guard(Personal().sModule, "AddSet", [&] {
        SECTION_NEED(m_oCVDOM);
        m_oCVDOM->AddMultipleNodes(Personal().sEntry, FieldNames());
    });
}

void CPersonalCtrls::LoadSet(qint16 nSet) {
    Q_UNUSED(nSet) // the contact details are always ordinal 0
    Guard(Personal().sModule, "LoadSet", [&] {
        SECTION_NEED(m_oCVDOM);
        for (CTextBox* box : std::as_const(m_txtSet)) {
            SECTION_NEED(box);
            box->setText(QString());
            const QString sTag = box->tag();
            box->setText(m_oCVDOM->GetNodeText(Personal().sEntry, 0, sTag));
        }
    });
}

void CPersonalCtrls::Refresh(int) {
    LoadFromSaved();
}

void CPersonalCtrls::LoadFromSaved() {
    Guard(Personal().sModule, "LoadFromSaved", [&] { LoadSet(0); });
}

void CPersonalCtrls::TxtChange(const QString& sText, const QString& sTag) {
    Guard(Personal().sModule, "TxtChange", [&] {
        SECTION_NEED(m_oCVDOM);
        m_oCVDOM->SetNodeText(sText, Personal().sEntry, 0, sTag);
    });
}

void CPersonalCtrls::ArrangeControls() {
    Guard(Personal().sModule, "ArrangeControls", [&] {
        // Boxes 0 to 5 on the first tab, 6 to 9 on the second; the boxes keep their designed
        // width. Each tab's labels are placed before its boxes.
        const QList<ControlPlace> labels = LabelPlaces(Personal());
        const QList<ControlPlace> boxes = BoxPlaces(Personal());
        const int nSplit = Personal().nSecondPanelFrom;
        const auto place = [&](int nFrom, int nTo) {
            for (int i = nFrom; i < nTo; ++i) {
                SECTION_NEED_INDEX(m_lblSet, i);
                SECTION_NEED(m_lblSet.at(i));
                PlaceControl(m_lblSet.at(i), labels.at(i), m_scale);
            }
            for (int i = nFrom; i < nTo; ++i) {
                SECTION_NEED_INDEX(m_txtSet, i);
                SECTION_NEED(m_txtSet.at(i) && m_txtSet.at(i)->widget());
                PlaceControl(m_txtSet.at(i)->widget(), boxes.at(i), m_scale);
            }
        };
        place(0, nSplit);
        place(nSplit, int(boxes.size()));
    });
}
