// The skills section: one line of text per entry, held by the entry element itself.
#include "sections/CSkillCtrls.h"

CSkillCtrls::CSkillCtrls()
    : CListSectionCtrls(Section{"CSkillCtrls",
                                "Class_Terminate",
                                QStringLiteral("skillsets"),
                                QStringLiteral("skill"),
                                QStringLiteral("skill"),
                                {},
                                {ControlPlace{200, 2500, 90, 175}},
                                {ControlPlace{325, 5900, 90, 425}}}) {}
