// The employment section: five fields, the duties box tall enough to push the comments down.
#include "sections/CEmpCtrls.h"

CEmpCtrls::CEmpCtrls()
    : CListSectionCtrls(Section{
          "CEmpCtrls",
          "Terminate",
          QStringLiteral("empsets"),
          QStringLiteral("employment"),
          // Counting employer fields rather than entries is intended: one employer per entry.
          QStringLiteral("employer"),
          {QStringLiteral("employer"), QStringLiteral("dates"), QStringLiteral("position"),
           QStringLiteral("duties"), QStringLiteral("comments")},
          PlaceRows(4, 200, 2500, 90, 175) << ControlPlace{200, 2500, 90, 3925},
          PlaceRows(3, 325, 5900, 90, 425)
              << ControlPlace{1075, 5900, 90, 2675} << ControlPlace{725, 5900, 90, 4175}}) {}
