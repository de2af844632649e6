// Shared by the spelling tests: the system's dictionaries and the words a box underlines.
#pragma once

#include <QPlainTextEdit>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace SpellingTests {
// Where Debian installs the Hunspell dictionaries.
inline const QStringList& DictionaryFolders() {
    static const QStringList folders{QStringLiteral("/usr/share/hunspell")};
    return folders;
}

// The stretches of a tall box that carry the spelling underline.
inline QStringList Underlined(const QPlainTextEdit* edit) {
    QStringList words;
    for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next())
        for (const QTextLayout::FormatRange& range : block.layout()->formats())
            if (range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
                words << block.text().mid(range.start, range.length);
    return words;
}
} // namespace SpellingTests
