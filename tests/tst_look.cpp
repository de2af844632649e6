// The look a project keeps (style, font, accent colour, language): its place in the project file,
// what a copy that does not know it keeps, and the window showing and storing it.
#include "document/CCVDOM.h"
#include "document/ProjectLook.h"
#include "preview/CvRenderer.h"
#include "preview/StyleSheets.h"
#include "shell/frmMain.h"
#include "tests/common/MainWindowFixture.h"
#include "tests/common/TestFiles.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

namespace {
const QByteArray kSmallCv = "<cv version=\"1.0 Beta\"><personal><name>Ada</name></personal>"
                            "<references/></cv>";

ProjectLook LookOf(const QString& sStyle, const QString& sFont, const QString& sAccent,
                   const QString& sLanguage) {
    ProjectLook look;
    look.style = sStyle;
    look.font = sFont;
    look.accent = sAccent;
    look.language = sLanguage;
    return look;
}

// A sheet that writes the accent colour it is given, and the name.
const char* const kAccentSheet =
    "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
    "<xsl:output method=\"html\"/><xsl:param name=\"accent\" select=\"'none'\"/>"
    "<xsl:template match=\"/\"><html><body><table class=\"arial\"><tr><td>"
    "<xsl:value-of select=\"cv/personal/name\"/></td></tr></table>"
    "<p>accent=[<xsl:value-of select=\"$accent\"/>]</p></body></html></xsl:template>"
    "</xsl:stylesheet>";

// The class of the page's first table: the font the page is drawn in.
QString FirstTableClass(const QByteArray& page) {
    static const QRegularExpression table(QStringLiteral("<table[^>]*\\bclass=\"([^\"]*)\""));
    return table.match(QString::fromUtf8(page)).captured(1);
}

QString Saved(const QString& sPath) {
    return QString::fromUtf8(ReadAll(sPath)).trimmed();
}
} // namespace

class tst_Look : public QObject, private MainWindowFixture {
    Q_OBJECT

private:
    QComboBox* List(const char* sName) const {
        return m_window->findChild<QComboBox*>(QLatin1String(sName));
    }
    static void Choose(QComboBox* list, const QString& sEntry) {
        const int nIndex = list->findText(sEntry);
        QVERIFY2(nIndex >= 0, qPrintable(sEntry));
        list->setCurrentIndex(nIndex);
    }
    // A project file in the test's home holding the small CV with sExtra before its end.
    QString WriteProject(const QString& sExtra) const {
        QByteArray bytes = kSmallCv;
        bytes.replace("</cv>", sExtra.toUtf8() + "</cv>");
        const QString sPath = m_home->path() + QStringLiteral("/look.cvp");
        return WriteAll(sPath, bytes) ? sPath : QString();
    }
    ProjectLook WindowLook() const {
        CCVDOM probe;
        return probe.m_oDomDoc.loadXML(m_window->Document()->m_oDomDoc.xml()) ? probe.Look()
                                                                              : ProjectLook();
    }

private slots:
    void init();
    void cleanup();

    // The project file ---------------------------------------------------------------------------
    void lookRoundTrip_data();
    void lookRoundTrip();
    void defaultsAreNotWritten();
    void projectWithoutLookReadsDefaults();
    void unknownPartsOfTheLookSurvive();
    void olderCopyKeepsTheLook();
    void templateStaysAsItIs();

    // The sheets ---------------------------------------------------------------------------------
    void sheetsGetTheAccent_data();
    void sheetsGetTheAccent();

    // The window ---------------------------------------------------------------------------------
    void openShowsTheStoredLook_data();
    void openShowsTheStoredLook();
    void choosingMarksChangedAndIsSaved();
    void undoDoesNotForgetALookChange();
    void accentListBelongsToModern();
    void accentIsStoredAndShownAgain();
    void previewDrawsWithTheAccent();
};

void tst_Look::init() {
    initFixture(Word::TestedAbsent);
    m_window = std::make_unique<frmMain>();
}

void tst_Look::cleanup() {
    cleanupFixture();
}

void tst_Look::lookRoundTrip_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("accent");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("element"); // as the file holds it
    QTest::newRow("style only") << "Elegant"
                                << ""
                                << "blue"
                                << "en"
                                << "<look style=\"Elegant\"/>";
    QTest::newRow("font only") << "Simple"
                               << "Verdana"
                               << "blue"
                               << "en"
                               << "<look font=\"Verdana\"/>";
    QTest::newRow("accent only") << "Simple"
                                 << ""
                                 << "teal"
                                 << "en"
                                 << "<look accent=\"teal\"/>";
    QTest::newRow("language only") << "Simple"
                                   << ""
                                   << "blue"
                                   << "de"
                                   << "<look language=\"de\"/>";
    QTest::newRow("all four") << "Modern"
                              << "Arial"
                              << "burgundy"
                              << "fr"
                              << "<look style=\"Modern\" font=\"Arial\" accent=\"burgundy\" "
                                 "language=\"fr\"/>";
}

void tst_Look::lookRoundTrip() {
    QFETCH(QString, style);
    QFETCH(QString, font);
    QFETCH(QString, accent);
    QFETCH(QString, language);
    QFETCH(QString, element);
    const ProjectLook look = LookOf(style, font, accent, language);
    CCVDOM dom;
    QVERIFY(dom.m_oDomDoc.loadXML(kSmallCv));
    QSignalSpy changes(&dom, &CCVDOM::OnDOMChange);
    QVERIFY(dom.SetLook(look));
    QCOMPARE(changes.count(), 1);
    // The same look again changes nothing.
    QVERIFY(!dom.SetLook(look));
    QCOMPARE(changes.count(), 1);

    const QString sPath = m_home->path() + QStringLiteral("/cv.cvp");
    QVERIFY(dom.SaveToFile(sPath));
    QString expected = QString::fromUtf8(kSmallCv);
    expected.replace(QStringLiteral("</cv>"), element + QStringLiteral("</cv>"));
    QCOMPARE(Saved(sPath), expected);

    CCVDOM reopened;
    QVERIFY(reopened.m_oDomDoc.load(sPath));
    QVERIFY(reopened.Look() == look);
}

void tst_Look::defaultsAreNotWritten() {
    CCVDOM dom;
    QVERIFY(dom.m_oDomDoc.loadXML(kSmallCv));
    QSignalSpy changes(&dom, &CCVDOM::OnDOMChange);
    QVERIFY(!dom.SetLook(ProjectLook()));
    QCOMPARE(changes.count(), 0);
    // A look chosen and then put back to the defaults leaves no trace.
    QVERIFY(dom.SetLook(LookOf(QStringLiteral("Grey2"), QStringLiteral("Arial"),
                               QStringLiteral("green"), QStringLiteral("nl"))));
    QVERIFY(dom.SetLook(ProjectLook()));
    const QString sPath = m_home->path() + QStringLiteral("/cv.cvp");
    QVERIFY(dom.SaveToFile(sPath));
    QCOMPARE(Saved(sPath), QString::fromUtf8(kSmallCv));
}

void tst_Look::projectWithoutLookReadsDefaults() {
    CCVDOM dom;
    QVERIFY(dom.m_oDomDoc.load(QStringLiteral(QUILLO_TEST_DATA "/full6.cvp")));
    QVERIFY(dom.Look().isDefault());
    // What a look does not name is the default.
    QVERIFY(dom.m_oDomDoc.loadXML(
        QByteArray(kSmallCv).replace("</cv>", "<look font=\"Arial\" accent=\"\"/></cv>")));
    QCOMPARE(dom.Look().style, QStringLiteral("Simple"));
    QCOMPARE(dom.Look().font, QStringLiteral("Arial"));
    QCOMPARE(dom.Look().accent, QStringLiteral("blue"));
    QCOMPARE(dom.Look().language, QStringLiteral("en"));
}

void tst_Look::unknownPartsOfTheLookSurvive() {
    // A later copy's look: an attribute and a child this copy does not know, and an element
    // beside it.
    CCVDOM dom;
    QVERIFY(dom.m_oDomDoc.loadXML(QByteArray(kSmallCv).replace(
        "</cv>", "<look style=\"Elegant\" shade=\"dark\"><frame width=\"2\"/></look>"
                 "<portfolio>x</portfolio></cv>")));
    QCOMPARE(dom.Look().style, QStringLiteral("Elegant"));
    ProjectLook look = dom.Look();
    look.style = QStringLiteral("Grey1");
    QVERIFY(dom.SetLook(look));
    const QString sPath = m_home->path() + QStringLiteral("/cv.cvp");
    QVERIFY(dom.SaveToFile(sPath));
    QVERIFY2(Saved(sPath).endsWith(
                 QStringLiteral("<references/><look style=\"Grey1\" shade=\"dark\"><frame "
                                "width=\"2\"/></look><portfolio>x</portfolio></cv>")),
             qPrintable(Saved(sPath)));
    // Back at the defaults, the element stays for what it holds besides.
    QVERIFY(dom.SetLook(ProjectLook()));
    QVERIFY(dom.SaveToFile(sPath));
    QVERIFY2(Saved(sPath).endsWith(QStringLiteral(
                 "<look shade=\"dark\"><frame width=\"2\"/></look><portfolio>x</portfolio></cv>")),
             qPrintable(Saved(sPath)));
}

void tst_Look::olderCopyKeepsTheLook() {
    // A copy that knows nothing of the look edits a field and saves: the look goes back as it was.
    const QByteArray look = "<look style=\"Modern\" accent=\"teal\" language=\"de\"/>";
    const QString sPath = m_home->path() + QStringLiteral("/cv.cvp");
    QVERIFY(WriteAll(sPath, QByteArray(kSmallCv).replace("</cv>", look + "<extra/></cv>")));
    CCVDOM dom;
    QVERIFY(dom.m_oDomDoc.load(sPath));
    dom.SetNodeText(QStringLiteral("Grace"), QStringLiteral("personal"), 0, QStringLiteral("name"));
    QVERIFY(dom.SaveToFile(sPath));
    QCOMPARE(Saved(sPath), QStringLiteral("<cv version=\"1.0 Beta\"><personal><name>Grace</name>"
                                          "</personal><references/>") +
                               QString::fromUtf8(look) + QStringLiteral("<extra/></cv>"));
}

void tst_Look::templateStaysAsItIs() {
    QCOMPARE(CCVDOM::EmptyTemplate().toUtf8(),
             QByteArray("<cv version = \"1.0 Beta\">\r\n    <personal/>\r\n    <objective/>\r\n"
                        "    <edusets/>\r\n    <empsets/>\r\n    <skillsets/>\r\n    <intsets/>\r\n"
                        "    <refsets/>\r\n    <references/>\r\n</cv>\r\n"));
    // A new project in the window keeps no look: saved at once it holds none.
    m_window->NewRequested();
    QVERIFY(m_window->Document()->Look().isDefault());
    QVERIFY(!m_window->Document()->m_oDomDoc.xml().contains(QStringLiteral("<look")));
}

void tst_Look::sheetsGetTheAccent_data() {
    QTest::addColumn<QString>("accent");
    QTest::addColumn<QString>("shown");
    QTest::newRow("the default") << "blue"
                                 << "#1f5c99";
    QTest::newRow("teal") << "teal"
                          << "#00727a";
    QTest::newRow("black") << "black"
                           << "#000000";
    QTest::newRow("an unknown name draws the default") << "purple"
                                                       << "#1f5c99";
}

void tst_Look::sheetsGetTheAccent() {
    QFETCH(QString, accent);
    QFETCH(QString, shown);
    CvRenderer renderer;
    renderer.SetSheetText(1, QString::fromLatin1(kAccentSheet));
    XmlDocument cv;
    QVERIFY(cv.loadXML(kSmallCv));
    ProjectLook look;
    look.accent = accent;
    const ResultOf<QString> page = renderer.Render(cv, 1, std::nullopt, look.SheetParameters());
    QVERIFY2(page.ok, qPrintable(page.reason));
    QVERIFY2(page.value.contains(QStringLiteral("accent=[") + shown + QLatin1Char(']')),
             qPrintable(page.value));
    // A value goes in as text, never as an expression, quotes and all.
    const ResultOf<QString> quoted = renderer.Render(
        cv, 1, std::nullopt, {{QStringLiteral("accent"), QStringLiteral("a'b\"c")}});
    QVERIFY2(quoted.ok, qPrintable(quoted.reason));
    QVERIFY2(quoted.value.contains(QStringLiteral("accent=[a'b\"c]")), qPrintable(quoted.value));
    // Without parameters the sheet keeps its own default; a parameter it lacks is ignored.
    QVERIFY(renderer.Render(cv, 1).value.contains(QStringLiteral("accent=[none]")));
    QVERIFY(renderer.Render(cv, 1, std::nullopt, {{QStringLiteral("unknown"), QStringLiteral("x")}})
                .ok);
}

void tst_Look::openShowsTheStoredLook_data() {
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("tableClass");
    QTest::newRow("no look: as every project opened") << ""
                                                      << "Simple"
                                                      << "Times New Roman"
                                                      << "timesnewroman";
    QTest::newRow("a style brings its font") << "<look style=\"Elegant\"/>"
                                             << "Elegant"
                                             << "Garamond"
                                             << "garamond";
    QTest::newRow("a style and a font of its own") << "<look style=\"Grey1\" font=\"Verdana\"/>"
                                                   << "Grey1"
                                                   << "Verdana"
                                                   << "verdana";
    QTest::newRow("a style this copy does not know")
        << "<look style=\"Futura Grand\" font=\"Arial\"/>"
        << "Simple"
        << "Arial"
        << "arial";
}

void tst_Look::openShowsTheStoredLook() {
    QFETCH(QString, element);
    QFETCH(QString, style);
    QFETCH(QString, font);
    QFETCH(QString, tableClass);
    // Another look chosen before: the project's own replaces it.
    Choose(List("cmbStyles"), QStringLiteral("Italics"));
    Choose(List("cmbFonts"), QStringLiteral("Tahoma"));
    // A chosen look is a change of the project like any other.
    m_prompt->queueAnswer(Prompt::No);
    m_window->NewRequested();
    QCOMPARE(m_prompt->texts(), QStringList{QStringLiteral("Save changes to the CV project?")});
    const QString sPath = WriteProject(element);
    m_window->OpenRequested(sPath);
    QCOMPARE(List("cmbStyles")->currentText(), style);
    QCOMPARE(List("cmbFonts")->currentText(), font);
    QCOMPARE(FirstTableClass(ReadAll(m_window->PreviewFilePath())), tableClass);
    QVERIFY(ReadAll(m_window->PreviewFilePath()).contains("Ada"));
    // Opening is no change, and the file is left as it was until the user changes the look.
    QVERIFY(!m_window->IsChanged());
    QVERIFY(!m_window->windowTitle().contains(QLatin1Char('*')));
    QVERIFY(m_window->SaveRequested());
    QCOMPARE(Saved(sPath), QString::fromUtf8(kSmallCv).replace(QStringLiteral("</cv>"),
                                                               element + QStringLiteral("</cv>")));
}

void tst_Look::choosingMarksChangedAndIsSaved() {
    const QString sPath = WriteProject(QString());
    m_window->OpenRequested(sPath);
    QVERIFY(!m_window->IsChanged());
    Choose(List("cmbStyles"), QStringLiteral("Elegant"));
    QVERIFY(m_window->IsChanged());
    QVERIFY(m_window->windowTitle().startsWith(QStringLiteral("look.cvp*")));
    QVERIFY(m_window->SaveRequested());
    QVERIFY(Saved(sPath).endsWith(QStringLiteral("<look style=\"Elegant\"/></cv>")));

    Choose(List("cmbFonts"), QStringLiteral("Arial"));
    QVERIFY(m_window->IsChanged());
    QVERIFY(m_window->SaveRequested());
    QVERIFY(Saved(sPath).endsWith(QStringLiteral("<look style=\"Elegant\" font=\"Arial\"/></cv>")));

    // The style's own font is not kept as a choice; a style drops a chosen font.
    Choose(List("cmbFonts"), QStringLiteral("Garamond"));
    QVERIFY(Saved(sPath).contains(QStringLiteral("font=\"Arial\"")));
    QVERIFY(WindowLook().font.isEmpty());
    Choose(List("cmbFonts"), QStringLiteral("Verdana"));
    Choose(List("cmbStyles"), QStringLiteral("Simple"));
    QVERIFY(m_window->SaveRequested());
    QCOMPARE(Saved(sPath), QString::fromUtf8(kSmallCv));
    QVERIFY(m_prompt->messages.isEmpty());
}

void tst_Look::undoDoesNotForgetALookChange() {
    const QString sPath = WriteProject(QString());
    m_window->OpenRequested(sPath);
    auto* name = m_window->findChild<QLineEdit*>(QStringLiteral("txtPersonal_0"));
    QVERIFY(name);
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral("x"));
    Choose(List("cmbStyles"), QStringLiteral("Grey2"));
    // The typing is undone; the style is not a step of the history, and stays chosen.
    m_window->UndoRequested();
    QCOMPARE(name->text(), QStringLiteral("Ada"));
    QCOMPARE(List("cmbStyles")->currentText(), QStringLiteral("Grey2"));
    QVERIFY(m_window->IsChanged());
    QVERIFY(m_window->windowTitle().startsWith(QStringLiteral("look.cvp*")));
    QCOMPARE(WindowLook().style, QStringLiteral("Grey2"));
}

void tst_Look::accentListBelongsToModern() {
    QComboBox* accents = List("cmbAccents");
    QVERIFY(accents);
    QCOMPARE(accents->toolTip(), QStringLiteral("Change accent colour"));
    QStringList names;
    for (int n = 0; n < accents->count(); ++n)
        names << accents->itemText(n);
    QCOMPARE(names, (QStringList{QStringLiteral("Blue"), QStringLiteral("Teal"),
                                 QStringLiteral("Green"), QStringLiteral("Burgundy"),
                                 QStringLiteral("Grey"), QStringLiteral("Black")}));
    QCOMPARE(accents->currentText(), QStringLiteral("Blue"));
    // Shown beside the style list for Modern only.
    QComboBox* styles = List("cmbStyles");
    for (int n = 0; n < styles->count(); ++n) {
        styles->setCurrentIndex(n);
        QCOMPARE(!accents->isHidden(), styles->currentText() == QLatin1String("Modern"));
    }
}

void tst_Look::accentIsStoredAndShownAgain() {
    const QString sPath = WriteProject(QString());
    m_window->OpenRequested(sPath);
    Choose(List("cmbAccents"), QStringLiteral("Burgundy"));
    QVERIFY(m_window->IsChanged());
    QCOMPARE(m_window->CurrentAccent(), QStringLiteral("burgundy"));
    QVERIFY(m_window->SaveRequested());
    QVERIFY(Saved(sPath).endsWith(QStringLiteral("<look accent=\"burgundy\"/></cv>")));
    m_window->NewRequested();
    QCOMPARE(List("cmbAccents")->currentText(), QStringLiteral("Blue"));
    m_window->OpenRequested(sPath);
    QCOMPARE(List("cmbAccents")->currentText(), QStringLiteral("Burgundy"));
    QCOMPARE(m_window->CurrentAccent(), QStringLiteral("burgundy"));
    QVERIFY(!m_window->IsChanged());
}

void tst_Look::previewDrawsWithTheAccent() {
    m_window->m_preview.Renderer().SetSheetText(1, QString::fromLatin1(kAccentSheet));
    const QString sPath = WriteProject(QStringLiteral("<look accent=\"teal\"/>"));
    m_window->OpenRequested(sPath);
    const auto page = [&] { return ReadAll(m_window->PreviewFilePath()); };
    QVERIFY2(page().contains("accent=[#00727a]"), page().constData());
    Choose(List("cmbAccents"), QStringLiteral("Green"));
    QVERIFY2(page().contains("accent=[#2e7031]"), page().constData());
}

QTEST_MAIN(tst_Look)
#include "tst_look.moc"
