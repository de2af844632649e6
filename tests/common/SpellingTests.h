// Shared by the spelling tests: the system's dictionaries and the words a box underlines.
#pragma once

#include "sections/SpellUnderline.h"

#include <QPlainTextEdit>
#include <QStringList>
#include <QTextEdit>

namespace SpellingTests {
// Where Debian installs the Hunspell dictionaries.
inline const QStringList& DictionaryFolders() {
    static const QStringList folders{QStringLiteral("/usr/share/hunspell")};
    return folders;
}

// The words of a tall box that carry the spelling underline.
inline QStringList Underlined(const QPlainTextEdit* edit) {
    const SpellUnderline* underline = SpellUnderline::Of(edit);
    return underline ? underline->UnderlinedWords() : QStringList();
}
} // namespace SpellingTests
