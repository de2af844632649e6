// Spelling over Hunspell.
#include "sections/SpellChecker.h"

#include "platform/RegularFile.h"

#include "platform/ErrorHandling.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <hunspell.hxx>

namespace {
bool IsWordChar(QChar c) {
    return c.isLetter() || c == QLatin1Char('\'') || c == QChar(0x2019);
}

// A run of text between spaces that is an address, a link or a number, not words.
bool IsUncheckedToken(const QString& sToken) {
    if (sToken.contains(QLatin1Char('@')) || sToken.contains(QLatin1String("://")) ||
        sToken.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        return true;
    for (QChar c : sToken)
        if (c.isDigit())
            return true;
    return false;
}

bool IsAllCapitals(const QString& sWord) {
    int nLetters = 0;
    for (QChar c : sWord) {
        if (!c.isLetter())
            continue;
        ++nLetters;
        if (!c.isUpper())
            return false;
    }
    return nLetters > 1;
}

// Far more words than anyone adds by hand.
constexpr qint64 kMaxWordListBytes = 64 * 1024 * 1024;
} // namespace

SpellChecker::SpellChecker(const QString& sLanguage, const QStringList& dictionaryFolders,
                           const QString& sWordListPath)
    : m_sWordListPath(sWordListPath) {
    const QStringList folders =
        dictionaryFolders.isEmpty() ? SystemDictionaryFolders() : dictionaryFolders;
    const QString sWanted = sLanguage.isEmpty() ? QLocale::system().name() : sLanguage;
    const QString sPrefix = sWanted.section(QLatin1Char('_'), 0, 0);
    // The exact language, the same language of another country, then English.
    QStringList candidates{sWanted};
    for (const QString& sFolder : folders) {
        const QStringList dictionaries =
            QDir(sFolder).entryList({sPrefix + QStringLiteral("_*.dic")}, QDir::Files, QDir::Name);
        for (const QString& sFile : dictionaries)
            candidates << QFileInfo(sFile).completeBaseName();
    }
    candidates << QStringLiteral("en_US") << QStringLiteral("en_GB");
    for (const QString& sName : std::as_const(candidates)) {
        for (const QString& sFolder : folders)
            if (Load(sFolder, sName))
                break;
        if (m_hunspell)
            break;
    }
    // Only a regular file of a sane size: a FIFO there would hang the start, a link to a device
    // fill the memory.
    const RegularFileRead list = ReadRegularFile(m_sWordListPath, kMaxWordListBytes);
    if (list.kind == RegularFileRead::Refused)
        LogSetAside("SpellChecker", "SpellChecker", m_sWordListPath, list.reason);
    if (list.kind == RegularFileRead::Read) {
        const QStringList words = QString::fromUtf8(list.bytes).split(QLatin1Char('\n'));
        for (const QString& sWord : words) {
            const QString sTrimmed = sWord.trimmed();
            if (sTrimmed.isEmpty())
                continue;
            m_userWords << sTrimmed;
            if (m_hunspell)
                m_hunspell->add(Encode(sTrimmed));
        }
    }
}

SpellChecker::~SpellChecker() = default;

QString SpellChecker::DefaultWordListPath() {
    return AppDataFolder() + QStringLiteral("/dictionary.txt");
}

QStringList SpellChecker::SystemDictionaryFolders() {
    return {QStringLiteral("/usr/share/hunspell"), QStringLiteral("/usr/share/myspell/dicts"),
            QStringLiteral("/usr/share/myspell")};
}

bool SpellChecker::Load(const QString& sFolder, const QString& sName) {
    const QString sAff = sFolder + QLatin1Char('/') + sName + QStringLiteral(".aff");
    const QString sDic = sFolder + QLatin1Char('/') + sName + QStringLiteral(".dic");
    if (!QFileInfo::exists(sAff) || !QFileInfo::exists(sDic))
        return false;
    m_hunspell = std::make_unique<Hunspell>(QFile::encodeName(sAff).constData(),
                                            QFile::encodeName(sDic).constData());
    const QByteArray encoding = QByteArray::fromStdString(m_hunspell->get_dict_encoding());
    auto encoder = std::make_unique<QStringEncoder>(encoding.constData());
    auto decoder = std::make_unique<QStringDecoder>(encoding.constData());
    if (!encoder->isValid() || !decoder->isValid()) {
        encoder = std::make_unique<QStringEncoder>(QStringConverter::Utf8);
        decoder = std::make_unique<QStringDecoder>(QStringConverter::Utf8);
    }
    m_encoder = std::move(encoder);
    m_decoder = std::move(decoder);
    m_sLanguage = sName;
    return true;
}

std::string SpellChecker::Encode(const QString& sWord) {
    if (!m_encoder)
        return sWord.toStdString();
    const QByteArray bytes = m_encoder->encode(sWord);
    return bytes.toStdString();
}

bool SpellChecker::IsCorrect(const QString& sWord) {
    if (!m_hunspell || sWord.isEmpty() || m_ignored.contains(sWord))
        return true;
    const auto known = m_known.constFind(sWord);
    if (known != m_known.constEnd())
        return known.value();
    bool bCorrect = m_hunspell->spell(Encode(sWord));
    // A typographic apostrophe spells as the plain one.
    if (!bCorrect && sWord.contains(QChar(0x2019))) {
        QString sPlain = sWord;
        sPlain.replace(QChar(0x2019), QLatin1Char('\''));
        bCorrect = m_hunspell->spell(Encode(sPlain));
    }
    m_known.insert(sWord, bCorrect);
    return bCorrect;
}

QList<SpellChecker::Word> SpellChecker::Misspelt(const QString& sText) {
    QList<Word> words;
    if (!m_hunspell)
        return words;
    const int nSize = int(sText.size());
    int i = 0;
    while (i < nSize) {
        if (sText.at(i).isSpace()) {
            ++i;
            continue;
        }
        int nEnd = i;
        while (nEnd < nSize && !sText.at(nEnd).isSpace())
            ++nEnd;
        const QString sToken = sText.mid(i, nEnd - i);
        if (!IsUncheckedToken(sToken)) {
            // The words of the token, split at hyphens, slashes and other marks.
            int j = 0;
            while (j < sToken.size()) {
                if (!sToken.at(j).isLetter()) {
                    ++j;
                    continue;
                }
                int k = j;
                while (k < sToken.size() && IsWordChar(sToken.at(k)))
                    ++k;
                QString sWord = sToken.mid(j, k - j);
                while (sWord.size() > 1 && !sWord.back().isLetter())
                    sWord.chop(1);
                if (!IsAllCapitals(sWord) && sWord.size() > 1 && !IsCorrect(sWord))
                    words << Word{i + j, int(sWord.size())};
                j = k;
            }
        }
        i = nEnd;
    }
    return words;
}

QStringList SpellChecker::Suggestions(const QString& sWord, int nMax) {
    QStringList suggestions;
    if (!m_hunspell || !m_decoder)
        return suggestions;
    const std::vector<std::string> found = m_hunspell->suggest(Encode(sWord));
    for (const std::string& sFound : found) {
        if (suggestions.size() >= nMax)
            break;
        suggestions << m_decoder->decode(QByteArray::fromStdString(sFound));
    }
    return suggestions;
}

Result SpellChecker::AddToDictionary(const QString& sWord) {
    Result outcome;
    outcome.ok = true;
    if (sWord.isEmpty())
        return outcome;
    if (m_hunspell)
        m_hunspell->add(Encode(sWord));
    m_known.insert(sWord, true);
    if (m_userWords.contains(sWord))
        return outcome;
    QStringList words = m_userWords;
    words << sWord;
    QDir().mkpath(QFileInfo(m_sWordListPath).path());
    outcome = SaveWholeFile(m_sWordListPath, (words.join(QLatin1Char('\n')) + '\n').toUtf8());
    // A word that could not be kept is tried again at the next Add to Dictionary.
    if (outcome.ok)
        m_userWords = words;
    return outcome;
}

void SpellChecker::IgnoreAll(const QString& sWord) {
    m_ignored.insert(sWord);
    m_known.insert(sWord, true);
}
