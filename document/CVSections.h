// The CV's sections described once: their elements and fields, the captions and tooltips of
// their controls, and the names those controls carry. The window, the section editors, the
// tests and the fuzzer all read this table.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace CVSections {

// In the order of the edit tabs (the contact details take tabs 0 and 1).
enum Id { Personal, Objective, Education, Employment, Skills, Interests, Referees, References };
constexpr int kCount = 8;

// The most entries a list section shows: one option button each.
constexpr int kMaxSets = 6;

// How a section keeps its text in the document.
enum class Kind {
    Fields,    // one entry whose fields are children of the entry element (personal)
    CvField,   // one field of cv (objective, references)
    List,      // up to kMaxSets entries in a container, each entry with child fields
    Childless, // up to kMaxSets entries in a container, each entry holding its own text
};

// A field's box is spell-checked: boxes of prose are; names, places, dates, numbers and
// addresses would be all underline.
constexpr bool kSpelled = true;

// One text box of a section, in box index order.
struct Field {
    QString sTag;          // the field element; for a childless entry, the entry element
    QString sCaption;      // the label above the box ("&&" shows one ampersand)
    int nHeight = 0;       // the box's design height in twips; tall boxes hold several lines
    bool bSpelled = false; // kSpelled: the box's words are checked
};

// The panel pair of one edit tab of a section: an outer panel that clips, and an inner one
// that holds the boxes and labels.
struct Panel {
    int nHeight = 0;     // the outer panel's height in twips; kFollowsPage: from the page
    int nInnerExtra = 0; // how much taller than the outer panel the inner one is
    int nFocusBox = 0;   // the box that takes the focus when the tab shows
};
// The referees' panel follows the page's height (it scrolls, with vscRef).
constexpr int kFollowsPage = -1;

// One row of the table. Rows are written one named value per line (see CVSections.cpp).
struct Section {
    Id id = Personal;
    Kind kind = Kind::Fields;
    QString sStem;                // object-name stem: txtEdu, lblEdu, pbEduOuter, optEduSet
    const char* sModule = "";     // the editor's class name, for the error log
    const char* sEndProc = "";    // the editor's end-of-life procedure, for the error log
    int nTab = 0;                 // the edit tab of the section (the first of the contact details)
    QString sContainer;           // container element of the entries; "" for a field of cv
    QString sEntry;               // entry element ("cv" for a field of cv)
    QString sCounted;             // element counted to show the option buttons
    QList<Field> fields;          // the boxes, in index order
    QStringList created;          // field elements in the order a new entry creates them
    int nLabelWidth = 0;          // twips
    int nBoxWidth = -1;           // twips; -1: the editor leaves the designed width
    int nSecondPanelFrom = -1;    // the first box on the section's second tab, or -1
    bool bEnterDiscarded = false; // a typed Enter is dropped in the section's boxes
    bool bScrolled = false;       // the fields scroll in their panel (the referees' vscRef)
    // The list sections' buttons: "View first <sItem>", "Add <sItem>", "Remove last <sItem>".
    QString sItem;
    QString sAdd98Tip;       // the plain Add button's tooltip when it differs from the newer one's
    int nFullStopOption = 0; // the option button whose tooltip ends with a full stop, or 0
    QStringList tabCaptions; // the captions of the section's edit tabs
    QList<Panel> panels;     // the panel pair of each edit tab, in tab order

    bool isList() const { return kind == Kind::List || kind == Kind::Childless; }
    bool isChildless() const { return kind == Kind::Childless; }
    // The field of box nIndex as the document reads it ("" for a childless entry's own text).
    QString FieldOf(int nIndex) const;
    // The fields as the document reads them, in creation order: {""} for a childless entry.
    QStringList DocumentFields() const;
    // The object names of box nIndex and its label: "txtEdu_2", or "txtObj" for a single box.
    QString BoxName(int nIndex) const;
    QString LabelName(int nIndex) const;
    // Option button nButton (1 to kMaxSets) and the Add and Remove buttons ("98" or "XP").
    QString OptionName(int nButton) const;
    QString OptionTip(int nButton) const;
    QString AddName(bool bXP) const;
    QString RemoveName(bool bXP) const;
    QString AddTip(bool bXP) const;
    QString RemoveTip() const;
};

// The eight sections in Id order.
const QList<Section>& All();
const Section& Of(Id id);
// The five list sections (education, employment, skills, interests, referees) in Id order.
QList<Id> ListIds();
// The order in which a new project creates the editors, and the one in which an opened file
// fills them (both as the program has always done them).
const QList<Id>& CreationOrder();
const QList<Id>& LoadOrder();

} // namespace CVSections
