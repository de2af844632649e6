// The main window on the desktop, on real widgets: project files dropped onto the window or a
// box, and the window's place and size kept from one run to the next.
#include "document/CVSections.h"
#include "platform/Settings.h"
#include "platform/gui/MinMax.h"
#include "shell/frmMain.h"
#include "tests/common/MainWindowDriver.h"
#include "tests/common/MainWindowFixture.h"
#include "tests/common/TestFiles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <memory>

using Drive::BoxText;
using Drive::Child;

namespace {
const QString kSaveQuestion = QStringLiteral("Save changes to the CV project?");

// A file manager's drag of these files: text/uri-list, and the paths as text as some send them.
std::unique_ptr<QMimeData> FileDrag(const QStringList& paths) {
    auto mime = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString& sPath : paths)
        urls << QUrl::fromLocalFile(sPath);
    mime->setUrls(urls);
    mime->setText(paths.join(QLatin1Char('\n')));
    return mime;
}

// Drags mime onto target and drops it there, as the window system delivers it; true when the
// target took the drop.
bool DragAndDrop(QWidget* target, const QMimeData* mime) {
    const QPoint point = target->rect().center();
    QDragEnterEvent enter(point, Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(point), Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

// A label's caption as it shows: "&&" is one ampersand, a single "&" marks the access key.
QString Shown(const QString& sCaption) {
    QString sShown;
    for (int i = 0; i < sCaption.size(); ++i) {
        if (sCaption.at(i) == QLatin1Char('&') && i + 1 < sCaption.size())
            ++i;
        sShown += sCaption.at(i);
    }
    return sShown;
}

QString Where(const QWidget* widget) {
    return QStringLiteral("%1 at %2,%3 %4x%5")
        .arg(widget->objectName())
        .arg(widget->x())
        .arg(widget->y())
        .arg(widget->width())
        .arg(widget->height());
}

// No two of the widgets overlap, and each stands inside the area.
void CheckPlaces(const QList<QWidget*>& widgets, const QRect& area) {
    for (int i = 0; i < widgets.size(); ++i) {
        QVERIFY2(area.contains(widgets[i]->geometry()), qPrintable(Where(widgets[i])));
        for (int j = i + 1; j < widgets.size(); ++j)
            QVERIFY2(!widgets[i]->geometry().intersects(widgets[j]->geometry()),
                     qPrintable(Where(widgets[i]) + QStringLiteral(" / ") + Where(widgets[j])));
    }
}

// The label shows its whole caption in the application's font.
void CheckLabel(const QLabel* label, int nPoints) {
    QCOMPARE(label->font().pointSize(), nPoints);
    const QFontMetrics metrics = label->fontMetrics();
    QVERIFY2(metrics.horizontalAdvance(Shown(label->text())) <= label->width(),
             qPrintable(Where(label)));
    QVERIFY2(metrics.height() <= label->height(), qPrintable(Where(label)));
}

// The box holds at least one line of the application's font.
void CheckBox(const QWidget* box, int nPoints) {
    QCOMPARE(box->font().pointSize(), nPoints);
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(box))
        QVERIFY2(box->fontMetrics().height() + 2 * plain->frameWidth() <= box->height(),
                 qPrintable(Where(box)));
    else
        QVERIFY2(box->minimumSizeHint().height() <= box->height(), qPrintable(Where(box)));
}

// The list is as tall as its face needs, and its longest entry fits the field it shows it in
// (the language list shows its entries' codes).
void CheckList(const QComboBox* list) {
    QVERIFY2(list->minimumSizeHint().height() <= list->height(), qPrintable(Where(list)));
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, list);
    int nWidest = 0;
    for (int i = 0; i < list->count(); ++i)
        nWidest = std::max(nWidest, list->fontMetrics().horizontalAdvance(
                                        list->objectName() == QLatin1String("cmbLanguages")
                                            ? list->itemData(i).toString().toUpper()
                                            : list->itemText(i)));
    QVERIFY2(
        nWidest <= field.width(),
        qPrintable(Where(list) + QStringLiteral(": %1 for %2").arg(field.width()).arg(nWidest)));
}
} // namespace

class tst_Desktop : public QObject, private MainWindowFixture {
    Q_OBJECT

private:
    void NewWindow() {
        m_window = std::make_unique<frmMain>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    // The widget a drop onto "target" lands on.
    QWidget* DropTarget(const QString& sTarget) const;
    QString Project(const QString& sFileName, const QString& sName) const {
        const QString sPath = m_home->path() + QLatin1Char('/') + sFileName;
        return Drive::WriteProject(sPath, sName) ? sPath : QString();
    }

private slots:
    void init() {
        initFixture(Word::TestedAbsent);
        NewWindow();
    }
    void cleanup() { cleanupFixture(); }

    void droppedProjectOpens_data();
    void droppedProjectOpens();
    void dropAsksTheSaveQuestionFirst_data();
    void dropAsksTheSaveQuestionFirst();
    void droppedTextStillGoesIntoTheBox();
    void droppedFileOfAnotherKindIsRefusedAsOpenDoes();
    void placeIsKeptForTheNextRun();
    void keptPlaceStaysWithinTheBounds_data();
    void keptPlaceStaysWithinTheBounds();
    void tabCaptionsFitTheirText_data();
    void tabCaptionsFitTheirText();
    void pagesTakeTheApplicationFont_data();
    void pagesTakeTheApplicationFont();
};

QWidget* tst_Desktop::DropTarget(const QString& sTarget) const {
    if (sTarget == QLatin1String("window"))
        return m_window.get();
    if (sTarget == QLatin1String("tab strip"))
        return Child<QWidget>(m_window.get(), "sstEditPages");
    QWidget* box = Child<QWidget>(m_window.get(), sTarget);
    if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
        return plain->viewport();
    return box;
}

void tst_Desktop::droppedProjectOpens_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("files");
    QTest::newRow("onto the window") << "window" << 1;
    QTest::newRow("onto the tab strip") << "tab strip" << 1;
    QTest::newRow("onto the name box: opened, not typed in") << "txtPersonal_0" << 1;
    QTest::newRow("onto the objective box") << "txtObj" << 1;
    QTest::newRow("two files: the first opens") << "window" << 2;
}

void tst_Desktop::droppedProjectOpens() {
    QFETCH(QString, target);
    QFETCH(int, files);
    QStringList paths{Project(QStringLiteral("anna.cvp"), QStringLiteral("Anna Example"))};
    if (files > 1)
        paths << Project(QStringLiteral("bob.cvp"), QStringLiteral("Bob Example"));
    const std::unique_ptr<QMimeData> mime = FileDrag(paths);
    QWidget* pTarget = DropTarget(target);
    QVERIFY(pTarget);
    if (target == QLatin1String("txtObj"))
        Child<QTabWidget>(m_window.get(), "sstEditPages")->setCurrentIndex(2);
    QVERIFY(DragAndDrop(pTarget, mime.get()));
    QTRY_COMPARE(m_window->ProjectPath(), paths.first());
    QCOMPARE(BoxText(m_window.get(), "txtPersonal_0"), QStringLiteral("Anna Example"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("anna.cvp  - Quillo CV Resume"));
    QVERIFY(!m_window->IsChanged());
    QCOMPARE(m_prompt->texts(), QStringList());
}

void tst_Desktop::dropAsksTheSaveQuestionFirst_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("opened");
    QTest::newRow("No: opened, the changes dropped") << 7 << true;
    QTest::newRow("Cancel: the project stays") << 2 << false;
}

void tst_Desktop::dropAsksTheSaveQuestionFirst() {
    QFETCH(int, answer);
    QFETCH(bool, opened);
    Drive::TypeInto(m_window.get(), QStringLiteral("txtPersonal_0"), QStringLiteral("Changed"));
    QVERIFY(m_window->IsChanged());
    const QString sPath = Project(QStringLiteral("anna.cvp"), QStringLiteral("Anna Example"));
    m_prompt->queueAnswer(answer);
    const std::unique_ptr<QMimeData> mime = FileDrag({sPath});
    QVERIFY(DragAndDrop(m_window.get(), mime.get()));
    QTRY_COMPARE(m_prompt->texts(), QStringList{kSaveQuestion});
    QCOMPARE(BoxText(m_window.get(), "txtPersonal_0"),
             opened ? QStringLiteral("Anna Example") : QStringLiteral("Changed"));
    QCOMPARE(m_window->ProjectPath(), opened ? sPath : QString());
}

void tst_Desktop::droppedTextStillGoesIntoTheBox() {
    QMimeData mime;
    mime.setText(QStringLiteral("typed by a drop"));
    QWidget* box = DropTarget(QStringLiteral("txtPersonal_0"));
    QVERIFY(DragAndDrop(box, &mime));
    QCOMPARE(BoxText(m_window.get(), "txtPersonal_0"), QStringLiteral("typed by a drop"));
    QVERIFY(m_window->IsChanged());
    // The window itself takes no text.
    QVERIFY(!DragAndDrop(m_window.get(), &mime));
}

void tst_Desktop::droppedFileOfAnotherKindIsRefusedAsOpenDoes() {
    const QString sPath = m_home->path() + QStringLiteral("/notes.txt");
    QVERIFY(WriteAll(sPath, "not a CV"));
    m_prompt->queueAnswer(1);
    const std::unique_ptr<QMimeData> mime = FileDrag({sPath});
    QVERIFY(DragAndDrop(m_window.get(), mime.get()));
    QTRY_COMPARE(m_prompt->texts(),
                 QStringList{QStringLiteral("Please select a CV Project (*.cvp) file")});
    QCOMPARE(m_window->ProjectPath(), QString());
}

void tst_Desktop::placeIsKeptForTheNextRun() {
    const QSize size = MinMax::MinTrackSize() + QSize(30, 20);
    const QPoint place(120, 90);
    m_window->resize(size);
    m_window->move(place);
    QTRY_COMPARE(m_window->pos(), place);
    QVERIFY(m_window->close());
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, SettingsAppName());
    QCOMPARE(settings.value(QStringLiteral("Window/Left")).toString(), QStringLiteral("120"));
    QCOMPARE(settings.value(QStringLiteral("Window/Top")).toString(), QStringLiteral("90"));
    QCOMPARE(settings.value(QStringLiteral("Window/Width")).toInt(), size.width());
    QCOMPARE(settings.value(QStringLiteral("Window/Height")).toInt(), size.height());

    NewWindow();
    QCOMPARE(m_window->pos(), place);
    QCOMPARE(m_window->size(), size);
}

void tst_Desktop::keptPlaceStaysWithinTheBounds_data() {
    QTest::addColumn<QRect>("stored");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<QSize>("size");
    const QSize smallest = MinMax::MinTrackSize();
    QTest::newRow("too small: the smallest size") << QRect(40, 30, 100, 80) << true << smallest;
    // The bounds hold the frame too: the window gets as large as they let it.
    QTest::newRow("too large: the largest size") << QRect(40, 30, 5000, 4000) << true << QSize();
    QTest::newRow("on no screen: the place is not taken")
        << QRect(-30000, -30000, smallest.width(), smallest.height()) << false << smallest;
}

void tst_Desktop::keptPlaceStaysWithinTheBounds() {
    QFETCH(QRect, stored);
    QFETCH(bool, moved);
    QFETCH(QSize, size);
    m_window.reset();
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, SettingsAppName());
    settings.setValue(QStringLiteral("Window/Left"), QString::number(stored.x()));
    settings.setValue(QStringLiteral("Window/Top"), QString::number(stored.y()));
    settings.setValue(QStringLiteral("Window/Width"), QString::number(stored.width()));
    settings.setValue(QStringLiteral("Window/Height"), QString::number(stored.height()));
    settings.sync();
    NewWindow();
    if (size.isValid()) {
        QCOMPARE(m_window->size(), size);
    } else {
        QCOMPARE(m_window->size(), m_window->maximumSize());
        QVERIFY(m_window->frameGeometry().width() <= MinMax::MaxTrackSize().width());
    }
    QCOMPARE(m_window->pos() == stored.topLeft(), moved);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(screen.intersects(m_window->frameGeometry()));
}

void tst_Desktop::tabCaptionsFitTheirText_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("points");
    for (const char* sStyle : {"Fusion", "Windows"})
        for (int nPoints : {8, 10, 13}) {
            // The row's name is built as a string: GCC 12 at -O3 takes the loop's names for null.
            const QByteArray row = QByteArray(sStyle) + ", " + QByteArray::number(nPoints) + " pt";
            QTest::newRow(row.constData()) << QString::fromLatin1(sStyle) << nPoints;
        }
}

// Each tab's caption fits the rectangle the style itself draws it in, whatever the style and
// the font size.
void tst_Desktop::tabCaptionsFitTheirText() {
    QFETCH(QString, style);
    QFETCH(int, points);
    m_window.reset();
    const QString sBefore = QApplication::style()->name();
    QApplication::setStyle(style);
    NewWindow();
    auto* tabs = Child<QTabWidget>(m_window.get(), "sstEditPages");
    QVERIFY(tabs);
    QFont font = tabs->font();
    font.setPointSize(points);
    tabs->setFont(font);
    QTabBar* bar = tabs->tabBar();
    QVERIFY(QTest::qWaitFor([&] { return bar->tabRect(0).width() > 0; }));
    for (int i = 0; i < bar->count(); ++i) {
        QStyleOptionTab option;
        option.initFrom(bar);
        option.shape = bar->shape();
        option.text = bar->tabText(i);
        option.rect = bar->tabRect(i);
        option.position =
            i == 0 ? QStyleOptionTab::Beginning
                   : (i == bar->count() - 1 ? QStyleOptionTab::End : QStyleOptionTab::Middle);
        const QRect text = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar);
        const int nNeeded = bar->fontMetrics().horizontalAdvance(option.text);
        QVERIFY2(text.width() >= nNeeded, qPrintable(QStringLiteral("%1: %2 pixels for %3")
                                                         .arg(option.text)
                                                         .arg(text.width())
                                                         .arg(nNeeded)));
        // Drawn as the bar draws it: the caption is not elided.
        QCOMPARE(bar->elideMode() == Qt::ElideNone ||
                     bar->fontMetrics().elidedText(option.text, bar->elideMode(), text.width()) ==
                         option.text,
                 true);
    }
    m_window.reset();
    QApplication::setStyle(sBefore);
}

void tst_Desktop::pagesTakeTheApplicationFont_data() {
    QTest::addColumn<int>("points");
    for (int nPoints : {8, 10, 13}) {
        const QByteArray row = "Fusion, " + QByteArray::number(nPoints) + " pt";
        QTest::newRow(row.constData()) << nPoints;
    }
}

// Under the Fusion style and a theme's font size the section pages take the application's font
// and grow to hold it: each label shows its whole caption, each box at least a line, nothing
// overlaps and everything stands inside its panel; the toolbar's lists are not squeezed.
void tst_Desktop::pagesTakeTheApplicationFont() {
    QFETCH(int, points);
    m_window.reset();
    const QString sBefore = QApplication::style()->name();
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), points));
    NewWindow();
    for (const CVSections::Section& section : CVSections::All()) {
        for (int k = 0; k < section.panels.size(); ++k) {
            const QString sSuffix =
                section.panels.size() == 1 ? QString() : QStringLiteral("_%1").arg(k);
            auto* outer = Child<QWidget>(m_window.get(),
                                         QStringLiteral("pb%1Outer").arg(section.sStem) + sSuffix);
            auto* inner = Child<QWidget>(m_window.get(),
                                         QStringLiteral("pb%1Inner").arg(section.sStem) + sSuffix);
            QVERIFY(outer && inner);
            QList<QWidget*> controls;
            for (int i = 0; i < section.fields.size(); ++i) {
                const bool bSecond = section.nSecondPanelFrom >= 0 && i >= section.nSecondPanelFrom;
                if (bSecond != (k == 1))
                    continue;
                auto* label = Child<QLabel>(m_window.get(), section.LabelName(i));
                auto* box = Child<QWidget>(m_window.get(), section.BoxName(i));
                QVERIFY(label && box);
                CheckLabel(label, points);
                CheckBox(box, points);
                controls << label << box;
            }
            CheckPlaces(controls, inner->rect());
            // A panel that does not scroll shows all of its controls.
            if (!section.bScrolled)
                for (QWidget* control : controls)
                    QVERIFY2(outer->rect().contains(
                                 QRect(control->mapTo(outer, QPoint(0, 0)), control->size())),
                             qPrintable(Where(control)));
        }
    }
    // Each page's panels and buttons (the referee bar stands over its panel's edge).
    for (QWidget* page :
         m_window->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^fraEdit_\\d$")))) {
        QList<QWidget*> parts;
        for (QWidget* part : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (part->isHidden() || part->objectName() == QLatin1String("vscRef"))
                continue;
            parts << part;
            if (auto* button = qobject_cast<QAbstractButton*>(part))
                QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(Where(button)));
        }
        CheckPlaces(parts, page->rect());
    }
    // The toolbar's row: the style, accent, language and font lists and their captions.
    auto* bar = Child<QToolBar>(m_window.get(), "tlbMain");
    auto* row = Child<QWidget>(m_window.get(), "tlbPlaceholder");
    QVERIFY(bar && row);
    QVERIFY2(bar->rect().contains(row->geometry()), qPrintable(Where(row)));
    for (const char* sList : {"cmbStyles", "cmbAccents", "cmbLanguages", "cmbFonts"}) {
        auto* list = Child<QComboBox>(m_window.get(), sList);
        QVERIFY(list);
        if (!list->isHidden())
            CheckList(list);
    }
    for (const char* sLabel : {"txtStyleLabel", "txtFontLabel"})
        CheckLabel(Child<QLabel>(m_window.get(), sLabel), points);
    m_window.reset();
    QApplication::setStyle(sBefore);
}

QTEST_MAIN(tst_Desktop)
#include "tst_desktop.moc"
