// One text box of a section page, whether a one-line QLineEdit or a tall QPlainTextEdit.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QLineEdit;
class QPlainTextEdit;
class QWidget;

// An adapter so the editors treat both kinds of box alike. The window owns the widget; the
// adapter is a child of the widget and goes with it. Boxes of 725 twips and taller are
// QPlainTextEdit, the rest QLineEdit.
class CTextBox : public QObject {
    Q_OBJECT
public:
    explicit CTextBox(QLineEdit* box);
    explicit CTextBox(QPlainTextEdit* box);
    // The adapter already attached to widget, or a new one; nullptr for any other widget.
    static CTextBox* Wrap(QWidget* widget);

    QWidget* widget() const { return m_pWidget; }
    bool isMultiLine() const;

    QString text() const;
    void setText(const QString& sText);

    // The field name the box is bound to; kept as the widget's dynamic property "tag" too.
    QString tag() const;
    void setTag(const QString& sTag);

    void setFocus();
    bool hasFocus() const;

    // Selection as character positions: start and length.
    int selStart() const;
    int selLength() const;
    void setSelStart(int nStart);
    void setSelLength(int nLength);
    QString selText() const;
    void selectAll();

    bool isEnabled() const;
    void setEnabled(bool bEnabled);
    // The box's own visibility flag (not whether its page is showing).
    bool isVisible() const;
    void setVisible(bool bVisible);

    // Geometry in twips within the box's container.
    double topTwips() const;
    void setHeightTwips(double twips);
    void setWidthTwips(double twips);
    void setLeftTwips(double twips);
    void setTopTwips(double twips);

    // Swallow the Enter key (the boxes where a typed Enter must insert nothing).
    void setEnterDiscarded(bool bDiscard);

signals:
    // The text changed, by the user or by the program; read text() and tag() from the box.
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_pWidget;
    QLineEdit* m_pLine = nullptr;
    QPlainTextEdit* m_pPlain = nullptr;
    bool m_bDiscardEnter = false;
};
