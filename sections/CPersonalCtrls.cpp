// The contact details editor: ten fields of personal, split over two tabs.
#include "sections/CPersonalCtrls.h"

#include "document/CCVDOM.h"
#include "platform/ErrorHandling.h"
#include "sections/CTextBox.h"
#include "sections/SectionChecks.h"
#include "sections/SectionLayout.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QWidget>

namespace {
const char* const kModule = "CPersonalCtrls";
const QString kEntry = QStringLiteral("personal");
// Indices 0 to 5 stand on the first tab, 6 to 9 on the second; each group starts at the top.
constexpr int kFirstTabCount = 6;
constexpr int kBoxCount = 10;
} // namespace

const QStringList& CPersonalCtrls::FieldNames() {
    static const QStringList names = {QStringLiteral("name"),      QStringLiteral("dob"),
                                      QStringLiteral("address1"),  QStringLiteral("address2"),
                                      QStringLiteral("address3"),  QStringLiteral("address4"),
                                      QStringLiteral("homephone"), QStringLiteral("workphone"),
                                      QStringLiteral("email"),     QStringLiteral("mobile")};
    return names;
}

CPersonalCtrls::CPersonalCtrls() = default;

CPersonalCtrls::~CPersonalCtrls() {
    // Each box on its own, with its change signal quiet: emptying is not an edit.
    for (int i = 0; i < m_txtSet.size(); ++i) {
        Guard(kModule, "Class_Terminate", [&] {
            CTextBox* box = m_txtSet.at(i);
            if (!box || !box->widget())
                return;
            const QSignalBlocker blocker(box->widget());
            box->setText(QString());
        });
    }
}

void CPersonalCtrls::Init(const CFormRefs& oRefs) {
    Guard(kModule, "Init", [&] {
        m_frmForm = oRefs.frmForm;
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
    Guard(kModule, "AddSet", [&] {
        SECTION_NEED(m_oCVDOM);
        m_oCVDOM->AddMultipleNodes(kEntry, FieldNames());
    });
}

void CPersonalCtrls::LoadSet(qint16 nSet) {
    Q_UNUSED(nSet) // the contact details are always ordinal 0
    Guard(kModule, "LoadSet", [&] {
        SECTION_NEED(m_oCVDOM);
        for (CTextBox* box : std::as_const(m_txtSet)) {
            SECTION_NEED(box);
            box->setText(QString());
            const QString sTag = box->tag();
            box->setText(m_oCVDOM->GetNodeText(kEntry, 0, sTag));
        }
    });
}

void CPersonalCtrls::LoadFromSaved() {
    Guard(kModule, "LoadFromSaved", [&] { LoadSet(0); });
}

void CPersonalCtrls::TxtChange(const QString& sText, const QString& sTag) {
    Guard(kModule, "TxtChange", [&] {
        SECTION_NEED(m_oCVDOM);
        m_oCVDOM->SetNodeText(sText, kEntry, 0, sTag);
    });
}

void CPersonalCtrls::ArrangeControls() {
    Guard(kModule, "ArrangeControls", [&] {
        const auto placeLabels = [&](int nFrom, int nTo) {
            for (int i = nFrom; i < nTo; ++i) {
                SECTION_NEED_INDEX(m_lblSet, i);
                SECTION_NEED(m_lblSet.at(i));
                PlaceControl(m_lblSet.at(i), ControlPlace{200, 2500, 90, 175 + 750 * (i - nFrom)});
            }
        };
        const auto placeBoxes = [&](int nFrom, int nTo) {
            for (int i = nFrom; i < nTo; ++i) {
                SECTION_NEED_INDEX(m_txtSet, i);
                SECTION_NEED(m_txtSet.at(i) && m_txtSet.at(i)->widget());
                // The width stays as designed.
                PlaceControl(m_txtSet.at(i)->widget(),
                             ControlPlace{325, -1, 90, 425 + 750 * (i - nFrom)});
            }
        };
        placeLabels(0, kFirstTabCount);
        placeBoxes(0, kFirstTabCount);
        placeLabels(kFirstTabCount, kBoxCount);
        placeBoxes(kFirstTabCount, kBoxCount);
    });
}
