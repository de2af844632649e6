// The referees section: nine fields in the scrolled inner panel, the comments box tall.
#include "sections/CRefCtrls.h"

CRefCtrls::CRefCtrls() : CListSectionCtrls(CVSections::Referees) {}
