// The career objective: a tall box of 725 twips.
#include "sections/CObjCtrls.h"

CObjCtrls::CObjCtrls()
    : CSingleTextCtrls(Section{"CObjCtrls", QStringLiteral("objective"), 2500, 725}) {}
