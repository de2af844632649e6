// The CV document object: the new CV's tree, round trips, addressing, the change event and the
// failure convention with its messages and log lines.
#include "document/CCVDOM.h"
#include "tests/common/ScriptedPrompt.h"
#include "tests/common/TestFiles.h"
#include "tests/common/TestHome.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>
#include <unistd.h>

namespace {

const QStringList kPersonal = {"name",     "dob",       "address1",  "address2", "address3",
                               "address4", "homephone", "workphone", "email",    "mobile"};
const QStringList kEducation = {"institution", "dates", "qualification", "comments"};
const QStringList kEmployment = {"employer", "dates", "position", "duties", "comments"};
const QStringList kReferee = {"name",     "title", "organization", "address1", "address2",
                              "address3", "phone", "email",        "comments"};

const char* const kWriteFailure = "Unable to write data to project file, which is possibly "
                                  "corrupted. You may need to create a new project.";
const char* const kSaveDenied =
    "The program is unable to save to this file; please use another file name or location.";

// What the editors do for a new project: the template, then each editor's first content.
void NewProject(CCVDOM& dom) {
    dom.LoadTheXML(CCVDOM::EmptyTemplate());
    dom.AddMultipleNodes(QStringLiteral("personal"), kPersonal);
    dom.AddNewSet(QStringLiteral("edusets"), QStringLiteral("education"), kEducation);
    dom.AddNewSet(QStringLiteral("empsets"), QStringLiteral("employment"), kEmployment);
    dom.AddNewChildlessSet(QStringLiteral("skillsets"), QStringLiteral("skill"));
    dom.AddNewChildlessSet(QStringLiteral("intsets"), QStringLiteral("interest"));
    dom.AddNewSet(QStringLiteral("refsets"), QStringLiteral("referee"), kReferee);
}

QString Empty(const QStringList& names) {
    QString text;
    for (const QString& name : names)
        text += QLatin1Char('<') + name + QStringLiteral("/>");
    return text;
}

QString NewCvText() {
    return QStringLiteral("<cv version=\"1.0 Beta\"><personal>") + Empty(kPersonal) +
           QStringLiteral("</personal><objective/><edusets><education>") + Empty(kEducation) +
           QStringLiteral("</education></edusets><empsets><employment>") + Empty(kEmployment) +
           QStringLiteral("</employment></empsets><skillsets><skill/></skillsets>"
                          "<intsets><interest/></intsets><refsets><referee>") +
           Empty(kReferee) + QStringLiteral("</referee></refsets><references/></cv>");
}

// A scripted prompt that also notes how many log lines existed when each message appeared.
class OrderProbe : public ScriptedPrompt {
public:
    explicit OrderProbe(const TestHome* home) : m_pHome(home) {}
    int messageBox(const Prompt::MessageRequest& request) override {
        logLinesAtMessage << m_pHome->errorLogLines().size();
        return ScriptedPrompt::messageBox(request);
    }
    QList<int> logLinesAtMessage;

private:
    const TestHome* m_pHome;
};

using Operation = std::function<void(CCVDOM&)>;

} // namespace

Q_DECLARE_METATYPE(Operation)

class TestCVDOM : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // The new CV and the file format -----------------------------------------------------------
    void templateIsExact();
    void templateLoadRaisesNoEvent();
    void newCvSavedWithoutTyping();
    void valuesRoundTrip_data();
    void valuesRoundTrip();
    void blankFieldWrittenThenReadEmpty();
    void opensOtherForms_data();
    void opensOtherForms();
    void unknownElementSurvivesSave();
    void fixturesHoldTheTree_data();
    void fixturesHoldTheTree();

    // Addressing and counts --------------------------------------------------------------------
    void addressing_data();
    void addressing();
    void countsWholeDocument();
    void addMultipleNodesTwice();
    void getNodeTextMisses_data();
    void getNodeTextMisses();

    // Changing operations ----------------------------------------------------------------------
    void eventComesFirst_data();
    void eventComesFirst();
    void readingRaisesNoEvent();
    void setNodeTextMisses_data();
    void setNodeTextMisses();
    void removeTakesLastChild_data();
    void removeTakesLastChild();
    void removeFromEmptyContainerLogs_data();
    void removeFromEmptyContainerLogs();
    void addToMissingContainer_data();
    void addToMissingContainer();
    void invalidNamesLog_data();
    void invalidNamesLog();

    // Loading and saving -----------------------------------------------------------------------
    void loadTheXMLBadTextEndsProgram();
    void saveToFile();
    void saveDenied();
    void saveFailureIsTold();
    void printXML();

private:
    std::unique_ptr<TestHome> m_home;
    OrderProbe* m_pPrompt = nullptr;
    int m_nEndCalls = 0;
};

void TestCVDOM::init() {
    m_home = std::make_unique<TestHome>();
    auto probe = std::make_unique<OrderProbe>(m_home.get());
    m_pPrompt = probe.get();
    Prompt::SetBackend(std::move(probe));
    m_nEndCalls = 0;
    CCVDOM::s_fnEndProgram = [this] { ++m_nEndCalls; };
}

void TestCVDOM::cleanup() {
    Prompt::SetBackend(nullptr);
    m_pPrompt = nullptr;
    CCVDOM::s_fnEndProgram = [] { std::exit(1); };
    m_home.reset();
}

void TestCVDOM::templateIsExact() {
    const QByteArray file = ReadAll(QStringLiteral(QUILLO_SOURCE_DIR "/document/template.xml"));
    QCOMPARE(CCVDOM::EmptyTemplate().toUtf8(), file);
    QCOMPARE(file,
             QByteArray("<cv version = \"1.0 Beta\">\r\n    <personal/>\r\n    <objective/>\r\n"
                        "    <edusets/>\r\n    <empsets/>\r\n    <skillsets/>\r\n    <intsets/>\r\n"
                        "    <refsets/>\r\n    <references/>\r\n</cv>\r\n"));
}

void TestCVDOM::templateLoadRaisesNoEvent() {
    CCVDOM dom;
    QVERIFY(dom.m_oDomDoc.isEmpty());
    QSignalSpy changes(&dom, &CCVDOM::OnDOMChange);
    dom.LoadTheXML(CCVDOM::EmptyTemplate());
    QCOMPARE(changes.count(), 0);
    QCOMPARE(m_nEndCalls, 0);
    QVERIFY(m_pPrompt->messages.isEmpty());
    // The indentation does not reach the document.
    QCOMPARE(dom.m_oDomDoc.xml(),
             QStringLiteral("<cv version=\"1.0 Beta\"><personal/><objective/><edusets/><empsets/>"
                            "<skillsets/><intsets/><refsets/><references/></cv>\n"));
}

void TestCVDOM::newCvSavedWithoutTyping() {
    CCVDOM dom;
    NewProject(dom);
    const QString path = m_home->path() + QStringLiteral("/new.cvp");
    QVERIFY(dom.SaveToFile(path));
    const QByteArray bytes = ReadAll(path);
    QCOMPARE(QString::fromUtf8(bytes).trimmed(), NewCvText());
    QVERIFY(!bytes.startsWith("<?xml"));
    QVERIFY(m_home->errorLogLines().isEmpty());
    QVERIFY(m_pPrompt->messages.isEmpty());
}

void TestCVDOM::valuesRoundTrip_data() {
    QTest::addColumn<QString>("value");
    QTest::newRow("less-than") << "5 < 6";
    QTest::newRow("ampersand") << "Smith & Sons";
    QTest::newRow("both, with entity-looking text") << "a < b &amp; c &lt; d > e";
    QTest::newRow("markup-looking text") << "<b>bold</b><!-- not a comment -->";
    QTest::newRow("quotes and apostrophes") << "\"quoted\" 'single'";
    QTest::newRow("leading and trailing blanks") << "  padded  ";
    QTest::newRow("several lines") << "line one\r\nline two\nline three";
    QTest::newRow("non-ASCII") << QString::fromUtf8(
        "Bj\xc3\xb6rk \xe2\x82\xac \xe6\x97\xa5\xe6\x9c\xac "
        "\xf0\x9f\x98\x80");
}

void TestCVDOM::valuesRoundTrip() {
    QFETCH(QString, value);
    CCVDOM dom;
    NewProject(dom);
    dom.SetNodeText(value, QStringLiteral("personal"), 0, QStringLiteral("name"));
    dom.SetNodeText(value, QStringLiteral("cv"), 0, QStringLiteral("objective"));
    dom.SetNodeText(value, QStringLiteral("skill"), 0);
    const QString path = m_home->path() + QStringLiteral("/cv.cvp");
    QVERIFY(dom.SaveToFile(path));

    CCVDOM reopened;
    reopened.LoadTheXML(CCVDOM::EmptyTemplate());
    QVERIFY(reopened.m_oDomDoc.load(path));
    QCOMPARE(reopened.GetNodeText(QStringLiteral("personal"), 0, QStringLiteral("name")), value);
    QCOMPARE(reopened.GetNodeText(QStringLiteral("cv"), 0, QStringLiteral("objective")), value);
    QCOMPARE(reopened.GetNodeText(QStringLiteral("skill"), 0), value);
    QVERIFY(m_home->errorLogLines().isEmpty());
}

void TestCVDOM::blankFieldWrittenThenReadEmpty() {
    CCVDOM dom;
    NewProject(dom);
    dom.SetNodeText(QStringLiteral("   "), QStringLiteral("education"), 0, QStringLiteral("dates"));
    QCOMPARE(dom.GetNodeText(QStringLiteral("education"), 0, QStringLiteral("dates")),
             QStringLiteral("   "));
    const QString path = m_home->path() + QStringLiteral("/cv.cvp");
    QVERIFY(dom.SaveToFile(path));
    QVERIFY(ReadAll(path).contains("<dates>   </dates>"));
    CCVDOM reopened;
    QVERIFY(reopened.m_oDomDoc.load(path));
    QCOMPARE(reopened.GetNodeText(QStringLiteral("education"), 0, QStringLiteral("dates")),
             QString());
}

void TestCVDOM::opensOtherForms_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");

    const QByteArray indented =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<cv version=\"1.0 Beta\">\r\n"
        "  <personal>\r\n    <name>Ann Lee</name>\r\n  </personal>\r\n"
        "  <edusets>\r\n    <education>\r\n      <comments>Top</comments>\r\n"
        "      <institution>Leeds</institution>\r\n    </education>\r\n  </edusets>\r\n</cv>\r\n";
    QTest::newRow("declaration and indentation") << indented << "personal"
                                                 << "name"
                                                 << "Ann Lee";
    QTest::newRow("fields in another order") << indented << "education"
                                             << "institution"
                                             << "Leeds";
    QTest::newRow("missing comments field reads empty")
        << QByteArray("<cv><edusets><education><institution>X</institution></education></edusets>"
                      "</cv>")
        << "education"
        << "comments" << QString();
    QTest::newRow("missing section reads empty") << QByteArray("<cv><personal/></cv>") << "cv"
                                                 << "objective" << QString();
    QTest::newRow("other root name and version")
        << QByteArray("<resume version=\"9\"><skillsets><skill>C++</skill></skillsets></resume>")
        << "skill"
        << ""
        << "C++";
}

void TestCVDOM::opensOtherForms() {
    QFETCH(QByteArray, file);
    QFETCH(QString, entry);
    QFETCH(QString, field);
    QFETCH(QString, expected);
    const QString path = m_home->path() + QStringLiteral("/other.cvp");
    QVERIFY(WriteAll(path, file));
    CCVDOM dom;
    dom.LoadTheXML(CCVDOM::EmptyTemplate());
    QVERIFY(dom.m_oDomDoc.load(path));
    QCOMPARE(dom.GetNodeText(entry, 0, field), expected);
    QVERIFY(m_home->errorLogLines().isEmpty());
}

void TestCVDOM::unknownElementSurvivesSave() {
    const QString path = m_home->path() + QStringLiteral("/cv.cvp");
    QVERIFY(WriteAll(path, "<cv version=\"1.0 Beta\" lang=\"en\"><personal><name>A</name>"
                           "<photo src=\"me.png\">kept</photo></personal>"
                           "<portfolio><item>x</item></portfolio></cv>"));
    CCVDOM dom;
    QVERIFY(dom.m_oDomDoc.load(path));
    dom.SetNodeText(QStringLiteral("B"), QStringLiteral("personal"), 0, QStringLiteral("name"));
    QVERIFY(dom.SaveToFile(path));
    QCOMPARE(ReadAll(path).trimmed(),
             QByteArray("<cv version=\"1.0 Beta\" lang=\"en\"><personal><name>B</name>"
                        "<photo src=\"me.png\">kept</photo></personal>"
                        "<portfolio><item>x</item></portfolio></cv>"));
}

void TestCVDOM::fixturesHoldTheTree_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("entries"); // 0: between 1 and 6
    QTest::addColumn<bool>("allFilled");
    QTest::newRow("sample CV") << "sample.cvp" << 0 << false;
    QTest::newRow("six entries everywhere, every field filled") << "full6.cvp" << 6 << true;
}

void TestCVDOM::fixturesHoldTheTree() {
    QFETCH(QString, file);
    QFETCH(int, entries);
    QFETCH(bool, allFilled);
    CCVDOM dom;
    QVERIFY(dom.m_oDomDoc.load(QStringLiteral(QUILLO_TEST_DATA "/") + file));
    const XmlNode root = dom.m_oDomDoc.documentElement();
    QCOMPARE(root.nodeName(), QStringLiteral("cv"));
    QCOMPARE(root.attribute(QStringLiteral("version")), QStringLiteral("1.0 Beta"));
    QStringList sections;
    for (const XmlNode& section : root.childElements())
        sections << section.nodeName();
    QCOMPARE(sections, (QStringList{"personal", "objective", "edusets", "empsets", "skillsets",
                                    "intsets", "refsets", "references"}));
    QStringList personal;
    for (const XmlNode& child :
         dom.m_oDomDoc.elementByTagName(QStringLiteral("personal"), 0).childElements())
        personal << child.nodeName();
    QCOMPARE(personal, kPersonal);
    for (const QString& name : kPersonal)
        QVERIFY2(!allFilled || !dom.GetNodeText(QStringLiteral("personal"), 0, name).isEmpty(),
                 qPrintable(name));
    QVERIFY(!dom.GetNodeText(QStringLiteral("cv"), 0, QStringLiteral("objective")).isEmpty());
    QVERIFY(!dom.GetNodeText(QStringLiteral("cv"), 0, QStringLiteral("references")).isEmpty());
    const QList<std::pair<QString, QStringList>> lists = {
        {QStringLiteral("education"), kEducation},
        {QStringLiteral("employment"), kEmployment},
        {QStringLiteral("skill"), {QString()}},
        {QStringLiteral("interest"), {QString()}},
        {QStringLiteral("referee"), kReferee}};
    for (const auto& [entry, fields] : lists) {
        const int count = dom.GetNumberSets(entry);
        if (entries)
            QCOMPARE(count, entries);
        else
            QVERIFY2(count >= 1 && count <= 6, qPrintable(entry));
        for (int i = 0; i < count; ++i) {
            const XmlNode node = dom.m_oDomDoc.elementByTagName(entry, i);
            if (!fields.first().isEmpty()) {
                QStringList names;
                for (const XmlNode& child : node.childElements())
                    names << child.nodeName();
                QCOMPARE(names, fields); // every field, in creation order
            }
            QVERIFY2(!dom.GetNodeText(entry, qint16(i)).isEmpty(), qPrintable(entry));
            for (const QString& field : fields)
                QVERIFY2(!allFilled || !dom.GetNodeText(entry, qint16(i), field).isEmpty(),
                         qPrintable(entry + QLatin1Char('/') + field));
        }
    }
}

void TestCVDOM::addressing_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("field");
    QTest::newRow("personal field") << "personal" << 0 << "email";
    QTest::newRow("objective as a field of cv") << "cv" << 0 << "objective";
    QTest::newRow("references as a field of cv") << "cv" << 0 << "references";
    QTest::newRow("second education entry") << "education" << 1 << "dates";
    QTest::newRow("referee name, not personal name") << "referee" << 0 << "name";
    QTest::newRow("skill's own text") << "skill" << 1 << "";
}

void TestCVDOM::addressing() {
    QFETCH(QString, entry);
    QFETCH(int, index);
    QFETCH(QString, field);
    CCVDOM dom;
    NewProject(dom);
    dom.AddNewSet(QStringLiteral("edusets"), QStringLiteral("education"), kEducation);
    dom.AddNewChildlessSet(QStringLiteral("skillsets"), QStringLiteral("skill"));
    const QString before = dom.m_oDomDoc.xml();
    dom.SetNodeText(QStringLiteral("VALUE"), entry, qint16(index), field);
    QCOMPARE(dom.GetNodeText(entry, qint16(index), field), QStringLiteral("VALUE"));
    // Exactly one place changed.
    QCOMPARE(dom.m_oDomDoc.xml().count(QStringLiteral("VALUE")), 1);
    QCOMPARE(QString(dom.m_oDomDoc.xml()).remove(QStringLiteral("VALUE")).size(),
             before.size() + (field.isEmpty() ? (entry.size() + 3) : (field.size() + 3)) - 1);
    QVERIFY(m_home->errorLogLines().isEmpty());
}

void TestCVDOM::countsWholeDocument() {
    CCVDOM dom;
    NewProject(dom);
    for (int i = 0; i < 3; ++i)
        dom.AddNewSet(QStringLiteral("empsets"), QStringLiteral("employment"), kEmployment);
    QCOMPARE(dom.GetNumberSets(QStringLiteral("employment")), 4);
    QCOMPARE(dom.GetNumberNodes(QStringLiteral("employment")), qint16(4));
    // A name used in two sections counts both: personal's and the referee's.
    QCOMPARE(dom.GetNumberSets(QStringLiteral("name")), 2);
    QCOMPARE(dom.GetNumberSets(QStringLiteral("dates")), 5);
    QCOMPARE(dom.GetNumberSets(QStringLiteral("nothing")), 0);

    // A count beyond the 16-bit result overflows: logged, and 0.
    QByteArray big = "<cv><skillsets>";
    for (int i = 0; i < 40000; ++i)
        big += "<skill/>";
    QVERIFY(dom.m_oDomDoc.loadXML(big + "</skillsets></cv>"));
    QCOMPARE(dom.GetNumberSets(QStringLiteral("skill")), 40000);
    QCOMPARE(dom.GetNumberNodes(QStringLiteral("skill")), qint16(0));
    const QStringList log = m_home->errorLogLines();
    QCOMPARE(log.size(), 1);
    QVERIFY(
        log.first().contains(QStringLiteral("', Module:CCVDOM, Procedure:GetNumberNodes, Line:")));
}

void TestCVDOM::addMultipleNodesTwice() {
    CCVDOM dom;
    NewProject(dom);
    dom.AddMultipleNodes(QStringLiteral("personal"), kPersonal);
    QCOMPARE(dom.m_oDomDoc.elementByTagName(QStringLiteral("personal"), 0).childElements().size(),
             20);
    dom.SetNodeText(QStringLiteral("first"), QStringLiteral("personal"), 0, QStringLiteral("dob"));
    QCOMPARE(dom.m_oDomDoc.elementByTagName(QStringLiteral("dob"), 0).text(),
             QStringLiteral("first"));
    QCOMPARE(dom.m_oDomDoc.elementByTagName(QStringLiteral("dob"), 1).text(), QString());
}

void TestCVDOM::getNodeTextMisses_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("field");
    QTest::newRow("ordinal -1") << "education" << -1 << "dates";
    QTest::newRow("ordinal past the end") << "education" << 1 << "dates";
    QTest::newRow("field the entry lacks") << "education" << 0 << "grade";
    QTest::newRow("entry name the document lacks") << "award" << 0 << "";
    QTest::newRow("field that is not a valid expression") << "education" << 0 << "a b[";
}

void TestCVDOM::getNodeTextMisses() {
    QFETCH(QString, entry);
    QFETCH(int, index);
    QFETCH(QString, field);
    CCVDOM dom;
    NewProject(dom);
    QSignalSpy changes(&dom, &CCVDOM::OnDOMChange);
    QCOMPARE(dom.GetNodeText(entry, qint16(index), field), QString());
    QVERIFY(m_home->errorLogLines().isEmpty());
    QVERIFY(m_pPrompt->messages.isEmpty());
    QCOMPARE(changes.count(), 0);
}

void TestCVDOM::eventComesFirst_data() {
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<bool>("changes");
    const auto row = [](const char* name, Operation op, bool changes) {
        QTest::newRow(name) << op << changes;
    };
    row(
        "AddNewNode", [](CCVDOM& d) { d.AddNewNode(QStringLiteral("extra")); }, true);
    row(
        "AddNewSet",
        [](CCVDOM& d) {
            d.AddNewSet(QStringLiteral("edusets"), QStringLiteral("education"), kEducation);
        },
        true);
    row(
        "AddMultipleNodes",
        [](CCVDOM& d) { d.AddMultipleNodes(QStringLiteral("personal"), kPersonal); }, true);
    row(
        "AddNewChildlessSet",
        [](CCVDOM& d) {
            d.AddNewChildlessSet(QStringLiteral("intsets"), QStringLiteral("interest"));
        },
        true);
    row(
        "RemoveSet",
        [](CCVDOM& d) {
            d.RemoveSet(QStringLiteral("refsets"), QStringLiteral("referee"), kReferee);
        },
        true);
    row(
        "RemoveChildlessSet",
        [](CCVDOM& d) {
            d.RemoveChildlessSet(QStringLiteral("skillsets"), QStringLiteral("skill"));
        },
        true);
    row(
        "SetNodeText",
        [](CCVDOM& d) {
            d.SetNodeText(QStringLiteral("x"), QStringLiteral("personal"), 0,
                          QStringLiteral("name"));
        },
        true);
    row(
        "SetNodeText that fails",
        [](CCVDOM& d) {
            d.SetNodeText(QStringLiteral("x"), QStringLiteral("education"), 5,
                          QStringLiteral("dates"));
        },
        false);
    row(
        "AddNewSet to a missing container",
        [](CCVDOM& d) { d.AddNewSet(QStringLiteral("awards"), QStringLiteral("award"), {}); },
        false);
}

void TestCVDOM::eventComesFirst() {
    QFETCH(Operation, operation);
    QFETCH(bool, changes);
    m_pPrompt->queueAnswer(Prompt::OK);
    CCVDOM dom;
    NewProject(dom);
    const QString before = dom.m_oDomDoc.xml();
    QStringList seen;
    connect(&dom, &CCVDOM::OnDOMChange, this, [&] { seen << dom.m_oDomDoc.xml(); });
    operation(dom);
    // Raised once, synchronously, and the tree was not yet changed when it was.
    QCOMPARE(seen, QStringList{before});
    QCOMPARE(dom.m_oDomDoc.xml() != before, changes);
}

void TestCVDOM::readingRaisesNoEvent() {
    CCVDOM dom;
    NewProject(dom);
    QSignalSpy changes(&dom, &CCVDOM::OnDOMChange);
    dom.GetNodeText(QStringLiteral("personal"), 0, QStringLiteral("name"));
    dom.GetNumberSets(QStringLiteral("skill"));
    dom.GetNumberNodes(QStringLiteral("skill"));
    QVERIFY(dom.SaveToFile(m_home->path() + QStringLiteral("/a.cvp")));
    dom.LoadTheXML(CCVDOM::EmptyTemplate());
    QCOMPARE(changes.count(), 0);
}

void TestCVDOM::setNodeTextMisses_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("field");
    QTest::newRow("ordinal equal to the number of entries") << "education" << 1 << "dates";
    QTest::newRow("ordinal -1") << "education" << -1 << "dates";
    QTest::newRow("field the entry lacks") << "education" << 0 << "grade";
    QTest::newRow("entry's own text at a missing ordinal") << "skill" << 1 << "";
    QTest::newRow("missing section") << "cv" << 0 << "hobbies";
}

void TestCVDOM::setNodeTextMisses() {
    QFETCH(QString, entry);
    QFETCH(int, index);
    QFETCH(QString, field);
    CCVDOM dom;
    NewProject(dom);
    const QString before = dom.m_oDomDoc.xml();
    QSignalSpy changes(&dom, &CCVDOM::OnDOMChange);
    m_pPrompt->queueAnswer(Prompt::OK);
    dom.SetNodeText(QStringLiteral("typed"), entry, qint16(index), field);

    QCOMPARE(dom.m_oDomDoc.xml(), before);
    QCOMPARE(changes.count(), 1); // the project still counts as changed
    QCOMPARE(m_pPrompt->texts(), QStringList{QString::fromLatin1(kWriteFailure)});
    QCOMPARE(m_pPrompt->messages.first().buttons, int(Prompt::OKOnly));
    QCOMPARE(m_pPrompt->messages.first().icon, int(Prompt::NoIcon));
    QCOMPARE(m_pPrompt->messages.first().title, QStringLiteral("Quillo CV - Resume"));
    const QStringList log = m_home->errorLogLines();
    QCOMPARE(log.size(), 1);
    QVERIFY2(log.first().contains(QStringLiteral(", ThreadID:") + QString::number(gettid()) +
                                  QStringLiteral("', Module:CCVDOM, Procedure:SetNodeText, Line:")),
             qPrintable(log.first()));
    // The message came before the log line.
    QCOMPARE(m_pPrompt->logLinesAtMessage, QList<int>{0});
}

void TestCVDOM::removeTakesLastChild_data() {
    QTest::addColumn<bool>("childless");
    QTest::newRow("RemoveSet") << false;
    QTest::newRow("RemoveChildlessSet") << true;
}

void TestCVDOM::removeTakesLastChild() {
    QFETCH(bool, childless);
    CCVDOM dom;
    NewProject(dom);
    const QString entry = childless ? QStringLiteral("skill") : QStringLiteral("education");
    for (int i = 1; i < 3; ++i) {
        if (childless)
            dom.AddNewChildlessSet(QStringLiteral("skillsets"), entry);
        else
            dom.AddNewSet(QStringLiteral("edusets"), entry, kEducation);
    }
    const QString field = childless ? QString() : QStringLiteral("dates");
    for (int i = 0; i < 3; ++i)
        dom.SetNodeText(QString::number(i + 1), entry, qint16(i), field);
    const auto remove = [&](const QString& name) {
        if (childless)
            dom.RemoveChildlessSet(QStringLiteral("skillsets"), name);
        else
            dom.RemoveSet(QStringLiteral("edusets"), name, {});
    };
    // The names given do not matter: the last entry goes.
    remove(QStringLiteral("not-this-name"));
    QCOMPARE(dom.GetNumberSets(entry), 2);
    QCOMPARE(dom.GetNodeText(entry, 0, field), QStringLiteral("1"));
    QCOMPARE(dom.GetNodeText(entry, 1, field), QStringLiteral("2"));
    // Whatever the last child is, it is the one removed.
    XmlNode container = dom.m_oDomDoc.elementByTagName(
        childless ? QStringLiteral("skillsets") : QStringLiteral("edusets"), 0);
    container.appendChild(dom.m_oDomDoc.createElement(QStringLiteral("unknown")));
    remove(entry);
    QCOMPARE(dom.GetNumberSets(entry), 2);
    QCOMPARE(dom.GetNumberSets(QStringLiteral("unknown")), 0);
    QVERIFY(m_home->errorLogLines().isEmpty());
}

void TestCVDOM::removeFromEmptyContainerLogs_data() {
    QTest::addColumn<bool>("childless");
    QTest::newRow("RemoveSet") << false;
    QTest::newRow("RemoveChildlessSet") << true;
}

void TestCVDOM::removeFromEmptyContainerLogs() {
    QFETCH(bool, childless);
    CCVDOM dom;
    dom.LoadTheXML(CCVDOM::EmptyTemplate());
    const QString before = dom.m_oDomDoc.xml();
    QSignalSpy changes(&dom, &CCVDOM::OnDOMChange);
    if (childless)
        dom.RemoveChildlessSet(QStringLiteral("skillsets"), QStringLiteral("skill"));
    else
        dom.RemoveSet(QStringLiteral("edusets"), QStringLiteral("education"), kEducation);
    QCOMPARE(dom.m_oDomDoc.xml(), before);
    QCOMPARE(changes.count(), 1);
    const QStringList log = m_home->errorLogLines();
    QCOMPARE(log.size(), 1);
    QVERIFY(log.first().contains(
        QStringLiteral("', Module:CCVDOM, Procedure:") +
        (childless ? QStringLiteral("RemoveChildlessSet") : QStringLiteral("RemoveSet")) +
        QStringLiteral(", Line:")));
    QVERIFY(m_pPrompt->messages.isEmpty());
    // A missing container is no failure at all.
    if (childless)
        dom.RemoveChildlessSet(QStringLiteral("awards"), QStringLiteral("award"));
    else
        dom.RemoveSet(QStringLiteral("awards"), QStringLiteral("award"), {});
    QCOMPARE(m_home->errorLogLines().size(), 1);
}

void TestCVDOM::addToMissingContainer_data() {
    QTest::addColumn<Operation>("operation");
    QTest::newRow("AddNewSet") << Operation([](CCVDOM& d) {
        d.AddNewSet(QStringLiteral("awardsets"), QStringLiteral("award"), kEducation);
    });
    QTest::newRow("AddNewChildlessSet") << Operation([](CCVDOM& d) {
        d.AddNewChildlessSet(QStringLiteral("awardsets"), QStringLiteral("award"));
    });
    QTest::newRow("AddMultipleNodes")
        << Operation([](CCVDOM& d) { d.AddMultipleNodes(QStringLiteral("awardsets"), kPersonal); });
    QTest::newRow("AddNewNode on an empty document") << Operation([](CCVDOM& d) {
        d.m_oDomDoc = XmlDocument();
        d.AddNewNode(QStringLiteral("award"));
    });
    QTest::newRow("AddNewNode with an empty name")
        << Operation([](CCVDOM& d) { d.AddNewNode(QString()); });
}

void TestCVDOM::addToMissingContainer() {
    QFETCH(Operation, operation);
    CCVDOM dom;
    NewProject(dom);
    QSignalSpy changes(&dom, &CCVDOM::OnDOMChange);
    operation(dom);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(dom.GetNumberSets(QStringLiteral("award")), 0);
    QCOMPARE(dom.GetNumberSets(QStringLiteral("name")), dom.m_oDomDoc.isEmpty() ? 0 : 2);
    QVERIFY(m_home->errorLogLines().isEmpty());
    QVERIFY(m_pPrompt->messages.isEmpty());
}

void TestCVDOM::invalidNamesLog_data() {
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("procedure");
    QTest::addColumn<int>("addedEntries"); // education entries left behind
    QTest::newRow("AddNewSet entry name") << Operation([](CCVDOM& d) {
        d.AddNewSet(QStringLiteral("edusets"), QStringLiteral("1x"), {});
    }) << "AddNewSet" << 0;
    QTest::newRow("AddNewSet field name: entry stays as far as built") << Operation([](CCVDOM& d) {
        d.AddNewSet(QStringLiteral("edusets"), QStringLiteral("education"),
                    {QStringLiteral("institution"), QStringLiteral("bad name"),
                     QStringLiteral("comments")});
    }) << "AddNewSet" << 1;
    QTest::newRow("AddNewChildlessSet") << Operation([](CCVDOM& d) {
        d.AddNewChildlessSet(QStringLiteral("skillsets"), QStringLiteral("<skill>"));
    }) << "AddNewChildlessSet" << 0;
    QTest::newRow("AddMultipleNodes") << Operation([](CCVDOM& d) {
        d.AddMultipleNodes(QStringLiteral("personal"), {QStringLiteral("a&b")});
    }) << "AddMultipleNodes" << 0;
    QTest::newRow("AddNewNode") << Operation([](CCVDOM& d) {
        d.AddNewNode(QStringLiteral("two words"));
    }) << "AddNewNode" << 0;
}

void TestCVDOM::invalidNamesLog() {
    QFETCH(Operation, operation);
    QFETCH(QString, procedure);
    QFETCH(int, addedEntries);
    CCVDOM dom;
    NewProject(dom);
    operation(dom);
    const QStringList log = m_home->errorLogLines();
    QCOMPARE(log.size(), 1);
    QVERIFY2(log.first().contains(QStringLiteral("', Module:CCVDOM, Procedure:") + procedure +
                                  QStringLiteral(", Line:")),
             qPrintable(log.first()));
    QVERIFY(m_pPrompt->messages.isEmpty());
    QCOMPARE(dom.GetNumberSets(QStringLiteral("education")), 1 + addedEntries);
    if (addedEntries) // the fields before the bad one were added
        QCOMPARE(
            dom.m_oDomDoc.elementByTagName(QStringLiteral("education"), 1).childElements().size(),
            1);
}

void TestCVDOM::loadTheXMLBadTextEndsProgram() {
    CCVDOM dom;
    QSignalSpy changes(&dom, &CCVDOM::OnDOMChange);
    int messagesAtEnd = -1;
    CCVDOM::s_fnEndProgram = [&] {
        ++m_nEndCalls;
        messagesAtEnd = int(m_pPrompt->messages.size());
    };
    m_pPrompt->queueAnswer(Prompt::OK);
    dom.LoadTheXML(QStringLiteral("<cv><personal></cv>"));
    QCOMPARE(m_pPrompt->texts(), QStringList{QStringLiteral("Unable to load XML from file")});
    QCOMPARE(m_pPrompt->messages.first().buttons, int(Prompt::OKOnly));
    QCOMPARE(m_nEndCalls, 1);
    QCOMPARE(messagesAtEnd, 1); // the message first, then the end
    QCOMPARE(changes.count(), 0);
    QVERIFY(m_home->errorLogLines().isEmpty());
}

void TestCVDOM::saveToFile() {
    CCVDOM dom;
    NewProject(dom);
    dom.SetNodeText(QStringLiteral("Ann"), QStringLiteral("personal"), 0, QStringLiteral("name"));
    const QString path = m_home->path() + QStringLiteral("/cv.cvp");
    QVERIFY(WriteAll(path, QByteArray(5000, 'z')));
    QVERIFY(dom.SaveToFile(path));
    CCVDOM reopened;
    QVERIFY(reopened.m_oDomDoc.load(path));
    QCOMPARE(reopened.m_oDomDoc.xml(), dom.m_oDomDoc.xml());
    QVERIFY(m_home->errorLogLines().isEmpty());
}

void TestCVDOM::saveDenied() {
    CCVDOM dom;
    NewProject(dom);
    const QString before = dom.m_oDomDoc.xml();
    QString path;
    QByteArray old;
    if (::geteuid() == 0) {
        path = QStringLiteral("/sys/quillo-cv.cvp"); // even root cannot create files here
    } else {
        // A new file in a folder that takes none (an existing writable file there is written
        // in place).
        QDir(m_home->path()).mkdir(QStringLiteral("locked"));
        path = m_home->path() + QStringLiteral("/locked/cv.cvp");
        QFile::setPermissions(m_home->path() + QStringLiteral("/locked"),
                              QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    m_pPrompt->queueAnswer(Prompt::OK);
    const bool saved = dom.SaveToFile(path);
    QFile::setPermissions(m_home->path() + QStringLiteral("/locked"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(!saved);
    QCOMPARE(m_pPrompt->texts(), QStringList{QString::fromLatin1(kSaveDenied)});
    QCOMPARE(m_pPrompt->messages.first().buttons, int(Prompt::OKOnly));
    QCOMPARE(m_pPrompt->logLinesAtMessage, QList<int>{0});
    const QStringList log = m_home->errorLogLines();
    QCOMPARE(log.size(), 1);
    QVERIFY(log.first().contains(QStringLiteral("', Module:CCVDOM, Procedure:SaveToFile, Line:")));
    QCOMPARE(dom.m_oDomDoc.xml(), before);
    if (!old.isNull())
        QCOMPARE(ReadAll(path), old);
}

void TestCVDOM::saveFailureIsTold() {
    CCVDOM dom;
    NewProject(dom);
    const QString sPath = m_home->path() + QStringLiteral("/missing/folder/cv.cvp");
    m_pPrompt->queueAnswer(Prompt::OK);
    QVERIFY(!dom.SaveToFile(sPath));
    // The file and the system's reason, before the log line.
    QCOMPARE(m_pPrompt->texts(), QStringList{QStringLiteral("Unable to save %1: No such file or "
                                                            "directory.")
                                                 .arg(sPath)});
    QCOMPARE(m_pPrompt->messages.first().buttons, int(Prompt::OKOnly));
    QCOMPARE(m_pPrompt->logLinesAtMessage, QList<int>{0});
    const QStringList log = m_home->errorLogLines();
    QCOMPARE(log.size(), 1);
    QVERIFY(log.first().contains(QStringLiteral("Procedure:SaveToFile")));
}

void TestCVDOM::printXML() {
    CCVDOM dom;
    NewProject(dom);
    m_pPrompt->queueAnswer(Prompt::OK);
    dom.PrintXML();
    QCOMPARE(m_pPrompt->texts(), QStringList{NewCvText() + QLatin1Char('\n')});
}

QTEST_GUILESS_MAIN(TestCVDOM)
#include "tst_cvdom.moc"
