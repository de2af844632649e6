// The CV written as JSON Resume and read back: the fields' places, what an import cannot hold,
// the files it refuses, and the published schema's verdict on what is written.
#include "document/CCVDOM.h"
#include "document/CVSections.h"
#include "document/JsonResume.h"
#include "platform/XmlDocument.h"
#include "tests/common/JsonSchema.h"
#include "tests/common/TestFiles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString DataPath(const QString& sFile) {
    return QStringLiteral(QUILLO_TEST_DATA "/") + sFile;
}

QString SharedSample() {
    return QStringLiteral(QUILLO_TEST_DATA "/json/sample.resume.json");
}

// Every field of every section as "section entry field = text", in the sections' order: two
// CVs that give the same list hold the same CV.
QStringList CvTexts(const XmlDocument& cv) {
    QStringList texts;
    const XmlNode root = cv.documentElement();
    for (const CVSections::Section& section : CVSections::All()) {
        if (section.kind == CVSections::Kind::CvField) {
            const XmlNode field = root.selectSingleNode(
                section.sEntry == QLatin1String("cv") ? section.created.first() : section.sEntry);
            texts << section.sStem + QStringLiteral(" = ") + (field ? field.text() : QString());
            continue;
        }
        QList<XmlNode> entries;
        if (section.kind == CVSections::Kind::Fields) {
            entries << root.selectSingleNode(section.sEntry);
        } else {
            const XmlNode container = root.selectSingleNode(section.sContainer);
            for (const XmlNode& child : container.childElements())
                entries << child;
        }
        texts << QStringLiteral("%1 entries = %2").arg(section.sStem).arg(entries.size());
        for (int i = 0; i < entries.size(); ++i) {
            for (const QString& sField : section.DocumentFields()) {
                const XmlNode field =
                    sField.isEmpty() ? entries[i] : entries[i].selectSingleNode(sField);
                texts << QStringLiteral("%1 %2 %3 = %4")
                             .arg(section.sStem)
                             .arg(i)
                             .arg(sField, field ? field.text() : QString());
            }
        }
    }
    return texts;
}

XmlDocument Parsed(const QString& sXml) {
    XmlDocument cv;
    if (!cv.loadXML(sXml))
        qFatal("not XML: %s", qPrintable(sXml.left(200)));
    return cv;
}

// full6.cvp written in German.
QString GermanCv() {
    QString sXml = QString::fromUtf8(ReadAll(DataPath("full6.cvp")));
    sXml.replace(sXml.lastIndexOf(QStringLiteral("</cv>")), 5,
                 QStringLiteral("<look language=\"de\"/></cv>"));
    return sXml;
}

// The language the CV's look names; "" for none.
QString LookLanguage(const XmlDocument& cv) {
    const XmlNode look = cv.documentElement().selectSingleNode(QStringLiteral("look"));
    return look ? look.attribute(QStringLiteral("language")) : QString();
}

QString Field(const XmlDocument& cv, const QString& sPath) {
    const XmlNode node = cv.documentElement().selectSingleNode(sPath);
    return node ? node.text() : QStringLiteral("<missing>");
}

// A CV whose fields are the awkward cases of each rule.
const char* const kAwkwardCv =
    "<cv version=\"1.0 Beta\"><personal><name>Zo\xc3\xab &amp; Co</name><dob>1 May 1980</dob>"
    "<address1>Flat 2</address1><address2/><address3>Leeds</address3><address4/>"
    "<homephone>01</homephone><workphone>02</workphone><email>z@example.com</email>"
    "<mobile>03</mobile></personal><objective>Line one\nline two</objective><edusets>"
    "<education><institution>A</institution><dates>Summer 1998</dates>"
    "<qualification>, odd</qualification><comments>Score: 3\n\nlast</comments></education>"
    "<education><institution/><dates>1996 - Present</dates><qualification>MSc, </qualification>"
    "<comments/></education>"
    "<education><institution>C</institution><dates>1996-1999</dates>"
    "<qualification>BA, History, Art</qualification><comments/></education></edusets>"
    "<empsets><employment><employer>E</employer><dates>Jan 2001 - Mar. 2003</dates>"
    "<position>P</position><duties>d\n- x</duties><comments>one\n\ntwo\n</comments></employment>"
    "<employment><employer/><dates/><position/><duties/><comments/></employment></empsets>"
    "<skillsets><skill>A: </skill><skill>Plain skill</skill><skill/><skill>X: a, , b</skill>"
    "</skillsets><intsets><interest>Chess: openings</interest></intsets><refsets><referee>"
    "<name>R</name><title>Dr</title><organization>O</organization><address1>l1</address1>"
    "<address2/><address3>l3</address3><phone>9</phone><email>r@example.com</email>"
    "<comments>Good.</comments></referee></refsets>"
    "<references>On request.</references></cv>";

} // namespace

class tst_JsonResume : public QObject {
    Q_OBJECT

private slots:
    void sampleImport();
    void sampleLeavesOut();
    void roundTrip_data();
    void roundTrip();
    void exportIsValid_data();
    void exportIsValid();
    void exportPlaces();
    void languageInMeta();
    void languageImported_data();
    void languageImported();
    void earlierExportsStillImport();
    void numbersReadAsText_data();
    void numbersReadAsText();
    void dates_data();
    void dates();
    void openEndsImported_data();
    void openEndsImported();
    void partsInWords_data();
    void partsInWords();
    void seventhEntry();
    void refused_data();
    void refused();
    void refusedFiles_data();
    void refusedFiles();
    void mappingCoversEveryField();
};

void tst_JsonResume::sampleImport() {
    const ResultOf<JsonResume::ImportedCv> result = JsonResume::ReadFile(SharedSample());
    QVERIFY2(result.ok, qPrintable(result.reason));
    const XmlDocument cv = Parsed(result.value.cvXml);
    QCOMPARE(Field(cv, "personal/name"), QStringLiteral("Richard Hendriks"));
    QCOMPARE(Field(cv, "personal/email"), QStringLiteral("richard.hendriks@mail.com"));
    QCOMPARE(Field(cv, "personal/homephone"), QStringLiteral("(912) 555-4321"));
    QCOMPARE(Field(cv, "personal/address1"), QStringLiteral("2712 Broadway St"));
    QCOMPARE(Field(cv, "personal/address2"), QStringLiteral("San Francisco"));
    QCOMPARE(Field(cv, "personal/address3"), QStringLiteral("California CA 94115"));
    QCOMPARE(Field(cv, "personal/address4"), QStringLiteral("US"));
    QVERIFY(Field(cv, "objective").startsWith(QStringLiteral("Programmer. Richard hails from")));
    QCOMPARE(Field(cv, "empsets/employment/employer"), QStringLiteral("Pied Piper"));
    QCOMPARE(Field(cv, "empsets/employment/position"), QStringLiteral("CEO/President"));
    QCOMPARE(Field(cv, "empsets/employment/dates"),
             QStringLiteral("December 2013 - December 2014"));
    QVERIFY(Field(cv, "empsets/employment/duties").startsWith(QStringLiteral("Pied Piper is a")));
    QCOMPARE(Field(cv, "empsets/employment/comments"),
             QStringLiteral("Build an algorithm for artist to detect if their music was violating "
                            "copy right infringement laws\nSuccessfully won Techcrunch Disrupt\n"
                            "Optimized an algorithm that holds the current world record for "
                            "Weisman Scores"));
    QCOMPARE(Field(cv, "edusets/education/institution"), QStringLiteral("University of Oklahoma"));
    QCOMPARE(Field(cv, "edusets/education/qualification"),
             QStringLiteral("Bachelor, Information Technology"));
    QCOMPARE(Field(cv, "edusets/education/dates"), QStringLiteral("June 2011 - January 2014"));
    QCOMPARE(Field(cv, "edusets/education/comments"),
             QStringLiteral("Score: 4.0\nDB1101 - Basic SQL\nCS2011 - Java Introduction"));
    QCOMPARE(Field(cv, "skillsets/skill[1]"),
             QStringLiteral("Web Development (Master): HTML, CSS, Javascript"));
    QCOMPARE(Field(cv, "skillsets/skill[2]"),
             QStringLiteral("Compression (Master): Mpeg, MP4, GIF"));
    QCOMPARE(Field(cv, "intsets/interest"), QStringLiteral("Wildlife: Ferrets, Unicorns"));
    QCOMPARE(Field(cv, "refsets/referee/name"), QStringLiteral("Erlich Bachman"));
    QVERIFY(Field(cv, "refsets/referee/comments").startsWith(QStringLiteral("It is my pleasure")));
    // Every section the document needs is there, so the window can load it as it stands.
    CCVDOM dom;
    dom.LoadTheXML(result.value.cvXml);
    QCOMPARE(dom.GetNumberSets(QStringLiteral("employment")), 1);
    QCOMPARE(dom.GetNumberSets(QStringLiteral("skill")), 2);
    QCOMPARE(dom.GetNodeText(QStringLiteral("personal"), 0, QStringLiteral("mobile")), QString());
}

void tst_JsonResume::sampleLeavesOut() {
    const ResultOf<JsonResume::ImportedCv> result = JsonResume::ReadFile(SharedSample());
    QVERIFY(result.ok);
    const QStringList expected = {
        QStringLiteral("basics.url"),       QStringLiteral("basics.profiles"),
        QStringLiteral("work[0].location"), QStringLiteral("work[0].description"),
        QStringLiteral("work[0].url"),      QStringLiteral("education[0].url"),
        QStringLiteral("volunteer"),        QStringLiteral("awards"),
        QStringLiteral("publications"),     QStringLiteral("languages"),
        QStringLiteral("projects")};
    for (const QString& sPart : expected)
        QVERIFY2(result.value.leftOut.contains(sPart), qPrintable(result.value.leftOut.join(", ")));
    QCOMPARE(result.value.leftOut.size(), expected.size());
    // The empty image and the file's own description are not content.
    QVERIFY(!result.value.leftOut.contains(QStringLiteral("basics.image")));
    QVERIFY(!result.value.leftOut.contains(QStringLiteral("meta")));
    const QString sMessage = JsonResume::LeftOutMessage(result.value.leftOut);
    QVERIFY(sMessage.startsWith(QStringLiteral(
        "These parts of the JSON Resume have no place in the CV and were not imported:\n- ")));
    QCOMPARE(sMessage.count(QStringLiteral("\n- ")), expected.size());
    // Named as the user knows them, not by their JSON paths.
    for (const char* sLine :
         {"\n- the web address of the personal details", "\n- the description of job 1",
          "\n- the volunteer work", "\n- the web address of education entry 1"})
        QVERIFY2(sMessage.contains(QLatin1String(sLine)), qPrintable(sMessage));
    QVERIFY2(!sMessage.contains(QLatin1Char('[')), qPrintable(sMessage));
}

void tst_JsonResume::roundTrip_data() {
    QTest::addColumn<QString>("xml");
    QTest::newRow("full6.cvp") << QString::fromUtf8(ReadAll(DataPath("full6.cvp")));
    QTest::newRow("sample.cvp") << QString::fromUtf8(ReadAll(DataPath("sample.cvp")));
    QTest::newRow("the empty project") << CCVDOM::EmptyTemplate();
    QTest::newRow("awkward fields") << QString::fromUtf8(kAwkwardCv);
    QTest::newRow("a German CV") << GermanCv();
}

void tst_JsonResume::roundTrip() {
    QFETCH(QString, xml);
    const XmlDocument cv = Parsed(xml);
    const QByteArray json = JsonResume::Write(cv);
    const ResultOf<JsonResume::ImportedCv> back = JsonResume::Read(json);
    QVERIFY2(back.ok, qPrintable(back.reason));
    QCOMPARE(back.value.leftOut, QStringList());
    QCOMPARE(CvTexts(Parsed(back.value.cvXml)), CvTexts(cv));
    QCOMPARE(LookLanguage(Parsed(back.value.cvXml)), LookLanguage(cv));
    // And once more: the second export is the first.
    QCOMPARE(JsonResume::Write(Parsed(back.value.cvXml)), json);
}

void tst_JsonResume::exportIsValid_data() {
    // Each CV against the current schema and the one of the resume-schema 1.0.1 validator.
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("schema");
    const QList<QPair<const char*, QString>> cvs = {
        {"full6.cvp", QString::fromUtf8(ReadAll(DataPath("full6.cvp")))},
        {"sample.cvp", QString::fromUtf8(ReadAll(DataPath("sample.cvp")))},
        {"the empty project", CCVDOM::EmptyTemplate()},
        {"awkward fields", QString::fromUtf8(kAwkwardCv)},
        {"a German CV", GermanCv()}};
    for (const auto& cv : cvs) {
        QTest::addRow("%s, current schema", cv.first) << cv.second << JsonResumeSchemaPath();
        QTest::addRow("%s, schema 1.0.1", cv.first) << cv.second << JsonResume101SchemaPath();
    }
}

void tst_JsonResume::exportIsValid() {
    QFETCH(QString, xml);
    QFETCH(QString, schema);
    const QString sMissing = JsonSchemaMissing(schema);
    if (!sMissing.isEmpty())
        QSKIP(qPrintable(sMissing));
    const QByteArray json = JsonResume::Write(Parsed(xml));
    const QString sErrors = JsonSchemaErrorsOf(json, schema);
    QVERIFY2(sErrors.isEmpty(),
             qPrintable(sErrors + QStringLiteral("\n") + QString::fromUtf8(json)));
}

void tst_JsonResume::languageInMeta() {
    const QJsonObject german =
        QJsonDocument::fromJson(JsonResume::Write(Parsed(GermanCv()))).object();
    QCOMPARE(german.value("meta").toObject().value("language").toString(), QStringLiteral("de"));
    // English, the default, is not written.
    const QJsonObject english =
        QJsonDocument::fromJson(JsonResume::Write(Parsed(QString::fromUtf8(kAwkwardCv)))).object();
    QVERIFY(!english.contains("meta"));
}

void tst_JsonResume::languageImported_data() {
    QTest::addColumn<QByteArray>("meta");
    QTest::addColumn<QString>("language");
    QTest::newRow("a code") << QByteArray(R"({"language": "fr"})") << "fr";
    QTest::newRow("a code with a region") << QByteArray(R"({"language": "pt-BR"})") << "pt";
    QTest::newRow("a locale") << QByteArray(R"({"language": "de_AT"})") << "de";
    QTest::newRow("capitals") << QByteArray(R"({"language": "NL"})") << "nl";
    QTest::newRow("English") << QByteArray(R"({"language": "en"})") << "";
    QTest::newRow("not a CV language") << QByteArray(R"({"language": "ja"})") << "";
    QTest::newRow("not text") << QByteArray(R"({"language": 7})") << "";
    QTest::newRow("other keys only") << QByteArray(R"({"version": "v1.0.0"})") << "";
}

void tst_JsonResume::languageImported() {
    QFETCH(QByteArray, meta);
    QFETCH(QString, language);
    const ResultOf<JsonResume::ImportedCv> read =
        JsonResume::Read(R"({"basics": {"name": "A"}, "meta": )" + meta + "}");
    QVERIFY2(read.ok, qPrintable(read.reason));
    QCOMPARE(read.value.leftOut, QStringList());
    QCOMPARE(LookLanguage(Parsed(read.value.cvXml)), language);
}

void tst_JsonResume::exportPlaces() {
    const QJsonObject root =
        QJsonDocument::fromJson(JsonResume::Write(Parsed(QString::fromUtf8(kAwkwardCv)))).object();
    const QJsonObject basics = root.value("basics").toObject();
    QCOMPARE(basics.value("name").toString(), QString::fromUtf8("Zo\xc3\xab & Co"));
    QCOMPARE(basics.value("location").toObject().value("address").toString(),
             QStringLiteral("Flat 2\n\nLeeds"));
    QCOMPARE(basics.value("phone").toString(), QStringLiteral("01"));
    QCOMPARE(basics.value("summary").toString(), QStringLiteral("Line one\nline two"));
    const QJsonArray education = root.value("education").toArray();
    QCOMPARE(education.size(), 3);
    QCOMPARE(education[0].toObject().value("dates").toString(), QStringLiteral("Summer 1998"));
    QVERIFY(!education[0].toObject().contains("startDate"));
    QCOMPARE(education[1].toObject().value("startDate").toString(), QStringLiteral("1996"));
    QVERIFY(!education[1].toObject().contains("endDate"));
    QCOMPARE(education[2].toObject().value("studyType").toString(), QStringLiteral("BA"));
    QCOMPARE(education[2].toObject().value("area").toString(), QStringLiteral("History, Art"));
    QCOMPARE(education[2].toObject().value("endDate").toString(), QStringLiteral("1999"));
    const QJsonObject work = root.value("work").toArray().first().toObject();
    QCOMPARE(work.value("name").toString(), QStringLiteral("E"));
    QCOMPARE(work.value("startDate").toString(), QStringLiteral("2001-01"));
    QCOMPARE(work.value("endDate").toString(), QStringLiteral("2003-03"));
    QCOMPARE(work.value("highlights").toArray().size(), 4);
    const QJsonArray skills = root.value("skills").toArray();
    QCOMPARE(skills.size(), 4);
    QCOMPARE(skills[3].toObject().value("keywords").toArray(),
             QJsonArray({QStringLiteral("a"), QString(), QStringLiteral("b")}));
    QCOMPARE(skills[1].toObject().value("name").toString(), QStringLiteral("Plain skill"));
    const QJsonObject reference = root.value("references").toArray().first().toObject();
    QCOMPARE(reference.value("reference").toString(), QStringLiteral("Good."));
    QCOMPARE(reference.value("address").toString(), QStringLiteral("l1\n\nl3"));
    // The references message among the basics: the 1.0.1 schema allows no key of our own at
    // the top level.
    QCOMPARE(basics.value("referencesNote").toString(), QStringLiteral("On request."));
    QVERIFY(!root.contains("referencesNote"));
    // Themes read the profiles without looking whether they are there.
    QCOMPARE(basics.value("profiles"), QJsonValue(QJsonArray()));
    const QJsonObject empty =
        QJsonDocument::fromJson(JsonResume::Write(Parsed(CCVDOM::EmptyTemplate()))).object();
    QCOMPARE(empty.value("basics").toObject().value("profiles"), QJsonValue(QJsonArray()));
}

void tst_JsonResume::earlierExportsStillImport() {
    // Earlier exports kept the references message at the top level.
    const QJsonObject root{{"basics", QJsonObject{{"name", "N"}}},
                           {"referencesNote", "Available on request."}};
    const ResultOf<JsonResume::ImportedCv> result = JsonResume::Read(QJsonDocument(root).toJson());
    QVERIFY2(result.ok, qPrintable(result.reason));
    QCOMPARE(result.value.leftOut, QStringList());
    QCOMPARE(Field(Parsed(result.value.cvXml), "references"),
             QStringLiteral("Available on request."));
}

void tst_JsonResume::numbersReadAsText_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::newRow("a phone number")
        << QByteArray(R"({"basics": {"phone": 5551234}})") << "personal/homephone"
        << "5551234";
    QTest::newRow("a long phone number")
        << QByteArray(R"({"basics": {"phone": 15551234567}})") << "personal/homephone"
        << "15551234567";
    QTest::newRow("a score with a fraction")
        << QByteArray(R"({"education": [{"institution": "U", "score": 3.8}]})")
        << "edusets/education/comments"
        << "Score: 3.8";
    QTest::newRow("a whole score")
        << QByteArray(R"({"education": [{"score": 4}]})") << "edusets/education/comments"
        << "Score: 4";
    QTest::newRow("a year as a number")
        << QByteArray(R"({"work": [{"startDate": 2019}]})") << "empsets/employment/dates"
        << "2019 - Present";
    QTest::newRow("numbers among keywords")
        << QByteArray(R"({"skills": [{"name": "C++", "keywords": [11, 17.5]}]})")
        << "skillsets/skill"
        << "C++: 11, 17.5";
    QTest::newRow("a true flag") << QByteArray(R"({"basics": {"name": true}})") << "personal/name"
                                 << "true";
}

void tst_JsonResume::numbersReadAsText() {
    QFETCH(QByteArray, json);
    QFETCH(QString, field);
    QFETCH(QString, text);
    const ResultOf<JsonResume::ImportedCv> result = JsonResume::Read(json);
    QVERIFY2(result.ok, qPrintable(result.reason));
    QCOMPARE(Field(Parsed(result.value.cvXml), field), text);
    QCOMPARE(result.value.leftOut, QStringList());
}

void tst_JsonResume::dates_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("parsed");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("formatted"); // the start and end written back
    QTest::newRow("months") << "June 2011 - January 2014" << true << "2011-06"
                            << "2014-01"
                            << "June 2011 - January 2014";
    QTest::newRow("years") << "1996 - 1999" << true << "1996"
                           << "1999"
                           << "1996 - 1999";
    QTest::newRow("the caption's example") << "1996 -1999" << true << "1996"
                                           << "1999"
                                           << "1996 - 1999";
    QTest::newRow("years without blanks") << "1996-1999" << true << "1996"
                                          << "1999"
                                          << "1996 - 1999";
    QTest::newRow("one month") << "August 2016" << true << "2016-08"
                               << "2016-08"
                               << "August 2016";
    QTest::newRow("short months") << "Jan 2001 to Mar. 2003" << true << "2001-01"
                                  << "2003-03"
                                  << "January 2001 - March 2003";
    QTest::newRow("slashes") << "9/2004 - 12/2006" << true << "2004-09"
                             << "2006-12"
                             << "September 2004 - December 2006";
    QTest::newRow("open end") << "2019 - present" << true << "2019"
                              << ""
                              << "2019 - Present";
    QTest::newRow("current") << "2019 - current" << true << "2019"
                             << ""
                             << "2019 - Present";
    QTest::newRow("Current") << "2019 - Current" << true << "2019"
                             << ""
                             << "2019 - Present";
    QTest::newRow("now") << "2019 - now" << true << "2019"
                         << ""
                         << "2019 - Present";
    QTest::newRow("to date") << "2019 to date" << true << "2019"
                             << ""
                             << "2019 - Present";
    QTest::newRow("till date") << "March 2019 - till date" << true << "2019-03"
                               << ""
                               << "March 2019 - Present";
    QTest::newRow("ongoing") << "2019 - ongoing" << true << "2019"
                             << ""
                             << "2019 - Present";
    QTest::newRow("today") << "2019 - Today" << true << "2019"
                           << ""
                           << "2019 - Present";
    QTest::newRow("Present.") << "2019 - Present." << true << "2019"
                              << ""
                              << "2019 - Present";
    QTest::newRow("nothing after the dash") << "2019 - " << true << "2019"
                                            << ""
                                            << "2019 - Present";
    QTest::newRow("en dash") << QString::fromUtf8("2010\xe2\x80\x93"
                                                  "2012")
                             << true << "2010"
                             << "2012"
                             << "2010 - 2012";
    QTest::newRow("ISO days") << "2013-12-01 - 2014-12-01" << true << "2013-12-01"
                              << "2014-12-01"
                              << "December 2013 - December 2014";
    QTest::newRow("a season") << "Summer 1998" << false << ""
                              << ""
                              << "";
    QTest::newRow("no month 13") << "2001-13" << false << ""
                                 << ""
                                 << "";
    QTest::newRow("a bad end") << "2001 - later" << false << ""
                               << ""
                               << "";
    QTest::newRow("empty") << "" << false << ""
                           << ""
                           << "";
}

void tst_JsonResume::dates() {
    QFETCH(QString, text);
    QFETCH(bool, parsed);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, formatted);
    QString sStart, sEnd;
    QCOMPARE(JsonResume::ParseDates(text, sStart, sEnd), parsed);
    QCOMPARE(sStart, start);
    QCOMPARE(sEnd, end);
    if (parsed)
        QCOMPARE(JsonResume::FormatDates(sStart, sEnd), formatted);
}

void tst_JsonResume::openEndsImported_data() {
    QTest::addColumn<QString>("end");
    for (const char* sEnd : {"", "Present", "present", "current", "Current", "now", "ongoing"})
        QTest::addRow("\"%s\"", sEnd) << QString::fromLatin1(sEnd);
}

void tst_JsonResume::openEndsImported() {
    // A JSON Resume file names an open end in words as often as it leaves it out.
    QFETCH(QString, end);
    const QJsonObject root{
        {"work", QJsonArray{QJsonObject{{"startDate", "2019"}, {"endDate", end}}}}};
    const ResultOf<JsonResume::ImportedCv> result = JsonResume::Read(QJsonDocument(root).toJson());
    QVERIFY2(result.ok, qPrintable(result.reason));
    QCOMPARE(result.value.leftOut, QStringList());
    const QString sDates = Field(Parsed(result.value.cvXml), "empsets/employment/dates");
    QCOMPARE(sDates, QStringLiteral("2019 - Present"));
    QString sStart, sEnd;
    QVERIFY(JsonResume::ParseDates(sDates, sStart, sEnd));
    QCOMPARE(sStart, QStringLiteral("2019"));
    QCOMPARE(sEnd, QString());
}

void tst_JsonResume::partsInWords_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("words");
    QTest::newRow("a key of a job") << "work[0].description"
                                    << "the description of job 1";
    QTest::newRow("a key of the basics") << "basics.url"
                                         << "the web address of the personal details";
    QTest::newRow("the profiles") << "basics.profiles"
                                  << "the profiles of the personal details";
    QTest::newRow("a whole section") << "volunteer"
                                     << "the volunteer work";
    QTest::newRow("a section the schema does not name") << "hobbies"
                                                        << "the part \"hobbies\"";
    QTest::newRow("a key the schema does not name") << "education[2].minor"
                                                    << "the \"minor\" of education entry 3";
    QTest::newRow("an entry beyond the sixth") << "work[6] (Firm 7)"
                                               << "job 7 (Firm 7)";
    QTest::newRow("an item of a list") << "work[1].highlights[2]"
                                       << "item 3 of the highlights of job 2";
    QTest::newRow("inside the location") << "basics.location.region"
                                         << "the region of the location of the personal details";
    QTest::newRow("an address line too many") << "references[0].address: Leeds: LS1"
                                              << "the address of referee 1: Leeds: LS1";
    QTest::newRow("a skill's keywords") << "skills[3].keywords[0]"
                                        << "item 1 of the keywords of skill 4";
}

void tst_JsonResume::partsInWords() {
    QFETCH(QString, path);
    QFETCH(QString, words);
    QCOMPARE(JsonResume::PartInWords(path), words);
}

void tst_JsonResume::seventhEntry() {
    QJsonArray work;
    for (int i = 1; i <= 8; ++i)
        work.append(QJsonObject{{"name", QStringLiteral("Firm %1").arg(i)}});
    const QJsonObject root{{"basics", QJsonObject{{"name", "N"}, {"url", "http://n.example"}}},
                           {"work", work},
                           {"meta", QJsonObject{{"version", "v1.0.0"}}}};
    const ResultOf<JsonResume::ImportedCv> result = JsonResume::Read(QJsonDocument(root).toJson());
    QVERIFY2(result.ok, qPrintable(result.reason));
    const XmlDocument cv = Parsed(result.value.cvXml);
    QCOMPARE(cv.countElementsByTagName("employment"), CVSections::kMaxSets);
    QCOMPARE(Field(cv, "empsets/employment[6]/employer"), QStringLiteral("Firm 6"));
    QCOMPARE(result.value.leftOut,
             QStringList({QStringLiteral("work[6] (Firm 7)"), QStringLiteral("work[7] (Firm 8)"),
                          QStringLiteral("basics.url")}));
}

void tst_JsonResume::refused_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("start"); // how the message begins
    QTest::newRow("not JSON") << QByteArray("<cv/>") << "It is not JSON: ";
    QTest::newRow("cut short") << QByteArray("{\"basics\": {\"name\": \"A\"") << "It is not JSON: ";
    QTest::newRow("a list") << QByteArray("[1, 2]")
                            << "It is not a JSON Resume: its top level is not an object.";
    QTest::newRow("some other object") << QByteArray("{\"name\": \"A\", \"version\": 2}")
                                       << "It is not a JSON Resume: it has none of its sections.";
    QTest::newRow("basics as text") << QByteArray("{\"basics\": \"A\"}")
                                    << "It is not a JSON Resume: \"basics\" is not an object.";
    QTest::newRow("work as an object")
        << QByteArray("{\"work\": {\"name\": \"A\"}}")
        << "It is not a JSON Resume: \"work\" is not a list of objects.";
    QTest::newRow("skills of strings")
        << QByteArray("{\"skills\": [\"C++\"]}")
        << "It is not a JSON Resume: \"skills\" is not a list of objects.";
    QByteArray deep = "{\"basics\": ";
    deep += QByteArray(10000, '[') + QByteArray(10000, ']') + "}";
    QTest::newRow("nested 10,000 deep") << deep << "It is not JSON: ";
}

void tst_JsonResume::refused() {
    QFETCH(QByteArray, json);
    QFETCH(QString, start);
    const ResultOf<JsonResume::ImportedCv> result = JsonResume::Read(json);
    QVERIFY(!result.ok);
    QVERIFY2(result.reason.startsWith(start), qPrintable(result.reason));
    QVERIFY(result.value.cvXml.isEmpty());
}

void tst_JsonResume::refusedFiles_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "missing"
                             << ": the file does not exist.";
    QTest::newRow("50 MB") << "large"
                           << ": the file is too large for a JSON Resume (52428800 "
                              "bytes; at most 5242880).";
    QTest::newRow("not JSON") << "text"
                              << ": It is not JSON: ";
}

void tst_JsonResume::refusedFiles() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString sPath = dir.filePath("cv.json");
    if (kind == QLatin1String("large")) {
        // Mostly blanks inside a valid object: only its size is wrong.
        QFile file(sPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("{\"basics\": {}}") > 0);
        QVERIFY(file.resize(50 * 1024 * 1024));
    } else if (kind == QLatin1String("text")) {
        QVERIFY(WriteAll(sPath, "Name: A\n"));
    }
    const ResultOf<JsonResume::ImportedCv> result = JsonResume::ReadFile(sPath);
    QVERIFY(!result.ok);
    QVERIFY2(result.reason.startsWith(sPath + reason), qPrintable(result.reason));
}

void tst_JsonResume::mappingCoversEveryField() {
    // Every box of every section has a row, and no row names a field the section lacks.
    for (const CVSections::Section& section : CVSections::All()) {
        for (const QString& sField : section.DocumentFields()) {
            bool bFound = false;
            for (const JsonResume::Row& row : JsonResume::Mapping()) {
                const QString sRowField = QString::fromLatin1(row.sField);
                bFound = bFound ||
                         (row.section == section.id &&
                          (sRowField == sField || (sRowField == QLatin1String("address") &&
                                                   sField.startsWith(QLatin1String("address")))));
            }
            QVERIFY2(bFound, qPrintable(section.sStem + QLatin1Char(' ') + sField));
        }
    }
    for (const JsonResume::Row& row : JsonResume::Mapping()) {
        const CVSections::Section& section = CVSections::Of(row.section);
        const QString sField = QString::fromLatin1(row.sField);
        QVERIFY2(sField == QLatin1String("address") || section.DocumentFields().contains(sField),
                 row.sField);
    }
}

QTEST_GUILESS_MAIN(tst_JsonResume)
#include "tst_jsonresume.moc"
