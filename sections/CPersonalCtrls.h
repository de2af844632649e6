// The editor of the contact details: ten fields held directly in the personal element.
#pragma once

#include "sections/CFormRefs.h"
#include "sections/SectionEditor.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

class QLabel;
class QWidget;
class CCVDOM;
class CTextBox;

// The window calls Init once after creating the editor, TxtChange from every change of a box
// unless m_bLoadingGUI or m_bLoadingSet is set, and LoadFromSaved after a file was opened (with
// both flags set). Boxes 0 to 5 stand in the panel of tab 0, boxes 6 to 9 in that of tab 1;
// both groups start at the top of their panel. Destroying the editor empties its boxes.
class CPersonalCtrls : public SectionEditor {
public:
    CPersonalCtrls();
    ~CPersonalCtrls() override;

    // Takes txtSet, lblSet and the document, lays them out and adds the ten empty fields.
    void Init(const CFormRefs& oRefs) override;
    // Appends the ten fields to personal; every call appends them again.
    void AddSet();
    // Fills every box from its field; nSet is accepted and not used (always ordinal 0).
    void LoadSet(qint16 nSet);
    void LoadFromSaved() override;
    void TxtChange(const QString& sText, const QString& sTag) override;
    void ArrangeControls() override;
    // The same as LoadFromSaved: the contact details are one entry.
    void Refresh(int nEntry) override;

    // The field names in creation order.
    static const QStringList& FieldNames();

private:
    QPointer<QWidget> m_frmForm;
    LayoutScale m_scale; // the window's, from Init
    QList<QPointer<CTextBox>> m_txtSet;
    QList<QPointer<QLabel>> m_lblSet;
    QPointer<CCVDOM> m_oCVDOM;
};
