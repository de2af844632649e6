// The section editors on real widgets: a page wired the way the main window wires its sections.
#include "document/CCVDOM.h"
#include "document/CVSections.h"
#include "platform/ErrorHandling.h"
#include "platform/gui/Twips.h"
#include "sections/CFormRefs.h"
#include "sections/CJewelButton.h"
#include "sections/CListSectionCtrls.h"
#include "sections/CPersonalCtrls.h"
#include "sections/CSingleTextCtrls.h"
#include "sections/CSkillCtrls.h"
#include "sections/CTextBox.h"
#include "sections/SectionEditor.h"
#include "tests/common/HomePrompt.h"
#include "tests/common/ScriptedPrompt.h"
#include "tests/common/TestFiles.h"
#include "tests/common/TestHome.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <memory>

namespace {

const QString kWriteMessage =
    QStringLiteral("Unable to write data to project file, which is possibly corrupted. You may "
                   "need to create a new project.");

// What a list section looks like on the window.
struct ListKind {
    QString sShort;      // Edu, Emp, ...
    QString sContainer;  // edusets
    QString sEntry;      // education
    QStringList arrTags; // box tags in index order; one tag for a single box
    QList<int> tall;     // indices of the QPlainTextEdit boxes
    bool bChildless = false;
    std::function<std::unique_ptr<CListSectionCtrls>()> make;
};

// The window's own editor of a section, from the table it makes its editors with, as the kind
// the test drives.
template <class TEditor> std::unique_ptr<TEditor> WindowEditor(CVSections::Id id) {
    std::unique_ptr<SectionEditor> editor = NewSectionEditor(id);
    if (!dynamic_cast<TEditor*>(editor.get()))
        qFatal("the section's editor is of another kind");
    return std::unique_ptr<TEditor>(static_cast<TEditor*>(editor.release()));
}

// The list sections as the window builds them from the sections table.
const QList<ListKind>& ListKinds() {
    static const QList<ListKind> kinds = [] {
        QList<ListKind> list;
        for (CVSections::Id id : CVSections::ListIds()) {
            const CVSections::Section& section = CVSections::Of(id);
            ListKind kind;
            kind.sShort = section.sStem;
            kind.sContainer = section.sContainer;
            kind.sEntry = section.sEntry;
            for (int i = 0; i < section.fields.size(); ++i) {
                kind.arrTags << section.fields.at(i).sTag;
                if (section.fields.at(i).nHeight >= 725)
                    kind.tall << i;
            }
            kind.bChildless = section.isChildless();
            kind.make = [id] { return WindowEditor<CListSectionCtrls>(id); };
            list << kind;
        }
        return list;
    }();
    return kinds;
}

const ListKind& KindNamed(const QString& sShort) {
    for (const ListKind& kind : ListKinds()) {
        if (kind.sShort == sShort)
            return kind;
    }
    qFatal("no such section");
}

// A section page with the window's controls and handlers: the option buttons load an entry
// with m_bLoadingSet raised, a box's change reaches TxtChange unless a flag is set.
class ListPage : public QWidget {
public:
    ListPage(const ListKind& kind, bool bXP) : m_kind(kind) {
        resize(700, 900);
        for (int i = 0; i < kind.arrTags.size(); ++i) {
            auto* label = new QLabel(QStringLiteral("label %1").arg(i), this);
            label->setObjectName(QStringLiteral("lbl%1_%2").arg(kind.sShort).arg(i));
            labels << label;
            QWidget* widget = kind.tall.contains(i)
                                  ? static_cast<QWidget*>(new QPlainTextEdit(this))
                                  : static_cast<QWidget*>(new QLineEdit(this));
            widget->setObjectName(QStringLiteral("txt%1_%2").arg(kind.sShort).arg(i));
            CTextBox* box = CTextBox::Wrap(widget);
            box->setTag(kind.arrTags.at(i));
            QObject::connect(box, &CTextBox::changed, this, [this, box] {
                if (!m_bLoadingGUI && !m_bLoadingSet && editor)
                    editor->TxtChange(box->text(), box->tag());
            });
            boxes << box;
        }
        for (int i = 1; i <= 6; ++i) {
            auto* opt = new QRadioButton(QString::number(i), this);
            opt->setObjectName(QStringLiteral("opt%1Set_%2").arg(kind.sShort).arg(i));
            opt->move(450 + 30 * i, 10);
            QObject::connect(opt, &QRadioButton::toggled, this, [this, i](bool bChecked) {
                if (!bChecked || !editor)
                    return;
                m_bLoadingSet = true;
                editor->LoadSet(qint16(i - 1));
                m_bLoadingSet = false;
            });
            opts << opt;
        }
        if (bXP) {
            cmdAdd = new CJewelButton(QStringLiteral("Add"), this);
            cmdRemove = new CJewelButton(QStringLiteral("Remove"), this);
        } else {
            cmdAdd = new QPushButton(QStringLiteral("Add"), this);
            cmdRemove = new QPushButton(QStringLiteral("Remove"), this);
        }
        cmdAdd->move(500, 60);
        cmdRemove->move(500, 100);
        QObject::connect(cmdAdd, &QAbstractButton::clicked, this, [this] {
            if (editor)
                editor->AddSet(false);
        });
        QObject::connect(cmdRemove, &QAbstractButton::clicked, this, [this] {
            if (editor)
                editor->RemoveSet();
        });
        QObject::connect(&dom, &CCVDOM::OnDOMChange, this, [this] { ++nDomChanges; });
        NewProject();
    }

    // The set-up of a new project: the template, then a fresh editor.
    void NewProject() {
        dom.LoadTheXML(CCVDOM::EmptyTemplate());
        CFormRefs refs;
        refs.frmForm = this;
        refs.cmdAdd = cmdAdd;
        refs.cmdRemove = cmdRemove;
        refs.optSet = opts;
        if (m_kind.bChildless) {
            refs.txtSingle = boxes.at(0);
            refs.lblSingle = labels.at(0);
        } else {
            refs.txtSet = boxes;
            refs.lblSet = labels;
        }
        refs.oCVDOM = &dom;
        refs.pbLoadingSet = &m_bLoadingSet;
        editor.reset();
        editor = m_kind.make();
        editor->Init(refs);
        nDomChanges = 0;
    }

    // Opening a file: a new project, the file's text replaces the document, the pages load.
    void Open(const QString& sXml) {
        NewProject();
        dom.LoadTheXML(sXml);
        m_bLoadingGUI = true;
        m_bLoadingSet = true;
        editor->LoadFromSaved();
        m_bLoadingGUI = false;
        m_bLoadingSet = false;
        nDomChanges = 0;
    }

    QString Field(const CTextBox* box) const { return m_kind.bChildless ? QString() : box->tag(); }
    QString Stored(int nOrdinal, int nBox) const {
        return dom.GetNodeText(m_kind.sEntry, qint16(nOrdinal), Field(boxes.at(nBox)));
    }
    int Entries() const { return dom.GetNumberSets(m_kind.sEntry); }
    QList<int> VisibleButtons() const {
        QList<int> shown;
        for (int i = 0; i < opts.size(); ++i) {
            if (!opts.at(i)->isHidden())
                shown << i + 1;
        }
        return shown;
    }
    int CheckedButton() const {
        for (int i = 0; i < opts.size(); ++i) {
            if (opts.at(i)->isChecked())
                return i + 1;
        }
        return 0;
    }
    QStringList Shown() const {
        QStringList texts;
        for (const CTextBox* box : boxes)
            texts << box->text();
        return texts;
    }
    // Types into every box of the shown entry: "<word> <index>".
    void TypeEntry(const QString& sWord) {
        for (int i = 0; i < boxes.size(); ++i)
            QTest::keyClicks(boxes.at(i)->widget(), QStringLiteral("%1 %2").arg(sWord).arg(i));
    }
    QStringList Expected(const QString& sWord) const {
        QStringList texts;
        for (int i = 0; i < boxes.size(); ++i)
            texts << QStringLiteral("%1 %2").arg(sWord).arg(i);
        return texts;
    }
    QStringList Empty() const { return QStringList(boxes.size(), QString()); }

    const ListKind& m_kind;
    CCVDOM dom;
    std::unique_ptr<CListSectionCtrls> editor;
    QList<CTextBox*> boxes;
    QList<QLabel*> labels;
    QList<QRadioButton*> opts;
    QAbstractButton* cmdAdd = nullptr;
    QAbstractButton* cmdRemove = nullptr;
    bool m_bLoadingSet = false;
    bool m_bLoadingGUI = false;
    int nDomChanges = 0;
};

// A CV whose section sName holds the given entries (each a list of field texts by tag).
QString CvWith(const ListKind& kind, const QList<QStringList>& entries) {
    QString sets;
    for (const QStringList& fields : entries) {
        sets += QLatin1Char('<') + kind.sEntry + QLatin1Char('>');
        if (kind.bChildless) {
            sets += fields.value(0);
        } else {
            for (int i = 0; i < kind.arrTags.size() && i < fields.size(); ++i) {
                if (fields.at(i).isNull())
                    continue; // the field is missing altogether
                sets += QStringLiteral("<%1>%2</%1>").arg(kind.arrTags.at(i), fields.at(i));
            }
        }
        sets += QStringLiteral("</") + kind.sEntry + QLatin1Char('>');
    }
    QString xml = CCVDOM::EmptyTemplate();
    xml.replace(QStringLiteral("<%1/>").arg(kind.sContainer),
                QStringLiteral("<%1>%2</%1>").arg(kind.sContainer, sets));
    return xml;
}

QList<QStringList> NumberedEntries(const ListKind& kind, int nCount) {
    QList<QStringList> entries;
    for (int n = 1; n <= nCount; ++n) {
        QStringList fields;
        for (int i = 0; i < kind.arrTags.size(); ++i)
            fields << QStringLiteral("e%1 %2").arg(n).arg(i);
        entries << fields;
    }
    return entries;
}

QStringList NumberedTexts(const ListKind& kind, int n) {
    return NumberedEntries(kind, n).last();
}

QRect PixelsOf(int height, int width, int left, int top) {
    return Twips::ToRect(left, top, width, height);
}

} // namespace

class TestSections : public QObject, private HomePromptFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listNewProject_data() { listKinds(); }
    void listNewProject();
    void listAddUpToSix_data() { listKinds(); }
    void listAddUpToSix();
    void listRemoveTakesLastKeepsShown_data() { listKinds(); }
    void listRemoveTakesLastKeepsShown();
    void listRemoveDownToOne_data() { listKinds(); }
    void listRemoveDownToOne();
    void listPickingWritesNothing_data() { listKinds(); }
    void listPickingWritesNothing();
    void listFocusAfterPickGoesToRemoveWhenAddIsOff_data() { listKinds(); }
    void listFocusAfterPickGoesToRemoveWhenAddIsOff();
    void listOpenWithNoEntries_data() { listKinds(); }
    void listOpenWithNoEntries();
    void listOpenWithEightEntries_data() { listKinds(); }
    void listOpenWithEightEntries();
    void listOpenShowsLastEntry_data() { listKinds(); }
    void listOpenShowsLastEntry();
    void listEndOfLifeEmptiesBoxes_data() { listKinds(); }
    void listEndOfLifeEmptiesBoxes();
    void listArrange_data();
    void listArrange();
    void listWithoutSelectionHandlerStillShowsLast();
    void employmentCountsEmployerForButtons_data();
    void employmentCountsEmployerForButtons();
    void listFailureIsLoggedUnderClassName();

    void personalNewProject();
    void personalOpenLoadsByTag();
    void personalOpenLackingMobile();
    void personalArrange();
    void personalEndOfLifeEmptiesBoxes();

    void singleText_data();
    void singleText();

    void textBoxAdapter_data();
    void textBoxAdapter();

private:
    void listKinds();
    std::unique_ptr<ListPage> page(bool bShow = true);
};

void TestSections::init() {
    QVERIFY(startHome());
}

void TestSections::cleanup() {
    stopHome();
}

void TestSections::listKinds() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("xp");
    bool bXP = false;
    for (const ListKind& kind : ListKinds()) {
        QTest::newRow(qPrintable(kind.sShort)) << kind.sShort << bXP;
        bXP = !bXP; // both kinds of Add/Remove buttons drive the editors alike
    }
}

std::unique_ptr<ListPage> TestSections::page(bool bShow) {
    QFETCH(QString, kind);
    QFETCH(bool, xp);
    auto result = std::make_unique<ListPage>(KindNamed(kind), xp);
    if (bShow) {
        result->show();
        QApplication::setActiveWindow(result.get());
        if (!QTest::qWaitForWindowActive(result.get()))
            qWarning("page not active: focus checks may fail");
    }
    return result;
}

void TestSections::listNewProject() {
    auto p = page();
    QCOMPARE(p->Entries(), 1);
    QCOMPARE(p->VisibleButtons(), QList<int>{1});
    QCOMPARE(p->CheckedButton(), 1);
    QVERIFY(p->cmdAdd->isEnabled());
    QVERIFY(!p->cmdRemove->isEnabled());
    QCOMPARE(p->editor->CurrentSet(), qint16(0));
    QCOMPARE(p->Shown(), p->Empty());
    // The new entry is complete: every field is there and typing reaches it without a message.
    p->TypeEntry(QStringLiteral("typed"));
    for (int i = 0; i < p->boxes.size(); ++i)
        QCOMPARE(p->Stored(0, i), QStringLiteral("typed %1").arg(i));
    QCOMPARE(m_prompt->texts(), QStringList());
}

void TestSections::listAddUpToSix() {
    auto p = page();
    for (int n = 2; n <= 6; ++n) {
        p->TypeEntry(QStringLiteral("entry%1").arg(n - 1));
        QTest::mouseClick(p->cmdAdd, Qt::LeftButton);
        QCOMPARE(p->Entries(), n);
        QCOMPARE(p->editor->CurrentSet(), qint16(n - 1));
        QCOMPARE(p->CheckedButton(), n);
        QCOMPARE(p->VisibleButtons().size(), n);
        QCOMPARE(p->Shown(), p->Empty());
        QVERIFY(p->cmdRemove->isEnabled());
        QCOMPARE(p->cmdAdd->isEnabled(), n < 6);
        QVERIFY2(p->boxes.at(0)->hasFocus(), "focus in the first box of the new entry");
    }
    // What was typed before each add stayed with its own entry.
    for (int n = 1; n <= 5; ++n)
        QCOMPARE(p->Stored(n - 1, 0), QStringLiteral("entry%1 0").arg(n));
    QCOMPARE(p->Stored(5, 0), QString());
    QCOMPARE(ReadLog(), QString());
}

void TestSections::listRemoveTakesLastKeepsShown() {
    auto p = page();
    p->TypeEntry(QStringLiteral("first"));
    QTest::mouseClick(p->cmdAdd, Qt::LeftButton);
    p->TypeEntry(QStringLiteral("second"));
    QTest::mouseClick(p->cmdAdd, Qt::LeftButton);
    p->TypeEntry(QStringLiteral("third"));
    QTest::mouseClick(p->opts.at(1), Qt::LeftButton);
    QCOMPARE(p->Shown(), p->Expected(QStringLiteral("second")));

    QTest::mouseClick(p->cmdRemove, Qt::LeftButton);

    // The third entry went, not the shown one; the second is still shown, whole, and current.
    QCOMPARE(p->Entries(), 2);
    QCOMPARE(p->Stored(0, 0), QStringLiteral("first 0"));
    for (int i = 0; i < p->boxes.size(); ++i)
        QCOMPARE(p->Stored(1, i), QStringLiteral("second %1").arg(i));
    QCOMPARE(p->Shown(), p->Expected(QStringLiteral("second")));
    QCOMPARE(p->CheckedButton(), 2);
    QCOMPARE(p->VisibleButtons(), (QList<int>{1, 2}));
    QCOMPARE(p->editor->CurrentSet(), qint16(1));
    QVERIFY(p->cmdAdd->isEnabled());
    QVERIFY(p->cmdRemove->isEnabled());

    QTest::keyClicks(p->boxes.at(0)->widget(), QStringLiteral("!"));
    QCOMPARE(p->Stored(1, 0), QStringLiteral("second 0!"));
    QCOMPARE(p->Stored(0, 0), QStringLiteral("first 0"));
    QCOMPARE(m_prompt->texts(), QStringList());
    QCOMPARE(ReadLog(), QString());
}

void TestSections::listRemoveDownToOne() {
    auto p = page();
    p->TypeEntry(QStringLiteral("first"));
    QTest::mouseClick(p->cmdAdd, Qt::LeftButton);
    p->TypeEntry(QStringLiteral("second"));
    QTest::mouseClick(p->opts.at(0), Qt::LeftButton);

    QTest::mouseClick(p->cmdRemove, Qt::LeftButton);

    QCOMPARE(p->Entries(), 1);
    QCOMPARE(p->Shown(), p->Expected(QStringLiteral("first")));
    QCOMPARE(p->CheckedButton(), 1);
    QCOMPARE(p->VisibleButtons(), QList<int>{1});
    QVERIFY(p->cmdAdd->isEnabled());
    QVERIFY(!p->cmdRemove->isEnabled());
    QTest::keyClicks(p->boxes.at(0)->widget(), QStringLiteral("x"));
    QCOMPARE(p->Stored(0, 0), QStringLiteral("first 0x"));
    QCOMPARE(m_prompt->texts(), QStringList());
}

void TestSections::listPickingWritesNothing() {
    auto p = page();
    p->TypeEntry(QStringLiteral("first"));
    QTest::mouseClick(p->cmdAdd, Qt::LeftButton);
    p->TypeEntry(QStringLiteral("second"));
    p->nDomChanges = 0;

    QTest::mouseClick(p->opts.at(0), Qt::LeftButton);

    QCOMPARE(p->nDomChanges, 0);
    QCOMPARE(p->editor->CurrentSet(), qint16(0));
    QCOMPARE(p->Shown(), p->Expected(QStringLiteral("first")));
    QVERIFY2(p->cmdAdd->hasFocus(), "picking an entry moves the focus to Add");
    // Typing now goes to the picked entry only.
    QTest::keyClicks(p->boxes.at(0)->widget(), QStringLiteral("+"));
    QCOMPARE(p->Stored(0, 0), QStringLiteral("first 0+"));
    QCOMPARE(p->Stored(1, 0), QStringLiteral("second 0"));
}

void TestSections::listFocusAfterPickGoesToRemoveWhenAddIsOff() {
    auto p = page();
    for (int n = 2; n <= 6; ++n)
        QTest::mouseClick(p->cmdAdd, Qt::LeftButton);
    QVERIFY(!p->cmdAdd->isEnabled());
    QTest::mouseClick(p->opts.at(2), Qt::LeftButton);
    QCOMPARE(p->editor->CurrentSet(), qint16(2));
    QVERIFY(p->cmdRemove->hasFocus());
}

void TestSections::listOpenWithNoEntries() {
    auto p = page();
    const ListKind& kind = p->m_kind;
    p->Open(CvWith(kind, {}));

    QCOMPARE(p->Shown(), p->Empty());
    QCOMPARE(p->VisibleButtons(), QList<int>{});
    QVERIFY(p->cmdAdd->isEnabled());
    QVERIFY(!p->cmdRemove->isEnabled());

    // No entry to write into: the document's message on every keystroke, nothing stored.
    m_prompt->queueAnswer(Prompt::OK);
    m_prompt->queueAnswer(Prompt::OK);
    QTest::keyClicks(p->boxes.at(0)->widget(), QStringLiteral("ab"));
    QCOMPARE(m_prompt->texts(), (QStringList{kWriteMessage, kWriteMessage}));
    QCOMPARE(p->Entries(), 0);

    QTest::mouseClick(p->cmdAdd, Qt::LeftButton);
    QCOMPARE(p->Entries(), 1);
    QCOMPARE(p->VisibleButtons(), QList<int>{1});
    QCOMPARE(p->CheckedButton(), 1);
    QCOMPARE(p->editor->CurrentSet(), qint16(0));
    QCOMPARE(p->Shown(), p->Empty());
    QVERIFY(!p->cmdRemove->isEnabled());
}

void TestSections::listOpenWithEightEntries() {
    auto p = page();
    const ListKind& kind = p->m_kind;
    p->Open(CvWith(kind, NumberedEntries(kind, 8)));

    QCOMPARE(p->Shown(), NumberedTexts(kind, 8));
    QCOMPARE(p->VisibleButtons(), (QList<int>{1, 2, 3, 4, 5, 6}));
    QCOMPARE(p->CheckedButton(), 0);
    QVERIFY(!p->cmdAdd->isEnabled());
    QVERIFY(!p->cmdRemove->isEnabled());
    QCOMPARE(p->nDomChanges, 0);

    QTest::mouseClick(p->opts.at(1), Qt::LeftButton);
    QCOMPARE(p->Shown(), NumberedTexts(kind, 2));
    QCOMPARE(p->editor->CurrentSet(), qint16(1));
    QCOMPARE(p->nDomChanges, 0);
}

void TestSections::listOpenShowsLastEntry() {
    auto p = page();
    const ListKind& kind = p->m_kind;
    p->Open(CvWith(kind, NumberedEntries(kind, 3)));

    QCOMPARE(p->Shown(), NumberedTexts(kind, 3));
    QCOMPARE(p->VisibleButtons(), (QList<int>{1, 2, 3}));
    QCOMPARE(p->CheckedButton(), 3);
    QCOMPARE(p->editor->CurrentSet(), qint16(2));
    QVERIFY(p->cmdAdd->isEnabled());
    QVERIFY(p->cmdRemove->isEnabled());
    QCOMPARE(p->nDomChanges, 0);
    QVERIFY2(p->cmdAdd->hasFocus(), "after loading, the focus is on Add");
    QCOMPARE(ReadLog(), QString());
}

void TestSections::listEndOfLifeEmptiesBoxes() {
    auto p = page();
    p->TypeEntry(QStringLiteral("kept"));
    p->nDomChanges = 0;
    p->editor.reset();
    QCOMPARE(p->Shown(), p->Empty());
    // Emptying the boxes is no edit: the document keeps what was typed.
    QCOMPARE(p->nDomChanges, 0);
    QCOMPARE(p->Stored(0, 0), QStringLiteral("kept 0"));

    // A new project after an opened one starts from empty boxes too.
    p->Open(CvWith(p->m_kind, NumberedEntries(p->m_kind, 2)));
    QCOMPARE(p->Shown(), NumberedTexts(p->m_kind, 2));
    p->NewProject();
    QCOMPARE(p->Shown(), p->Empty());
    QCOMPARE(p->Entries(), 1);
}

void TestSections::listArrange_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QList<QRect>>("labels");
    QTest::addColumn<QList<QRect>>("boxes");
    QTest::newRow("Edu: comments box 725 tall")
        << "Edu"
        << QList<QRect>{PixelsOf(200, 2500, 90, 175), PixelsOf(200, 2500, 90, 925),
                        PixelsOf(200, 2500, 90, 1675), PixelsOf(200, 2500, 90, 2425)}
        << QList<QRect>{PixelsOf(325, 5900, 90, 425), PixelsOf(325, 5900, 90, 1175),
                        PixelsOf(325, 5900, 90, 1925), PixelsOf(725, 5900, 90, 2675)};
    QTest::newRow("Emp: duties 1075 tall push the comments down")
        << "Emp"
        << QList<QRect>{PixelsOf(200, 2500, 90, 175), PixelsOf(200, 2500, 90, 925),
                        PixelsOf(200, 2500, 90, 1675), PixelsOf(200, 2500, 90, 2425),
                        PixelsOf(200, 2500, 90, 3925)}
        << QList<QRect>{PixelsOf(325, 5900, 90, 425), PixelsOf(325, 5900, 90, 1175),
                        PixelsOf(325, 5900, 90, 1925), PixelsOf(1075, 5900, 90, 2675),
                        PixelsOf(725, 5900, 90, 4175)};
    QTest::newRow("Skill: one row") << "Skill" << QList<QRect>{PixelsOf(200, 2500, 90, 175)}
                                    << QList<QRect>{PixelsOf(325, 5900, 90, 425)};
    QTest::newRow("Int: one row") << "Int" << QList<QRect>{PixelsOf(200, 2500, 90, 175)}
                                  << QList<QRect>{PixelsOf(325, 5900, 90, 425)};
    QList<QRect> refLabels;
    QList<QRect> refBoxes;
    for (int top : {175, 925, 1675, 2425, 3175, 3925, 4675, 5425, 6175})
        refLabels << PixelsOf(200, 2500, 90, top);
    for (int top : {425, 1175, 1925, 2675, 3425, 4175, 4925, 5675})
        refBoxes << PixelsOf(325, 5900, 90, top);
    refBoxes << PixelsOf(725, 5900, 90, 6425);
    QTest::newRow("Ref: nine rows, comments 725 tall") << "Ref" << refLabels << refBoxes;
}

void TestSections::listArrange() {
    QFETCH(QString, kind);
    QFETCH(QList<QRect>, labels);
    QFETCH(QList<QRect>, boxes);
    ListPage p(KindNamed(kind), false);
    QCOMPARE(p.labels.size(), labels.size());
    for (int i = 0; i < labels.size(); ++i)
        QCOMPARE(p.labels.at(i)->geometry(), labels.at(i));
    for (int i = 0; i < boxes.size(); ++i)
        QCOMPARE(p.boxes.at(i)->widget()->geometry(), boxes.at(i));
}

void TestSections::listWithoutSelectionHandlerStillShowsLast() {
    // A page whose option buttons are wired to clicks only: selecting a button from code
    // reaches no handler, so the editor loads the entry itself, and quietly.
    ListPage p(KindNamed(QStringLiteral("Edu")), false);
    for (QRadioButton* opt : p.opts)
        QObject::disconnect(opt, &QRadioButton::toggled, &p, nullptr);
    p.TypeEntry(QStringLiteral("first"));
    p.editor->AddSet();
    QCOMPARE(p.editor->CurrentSet(), qint16(1));
    QCOMPARE(p.Shown(), p.Empty());
    p.TypeEntry(QStringLiteral("second"));
    p.nDomChanges = 0;
    p.editor->RemoveSet();
    QCOMPARE(p.Entries(), 1);
    QCOMPARE(p.editor->CurrentSet(), qint16(0));
    QCOMPARE(p.Shown(), p.Expected(QStringLiteral("first")));
    QCOMPARE(p.Stored(0, 0), QStringLiteral("first 0"));
    QCOMPARE(p.nDomChanges, 1); // the removal only
}

void TestSections::employmentCountsEmployerForButtons_data() {
    QTest::addColumn<QList<QStringList>>("entries");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QList<int>>("buttons");
    QTest::addColumn<bool>("removeOn");
    const QString none; // a missing field
    // Tags: position, employer, dates, duties, comments.
    QTest::newRow("second entry lacks employer: one button, the first entry shown")
        << QList<QStringList>{{"P1", "E1", "D1", "R1", "C1"}, {"P2", none, "D2", "R2", "C2"}}
        << QStringList{"P1", "E1", "D1", "R1", "C1"} << QList<int>{1} << false;
    QTest::newRow("no entry has an employer: no buttons, the last entry still shown")
        << QList<QStringList>{{"P1", none, "D1", "R1", "C1"}, {"P2", none, "D2", "R2", "C2"}}
        << QStringList{"P2", "", "D2", "R2", "C2"} << QList<int>{} << false;
    QTest::newRow("three entries, all with employer")
        << QList<QStringList>{{"P1", "E1", "", "", ""},
                              {"P2", "E2", "", "", ""},
                              {"P3", "E3", "", "", ""}}
        << QStringList{"P3", "E3", "", "", ""} << QList<int>{1, 2, 3} << true;
}

void TestSections::employmentCountsEmployerForButtons() {
    QFETCH(QList<QStringList>, entries);
    QFETCH(QStringList, shown);
    QFETCH(QList<int>, buttons);
    QFETCH(bool, removeOn);
    const ListKind& kind = KindNamed(QStringLiteral("Emp"));
    ListPage p(kind, true);
    p.Open(CvWith(kind, entries));
    QCOMPARE(p.Shown(), shown);
    QCOMPARE(p.VisibleButtons(), buttons);
    QVERIFY(p.cmdAdd->isEnabled());
    QCOMPARE(p.cmdRemove->isEnabled(), removeOn);
    QCOMPARE(p.nDomChanges, 0);
}

void TestSections::listFailureIsLoggedUnderClassName() {
    // An editor handed no document fails quietly: a log line naming the class and procedure.
    QLineEdit box;
    CTextBox* adapter = CTextBox::Wrap(&box);
    QLabel label;
    QPushButton add;
    QPushButton remove;
    QList<QRadioButton*> opts;
    QWidget holder;
    for (int i = 0; i < 6; ++i)
        opts << new QRadioButton(&holder);
    CFormRefs refs;
    refs.cmdAdd = &add;
    refs.cmdRemove = &remove;
    refs.optSet = opts;
    refs.txtSingle = adapter;
    refs.lblSingle = &label;
    CSkillCtrls skills;
    skills.Init(refs);
    skills.TxtChange(QStringLiteral("x"), QString());
    const QString log = ReadLog();
    QVERIFY2(log.contains(QStringLiteral("Module:CSkillCtrls, Procedure:AddSet, Line:")),
             qPrintable(log));
    QVERIFY(log.contains(QStringLiteral("Module:CSkillCtrls, Procedure:TxtChange, Line:")));
    QVERIFY(log.contains(QStringLiteral("Object variable or With block variable not set")));
    QCOMPARE(m_prompt->texts(), QStringList());
}

namespace {
// The contact-details controls as the window holds them: indices 0 to 5 on one panel,
// 6 to 9 on another.
struct PersonalPage {
    PersonalPage() {
        const CVSections::Section& section = CVSections::Of(CVSections::Personal);
        QStringList tags;
        for (const CVSections::Field& field : section.fields)
            tags << field.sTag;
        for (int i = 0; i < tags.size(); ++i) {
            QWidget* panel = i < section.nSecondPanelFrom ? &tab0 : &tab1;
            auto* label = new QLabel(panel);
            labels << label;
            auto* edit = new QLineEdit(panel);
            edit->resize(333, 20);
            CTextBox* box = CTextBox::Wrap(edit);
            box->setTag(tags.at(i));
            QObject::connect(box, &CTextBox::changed, &tab0, [this, box] {
                if (!bLoading && editor)
                    editor->TxtChange(box->text(), box->tag());
            });
            boxes << box;
        }
        QObject::connect(&dom, &CCVDOM::OnDOMChange, &tab0, [this] { ++nDomChanges; });
        NewProject();
    }
    void NewProject() {
        dom.LoadTheXML(CCVDOM::EmptyTemplate());
        CFormRefs refs;
        refs.frmForm = &tab0;
        refs.txtSet = boxes;
        refs.lblSet = labels;
        refs.oCVDOM = &dom;
        editor.reset();
        editor = NewSectionEditor(CVSections::Personal);
        editor->Init(refs);
        nDomChanges = 0;
    }
    void Open(const QString& sPersonal) {
        NewProject();
        QString xml = CCVDOM::EmptyTemplate();
        xml.replace(QStringLiteral("<personal/>"), sPersonal);
        dom.LoadTheXML(xml);
        bLoading = true;
        editor->LoadFromSaved();
        bLoading = false;
        nDomChanges = 0;
    }
    QStringList Shown() const {
        QStringList texts;
        for (const CTextBox* box : boxes)
            texts << box->text();
        return texts;
    }

    QWidget tab0;
    QWidget tab1;
    QList<CTextBox*> boxes;
    QList<QLabel*> labels;
    CCVDOM dom;
    std::unique_ptr<SectionEditor> editor;
    bool bLoading = false;
    int nDomChanges = 0;
};
} // namespace

void TestSections::personalNewProject() {
    PersonalPage p;
    QCOMPARE(p.Shown(), QStringList(10, QString()));
    for (const QString& field : CPersonalCtrls::FieldNames())
        QCOMPARE(p.dom.GetNumberSets(field), 1);
    QCOMPARE(p.dom.m_oDomDoc.documentElement()
                 .selectSingleNode(QStringLiteral("personal"))
                 .childElements()
                 .size(),
             10);
    // Every box reaches its own field.
    for (int i = 0; i < p.boxes.size(); ++i)
        QTest::keyClicks(p.boxes.at(i)->widget(), p.boxes.at(i)->tag().toUpper());
    for (const CTextBox* box : p.boxes)
        QCOMPARE(p.dom.GetNodeText(QStringLiteral("personal"), 0, box->tag()),
                 box->tag().toUpper());
    QCOMPARE(m_prompt->texts(), QStringList());
}

void TestSections::personalOpenLoadsByTag() {
    PersonalPage p;
    // Fields in another order than created: read by name, so the order does not matter.
    p.Open(QStringLiteral("<personal><email>e@x</email><mobile>07</mobile><name>Ann</name>"
                          "<dob>1 May</dob><address1>a1</address1><address2>a2</address2>"
                          "<address3>a3</address3><address4>a4</address4><homephone>h</homephone>"
                          "<workphone>w</workphone></personal>"));
    QCOMPARE(p.Shown(),
             (QStringList{"Ann", "1 May", "a1", "a2", "a3", "a4", "h", "w", "07", "e@x"}));
    QCOMPARE(p.nDomChanges, 0);
    QTest::keyClicks(p.boxes.at(0)->widget(), QStringLiteral("e"));
    QCOMPARE(p.dom.GetNodeText(QStringLiteral("personal"), 0, QStringLiteral("name")),
             QStringLiteral("Anne"));
    QCOMPARE(p.nDomChanges, 1);
}

void TestSections::personalOpenLackingMobile() {
    PersonalPage p;
    p.boxes.at(8)->setText(QStringLiteral("stale"));
    p.Open(QStringLiteral("<personal><name>Ann</name><email>e@x</email></personal>"));
    QCOMPARE(p.boxes.at(8)->text(), QString());
    QCOMPARE(p.boxes.at(9)->text(), QStringLiteral("e@x"));
    const QString before = p.dom.m_oDomDoc.xml();
    m_prompt->queueAnswer(Prompt::OK);
    QTest::keyClicks(p.boxes.at(8)->widget(), QStringLiteral("7"));
    QCOMPARE(m_prompt->texts(), QStringList{kWriteMessage});
    QCOMPARE(p.dom.m_oDomDoc.xml(), before);
}

void TestSections::personalArrange() {
    PersonalPage p;
    for (int i = 0; i < 10; ++i) {
        const int row = i < 6 ? i : i - 6; // each tab's group starts at the top of its panel
        QCOMPARE(p.labels.at(i)->geometry(), PixelsOf(200, 2500, 90, 175 + 750 * row));
        // The boxes keep their designed width.
        QCOMPARE(p.boxes.at(i)->widget()->geometry(),
                 QRect(Twips::ToPixelsX(90), Twips::ToPixelsY(425 + 750 * row), 333,
                       Twips::ToPixelsY(325)));
    }
}

void TestSections::personalEndOfLifeEmptiesBoxes() {
    PersonalPage p;
    p.Open(QStringLiteral("<personal><name>Ann</name><mobile>07</mobile></personal>"));
    QCOMPARE(p.boxes.at(0)->text(), QStringLiteral("Ann"));
    p.editor.reset();
    QCOMPARE(p.Shown(), QStringList(10, QString()));
    QCOMPARE(p.nDomChanges, 0);
    QCOMPARE(p.dom.GetNodeText(QStringLiteral("personal"), 0, QStringLiteral("name")),
             QStringLiteral("Ann"));
}

void TestSections::singleText_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("tall");
    QTest::addColumn<QRect>("labelRect");
    QTest::addColumn<QRect>("boxRect");
    QTest::newRow("objective: tall box")
        << "objective" << true << PixelsOf(200, 2500, 90, 175) << PixelsOf(725, 5900, 90, 425);
    QTest::newRow("reference message: wide label")
        << "references" << false << PixelsOf(200, 5500, 90, 175) << PixelsOf(325, 5900, 90, 425);
}

void TestSections::singleText() {
    QFETCH(QString, field);
    QFETCH(bool, tall);
    QFETCH(QRect, labelRect);
    QFETCH(QRect, boxRect);

    QWidget page;
    QLabel label(&page);
    QWidget* widget = tall ? static_cast<QWidget*>(new QPlainTextEdit(&page))
                           : static_cast<QWidget*>(new QLineEdit(&page));
    CTextBox* box = CTextBox::Wrap(widget);
    box->setTag(field);
    CCVDOM dom;
    int nDomChanges = 0;
    QObject::connect(&dom, &CCVDOM::OnDOMChange, &page, [&] { ++nDomChanges; });
    bool bLoadingGUI = false;
    std::unique_ptr<CSingleTextCtrls> editor;
    QObject::connect(box, &CTextBox::changed, &page, [&] {
        if (!bLoadingGUI && editor)
            editor->TxtChange(box->text(), box->tag());
    });
    const CVSections::Id id =
        field == QLatin1String("objective") ? CVSections::Objective : CVSections::References;
    const auto newProject = [&] {
        dom.LoadTheXML(CCVDOM::EmptyTemplate());
        CFormRefs refs;
        refs.frmForm = &page;
        refs.txtSingle = box;
        refs.lblSingle = &label;
        refs.oCVDOM = &dom;
        editor.reset();
        editor = WindowEditor<CSingleTextCtrls>(id);
        editor->Init(refs);
    };

    // A new project: laid out, nothing added to the document, an empty box.
    const QString sTemplateXml = [&] {
        dom.LoadTheXML(CCVDOM::EmptyTemplate());
        return dom.m_oDomDoc.xml();
    }();
    nDomChanges = 0;
    newProject();
    QCOMPARE(nDomChanges, 0);
    QCOMPARE(dom.m_oDomDoc.xml(), sTemplateXml);
    QCOMPARE(label.geometry(), labelRect);
    QCOMPARE(widget->geometry(), boxRect);
    QCOMPARE(box->text(), QString());

    // An opened file whose element holds text shows it.
    QString xml = CCVDOM::EmptyTemplate();
    xml.replace(QStringLiteral("<%1/>").arg(field),
                QStringLiteral("<%1>Held &amp; kept</%1>").arg(field));
    dom.LoadTheXML(xml);
    bLoadingGUI = true;
    editor->LoadFromSaved();
    bLoadingGUI = false;
    QCOMPARE(box->text(), QStringLiteral("Held & kept"));
    QCOMPARE(nDomChanges, 0);

    // Every keystroke replaces the element's text by the box's whole text.
    box->setSelStart(int(box->text().length()));
    QTest::keyClicks(widget, QStringLiteral("!?"));
    QCOMPARE(dom.GetNodeText(QStringLiteral("cv"), 0, field), QStringLiteral("Held & kept!?"));
    QCOMPARE(nDomChanges, 2);

    // LoadTextBox refills the box the same way.
    dom.SetNodeText(QStringLiteral("other"), QStringLiteral("cv"), 0, field);
    bLoadingGUI = true;
    editor->LoadTextBox();
    bLoadingGUI = false;
    QCOMPARE(box->text(), QStringLiteral("other"));

    // The end of life empties the box and writes nothing.
    nDomChanges = 0;
    editor.reset();
    QCOMPARE(box->text(), QString());
    QCOMPARE(nDomChanges, 0);
    QCOMPARE(dom.GetNodeText(QStringLiteral("cv"), 0, field), QStringLiteral("other"));
    QCOMPARE(m_prompt->texts(), QStringList());
}

void TestSections::textBoxAdapter_data() {
    QTest::addColumn<bool>("tall");
    QTest::newRow("one-line box") << false;
    QTest::newRow("tall box") << true;
}

void TestSections::textBoxAdapter() {
    QFETCH(bool, tall);
    QWidget page;
    QWidget* widget = tall ? static_cast<QWidget*>(new QPlainTextEdit(&page))
                           : static_cast<QWidget*>(new QLineEdit(&page));
    CTextBox* box = CTextBox::Wrap(widget);
    QVERIFY(box);
    QCOMPARE(CTextBox::Wrap(widget), box); // one adapter per box
    QCOMPARE(box->isMultiLine(), tall);
    QVERIFY(!CTextBox::Wrap(new QLabel(&page)));

    box->setTag(QStringLiteral("comments"));
    QCOMPARE(widget->property("tag").toString(), QStringLiteral("comments"));

    int nChanges = 0;
    QObject::connect(box, &CTextBox::changed, &page, [&] { ++nChanges; });
    box->setText(QStringLiteral("hello world"));
    QCOMPARE(box->text(), QStringLiteral("hello world"));
    QVERIFY(nChanges >= 1);

    box->setSelStart(6);
    box->setSelLength(5);
    QCOMPARE(box->selStart(), 6);
    QCOMPARE(box->selLength(), 5);
    QCOMPARE(box->selText(), QStringLiteral("world"));
    box->selectAll();
    QCOMPARE(box->selStart(), 0);
    QCOMPARE(box->selLength(), 11);

    // Enter typed into a box that discards it inserts nothing.
    box->setEnterDiscarded(true);
    box->setSelStart(5);
    QTest::keyClick(widget, Qt::Key_Return);
    QTest::keyClick(widget, Qt::Key_Enter);
    QCOMPARE(box->text(), QStringLiteral("hello world"));
    if (tall) {
        box->setEnterDiscarded(false);
        QTest::keyClick(widget, Qt::Key_Return);
        QCOMPARE(box->text(), QStringLiteral("hello\n world"));
    }

    box->setHeightTwips(725);
    box->setWidthTwips(5900);
    box->setLeftTwips(90);
    box->setTopTwips(425);
    QCOMPARE(widget->geometry(), PixelsOf(725, 5900, 90, 425));
    QCOMPARE(box->topTwips(), Twips::FromPixelsY(Twips::ToPixelsY(425)));
}

QTEST_MAIN(TestSections)
#include "tst_sections.moc"
