// Spelling over Hunspell: the dictionary of the user's language, the user's own word list and
// the words ignored for the run. No widgets; the boxes' underlines and menus use it.
#pragma once

#include "platform/SafeSave.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>
#include <memory>

class Hunspell;

class SpellChecker {
public:
    // A word of a text: where it starts and how long it is.
    struct Word {
        int nStart;
        int nLength;
    };

    // The dictionary for sLanguage ("en_GB"; "" for the user's locale) from the folders (none:
    // the system's), falling back to English; the word list at sWordListPath is added to it.
    explicit SpellChecker(const QString& sLanguage = QString(),
                          const QStringList& dictionaryFolders = QStringList(),
                          const QString& sWordListPath = DefaultWordListPath());
    ~SpellChecker();
    SpellChecker(const SpellChecker&) = delete;
    SpellChecker& operator=(const SpellChecker&) = delete;

    // "<local app data>/Halvern Software/Quillo CV-Resume/dictionary.txt".
    static QString DefaultWordListPath();
    // The folders the system keeps Hunspell dictionaries in.
    static QStringList SystemDictionaryFolders();

    bool IsReady() const { return m_hunspell != nullptr; }
    // The dictionary in use ("en_US"), "" when none was found.
    QString Language() const { return m_sLanguage; }

    // The misspelt words of a text, as a word processor finds them: every word, a capitalised
    // one inside a sentence too. Words in capitals, words with digits, e-mail addresses, URLs
    // and phone numbers are never flagged.
    QList<Word> Misspelt(const QString& sText);
    bool IsCorrect(const QString& sWord);
    // Up to nMax suggestions for a word.
    QStringList Suggestions(const QString& sWord, int nMax = 5);
    // The word goes into the user's word list (kept for the next start); not ok, with the
    // reason, when the list cannot be written (the word then counts as correct for this run).
    Result AddToDictionary(const QString& sWord);
    // The word counts as correct for the rest of the run.
    void IgnoreAll(const QString& sWord);

private:
    bool Load(const QString& sFolder, const QString& sName);
    std::string Encode(const QString& sWord);

    std::unique_ptr<Hunspell> m_hunspell;
    QString m_sLanguage;
    QString m_sWordListPath;
    QStringList m_userWords;
    QSet<QString> m_ignored;
    // Words looked up already: a keystroke checks only the words it has not seen.
    QHash<QString, bool> m_known;
    std::unique_ptr<QStringEncoder> m_encoder;
    std::unique_ptr<QStringDecoder> m_decoder;
};
