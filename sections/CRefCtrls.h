// The editor of the referees section (refsets / referee).
#pragma once

#include "sections/CListSectionCtrls.h"

class CRefCtrls : public CListSectionCtrls {
public:
    CRefCtrls();
};
