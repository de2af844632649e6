// The education section: four fields, the comments box tall.
#include "sections/CEduCtrls.h"

CEduCtrls::CEduCtrls() : CListSectionCtrls(CVSections::Education) {}
