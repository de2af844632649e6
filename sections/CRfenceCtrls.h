// The editor of the closing reference message (the references field of cv).
#pragma once

#include "sections/CSingleTextCtrls.h"

class CRfenceCtrls : public CSingleTextCtrls {
public:
    CRfenceCtrls();
};
