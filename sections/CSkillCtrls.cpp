// The skills section: one line of text per entry, held by the entry element itself.
#include "sections/CSkillCtrls.h"

CSkillCtrls::CSkillCtrls() : CListSectionCtrls(CVSections::Skills) {}
