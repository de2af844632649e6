// The editor of the skills section (skillsets / skill, one text per entry).
#pragma once

#include "sections/CListSectionCtrls.h"

class CSkillCtrls : public CListSectionCtrls {
public:
    CSkillCtrls();
};
