// The XML layer: safe parsing, blank text, literal text, atomic saving and sandboxed XSLT.
#include "platform/ErrorHandling.h"
#include "platform/XmlDocument.h"
#include "tests/common/TestFiles.h"
#include "tests/common/TestHome.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QUrl>

#include <csignal>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Everything written to the process's stderr while it lives.
class StderrCapture {
public:
    StderrCapture() {
        std::fflush(stderr);
        m_file.open();
        m_nSaved = ::dup(STDERR_FILENO);
        ::dup2(m_file.handle(), STDERR_FILENO);
    }
    ~StderrCapture() { restore(); }
    QByteArray text() {
        restore();
        m_file.seek(0);
        return m_file.readAll();
    }

private:
    void restore() {
        if (m_nSaved < 0)
            return;
        std::fflush(stderr);
        ::dup2(m_nSaved, STDERR_FILENO);
        ::close(m_nSaved);
        m_nSaved = -1;
    }
    QTemporaryFile m_file;
    int m_nSaved = -1;
};

QByteArray BillionLaughs(const QByteArray& body) {
    QByteArray text = "<?xml version=\"1.0\"?><!DOCTYPE lolz [<!ENTITY lol0 \"lol\">";
    for (int level = 1; level <= 9; ++level) {
        text += "<!ENTITY lol" + QByteArray::number(level) + " \"";
        for (int i = 0; i < 10; ++i)
            text += "&lol" + QByteArray::number(level - 1) + ";";
        text += "\">";
    }
    return text + "]>" + body;
}

// One entity of 100 kB referenced 20000 times: 2 GB if it were expanded.
QByteArray QuadraticBlowup() {
    QByteArray text = "<!DOCTYPE q [<!ENTITY a \"" + QByteArray(100000, 'x') + "\">]><q>";
    for (int i = 0; i < 20000; ++i)
        text += "&a;";
    return text + "</q>";
}

// How a save went, as the window tells it apart: stored, refused, or failed on the way.
enum class Saved { Ok, AccessDenied, Failed };

Saved SaveOutcome(const Result& saved) {
    if (saved.ok)
        return Saved::Ok;
    return SaveDenied(saved) ? Saved::AccessDenied : Saved::Failed;
}

bool RunningAsRoot() {
    return ::geteuid() == 0;
}

// Limits the size of any file this process writes, as a full disk would.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

const char* const kHtmlSheet =
    "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
    "<xsl:output method=\"html\" doctype-public=\"-//W3C//DTD HTML 4.01 Transitional//EN\" "
    "doctype-system=\"http://www.w3.org/TR/html4/loose.dtd\"/>"
    "<xsl:strip-space elements=\"*\"/>"
    "<xsl:template match=\"/\"><html><head><title>CV</title></head><body>"
    "<table class=\"arial\">"
    "<xsl:for-each select=\"cv/edusets/education\"><tr><td><xsl:value-of select=\"dates\"/>"
    "</td><td><xsl:value-of select=\"count(dates/text())\"/></td></tr></xsl:for-each>"
    "</table><br/></body></html></xsl:template></xsl:stylesheet>";

const char* const kTextSheet =
    "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
    "<xsl:output method=\"text\"/>"
    "<xsl:template match=\"/\">Name: <xsl:value-of select=\"cv/personal/name\"/>"
    "<xsl:text>&#13;&#10;</xsl:text><xsl:text xml:space=\"preserve\"> </xsl:text>"
    "<xsl:value-of select=\"'end'\"/><xsl:text>\n</xsl:text>"
    "</xsl:template></xsl:stylesheet>";

const char* const kCv = "<cv version=\"1.0 Beta\"><personal><name>A &lt;b&gt; &amp; C</name>"
                        "</personal><edusets><education><dates>   </dates></education>"
                        "</edusets></cv>";

} // namespace

class TestXml : public QObject {
    Q_OBJECT

private slots:
    void init() { m_home = std::make_unique<TestHome>(); }
    void cleanup() { m_home.reset(); }

    // Parsing ---------------------------------------------------------------------------------
    void parsesToTree_data();
    void parsesToTree();
    void stringIgnoresDeclaredEncoding();
    void refusesBadInput_data();
    void refusesBadInput();
    void loadFile_data();
    void loadFile();
    void largeFiles_data();
    void largeFiles();
    void longFieldSavedOpensAgain_data();
    void longFieldSavedOpensAgain();
    void externalContentNeverRead_data();
    void externalContentNeverRead();

    // Tree operations -------------------------------------------------------------------------
    void setTextIsLiteral_data();
    void setTextIsLiteral();
    void setTextReplacesChildren();
    void unrepresentableCharactersDropped();
    void elementsByTagNameInDocumentOrder();
    void appendChildMovesWithoutCorruption();
    void invalidOperationsRaise();
    void selectSingleNode_data();
    void selectSingleNode();
    void selectSingleNodeOverAndOver();
    void cloneIsIndependent();

    // Saving ----------------------------------------------------------------------------------
    void saveWritesUtf8WithoutDeclaration();
    void saveOfLongTexts_data();
    void saveOfLongTexts();
    void saveReplacesExistingFile();
    void saveRefused_data();
    void saveRefused();
    void saveOfEmptyTreeKeepsOldFile();
    void saveFailingHalfwayKeepsOldFile();

    // XSLT ------------------------------------------------------------------------------------
    void transformHtml();
    void transformText();
    void transformOtherEncoding();
    void stripSpaceLeavesInputAlone();
    void sheetMayNotReachOutside_data();
    void sheetMayNotReachOutside();
    void badSheets_data();
    void badSheets();

private:
    std::unique_ptr<TestHome> m_home;
};

void TestXml::parsesToTree_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("expected");

    QTest::newRow("declaration and indentation are dropped")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<cv>\r\n    <personal>\r\n"
                      "        <name>Ann</name>\r\n    </personal>\r\n</cv>\r\n")
        << "<cv><personal><name>Ann</name></personal></cv>\n";
    QTest::newRow("blank-only only child is dropped")
        << QByteArray("<cv><a>   </a><b>\t\r\n</b></cv>") << "<cv><a/><b/></cv>\n";
    QTest::newRow("text around blanks is kept whole")
        << QByteArray("<cv><a>  x  </a></cv>") << "<cv><a>  x  </a></cv>\n";
    QTest::newRow("blank between elements dropped at any depth")
        << QByteArray("<cv> <a> <b> <c> </c> </b> </a> </cv>") << "<cv><a><b><c/></b></a></cv>\n";
    QTest::newRow("mixed content keeps its words")
        << QByteArray("<cv><a>one <b>two</b> three</a></cv>")
        << "<cv><a>one <b>two</b> three</a></cv>\n";
    QTest::newRow("comments and CDATA are kept")
        << QByteArray("<cv><!-- note --><a><![CDATA[<x>]]></a></cv>")
        << "<cv><!-- note --><a><![CDATA[<x>]]></a></cv>\n";
    QTest::newRow("unknown elements and attributes are kept")
        << QByteArray("<cv version=\"1.0 Beta\" extra=\"1\"><photo src=\"a.png\"/></cv>")
        << "<cv version=\"1.0 Beta\" extra=\"1\"><photo src=\"a.png\"/></cv>\n";
    QTest::newRow("internal entity expanded")
        << QByteArray("<!DOCTYPE cv [<!ENTITY me \"Ann\">]><cv><name>&me; &me;</name></cv>")
        << "<!DOCTYPE cv [\n<!ENTITY me \"Ann\">\n]>\n<cv><name>Ann Ann</name></cv>\n";
    QTest::newRow("latin-1 file becomes UTF-8")
        << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><cv>Zo\xeb</cv>")
        << QString::fromUtf8("<cv>Zo\xc3\xab</cv>\n");
    QTest::newRow("byte order mark accepted")
        << QByteArray("\xef\xbb\xbf<cv>x</cv>") << "<cv>x</cv>\n";
}

void TestXml::parsesToTree() {
    QFETCH(QByteArray, input);
    QFETCH(QString, expected);
    XmlDocument doc;
    QVERIFY2(doc.loadXML(input), qPrintable(doc.parseError().reason));
    QCOMPARE(doc.parseError().errorCode, 0);
    QCOMPARE(doc.xml(), expected);
}

void TestXml::stringIgnoresDeclaredEncoding() {
    // A QString is characters already; its declaration must not make them be decoded again.
    XmlDocument doc;
    QVERIFY(doc.loadXML(QString::fromUtf8(
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><cv>\xc3\xa9\xe6\x97\xa5</cv>")));
    QCOMPARE(doc.documentElement().text(), QString::fromUtf8("\xc3\xa9\xe6\x97\xa5"));
}

void TestXml::refusesBadInput_data() {
    QTest::addColumn<QByteArray>("input");

    QTest::newRow("not XML") << QByteArray("This is a letter, not a CV.");
    QTest::newRow("binary garbage") << QByteArray("\x00\x01\x02\xff\xfe\x89PNG\r\n\x1a\n", 13);
    QTest::newRow("invalid UTF-8") << QByteArray("<cv><name>\xff\xfe\xc3</name></cv>");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("blanks only") << QByteArray("  \r\n\t ");
    QTest::newRow("declaration only") << QByteArray("<?xml version=\"1.0\"?>");
    QTest::newRow("unclosed element") << QByteArray("<cv><personal></cv>");
    QTest::newRow("two roots") << QByteArray("<cv/><cv/>");
    QTest::newRow("undefined entity") << QByteArray("<cv>&nbsp;</cv>");
    QTest::newRow("truncated") << QByteArray("<cv version=\"1.0 Beta\"><perso");
    QTest::newRow("billion laughs in text") << BillionLaughs("<lolz>&lol9;</lolz>");
    QTest::newRow("billion laughs in attribute") << BillionLaughs("<lolz a=\"&lol9;\"/>");
    QTest::newRow("quadratic blowup") << QuadraticBlowup();
    // Past the parser's text limit a document is read again without it, but never one with a
    // document type: its entities would go unchecked.
    QTest::newRow("billion laughs beside a field past the text limit") << BillionLaughs(
        "<lolz>&lol9;<big>" + QString(6 * 1000 * 1000, QChar(0xe9)).toUtf8() + "</big></lolz>");
    QTest::newRow("document type beside a field past the text limit")
        << QByteArray("<!DOCTYPE cv [<!ENTITY a \"b\">]><cv><n>&a;" +
                      QString(6 * 1000 * 1000, QChar(0xe9)).toUtf8() + "</n></cv>");
}

void TestXml::refusesBadInput() {
    QFETCH(QByteArray, input);
    XmlDocument doc;
    QVERIFY(doc.loadXML(QByteArray("<cv><old/></cv>")));
    StderrCapture stderrText;
    QVERIFY(!doc.loadXML(input));
    QCOMPARE(stderrText.text(), QByteArray());
    QVERIFY(doc.parseError().errorCode != 0);
    QVERIFY(!doc.parseError().reason.isEmpty());
    // The old tree is gone, as with the original parser.
    QVERIFY(doc.isEmpty());
    QCOMPARE(doc.countElementsByTagName(QStringLiteral("old")), 0);
    // A later good parse clears the error.
    QVERIFY(doc.loadXML(QByteArray("<cv/>")));
    QCOMPARE(doc.parseError().errorCode, 0);
}

void TestXml::loadFile_data() {
    QTest::addColumn<QString>("name");
    // null: make a folder of that name; "-": nothing; "fifo": a named pipe
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("ok");

    QTest::newRow("good file") << "a.cvp" << QByteArray("<cv><name>x</name></cv>") << true;
    QTest::newRow("empty file") << "empty.cvp" << QByteArray("") << false;
    QTest::newRow("folder path") << "folder.cvp" << QByteArray() << false;
    QTest::newRow("missing file") << "missing.cvp" << QByteArray("-") << false;
    QTest::newRow("garbage file") << "garbage.cvp" << QByteArray("\x1f\x8b\x08\x00", 4) << false;
    QTest::newRow("device that never ends") << "/dev/zero" << QByteArray("-") << false;
    QTest::newRow("pipe") << "fifo" << QByteArray("fifo") << false;
}

void TestXml::loadFile() {
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(bool, ok);
    const QString path =
        name.startsWith(QLatin1Char('/')) ? name : m_home->path() + QLatin1Char('/') + name;
    if (content.isNull())
        QVERIFY(QDir().mkpath(path));
    else if (content == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (content != "-")
        QVERIFY(WriteAll(path, content));

    XmlDocument doc;
    StderrCapture stderrText;
    QCOMPARE(doc.load(path), ok);
    QCOMPARE(stderrText.text(), QByteArray());
    QCOMPARE(doc.parseError().errorCode != 0, !ok);
    QCOMPARE(doc.parseError().reason.isEmpty(), ok);
    QCOMPARE(doc.isEmpty(), !ok);
}

void TestXml::largeFiles_data() {
    QTest::addColumn<bool>("oneField");
    QTest::addColumn<bool>("ok");
    QTest::newRow("50 MB of entries opens") << false << true;
    QTest::newRow("50 MB in one field opens") << true << true;
}

void TestXml::largeFiles() {
    QFETCH(bool, oneField);
    QFETCH(bool, ok);
    const QString path = m_home->path() + QStringLiteral("/large.cvp");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<cv version=\"1.0 Beta\"><skillsets>");
        const qint64 target = 50LL * 1024 * 1024;
        if (oneField) {
            file.write("<skill>");
            const QByteArray chunk(1 << 20, 'x');
            while (file.size() < target)
                file.write(chunk);
            file.write("</skill>");
        } else {
            QByteArray chunk;
            for (int i = 0; i < 1000; ++i)
                chunk += "<skill>Forty-odd characters of skill text here</skill>\r\n";
            while (file.size() < target)
                file.write(chunk);
        }
        file.write("</skillsets></cv>");
    }
    XmlDocument doc;
    QCOMPARE(doc.load(path), ok);
    if (ok && oneField) {
        QVERIFY(doc.elementByTagName(QStringLiteral("skill"), 0).text().size() > 50 * 1000 * 1000);
    } else if (ok) {
        QVERIFY(doc.countElementsByTagName(QStringLiteral("skill")) > 900000);
        QCOMPARE(doc.elementByTagName(QStringLiteral("skill"), 5).text(),
                 QStringLiteral("Forty-odd characters of skill text here"));
    } else {
        QVERIFY(doc.parseError().errorCode != 0);
        QVERIFY(doc.isEmpty());
    }
}

void TestXml::longFieldSavedOpensAgain_data() {
    QTest::addColumn<QString>("text");
    const int nChars = 11 * 1000 * 1000;
    QTest::newRow("11 MB of ASCII") << QString(nChars, QLatin1Char('a'));
    QTest::newRow("11 MB with one accented letter at the end")
        << QString(nChars, QLatin1Char('a')) + QChar(0xe9);
    QTest::newRow("11 MB of accented letters") << QString(nChars / 2, QChar(0xe9));
    QTest::newRow("11 MB with line breaks and a character beyond the BMP")
        << QString(nChars / 4, QLatin1Char('x')) + QStringLiteral("\n\U0001F600") +
               QString(nChars / 4, QChar(0x4e2d));
}

void TestXml::longFieldSavedOpensAgain() {
    QFETCH(QString, text);
    XmlDocument doc;
    QVERIFY(doc.loadXML(QByteArray("<cv version=\"1.0 Beta\"><objective/><skill>s</skill></cv>")));
    doc.elementByTagName(QStringLiteral("objective"), 0).setText(text);
    const QString path = m_home->path() + QStringLiteral("/long.cvp");
    QVERIFY(doc.save(path).ok);
    XmlDocument again;
    StderrCapture stderrText;
    QVERIFY2(again.load(path), qPrintable(again.parseError().reason));
    QCOMPARE(stderrText.text(), QByteArray());
    QVERIFY(again.elementByTagName(QStringLiteral("objective"), 0).text() == text);
    QCOMPARE(again.elementByTagName(QStringLiteral("skill"), 0).text(), QStringLiteral("s"));
}

void TestXml::externalContentNeverRead_data() {
    QTest::addColumn<QByteArray>("text"); // %1 is the secret file's URL
    QTest::newRow("external general entity")
        << QByteArray("<!DOCTYPE cv [<!ENTITY e SYSTEM \"%1\">]><cv><name>&e;</name></cv>");
    QTest::newRow("external entity in attribute")
        << QByteArray("<!DOCTYPE cv [<!ENTITY e SYSTEM \"%1\">]><cv a=\"&e;\"/>");
    QTest::newRow("external parameter entity")
        << QByteArray("<!DOCTYPE cv [<!ENTITY % p SYSTEM \"%1\"> %p;]><cv>x</cv>");
    QTest::newRow("external DTD") << QByteArray("<!DOCTYPE cv SYSTEM \"%1\"><cv>x</cv>");
    QTest::newRow("relative external entity")
        << QByteArray("<!DOCTYPE cv [<!ENTITY e SYSTEM \"secret.txt\">]><cv>&e;</cv>");
    QTest::newRow("XInclude") << QByteArray("<cv xmlns:xi=\"http://www.w3.org/2001/XInclude\">"
                                            "<xi:include href=\"%1\" parse=\"text\"/></cv>");
}

void TestXml::externalContentNeverRead() {
    QFETCH(QByteArray, text);
    const QString secret = m_home->path() + QStringLiteral("/secret.txt");
    QVERIFY(WriteAll(secret, "TOPSECRET"));
    const QByteArray input =
        text.replace("%1", QUrl::fromLocalFile(secret).toEncoded()); // file:///...
    const QString path = m_home->path() + QStringLiteral("/cv.cvp");
    QVERIFY(WriteAll(path, input));

    XmlDocument fromFile;
    StderrCapture stderrText;
    fromFile.load(path);
    XmlDocument fromText;
    fromText.loadXML(input);
    QCOMPARE(stderrText.text(), QByteArray());
    for (const XmlDocument* doc : {&fromFile, &fromText}) {
        QVERIFY(!doc->xml().contains(QStringLiteral("TOPSECRET")));
        QVERIFY(!doc->documentElement().text().contains(QStringLiteral("TOPSECRET")));
        QVERIFY(!doc->documentElement()
                     .attribute(QStringLiteral("a"))
                     .contains(QStringLiteral("TOPSECRET")));
    }
}

void TestXml::setTextIsLiteral_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("serialised");
    QTest::newRow("less-than") << "a < b"
                               << "<f>a &lt; b</f>";
    QTest::newRow("ampersand") << "R&D"
                               << "<f>R&amp;D</f>";
    QTest::newRow("entity-looking text") << "&amp; &lt; &#65;"
                                         << "<f>&amp;amp; &amp;lt; &amp;#65;</f>";
    QTest::newRow("markup-looking text") << "<b>bold</b>"
                                         << "<f>&lt;b&gt;bold&lt;/b&gt;</f>";
    QTest::newRow("CDATA end") << "]]>"
                               << "<f>]]&gt;</f>";
    QTest::newRow("quotes") << "\"it's\""
                            << "<f>\"it's\"</f>";
    QTest::newRow("non-ASCII") << QString::fromUtf8("Zo\xc3\xab \xe6\x97\xa5 \xf0\x9f\x98\x80")
                               << QString::fromUtf8(
                                      "<f>Zo\xc3\xab \xe6\x97\xa5 \xf0\x9f\x98\x80</f>");
    QTest::newRow("empty leaves element empty") << ""
                                                << "<f/>";
}

void TestXml::setTextIsLiteral() {
    QFETCH(QString, value);
    QFETCH(QString, serialised);
    XmlDocument doc;
    QVERIFY(doc.loadXML(QByteArray("<cv><f>old</f></cv>")));
    XmlNode field = doc.elementByTagName(QStringLiteral("f"), 0);
    field.setText(value);
    QCOMPARE(field.text(), value);
    QCOMPARE(doc.xml(), QStringLiteral("<cv>") + serialised + QStringLiteral("</cv>\n"));
    QCOMPARE(field.lastChild().isNull(), value.isEmpty());

    // And it survives a save and a new parse.
    const QString path = m_home->path() + QStringLiteral("/f.cvp");
    QVERIFY(doc.save(path).ok);
    XmlDocument reread;
    QVERIFY(reread.load(path));
    QCOMPARE(reread.elementByTagName(QStringLiteral("f"), 0).text(), value);
}

void TestXml::setTextReplacesChildren() {
    XmlDocument doc;
    QVERIFY(doc.loadXML(QByteArray("<cv><e>one<b>two</b><!-- c -->three</e></cv>")));
    XmlNode entry = doc.elementByTagName(QStringLiteral("e"), 0);
    entry.setText(QStringLiteral("new"));
    QCOMPARE(doc.xml(), QStringLiteral("<cv><e>new</e></cv>\n"));
    QCOMPARE(doc.countElementsByTagName(QStringLiteral("b")), 0);
}

void TestXml::unrepresentableCharactersDropped() {
    // XML 1.0 cannot hold these; writing them would leave a file that no longer opens.
    XmlDocument doc;
    QVERIFY(doc.loadXML(QByteArray("<cv><f/></cv>")));
    QString value = QStringLiteral("a\x01"
                                   "b\x1b"
                                   "c\td\ne\rf");
    value += QChar(0xD800); // lone surrogate
    value += QChar(0xFFFE);
    doc.elementByTagName(QStringLiteral("f"), 0).setText(value);
    const QString path = m_home->path() + QStringLiteral("/f.cvp");
    QVERIFY(doc.save(path).ok);
    XmlDocument reread;
    QVERIFY2(reread.load(path), qPrintable(reread.parseError().reason));
    QCOMPARE(reread.elementByTagName(QStringLiteral("f"), 0).text(),
             QStringLiteral("abc\td\ne\rf"));
}

void TestXml::elementsByTagNameInDocumentOrder() {
    XmlDocument doc;
    QVERIFY(doc.loadXML(QByteArray(
        "<cv><a><name>1</name><x><name>2</name></x></a><name>3</name><p:name xmlns:p=\"u\">4"
        "</p:name></cv>")));
    QStringList texts;
    for (const XmlNode& node : doc.getElementsByTagName(QStringLiteral("name")))
        texts << node.text();
    QCOMPARE(texts, (QStringList{"1", "2", "3"}));
    QCOMPARE(doc.countElementsByTagName(QStringLiteral("name")), 3);
    QCOMPARE(doc.elementByTagName(QStringLiteral("name"), 2).text(), QStringLiteral("3"));
    QVERIFY(doc.elementByTagName(QStringLiteral("name"), 3).isNull());
    QVERIFY(doc.elementByTagName(QStringLiteral("name"), -1).isNull());
    QCOMPARE(doc.elementByTagName(QStringLiteral("p:name"), 0).text(), QStringLiteral("4"));
    QCOMPARE(doc.countElementsByTagName(QStringLiteral("*")), 7);
}

void TestXml::appendChildMovesWithoutCorruption() {
    XmlDocument doc;
    QVERIFY(doc.loadXML(QByteArray("<cv><a><x/></a><b/></cv>")));
    XmlNode x = doc.elementByTagName(QStringLiteral("x"), 0);
    doc.elementByTagName(QStringLiteral("b"), 0).appendChild(x);
    QCOMPARE(doc.xml(), QStringLiteral("<cv><a/><b><x/></b></cv>\n"));
    XmlNode made = doc.createElement(QStringLiteral("y"));
    QCOMPARE(doc.countElementsByTagName(QStringLiteral("y")), 0); // not yet in the tree
    doc.documentElement().appendChild(made);
    QCOMPARE(doc.documentElement().lastChild(), made);
    QCOMPARE(doc.xml(), QStringLiteral("<cv><a/><b><x/></b><y/></cv>\n"));
}

void TestXml::invalidOperationsRaise() {
    XmlDocument doc;
    QVERIFY(doc.loadXML(QByteArray("<cv><a><b/></a><c/></cv>")));
    XmlNode a = doc.elementByTagName(QStringLiteral("a"), 0);
    XmlNode b = doc.elementByTagName(QStringLiteral("b"), 0);
    XmlNode c = doc.elementByTagName(QStringLiteral("c"), 0);
    QVERIFY_THROWS_EXCEPTION(Failure, doc.createElement(QStringLiteral("1abc")));
    QVERIFY_THROWS_EXCEPTION(Failure, doc.createElement(QStringLiteral("a b")));
    QVERIFY_THROWS_EXCEPTION(Failure, doc.createElement(QString()));
    QVERIFY_THROWS_EXCEPTION(Failure, a.appendChild(XmlNode()));
    QVERIFY_THROWS_EXCEPTION(Failure, b.appendChild(a)); // below itself
    QVERIFY_THROWS_EXCEPTION(Failure, a.removeChild(c)); // not its child
    QVERIFY_THROWS_EXCEPTION(Failure, a.removeChild(XmlNode()));
    XmlDocument other;
    QVERIFY(other.loadXML(QByteArray("<o/>")));
    QVERIFY_THROWS_EXCEPTION(Failure, other.documentElement().appendChild(a));
    QCOMPARE(doc.xml(), QStringLiteral("<cv><a><b/></a><c/></cv>\n"));
    // An empty document can still create elements.
    XmlDocument empty;
    QVERIFY(!empty.createElement(QStringLiteral("cv")).isNull());
    QVERIFY(empty.documentElement().isNull());
    QVERIFY(XmlNode().lastChild().isNull());
}

void TestXml::selectSingleNode_data() {
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("found"); // the text of the node found; null: none
    QTest::newRow("child name") << "name"
                                << "first";
    QTest::newRow("missing child") << "comments" << QString();
    QTest::newRow("path") << "x/name"
                          << "inner";
    QTest::newRow("descendant") << "//name"
                                << "first";
    QTest::newRow("invalid expression") << "[[" << QString();
    QTest::newRow("number, not a node") << "1+1" << QString();
}

void TestXml::selectSingleNode() {
    QFETCH(QString, expression);
    QFETCH(QString, found);
    XmlDocument doc;
    QVERIFY(doc.loadXML(QByteArray(
        "<cv><e><name>first</name><name>second</name><x><name>inner</name></x></e></cv>")));
    StderrCapture stderrText;
    XmlNode node = doc.elementByTagName(QStringLiteral("e"), 0).selectSingleNode(expression);
    QCOMPARE(stderrText.text(), QByteArray());
    QCOMPARE(node.isNull(), found.isNull());
    if (!found.isNull())
        QCOMPARE(node.text(), found);
}

// The document keeps one query context for all its queries: nothing of one query may reach the
// next, whichever node it starts from, and a new tree gets a context of its own.
void TestXml::selectSingleNodeOverAndOver() {
    XmlDocument doc;
    QVERIFY(doc.loadXML(QByteArray("<cv><e><name>a1</name><name>a2</name></e>"
                                   "<e><name>b1</name><x><name>b3</name></x></e></cv>")));
    const XmlNode first = doc.elementByTagName(QStringLiteral("e"), 0);
    const XmlNode second = doc.elementByTagName(QStringLiteral("e"), 1);
    StderrCapture stderrText;
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(first.selectSingleNode(QStringLiteral("name[2]")).text(), QStringLiteral("a2"));
        QVERIFY(second.selectSingleNode(QStringLiteral("[[")).isNull());
        QCOMPARE(second.selectSingleNode(QStringLiteral("name")).text(), QStringLiteral("b1"));
        QCOMPARE(second.selectSingleNode(QStringLiteral("x/name")).text(), QStringLiteral("b3"));
        QVERIFY(first.selectSingleNode(QStringLiteral("x")).isNull());
        QCOMPARE(doc.selectSingleNode(QStringLiteral("cv/e[last()]/name")).text(),
                 QStringLiteral("b1"));
        QCOMPARE(first.selectSingleNode(QStringLiteral("name[position() = last()]")).text(),
                 QStringLiteral("a2"));
    }
    QCOMPARE(stderrText.text(), QByteArray());
    // A copy and a new tree answer from their own nodes.
    XmlDocument copy = doc.clone();
    copy.elementByTagName(QStringLiteral("name"), 0).setText(QStringLiteral("copied"));
    QCOMPARE(copy.elementByTagName(QStringLiteral("e"), 0)
                 .selectSingleNode(QStringLiteral("name"))
                 .text(),
             QStringLiteral("copied"));
    QCOMPARE(first.selectSingleNode(QStringLiteral("name")).text(), QStringLiteral("a1"));
    QVERIFY(doc.loadXML(QByteArray("<cv><e><name>new</name></e></cv>")));
    QCOMPARE(doc.elementByTagName(QStringLiteral("e"), 0)
                 .selectSingleNode(QStringLiteral("name"))
                 .text(),
             QStringLiteral("new"));
}

void TestXml::cloneIsIndependent() {
    XmlDocument doc;
    QVERIFY(doc.loadXML(QByteArray("<cv><f>a</f></cv>")));
    XmlDocument copy = doc.clone();
    copy.elementByTagName(QStringLiteral("f"), 0).setText(QStringLiteral("b"));
    QCOMPARE(doc.elementByTagName(QStringLiteral("f"), 0).text(), QStringLiteral("a"));
    QCOMPARE(copy.elementByTagName(QStringLiteral("f"), 0).text(), QStringLiteral("b"));
}

void TestXml::saveWritesUtf8WithoutDeclaration() {
    XmlDocument doc;
    QVERIFY(doc.loadXML(QString::fromUtf8("<cv version=\"1.0 Beta\"><n>Zo\xc3\xab</n><e/></cv>")));
    const QString path = m_home->path() + QStringLiteral("/cv.cvp");
    const Result saved = doc.save(path);
    QVERIFY(saved.ok);
    QVERIFY(saved.reason.isEmpty());
    const QByteArray bytes = ReadAll(path);
    QVERIFY(!bytes.startsWith("<?xml"));
    QCOMPARE(bytes.trimmed(), QByteArray("<cv version=\"1.0 Beta\"><n>Zo\xc3\xab</n><e/></cv>"));
}

void TestXml::saveOfLongTexts_data() {
    QTest::addColumn<QString>("piece");
    QTest::addColumn<int>("repeats");
    QTest::addColumn<int>("fields");
    QTest::newRow("one field of 1 MB") << QStringLiteral("abcdefgh") << (1 << 17) << 1;
    // Escapes make the file longer than the text it holds.
    QTest::newRow("markup characters") << QStringLiteral("<a&b>\"") << 100000 << 3;
    QTest::newRow("letters beyond ASCII")
        << QString::fromUtf8("Z\xc3\xbcrich \xe2\x82\xac") << 60000 << 4;
    QTest::newRow("many short fields") << QStringLiteral("x") << 1 << 20000;
}

// The whole document reaches the file, however long its texts and whatever they hold.
void TestXml::saveOfLongTexts() {
    QFETCH(QString, piece);
    QFETCH(int, repeats);
    QFETCH(int, fields);
    XmlDocument doc;
    QVERIFY(doc.loadXML(QByteArray("<cv/>")));
    const QString text = piece.repeated(repeats);
    for (int i = 0; i < fields; ++i) {
        XmlNode field = doc.createElement(QStringLiteral("f"));
        field.setText(text + QString::number(i));
        doc.documentElement().appendChild(field);
    }
    const QString path = m_home->path() + QStringLiteral("/long.cvp");
    QVERIFY(doc.save(path).ok);
    const QByteArray bytes = ReadAll(path);
    QCOMPARE(bytes, doc.xmlBytes());
    XmlDocument again;
    QVERIFY(again.loadXML(bytes));
    QCOMPARE(again.countElementsByTagName(QStringLiteral("f")), fields);
    QCOMPARE(again.elementByTagName(QStringLiteral("f"), fields - 1).text(),
             text + QString::number(fields - 1));
    QVERIFY(bytes.trimmed().endsWith("</cv>"));
}

void TestXml::saveReplacesExistingFile() {
    const QString path = m_home->path() + QStringLiteral("/cv.cvp");
    QVERIFY(WriteAll(path, QByteArray(100000, 'o')));
    const auto perms = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    QFile::setPermissions(path, perms);
    XmlDocument doc;
    QVERIFY(doc.loadXML(QByteArray("<cv/>")));
    QVERIFY(doc.save(path).ok);
    QCOMPARE(ReadAll(path).trimmed(), QByteArray("<cv/>"));
    // The replaced file keeps its permissions and no temporary file is left behind.
    const auto ugo = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                     QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                     QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    QCOMPARE(QFile::permissions(path) & ugo, perms);
    QCOMPARE(QDir(m_home->path()).entryList(QDir::Files), QStringList{QStringLiteral("cv.cvp")});
}

void TestXml::saveRefused_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("expected");
    QTest::newRow("read-only file") << "readonly-file" << int(Saved::AccessDenied);
    QTest::newRow("new file in a read-only folder")
        << "readonly-folder-new" << int(Saved::AccessDenied);
    QTest::newRow("writable file in a read-only folder is written in place")
        << "readonly-folder" << int(Saved::Ok);
    QTest::newRow("protected system folder") << "sys" << int(Saved::AccessDenied);
    QTest::newRow("path is a folder") << "folder" << int(Saved::AccessDenied);
    QTest::newRow("missing folder") << "missing" << int(Saved::Failed);
}

void TestXml::saveRefused() {
    QFETCH(QString, kind);
    QFETCH(int, expected);
    const QByteArray old = "<cv><old/></cv>";
    QString path;
    if (kind.startsWith(QLatin1String("readonly"))) {
        if (RunningAsRoot())
            QSKIP("permissions do not hold for root; the protected system folder row covers it");
        path = m_home->path() + QStringLiteral("/cv.cvp");
        if (kind != QLatin1String("readonly-folder-new"))
            QVERIFY(WriteAll(path, old));
        if (kind == QLatin1String("readonly-file"))
            QFile::setPermissions(path, QFileDevice::ReadOwner);
        else
            QFile::setPermissions(m_home->path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    } else if (kind == QLatin1String("sys")) {
        path = QStringLiteral("/sys/quillo-test.cvp"); // not writable even for root
    } else if (kind == QLatin1String("folder")) {
        path = m_home->path();
    } else {
        path = m_home->path() + QStringLiteral("/no/such/folder/cv.cvp");
    }
    XmlDocument doc;
    QVERIFY(doc.loadXML(QByteArray("<cv><new/></cv>")));
    const Result saved = doc.save(path);
    QFile::setPermissions(m_home->path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(int(SaveOutcome(saved)), expected);
    if (saved.ok) {
        QCOMPARE(ReadAll(path).trimmed(), QByteArray("<cv><new/></cv>"));
        return;
    }
    QVERIFY(!saved.reason.isEmpty());
    if (kind == QLatin1String("readonly-file"))
        QCOMPARE(ReadAll(path), old);
    if (kind == QLatin1String("readonly-folder-new"))
        QVERIFY(!QFile::exists(path));
    QCOMPARE(doc.xml(), QStringLiteral("<cv><new/></cv>\n"));
}

void TestXml::saveOfEmptyTreeKeepsOldFile() {
    const QString path = m_home->path() + QStringLiteral("/cv.cvp");
    QVERIFY(WriteAll(path, "<cv><old/></cv>"));
    XmlDocument doc;
    QVERIFY(!doc.loadXML(QByteArray("not xml"))); // a failed open leaves the tree empty
    const Result saved = doc.save(path);
    QCOMPARE(SaveOutcome(saved), Saved::Failed);
    QVERIFY(!saved.reason.isEmpty());
    QCOMPARE(ReadAll(path), QByteArray("<cv><old/></cv>"));
}

void TestXml::saveFailingHalfwayKeepsOldFile() {
    const QString path = m_home->path() + QStringLiteral("/cv.cvp");
    const QByteArray old = "<cv><old>the old file</old></cv>";
    QVERIFY(WriteAll(path, old));
    XmlDocument doc;
    QVERIFY(doc.loadXML(QByteArray("<cv><f>") + QByteArray(200000, 'x') + "</f></cv>"));
    Result saved;
    {
        FileSizeLimit limit(4096);
        saved = doc.save(path);
    }
    QCOMPARE(SaveOutcome(saved), Saved::Failed);
    QVERIFY(!saved.reason.isEmpty());
    QCOMPARE(ReadAll(path), old);
    QCOMPARE(QDir(m_home->path()).entryList(QDir::Files), QStringList{QStringLiteral("cv.cvp")});
}

void TestXml::transformHtml() {
    XmlDocument sheetDoc, cv;
    QVERIFY(sheetDoc.loadXML(QString::fromUtf8(kHtmlSheet)));
    QVERIFY(cv.loadXML(QString::fromUtf8(kCv)));
    XslTemplate sheet;
    QString reason;
    QVERIFY2(sheet.compile(sheetDoc, &reason), qPrintable(reason));
    bool ok = false;
    const QString html = sheet.transform(cv, &ok, &reason);
    QVERIFY2(ok, qPrintable(reason));
    QVERIFY2(html.startsWith(
                 QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                                "\"http://www.w3.org/TR/html4/loose.dtd\">")),
             qPrintable(html));
    QVERIFY(html.contains(QStringLiteral("<meta http-equiv=\"Content-Type\"")));
    QVERIFY(html.contains(QStringLiteral("<br>"))); // html method: no self-closing tags
    QVERIFY(html.contains(QStringLiteral("<table class=\"arial\">")));
    QVERIFY(!html.contains(QStringLiteral("<?xml")));
}

void TestXml::transformText() {
    XmlDocument sheetDoc, cv;
    QVERIFY(sheetDoc.loadXML(QString::fromUtf8(kTextSheet)));
    QVERIFY(cv.loadXML(QString::fromUtf8(kCv)));
    XslTemplate sheet;
    QVERIFY(sheet.compile(sheetDoc));
    bool ok = false;
    // xsl:text keeps its blanks though blank text is dropped elsewhere.
    QCOMPARE(sheet.transform(cv, &ok), QStringLiteral("Name: A <b> & C\r\n end\n"));
    QVERIFY(ok);
}

void TestXml::transformOtherEncoding() {
    XmlDocument sheetDoc, cv;
    QVERIFY(
        sheetDoc.loadXML(QString::fromLatin1(kTextSheet)
                             .replace(QStringLiteral("method=\"text\""),
                                      QStringLiteral("method=\"text\" encoding=\"ISO-8859-1\""))));
    QVERIFY(cv.loadXML(QString::fromUtf8("<cv><personal><name>Zo\xc3\xab</name></personal></cv>")));
    XslTemplate sheet;
    QVERIFY(sheet.compile(sheetDoc));
    QCOMPARE(sheet.transformBytes(cv), QByteArray("Name: Zo\xeb\r\n end\n"));
    QCOMPARE(sheet.transform(cv), QString::fromUtf8("Name: Zo\xc3\xab\r\n end\n"));
}

void TestXml::stripSpaceLeavesInputAlone() {
    XmlDocument sheetDoc, cv;
    QVERIFY(sheetDoc.loadXML(QString::fromUtf8(kHtmlSheet)));
    QVERIFY(cv.loadXML(QString::fromUtf8(kCv)));
    // Blanks typed by the user (a parse would have dropped them).
    cv.elementByTagName(QStringLiteral("dates"), 0).setText(QStringLiteral("   "));
    const QString before = cv.xml();
    XslTemplate sheet;
    QVERIFY(sheet.compile(sheetDoc));
    const QString html = sheet.transform(cv);
    // The sheet saw no text in the blank field ...
    QVERIFY2(
        QString(html).remove(QLatin1Char('\n')).contains(QStringLiteral("<td></td><td>0</td>")),
        qPrintable(html));
    // ... but the user's document still holds its blanks, also after a second run.
    QCOMPARE(cv.xml(), before);
    QCOMPARE(cv.elementByTagName(QStringLiteral("dates"), 0).text(), QStringLiteral("   "));
    QCOMPARE(sheet.transform(cv), html);
}

void TestXml::sheetMayNotReachOutside_data() {
    QTest::addColumn<QString>("body");    // inside xsl:template match="/"; %1 the secret's URL
    QTest::addColumn<QString>("written"); // a file the sheet must not create; empty: none

    QTest::newRow("document() of /etc/passwd")
        << "<xsl:copy-of select=\"document('file:///etc/passwd')\"/>"
           "<xsl:value-of select=\"document('/etc/passwd')\"/>"
        << QString();
    QTest::newRow("document() of a local file")
        << "<xsl:copy-of select=\"document('%1')\"/>" << QString();
    QTest::newRow("document() over the network")
        << "<xsl:copy-of select=\"document('http://127.0.0.1:9/x.xml')\"/>" << QString();
    QTest::newRow("exsl:document writes a file")
        << "<exsl:document href=\"%2\" xmlns:exsl=\"http://exslt.org/common\">TOPSECRET"
           "</exsl:document>"
        << "written.txt";
}

void TestXml::sheetMayNotReachOutside() {
    QFETCH(QString, body);
    QFETCH(QString, written);
    const QString secret = m_home->path() + QStringLiteral("/secret.xml");
    QVERIFY(WriteAll(secret, "<s>TOPSECRET</s>"));
    const QString target = m_home->path() + QStringLiteral("/written.txt");
    body.replace(QStringLiteral("%1"), QUrl::fromLocalFile(secret).toString());
    body.replace(QStringLiteral("%2"), target);
    const QString text =
        QStringLiteral("<xsl:stylesheet version=\"1.0\" "
                       "xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\" "
                       "extension-element-prefixes=\"exsl\" xmlns:exsl=\"http://exslt.org/common\">"
                       "<xsl:output method=\"text\"/><xsl:template match=\"/\">[") +
        body + QStringLiteral("]</xsl:template></xsl:stylesheet>");
    XmlDocument sheetDoc, cv;
    QVERIFY(sheetDoc.loadXML(text));
    QVERIFY(cv.loadXML(QByteArray("<cv/>")));
    XslTemplate sheet;
    QVERIFY(sheet.compile(sheetDoc));
    StderrCapture stderrText;
    const QString output = sheet.transform(cv);
    QCOMPARE(stderrText.text(), QByteArray());
    QVERIFY2(!output.contains(QStringLiteral("TOPSECRET")), qPrintable(output));
    QVERIFY2(!output.contains(QStringLiteral("root:")), qPrintable(output));
    if (!written.isEmpty())
        QVERIFY(!QFile::exists(target));
}

void TestXml::badSheets_data() {
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<bool>("compiles");
    QTest::newRow("not a style sheet") << "<cv/>" << false;
    QTest::newRow("invalid XPath")
        << "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
           "<xsl:template match=\"/\"><xsl:value-of select=\"[[\"/></xsl:template>"
           "</xsl:stylesheet>"
        << false;
    QTest::newRow("xsl:import of a local file")
        << "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
           "<xsl:import href=\"file:///etc/passwd\"/></xsl:stylesheet>"
        << false;
    QTest::newRow("xsl:message terminates")
        << "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
           "<xsl:template match=\"/\"><xsl:message terminate=\"yes\">stop</xsl:message>"
           "</xsl:template></xsl:stylesheet>"
        << true;
}

void TestXml::badSheets() {
    QFETCH(QString, sheet);
    QFETCH(bool, compiles);
    XmlDocument sheetDoc, cv;
    QVERIFY(sheetDoc.loadXML(sheet));
    QVERIFY(cv.loadXML(QByteArray("<cv/>")));
    XslTemplate compiled;
    QString reason;
    StderrCapture stderrText;
    QCOMPARE(compiled.compile(sheetDoc, &reason), compiles);
    bool ok = true;
    const QString output = compiled.transform(cv, &ok, &reason);
    QCOMPARE(stderrText.text(), QByteArray());
    QVERIFY(!ok);
    QVERIFY(output.isEmpty());
    QVERIFY(!reason.isEmpty());
    QCOMPARE(compiled.isCompiled(), compiles);
}

QTEST_GUILESS_MAIN(TestXml)
#include "tst_xml.moc"
