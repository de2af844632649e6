// The interests section: one line of text per entry, held by the entry element itself.
#include "sections/CIntCtrls.h"

CIntCtrls::CIntCtrls()
    : CListSectionCtrls(Section{"CIntCtrls",
                                "Class_Terminate",
                                QStringLiteral("intsets"),
                                QStringLiteral("interest"),
                                QStringLiteral("interest"),
                                {},
                                {ControlPlace{200, 2500, 90, 175}},
                                {ControlPlace{325, 5900, 90, 425}}}) {}
