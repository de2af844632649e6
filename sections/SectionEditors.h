// The eight section editors in one table indexed by section, bound to their controls, and the
// handlers of the section pages' buttons and boxes, which record each change in the history.
#pragma once

#include "document/CVSections.h"
#include "sections/SectionControls.h"
#include "sections/SectionLayout.h"

#include <QObject>
#include <functional>
#include <memory>

class CCVDOM;
class CListSectionCtrls;
class CvHistory;
class SectionEditor;
class QWidget;

class SectionEditors : public QObject {
    Q_OBJECT
public:
    // What the editors work on: the form that holds the controls, the controls of each section
    // (in CVSections::Id order), the current document and the history of its changes.
    struct Context {
        QWidget* form = nullptr;
        const SectionControls* controls = nullptr;
        std::function<CCVDOM*()> document;
        CvHistory* history = nullptr;
        LayoutScale scale;
        // The scrolled section's fields go back to the top.
        std::function<void()> resetScroll;
    };
    explicit SectionEditors(Context context);
    ~SectionEditors() override;

    // A fresh editor of the section bound to its controls (logged as New<stem>Ctrls); bXP
    // chooses the newer-style Add and Remove buttons.
    void New(CVSections::Id id, bool bXP);
    // Drops every editor; each empties its own boxes as it goes.
    void ReleaseAll();
    // The editor of the section, or null.
    SectionEditor* Editor(CVSections::Id id) const { return m_editors[id].get(); }

    // Every section shows the document (after a file was opened), the boxes' handlers quiet.
    void LoadAll();
    // The section shows the document again with entry nEntry, the boxes' handlers quiet.
    void Refresh(CVSections::Id id, int nEntry);
    // Shows the newer-style or the plain Add and Remove buttons.
    void ShowButtons(bool bXP);
    // Nothing the boxes report reaches the document while a whole project loads.
    void SetLoadingGUI(bool bLoading) { m_bLoadingGUI = bLoading; }

private:
    void Connect();
    CListSectionCtrls* ListEditor(CVSections::Id id) const;
    // cmdEduAdd98_Click, ... cmdRefRemoveXP_Click.
    void AddSet(CVSections::Id id, bool bXP);
    void RemoveSet(CVSections::Id id, bool bXP);
    // optEduSet_Click ...: option button nIndex (1 to 6) became checked: shows entry nIndex - 1.
    void SelectSet(CVSections::Id id, int nIndex);
    // txtPersonal_Change ...: box nIndex of the section changed: its whole text goes into the
    // document.
    void TextChanged(CVSections::Id id, int nIndex);
    void ResetScrollOf(CVSections::Id id);

    Context m_context;
    bool m_bLoadingGUI = false;
    bool m_bLoadingSet = false;
    std::unique_ptr<SectionEditor> m_editors[CVSections::kCount];
};
