// The foot of each page of a PDF set in a style for paper: the CV's name and "Page N of M".
#pragma once

#include <QByteArray>
#include <QMarginsF>
#include <QString>
#include <optional>

// What goes at the foot of the pages, and in which face (a sans-serif or a serif one).
struct PdfFooter {
    QString sName;
    bool bSerif = false;
};

// The feet of a style's pages: the name's and page numbers for a style set for paper (slot
// nSlot), none for the others.
std::optional<PdfFooter> PageFooter(int nSlot, const QString& sName);

// "Page N of M".
QString PageOfText(int nPage, int nPages);

// The PDF with the name at the left and "Page N of M" at the right of the foot of every page,
// in the middle of the bottom margin, added as an update at the end of the file so that the
// browser's bytes stay as they are. A PDF of one page is given back as it is. A name with a
// letter the PDF's standard faces cannot draw is left out (the page numbers stay). A PDF whose
// pages cannot be read is given back unchanged, and *pOk (when given) is false.
QByteArray StampFooters(const QByteArray& pdf, const PdfFooter& footer,
                        const QMarginsF& marginsPoints, bool* pOk = nullptr);
