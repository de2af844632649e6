// The seven style sheets run through the program's XSLT layer: skeleton, fonts, sections, values.
#include "platform/ErrorHandling.h"
#include "platform/XmlDocument.h"
#include "preview/StyleSheets.h"
#include "tests/common/TestFiles.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTest>

#include <functional>

namespace {

constexpr int kPlain = 0, kSimple = 1, kElegant = 2, kGrey1 = 3, kGrey2 = 4, kItalics = 5,
              kText = 6;

const char* const kDoctype = "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01//EN\" "
                             "\"http://www.w3.org/TR/html4/strict.dtd\">";

// The fields each editor creates, in creation order.
const QStringList kPersonalFields = {"name",     "dob",       "address1",  "address2", "address3",
                                     "address4", "homephone", "workphone", "email",    "mobile"};
const QStringList kEduFields = {"institution", "dates", "qualification", "comments"};
const QStringList kEmpFields = {"employer", "dates", "position", "duties", "comments"};
const QStringList kRefFields = {"name",     "title", "organization", "address1", "address2",
                                "address3", "phone", "email",        "comments"};

struct ListSection {
    const char* sSection;
    const char* sEntry;
    const QStringList* pFields; // null: the entry's own text
    const char* sField;         // the field that carries a test value
};
const ListSection kLists[] = {
    {"edusets", "education", &kEduFields, "institution"},
    {"empsets", "employment", &kEmpFields, "employer"},
    {"skillsets", "skill", nullptr, nullptr},
    {"intsets", "interest", nullptr, nullptr},
    {"refsets", "referee", &kRefFields, "organization"},
};

QString SlotName(int nSlot) {
    return nSlot == kText ? QStringLiteral("Text") : QLatin1String(kStyles[nSlot].sName);
}

void AppendEntry(XmlDocument& cv, const ListSection& list) {
    XmlNode section = cv.documentElement().selectSingleNode(QLatin1String(list.sSection));
    XmlNode entry = cv.createElement(QLatin1String(list.sEntry));
    if (list.pFields) {
        for (const QString& sField : *list.pFields)
            entry.appendChild(cv.createElement(sField));
    }
    section.appendChild(entry);
}

// The empty template with each editor's first content: what a new project holds.
XmlDocument EmptyCv() {
    XmlDocument cv;
    if (!cv.loadXML(ReadAll(QStringLiteral(":/document/template.xml"))))
        qFatal("the empty template does not parse");
    XmlNode personal = cv.documentElement().selectSingleNode(QStringLiteral("personal"));
    for (const QString& sField : kPersonalFields)
        personal.appendChild(cv.createElement(sField));
    for (const ListSection& list : kLists)
        AppendEntry(cv, list);
    return cv;
}

// Writes a value the way an editor does: straight into the tree, blanks and all.
void Set(XmlDocument& cv, const char* sEntry, int nOrdinal, const char* sField,
         const QString& sValue) {
    XmlNode node = cv.elementByTagName(QLatin1String(sEntry), nOrdinal);
    if (node && sField)
        node = node.selectSingleNode(QLatin1String(sField));
    if (!node)
        qFatal("no %s %d %s in the fixture", sEntry, nOrdinal, sField ? sField : "");
    node.setText(sValue);
}

XmlDocument LoadCv(const QString& sPath) {
    XmlDocument cv;
    if (!cv.load(sPath))
        qFatal("%s does not parse", qPrintable(sPath));
    return cv;
}

// The sheet of a slot as the preview makes it: parsed, with another font written into its
// first table when one is given.
QString Transform(int nSlot, const XmlDocument& cv, const QString& sFontKey = QString()) {
    XmlDocument sheet;
    if (!sheet.loadXML(SheetText(nSlot))) {
        qWarning("sheet %d: %s", nSlot, qPrintable(sheet.parseError().reason));
        return QStringLiteral("<parse error>");
    }
    if (!sFontKey.isEmpty())
        sheet.selectSingleNode(QStringLiteral("//table"))
            .setAttribute(QStringLiteral("class"), sFontKey);
    XslTemplate xsl;
    QString sReason;
    if (!xsl.compile(sheet, &sReason)) {
        qWarning("sheet %d: %s", nSlot, qPrintable(sReason));
        return QStringLiteral("<compile error>");
    }
    bool bOk = false;
    const QString sOut = xsl.transform(cv, &bOk, &sReason);
    if (!bOk) {
        qWarning("sheet %d: %s", nSlot, qPrintable(sReason));
        return QStringLiteral("<transform error>");
    }
    return sOut;
}

// What a reader sees of a page: the body without markup, entities decoded, blanks collapsed.
// The text export is returned as it is.
QString Visible(int nSlot, const QString& sOut) {
    if (nSlot == kText)
        return sOut;
    QString s = sOut.mid(sOut.indexOf(QStringLiteral("<body")));
    s.replace(QRegularExpression(QStringLiteral("<[^>]*>")), QStringLiteral(" "));
    s.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    s.replace(QStringLiteral("&bull;"), QStringLiteral("\u2022"));
    s.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    s.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    s.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    s.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return s.simplified();
}

// The text of the page's one style element.
QString StyleText(const QString& sOut) {
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("<style type=\"text/css\">(.*?)</style>"),
                           QRegularExpression::DotMatchesEverythingOption)
            .match(sOut);
    return match.hasMatch() ? match.captured(1) : QString();
}

// The declarations of one CSS class (".name { ... }").
QString CssRule(const QString& sStyle, const QString& sClass) {
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("(?:^|\\s)(?:[a-z]+)?\\.%1\\s*\\{([^}]*)\\}")
                               .arg(QRegularExpression::escape(sClass)))
            .match(sStyle);
    return match.hasMatch() ? match.captured(1).simplified() : QString();
}

// One filled field of a CV: its entry (an element name, "cv" for the CV's own fields), the
// entry's ordinal and the field within it (empty for an entry that is its own text).
struct FilledField {
    QString sEntry;
    int nOrdinal = 0;
    QString sField;
    QString sValue;
    QString label() const {
        const QString sWhere = sEntry == QLatin1String("cv") || sEntry == QLatin1String("personal")
                                   ? QString()
                                   : QStringLiteral(" %1").arg(nOrdinal + 1);
        return sEntry + sWhere + (sField.isEmpty() ? QString() : QLatin1Char(' ') + sField);
    }
};

// Every field of cv that holds a text, in document order.
QList<FilledField> FilledFields(const XmlDocument& cv) {
    QList<FilledField> fields;
    QHash<QString, int> seen; // entries of each name met so far
    const std::function<void(const XmlNode&)> walk = [&](const XmlNode& node) {
        const QList<XmlNode> children = node.childElements();
        const XmlNode parent = node.parent();
        if (!children.isEmpty()) {
            if (!(parent == cv.documentElement()) ||
                !node.nodeName().endsWith(QLatin1String("sets")))
                seen[node.nodeName()] += 1;
            for (const XmlNode& child : children)
                walk(child);
            return;
        }
        if (node.text().trimmed().isEmpty())
            return;
        FilledField field;
        field.sValue = node.text();
        if (parent.nodeName().endsWith(QLatin1String("sets"))) {
            field.sEntry = node.nodeName(); // a skill, an interest: the entry is its own text
            field.nOrdinal = seen[field.sEntry]++;
        } else {
            field.sEntry = parent.nodeName();
            field.nOrdinal = seen.value(field.sEntry) - 1;
            field.sField = node.nodeName();
        }
        fields << field;
    };
    for (const XmlNode& child : cv.documentElement().childElements())
        walk(child);
    for (FilledField& field : fields)
        if (field.sEntry == QLatin1String("cv"))
            field.nOrdinal = 0;
    return fields;
}

} // namespace

class TestSheets : public QObject {
    Q_OBJECT

private slots:
    void tables();
    void storedSheets_data();
    void storedSheets();
    void missingSlot();
    void skeleton_data();
    void skeleton();
    void fontChoice_data();
    void fontChoice();
    void emptyCv_data();
    void emptyCv();
    void laterEntryOnly_data();
    void laterEntryOnly();
    void secondSkillOnly_data();
    void secondSkillOnly();
    void blankOnlyFields_data();
    void blankOnlyFields();
    void markupCharacters_data();
    void markupCharacters();
    void nameCase_data();
    void nameCase();
    void upperCaseBeyondAsciiInPlain_data();
    void upperCaseBeyondAsciiInPlain();
    void elegantOmissions_data();
    void elegantOmissions();
    void sectionOrder_data();
    void sectionOrder();
    void fragments_data();
    void fragments();
    void greyFinalRule_data();
    void greyFinalRule();
    void textExportOfFullCv();
    void everyFilledField_data();
    void everyFilledField();
    void lineBreaksInFields_data();
    void lineBreaksInFields();
    void links_data();
    void links();
};

void TestSheets::tables() {
    const QStringList styles = {"Plain", "Simple", "Elegant", "Grey1", "Grey2", "Italics"};
    const QStringList defaults = {"tahoma", "timesnewroman", "garamond",
                                  "tahoma", "tahoma",        "timesnewroman"};
    for (int nPos = 0; nPos < kStyleCount; ++nPos) {
        QCOMPARE(QLatin1String(kStyles[nPos].sName), styles[nPos]);
        QCOMPARE(kStyles[nPos].nSlot, nPos);
        QCOMPARE(QLatin1String(kStyles[nPos].sFontKey), defaults[nPos]);
        QCOMPARE(FontKey(QLatin1String(kStyles[nPos].sFontName)), defaults[nPos]);
    }
    const QStringList fonts = {"Arial", "Garamond", "Tahoma", "Times New Roman", "Verdana"};
    for (int nPos = 0; nPos < kFontCount; ++nPos) {
        QCOMPARE(QLatin1String(kFonts[nPos].sName), fonts[nPos]);
        QCOMPARE(QLatin1String(kFonts[nPos].sKey), FontKey(fonts[nPos]));
        QCOMPARE(FontPositionForKey(FontKey(fonts[nPos])), nPos);
    }
    QCOMPARE(FontKey(QStringLiteral("Times New Roman")), QStringLiteral("timesnewroman"));
    // The sheet's class is compared exactly: another case or a blank is no font of the list.
    QCOMPARE(FontPositionForKey(QStringLiteral("TimesNewRoman")), -1);
    QCOMPARE(FontPositionForKey(QStringLiteral("times new roman")), -1);
    QCOMPARE(FontPositionForKey(QString()), -1);
    QCOMPARE(QLatin1String(kStyles[kDefaultStylePosition].sName), QStringLiteral("Simple"));
    QCOMPARE(QLatin1String(kFonts[kDefaultFontPosition].sName), QStringLiteral("Times New Roman"));
}

void TestSheets::storedSheets_data() {
    QTest::addColumn<int>("slot");
    for (int nSlot = 0; nSlot < kStoredSheetCount; ++nSlot)
        QTest::newRow(qPrintable(SlotName(nSlot))) << nSlot;
}

// Each stored sheet: small, plain ASCII, portable XSLT 1.0, and (for a page) exactly one
// table, whose class is the style's default font.
void TestSheets::storedSheets() {
    QFETCH(int, slot);
    const QByteArray bytes = ReadAll(SheetResourcePath(slot));
    QVERIFY(!bytes.isEmpty());
    QVERIFY2(bytes.size() <= kMaxSheetBytes, QByteArray::number(bytes.size()).constData());
    for (char c : bytes)
        QVERIFY2(uchar(c) < 0x80, "a sheet is plain ASCII");
    QCOMPARE(SheetText(slot), QString::fromLatin1(bytes));

    // Only the XSLT namespace: no extension elements or functions of any processor.
    const QString sText = QString::fromLatin1(bytes);
    const QRegularExpression ns(QStringLiteral("xmlns(:\\w+)?=\"([^\"]*)\""));
    for (auto it = ns.globalMatch(sText); it.hasNext();)
        QCOMPARE(it.next().captured(2), QStringLiteral("http://www.w3.org/1999/XSL/Transform"));
    QVERIFY(!sText.contains(QStringLiteral("extension-element-prefixes")));
    QVERIFY(sText.contains(QStringLiteral("version=\"1.0\"")));

    XmlDocument sheet;
    QVERIFY2(sheet.loadXML(sText), qPrintable(sheet.parseError().reason));
    XslTemplate xsl;
    QString sReason;
    QVERIFY2(xsl.compile(sheet, &sReason), qPrintable(sReason));

    if (slot == kText) {
        QVERIFY(sheet.selectSingleNode(QStringLiteral("//table")).isNull());
        return;
    }
    QCOMPARE(sheet.countElementsByTagName(QStringLiteral("table")), 1);
    const XmlNode table = sheet.selectSingleNode(QStringLiteral("//table"));
    QVERIFY(!table.isNull());
    QCOMPARE(table.attribute(QStringLiteral("class")), QLatin1String(kStyles[slot].sFontKey));
    QCOMPARE(FontPositionForKey(table.attribute(QStringLiteral("class"))),
             FontPositionForKey(FontKey(QLatin1String(kStyles[slot].sFontName))));
}

void TestSheets::missingSlot() {
    // Slot 7 exists in the array but has no sheet; reading it fails like a missing resource.
    for (int nSlot : {-1, 7}) {
        QVERIFY(SheetResourcePath(nSlot).isEmpty());
        bool bRaised = false;
        try {
            SheetText(nSlot);
        } catch (const Failure& failure) {
            bRaised = true;
            QCOMPARE(failure.number(), 326L);
        }
        QVERIFY(bRaised);
    }
}

void TestSheets::skeleton_data() {
    QTest::addColumn<int>("slot");
    for (int nSlot = 0; nSlot < kStyleCount; ++nSlot)
        QTest::newRow(kStyles[nSlot].sName) << nSlot;
}

void TestSheets::skeleton() {
    QFETCH(int, slot);
    const QString sOut = Transform(slot, LoadCv(QStringLiteral(QUILLO_TEST_DATA "/full6.cvp")));
    QVERIFY2(sOut.startsWith(QLatin1String(kDoctype)), qPrintable(sOut.left(200)));
    QCOMPARE(sOut.count(QStringLiteral("<table")), 1);
    QVERIFY(sOut.contains(QStringLiteral("<table class=\"%1\"").arg(kStyles[slot].sFontKey)));
    QCOMPARE(sOut.count(QStringLiteral("<style")), 1);
    QVERIFY(sOut.contains(QStringLiteral("<title></title>")));
    // All content inside the one table.
    const QString sBody = sOut.mid(sOut.indexOf(QStringLiteral("<body")));
    QVERIFY(QRegularExpression(QStringLiteral("^<body>\\s*<table[^>]*>.*</table>\\s*</body>"),
                               QRegularExpression::DotMatchesEverythingOption)
                .match(sBody)
                .hasMatch());

    // The five font classes, the same in every sheet, come first.
    const QString sStyle = StyleText(sOut).trimmed();
    QVERIFY(sStyle.startsWith(QStringLiteral(".arial")));
    QCOMPARE(CssRule(sStyle, "arial"), QStringLiteral("font-family: Arial, Helvetica, sans-serif; "
                                                      "font-size: 10pt; color: #000000;"));
    QCOMPARE(CssRule(sStyle, "garamond"),
             QStringLiteral("font-family: Garamond, serif; font-size: 12pt; color: #000000;"));
    QCOMPARE(CssRule(sStyle, "tahoma"),
             QStringLiteral("font-family: Tahoma, sans-serif; font-size: 10pt; color: #000000;"));
    QCOMPARE(CssRule(sStyle, "timesnewroman"),
             QStringLiteral("font-family: \"Times New Roman\", serif; font-size: 10pt; "
                            "color: #000000;"));
    QCOMPARE(CssRule(sStyle, "verdana"),
             QStringLiteral("font-family: Verdana, sans-serif; font-size: 8pt; color: #000000;"));
    const int nOwn = sStyle.indexOf(QStringLiteral(".verdana"));
    for (const char* sKey : {"arial", "garamond", "tahoma", "timesnewroman"})
        QVERIFY(sStyle.indexOf(QStringLiteral(".%1 ").arg(sKey)) < nOwn);

    // Rows align their cells at the top everywhere but in "Plain".
    QCOMPARE(sStyle.contains(QStringLiteral("tr { vertical-align: top; }")), slot != kPlain);
}

void TestSheets::fontChoice_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("key");
    for (int nSlot = 0; nSlot < kStyleCount; ++nSlot) {
        for (const FontEntry& font : kFonts) {
            QTest::addRow("%s in %s", kStyles[nSlot].sName, font.sName)
                << nSlot << QString::fromLatin1(font.sKey);
        }
    }
}

// Writing a font into the sheet's first table changes the page's table class and nothing else.
void TestSheets::fontChoice() {
    QFETCH(int, slot);
    QFETCH(QString, key);
    const XmlDocument cv = LoadCv(QStringLiteral(QUILLO_TEST_DATA "/full6.cvp"));
    QString sExpected = Transform(slot, cv);
    sExpected.replace(QStringLiteral("<table class=\"%1\"").arg(kStyles[slot].sFontKey),
                      QStringLiteral("<table class=\"%1\"").arg(key));
    QCOMPARE(Transform(slot, cv, key), sExpected);
    if (slot == kItalics) {
        // The italic headings keep their own face whatever the font.
        QCOMPARE(CssRule(StyleText(sExpected), "head7"),
                 QStringLiteral("font-family: \"Times New Roman\", Times, serif; "
                                "font-size: 16pt; font-style: italic;"));
    }
}

void TestSheets::emptyCv_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("spacers");
    QTest::newRow("Plain: one cell of two empty lines") << kPlain << 1 << 0;
    QTest::newRow("Simple: name row, contact block, two spacers") << kSimple << 4 << 2;
    QTest::newRow("Elegant: name row, 20 and 30 px spacers") << kElegant << 3 << 2;
    QTest::newRow("Grey1: address and phone row, one spacer") << kGrey1 << 2 << 1;
    QTest::newRow("Grey2: address and phone row, one spacer") << kGrey2 << 2 << 1;
    QTest::newRow("Italics: widths row, two empty rows, three spacers") << kItalics << 6 << 3;
    QTest::newRow("Text: a single line feed") << kText << 0 << 0;
}

// A new project shows only each style's fixed parts.
void TestSheets::emptyCv() {
    QFETCH(int, slot);
    QFETCH(int, rows);
    QFETCH(int, spacers);
    const QString sOut = Transform(slot, EmptyCv());
    if (slot == kText) {
        QCOMPARE(sOut, QStringLiteral("\n"));
        return;
    }
    QCOMPARE(Visible(slot, sOut), QString());
    QCOMPARE(sOut.count(QStringLiteral("<tr")), rows);
    QCOMPARE(sOut.count(QRegularExpression(QStringLiteral("<tr class=\"vspace[23]0\">"))), spacers);
    if (slot == kPlain) {
        QVERIFY(QRegularExpression(QStringLiteral("<td>\\s*<br>\\s*<br>\\s*</td>"))
                    .match(sOut)
                    .hasMatch());
    }
    if (slot == kElegant) {
        QCOMPARE(sOut.count(QStringLiteral("<tr class=\"vspace20\">")), 1);
        QCOMPARE(sOut.count(QStringLiteral("<tr class=\"vspace30\">")), 1);
    }
}

void TestSheets::laterEntryOnly_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("list");
    QTest::addColumn<bool>("shown");
    // "Plain" and the text look at the first entry only; "Simple" looks at every field of every
    // entry but only at the first skill and interest; the others at the whole list.
    const bool aShown[7][5] = {
        {false, false, false, false, false}, // Plain
        {true, true, false, false, true},    // Simple
        {true, true, true, true, true},      // Elegant
        {true, true, true, true, true},      // Grey1
        {true, true, true, true, true},      // Grey2
        {true, true, true, true, true},      // Italics
        {false, false, false, false, false}, // Text
    };
    for (int nSlot = 0; nSlot <= kText; ++nSlot) {
        for (int nList = 0; nList < 5; ++nList) {
            const bool bShown = aShown[nSlot][nList];
            QTest::addRow("%s: %s whose first entry is empty is %s", qPrintable(SlotName(nSlot)),
                          kLists[nList].sSection, bShown ? "shown" : "left out")
                << nSlot << nList << bShown;
        }
    }
}

void TestSheets::laterEntryOnly() {
    QFETCH(int, slot);
    QFETCH(int, list);
    QFETCH(bool, shown);
    const ListSection& section = kLists[list];
    XmlDocument cv = EmptyCv();
    AppendEntry(cv, section);
    Set(cv, section.sEntry, 1, section.sField, QStringLiteral("Second entry"));
    QCOMPARE(Visible(slot, Transform(slot, cv)).contains(QStringLiteral("Second entry")), shown);
}

void TestSheets::secondSkillOnly_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("shows");
    QTest::newRow("Plain leaves the skills out") << kPlain << QString();
    QTest::newRow("Simple leaves the skills out") << kSimple << QString();
    QTest::newRow("Text leaves the skills out") << kText << QString();
    QTest::newRow("Elegant: an empty bullet row, then the skill")
        << kElegant << QStringLiteral("Skills \u2022 \u2022 Welding");
    QTest::newRow("Grey1: an empty bullet row, then the skill")
        << kGrey1 << QStringLiteral("Skills \u2022 \u2022 Welding");
    QTest::newRow("Grey2: an empty bullet row, then the skill")
        << kGrey2 << QStringLiteral("Skills \u2022 \u2022 Welding");
    QTest::newRow("Italics: an empty bullet line, then the skill")
        << kItalics << QStringLiteral("Skills & Abilities \u2022 \u2022 Welding");
}

void TestSheets::secondSkillOnly() {
    QFETCH(int, slot);
    QFETCH(QString, shows);
    XmlDocument cv = EmptyCv();
    AppendEntry(cv, kLists[2]);
    Set(cv, "skill", 1, nullptr, QStringLiteral("Welding"));
    const QString sVisible = Visible(slot, Transform(slot, cv));
    if (shows.isEmpty())
        QVERIFY2(!sVisible.contains(QStringLiteral("Welding")), qPrintable(sVisible));
    else
        QVERIFY2(sVisible.contains(shows), qPrintable(sVisible));
}

void TestSheets::blankOnlyFields_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("Plain writes blank fields with their labels")
        << kPlain << QStringList{"DOB:", "Email:", "OBJECTIVE:", "SKILLS:", "REFEREES:"};
    QTest::newRow("Text writes blank fields with their labels")
        << kText << QStringList{"DOB:", "Email:", "OBJECTIVE:", "SKILLS:", "REFEREES:"};
    for (int nSlot : {kSimple, kElegant, kGrey1, kGrey2, kItalics}) {
        QTest::addRow("%s treats blank fields as empty", kStyles[nSlot].sName)
            << nSlot << QStringList();
    }
}

// Fields the user only touched with the space bar.
void TestSheets::blankOnlyFields() {
    QFETCH(int, slot);
    QFETCH(QStringList, labels);
    XmlDocument cv = EmptyCv();
    Set(cv, "personal", 0, "dob", QStringLiteral("   "));
    Set(cv, "personal", 0, "email", QStringLiteral(" "));
    Set(cv, "cv", 0, "objective", QStringLiteral("  "));
    Set(cv, "skill", 0, nullptr, QStringLiteral(" "));
    Set(cv, "referee", 0, "phone", QStringLiteral("\t "));
    const QString sOut = Transform(slot, cv);
    // The preview works on a copy: the user's blanks stay in the document.
    QCOMPARE(cv.elementByTagName(QStringLiteral("dob"), 0).text(), QStringLiteral("   "));
    if (labels.isEmpty()) {
        QCOMPARE(sOut, Transform(slot, EmptyCv()));
        return;
    }
    const QString sVisible = Visible(slot, sOut);
    for (const QString& sLabel : labels)
        QVERIFY2(sVisible.contains(sLabel), qPrintable(sLabel));
}

void TestSheets::markupCharacters_data() {
    QTest::addColumn<int>("slot");
    for (int nSlot = 0; nSlot <= kText; ++nSlot)
        QTest::newRow(qPrintable(SlotName(nSlot))) << nSlot;
}

// "<" and "&" in values are shown as those characters, in the page and in the text.
void TestSheets::markupCharacters() {
    QFETCH(int, slot);
    XmlDocument cv = EmptyCv();
    const QString sValue = QStringLiteral("R&D <lead> & \"co\"");
    Set(cv, "cv", 0, "objective", sValue);
    Set(cv, "skill", 0, nullptr, QStringLiteral("C++ & <Qt>"));
    Set(cv, "referee", 0, "organization", QStringLiteral("Smith & Sons <Ltd>"));
    const QString sOut = Transform(slot, cv);
    const QString sVisible = Visible(slot, sOut);
    QVERIFY2(sVisible.contains(sValue), qPrintable(sVisible));
    QVERIFY(sVisible.contains(QStringLiteral("C++ & <Qt>")));
    QVERIFY(sVisible.contains(QStringLiteral("Smith & Sons <Ltd>")));
    if (slot != kText) {
        QVERIFY(sOut.contains(QStringLiteral("R&amp;D &lt;lead&gt; &amp;")));
        QVERIFY(!sOut.contains(QStringLiteral("<lead>")));
    }
}

void TestSheets::nameCase_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("nameClass"); // empty: upper-cased in the text itself
    QTest::addColumn<QString>("upper");     // the upper-cased name
    QTest::newRow("Plain upper-cases every letter")
        << kPlain << QString() << QStringLiteral("ANNA-LENA O'BRIEN \u00c9LISE");
    QTest::newRow("Text upper-cases every letter as Plain does")
        << kText << QString() << QStringLiteral("ANNA-LENA O'BRIEN \u00c9LISE");
    QTest::newRow("Simple capitalises by CSS") << kSimple << QStringLiteral("head1") << QString();
    QTest::newRow("Elegant capitalises by CSS") << kElegant << QStringLiteral("head0") << QString();
    QTest::newRow("Grey1 capitalises by CSS") << kGrey1 << QStringLiteral("head5") << QString();
    QTest::newRow("Grey2 capitalises by CSS") << kGrey2 << QStringLiteral("head1") << QString();
    QTest::newRow("Italics capitalises by CSS") << kItalics << QStringLiteral("head3") << QString();
}

void TestSheets::nameCase() {
    QFETCH(int, slot);
    QFETCH(QString, nameClass);
    QFETCH(QString, upper);
    XmlDocument cv = EmptyCv();
    Set(cv, "personal", 0, "name", QStringLiteral("anna-lena o'brien \u00e9lise"));
    const QString sOut = Transform(slot, cv);
    if (nameClass.isEmpty()) {
        QVERIFY2(Visible(slot, sOut).contains(upper), qPrintable(sOut));
        return;
    }
    QVERIFY2(
        sOut.contains(QStringLiteral("class=\"%1\">anna-lena o'brien \u00e9lise<").arg(nameClass)),
        qPrintable(sOut));
    QVERIFY(
        CssRule(StyleText(sOut), nameClass).contains(QStringLiteral("text-transform: capitalize")));
}

void TestSheets::upperCaseBeyondAsciiInPlain_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("upper");
    QTest::newRow("German") << QStringLiteral("Jürgen Müller-Weiß")
                            << QStringLiteral("JÜRGEN MÜLLER-WEIß");
    QTest::newRow("French and Latin-1") << QStringLiteral("Zoë Ångström-Çelik þórr ÿves")
                                        << QStringLiteral("ZOË ÅNGSTRÖM-ÇELIK ÞÓRR ŸVES");
    QTest::newRow("Latin Extended-A") << QStringLiteral("Łukasz Żółć Dvořák ğüş ı őű ĳ ŉ ſ")
                                      << QStringLiteral("ŁUKASZ ŻÓŁĆ DVOŘÁK ĞÜŞ I ŐŰ Ĳ ŉ S");
    QTest::newRow("Greek, final sigma too")
        << QStringLiteral("Νίκος Παπαδόπουλος ΐ") << QStringLiteral("ΝΊΚΟΣ ΠΑΠΑΔΌΠΟΥΛΟΣ ΐ");
    QTest::newRow("Cyrillic") << QStringLiteral("Сергей Ёлкин ґ ї ў џ ѳ ӂ")
                              << QStringLiteral("СЕРГЕЙ ЁЛКИН Ґ Ї Ў Џ Ѳ Ӂ");
    QTest::newRow("other scripts and signs stay")
        << QStringLiteral("山田 ÷ × 42 µ") << QStringLiteral("山田 ÷ × 42 Μ");
}

// The Plain name is upper-cased for every small letter with a capital of its own, within XSLT
// 1.0's translate(); letters without a one-letter capital (ß, ŉ, ΐ) stay as they are.
void TestSheets::upperCaseBeyondAsciiInPlain() {
    QFETCH(QString, name);
    QFETCH(QString, upper);
    XmlDocument cv = EmptyCv();
    Set(cv, "personal", 0, "name", name);
    const QString sVisible = Visible(kPlain, Transform(kPlain, cv));
    QVERIFY2(sVisible.startsWith(upper), qPrintable(sVisible));
    // The text export's name reads as the Plain page's.
    const QString sText = Transform(kText, cv);
    QVERIFY2(sText.startsWith(upper + QLatin1Char('\n')), qPrintable(sText));
}

void TestSheets::elegantOmissions_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<bool>("shown");
    for (int nSlot = 0; nSlot <= kText; ++nSlot) {
        QTest::addRow("%s %s the date of birth and a referee's title", qPrintable(SlotName(nSlot)),
                      nSlot == kElegant ? "leaves out" : "shows")
            << nSlot << (nSlot != kElegant);
    }
}

void TestSheets::elegantOmissions() {
    QFETCH(int, slot);
    QFETCH(bool, shown);
    XmlDocument cv = EmptyCv();
    Set(cv, "personal", 0, "name", QStringLiteral("Pat Smith"));
    Set(cv, "personal", 0, "dob", QStringLiteral("1 May 1970"));
    Set(cv, "referee", 0, "name", QStringLiteral("Dr Jones"));
    Set(cv, "referee", 0, "title", QStringLiteral("Head of Department"));
    const QString sVisible = Visible(slot, Transform(slot, cv));
    QVERIFY(sVisible.contains(QStringLiteral("Dr Jones")));
    QCOMPARE(sVisible.contains(QStringLiteral("1 May 1970")), shown);
    QCOMPARE(sVisible.contains(QStringLiteral("Head of Department")), shown);
}

void TestSheets::sectionOrder_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QStringList>("headings");
    const QStringList plain = {"OBJECTIVE:", "SKILLS:",   "EDUCATION:", "EXPERIENCE:",
                               "INTERESTS:", "REFEREES:", "REFERENCES:"};
    QTest::newRow("Plain") << kPlain << plain;
    QTest::newRow("Text") << kText << plain;
    QTest::newRow("Simple") << kSimple
                            << QStringList{"Objective", "Skills",   "Education", "Experience",
                                           "Interests", "Referees", "References"};
    // The contact details close the "Elegant" page.
    QTest::newRow("Elegant") << kElegant
                             << QStringList{"Objective", "Skills",   "Experience", "Education",
                                            "Interests", "Referees", "References", "Home Phone:"};
    const QStringList grey = {"Objective", "Skills",    "Professional Experience",
                              "Education", "Interests", "Referees",
                              "References"};
    QTest::newRow("Grey1") << kGrey1 << grey;
    QTest::newRow("Grey2") << kGrey2 << grey;
    QTest::newRow("Italics") << kItalics << QStringList{"Personal Details",
                                                        "Objective",
                                                        "Skills & Abilities",
                                                        "Professional Experience",
                                                        "Educational Qualifications",
                                                        "Personal Interests",
                                                        "Referees",
                                                        "References"};
}

void TestSheets::sectionOrder() {
    QFETCH(int, slot);
    QFETCH(QStringList, headings);
    const QString sVisible =
        Visible(slot, Transform(slot, LoadCv(QStringLiteral(QUILLO_TEST_DATA "/sheets/full.cvp"))));
    int nFrom = 0;
    for (const QString& sHeading : headings) {
        const int nAt = sVisible.indexOf(sHeading, nFrom);
        QVERIFY2(nAt >= 0, qPrintable(sHeading + QStringLiteral(" after ") +
                                      QString::number(nFrom) + QStringLiteral(": ") + sVisible));
        nFrom = nAt + int(sHeading.size());
    }
}

void TestSheets::fragments_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("fragment");
    QTest::newRow("Plain: work and home phone share a line")
        << kPlain
        << "Work:<bdi>0121 555 0199</bdi>&nbsp;&nbsp;&nbsp;Home:<bdi>0121 555 0143</bdi><br>";
    QTest::newRow("Plain: a line break in the source after Email:")
        << kPlain
        << "Mobile:<bdi>07700 900412</bdi>&nbsp;&nbsp;&nbsp;Email:\n<bdi><a "
           "href=\"mailto:c.holloway@example.org\">c.holloway@example.org</a></bdi><br><br>";
    QTest::newRow("Plain: headings end in a blank") << kPlain << "OBJECTIVE: <br>An experienced";
    QTest::newRow("Simple: the contact block")
        << kSimple
        << "DOB:&nbsp;<bdi>14 March 1984</bdi><br><br>27 Linden Grove,&nbsp;Harborne,&nbsp;"
           "Birmingham,&nbsp;B17 9QT<br>Work:<bdi>0121 555 0199</bdi><span "
           "class=\"hspace5\"></span>Home:<bdi>0121 555 0143</bdi><br>Mobile:<bdi>07700 "
           "900412</bdi><span class=\"hspace5\"></span>Email:<bdi><a "
           "href=\"mailto:c.holloway@example.org\">c.holloway@example.org</a></bdi><br>";
    QTest::newRow("Simple: an education entry")
        << kSimple
        << "&bull;&nbsp;MEng Computer Science, First Class<br>University of Warwick<br>2002 - 2006"
           "<br>Final-year project on incremental parsing for code editors.<br><br>";
    QTest::newRow("Elegant: the position in italics")
        << kElegant
        << "<p class=\"m5\"><font class=\"itals\">Senior Software Engineer</font></p>Brindley "
           "&amp; Price Systems Ltd<br>";
    QTest::newRow("Elegant: the contact footer")
        << kElegant
        << "27 Linden Grove,&nbsp;Harborne,&nbsp;Birmingham,&nbsp;B17 9QT<br> Home "
           "Phone:<bdi>0121 555 0143</bdi><span class=\"hspace15\"></span> Work Phone:<bdi>0121 "
           "555 0199</bdi><br> Email:<bdi><a "
           "href=\"mailto:c.holloway@example.org\">c.holloway@example.org</a></bdi><span "
           "class=\"hspace15\"></span> Mobile:<bdi>07700 900412</bdi>";
    QTest::newRow("Elegant: a referee")
        << kElegant << " Phone:<bdi>0121 555 0100</bdi><br> Email:<bdi><a href=\"mailto:a.forsyth";
    QTest::newRow("Elegant: 20 px after every education entry, the last too, then 30 px")
        << kElegant
        << "Studied part time alongside work.<br></td></tr><tr class=\"vspace20\"><td "
           "colspan=\"2\"></td></tr></tbody><tr class=\"vspace30\"><td colspan=\"2\"></td></tr>"
           "<tbody><tr><td colspan=\"2\" class=\"head4\">Interests";
    QTest::newRow("Grey1: the bullet")
        << kGrey1 << "&bull;  &nbsp;C++ and Qt desktop development<br>";
    QTest::newRow("Grey1: the heading band")
        << kGrey1 << "<div class=\"head5\">Professional Experience</div><br>";
    QTest::newRow("Grey1: phones on the right")
        << kGrey1
        << " Homephone:<bdi>0121 555 0143</bdi><br> Mobile:<bdi>07700 900412</bdi><br> "
           "Workphone:<bdi>0121 555 0199</bdi><br> Email:<bdi><a "
           "href=\"mailto:c.holloway@example.org\">c.holloway@example.org</a></bdi>";
    QTest::newRow("Grey2: the bullet")
        << kGrey2 << "&bull;&nbsp;C++ and Qt desktop development<br>";
    QTest::newRow("Grey2: the heading between rules")
        << kGrey2 << "<hr class=\"hr3\"><div class=\"head1\">Skills</div><hr class=\"hr1\"><br>";
    QTest::newRow("Italics: the title")
        << kItalics
        << "<span class=\"head7\">Curriculum Vitae of</span><br><br><span class=\"head3\">"
           "Catherine M. Holloway</span>";
    QTest::newRow("Italics: skills and abilities")
        << kItalics << "<td class=\"head7\"> Skills&nbsp;&&nbsp;<br> Abilities</td>";
    QTest::newRow("Italics: personal details")
        << kItalics << "<td class=\"head7\"> Personal <br> Details</td>";
    QTest::newRow("Italics: a line break in the source after Work:")
        << kItalics
        << " Home:<bdi>0121 555 0143</bdi><br> Work:\n<bdi>0121 555 0199</bdi><br> "
           "Mobile:<bdi>07700 900412</bdi><br>";
    QTest::newRow("Text: phones share lines")
        << kText
        << " Work:0121 555 0199   Home:0121 555 0143\nMobile:07700 900412   "
           "Email:c.holloway@example.org\n";
}

// Labels, hard blanks and bullets exactly as each style writes them.
void TestSheets::fragments() {
    QFETCH(int, slot);
    QFETCH(QString, fragment);
    QString sOut = Transform(slot, LoadCv(QStringLiteral(QUILLO_TEST_DATA "/sheets/full.cvp")));
    // The serialiser's own line breaks between block elements are not the sheet's.
    if (slot != kText)
        sOut.replace(QRegularExpression(QStringLiteral(">\\s+<")), QStringLiteral("><"));
    QVERIFY2(sOut.contains(fragment), qPrintable(sOut));
}

void TestSheets::greyFinalRule_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("rule");
    for (int nSlot : {kGrey1, kGrey2}) {
        QTest::addRow("%s: objective gives the closing rule", kStyles[nSlot].sName)
            << nSlot << QStringLiteral("objective") << true;
        QTest::addRow("%s: references give the closing rule", kStyles[nSlot].sName)
            << nSlot << QStringLiteral("references") << true;
        QTest::addRow("%s: skills alone give none", kStyles[nSlot].sName)
            << nSlot << QStringLiteral("skill") << false;
    }
}

void TestSheets::greyFinalRule() {
    QFETCH(int, slot);
    QFETCH(QString, field);
    QFETCH(bool, rule);
    XmlDocument cv = EmptyCv();
    if (field == QLatin1String("skill"))
        Set(cv, "skill", 0, nullptr, QStringLiteral("Welding"));
    else
        Set(cv, "cv", 0, qPrintable(field), QStringLiteral("Some text"));
    const QString sOut = Transform(slot, cv);
    QCOMPARE(sOut.contains(QStringLiteral("<td colspan=\"2\"><hr class=\"hr1\"></td>")), rule);
}

void TestSheets::textExportOfFullCv() {
    const QString sOut = Transform(kText, LoadCv(QStringLiteral(QUILLO_TEST_DATA "/full6.cvp")));
    const QString sExpected =
        QString::fromUtf8(ReadAll(QStringLiteral(QUILLO_TEST_DATA "/sheets/full6.txt")));
    QVERIFY(!sExpected.isEmpty());
    QCOMPARE(sOut, sExpected);
}

void TestSheets::everyFilledField_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("field"); // its index among the filled fields of full6.cvp
    QTest::addColumn<bool>("shown");
    const QList<FilledField> fields =
        FilledFields(LoadCv(QStringLiteral(QUILLO_TEST_DATA "/full6.cvp")));
    if (fields.size() < 130)
        qFatal("full6.cvp holds only %d filled fields", int(fields.size()));
    for (int nSlot = 0; nSlot < kStyleCount; ++nSlot) {
        for (int i = 0; i < fields.size(); ++i) {
            const FilledField& field = fields.at(i);
            // "Elegant" leaves out the date of birth and the referees' titles, as it always did.
            const bool bShown = nSlot != kElegant || (field.sField != QLatin1String("dob") &&
                                                      !(field.sEntry == QLatin1String("referee") &&
                                                        field.sField == QLatin1String("title")));
            QTest::addRow("%s %s %s", kStyles[nSlot].sName, bShown ? "shows" : "leaves out",
                          qPrintable(field.label()))
                << nSlot << i << bShown;
        }
    }
}

// Each filled field of the full CV is marked in turn; the marked text is on the page.
void TestSheets::everyFilledField() {
    QFETCH(int, slot);
    QFETCH(int, field);
    QFETCH(bool, shown);
    XmlDocument cv = LoadCv(QStringLiteral(QUILLO_TEST_DATA "/full6.cvp"));
    const FilledField filled = FilledFields(cv).at(field);
    const QString sMarked = filled.sValue + QStringLiteral(" [%1]").arg(field);
    Set(cv, qPrintable(filled.sEntry), filled.nOrdinal,
        filled.sField.isEmpty() ? nullptr : qPrintable(filled.sField), sMarked);
    const QString sVisible = Visible(slot, Transform(slot, cv));
    QCOMPARE(sVisible.contains(sMarked.simplified(), Qt::CaseInsensitive), shown);
    // The mark comes with the field or not at all.
    QCOMPARE(sVisible.contains(QStringLiteral("[%1]").arg(field)), shown);
}

void TestSheets::lineBreaksInFields_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("field"); // empty: the entry's own text
    const QList<std::pair<const char*, const char*>> fields = {{"employment", "duties"},
                                                               {"employment", "comments"},
                                                               {"education", "comments"},
                                                               {"cv", "objective"},
                                                               {"skill", ""},
                                                               {"interest", ""},
                                                               {"referee", "address1"},
                                                               {"referee", "comments"},
                                                               {"cv", "references"}};
    for (int nSlot = 0; nSlot <= kText; ++nSlot) {
        for (const auto& [sEntry, sField] : fields)
            QTest::addRow("%s: %s %s", qPrintable(SlotName(nSlot)), sEntry, sField)
                << nSlot << QString::fromLatin1(sEntry) << QString::fromLatin1(sField);
    }
}

// A value typed on several lines keeps its lines: a line break in the page (HTML would show a
// bare one as a blank), the line feed itself in the text export.
void TestSheets::lineBreaksInFields() {
    QFETCH(int, slot);
    QFETCH(QString, entry);
    QFETCH(QString, field);
    XmlDocument cv = EmptyCv();
    // Something in the entry's first field too, so that every style shows the section.
    Set(cv, "education", 0, "institution", QStringLiteral("Somewhere"));
    Set(cv, "employment", 0, "employer", QStringLiteral("Someone"));
    Set(cv, "referee", 0, "name", QStringLiteral("Dr Jones"));
    const QString sValue = QStringLiteral("First line\nSecond line\n\nAfter an empty line");
    Set(cv, qPrintable(entry), 0, field.isEmpty() ? nullptr : qPrintable(field), sValue);
    QString sOut = Transform(slot, cv);
    if (slot == kText) {
        QVERIFY2(sOut.contains(sValue), qPrintable(sOut));
        return;
    }
    sOut.replace(QRegularExpression(QStringLiteral(">\\s+<")), QStringLiteral("><"));
    QVERIFY2(sOut.contains(QStringLiteral("First line<br>Second line<br><br>After an empty line")),
             qPrintable(sOut));
}

void TestSheets::links_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("page"); // what the page holds; empty: no link at all
    for (int nSlot = 0; nSlot < kStyleCount; ++nSlot) {
        const char* sStyle = kStyles[nSlot].sName;
        QTest::addRow("%s: the e-mail address", sStyle)
            << nSlot << "personal"
            << "email"
            << "pat@example.org"
            << "<a href=\"mailto:pat@example.org\">pat@example.org</a>";
        QTest::addRow("%s: a referee's e-mail address", sStyle)
            << nSlot << "referee"
            << "email"
            << "jo.jones@example.ac.uk"
            << "<a href=\"mailto:jo.jones@example.ac.uk\">jo.jones@example.ac.uk</a>";
        QTest::addRow("%s: https in the duties, the full stop after it left out", sStyle)
            << nSlot << "employment"
            << "duties"
            << "Built https://shop.example.com/a?b=1&c=2."
            << "Built <a href=\"https://shop.example.com/a?b=1&amp;c=2\">"
               "https://shop.example.com/a?b=1&amp;c=2</a>.";
        QTest::addRow("%s: www. in the objective, in brackets", sStyle)
            << nSlot << "cv"
            << "objective"
            << "See (www.example.com) and http://example.org/x"
            << "See (<a href=\"http://www.example.com\">www.example.com</a>) and "
               "<a href=\"http://example.org/x\">http://example.org/x</a>";
        QTest::addRow("%s: two addresses on two lines", sStyle)
            << nSlot << "cv"
            << "references"
            << "www.a.example\nwww.b.example"
            << "<a href=\"http://www.a.example\">www.a.example</a><br><a "
               "href=\"http://www.b.example\">www.b.example</a>";
        QTest::addRow("%s: a bare scheme is no link", sStyle) << nSlot << "skill"
                                                              << ""
                                                              << "http:// and www. alone"
                                                              << "";
        QTest::addRow("%s: an e-mail field that holds no address", sStyle) << nSlot << "personal"
                                                                           << "email"
                                                                           << "ask me"
                                                                           << "";
    }
}

// E-mail addresses become mailto: links, web addresses links; the text shown is the text typed,
// and the links look as the text around them.
void TestSheets::links() {
    QFETCH(int, slot);
    QFETCH(QString, entry);
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, page);
    XmlDocument cv = EmptyCv();
    Set(cv, "referee", 0, "name", QStringLiteral("Dr Jones"));
    Set(cv, qPrintable(entry), 0, field.isEmpty() ? nullptr : qPrintable(field), value);
    QString sOut = Transform(slot, cv);
    sOut.replace(QRegularExpression(QStringLiteral(">\\s+<")), QStringLiteral("><"));
    if (page.isEmpty()) {
        QVERIFY2(!sOut.contains(QStringLiteral("<a ")), qPrintable(sOut));
        QVERIFY(Visible(slot, sOut).contains(value));
    } else {
        QVERIFY2(sOut.contains(page), qPrintable(sOut));
    }
    const QString sLinks = StyleText(sOut);
    QVERIFY(sLinks.contains(QStringLiteral("a { color: inherit; text-decoration: none; }")));
}

QTEST_GUILESS_MAIN(TestSheets)
#include "tst_sheets.moc"
