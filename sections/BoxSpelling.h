// The spelling of a window's boxes: one checker in the CV's language, an underline on each box
// of prose, and every box checked again when the words or the language change.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <memory>

class CTextBox;
class SpellChecker;
class SpellUnderline;

class BoxSpelling : public QObject {
    Q_OBJECT
public:
    // Starts the checker in sLanguage (its word list read in the background: a long one takes
    // seconds) and underlines the boxes once it is in.
    BoxSpelling(const QString& sLanguage, const QList<CTextBox*>& boxes);
    ~BoxSpelling() override;

    // The Hunspell dictionary for a CV language code ("de" gives "de_DE"); for English the
    // user's own English ("en_GB") where the locale names one.
    static QString DictionaryFor(const QString& sCvLanguage);

    SpellChecker* Checker() const { return m_checker.get(); }
    // Checks in sLanguage from now on; the boxes are checked again when the dictionary changed.
    void SetLanguage(const QString& sLanguage);
    // The underlines show or hide, as the editing preference says.
    void ApplyPreference();

private:
    void RecheckAll();

    std::unique_ptr<SpellChecker> m_checker;
    QList<SpellUnderline*> m_underlines;
};
