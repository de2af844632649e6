// The editor of the employment section (empsets / employment; buttons count employer fields).
#pragma once

#include "sections/CListSectionCtrls.h"

class CEmpCtrls : public CListSectionCtrls {
public:
    CEmpCtrls();
};
