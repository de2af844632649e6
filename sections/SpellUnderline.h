// Spelling in one box: a red wavy line under each misspelt word in view, and the box's context menu
// with the suggestions, "Add to Dictionary" and "Ignore All" above its usual entries.
#pragma once

#include <QLine>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPoint>
#include <QPointer>
#include <QStringList>

class CTextBox;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QTimer;
class SpellChecker;
class SpellLines;

class SpellUnderline : public QObject {
    Q_OBJECT
public:
    // Checks box with checker (which outlives it); a child of the box's widget.
    SpellUnderline(CTextBox* box, SpellChecker* checker);

    // The box a spelling underline checks; null for a box that has none.
    static SpellUnderline* Of(const QWidget* widget);

    void setActive(bool bActive);
    bool isActive() const { return m_bActive; }
    // Underlines the whole text again (after a word was added or ignored in any box).
    void Recheck();

    // The words a tall box underlines now, in order.
    QStringList UnderlinedWords() const;

    // The context menu for a click at pos (widget coordinates); the caller owns and shows it.
    QMenu* BuildMenu(const QPoint& pos);

signals:
    // A word was added to the dictionary or ignored: every box checks again.
    void wordsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowMenu(const QPoint& pos);
    // The tall box's underlines: the words of the lines in view.
    void UnderlineInView();
    // The line box's underlines, set after its text changed (never inside its own change).
    void UnderlineLine();
    // The lines under the text from nStart to nEnd of the tall box, in its view's coordinates.
    QList<QLine> LinesUnder(int nStart, int nEnd) const;
    // The character position at pos in the box.
    int PositionAt(const QPoint& pos) const;
    void ReplaceWord(int nStart, int nLength, const QString& sWith);
    // Into the user's word list; a list that cannot be written is told.
    void AddToDictionary(const QString& sWord);

    QPointer<CTextBox> m_box;
    SpellChecker* m_checker;
    QLineEdit* m_pLine = nullptr;
    QPlainTextEdit* m_pPlain = nullptr;
    QTimer* m_plainTimer = nullptr;
    QPointer<SpellLines> m_pLayer;  // the tall box's lines, a child of the box
    QList<QPair<int, int>> m_words; // the words underlined there: start and length
    QTimer* m_lineTimer = nullptr;
    bool m_bActive = true;
};
