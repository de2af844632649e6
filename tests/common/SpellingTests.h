// Shared by the spelling tests: the system's dictionaries and the words a box underlines.
#pragma once

#include <QPlainTextEdit>
#include <QStringList>
#include <QTextEdit>

namespace SpellingTests {
// Where Debian installs the Hunspell dictionaries.
inline const QStringList& DictionaryFolders() {
    static const QStringList folders{QStringLiteral("/usr/share/hunspell")};
    return folders;
}

// The stretches of a tall box that carry the spelling underline.
inline QStringList Underlined(const QPlainTextEdit* edit) {
    QStringList words;
    for (const QTextEdit::ExtraSelection& underline : edit->extraSelections())
        if (underline.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
            words << underline.cursor.selectedText();
    return words;
}
} // namespace SpellingTests
