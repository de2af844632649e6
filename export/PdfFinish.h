// The last step of a PDF the program makes: the document's own title, author and creator.
#pragma once

#include <QByteArray>
#include <QString>

// What a PDF viewer shows in the document's properties.
struct PdfInfo {
    QString sTitle;
    QString sAuthor;
    QString sCreator;
};

// The program's name as a PDF's creator.
QString PdfCreatorName();

// The info of a CV's PDF: titled and authored by the CV's name; a CV without a name is titled
// by its file's name without folder and extension (sFilePath may be "").
PdfInfo CvPdfInfo(const QString& sCvName, const QString& sFilePath);

// The PDF with info as its document information, added as an update at the end of the file so
// that the browser's bytes stay as they are. Entries of the old information other than title,
// author and creator (the producer, the creation date) are kept. A PDF whose end cannot be read
// is given back unchanged, and *pOk (when given) is false.
QByteArray FinishPdf(const QByteArray& pdf, const PdfInfo& info, bool* pOk = nullptr);
