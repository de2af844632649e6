// The one face of the eight section editors, and the table that makes the editor of a section.
#pragma once

#include "document/CVSections.h"

#include <QString>
#include <memory>

struct CFormRefs;

// What the window asks of any section editor; it never asks which kind it holds. A list
// section's own buttons (Add, Remove, the option buttons) reach CListSectionCtrls.
class SectionEditor {
public:
    virtual ~SectionEditor();

    // Takes the controls and the document, lays them out and adds what a new project holds.
    virtual void Init(const CFormRefs& oRefs) = 0;
    // After a file was opened: the boxes show the document.
    virtual void LoadFromSaved() = 0;
    // Writes a box's whole text into the document, in the field named by its tag.
    virtual void TxtChange(const QString& sText, const QString& sTag) = 0;
    // Lays out the labels and boxes.
    virtual void ArrangeControls() = 0;
    // An undo or redo step changed the document: the boxes show it again, with entry nEntry
    // of a list section shown.
    virtual void Refresh(int nEntry) = 0;
    // The ordinal of the entry shown (0 for a section of one entry).
    virtual qint16 CurrentSet() const { return 0; }

protected:
    SectionEditor() = default;
    SectionEditor(const SectionEditor&) = delete;
    SectionEditor& operator=(const SectionEditor&) = delete;
};

// A new editor of the section, not yet initialised.
std::unique_ptr<SectionEditor> NewSectionEditor(CVSections::Id id);
