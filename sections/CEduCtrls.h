// The editor of the education section (edusets / education).
#pragma once

#include "sections/CListSectionCtrls.h"

class CEduCtrls : public CListSectionCtrls {
public:
    CEduCtrls();
};
