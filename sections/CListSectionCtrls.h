// The family of list-section editors: one entry of up to six shown at a time in a group of boxes.
#pragma once

#include "document/CVSections.h"
#include "sections/CFormRefs.h"
#include "sections/SectionEditor.h"
#include "sections/SectionLayout.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

class QAbstractButton;
class QLabel;
class QRadioButton;
class QWidget;
class CCVDOM;
class CTextBox;

// The shared mechanism of CEduCtrls, CEmpCtrls, CSkillCtrls, CIntCtrls and CRefCtrls; each
// member only names its row of the sections table (names, fields, counted element, layout).
//
// The window calls Init once after creating the editor, AddSet / RemoveSet from the section's
// Add and Remove buttons, LoadSet(index - 1) from option button index (element index - 1 of
// optSet) becoming checked, with m_bLoadingSet raised around the call, TxtChange from every
// change of a box unless m_bLoadingGUI or m_bLoadingSet is set, and LoadFromSaved after a file
// was opened. Destroying the editor empties its boxes (with their change signals blocked).
//
// The editor never touches the window's changed flag: the document's OnDOMChange does.
class CListSectionCtrls : public SectionEditor {
public:
    ~CListSectionCtrls() override;

    // Takes the controls and the document, lays them out and adds the first entry.
    void Init(const CFormRefs& oRefs) override;
    // Appends an empty entry and shows it; bIsFirst keeps the current ordinal (Init only).
    void AddSet(bool bIsFirst = false);
    // Removes the last entry, whichever is shown, and shows the new last one.
    void RemoveSet();
    // Makes entry nSet current and fills the boxes from it; writes nothing.
    void LoadSet(qint16 nSet);
    // After a file was opened: shows its last entry and sets the buttons.
    void LoadFromSaved() override;
    // Writes a box's whole text into the current entry, in the field named by its tag.
    void TxtChange(const QString& sText, const QString& sTag) override;
    // Lays out the labels and boxes.
    void ArrangeControls() override;
    // The count, the buttons and the last entry, then entry nEntry when its button shows.
    void Refresh(int nEntry) override;
    // Enables Add and Remove and shows the option buttons for the number of entries, then
    // makes the last entry current and shows it.
    void ShowSetsButtons();
    // Focus to ctrl if it exists, is visible and is enabled.
    void SetCtrlFocus(QWidget* ctrl);

    // The ordinal of the entry shown in the boxes (0 for the first).
    qint16 CurrentSet() const override { return m_nCurrentSet; }

    static constexpr qint16 kMaxSets = CVSections::kMaxSets;

protected:
    // What tells one member of the family from another: its row of the sections table.
    explicit CListSectionCtrls(CVSections::Id id);

private:
    // LoadSet with the window's loading guard raised (or the boxes' signals blocked).
    void LoadSetQuietly(qint16 nSet);
    // Every option button unchecked, even though they are mutually exclusive.
    void UncheckAllOptions();
    QString FieldOf(const CTextBox* box) const;

    const CVSections::Section& m_section;
    const QList<ControlPlace> m_labelPlaces;
    const QList<ControlPlace> m_boxPlaces;

    QPointer<QWidget> m_frmForm;
    LayoutScale m_scale; // the window's, from Init
    QPointer<QAbstractButton> m_cmdAdd;
    QPointer<QAbstractButton> m_cmdRemove;
    QList<QPointer<QRadioButton>> m_optSet;
    QList<QPointer<CTextBox>> m_txtSet; // the single box of a childless section is its only element
    QList<QPointer<QLabel>> m_lblSet;
    QPointer<CCVDOM> m_oCVDOM;
    bool* m_pbLoadingSet = nullptr;

    qint16 m_nCurrentSet = 0;
    // Counts LoadSet calls, so ShowSetsButtons knows whether selecting a button loaded the entry.
    quint32 m_nLoads = 0;
};
