// The CV in the open JSON Resume format (jsonresume.org; valid for schema 1.0.0 and 1.0.1):
// written out and read back through one table of where each CV field goes. Knows no window.
#pragma once

#include "document/CVSections.h"
#include "platform/Result.h"
#include "platform/XmlDocument.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace JsonResume {

// The largest file read; a CV is a few kilobytes, so anything near this is something else.
constexpr qint64 kMaxFileBytes = 5 * 1024 * 1024;

// One row of the mapping: a CV field and the JSON Resume keys that hold it.
enum class MapRule {
    Text,          // the text as one string
    Lines,         // each line one string of an array
    Dates,         // startDate and endDate; the text itself in "dates" when they cannot hold it
    Qualification, // studyType, area: "Bachelor, Information Technology"
    Courses,       // courses, one line each; an imported score comes first
    NameKeywords,  // name and keywords: "Web Development: HTML, CSS"; an imported level too
    Address,       // the numbered address fields as lines
    Summary,       // the objective; an imported label comes first
};
struct Row {
    CVSections::Id section;
    const char* sField; // the field element; "" for a childless entry's own text, "address"
                        // for all the numbered address fields together
    const char* sPlace; // where in JSON: "basics", a top-level array, or "" for the top level
    const char* sKey;   // the JSON key (the first one, for a rule that uses several)
    MapRule rule;
};

// The mapping, in the order the CV lists its sections; written out once here and read by the
// export, the import and the help.
const QList<Row>& Mapping();

// The CV as a JSON Resume document (UTF-8, indented).
QByteArray Write(const XmlDocument& cv);

// What an import made of a JSON Resume.
struct ImportedCv {
    QString cvXml;       // the CV's XML text
    QStringList leftOut; // the parts that have no place in the CV, by their JSON path
};

// The JSON Resume text as a CV.
ResultOf<ImportedCv> Read(const QByteArray& json);
// The file as a CV; a file that is missing, too large, no JSON or no JSON Resume is refused
// with a message naming it.
ResultOf<ImportedCv> ReadFile(const QString& sPath);

// A part left out ("work[0].description") in the user's words ("the description of job 1").
QString PartInWords(const QString& sPath);
// The one message that lists what an import left out, each part in words.
QString LeftOutMessage(const QStringList& leftOut);

// Dates of the CV ("June 2011 - January 2014", "1996 - 1999") as JSON Resume dates
// ("2011-06", "2014-01"); false when the text is not a date or a range of dates.
bool ParseDates(const QString& sText, QString& sStart, QString& sEnd);
// And back: "June 2011 - January 2014", "August 2016" for one month, "1996 - Present" without
// an end.
QString FormatDates(const QString& sStart, const QString& sEnd);

} // namespace JsonResume
