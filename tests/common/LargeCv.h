// A CV whose every field is long, for pages of some megabytes.
#pragma once

#include "platform/XmlDocument.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace LargeCv {

// The mark that ends field n (from 1): a reader of the PDF finds each one.
inline QString EndMark(int n) {
    return QStringLiteral("Field%1End").arg(n);
}

inline void Fill(XmlNode node, int nFieldBytes, int& nFields) {
    const QList<XmlNode> children = node.childElements();
    if (!children.isEmpty()) {
        for (const XmlNode& child : children)
            Fill(child, nFieldBytes, nFields);
        return;
    }
    // Blanks make up the size: the page is as large as a page of that much text, while
    // printing it stays quick (a browser draws a run of blanks as one).
    const QString sMark = EndMark(++nFields);
    node.setText(QString(qMax(0, nFieldBytes - int(sMark.size())), QLatin1Char(' ')) + sMark);
}

// The project sTemplate (a .cvp file) with every field nFieldBytes long, each ending in its
// EndMark; nFields tells how many fields there are.
inline QByteArray Project(const QString& sTemplate, int nFieldBytes, int* nFields = nullptr) {
    XmlDocument cv;
    if (!cv.load(sTemplate))
        return QByteArray();
    int nCount = 0;
    Fill(cv.documentElement(), nFieldBytes, nCount);
    if (nFields)
        *nFields = nCount;
    return cv.xmlBytes();
}

} // namespace LargeCv
