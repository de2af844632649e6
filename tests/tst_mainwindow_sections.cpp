// The main window's section pages on real widgets: editors wired to their controls, typing into
// the document, the Enter rule, accessibility, and the resize layout.
#include "document/CCVDOM.h"
#include "document/CVSections.h"
#include "platform/gui/Twips.h"
#include "sections/CTextBox.h"
#include "shell/frmMain.h"
#include "tests/common/MainWindowFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <memory>

namespace {
struct ListSection {
    QString sShort;    // Edu, Emp, Skill, Int, Ref
    QString sEntry;    // entry element
    QString sFirstBox; // object name of the first box
    QString sFirstTag; // its field ("" for a childless entry)
    int nTab;
};

// The list sections as the window builds them from the sections table.
const QList<ListSection>& Sections() {
    static const QList<ListSection> sections = [] {
        QList<ListSection> list;
        for (CVSections::Id id : CVSections::ListIds()) {
            const CVSections::Section& s = CVSections::Of(id);
            list << ListSection{s.sStem, s.sEntry, s.BoxName(0), s.FieldOf(0), s.nTab};
        }
        return list;
    }();
    return sections;
}

const ListSection& SectionNamed(const QString& sShort) {
    for (const ListSection& section : Sections())
        if (sShort == section.sShort)
            return section;
    return Sections().first();
}
} // namespace

class tst_MainWindowSections : public QObject, private MainWindowFixture {
    Q_OBJECT

private:
    template <class T> T* Child(const QString& sName) const {
        T* child = m_window->findChild<T*>(sName);
        if (!child)
            qWarning("no control %s", qPrintable(sName));
        return child;
    }
    QAbstractButton* Button(const QString& sName) const { return Child<QAbstractButton>(sName); }
    QRadioButton* Option(const ListSection& s, int i) const {
        return Child<QRadioButton>(QStringLiteral("opt%1Set_%2").arg(s.sShort).arg(i));
    }
    QAbstractButton* AddButton(const ListSection& s, bool bXP = true) const {
        return Button(QStringLiteral("cmd%1Add%2").arg(s.sShort, bXP ? "XP" : "98"));
    }
    QAbstractButton* RemoveButton(const ListSection& s, bool bXP = true) const {
        return Button(QStringLiteral("cmd%1Remove%2").arg(s.sShort, bXP ? "XP" : "98"));
    }
    CTextBox* Box(const QString& sName) const { return CTextBox::Wrap(Child<QWidget>(sName)); }
    QString Field(const ListSection& s, int nSet) const {
        return m_window->Document()->GetNodeText(s.sEntry, qint16(nSet), s.sFirstTag);
    }
    int Entries(const ListSection& s) const {
        return m_window->Document()->GetNumberSets(s.sEntry);
    }
    int VisibleOptions(const ListSection& s) const {
        int n = 0;
        for (int i = 1; i <= 6; ++i)
            n += Option(s, i)->isHidden() ? 0 : 1;
        return n;
    }
    QTabWidget* Tabs() const { return Child<QTabWidget>("sstEditPages"); }
    void ShowTab(int nTab) {
        Tabs()->setCurrentIndex(nTab);
        QCoreApplication::processEvents();
    }
    // Types into the section's first box, so its current entry holds sText.
    void TypeInFirstBox(const ListSection& s, const QString& sText) {
        CTextBox* box = Box(s.sFirstBox);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box->widget(), sText);
    }
    // Sizes the window so that its outer size, frame included, is the given one.
    void ResizeTwips(double dWidth, double dHeight) {
        const QSize frame = m_window->frameGeometry().size() - m_window->size();
        m_window->resize(QSize(Twips::ToPixelsX(dWidth), Twips::ToPixelsY(dHeight)) - frame);
        QCoreApplication::processEvents();
    }

private slots:
    void init();
    void cleanup();

    void tabsHaveTheirCaptions();
    void newProjectShowsOneEntryPerSection_data();
    void newProjectShowsOneEntryPerSection();
    void newProjectHoldsTenPersonalFields();
    void plainButtonsDriveTheEditors_data();
    void plainButtonsDriveTheEditors();
    void sixthEntryDisablesAdd_data();
    void sixthEntryDisablesAdd();
    void removeTakesTheLastEntryAndKeepsTheShownOne_data();
    void removeTakesTheLastEntryAndKeepsTheShownOne();
    void typingWritesEveryKeystroke_data();
    void typingWritesEveryKeystroke();
    void everyBoxReachesItsOwnField_data();
    void everyBoxReachesItsOwnField();
    void pickingAnEntryWritesNothing_data();
    void pickingAnEntryWritesNothing();
    void enterKeyRule_data();
    void enterKeyRule();
    void refereeActionsScrollBackToTop_data();
    void refereeActionsScrollBackToTop();
    void refereeBoxTakingTheFocusScrollsIntoView();
    void labelsAreBuddiesAndBoxesAreNamed();
    void buttonsCarryTheirTooltips_data();
    void buttonsCarryTheirTooltips();
    void layoutFigures_data();
    void layoutFigures();
    void resizeKeepsTheActiveTabAndResetsTheRefereeScroll();
    void minimisedWindowMovesNothing();
    void contentKeepsItsPlaceInTheTabControl();
};

void tst_MainWindowSections::init() {
    initFixture();
    m_window = std::make_unique<frmMain>();
    ResizeTwips(9600, 7200);
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void tst_MainWindowSections::cleanup() {
    m_window.reset();
    const QStringList shown = m_prompt ? m_prompt->texts() : QStringList();
    cleanupFixture();
    // The section editors ask nothing at all.
    QCOMPARE(shown, QStringList());
}

void tst_MainWindowSections::tabsHaveTheirCaptions() {
    const QStringList expected = {"Name, DOB, Address", "Contact Details", "Objective", "Education",
                                  "Employment",         "Skills",          "Interests", "Referees",
                                  "References",         "Preview"};
    QTabWidget* tabs = Tabs();
    QCOMPARE(tabs->count(), expected.size());
    for (int i = 0; i < tabs->count(); ++i)
        QCOMPARE(tabs->tabText(i), expected[i]);
    QCOMPARE(tabs->currentIndex(), 0);
    QVERIFY(Child<QWidget>("wbPreview"));
    QCOMPARE(Child<QWidget>("wbPreview")->parentWidget(), tabs->widget(9));
    for (int i = 0; i < 9; ++i)
        QCOMPARE(Child<QWidget>(QStringLiteral("fraEdit_%1").arg(i))->parentWidget(),
                 tabs->widget(i));
}

void tst_MainWindowSections::newProjectShowsOneEntryPerSection_data() {
    QTest::addColumn<QString>("section");
    for (const ListSection& s : Sections())
        QTest::newRow(qPrintable(s.sEntry)) << s.sShort;
}

void tst_MainWindowSections::newProjectShowsOneEntryPerSection() {
    QFETCH(QString, section);
    const ListSection& s = SectionNamed(section);
    QCOMPARE(Entries(s), 1);
    QCOMPARE(VisibleOptions(s), 1);
    QVERIFY(Option(s, 1)->isChecked());
    QVERIFY(!AddButton(s)->isHidden());
    QVERIFY(AddButton(s)->isEnabled());
    QVERIFY(!RemoveButton(s)->isHidden());
    QVERIFY(!RemoveButton(s)->isEnabled());
    // Only the newer-style pair shows here (no version record: the newer style).
    QVERIFY(AddButton(s, false)->isHidden());
    QVERIFY(RemoveButton(s, false)->isHidden());
    QVERIFY(!m_window->IsChanged());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Unsaved project - Quillo CV Resume"));
}

void tst_MainWindowSections::newProjectHoldsTenPersonalFields() {
    const XmlNode personal = m_window->Document()->m_oDomDoc.selectSingleNode("/cv/personal");
    QVERIFY(!personal.isNull());
    QStringList names;
    for (const XmlNode& field : personal.childElements()) {
        names << field.nodeName();
        QCOMPARE(field.text(), QString());
    }
    QCOMPARE(names, QStringList({"name", "dob", "address1", "address2", "address3", "address4",
                                 "homephone", "workphone", "email", "mobile"}));
    for (int i = 0; i < 10; ++i)
        QCOMPARE(Box(QStringLiteral("txtPersonal_%1").arg(i))->text(), QString());
    QCOMPARE(Box("txtObj")->text(), QString());
    QCOMPARE(Box("txtRfence")->text(), QString());
}

void tst_MainWindowSections::plainButtonsDriveTheEditors_data() {
    newProjectShowsOneEntryPerSection_data();
}

void tst_MainWindowSections::plainButtonsDriveTheEditors() {
    QFETCH(QString, section);
    const ListSection& s = SectionNamed(section);
    m_window->SetXPStyle(false);
    // Nothing has changed, so New asks nothing.
    m_window->NewRequested();
    m_window->SetAddRemoveBtns();
    ShowTab(s.nTab);
    QVERIFY(AddButton(s, true)->isHidden());
    QVERIFY(RemoveButton(s, true)->isHidden());
    QVERIFY(AddButton(s, false)->isVisible());
    QVERIFY(RemoveButton(s, false)->isVisible());

    QTest::mouseClick(AddButton(s, false), Qt::LeftButton);
    QCOMPARE(Entries(s), 2);
    QVERIFY(RemoveButton(s, false)->isEnabled());
    QVERIFY(Option(s, 2)->isChecked());
    QTest::mouseClick(RemoveButton(s, false), Qt::LeftButton);
    QCOMPARE(Entries(s), 1);
    QVERIFY(!RemoveButton(s, false)->isEnabled());
}

void tst_MainWindowSections::sixthEntryDisablesAdd_data() {
    newProjectShowsOneEntryPerSection_data();
}

void tst_MainWindowSections::sixthEntryDisablesAdd() {
    QFETCH(QString, section);
    const ListSection& s = SectionNamed(section);
    ShowTab(s.nTab);
    for (int n = 1; n < 6; ++n) {
        TypeInFirstBox(s, QStringLiteral("entry %1").arg(n));
        QTest::mouseClick(AddButton(s), Qt::LeftButton);
        QCOMPARE(Entries(s), n + 1);
    }
    QVERIFY(!AddButton(s)->isEnabled());
    QVERIFY(RemoveButton(s)->isEnabled());
    QCOMPARE(VisibleOptions(s), 6);
    QVERIFY(Option(s, 6)->isChecked());
    QCOMPARE(Field(s, 4), QStringLiteral("entry 5"));
    QCOMPARE(Field(s, 5), QString());
    for (CTextBox* box : m_window->findChildren<CTextBox*>()) {
        if (box->widget()->objectName().startsWith(QStringLiteral("txt%1").arg(s.sShort)))
            QCOMPARE(box->text(), QString());
    }
    QCOMPARE(QApplication::focusWidget(), Box(s.sFirstBox)->widget());
}

void tst_MainWindowSections::removeTakesTheLastEntryAndKeepsTheShownOne_data() {
    newProjectShowsOneEntryPerSection_data();
}

void tst_MainWindowSections::removeTakesTheLastEntryAndKeepsTheShownOne() {
    QFETCH(QString, section);
    const ListSection& s = SectionNamed(section);
    ShowTab(s.nTab);
    TypeInFirstBox(s, "one");
    QTest::mouseClick(AddButton(s), Qt::LeftButton);
    TypeInFirstBox(s, "two");
    QTest::mouseClick(AddButton(s), Qt::LeftButton);
    TypeInFirstBox(s, "three");
    QCOMPARE(Entries(s), 3);

    QTest::mouseClick(Option(s, 2), Qt::LeftButton);
    QCOMPARE(Box(s.sFirstBox)->text(), QStringLiteral("two"));
    QTest::mouseClick(RemoveButton(s), Qt::LeftButton);

    QCOMPARE(Entries(s), 2);
    QCOMPARE(Field(s, 0), QStringLiteral("one"));
    QCOMPARE(Field(s, 1), QStringLiteral("two"));
    QVERIFY(Option(s, 2)->isChecked());
    QCOMPARE(VisibleOptions(s), 2);
    QCOMPARE(Box(s.sFirstBox)->text(), QStringLiteral("two"));
    // Typing now changes the second entry.
    CTextBox* box = Box(s.sFirstBox);
    box->setFocus();
    QTest::keyClick(box->widget(), Qt::Key_End);
    QTest::keyClicks(box->widget(), "!");
    QCOMPARE(Field(s, 1), QStringLiteral("two!"));
    QCOMPARE(Field(s, 0), QStringLiteral("one"));
    QVERIFY(m_prompt->texts().isEmpty());
}

void tst_MainWindowSections::typingWritesEveryKeystroke_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("field");
    QTest::newRow("name") << "txtPersonal_0" << 0 << "personal"
                          << "name";
    QTest::newRow("address line 4") << "txtPersonal_5" << 0 << "personal"
                                    << "address4";
    QTest::newRow("mobile") << "txtPersonal_8" << 1 << "personal"
                            << "mobile";
    QTest::newRow("e-mail") << "txtPersonal_9" << 1 << "personal"
                            << "email";
    QTest::newRow("objective, several lines") << "txtObj" << 2 << "cv"
                                              << "objective";
    QTest::newRow("education comments") << "txtEdu_3" << 3 << "education"
                                        << "comments";
    QTest::newRow("employer") << "txtEmp_1" << 4 << "employment"
                              << "employer";
    QTest::newRow("duties") << "txtEmp_3" << 4 << "employment"
                            << "duties";
    QTest::newRow("skill text") << "txtSkill" << 5 << "skill"
                                << "";
    QTest::newRow("interest text") << "txtInt" << 6 << "interest"
                                   << "";
    QTest::newRow("referee e-mail") << "txtRef_7" << 7 << "referee"
                                    << "email";
    QTest::newRow("referee comments") << "txtRef_8" << 7 << "referee"
                                      << "comments";
    QTest::newRow("reference message") << "txtRfence" << 8 << "cv"
                                       << "references";
}

void tst_MainWindowSections::typingWritesEveryKeystroke() {
    QFETCH(QString, box);
    QFETCH(int, tab);
    QFETCH(QString, entry);
    QFETCH(QString, field);
    ShowTab(tab);
    CTextBox* textBox = Box(box);
    QVERIFY(textBox);
    textBox->setFocus();
    QVERIFY(!m_window->IsChanged());
    // Blanks at both ends stay: the text goes as typed.
    const QString typed = QStringLiteral(" Ab & <c> ");
    QString expected;
    for (const QChar c : typed) {
        QTest::keyClicks(textBox->widget(), QString(c));
        expected += c;
        QCOMPARE(m_window->Document()->GetNodeText(entry, 0, field), expected);
    }
    QVERIFY(m_window->IsChanged());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Unsaved project - Quillo CV Resume"));
}

void tst_MainWindowSections::everyBoxReachesItsOwnField_data() {
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("index");
    for (const CVSections::Section& s : CVSections::All()) {
        for (int i = 0; i < s.fields.size(); ++i)
            QTest::newRow(qPrintable(s.BoxName(i))) << int(s.id) << i;
    }
}

void tst_MainWindowSections::everyBoxReachesItsOwnField() {
    QFETCH(int, section);
    QFETCH(int, index);
    const CVSections::Section& s = CVSections::Of(CVSections::Id(section));
    const int nTab = s.nTab + (s.nSecondPanelFrom >= 0 && index >= s.nSecondPanelFrom ? 1 : 0);
    ShowTab(nTab);
    CTextBox* box = Box(s.BoxName(index));
    QVERIFY(box);
    QCOMPARE(Child<QLabel>(s.LabelName(index))->text(), s.fields.at(index).sCaption);
    QVERIFY(box->widget()->isVisible());
    box->setFocus();
    QTest::keyClicks(box->widget(), QStringLiteral("only here"));
    // The typed text is in this box's field of the first entry, and in no other field.
    QCOMPARE(m_window->Document()->GetNodeText(s.sEntry, 0, s.FieldOf(index)),
             QStringLiteral("only here"));
    for (const CVSections::Section& other : CVSections::All()) {
        for (int i = 0; i < other.fields.size(); ++i) {
            if (other.id == s.id && i == index)
                continue;
            QCOMPARE(Box(other.BoxName(i))->text(), QString());
            if (other.sEntry == s.sEntry && other.FieldOf(i) == s.FieldOf(index))
                continue;
            QCOMPARE(m_window->Document()->GetNodeText(other.sEntry, 0, other.FieldOf(i)),
                     QString());
        }
    }
}

void tst_MainWindowSections::pickingAnEntryWritesNothing_data() {
    newProjectShowsOneEntryPerSection_data();
}

void tst_MainWindowSections::pickingAnEntryWritesNothing() {
    QFETCH(QString, section);
    const ListSection& s = SectionNamed(section);
    ShowTab(s.nTab);
    TypeInFirstBox(s, "first");
    QTest::mouseClick(AddButton(s), Qt::LeftButton);
    TypeInFirstBox(s, "second");
    const QString before = m_window->Document()->m_oDomDoc.xml();
    QSignalSpy changes(m_window->Document(), &CCVDOM::OnDOMChange);

    QTest::mouseClick(Option(s, 1), Qt::LeftButton);
    QCOMPARE(Box(s.sFirstBox)->text(), QStringLiteral("first"));
    QTest::mouseClick(Option(s, 2), Qt::LeftButton);
    QCOMPARE(Box(s.sFirstBox)->text(), QStringLiteral("second"));

    QCOMPARE(changes.count(), 0);
    QCOMPARE(m_window->Document()->m_oDomDoc.xml(), before);
    // The focus went to the Add button, as after every pick.
    QCOMPARE(QApplication::focusWidget(), AddButton(s));
}

void tst_MainWindowSections::enterKeyRule_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("discarded");
    QTest::newRow("education qualification") << "txtEdu_0" << 3 << true;
    QTest::newRow("education comments") << "txtEdu_3" << 3 << true;
    QTest::newRow("employment duties") << "txtEmp_3" << 4 << true;
    QTest::newRow("employment comments") << "txtEmp_4" << 4 << true;
    QTest::newRow("referee name") << "txtRef_0" << 7 << true;
    QTest::newRow("referee comments") << "txtRef_8" << 7 << true;
    QTest::newRow("objective") << "txtObj" << 2 << true;
    QTest::newRow("contact name") << "txtPersonal_0" << 0 << false;
    QTest::newRow("contact e-mail") << "txtPersonal_9" << 1 << false;
    QTest::newRow("skill") << "txtSkill" << 5 << false;
    QTest::newRow("interest") << "txtInt" << 6 << false;
    QTest::newRow("reference message") << "txtRfence" << 8 << false;
}

void tst_MainWindowSections::enterKeyRule() {
    QFETCH(QString, box);
    QFETCH(int, tab);
    QFETCH(bool, discarded);
    ShowTab(tab);
    CTextBox* textBox = Box(box);
    textBox->setFocus();
    QTest::keyClicks(textBox->widget(), "ab");
    QSignalSpy changes(m_window->Document(), &CCVDOM::OnDOMChange);
    auto* line = qobject_cast<QLineEdit*>(textBox->widget());
    std::unique_ptr<QSignalSpy> returns;
    if (line)
        returns = std::make_unique<QSignalSpy>(line, &QLineEdit::returnPressed);

    QTest::keyClick(textBox->widget(), Qt::Key_Return);
    QTest::keyClick(textBox->widget(), Qt::Key_Enter, Qt::KeypadModifier);

    if (discarded) {
        QCOMPARE(textBox->text(), QStringLiteral("ab"));
        QCOMPARE(changes.count(), 0);
        if (line)
            QCOMPARE(returns->count(), 0);
    } else {
        // The one-line box's own behaviour: it reports Enter and inserts nothing.
        QVERIFY(line);
        QCOMPARE(returns->count(), 2);
        QCOMPARE(textBox->text(), QStringLiteral("ab"));
    }
    // Other keys pass unchanged.
    QTest::keyClicks(textBox->widget(), "c");
    QCOMPARE(textBox->text(), QStringLiteral("abc"));
}

void tst_MainWindowSections::refereeActionsScrollBackToTop_data() {
    QTest::addColumn<QString>("action");
    QTest::newRow("add") << "cmdRefAddXP";
    QTest::newRow("remove") << "cmdRefRemoveXP";
    QTest::newRow("pick") << "optRefSet_1";
}

void tst_MainWindowSections::refereeActionsScrollBackToTop() {
    QFETCH(QString, action);
    ShowTab(7);
    QTest::mouseClick(AddButton(SectionNamed("Ref")), Qt::LeftButton);
    QScrollBar* bar = Child<QScrollBar>("vscRef");
    QWidget* inner = Child<QWidget>("pbRefInner");
    QVERIFY(bar->isVisible());
    QCOMPARE(bar->minimum(), 80);
    QCOMPARE(bar->maximum(), 2500);
    bar->setValue(2000);
    QCOMPARE(inner->y(), -Twips::ToPixelsY(2000));

    QTest::mouseClick(Button(action), Qt::LeftButton);
    QCOMPARE(bar->value(), 80);
    QCOMPARE(inner->y(), -Twips::ToPixelsY(80));
}

void tst_MainWindowSections::refereeBoxTakingTheFocusScrollsIntoView() {
    ShowTab(7);
    QWidget* outer = Child<QWidget>("pbRefOuter");
    QScrollBar* bar = Child<QScrollBar>("vscRef");
    QVERIFY(bar->isVisible());
    const auto shown = [&](const char* sBox) {
        QWidget* box = Child<QWidget>(sBox);
        const QRect rect(box->mapTo(outer, QPoint(0, 0)), box->size());
        return outer->rect().contains(rect);
    };
    QVERIFY(!shown("txtRef_8"));
    // Tab from the e-mail box reaches the comments box below the visible part.
    Box("txtRef_7")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Child<QWidget>("txtRef_8"));
    QVERIFY(shown("txtRef_8"));
    QVERIFY(bar->value() > 80);
    Box("txtRef_0")->setFocus();
    QVERIFY(shown("txtRef_0"));
    QVERIFY(shown("lblRef_0"));
}

void tst_MainWindowSections::labelsAreBuddiesAndBoxesAreNamed() {
    int nBoxes = 0;
    for (CTextBox* box : m_window->findChildren<CTextBox*>()) {
        const QString sName = box->widget()->objectName();
        const QString sLabel = QString(sName).replace(0, 3, QStringLiteral("lbl"));
        QLabel* label = Child<QLabel>(sLabel);
        QVERIFY2(label, qPrintable(sName));
        QCOMPARE(label->buddy(), box->widget());
        QString sShown = label->text();
        sShown.replace(QStringLiteral("&&"), QStringLiteral("&"));
        QCOMPARE(box->widget()->accessibleName(), sShown);
        QVERIFY2(!box->tag().isEmpty(), qPrintable(sName));
        ++nBoxes;
    }
    // 10 contact, objective, 4 education, 5 employment, skill, interest, 9 referee, references.
    QCOMPARE(nBoxes, 32);
    QCOMPARE(Box("txtEmp_3")->widget()->accessibleName(),
             QStringLiteral("Duties & Responsibilities:"));
    for (QAbstractButton* button : m_window->findChildren<QAbstractButton*>()) {
        if (!button->objectName().startsWith(QLatin1String("opt")) &&
            !button->objectName().startsWith(QLatin1String("cmd")))
            continue;
        QVERIFY2(!button->toolTip().isEmpty(), qPrintable(button->objectName()));
        QCOMPARE(button->accessibleName(), button->toolTip());
    }
}

void tst_MainWindowSections::buttonsCarryTheirTooltips_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QString>("caption");
    QTest::newRow("first education") << "optEduSet_1"
                                     << "View first 'Education' set"
                                     << "1";
    QTest::newRow("second education, full stop") << "optEduSet_2"
                                                 << "View second 'Education' set."
                                                 << "2";
    QTest::newRow("third employment") << "optEmpSet_3"
                                      << "View third 'Employment' set"
                                      << "3";
    QTest::newRow("sixth skill") << "optSkillSet_6"
                                 << "View sixth 'Skill'"
                                 << "6";
    QTest::newRow("fourth interest") << "optIntSet_4"
                                     << "View fourth 'Interest'"
                                     << "4";
    QTest::newRow("fifth referee") << "optRefSet_5"
                                   << "View fifth 'Reference' set"
                                   << "5";
    QTest::newRow("plain education add") << "cmdEduAdd98"
                                         << "Add an 'Education' set"
                                         << "Add";
    QTest::newRow("newer education add") << "cmdEduAddXP"
                                         << "Add 'Education' set"
                                         << "Add";
    QTest::newRow("employment add") << "cmdEmpAdd98"
                                    << "Add 'Employment' set"
                                    << "Add";
    QTest::newRow("skill add") << "cmdSkillAddXP"
                               << "Add 'Skill'"
                               << "Add";
    QTest::newRow("interest add") << "cmdIntAdd98"
                                  << "Add 'Interest'"
                                  << "Add";
    QTest::newRow("referee add") << "cmdRefAddXP"
                                 << "Add 'Reference' set"
                                 << "Add";
    QTest::newRow("education remove") << "cmdEduRemove98"
                                      << "Remove last 'Education' set"
                                      << "Remove";
    QTest::newRow("referee remove") << "cmdRefRemoveXP"
                                    << "Remove last 'Reference' set"
                                    << "Remove";
    QTest::newRow("skill remove") << "cmdSkillRemove98"
                                  << "Remove last 'Skill'"
                                  << "Remove";
}

void tst_MainWindowSections::buttonsCarryTheirTooltips() {
    QFETCH(QString, button);
    QFETCH(QString, tooltip);
    QFETCH(QString, caption);
    QAbstractButton* control = Button(button);
    QVERIFY(control);
    QCOMPARE(control->toolTip(), tooltip);
    QCOMPARE(control->text(), caption);
}

void tst_MainWindowSections::layoutFigures_data() {
    QTest::addColumn<double>("outerWidth");
    QTest::addColumn<double>("outerHeight");
    QTest::addColumn<double>("tabWidth");
    QTest::addColumn<double>("tabHeight");
    QTest::addColumn<double>("pageWidth");
    QTest::addColumn<double>("pageHeight");
    QTest::addColumn<double>("previewWidth");
    QTest::addColumn<double>("refereeHeight");
    QTest::addColumn<bool>("scrollBarShown");
    QTest::newRow("smallest window")
        << 9600.0 << 7200.0 << 9500.0 << 6025.0 << 9150.0 << 5425.0 << 9000.0 << 5025.0 << true;
    QTest::newRow("page height 7500 still scrolls")
        << 9600.0 << 9270.0 << 9500.0 << 8095.0 << 9150.0 << 7495.0 << 9000.0 << 7095.0 << true;
    QTest::newRow("outer height 9375: page 7600, no scroll bar")
        << 9600.0 << 9375.0 << 9500.0 << 8200.0 << 9150.0 << 7600.0 << 9000.0 << 7200.0 << false;
    QTest::newRow("page height 7800 upward: referee box stays 7400")
        << 10500.0 << 9600.0 << 10400.0 << 8425.0 << 10050.0 << 7825.0 << 9900.0 << 7400.0 << false;
    // 11000 twips is 733.3 pixels: the largest window a whole number of pixels allows.
    QTest::newRow("largest window, 733 x 740 pixels")
        << 10995.0 << 11100.0 << 10895.0 << 9925.0 << 10545.0 << 9325.0 << 9900.0 << 7400.0
        << false;
}

void tst_MainWindowSections::layoutFigures() {
    QFETCH(double, outerWidth);
    QFETCH(double, outerHeight);
    QFETCH(double, tabWidth);
    QFETCH(double, tabHeight);
    QFETCH(double, pageWidth);
    QFETCH(double, pageHeight);
    QFETCH(double, previewWidth);
    QFETCH(double, refereeHeight);
    QFETCH(bool, scrollBarShown);
    ShowTab(7);
    ResizeTwips(outerWidth, outerHeight);
    QCOMPARE(m_window->frameGeometry().size(),
             QSize(Twips::ToPixelsX(outerWidth), Twips::ToPixelsY(outerHeight)));

    QWidget* tabs = Tabs();
    QCOMPARE(tabs->size(), QSize(Twips::ToPixelsX(tabWidth), Twips::ToPixelsY(tabHeight)));
    for (int i = 0; i < 9; ++i)
        QCOMPARE(Child<QWidget>(QStringLiteral("fraEdit_%1").arg(i))->size(),
                 QSize(Twips::ToPixelsX(pageWidth), Twips::ToPixelsY(pageHeight)));
    QCOMPARE(Child<QWidget>("wbPreview")->width(), Twips::ToPixelsX(previewWidth));
    QCOMPARE(Child<QWidget>("wbPreview")->height(), Twips::ToPixelsY(tabHeight - 1100));

    QWidget* outer = Child<QWidget>("pbRefOuter");
    QCOMPARE(outer->height(), Twips::ToPixelsY(refereeHeight));
    QScrollBar* bar = Child<QScrollBar>("vscRef");
    QCOMPARE(bar->isVisible(), scrollBarShown);
    // Along the outer box's right edge, inside it, as tall as it.
    QCOMPARE(bar->geometry().right(), outer->geometry().right());
    QCOMPARE(bar->geometry().top(), outer->geometry().top());
    QCOMPARE(bar->height(), outer->height());

    // The boxes that do not depend on the page.
    const QList<QPair<QString, double>> fixed = {
        {"pbPersonalOuter_0", 4700}, {"pbPersonalOuter_1", 3200}, {"pbObjOuter", 1300},
        {"pbEduOuter", 3600},        {"pbEmpOuter", 5000},        {"pbSkillOuter", 975},
        {"pbIntOuter", 975},         {"pbRfenceOuter", 1300}};
    for (const auto& box : fixed)
        QCOMPARE(Child<QWidget>(box.first)->geometry(), Twips::ToRect(1050, 240, 6600, box.second));
    QCOMPARE(Child<QWidget>("pbEduInner")->geometry(), Twips::ToRect(-50, -75, 6700, 3700));
    QCOMPARE(Child<QWidget>("pbPersonalInner_1")->geometry(), Twips::ToRect(-50, -75, 6700, 13200));
}

void tst_MainWindowSections::resizeKeepsTheActiveTabAndResetsTheRefereeScroll() {
    ShowTab(7);
    QScrollBar* bar = Child<QScrollBar>("vscRef");
    bar->setValue(1500);
    QWidget* inner = Child<QWidget>("pbRefInner");
    QCOMPARE(inner->y(), -Twips::ToPixelsY(1500));
    ResizeTwips(10200, 8000);
    QCOMPARE(bar->value(), 80);
    QVERIFY(inner->y() >= -Twips::ToPixelsY(80));
    for (int i = 0; i < 9; ++i)
        QCOMPARE(Child<QWidget>(QStringLiteral("fraEdit_%1").arg(i))->isVisible(), i == 7);

    ShowTab(9);
    ResizeTwips(9600, 7200);
    QVERIFY(Child<QWidget>("wbPreview")->isVisible());
    for (int i = 0; i < 9; ++i)
        QVERIFY(!Child<QWidget>(QStringLiteral("fraEdit_%1").arg(i))->isVisible());
}

void tst_MainWindowSections::minimisedWindowMovesNothing() {
    ShowTab(7);
    QScrollBar* bar = Child<QScrollBar>("vscRef");
    bar->setValue(1500);
    const QStringList names = {"sstEditPages", "fraEdit_7", "pbRefOuter",
                               "pbRefInner",   "vscRef",    "wbPreview"};
    QList<QRect> before;
    for (const QString& sName : names)
        before << Child<QWidget>(sName)->geometry();

    // A size change that reaches the window while it is minimised lays nothing out.
    m_window->setWindowState(Qt::WindowMinimized);
    QVERIFY(m_window->isMinimized());
    ResizeTwips(10500, 9600);
    for (int i = 0; i < names.size(); ++i)
        QVERIFY2(Child<QWidget>(names[i])->geometry() == before[i], qPrintable(names[i]));
    QCOMPARE(bar->value(), 1500);

    // Restoring lays it out for the size it was given while minimised, and so does the next
    // resize.
    m_window->setWindowState(Qt::WindowNoState);
    QCOMPARE(Tabs()->size(), QSize(Twips::ToPixelsX(10400), Twips::ToPixelsY(8425)));
    QCOMPARE(bar->value(), 80);
    bar->setValue(1500);
    ResizeTwips(9600, 7200);
    QCOMPARE(Tabs()->size(), QSize(Twips::ToPixelsX(9500), Twips::ToPixelsY(6025)));
    QCOMPARE(bar->value(), 80);
    QVERIFY(Child<QWidget>("fraEdit_7")->isVisible());
}

void tst_MainWindowSections::contentKeepsItsPlaceInTheTabControl() {
    QWidget* tabs = Tabs();
    // Measured from the menu bar's lower edge, as the window's client area.
    QWidget* menu = m_window->menuWidget();
    const int nMenuBottom = menu && !menu->isHidden() ? menu->geometry().bottom() + 1 : 0;
    QCOMPARE(tabs->mapTo(m_window.get(), QPoint(0, 0)) - QPoint(0, nMenuBottom),
             Twips::ToRect(0, 500, 1, 1).topLeft());
    for (int nTab : {0, 7, 9}) {
        ShowTab(nTab);
        const QString sName =
            nTab == 9 ? QStringLiteral("wbPreview") : QStringLiteral("fraEdit_%1").arg(nTab);
        QWidget* content = Child<QWidget>(sName);
        const QPoint corner = content->mapTo(tabs, QPoint(0, 0));
        const QPoint expected = nTab == 9 ? Twips::ToRect(250, 575, 1, 1).topLeft()
                                          : Twips::ToRect(175, 400, 1, 1).topLeft();
        QVERIFY2(qAbs(corner.x() - expected.x()) <= 1 && qAbs(corner.y() - expected.y()) <= 1,
                 qPrintable(sName));
    }
}

QTEST_MAIN(tst_MainWindowSections)
#include "tst_mainwindow_sections.moc"
