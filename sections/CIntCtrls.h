// The editor of the interests section (intsets / interest, one text per entry).
#pragma once

#include "sections/CListSectionCtrls.h"

class CIntCtrls : public CListSectionCtrls {
public:
    CIntCtrls();
};
