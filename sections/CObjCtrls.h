// The editor of the career objective (the objective field of cv).
#pragma once

#include "sections/CSingleTextCtrls.h"

class CObjCtrls : public CSingleTextCtrls {
public:
    CObjCtrls();
};
