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
#include <QPlainTextEdit>
#include <QSyntaxHighlighter>
#include <QTextCursor>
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

QTextCharFormat MisspeltFormat() {
    QTextCharFormat format;
    format.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    format.setUnderlineColor(Qt::red);
    return format;
}

// The tall boxes: each changed block is checked as the document lays it out again.
class PlainHighlighter : public QSyntaxHighlighter {
public:
    // Lives as long as the underline that owns it, so the flag it reads is always there.
    PlainHighlighter(QObject* owner, SpellChecker* checker, const bool& bActive)
        : QSyntaxHighlighter(owner), m_checker(checker), m_bActive(bActive) {}

protected:
    void highlightBlock(const QString& sText) override {
        if (!m_bActive || !m_checker)
            return;
        static const QTextCharFormat format = MisspeltFormat();
        for (const SpellChecker::Word& word : m_checker->Misspelt(sText))
            setFormat(word.nStart, word.nLength, format);
    }

private:
    SpellChecker* m_checker;
    const bool& m_bActive;
};
} // namespace

SpellUnderline::SpellUnderline(CTextBox* box, SpellChecker* checker)
    : QObject(box->widget()), m_box(box), m_checker(checker) {
    setObjectName(QStringLiteral("spelling"));
    QWidget* widget = box->widget();
    m_pLine = qobject_cast<QLineEdit*>(widget);
    m_pPlain = qobject_cast<QPlainTextEdit*>(widget);
    if (m_pPlain) {
        m_highlighter = new PlainHighlighter(this, checker, m_bActive);
        m_highlighter->setDocument(m_pPlain->document());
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
    if (m_highlighter)
        m_highlighter->rehighlight();
    else if (m_lineTimer)
        m_lineTimer->start();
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
