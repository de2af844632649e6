// The employment section: five fields, the duties box tall enough to push the comments down.
#include "sections/CEmpCtrls.h"

CEmpCtrls::CEmpCtrls() : CListSectionCtrls(CVSections::Employment) {}
