// Spelling in one box.
#include "sections/SpellUnderline.h"

#include "platform/ErrorHandling.h"
#include "platform/Prompt.h"
#include "sections/CTextBox.h"
#include "sections/SpellChecker.h"

#include <QAction>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>

namespace {
// The texts of this file, in the user's language.
struct SpellUnderlineTexts {
    Q_DECLARE_TR_FUNCTIONS(SpellUnderline)
};
} // namespace

namespace {
const char* const kModule = "SpellUnderline";

// The reason as the end of a sentence: no full stop of its own.
QString ReasonText(QString sReason) {
    sReason = sReason.trimmed();
    while (sReason.endsWith(QLatin1Char('.')))
        sReason.chop(1);
    return sReason;
}

} // namespace

// The wavy lines of a tall box, drawn over its text on a layer of their own. (As the box's extra
// selections, each underline redrew its whole paragraph through a clip path at every key: typing
// into a long box with a few misspelt words in view was several times slower.)
class SpellLines : public QWidget {
public:
    explicit SpellLines(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("spellingLines"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }
    // Only the lines that came or went are painted anew.
    void SetLines(const QList<QLine>& lines) {
        for (const QLine& line : std::as_const(m_lines))
            if (!lines.contains(line))
                update(Bounds(line));
        for (const QLine& line : lines)
            if (!m_lines.contains(line))
                update(Bounds(line));
        m_lines = lines;
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        const qreal dRatio = devicePixelRatioF();
        if (m_wave.isNull() || !qFuzzyCompare(m_wave.devicePixelRatio(), dRatio))
            m_wave = Wave(dRatio);
        QPainter painter(this);
        for (const QLine& line : std::as_const(m_lines))
            if (event->rect().intersects(Bounds(line)))
                painter.drawTiledPixmap(
                    QRect(line.x1(), line.y1() - 1, line.x2() - line.x1(), kWaveSize), m_wave);
    }

private:
    static QRect Bounds(const QLine& line) {
        return QRect(line.x1() - 1, line.y1() - 2, line.x2() - line.x1() + 4, 5);
    }
    // One wave of a spelling underline, 4 pixels long, smoothed; the lines are tiled with it.
    static QPixmap Wave(qreal dRatio) {
        QPixmap wave(QSize(kWaveSize, kWaveSize) * dRatio);
        wave.setDevicePixelRatio(dRatio);
        wave.fill(Qt::transparent);
        QPainter painter(&wave);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(Qt::red), 1));
        QPainterPath path(QPointF(0, 2.5));
        path.lineTo(QPointF(2, 0.5));
        path.lineTo(QPointF(4, 2.5));
        painter.drawPath(path);
        return wave;
    }

    static constexpr int kWaveSize = 4;
    QList<QLine> m_lines;
    QPixmap m_wave;
};

namespace {
QTextCharFormat MisspeltFormat() {
    QTextCharFormat format;
    format.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    format.setUnderlineColor(Qt::red);
    return format;
}

// Extends a document position back to the start of the word it falls in (the checker's words
// never span white space, so a stretch cut at white space is checked as the whole text is).
int WordStartBefore(const QTextDocument* document, int nPos) {
    while (nPos > 0 && !document->characterAt(nPos - 1).isSpace())
        --nPos;
    return nPos;
}

int WordEndAfter(const QTextDocument* document, int nPos) {
    const int nEnd = document->characterCount() - 1;
    while (nPos < nEnd && !document->characterAt(nPos).isSpace())
        ++nPos;
    return nPos;
}
} // namespace

SpellUnderline::SpellUnderline(CTextBox* box, SpellChecker* checker)
    : QObject(box->widget()), m_box(box), m_checker(checker) {
    setObjectName(QStringLiteral("spelling"));
    QWidget* widget = box->widget();
    m_pLine = qobject_cast<QLineEdit*>(widget);
    m_pPlain = qobject_cast<QPlainTextEdit*>(widget);
    if (m_pPlain) {
        // The underline is painted over the text, never part of its layout: a key costs the
        // check of the lines in view, however long the box's text.
        m_plainTimer = new QTimer(this);
        m_plainTimer->setSingleShot(true);
        m_plainTimer->setInterval(0);
        connect(m_plainTimer, &QTimer::timeout, this, &SpellUnderline::UnderlineInView);
        // At once after a key, so that the box is painted once for it, with its underlines.
        connect(m_pPlain, &QPlainTextEdit::textChanged, this, &SpellUnderline::UnderlineInView);
        // Scrolled (the box moves its bar without the bar's own signal) or shown anew.
        connect(m_pPlain, &QPlainTextEdit::updateRequest, this, [this](const QRect& rect, int dy) {
            if (dy != 0 || rect.contains(m_pPlain->viewport()->rect()))
                m_plainTimer->start();
        });
        m_pPlain->viewport()->installEventFilter(this);
        // Over the view, not in it: the view scrolls its children with its text.
        m_pLayer = new SpellLines(m_pPlain);
        m_pLayer->setGeometry(m_pPlain->viewport()->geometry());
        m_pLayer->raise();
        m_pLayer->show();
        m_plainTimer->start();
    } else if (m_pLine) {
        m_lineTimer = new QTimer(this);
        m_lineTimer->setSingleShot(true);
        m_lineTimer->setInterval(0);
        connect(m_lineTimer, &QTimer::timeout, this, &SpellUnderline::UnderlineLine);
        connect(m_pLine, &QLineEdit::textChanged, m_lineTimer, qOverload<>(&QTimer::start));
    }
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(widget, &QWidget::customContextMenuRequested, this, &SpellUnderline::ShowMenu);
}

SpellUnderline* SpellUnderline::Of(const QWidget* widget) {
    return widget ? widget->findChild<SpellUnderline*>(QStringLiteral("spelling"),
                                                       Qt::FindDirectChildrenOnly)
                  : nullptr;
}

void SpellUnderline::setActive(bool bActive) {
    if (bActive == m_bActive)
        return;
    m_bActive = bActive;
    Recheck();
}

void SpellUnderline::Recheck() {
    if (m_plainTimer)
        m_plainTimer->start();
    else if (m_lineTimer)
        m_lineTimer->start();
}

bool SpellUnderline::eventFilter(QObject* watched, QEvent* event) {
    // Other lines come into view, and the lines' layer follows the view. The viewport is known
    // by its parent: no call into a box that may be in the middle of its destruction.
    const QEvent::Type type = event->type();
    if ((type == QEvent::Resize || type == QEvent::Move || type == QEvent::Show) && m_pPlain &&
        watched->parent() == m_pPlain) {
        if (m_pLayer)
            m_pLayer->setGeometry(static_cast<QWidget*>(watched)->geometry());
        m_plainTimer->start();
    }
    return QObject::eventFilter(watched, event);
}

void SpellUnderline::UnderlineInView() {
    Guard(kModule, "UnderlineInView", [&] {
        if (!m_pPlain)
            return;
        QList<QPair<int, int>> words;
        if (m_bActive && m_checker && !m_pPlain->document()->isEmpty()) {
            const QTextDocument* document = m_pPlain->document();
            // A line more at either end: the lines cut by the view's edges are taken whole.
            const int nLine = m_pPlain->fontMetrics().lineSpacing();
            const QRect view = m_pPlain->viewport()->rect().adjusted(0, -nLine, 0, nLine);
            const int nFrom =
                WordStartBefore(document, m_pPlain->cursorForPosition(view.topLeft()).position());
            const int nTo =
                WordEndAfter(document, m_pPlain->cursorForPosition(view.bottomRight()).position());
            QTextCursor stretch(m_pPlain->document());
            stretch.setPosition(nFrom);
            stretch.setPosition(nTo, QTextCursor::KeepAnchor);
            // Paragraphs come as U+2029, white space to the checker as the line breaks were.
            for (const SpellChecker::Word& word : m_checker->Misspelt(stretch.selectedText()))
                words.append({nFrom + word.nStart, word.nLength});
        }
        m_words = words;
        QList<QLine> lines;
        for (const QPair<int, int>& word : std::as_const(m_words))
            lines << LinesUnder(word.first, word.first + word.second);
        if (m_pLayer)
            m_pLayer->SetLines(lines);
    });
}

QList<QLine> SpellUnderline::LinesUnder(int nStart, int nEnd) const {
    // One line under each stretch of the word on a line of the box (a word wider than the box
    // breaks over lines), just under the text's baseline.
    QList<QLine> lines;
    const QTextBlock block = m_pPlain->document()->findBlock(nStart);
    const QTextLayout* layout = block.layout();
    if (!layout || layout->lineCount() == 0)
        return lines;
    const int nFrom = nStart - block.position();
    const int nTo = nEnd - block.position();
    for (int i = layout->lineForTextPosition(nFrom).lineNumber(); i >= 0 && i < layout->lineCount();
         ++i) {
        const QTextLine line = layout->lineAt(i);
        const int a = std::max(nFrom, line.textStart());
        const int b = std::min(nTo, line.textStart() + line.textLength());
        if (a >= nTo)
            break;
        if (b <= a)
            continue;
        QTextCursor at(m_pPlain->document());
        at.setPosition(block.position() + a);
        const QRect caret = m_pPlain->cursorRect(at);
        const int x1 = qRound(line.cursorToX(a));
        const int x2 = qRound(line.cursorToX(b));
        const int nLeft = caret.left() + std::min(0, x2 - x1);
        const int y = caret.top() + qRound(line.ascent()) + 2;
        lines << QLine(nLeft, y, nLeft + std::abs(x2 - x1), y);
    }
    return lines;
}

QStringList SpellUnderline::UnderlinedWords() const {
    QStringList words;
    const QString sText = m_box ? m_box->text() : QString();
    for (const QPair<int, int>& word : m_words)
        words << sText.mid(word.first, word.second);
    return words;
}

void SpellUnderline::UnderlineLine() {
    Guard(kModule, "UnderlineLine", [&] {
        if (!m_pLine)
            return;
        // A line box takes formats only as input-method attributes, relative to the cursor.
        QList<QInputMethodEvent::Attribute> attributes;
        if (m_bActive && m_checker) {
            const int nCursor = m_pLine->cursorPosition();
            const QTextCharFormat format = MisspeltFormat();
            for (const SpellChecker::Word& word : m_checker->Misspelt(m_pLine->text()))
                attributes << QInputMethodEvent::Attribute(
                    QInputMethodEvent::TextFormat, word.nStart - nCursor, word.nLength, format);
        }
        QInputMethodEvent event(QString(), attributes);
        QCoreApplication::sendEvent(m_pLine, &event);
    });
}

int SpellUnderline::PositionAt(const QPoint& pos) const {
    if (m_pPlain)
        return m_pPlain->cursorForPosition(m_pPlain->viewport()->mapFrom(m_pPlain, pos)).position();
    return m_pLine ? m_pLine->cursorPositionAt(pos) : 0;
}

QMenu* SpellUnderline::BuildMenu(const QPoint& pos) {
    QMenu* menu = m_pPlain ? m_pPlain->createStandardContextMenu(pos)
                           : (m_pLine ? m_pLine->createStandardContextMenu() : new QMenu);
    if (!m_bActive || !m_checker || !m_box)
        return menu;
    const int nAt = PositionAt(pos);
    const QString sText = m_box->text();
    for (const SpellChecker::Word& word : m_checker->Misspelt(sText)) {
        if (nAt < word.nStart || nAt > word.nStart + word.nLength)
            continue;
        const QString sWord = sText.mid(word.nStart, word.nLength);
        QAction* first = menu->actions().value(0);
        const QStringList suggestions = m_checker->Suggestions(sWord, 5);
        for (const QString& sSuggestion : suggestions) {
            auto* action = new QAction(sSuggestion, menu);
            action->setObjectName(QStringLiteral("spellSuggestion"));
            connect(action, &QAction::triggered, this, [this, word, sSuggestion] {
                ReplaceWord(word.nStart, word.nLength, sSuggestion);
            });
            menu->insertAction(first, action);
        }
        auto* add = new QAction(SpellUnderlineTexts::tr("Add to Dictionary"), menu);
        add->setObjectName(QStringLiteral("spellAdd"));
        connect(add, &QAction::triggered, this, [this, sWord] { AddToDictionary(sWord); });
        auto* ignore = new QAction(SpellUnderlineTexts::tr("Ignore All"), menu);
        ignore->setObjectName(QStringLiteral("spellIgnore"));
        connect(ignore, &QAction::triggered, this, [this, sWord] {
            m_checker->IgnoreAll(sWord);
            emit wordsChanged();
        });
        menu->insertAction(first, add);
        menu->insertAction(first, ignore);
        menu->insertSeparator(first);
        break;
    }
    return menu;
}

void SpellUnderline::AddToDictionary(const QString& sWord) {
    Guard(kModule, "AddToDictionary", [&] {
        const Result outcome = m_checker->AddToDictionary(sWord);
        // Underlined no more either way: the word counts as correct for this run.
        emit wordsChanged();
        if (outcome.ok)
            return;
        Prompt::MsgBox(SpellUnderlineTexts::tr("Unable to add %1 to the dictionary: %2.")
                           .arg(sWord, ReasonText(outcome.reason)),
                       Prompt::OKOnly, Prompt::Exclamation);
        QUILLO_RAISE(QStringLiteral("Cannot write the word list: ") + outcome.reason);
    });
}

void SpellUnderline::ShowMenu(const QPoint& pos) {
    QWidget* widget = m_box ? m_box->widget() : nullptr;
    if (!widget)
        return;
    QMenu* menu = BuildMenu(pos);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(widget->mapToGlobal(pos));
}

void SpellUnderline::ReplaceWord(int nStart, int nLength, const QString& sWith) {
    if (m_pPlain) {
        QTextCursor cursor = m_pPlain->textCursor();
        cursor.setPosition(nStart);
        cursor.setPosition(nStart + nLength, QTextCursor::KeepAnchor);
        cursor.insertText(sWith);
        m_pPlain->setTextCursor(cursor);
    } else if (m_pLine) {
        m_pLine->setSelection(nStart, nLength);
        m_pLine->insert(sWith);
    }
}
