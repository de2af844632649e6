// The education section: four fields, the comments box tall.
#include "sections/CEduCtrls.h"

CEduCtrls::CEduCtrls()
    : CListSectionCtrls(
          Section{"CEduCtrls",
                  "Class_Terminate",
                  QStringLiteral("edusets"),
                  QStringLiteral("education"),
                  QStringLiteral("education"),
                  {QStringLiteral("institution"), QStringLiteral("dates"),
                   QStringLiteral("qualification"), QStringLiteral("comments")},
                  PlaceRows(4, 200, 2500, 90, 175),
                  PlaceRows(3, 325, 5900, 90, 425) << ControlPlace{725, 5900, 90, 2675}}) {}
