// The shared mechanism of the five list-section editors.
#include "sections/CListSectionCtrls.h"

#include "document/CCVDOM.h"
#include "platform/ErrorHandling.h"
#include "sections/CTextBox.h"
#include "sections/SectionChecks.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QWidget>

#include <memory>
#include <vector>

CListSectionCtrls::CListSectionCtrls(CVSections::Id id)
    : m_section(CVSections::Of(id)), m_labelPlaces(LabelPlaces(m_section)),
      m_boxPlaces(BoxPlaces(m_section)) {}

CListSectionCtrls::~CListSectionCtrls() {
    // Each box is emptied on its own, so one failure does not keep the others filled. The
    // emptying is not an edit: the boxes' change signals stay quiet meanwhile.
    for (int i = 0; i < m_txtSet.size(); ++i) {
        Guard(m_section.sModule, m_section.sEndProc, [&] {
            CTextBox* box = m_txtSet.at(i);
            if (!box || !box->widget())
                return; // the window has already let the box go
            const QSignalBlocker blocker(box->widget());
            box->setText(QString());
        });
    }
}

void CListSectionCtrls::Init(const CFormRefs& oRefs) {
    Guard(m_section.sModule, "Init", [&] {
        m_frmForm = oRefs.frmForm;
        m_scale = oRefs.scale;
        m_cmdAdd = oRefs.cmdAdd;
        m_cmdRemove = oRefs.cmdRemove;
        m_optSet.clear();
        for (QRadioButton* opt : oRefs.optSet)
            m_optSet << opt;
        m_txtSet.clear();
        m_lblSet.clear();
        if (m_section.isChildless()) {
            m_txtSet << oRefs.txtSingle;
            m_lblSet << oRefs.lblSingle;
        } else {
            for (CTextBox* box : oRefs.txtSet)
                m_txtSet << box;
            for (QLabel* label : oRefs.lblSet)
                m_lblSet << label;
        }
        m_oCVDOM = oRefs.oCVDOM;
        m_pbLoadingSet = oRefs.pbLoadingSet;
        ArrangeControls();
        AddSet(true);
    });
}

void CListSectionCtrls::AddSet(bool bIsFirst) {
    Guard(m_section.sModule, "AddSet", [&] {
        SECTION_NEED(m_oCVDOM);
        if (m_section.isChildless())
            m_oCVDOM->AddNewChildlessSet(m_section.sContainer, m_section.sEntry);
        else
            m_oCVDOM->AddNewSet(m_section.sContainer, m_section.sEntry, m_section.created);
        if (!bIsFirst)
            ++m_nCurrentSet;
        ShowSetsButtons();
        SECTION_NEED_INDEX(m_txtSet, 0);
        SetCtrlFocus(m_txtSet.at(0) ? m_txtSet.at(0)->widget() : nullptr);
    });
}

void CListSectionCtrls::RemoveSet() {
    Guard(m_section.sModule, "RemoveSet", [&] {
        SECTION_NEED(m_oCVDOM);
        // The last entry goes whichever one is shown: intended, entries are only ever appended
        // and removed at the end.
        if (m_section.isChildless())
            m_oCVDOM->RemoveChildlessSet(m_section.sContainer, m_section.sEntry);
        else
            m_oCVDOM->RemoveSet(m_section.sContainer, m_section.sEntry, m_section.created);
        --m_nCurrentSet;
        ShowSetsButtons();
    });
}

void CListSectionCtrls::LoadSet(qint16 nSet) {
    Guard(m_section.sModule, "LoadSet", [&] {
        ++m_nLoads;
        m_nCurrentSet = nSet;
        SECTION_NEED(m_oCVDOM);
        for (CTextBox* box : std::as_const(m_txtSet)) {
            SECTION_NEED(box);
            box->setText(QString());
            box->setText(m_oCVDOM->GetNodeText(m_section.sEntry, m_nCurrentSet, FieldOf(box)));
        }
        SECTION_NEED(m_cmdAdd);
        if (m_cmdAdd->isEnabled())
            SetCtrlFocus(m_cmdAdd);
        else
            SetCtrlFocus(m_cmdRemove);
    });
}

void CListSectionCtrls::LoadFromSaved() {
    Guard(m_section.sModule, "LoadFromSaved", [&] {
        SECTION_NEED(m_oCVDOM);
        const qint16 n = qint16(m_oCVDOM->GetNumberSets(m_section.sEntry));
        LoadSet(qint16(n - 1));
        ShowSetsButtons();
        SetCtrlFocus(m_cmdAdd);
    });
}

void CListSectionCtrls::TxtChange(const QString& sText, const QString& sTag) {
    Guard(m_section.sModule, "TxtChange", [&] {
        SECTION_NEED(m_oCVDOM);
        // A childless entry holds its text itself: no field name.
        m_oCVDOM->SetNodeText(sText, m_section.sEntry, m_nCurrentSet,
                              m_section.isChildless() ? QString() : sTag);
    });
}

void CListSectionCtrls::ArrangeControls() {
    Guard(m_section.sModule, "ArrangeControls", [&] {
        for (int i = 0; i < m_labelPlaces.size(); ++i) {
            SECTION_NEED_INDEX(m_lblSet, i);
            SECTION_NEED(m_lblSet.at(i));
            PlaceControl(m_lblSet.at(i), m_labelPlaces.at(i), m_scale);
        }
        for (int i = 0; i < m_boxPlaces.size(); ++i) {
            SECTION_NEED_INDEX(m_txtSet, i);
            SECTION_NEED(m_txtSet.at(i) && m_txtSet.at(i)->widget());
            PlaceControl(m_txtSet.at(i)->widget(), m_boxPlaces.at(i), m_scale);
        }
    });
}

void CListSectionCtrls::ShowSetsButtons() {
    Guard(m_section.sModule, "ShowSetsButtons", [&] {
        SECTION_NEED(m_oCVDOM);
        const qint16 n = qint16(m_oCVDOM->GetNumberSets(m_section.sCounted));
        bool bAdd = false;
        bool bRemove = false;
        if (n == 0 || n == 1) {
            bAdd = true;
        } else if (n >= 2 && n <= 5) {
            bAdd = true;
            bRemove = true;
        } else if (n == kMaxSets) {
            bRemove = true;
        }
        SECTION_NEED(m_cmdAdd);
        m_cmdAdd->setEnabled(bAdd);
        SECTION_NEED(m_cmdRemove);
        m_cmdRemove->setEnabled(bRemove);

        for (int i = 1; i <= kMaxSets; ++i) {
            SECTION_NEED_INDEX(m_optSet, i - 1);
            QRadioButton* opt = m_optSet.at(i - 1);
            SECTION_NEED(opt);
            if (i > n) {
                opt->hide();
                continue;
            }
            opt->show();
            if (i == n) {
                // Selecting the button makes the window's selection handler load the entry;
                // a button that was selected already raises nothing, so load it here.
                const quint32 nLoadsBefore = m_nLoads;
                opt->setChecked(true);
                if (m_nLoads == nLoadsBefore)
                    LoadSetQuietly(qint16(n - 1));
            }
        }
        // With no button for the count, none may look selected.
        if (n < 1 || n > kMaxSets)
            UncheckAllOptions();
    });
}

void CListSectionCtrls::Refresh(int nEntry) {
    ShowSetsButtons();
    QRadioButton* opt = nEntry >= 0 && nEntry < m_optSet.size() ? m_optSet.at(nEntry) : nullptr;
    if (opt && !opt->isHidden())
        opt->setChecked(true);
}

void CListSectionCtrls::SetCtrlFocus(QWidget* ctrl) {
    Guard(m_section.sModule, "SetCtrlFocus", [&] {
        if (ctrl && ctrl->isVisible() && ctrl->isEnabled())
            ctrl->setFocus(Qt::OtherFocusReason);
    });
}

void CListSectionCtrls::LoadSetQuietly(qint16 nSet) {
    if (m_pbLoadingSet) {
        const QScopedValueRollback loadingSet(*m_pbLoadingSet, true);
        LoadSet(nSet);
        return;
    }
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    for (CTextBox* box : std::as_const(m_txtSet)) {
        if (box && box->widget())
            blockers.push_back(std::make_unique<QSignalBlocker>(box->widget()));
    }
    LoadSet(nSet);
}

void CListSectionCtrls::UncheckAllOptions() {
    for (QRadioButton* opt : std::as_const(m_optSet)) {
        if (!opt || !opt->isChecked())
            continue;
        // Exclusive buttons refuse to be unchecked; lift the exclusivity for the moment.
        if (QButtonGroup* group = opt->group(); group && group->exclusive()) {
            group->setExclusive(false);
            opt->setChecked(false);
            group->setExclusive(true);
        } else {
            const bool bAutoExclusive = opt->autoExclusive();
            opt->setAutoExclusive(false);
            opt->setChecked(false);
            opt->setAutoExclusive(bAutoExclusive);
        }
    }
}

QString CListSectionCtrls::FieldOf(const CTextBox* box) const {
    return m_section.isChildless() ? QString() : box->tag();
}
