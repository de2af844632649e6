// The interests section: one line of text per entry, held by the entry element itself.
#include "sections/CIntCtrls.h"

CIntCtrls::CIntCtrls() : CListSectionCtrls(CVSections::Interests) {}
