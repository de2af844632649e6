// The referees section: nine fields in the scrolled inner panel, the comments box tall.
#include "sections/CRefCtrls.h"

CRefCtrls::CRefCtrls()
    : CListSectionCtrls(Section{
          "CRefCtrls",
          "Class_Terminate",
          QStringLiteral("refsets"),
          QStringLiteral("referee"),
          QStringLiteral("referee"),
          {QStringLiteral("name"), QStringLiteral("title"), QStringLiteral("organization"),
           QStringLiteral("address1"), QStringLiteral("address2"), QStringLiteral("address3"),
           QStringLiteral("phone"), QStringLiteral("email"), QStringLiteral("comments")},
          PlaceRows(9, 200, 2500, 90, 175),
          PlaceRows(8, 325, 5900, 90, 425) << ControlPlace{725, 5900, 90, 6425}}) {}
