// The record of control references the main window fills and hands to a section editor's Init.
#pragma once

#include "sections/SectionLayout.h"

#include <QList>

class QAbstractButton;
class QLabel;
class QRadioButton;
class QWidget;
class CCVDOM;
class CTextBox;

// A plain record: the window fills what the section has, the editor takes only what it needs,
// and the record is dropped after Init. Nothing in it is owned by the record or by the editor.
struct CFormRefs {
    // The main window.
    QWidget* frmForm = nullptr;
    // The section's Add and Remove buttons: the plain pair (QPushButton) or the newer-style
    // pair (CJewelButton), whichever the window shows. Editors use only enabled, visible, focus.
    QAbstractButton* cmdAdd = nullptr;
    QAbstractButton* cmdRemove = nullptr;
    // The six option buttons of a list section in order: element 0 is button "1", which
    // shows the entry of ordinal 0. The window's selection handler must react to a button
    // becoming checked (QAbstractButton::toggled with true), since the editors select buttons
    // with setChecked and rely on that handler to load the entry.
    QList<QRadioButton*> optSet;
    // One text box (objective, skills, interests, reference message).
    CTextBox* txtSingle = nullptr;
    // A text-box array (contact details, education, employment, referees), index order.
    QList<CTextBox*> txtSet;
    // The label of a single box, or the label array; label i belongs to box i.
    QLabel* lblSingle = nullptr;
    QList<QLabel*> lblSet;
    // The CV document.
    CCVDOM* oCVDOM = nullptr;

    // The window's m_bLoadingSet. A list editor that reloads its boxes without going through
    // the window's selection handler (the button to select was selected already) raises it
    // for the duration, so the refill writes nothing back. Optional: without it the editor
    // blocks the boxes' signals instead.
    bool* pbLoadingSet = nullptr;

    // The scale of the window's layout for its font; the editors place their controls at it.
    LayoutScale scale;
};
