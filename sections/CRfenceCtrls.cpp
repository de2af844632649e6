// The reference message: a one-line box under a wide label for its long caption.
#include "sections/CRfenceCtrls.h"

CRfenceCtrls::CRfenceCtrls() : CSingleTextCtrls(CVSections::References) {}
