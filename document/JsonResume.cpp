// The CV in the JSON Resume format, both ways, through the one mapping table.
#include "document/JsonResume.h"

#include "document/CCVDOM.h"
#include "document/CvLanguage.h"
#include "document/ProjectLook.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

namespace {
// The texts of this file, in the user's language.
struct JsonResumeTexts {
    Q_DECLARE_TR_FUNCTIONS(JsonResume)
};
} // namespace

namespace JsonResume {

namespace {

const QString kSchemaUrl =
    QStringLiteral("https://raw.githubusercontent.com/jsonresume/resume-schema/v1.0.0/schema.json");
// Keys that describe the file rather than the CV; an import passes over them.
const QString kLanguageKey = QStringLiteral("language");
const QStringList kFileKeys = {QStringLiteral("$schema"), QStringLiteral("meta")};
// The top-level keys of the schema; a JSON object with none of them is no JSON Resume.
const QStringList kTopKeys = {
    QStringLiteral("basics"),       QStringLiteral("work"),       QStringLiteral("volunteer"),
    QStringLiteral("education"),    QStringLiteral("awards"),     QStringLiteral("certificates"),
    QStringLiteral("publications"), QStringLiteral("skills"),     QStringLiteral("languages"),
    QStringLiteral("interests"),    QStringLiteral("references"), QStringLiteral("projects"),
    QStringLiteral("meta"),         QStringLiteral("$schema")};

const char* const kMonths[12] = {"January",   "February", "March",    "April",
                                 "May",       "June",     "July",     "August",
                                 "September", "October",  "November", "December"};

QString Latin(const char* s) {
    return QString::fromLatin1(s);
}

// ---- dates ----

// One date of the CV as an ISO date of the schema ("2011", "2011-06", "2011-06-01"), or "".
QString IsoDate(const QString& sText) {
    const QString s = sText.trimmed();
    static const QRegularExpression year(QStringLiteral("^[12][0-9]{3}$"));
    static const QRegularExpression iso(
        QStringLiteral("^([12][0-9]{3})-(0[1-9]|1[0-2])(-(0[1-9]|[12][0-9]|3[01]))?$"));
    static const QRegularExpression named(QStringLiteral("^([A-Za-z]+)\\.?\\s+([12][0-9]{3})$"));
    static const QRegularExpression slashed(QStringLiteral("^(0?[1-9]|1[0-2])/([12][0-9]{3})$"));
    if (year.match(s).hasMatch() || iso.match(s).hasMatch())
        return s;
    QRegularExpressionMatch m = named.match(s);
    if (m.hasMatch()) {
        const QString sMonth = m.captured(1);
        for (int i = 0; i < 12; ++i) {
            const QString sName = Latin(kMonths[i]);
            if (sMonth.size() >= 3 && sName.startsWith(sMonth, Qt::CaseInsensitive))
                return QStringLiteral("%1-%2")
                    .arg(m.captured(2))
                    .arg(i + 1, 2, 10, QLatin1Char('0'));
        }
        return QString();
    }
    m = slashed.match(s);
    if (m.hasMatch())
        return QStringLiteral("%1-%2")
            .arg(m.captured(2))
            .arg(m.captured(1).toInt(), 2, 10, QLatin1Char('0'));
    return QString();
}

// An ISO date as the CV writes it: "June 2011", "2011"; other text as it is.
QString CvDate(const QString& sIso) {
    static const QRegularExpression iso(QStringLiteral("^([12][0-9]{3})-(0[1-9]|1[0-2])"));
    const QRegularExpressionMatch m = iso.match(sIso);
    if (!m.hasMatch())
        return sIso;
    return Latin(kMonths[m.captured(2).toInt() - 1]) + QLatin1Char(' ') + m.captured(1);
}

// The words CVs and JSON Resume files use for a range that has not ended ("2019 - current").
bool IsOpenEnd(const QString& s) {
    static const QStringList words = {
        QStringLiteral("present"),    QStringLiteral("now"),         QStringLiteral("current"),
        QStringLiteral("currently"),  QStringLiteral("today"),       QStringLiteral("date"),
        QStringLiteral("to date"),    QStringLiteral("till date"),   QStringLiteral("until now"),
        QStringLiteral("till now"),   QStringLiteral("to present"),  QStringLiteral("ongoing"),
        QStringLiteral("continuing"), QStringLiteral("present day"), QStringLiteral("open"),
        QStringLiteral("...")};
    QString sWord = s.simplified().toLower();
    while (sWord.endsWith(QLatin1Char('.')) && sWord != QLatin1String("..."))
        sWord.chop(1);
    return words.contains(sWord);
}

// ---- JSON values ----

bool IsEmptyValue(const QJsonValue& value) {
    if (value.isNull() || value.isUndefined())
        return true;
    if (value.isString())
        return value.toString().trimmed().isEmpty();
    if (value.isArray()) {
        for (const QJsonValue item : value.toArray())
            if (!IsEmptyValue(item))
                return false;
        return true;
    }
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            if (!IsEmptyValue(it.value()))
                return false;
        return true;
    }
    return false;
}

// Reads one object's keys and notes which were used, so that the rest can be listed.
class Reader {
public:
    Reader(const QJsonObject& object, const QString& sPath, QStringList& leftOut)
        : m_object(object), m_sPath(sPath), m_leftOut(leftOut) {}

    // A string (a number or true/false as its text); anything else is listed.
    QString Text(const QString& sKey) {
        m_used.insert(sKey);
        const QJsonValue value = m_object.value(sKey);
        if (value.isString())
            return value.toString();
        if (value.isDouble())
            return value.toVariant().toString();
        if (value.isBool())
            return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        if (!IsEmptyValue(value))
            m_leftOut << Path(sKey);
        return QString();
    }
    // A list of strings (a single string as a list of one); what is no string is listed.
    QStringList List(const QString& sKey) {
        m_used.insert(sKey);
        const QJsonValue value = m_object.value(sKey);
        if (value.isString())
            return {value.toString()};
        QStringList items;
        if (value.isArray()) {
            const QJsonArray array = value.toArray();
            for (int i = 0; i < array.size(); ++i) {
                if (array[i].isString())
                    items << array[i].toString();
                else if (array[i].isDouble())
                    items << array[i].toVariant().toString();
                else if (!IsEmptyValue(array[i]))
                    m_leftOut << QStringLiteral("%1[%2]").arg(Path(sKey)).arg(i);
            }
        } else if (!IsEmptyValue(value)) {
            m_leftOut << Path(sKey);
        }
        return items;
    }
    QJsonObject Object(const QString& sKey) {
        m_used.insert(sKey);
        const QJsonValue value = m_object.value(sKey);
        if (!value.isObject() && !IsEmptyValue(value))
            m_leftOut << Path(sKey);
        return value.toObject();
    }
    QString Path(const QString& sKey) const {
        return m_sPath.isEmpty() ? sKey : m_sPath + QLatin1Char('.') + sKey;
    }
    void Skip(const QStringList& keys) {
        for (const QString& sKey : keys)
            m_used.insert(sKey);
    }
    // Every key not read whose value holds something.
    void ListTheRest() {
        for (auto it = m_object.begin(); it != m_object.end(); ++it)
            if (!m_used.contains(it.key()) && !IsEmptyValue(it.value()))
                m_leftOut << Path(it.key());
    }

private:
    QJsonObject m_object;
    QString m_sPath;
    QStringList& m_leftOut;
    QSet<QString> m_used;
};

// The numbered address fields of a section: address1, address2, ...
QStringList AddressFields(const CVSections::Section& section) {
    QStringList fields;
    for (const CVSections::Field& field : section.fields)
        if (field.sTag.startsWith(QLatin1String("address")))
            fields << field.sTag;
    return fields;
}

// ---- the CV side ----

// The element holding the section's entries (or, for a field of cv, cv itself).
XmlNode SectionNode(const XmlDocument& cv, const CVSections::Section& section) {
    const XmlNode root = cv.documentElement();
    if (!root)
        return XmlNode();
    if (section.kind == CVSections::Kind::CvField)
        return root;
    return root.selectSingleNode(section.kind == CVSections::Kind::Fields ? section.sEntry
                                                                          : section.sContainer);
}

QList<XmlNode> Entries(const XmlDocument& cv, const CVSections::Section& section) {
    const XmlNode node = SectionNode(cv, section);
    if (!node)
        return {};
    if (!section.isList())
        return {node};
    QList<XmlNode> entries;
    for (const XmlNode& child : node.childElements())
        if (child.nodeName() == section.sEntry)
            entries << child;
    return entries;
}

QString FieldText(const XmlNode& entry, const QString& sField) {
    if (sField.isEmpty())
        return entry.text();
    const XmlNode field = entry.selectSingleNode(sField);
    return field ? field.text() : QString();
}

QList<Row> RowsOf(CVSections::Id id) {
    QList<Row> rows;
    for (const Row& row : Mapping())
        if (row.section == id)
            rows << row;
    return rows;
}

// ---- writing one field ----

void WriteRow(const Row& row, const CVSections::Section& section, const XmlNode& entry,
              QJsonObject& object) {
    const QString sKey = Latin(row.sKey);
    const QString sField = Latin(row.sField);
    switch (row.rule) {
    case MapRule::Text:
    case MapRule::Summary: {
        const QString sText = FieldText(entry, sField);
        if (!sText.isEmpty() || section.isChildless())
            object.insert(sKey, sText);
        break;
    }
    case MapRule::Lines:
    case MapRule::Courses: {
        const QString sText = FieldText(entry, sField);
        if (!sText.isEmpty())
            object.insert(sKey, QJsonArray::fromStringList(sText.split(QLatin1Char('\n'))));
        break;
    }
    case MapRule::Dates: {
        const QString sText = FieldText(entry, sField);
        if (sText.isEmpty())
            break;
        QString sStart, sEnd;
        const bool bParsed = ParseDates(sText, sStart, sEnd);
        if (bParsed) {
            object.insert(QStringLiteral("startDate"), sStart);
            if (!sEnd.isEmpty())
                object.insert(QStringLiteral("endDate"), sEnd);
        }
        // The text itself whenever the dates alone would not give it back.
        if (!bParsed || FormatDates(sStart, sEnd) != sText)
            object.insert(QStringLiteral("dates"), sText);
        break;
    }
    case MapRule::Qualification: {
        const QString sText = FieldText(entry, sField);
        if (sText.isEmpty())
            break;
        const int nComma = sText.indexOf(QLatin1String(", "));
        const QString sType = nComma > 0 ? sText.left(nComma) : sText;
        const QString sArea = nComma > 0 ? sText.mid(nComma + 2) : QString();
        if (sArea.isEmpty()) {
            object.insert(QStringLiteral("studyType"), sText);
        } else {
            object.insert(QStringLiteral("studyType"), sType);
            object.insert(QStringLiteral("area"), sArea);
        }
        break;
    }
    case MapRule::NameKeywords: {
        const QString sText = FieldText(entry, sField);
        const int nColon = sText.indexOf(QLatin1String(": "));
        if (nColon > 0) {
            object.insert(QStringLiteral("name"), sText.left(nColon));
            object.insert(
                QStringLiteral("keywords"),
                QJsonArray::fromStringList(sText.mid(nColon + 2).split(QStringLiteral(", "))));
        } else {
            object.insert(QStringLiteral("name"), sText);
        }
        break;
    }
    case MapRule::Address: {
        QStringList lines;
        for (const QString& sAddress : AddressFields(section))
            lines << FieldText(entry, sAddress);
        while (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        if (lines.isEmpty())
            break;
        const QString sAddress = lines.join(QLatin1Char('\n'));
        if (section.id == CVSections::Personal)
            object.insert(sKey, QJsonObject{{QStringLiteral("address"), sAddress}});
        else
            object.insert(sKey, sAddress);
        break;
    }
    }
}

// ---- reading one field ----

QString JoinNonEmpty(const QStringList& parts, const QString& sSeparator) {
    QStringList kept;
    for (const QString& s : parts)
        if (!s.trimmed().isEmpty())
            kept << s.trimmed();
    return kept.join(sSeparator);
}

// The texts of the fields the row fills, by field element.
void ReadRow(const Row& row, const CVSections::Section& section, Reader& reader,
             QMap<QString, QString>& texts, QStringList& leftOut) {
    const QString sKey = Latin(row.sKey);
    const QString sField = Latin(row.sField);
    switch (row.rule) {
    case MapRule::Text:
        texts[sField] = reader.Text(sKey);
        break;
    case MapRule::Lines:
        texts[sField] = reader.List(sKey).join(QLatin1Char('\n'));
        break;
    case MapRule::Courses: {
        QStringList lines = reader.List(sKey);
        const QString sScore = reader.Text(QStringLiteral("score"));
        if (!sScore.isEmpty())
            lines.prepend(QStringLiteral("Score: ") + sScore);
        texts[sField] = lines.join(QLatin1Char('\n'));
        break;
    }
    case MapRule::Summary: {
        const QString sLabel = reader.Text(QStringLiteral("label")).trimmed();
        const QString sSummary = reader.Text(sKey);
        if (sLabel.isEmpty())
            texts[sField] = sSummary;
        else if (sSummary.isEmpty())
            texts[sField] = sLabel;
        else
            texts[sField] = sLabel + QStringLiteral(". ") + sSummary;
        break;
    }
    case MapRule::Dates: {
        const QString sText = reader.Text(QStringLiteral("dates"));
        const QString sStart = reader.Text(QStringLiteral("startDate"));
        QString sEnd = reader.Text(QStringLiteral("endDate"));
        // Some tools write the open end as a word ("endDate": "Present").
        if (IsOpenEnd(sEnd))
            sEnd.clear();
        texts[sField] = !sText.isEmpty() ? sText : FormatDates(sStart, sEnd);
        break;
    }
    case MapRule::Qualification: {
        // Not trimmed: the export's split must come back exactly.
        const QString sType = reader.Text(QStringLiteral("studyType"));
        const QString sArea = reader.Text(QStringLiteral("area"));
        texts[sField] = sType.isEmpty() || sArea.isEmpty() ? sType + sArea
                                                           : sType + QStringLiteral(", ") + sArea;
        break;
    }
    case MapRule::NameKeywords: {
        QString sText = reader.Text(QStringLiteral("name"));
        const QString sLevel = reader.Text(QStringLiteral("level")).trimmed();
        if (!sLevel.isEmpty())
            sText += QStringLiteral(" (%1)").arg(sLevel);
        const QStringList keywords = reader.List(QStringLiteral("keywords"));
        if (!keywords.isEmpty())
            sText += QStringLiteral(": ") + keywords.join(QStringLiteral(", "));
        texts[sField] = sText;
        break;
    }
    case MapRule::Address: {
        QStringList lines;
        QString sPath = reader.Path(sKey);
        if (section.id == CVSections::Personal) {
            const QJsonObject location = reader.Object(sKey);
            Reader place(location, sPath, leftOut);
            const QString sAddress = place.Text(QStringLiteral("address"));
            if (!sAddress.isEmpty())
                lines = sAddress.split(QLatin1Char('\n'));
            const QString sCity = place.Text(QStringLiteral("city"));
            const QString sRegion = JoinNonEmpty(
                {place.Text(QStringLiteral("region")), place.Text(QStringLiteral("postalCode"))},
                QStringLiteral(" "));
            const QString sCountry = place.Text(QStringLiteral("countryCode"));
            for (const QString& s : {sCity, sRegion, sCountry})
                if (!s.trimmed().isEmpty())
                    lines << s.trimmed();
            place.ListTheRest();
        } else {
            const QString sAddress = reader.Text(sKey);
            if (!sAddress.isEmpty())
                lines = sAddress.split(QLatin1Char('\n'));
        }
        const QStringList fields = AddressFields(section);
        for (int i = 0; i < fields.size(); ++i)
            texts[fields[i]] = i < lines.size() ? lines[i] : QString();
        for (int i = int(fields.size()); i < lines.size(); ++i)
            if (!lines[i].trimmed().isEmpty())
                leftOut << QStringLiteral("%1: %2").arg(sPath, lines[i].trimmed());
        break;
    }
    }
}

// ---- the parts left out, in words ----

// A top-level part as a whole: "the volunteer work".
QString PartWords(const QString& sName) {
    static const QHash<QString, QString> words = {
        {QStringLiteral("basics"), JsonResumeTexts::tr("the personal details")},
        {QStringLiteral("work"), JsonResumeTexts::tr("the jobs")},
        {QStringLiteral("volunteer"), JsonResumeTexts::tr("the volunteer work")},
        {QStringLiteral("education"), JsonResumeTexts::tr("the education")},
        {QStringLiteral("awards"), JsonResumeTexts::tr("the awards")},
        {QStringLiteral("certificates"), JsonResumeTexts::tr("the certificates")},
        {QStringLiteral("publications"), JsonResumeTexts::tr("the publications")},
        {QStringLiteral("skills"), JsonResumeTexts::tr("the skills")},
        {QStringLiteral("languages"), JsonResumeTexts::tr("the languages")},
        {QStringLiteral("interests"), JsonResumeTexts::tr("the interests")},
        {QStringLiteral("references"), JsonResumeTexts::tr("the referees")},
        {QStringLiteral("projects"), JsonResumeTexts::tr("the projects")},
        {QStringLiteral("referencesNote"), JsonResumeTexts::tr("the references message")}};
    return words.value(sName, JsonResumeTexts::tr("the part \"%1\"").arg(sName));
}

// One entry of a top-level list, counted from 1: "job 1".
QString EntryWords(const QString& sList, int nIndex) {
    static const QHash<QString, QString> words = {
        {QStringLiteral("work"), JsonResumeTexts::tr("job")},
        {QStringLiteral("volunteer"), JsonResumeTexts::tr("volunteer role")},
        {QStringLiteral("education"), JsonResumeTexts::tr("education entry")},
        {QStringLiteral("awards"), JsonResumeTexts::tr("award")},
        {QStringLiteral("certificates"), JsonResumeTexts::tr("certificate")},
        {QStringLiteral("publications"), JsonResumeTexts::tr("publication")},
        {QStringLiteral("skills"), JsonResumeTexts::tr("skill")},
        {QStringLiteral("languages"), JsonResumeTexts::tr("language")},
        {QStringLiteral("interests"), JsonResumeTexts::tr("interest")},
        {QStringLiteral("references"), JsonResumeTexts::tr("referee")},
        {QStringLiteral("projects"), JsonResumeTexts::tr("project")}};
    const auto found = words.constFind(sList);
    if (found != words.constEnd())
        return QStringLiteral("%1 %2").arg(found.value()).arg(nIndex + 1);
    return JsonResumeTexts::tr("item %1 of %2").arg(nIndex + 1).arg(PartWords(sList));
}

// A key inside an entry: "web address"; a key the schema does not name stays as written.
QString KeyWords(const QString& sKey) {
    static const QHash<QString, QString> words = {
        {QStringLiteral("url"), JsonResumeTexts::tr("web address")},
        {QStringLiteral("description"), JsonResumeTexts::tr("description")},
        {QStringLiteral("location"), JsonResumeTexts::tr("location")},
        {QStringLiteral("address"), JsonResumeTexts::tr("address")},
        {QStringLiteral("profiles"), JsonResumeTexts::tr("profiles")},
        {QStringLiteral("image"), JsonResumeTexts::tr("picture")},
        {QStringLiteral("label"), JsonResumeTexts::tr("title")},
        {QStringLiteral("summary"), JsonResumeTexts::tr("summary")},
        {QStringLiteral("highlights"), JsonResumeTexts::tr("highlights")},
        {QStringLiteral("keywords"), JsonResumeTexts::tr("keywords")},
        {QStringLiteral("startDate"), JsonResumeTexts::tr("start date")},
        {QStringLiteral("endDate"), JsonResumeTexts::tr("end date")},
        {QStringLiteral("dates"), JsonResumeTexts::tr("dates")},
        {QStringLiteral("studyType"), JsonResumeTexts::tr("kind of study")},
        {QStringLiteral("area"), JsonResumeTexts::tr("subject")},
        {QStringLiteral("score"), JsonResumeTexts::tr("score")},
        {QStringLiteral("courses"), JsonResumeTexts::tr("courses")},
        {QStringLiteral("name"), JsonResumeTexts::tr("name")},
        {QStringLiteral("position"), JsonResumeTexts::tr("position")},
        {QStringLiteral("phone"), JsonResumeTexts::tr("phone number")},
        {QStringLiteral("workPhone"), JsonResumeTexts::tr("work phone number")},
        {QStringLiteral("mobile"), JsonResumeTexts::tr("mobile number")},
        {QStringLiteral("email"), JsonResumeTexts::tr("e-mail address")},
        {QStringLiteral("dateOfBirth"), JsonResumeTexts::tr("date of birth")},
        {QStringLiteral("city"), JsonResumeTexts::tr("city")},
        {QStringLiteral("region"), JsonResumeTexts::tr("region")},
        {QStringLiteral("postalCode"), JsonResumeTexts::tr("postal code")},
        {QStringLiteral("countryCode"), JsonResumeTexts::tr("country code")},
        {QStringLiteral("level"), JsonResumeTexts::tr("level")},
        {QStringLiteral("reference"), JsonResumeTexts::tr("reference")},
        {QStringLiteral("title"), JsonResumeTexts::tr("title")},
        {QStringLiteral("organization"), JsonResumeTexts::tr("organisation")},
        {QStringLiteral("referencesNote"), JsonResumeTexts::tr("references message")}};
    return words.value(sKey, QStringLiteral("\"%1\"").arg(sKey));
}

void AddField(XmlDocument& cv, XmlNode& entry, const QString& sField, const QString& sText) {
    XmlNode field = cv.createElement(sField);
    field.setText(sText);
    entry.appendChild(field);
}

} // namespace

const QList<Row>& Mapping() {
    using namespace CVSections;
    static const QList<Row> rows = {
        {Personal, "name", "basics", "name", MapRule::Text},
        {Personal, "dob", "basics", "dateOfBirth", MapRule::Text},
        {Personal, "address", "basics", "location", MapRule::Address},
        {Personal, "homephone", "basics", "phone", MapRule::Text},
        {Personal, "workphone", "basics", "workPhone", MapRule::Text},
        {Personal, "mobile", "basics", "mobile", MapRule::Text},
        {Personal, "email", "basics", "email", MapRule::Text},
        {Objective, "objective", "basics", "summary", MapRule::Summary},
        {Education, "institution", "education", "institution", MapRule::Text},
        {Education, "qualification", "education", "studyType", MapRule::Qualification},
        {Education, "dates", "education", "startDate", MapRule::Dates},
        {Education, "comments", "education", "courses", MapRule::Courses},
        {Employment, "employer", "work", "name", MapRule::Text},
        {Employment, "position", "work", "position", MapRule::Text},
        {Employment, "dates", "work", "startDate", MapRule::Dates},
        {Employment, "duties", "work", "summary", MapRule::Text},
        {Employment, "comments", "work", "highlights", MapRule::Lines},
        {Skills, "", "skills", "name", MapRule::NameKeywords},
        {Interests, "", "interests", "name", MapRule::NameKeywords},
        {Referees, "name", "references", "name", MapRule::Text},
        {Referees, "title", "references", "title", MapRule::Text},
        {Referees, "organization", "references", "organization", MapRule::Text},
        {Referees, "address", "references", "address", MapRule::Address},
        {Referees, "phone", "references", "phone", MapRule::Text},
        {Referees, "email", "references", "email", MapRule::Text},
        {Referees, "comments", "references", "reference", MapRule::Text},
        {References, "references", "basics", "referencesNote", MapRule::Text},
    };
    return rows;
}

bool ParseDates(const QString& sText, QString& sStart, QString& sEnd) {
    sStart.clear();
    sEnd.clear();
    const QString s = sText.trimmed();
    if (s.isEmpty())
        return false;
    // A dash with a blank on at least one side, an en or em dash, or "to" parts a range;
    // "1996-1999" is one too.
    static const QRegularExpression range(QStringLiteral(
        "^(.*?)(?:\\s+(?:-|\\x{2013}|\\x{2014}|to)\\s*|\\s*(?:-|\\x{2013}|\\x{2014})\\s+|"
        "\\s*[\\x{2013}\\x{2014}]\\s*)(.*)$"));
    static const QRegularExpression years(QStringLiteral("^([12][0-9]{3})-([12][0-9]{3})$"));
    QString sFrom = s;
    QString sTo;
    bool bRange = false;
    QRegularExpressionMatch m = years.match(s);
    if (m.hasMatch() || (m = range.match(s)).hasMatch()) {
        sFrom = m.captured(1);
        sTo = m.captured(2);
        bRange = true;
    }
    sStart = IsoDate(sFrom);
    if (sStart.isEmpty())
        return false;
    if (!bRange) {
        sEnd = sStart;
        return true;
    }
    if (sTo.trimmed().isEmpty() || IsOpenEnd(sTo))
        return true;
    sEnd = IsoDate(sTo);
    if (sEnd.isEmpty()) {
        sStart.clear();
        return false;
    }
    return true;
}

QString FormatDates(const QString& sStart, const QString& sEnd) {
    const QString sFrom = CvDate(sStart.trimmed());
    const QString sTo = CvDate(sEnd.trimmed());
    if (sFrom.isEmpty())
        return sTo;
    if (sTo.isEmpty())
        return sFrom + QStringLiteral(" - Present");
    if (sFrom == sTo)
        return sFrom;
    return sFrom + QStringLiteral(" - ") + sTo;
}

QByteArray Write(const XmlDocument& cv) {
    QJsonObject root;
    root.insert(QStringLiteral("$schema"), kSchemaUrl);
    QJsonObject basics;
    for (const CVSections::Section& section : CVSections::All()) {
        const QList<Row> rows = RowsOf(section.id);
        if (rows.isEmpty())
            continue;
        const QString sPlace = Latin(rows.first().sPlace);
        const QList<XmlNode> entries = Entries(cv, section);
        if (section.isList()) {
            QJsonArray array;
            for (const XmlNode& entry : entries) {
                QJsonObject object;
                for (const Row& row : rows)
                    WriteRow(row, section, entry, object);
                array.append(object);
            }
            if (!array.isEmpty())
                root.insert(sPlace, array);
            continue;
        }
        if (entries.isEmpty())
            continue;
        QJsonObject& object = sPlace.isEmpty() ? root : basics;
        for (const Row& row : rows)
            WriteRow(row, section, entries.first(), object);
    }
    // Themes read the list of profiles without looking whether it is there.
    basics.insert(QStringLiteral("profiles"), QJsonArray());
    root.insert(QStringLiteral("basics"), basics);
    // The CV's language where it is not English; meta takes keys of any tool.
    const QString sLanguage = ProjectLook::Read(cv).language;
    if (CvLanguagePosition(sLanguage) > 0)
        root.insert(QStringLiteral("meta"),
                    QJsonObject{{kLanguageKey, CvLanguageCode(CvLanguagePosition(sLanguage))}});
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

namespace {
// meta.language ("de", "de-DE", "de_DE") as the CV's language; English, and any language not
// among the CV's, leave the CV without one.
void ReadLanguage(const QJsonObject& root, XmlDocument& cv) {
    const QJsonValue value = root.value(QStringLiteral("meta")).toObject().value(kLanguageKey);
    if (!value.isString())
        return;
    ProjectLook look = ProjectLook::Read(cv);
    look.language = CvLanguageFromLocale(QString(), QString(), QString(), value.toString());
    ProjectLook::Write(cv, look);
}
} // namespace

ResultOf<ImportedCv> Read(const QByteArray& json) {
    ResultOf<ImportedCv> result;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        result.reason = JsonResumeTexts::tr("It is not JSON: %1 at character %2.")
                            .arg(parseError.errorString())
                            .arg(parseError.offset);
        return result;
    }
    if (!document.isObject()) {
        result.reason =
            JsonResumeTexts::tr("It is not a JSON Resume: its top level is not an object.");
        return result;
    }
    const QJsonObject root = document.object();
    bool bKnown = false;
    for (const QString& sKey : kTopKeys)
        bKnown = bKnown || root.contains(sKey);
    if (!bKnown) {
        result.reason =
            JsonResumeTexts::tr("It is not a JSON Resume: it has none of its sections.");
        return result;
    }
    // The sections' shapes: an object for basics, lists of objects for the rest.
    for (const Row& row : Mapping()) {
        const QString sPlace = Latin(row.sPlace);
        if (sPlace.isEmpty() || !root.contains(sPlace) || root.value(sPlace).isNull())
            continue;
        const QJsonValue value = root.value(sPlace);
        const bool bObject = sPlace == QLatin1String("basics");
        bool bShape = bObject ? value.isObject() : value.isArray();
        if (bShape && !bObject)
            for (const QJsonValue item : value.toArray())
                bShape = bShape && (item.isObject() || item.isNull());
        if (!bShape) {
            result.reason = JsonResumeTexts::tr("It is not a JSON Resume: \"%1\" is not %2.")
                                .arg(sPlace, bObject ? JsonResumeTexts::tr("an object")
                                                     : JsonResumeTexts::tr("a list of objects"));
            return result;
        }
    }

    XmlDocument cv;
    if (!cv.loadXML(CCVDOM::EmptyTemplate())) {
        result.reason = JsonResumeTexts::tr("The empty CV cannot be read.");
        return result;
    }
    XmlNode cvRoot = cv.documentElement();
    Reader top(root, QString(), result.value.leftOut);
    top.Skip(kFileKeys);
    QJsonObject basicsObject = top.Object(QStringLiteral("basics"));
    // Earlier exports kept the references message at the top level, where the schema many tools
    // still use allows no key of its own; it now sits among the basics.
    const QString sNote = QStringLiteral("referencesNote");
    if (root.contains(sNote) && !basicsObject.contains(sNote)) {
        basicsObject.insert(sNote, root.value(sNote));
        top.Skip({sNote});
    }
    Reader basics(basicsObject, QStringLiteral("basics"), result.value.leftOut);
    for (const CVSections::Section& section : CVSections::All()) {
        const QList<Row> rows = RowsOf(section.id);
        if (rows.isEmpty())
            continue;
        const QString sPlace = Latin(rows.first().sPlace);
        XmlNode node = SectionNode(cv, section);
        if (!node)
            continue;
        if (!section.isList()) {
            Reader& reader = sPlace.isEmpty() ? top : basics;
            QMap<QString, QString> texts;
            for (const Row& row : rows)
                ReadRow(row, section, reader, texts, result.value.leftOut);
            if (section.kind == CVSections::Kind::CvField) {
                for (const QString& sField : section.created) {
                    XmlNode field = cvRoot.selectSingleNode(sField);
                    if (field)
                        field.setText(texts.value(sField));
                }
            } else {
                for (const QString& sField : section.created)
                    AddField(cv, node, sField, texts.value(sField));
            }
            continue;
        }
        top.Skip({sPlace});
        const QJsonArray array = root.value(sPlace).toArray();
        for (int i = 0; i < array.size(); ++i) {
            const QString sPath = QStringLiteral("%1[%2]").arg(sPlace).arg(i);
            const QJsonObject object = array[i].toObject();
            if (i >= CVSections::kMaxSets) {
                if (!IsEmptyValue(object)) {
                    const QString sName =
                        object.value(QStringLiteral("name"))
                            .toString(object.value(QStringLiteral("institution")).toString());
                    result.value.leftOut
                        << (sName.isEmpty() ? sPath : QStringLiteral("%1 (%2)").arg(sPath, sName));
                }
                continue;
            }
            Reader reader(object, sPath, result.value.leftOut);
            QMap<QString, QString> texts;
            for (const Row& row : rows)
                ReadRow(row, section, reader, texts, result.value.leftOut);
            reader.ListTheRest();
            XmlNode entry = cv.createElement(section.sEntry);
            node.appendChild(entry);
            if (section.isChildless()) {
                entry.setText(texts.value(QString()));
                continue;
            }
            for (const QString& sField : section.created)
                AddField(cv, entry, sField, texts.value(sField));
        }
    }
    basics.ListTheRest();
    top.ListTheRest();
    ReadLanguage(root, cv);
    result.value.cvXml = cv.xml();
    result.ok = true;
    return result;
}

ResultOf<ImportedCv> ReadFile(const QString& sPath) {
    ResultOf<ImportedCv> result;
    const QFileInfo info(sPath);
    if (!info.isFile()) {
        result.reason = JsonResumeTexts::tr("%1: the file does not exist.").arg(sPath);
        return result;
    }
    if (info.size() > kMaxFileBytes) {
        result.reason =
            JsonResumeTexts::tr("%1: the file is too large for a JSON Resume (%2 bytes; "
                                "at most %3).")
                .arg(sPath)
                .arg(info.size())
                .arg(kMaxFileBytes);
        return result;
    }
    QFile file(sPath);
    if (!file.open(QIODevice::ReadOnly)) {
        result.reason = QStringLiteral("%1: %2").arg(sPath, file.errorString());
        return result;
    }
    // Read with the limit once more: the file may have grown since it was looked at.
    const QByteArray data = file.read(kMaxFileBytes + 1);
    if (data.size() > kMaxFileBytes) {
        result.reason =
            JsonResumeTexts::tr("%1: the file is too large for a JSON Resume.").arg(sPath);
        return result;
    }
    result = Read(data);
    if (!result.ok)
        result.reason = QStringLiteral("%1: %2").arg(sPath, result.reason);
    return result;
}

QString PartInWords(const QString& sPath) {
    QString sMain = sPath;
    QString sTail;
    // An entry beyond the CV's six comes with its name, an address line beyond the CV's fields
    // with its text.
    static const QRegularExpression named(QStringLiteral("^([^.\\[]+\\[[0-9]+\\])( \\(.*\\))$"));
    const QRegularExpressionMatch m = named.match(sMain);
    const int nColon = int(sMain.indexOf(QLatin1String(": ")));
    if (m.hasMatch()) {
        sTail = m.captured(2);
        sMain = m.captured(1);
    } else if (nColon > 0) {
        sTail = sMain.mid(nColon);
        sMain = sMain.left(nColon);
    }
    static const QRegularExpression indexed(QStringLiteral("^(.*)\\[([0-9]+)\\]$"));
    QString sPhrase;
    const QStringList segments = sMain.split(QLatin1Char('.'));
    for (int i = 0; i < segments.size(); ++i) {
        QString sName = segments[i];
        int nIndex = -1;
        const QRegularExpressionMatch at = indexed.match(sName);
        if (at.hasMatch()) {
            sName = at.captured(1);
            nIndex = at.captured(2).toInt();
        }
        if (i == 0) {
            sPhrase = nIndex >= 0 ? EntryWords(sName, nIndex) : PartWords(sName);
            continue;
        }
        sPhrase = JsonResumeTexts::tr("the %1 of %2").arg(KeyWords(sName), sPhrase);
        if (nIndex >= 0)
            sPhrase = JsonResumeTexts::tr("item %1 of %2").arg(nIndex + 1).arg(sPhrase);
    }
    return sPhrase + sTail;
}

QString LeftOutMessage(const QStringList& leftOut) {
    QString sText =
        JsonResumeTexts::tr("These parts of the JSON Resume have no place in the CV and "
                            "were not imported:");
    for (const QString& sPart : leftOut)
        sText += QStringLiteral("\n- ") + PartInWords(sPart);
    return sText;
}

} // namespace JsonResume
