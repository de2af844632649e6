// The controls of one section on the window's pages (pbEduOuter, txtEdu_0, optEduSet_1, ...).
#pragma once

#include <QList>

class CJewelButton;
class CTextBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

struct SectionControls {
    QList<QWidget*> outer, inner; // one panel pair per tab of the section
    QList<CTextBox*> boxes;       // box i shows field i of the section's table row
    QList<QLabel*> labels;        // label i belongs to box i
    // A list section's buttons; element 0 is option button 1.
    QList<QRadioButton*> options;
    QPushButton *add98 = nullptr, *remove98 = nullptr;
    CJewelButton *addXP = nullptr, *removeXP = nullptr;
};
