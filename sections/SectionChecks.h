// The two failures an editor meets on its own: a reference that is not set, an index outside an
// array.
#pragma once

#include "platform/ErrorHandling.h"

#include <QString>

// The classic runtime errors 91 and 9, raised at the line of the check.
#define SECTION_NEED(reference)                                                                    \
    do {                                                                                           \
        if (!(reference))                                                                          \
            QUILLO_RAISE(QStringLiteral("Object variable or With block variable not set"));        \
    } while (0)

#define SECTION_NEED_INDEX(list, index)                                                            \
    do {                                                                                           \
        if ((index) < 0 || (index) >= (list).size())                                               \
            QUILLO_RAISE(QStringLiteral("Subscript out of range"));                                \
    } while (0)
