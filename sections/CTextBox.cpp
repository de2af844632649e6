// The text-box adapter over QLineEdit and QPlainTextEdit.
#include "sections/CTextBox.h"

#include "platform/gui/Twips.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace {
const char* const kTagProperty = "tag";
}

CTextBox::CTextBox(QLineEdit* box) : QObject(box), m_pWidget(box), m_pLine(box) {
    connect(box, &QLineEdit::textChanged, this, &CTextBox::changed);
    box->installEventFilter(this);
}

CTextBox::CTextBox(QPlainTextEdit* box) : QObject(box), m_pWidget(box), m_pPlain(box) {
    // Tab moves on to the next control, as in every other box of the page.
    box->setTabChangesFocus(true);
    // Its spelling underline is painted over the text, never written into the document, so
    // every change reported is one of the text: no copy of it is compared at each key.
    connect(box, &QPlainTextEdit::textChanged, this, &CTextBox::changed);
    box->installEventFilter(this);
}

CTextBox* CTextBox::Wrap(QWidget* widget) {
    if (!widget)
        return nullptr;
    if (auto* existing = widget->findChild<CTextBox*>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        return new CTextBox(line);
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        return new CTextBox(plain);
    return nullptr;
}

bool CTextBox::isMultiLine() const {
    return m_pPlain != nullptr;
}

QString CTextBox::text() const {
    if (!m_pWidget)
        return QString();
    return m_pLine ? m_pLine->text() : m_pPlain->toPlainText();
}

void CTextBox::setText(const QString& sText) {
    if (!m_pWidget)
        return;
    if (m_pLine)
        m_pLine->setText(sText);
    else
        m_pPlain->setPlainText(sText);
}

QString CTextBox::tag() const {
    return m_pWidget ? m_pWidget->property(kTagProperty).toString() : QString();
}

void CTextBox::setTag(const QString& sTag) {
    if (m_pWidget)
        m_pWidget->setProperty(kTagProperty, sTag);
}

void CTextBox::setFocus() {
    if (m_pWidget)
        m_pWidget->setFocus(Qt::OtherFocusReason);
}

bool CTextBox::hasFocus() const {
    return m_pWidget && m_pWidget->hasFocus();
}

int CTextBox::selStart() const {
    if (!m_pWidget)
        return 0;
    if (m_pLine)
        return m_pLine->hasSelectedText() ? m_pLine->selectionStart() : m_pLine->cursorPosition();
    return m_pPlain->textCursor().selectionStart();
}

int CTextBox::selLength() const {
    if (!m_pWidget)
        return 0;
    if (m_pLine)
        return m_pLine->selectionLength();
    const QTextCursor cursor = m_pPlain->textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void CTextBox::setSelStart(int nStart) {
    if (!m_pWidget)
        return;
    // Moving the start drops the selection, as it does in a classic text box.
    const int nLength = int(text().length());
    nStart = qBound(0, nStart, nLength);
    if (m_pLine) {
        m_pLine->setCursorPosition(nStart);
    } else {
        QTextCursor cursor = m_pPlain->textCursor();
        cursor.setPosition(nStart);
        m_pPlain->setTextCursor(cursor);
    }
}

void CTextBox::setSelLength(int nLength) {
    if (!m_pWidget)
        return;
    const int nStart = selStart();
    nLength = qBound(0, nLength, int(text().length()) - nStart);
    if (m_pLine) {
        m_pLine->setSelection(nStart, nLength);
    } else {
        QTextCursor cursor = m_pPlain->textCursor();
        cursor.setPosition(nStart);
        cursor.setPosition(nStart + nLength, QTextCursor::KeepAnchor);
        m_pPlain->setTextCursor(cursor);
    }
}

QString CTextBox::selText() const {
    return text().mid(selStart(), selLength());
}

void CTextBox::selectAll() {
    if (!m_pWidget)
        return;
    if (m_pLine)
        m_pLine->selectAll();
    else
        m_pPlain->selectAll();
}

bool CTextBox::isEnabled() const {
    return m_pWidget && m_pWidget->isEnabled();
}

void CTextBox::setEnabled(bool bEnabled) {
    if (m_pWidget)
        m_pWidget->setEnabled(bEnabled);
}

bool CTextBox::isVisible() const {
    return m_pWidget && !m_pWidget->isHidden();
}

void CTextBox::setVisible(bool bVisible) {
    if (m_pWidget)
        m_pWidget->setVisible(bVisible);
}

double CTextBox::topTwips() const {
    return m_pWidget ? Twips::FromPixelsY(m_pWidget->y()) : 0.0;
}

void CTextBox::setHeightTwips(double twips) {
    if (m_pWidget)
        m_pWidget->resize(m_pWidget->width(), Twips::ToPixelsY(twips));
}
void CTextBox::setWidthTwips(double twips) {
    if (m_pWidget)
        m_pWidget->resize(Twips::ToPixelsX(twips), m_pWidget->height());
}
void CTextBox::setLeftTwips(double twips) {
    if (m_pWidget)
        m_pWidget->move(Twips::ToPixelsX(twips), m_pWidget->y());
}
void CTextBox::setTopTwips(double twips) {
    if (m_pWidget)
        m_pWidget->move(m_pWidget->x(), Twips::ToPixelsY(twips));
}

void CTextBox::setEnterDiscarded(bool bDiscard) {
    if (!m_pWidget || bDiscard == m_bDiscardEnter)
        return;
    m_bDiscardEnter = bDiscard;
}

bool CTextBox::eventFilter(QObject* watched, QEvent* event) {
    // Undo and Redo belong to the window's history of the whole CV, not to the box's own.
    if (watched == m_pWidget && event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
            key->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Y) ||
            key->keyCombination() == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z)) {
            event->ignore();
            return true;
        }
    }
    if (m_bDiscardEnter && watched == m_pWidget && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return QObject::eventFilter(watched, event);
}
