// Spelling over Hunspell: the dictionary of the user's language, the user's own word list and
// the words ignored for the run. No widgets; the boxes' underlines and menus use it.
#pragma once

#include "platform/SafeSave.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>
#include <memory>

class Hunspell;
class QThread;

class SpellChecker : public QObject {
    Q_OBJECT
public:
    // A word of a text: where it starts and how long it is.
    struct Word {
        int nStart;
        int nLength;
    };

    // Now: loaded when the constructor returns. InBackground: loaded on a thread of its own (a
    // word list of millions of words takes seconds), loaded() is emitted once it is done, and
    // until then no word is flagged.
    enum class Loading { Now, InBackground };

    // The dictionary for sLanguage ("en_GB"; "" for the user's locale) from the folders (none:
    // the system's), falling back to English; the word list at sWordListPath is added to it.
    explicit SpellChecker(const QString& sLanguage = QString(),
                          const QStringList& dictionaryFolders = QStringList(),
                          const QString& sWordListPath = DefaultWordListPath(),
                          Loading loading = Loading::Now);
    ~SpellChecker() override;
    SpellChecker(const SpellChecker&) = delete;
    SpellChecker& operator=(const SpellChecker&) = delete;

    // "<local app data>/Halvern Software/Quillo CV-Resume/dictionary.txt".
    static QString DefaultWordListPath();
    // The folders the system keeps Hunspell dictionaries in.
    static QStringList SystemDictionaryFolders();

    bool IsReady() const { return m_hunspell != nullptr; }
    // Whether the dictionary and the word list have been read (or found missing).
    bool IsLoaded() const { return m_bLoaded; }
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
    // While the list is still being read the word is appended to it, so the words not read yet
    // are kept too.
    Result AddToDictionary(const QString& sWord);
    // The word counts as correct for the rest of the run.
    void IgnoreAll(const QString& sWord);

    struct Dictionary;

signals:
    // The background load has ended: the words are checked from now on.
    void loaded();

private:
    void Adopt(Dictionary&& dictionary);
    Result AddWhileLoading(const QString& sWord);
    std::string Encode(const QString& sWord);

    std::unique_ptr<Hunspell> m_hunspell;
    QString m_sLanguage;
    QString m_sWordListPath;
    QStringList m_userWords;
    // Words added while the list was being read, already appended to the file.
    QStringList m_addedWhileLoading;
    bool m_bLoaded = false;
    struct Load;
    std::shared_ptr<Load> m_load;
    QThread* m_thread = nullptr;
    QSet<QString> m_ignored;
    // Words looked up already: a keystroke checks only the words it has not seen.
    QHash<QString, bool> m_known;
    std::unique_ptr<QStringEncoder> m_encoder;
    std::unique_ptr<QStringDecoder> m_decoder;
};
