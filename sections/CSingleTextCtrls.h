// The editors of one text held by a field of cv: the career objective and the reference message.
#pragma once

#include "document/CVSections.h"
#include "sections/CFormRefs.h"
#include "sections/SectionEditor.h"

#include <QPointer>
#include <QString>

class QLabel;
class QWidget;
class CCVDOM;
class CTextBox;

// CObjCtrls and CRfenceCtrls differ only in their field and layout. The window calls Init once
// after creating the editor (nothing is added to the document: the element is in the template),
// TxtChange from every change of the box unless m_bLoadingGUI is set, and LoadFromSaved after a
// file was opened. Destroying the editor empties its box.
class CSingleTextCtrls : public SectionEditor {
public:
    ~CSingleTextCtrls() override;

    // Takes txtSingle, lblSingle and the document and lays them out.
    void Init(const CFormRefs& oRefs) override;
    // Empties the box, then fills it from the field.
    void LoadFromSaved() override;
    // The same as LoadFromSaved.
    void LoadTextBox();
    // Writes the box's whole text into the field of cv named by sTag.
    void TxtChange(const QString& sText, const QString& sTag) override;
    void ArrangeControls() override;
    // The same as LoadFromSaved: the field has no entries.
    void Refresh(int nEntry) override;

protected:
    // The section's row of the sections table: its field of cv and its layout.
    explicit CSingleTextCtrls(CVSections::Id id);

private:
    void FillBox(const char* sProcedure);

    const CVSections::Section& m_section;
    QPointer<QWidget> m_frmForm;
    LayoutScale m_scale; // the window's, from Init
    QPointer<CTextBox> m_txtSingle;
    QPointer<QLabel> m_lblSingle;
    QPointer<CCVDOM> m_oCVDOM;
};
