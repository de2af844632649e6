// The career objective: a tall box.
#include "sections/CObjCtrls.h"

CObjCtrls::CObjCtrls() : CSingleTextCtrls(CVSections::Objective) {}
